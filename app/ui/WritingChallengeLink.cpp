/*
 * Searches in two passes, the starting object and its parents first and the scene's objects
 * second, and gives null when neither meets a link.
 */
#include "app/ui/WritingChallengeLink.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

WritingChallengeLink* linkOn(const engine::GameObject* go) {
    for (const auto& component : go->components()) {
        if (component->isDestroyed()) continue;
        // The link is no engine component type, so only a run-time cast can cross from one to the
        // other.
        if (auto* link = dynamic_cast<WritingChallengeLink*>(component.get())) return link;
    }
    return nullptr;
}

}  // namespace

WritingChallengeLink* WritingChallengeLink::findFrom(const engine::GameObject* from) {
    for (const engine::GameObject* go = from; go; go = engine::detail::parentOf(go)) {
        if (auto* link = linkOn(go)) return link;
    }
    // A null `from` skips the climb and starts here.
    for (engine::GameObject* go : engine::GameObject::allObjects(false)) {
        if (auto* link = linkOn(go)) return link;
    }
    return nullptr;
}
