#pragma once
// Aids for editing scenes: a camera-volume drawing, a ground grid and a position lock. They act
// only while a scene is edited, which this app never does, so on a device they hold their
// settings and do nothing.

#include <cstdint>

#include "app/framework/BaseBehaviour.h"
#include "engine/core/Math.h"

namespace TovikLibs::TovikScene {

class GizmoShowCamera : public BaseBehaviour {
public:
    bool showBounds = true;
    engine::Color cameraColour{0, 1, 1, 1};

protected:
    void _submOnDrawGizmos() override {}
};

class GizmoGridLines : public BaseBehaviour {
public:
    engine::Color _colour;
    float _yOffSet = 0;
    float _breadth = 0;
    float _depth = 0;
    int32_t _collumCount = 0;
    int32_t _rowCount = 0;
    float _collumSpacing = 0;
    float _rowSpacing = 0;

    // The defaults that resetting the component gives.
    void reset() { _submReset(); }

protected:
    void _submReset() override;
    void _submOnDrawGizmos() override {}
};

class ToolDisableTransform : public BaseBehaviour {
public:
    bool _disableTransform = true;
    engine::Vector3 _originalPosition;

protected:
    void _submReset() override;
    void _submUpdate() override;

private:
    void _lockStep();
};

}  // namespace TovikLibs::TovikScene
