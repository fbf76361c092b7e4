#pragma once
// A second writing surface for the letter challenge: finger strokes become trail objects on a plane
// in front of the camera, and the captured view is cleaned and uploaded for recognition. It stays
// inert until whoever starts it assigns `panelComponent` and calls `initTrails`; the letter
// challenge writes with its drawing surfaces instead.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/core/Step.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture;
class Transform;
}  // namespace engine
class HandwritingChallengeComponent;

// Whether the pointer is over the writing panel.
class HandwritingPanelComponent : public engine::Component,
                                  public engine::PointerEnterHandler,
                                  public engine::PointerExitHandler {
public:
    bool isPointerOnPanel = false;

    void OnPointerEnter(engine::PointerEventData&) override { isPointerOnPanel = true; }
    void OnPointerExit(engine::PointerEventData&) override { isPointerOnPanel = false; }
};

// One stroke of the trail surface: the line grows behind the object as the controller moves it.
class HandwritingTrail : public engine::Component {
public:
    void LateUpdate() override;
};

class HandwritingTrailsController : public engine::Component {
public:
    static constexpr float kPlaneDistance = 7.57f;

    // One drawn trail, copied for each stroke.
    std::shared_ptr<engine::GameObject> trailTemplate;
    bool canUpdate = false;
    engine::Ref<HandwritingPanelComponent> panelComponent;
    engine::Plane plane;
    engine::Ref<engine::Transform> currentTrail;

    void initTrails(engine::GameObject* screenCaptureCamera, engine::GameObject* screenCapturePlane);
    bool GetDrawingPosition(engine::Vector3& drawingPos) const;
    engine::Step WaitToEnableContinueBtn();
    engine::Step PrepAndSaveImage();
    // The capture's clean-up: pixels of middle lightness become opaque white, leaving the dark
    // strokes on white.
    static void cleanCapture(engine::Texture& capture);

    void Update() override;

private:
    void _newTrail(engine::Vector3 at);
    void _upload(const std::shared_ptr<engine::Texture>& capture);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<HandwritingChallengeComponent> _challengeComponent;
    std::shared_ptr<engine::RenderTexture> _screenCaptureRenderTexture;
};
