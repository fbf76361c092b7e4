/*
 * Climbs from an object to the top of its tree, folding the enabled groups it meets into one
 * state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace engine {

GroupState groupStateOf(const GameObject* object) {
    GroupState state;
    for (const GameObject* go = object; go; go = detail::parentOf(go)) {
        bool stop = false;
        forEachComponentOf<CanvasGroup>(go, [&](CanvasGroup* group) {
            if (!group->enabled()) return;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        });
        // Tested after the whole object is folded in, so the group that ignores its parents still
        // counts itself.
        if (stop) break;
    }
    return state;
}

}  // namespace engine
