/*
 * One component passes its own enabling and disabling on to a list of objects, each direction
 * behind its own flag; the other activates the list entry at a wrapping index.
 */
#include "app/ui/DisableWith.h"

#include "engine/core/GameObject.h"

void DisableWith::setShown(bool shown) {
    for (auto& object : objects) {
        if (object) object->setActive(shown);
    }
}

void DisableWith::OnEnable() {
    if (enableWith) setShown(true);
}

void DisableWith::OnDisable() {
    if (disableWith) setShown(false);
}

void TEMP::SwitchScreen() {
    if (gameObjects.empty()) {
        ++ci;
        return;
    }
    // With three objects `ci` runs 0, 1, 2, 0, so the first call from the initial 0 shows index 1.
    ci = (ci + 1) % static_cast<int32_t>(gameObjects.size());
    for (size_t i = 0; i < gameObjects.size(); ++i) {
        if (gameObjects[i]) gameObjects[i]->setActive(static_cast<int32_t>(i) == ci);
    }
}
