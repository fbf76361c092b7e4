#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

GroupState groupStateOf(const GameObject* object) {
    GroupState state;
    for (const GameObject* go = object; go; go = detail::parentOf(go)) {
        bool stop = false;
        for (auto* group : go->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace engine
