/*
 * A press clones the option into the floating layer and hides the option's own children, each drag
 * event moves both and may swap the option with a neighbour, and a release puts the option into
 * its slot and removes the clone. `currentPossition` ties these together: it is the slot the
 * option returns to, set at the press and replaced at each swap. `_dragging` keeps drag and
 * release from acting without a press.
 */
#include "app/ui/DragController.h"

#include <cmath>
#include <string>

#include "app/ui/ReorderingAnswerOptionComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

void hideChildren(engine::GameObject* object) {
    for (auto* child : object->transform()->children()) child->gameObject()->setActive(false);
}

}  // namespace

void DragController::setChildrenShown(bool shown) {
    for (auto* child : transform()->children()) child->gameObject()->setActive(shown);
}

// Looks for the layer by name among the grandparent's children; the last match wins. An empty
// layer is filled with one blank clone fewer than the list has children, so four options give
// three placeholders. A layer that already has children is left as it is, which lets several
// options share it.
void DragController::setUpLayer() {
    auto* list = transform()->parent();
    auto* grandparent = list ? list->parent() : nullptr;
    if (!grandparent) return;
    reOrderingAnswerParent = grandparent;
    selectedObjectParent = nullptr;
    for (auto* child : grandparent->children()) {
        if (child->gameObject()->name.find("Selected Object Parent") != std::string::npos) selectedObjectParent = child;
    }
    if (!selectedObjectParent || selectedObjectParent->childCount() > 0) return;
    for (int32_t i = 0; i < list->childCount() - 1; ++i) {
        auto* placeholder = engine::instantiate(gameObject(), selectedObjectParent.get());
        placeholder->transform()->setLocalPosition({0, 0, 0});
        placeholder->transform()->setLocalRotation(engine::Quaternion::identity());
        placeholder->transform()->setLocalScale({1, 1, 1});
        hideChildren(placeholder);
    }
}

void DragController::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (!selectedObjectParent || selectedObjectParent->childCount() == 0) setUpLayer();
    if (selectobjct) engine::destroyImmediate(selectobjct.get());

    auto* copy = engine::instantiate(gameObject());
    copy->transform()->setPosition(currentPossition);
    // The clone is there to be seen: without its own controller it cannot take part in dragging.
    if (auto* controller = copy->getComponent<DragController>()) engine::destroyImmediate(controller);
    if (auto* option = copy->getComponent<ReorderingAnswerOptionComponent>()) engine::destroyImmediate(option);
    if (selectedObjectParent) copy->transform()->setParent(selectedObjectParent.get(), true);
    copy->transform()->setLocalScale({1, 1, 1});
    selectobjct = copy;

    // Has to follow the cloning above, or the clone would be made with its children already
    // hidden.
    setChildrenShown(false);
    currentPossition = transform()->position();
    copy->transform()->setPosition(currentPossition);
    mainContent = transform()->parent();
    totalChild = mainContent ? mainContent->childCount() : 0;
    _dragging = true;
}

void DragController::OnDrag(engine::PointerEventData& data) {
    if (!_dragging) return;
    engine::Vector3 p = transform()->position();
    // Only y follows the pointer, and the pointer's value is used directly as a world coordinate,
    // so the canvas must have world units equal to screen pixels.
    p.y = data.position.y;
    transform()->setPosition(p);
    if (selectobjct) selectobjct->transform()->setPosition(p);
    if (!mainContent) return;

    for (int32_t i = 0; i < totalChild && i < mainContent->childCount(); ++i) {
        if (i == transform()->siblingIndex()) continue;
        auto* other = mainContent->getChild(i);
        const float distance = engine::Vector3::distance(transform()->position(), other->position());
        // The distance is cut to a whole number first: with a limit of 10, a gap of 10.9 still
        // swaps and 11 does not.
        if (static_cast<int32_t>(std::trunc(distance)) > distanceMagnitude) continue;
        const engine::Vector3 otherPosition = other->position();
        // The neighbour takes the option's slot and the option takes the neighbour's. With a slot
        // at y 300, a neighbour at 200 and the option dragged to 208, the neighbour moves to 300
        // and the option's new slot is 200.
        other->setPosition({otherPosition.x, currentPossition.y, otherPosition.z});
        engine::Vector3 mine = transform()->position();
        mine.y = otherPosition.y;
        transform()->setPosition(mine);
        transform()->setSiblingIndex(i);
        currentPossition = transform()->position();
        if (selectobjct) selectobjct->transform()->setPosition(currentPossition);
    }
}

void DragController::OnPointerUp(engine::PointerEventData& /*data*/) { release(); }

void DragController::OnApplicationPause(bool paused) {
    if (paused) release();
}

void DragController::release() {
    // When a pause has already ended the drag, the pointer-up that follows stops here.
    if (!_dragging) return;
    _dragging = false;
    transform()->setPosition(currentPossition);
    setChildrenShown(true);
    if (selectobjct) engine::destroyImmediate(selectobjct.get());
    selectobjct = nullptr;
}
