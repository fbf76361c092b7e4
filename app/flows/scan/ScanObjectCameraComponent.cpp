/*
 * Puts the device camera's picture on a raw image and keeps it scaled and turned to cover a
 * portrait screen. Start hides the image and begins the opening step; Update begins another such
 * step each frame until one sets _camAvailable, and from then on refits the picture instead. A
 * second component opens a camera directly, stretches it to the screen's size and writes the state
 * of a permission request to a text.
 */
#include "app/flows/scan/ScanObjectCameraComponent.h"

#include "app/services/ScreenOrientation.h"
#include "engine/core/Transform.h"
#include "engine/platform/Permissions.h"
#include "engine/render/Graphics.h"

namespace {

constexpr const char* cameraPermission = "android.permission.CAMERA";

// The camera's own mirroring and turn, so the picture stands upright.
void orient(engine::Transform* view, const engine::WebCamTexture& camera) {
    view->setLocalScale(camera.videoVerticallyMirrored() ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
    view->setLocalEulerAngles({0, 0, -static_cast<float>(camera.videoRotationAngle())});
}

}  // namespace

void ScanObjectCameraComponent::Start() {
    // Without a camera picture the view draws nothing: an image without a texture would be a white box.
    if (rawImage && !_camAvailable) rawImage->setEnabled(false);
    startStep(_startCamera());
}

engine::Step ScanObjectCameraComponent::_startCamera() {
    co_await engine::endOfFrame();
    // Several opening steps can be waiting at once. The first to succeed sets the flag without
    // suspending after this test, so the others leave here instead of opening a second camera.
    if (_camAvailable) {
        co_await engine::nextFrame();
        co_return;
    }
    if (engine::WebCamTexture::devices().empty()) co_return;
    ::Screen::setOrientation(ScreenOrientation::Portrait);
    auto camera = std::make_shared<engine::WebCamTexture>("", engine::Screen::width(), engine::Screen::height());
    // When play fails the local camera is dropped and no field has changed, so the next Update
    // simply tries again.
    if (!camera->play()) co_return;
    _webcamTexture = camera;
    if (rawImage) {
        rawImage->texture = camera->texture();
        rawImage->setEnabled(true);
    }
    // Set last, so that camAvailable() being true means webcamTexture() is already filled.
    _camAvailable = true;
}

void ScanObjectCameraComponent::Update() {
    if (!_camAvailable) {
        startStep(_startCamera());
        return;
    }
    _fit();
}

void ScanObjectCameraComponent::_fit() {
    if (!rawImage || !_webcamTexture) return;
    if (_webcamTexture->texture()) rawImage->texture = _webcamTexture->texture();
    const float w = static_cast<float>(_webcamTexture->width());
    const float h = static_cast<float>(_webcamTexture->height());
    // Until the camera reports a real size the fit is skipped, which also keeps h / w from
    // dividing by zero.
    if (w <= 0 || h <= 0) return;
    // Cover the screen: the picture's width against the screen's height and its height against the
    // screen's width, as a phone camera delivers its picture a quarter turn from the portrait screen.
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // A 1920x1080 picture on a 1080x1440 screen starts as {1, 0.5625} and grows to {1440, 810};
    // 810 is short of 1080, so it grows again to {1920, 1080}. Both factors scale the whole
    // vector, which keeps the proportions.
    engine::Vector2 size{1, h / w};
    if (size.x < screenHeight) size = size * (screenHeight / size.x);
    if (size.y < screenWidth) size = size * (screenWidth / size.y);
    rawImage->rectTransform()->sizeDelta = size;
    orient(rawImage->rectTransform(), *_webcamTexture);
}

void WebcamTest::Start() { startStep(_startCamera()); }

engine::Step WebcamTest::_startCamera() {
    co_await engine::endOfFrame();
    webcam = std::make_shared<engine::WebCamTexture>("", engine::Screen::width(), engine::Screen::height(), 15);
    webcam->play();
    if (image) {
        image->texture = webcam->texture();
        image->rectTransform()->sizeDelta = {static_cast<float>(engine::Screen::height()),
                                             static_cast<float>(engine::Screen::width())};
    }
    auto& permissions = engine::platform::Permissions::current();
    const bool held = permissions.hasPermission(cameraPermission);
    // The answer may arrive after this component is gone, so the callback tests a Ref instead of
    // using a bare this.
    engine::Ref<WebcamTest> self(this);
    permissions.request(cameraPermission, [self](bool granted) {
        if (self) self->PermissionCallback(granted);
    });
    debugMessage = std::string("Permission Requested... Current is: ") + (held ? "True" : "False");
}

void WebcamTest::Update() {
    if (debugText) debugText->setText(debugMessage);
    if (webcam && image) orient(image->rectTransform(), *webcam);
}

void WebcamTest::PermissionCallback(bool result) {
    debugMessage = std::string("Permission ") + (result ? "granted" : "denied") + "!";
}
