#pragma once
// The crop window's frame: while a photo is analysed it fills, empties and turns over, again and
// again, with a line that sweeps along the fill.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ScanObjectCaptureFrameComponent : public engine::Component {
public:
    static constexpr double tweenSeconds = 1;

    engine::Ref<engine::GameObject> wholeFrame;
    engine::Ref<engine::GameObject> scanLine;
    engine::Ref<engine::RectTransform> fillSquare;
    engine::Ref<engine::RectTransform> scanStartpoint;
    engine::Ref<engine::RectTransform> scanEndpoint;

    void startFill();
    void stopFill();

private:
    void _onFillComplete();
    void _onRotationComplete();
    void _reset();
};

// A line that runs up and down over `mScanDuration` seconds.
class ScanLine : public engine::Component {
public:
    float mTime = 0;
    float mScanDuration = 4;
    bool mMovingDown = true;

    void Start() override;
    void Update() override;
    void ResetAnimation();
};

// A bar that sweeps the screen up and down, turning at each end.
class ScanBarComponent : public engine::Component {
public:
    static constexpr double moveSeconds = 2;

    float _moveTo = 0;
    float _screenHeight = 0;

    void Start() override;
    void onMoveComplete();

private:
    void _move();
};
