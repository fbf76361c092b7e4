#pragma once
// The device camera shown full-screen behind the crop window, scaled to cover the screen.

#include <memory>
#include <string>

#include "engine/capture/WebCamTexture.h"
#include "engine/core/Component.h"
#include "engine/core/Step.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ScanObjectCameraComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;

    bool camAvailable() const { return _camAvailable; }
    const std::shared_ptr<engine::WebCamTexture>& webcamTexture() const { return _webcamTexture; }

    void Start() override;
    void Update() override;

private:
    engine::Step _startCamera();
    void _fit();

    bool _camAvailable = false;
    std::shared_ptr<engine::WebCamTexture> _webcamTexture;
};

// A screen for trying the camera on a device.
class WebcamTest : public engine::Component {
public:
    std::shared_ptr<engine::WebCamTexture> webcam;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Text> debugText;
    std::string debugMessage;

    void Start() override;
    void Update() override;
    void PermissionCallback(bool result);

private:
    engine::Step _startCamera();
};
