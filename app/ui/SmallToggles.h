#pragma once
// Self-contained animated widgets: the two-sided card that flips, the on/off slider switch, the
// endlessly turning icon, the bounce-in of the true/false panel, the results side panel that slides
// off and back, and the step that restores portrait after a full-screen video.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class Flip2DComponent : public engine::Component {
public:
    enum class NoteFlipSides { Front = 0, Reverse = 1 };

    engine::Ref<engine::GameObject> frontSide;
    engine::Ref<engine::GameObject> reverseSide;
    bool canFlip = true;
    bool scaleOnFlip = false;
    NoteFlipSides _currentSide = NoteFlipSides::Front;
    std::string _animationType = "linear";
    std::function<void()> onAnimationComplete;

    void Start() override;
    void flipNote() { setFlip(_currentSide == NoteFlipSides::Front ? NoteFlipSides::Reverse : NoteFlipSides::Front, 0.1f); }
    void setFlip(NoteFlipSides side, float animationTime);

private:
    void rotateY(float to, float duration, const std::string& curve, std::function<void()> done);
    void secondHalf(NoteFlipSides side);
    float _angleY = 0;
};

class SliderButton : public engine::Component {
public:
    bool state = false;
    engine::Color activeColor;
    engine::Color inactiveColor;
    float targetX = 0;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::RectTransform> sliderButton;
    float initialX = 0;

    static constexpr float knobSpeed = 100;

    void Awake() override;
    void Toggle() { Toggle(!state); }
    void Toggle(bool on);
    void Update() override;
};

class AutoRotateComponent : public engine::Component {
public:
    void Start() override;
    void Destroy();
};

class TrueAndFalseIntroAnimate : public engine::Component {
public:
    engine::Vector3 _startingPosition;
    void Start() override;
};

class ResultsButtonComponent : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> leftButton;
    std::shared_ptr<engine::Sprite> rightButton;
    engine::Ref<engine::Image> arrowImage;
    bool _showing = true;
    float _startingPosition = 0;

    void Start() override;
    void onButtonClick();

private:
    engine::Transform* panel() const;
    void movePanelTo(float worldX);
};

class VideoPlayerComponent : public engine::Component {
public:
    // Called right after a full-screen video starts.
    void onVideo();

private:
    engine::Step restorePortrait();
};
