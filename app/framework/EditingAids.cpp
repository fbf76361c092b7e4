/*
 * Fills in the grid's default settings and, in the editor, holds an object at its stored position
 * or keeps that position up to date.
 */
#include "app/framework/EditingAids.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace TovikLibs::TovikScene {

void GizmoGridLines::_submReset() {
    BaseBehaviour::_submReset();
    _yOffSet = 1;
    _breadth = 100;
    _depth = 100;
    _collumCount = 10;
    _rowCount = 10;
    _colour = engine::Color(0, 1, 0, 1);
    _collumSpacing = 10;
    _rowSpacing = 10;
}

void ToolDisableTransform::_submReset() {
    BaseBehaviour::_submReset();
    // Stored before the lock step, which would otherwise move a locked object to the old stored
    // position.
    _originalPosition = transform()->position();
    _lockStep();
}

void ToolDisableTransform::_submUpdate() {
    BaseBehaviour::_submUpdate();
    _lockStep();
}

void ToolDisableTransform::_lockStep() {
    // The lock belongs to scene editing; a running app leaves objects where its code puts them.
    if (!engine::Application::isEditor()) return;
    if (_disableTransform) {
        transform()->setPosition(_originalPosition);
    } else {
        // While unlocked, the stored position follows the object, so locking later freezes it
        // where it stands.
        _originalPosition = transform()->position();
    }
}

}  // namespace TovikLibs::TovikScene
