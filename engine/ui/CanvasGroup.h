#pragma once
// Alpha, interactivity and ray-cast blocking for a subtree; groups multiply down the tree unless
// one ignores its parents.

#include "engine/core/Component.h"
#include "engine/core/Watched.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    Watched<bool> interactable{true};
    Watched<bool> blocksRaycasts{true};
    Watched<bool> ignoreParentGroups{false};
};

// The combined effect of the groups above an object (the object's own included).
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const class GameObject* object);

}  // namespace engine
