/*
 * Turns pointer presses into line objects in the scene and renders them to an image for
 * recognition. initTrails must run first: it finds the camera, sets the plane and allows updates.
 * After that, Update moves one stroke object per press, and each stroke's LateUpdate adds the new
 * position to its line. PrepAndSaveImage renders the camera's view into the capture texture, cuts
 * out the writing area, cleans it and hands it to the challenge component.
 */
#include "app/challenges/HandwritingTrailsController.h"

#include <cmath>
#include <vector>

#include "app/challenges/HandwritingChallengeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"

namespace {

// The capture is laid out on a 512-unit square.
constexpr int32_t kCaptureSide = 512;

// One state per frame, whichever device it came from.
enum class Press { None, Began, Held, Released };

// The first touch, else the primary mouse button (which a touch also drives).
Press press() {
    // While there is a touch, the mouse is not consulted, so one finger isn't counted twice.
    if (engine::Input::touchCount() > 0) {
        switch (engine::Input::getTouch(0).phase) {
            case engine::TouchPhase::Began: return Press::Began;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: return Press::Held;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: return Press::Released;
        }
    }
    // Down is tested before held, because the button also counts as held in the frame it goes
    // down.
    if (engine::Input::getMouseButtonDown(0)) return Press::Began;
    if (engine::Input::getMouseButton(0)) return Press::Held;
    if (engine::Input::getMouseButtonUp(0)) return Press::Released;
    return Press::None;
}

}  // namespace

void HandwritingTrail::LateUpdate() {
    auto* line = getComponent<engine::LineRenderer>();
    if (!line) return;
    const engine::Vector3 at = transform()->position();
    // Runs after the controller's Update, so it sees this frame's position. A finger at rest adds
    // no points: a move has to exceed 0.0001 units.
    if (line->positions.empty() || (line->positions.back() - at).magnitude() > 1e-4f) line->positions.push_back(at);
}

void HandwritingTrailsController::initTrails(engine::GameObject* screenCaptureCamera,
                                             engine::GameObject* screenCapturePlane) {
    // The camera is picked before the capture camera is switched on below, so that one can't be
    // chosen in its place.
    const auto cameras = engine::Camera::allCameras();
    _camera = cameras.empty() ? nullptr : cameras.front();
    _challengeComponent = engine::GameObject::findObjectOfType<HandwritingChallengeComponent>();
    if (_camera) {
        const engine::Vector3 forward = _camera->transform()->transformDirection({0, 0, 1});
        // The plane faces back towards the camera. It is set once, so strokes stay on it even if
        // the camera turns later.
        plane = engine::Plane(-forward, kPlaneDistance);
    }
    if (screenCaptureCamera) screenCaptureCamera->setActive(true);
    if (screenCapturePlane) screenCapturePlane->setActive(true);
    if (screenCaptureCamera) {
        if (_camera) screenCaptureCamera->transform()->setPosition(_camera->transform()->position());
        if (auto* capture = screenCaptureCamera->getComponent<engine::Camera>()) {
            _screenCaptureRenderTexture = capture->targetTexture;
        }
    }
    canUpdate = true;
    // The object is left inactive even though updates are now allowed; strokes begin once it is
    // activated.
    gameObject()->setActive(false);
}

// Gives the point where the pointer's ray meets the plane. On false the position is zero and must
// not be used.
bool HandwritingTrailsController::GetDrawingPosition(engine::Vector3& drawingPos) const {
    drawingPos = {0, 0, 0};
    if (!_camera) return false;
    const engine::Ray ray = _camera->screenPointToRay(engine::Input::mousePosition());
    float enter = 0;
    if (!plane.raycast(ray, enter)) return false;
    drawingPos = ray.getPoint(enter);
    return true;
}

void HandwritingTrailsController::_newTrail(engine::Vector3 at) {
    if (!trailTemplate) return;
    // Strokes become children of the controller, and that child count is how the release step
    // knows whether something was written.
    engine::GameObject* trail = engine::instantiate(trailTemplate.get(), transform(), false);
    trail->transform()->setPosition(at);
    trail->transform()->setRotation(engine::Quaternion::identity());
    currentTrail = trail->transform();
}

void HandwritingTrailsController::Update() {
    if (!canUpdate) return;
    const bool overPanel = panelComponent && panelComponent->isPointerOnPanel;
    engine::Vector3 hit;
    const Press state = press();
    if (state == Press::Began && overPanel && GetDrawingPosition(hit)) {
        _newTrail(hit);
    } else if (state == Press::Held && overPanel) {
        // A press that began outside the panel starts its stroke on sliding in. If a stroke leaves
        // the panel and comes back while held, it carries on, joined by a straight line.
        const bool hits = GetDrawingPosition(hit);
        if (!currentTrail && hits) _newTrail(hit);
        if (hits && currentTrail) currentTrail->setPosition(hit);
    } else if (state == Press::Released) {
        // Dropping the reference ends the stroke but leaves its object in place. This runs
        // wherever the release happens, on the panel or not.
        currentTrail = {};
        startStep(WaitToEnableContinueBtn());
    }
}

engine::Step HandwritingTrailsController::WaitToEnableContinueBtn() {
    co_await engine::endOfFrame();
    if (transform()->childCount() > 0 && _challengeComponent) _challengeComponent->EnableContinueBtn();
}

void HandwritingTrailsController::cleanCapture(engine::Texture& capture) {
    auto pixels = capture.getPixels();
    for (auto& pixel : pixels) {
        const float lightness = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
        // Black (0) and white (1) stay as they are, while a mid grey of 0.5 turns white. Light
        // pixels from 0.9 up are left alone.
        if (lightness > 0.175f && lightness < 0.9f) pixel = engine::Color::white();
    }
    capture.setPixels(pixels);
    capture.apply();
}

engine::Step HandwritingTrailsController::PrepAndSaveImage() {
    if (!_camera || !_screenCaptureRenderTexture) {
        if (_challengeComponent) _challengeComponent->ShowResultsError();
        co_return;
    }
    // The camera is borrowed for one render, and its own target is put back below, or the screen
    // would no longer get its picture.
    const auto shownOn = _camera->targetTexture;
    _camera->targetTexture = _screenCaptureRenderTexture;
    _camera->render();
    engine::RenderTexture::setActive(_screenCaptureRenderTexture);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // On a 375 by 750 screen the aspect is 0.5: the width is 256, b is 184 and the square is 164
    // pixels. It is read from x = 169 and y of about 181.
    const auto b = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(aspect * kCaptureSide)) * 0.72f);
    const int32_t size = std::max(b - 20, 1);
    auto capture = std::make_shared<engine::Texture>(size, size);
    const float x = static_cast<float>((kCaptureSide - b) / 2 + 5);
    const float y = (aspect * -0.52509224f + 0.5482003f) * kCaptureSide + 35;
    capture->readPixels({x, y, static_cast<float>(size), static_cast<float>(size)}, 0, 0);
    engine::RenderTexture::setActive(nullptr);
    _camera->targetTexture = shownOn;
    cleanCapture(*capture);
    // The pixels are already copied and cleaned, so nothing drawn in the meantime changes the
    // image.
    co_await engine::endOfFrame();
    _upload(capture);
}

void HandwritingTrailsController::_upload(const std::shared_ptr<engine::Texture>& capture) {
    if (!_challengeComponent) return;
    const std::string png = capture->encodeToPNG();
    _challengeComponent->uploadForRecognition(std::vector<uint8_t>(png.begin(), png.end()), capture);
}
