#include "app/ui/SwipeComponent.h"

#include "engine/core/GameObject.h"

void SwipeComponent::GoToScreen(int32_t index) {
    if (screenIndex == static_cast<float>(index)) gameObject()->setActive(true);
}
