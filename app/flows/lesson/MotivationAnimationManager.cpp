/*
 * Runs the motivation pop-up's animation from a request that SetUpAnimation only records. Update
 * first collects the figure's groups, then on a later frame carries the request out once: it picks
 * the body parts, adds the supporting pictures, sets up the movements, tints the figure and starts
 * the timed step. That step and Update share the fill fields: the step sets the values and raises
 * _changeFillAMount, and Update applies them to the cover. The overlay is moved out of the
 * pop-up's own tree, so it is destroyed separately, either when the step ends or when the pop-up
 * is taken down.
 */
#include "app/flows/lesson/MotivationAnimationManager.h"

#include <cmath>

#include "app/flows/lesson/LessonMotionComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFigureRaise = 50;
constexpr float kLargeDeviceScale = 0.6f;
constexpr float kLargeDeviceSpeedStep = 0.05f;
constexpr float kLargeDeviceInches = 16;

// Case-sensitive search anywhere in the name, so "Girl" matches both "Girl Hair" and "Girl Hair
// Back".
bool contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// An empty reference is passed over, so a colour set may leave parts out.
void tint(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (image) image->color = colour;
}

}  // namespace

void MotivationAnimationManager::Awake() { _screenDpi = engine::platform::SystemInfo::screenDpi(); }

void MotivationAnimationManager::OnDestroy() { _destroyOverlay(); }

// Indices 2 and 3 choose the male figure; everything else, including a negative index, chooses the
// female one. The work itself waits for Update.
void MotivationAnimationManager::SetUpAnimation(int32_t index) {
    const animationOptions option =
        index == 2 || index == 3 ? animationOptions::SUPERHEROMALE : animationOptions::SUPERHEROFEMALE;
    _currentAnimationSelection = option == animationOptions::SUPERHEROMALE ? "SUPERHEROMALE" : "SUPERHEROFEMALE";
    _animationSet = true;
}

float MotivationAnimationManager::DeviceDiagonalSizeInInches() const {
    // An unknown density gives a diagonal of 0, so only the device name can then make the device
    // count as large. This also avoids dividing by zero.
    if (_screenDpi <= 0) return 0;
    const float width = static_cast<float>(engine::Screen::width()) / _screenDpi;
    const float height = static_cast<float>(engine::Screen::height()) / _screenDpi;
    return std::sqrt(width * width + height * height);
}

// A 1920 x 1080 screen at 96 dots per inch measures 20 x 11.25 inches, a diagonal of about 22.9,
// and counts as large because that is over 16.
bool MotivationAnimationManager::isLargeDevice(const std::string& deviceName, float diagonalInches) {
    return contains(deviceName, "iPad") || diagonalInches > kLargeDeviceInches;
}

void MotivationAnimationManager::Update() {
    // The first Update only collects the groups directly under the figure and returns, so a
    // request made before it is carried out one Update later, when _showFigureParts has groups to
    // walk.
    if (!_childrenCollected) {
        _childrenCollected = true;
        if (_personParent) {
            for (engine::Transform* child : _personParent->transform()->children()) {
                _personChildren.emplace_back(child->gameObject());
            }
        }
        return;
    }
    if (_animationSet) {
        // The figure is inactive while its parts, scripts and colours change, and comes back with
        // all of them in place.
        if (_personParent) _personParent->setActive(false);
        _refreshMotivation();
        if (_personParent) _personParent->setActive(true);
    }
    if (_changeFillAMount && _coverImage) {
        // With the initial values 1 and 0 the target is 1 + (0 - 1) = 0; after the second pass
        // sets 0 and 1 it is 1. The flag drops once the cover holds the target.
        const float target = _startFillAmount + (_endFillAmount - _startFillAmount);
        _coverImage->fillAmount = target;
        if (_coverImage->fillAmount == target) _changeFillAMount = false;
    }
}

// The order matters: the supporting pictures come before the scripts, because adding them can
// raise _maskedUISpeed and gives the overlay the child that is made visible there. Clearing
// _animationSet at the end keeps Update from repeating all this each frame.
void MotivationAnimationManager::_refreshMotivation() {
    const animationOptions option = _currentAnimationSelection == "SUPERHEROMALE" ? animationOptions::SUPERHEROMALE
                                                                                  : animationOptions::SUPERHEROFEMALE;
    _showFigureParts(option);
    _addSupportingTemplates();
    _setScriptsToObjects();
    _setColours(option == animationOptions::SUPERHEROMALE ? "M" : "F", 0);
    _lifeSpan = startStep(_animationLifeSpan());
    _animationSet = false;
}

// Looks two levels down, at the parts inside each group. For the male figure "Boy Hair" and
// "Superhero Cape" are shown and "Girl Hair" is hidden; a name with none of the three words keeps
// the state it had.
void MotivationAnimationManager::_showFigureParts(animationOptions option) {
    if (_balloonParent) _balloonParent->setActive(false);
    if (_basketParent) _basketParent->setActive(false);
    const bool female = option == animationOptions::SUPERHEROFEMALE;
    const char* own = female ? "Girl" : "Boy";
    const char* other = female ? "Boy" : "Girl";
    for (const auto& group : _personChildren) {
        if (!group) continue;
        for (engine::Transform* part : group->transform()->children()) {
            const std::string& name = part->gameObject()->name;
            if (contains(name, own) || contains(name, "Superhero")) {
                part->gameObject()->setActive(true);
            } else if (contains(name, other)) {
                part->gameObject()->setActive(false);
            }
        }
    }
}

void MotivationAnimationManager::_addSupportingTemplates() {
    const bool large = isLargeDevice(engine::platform::SystemInfo::deviceName(), DeviceDiagonalSizeInInches());
    for (const std::string& path : _SuperHeroMotivation) {
        auto source = engine::Resources::load<engine::GameObject>(path);
        if (!source) continue;
        // The first picture that loads goes to the overlay and the later ones to the masked part,
        // so the order of the paths decides where each belongs. A path that does not load is
        // skipped and does not take the first place.
        const bool first = _supportingTemplates.empty();
        engine::GameObject* parent = first ? _overlayUIMotivation.get() : _maskedUIMotivation.get();
        engine::GameObject* copy = engine::instantiate(source.get(), parent ? parent->transform() : nullptr, false);
        _supportingTemplates.emplace_back(copy);
        // On a large device each picture in the masked part shrinks to 0.6 and adds 0.05 to the
        // slide's speed: two pictures take a speed of 1.6 to 1.7. The overlay picture keeps its
        // size.
        if (!first && large) {
            copy->transform()->setLocalScale({kLargeDeviceScale, kLargeDeviceScale, kLargeDeviceScale});
            _maskedUISpeed += kLargeDeviceSpeedStep;
        }
        // The root is put at its parent's origin, so a picture that belongs elsewhere needs its
        // offset on a child.
        copy->transform()->setLocalPosition({0, 0, 0});
    }
    // The overlay crosses the whole lesson screen, above its panels; without the panel layer it
    // goes to the top of the scene.
    if (_overlayUIMotivation) {
        engine::GameObject* layer = engine::GameObject::find("Fixed Panel Layout");
        _overlayUIMotivation->transform()->setParent(layer ? layer->transform() : nullptr, true);
    }
}

void MotivationAnimationManager::_setScriptsToObjects() {
    if (_personParent) {
        engine::Transform* figure = _personParent->transform();
        engine::Vector3 position = figure->localPosition();
        position.y += kFigureRaise;
        figure->setLocalPosition(position);
        // An existing pulse is reused, so there is one per figure. The sizes are absolute scales:
        // a figure 1200 wide swings between 300 and 330.
        auto* pulse = _personParent->getComponent<ScalePingPong>();
        if (!pulse) pulse = _personParent->addComponent<ScalePingPong>();
        pulse->SetSpeed(0.5f);
        pulse->SetMaxSize(0.275f);
        pulse->SetMinSize(0.25f);
        pulse->SetPingPong(true);
        pulse->SetAllAxisPingPong(true);
        pulse->SetJustXAxisPingPong(false);
        pulse->SetJustYAxisPingPong(false);
        pulse->SetJustZAxisPingPong(false);
        pulse->SetLoopNonePingPong(false);
        // Only a Rotate on the figure's own object is removed; one on another object of the masked
        // part keeps turning.
        if (auto* turn = _personParent->getComponent<Rotate>()) engine::destroyImmediate(turn);
    }
    if (_header && _topHeaderPos) {
        // The heading takes over the whole placement of the marker rectangle, and only then
        // changes parent, so that the copied values are applied under the parent it had.
        auto* header = _header->rectTransform();
        header->anchoredPosition = _topHeaderPos->anchoredPosition;
        header->anchorMin = _topHeaderPos->anchorMin;
        header->anchorMax = _topHeaderPos->anchorMax;
        header->setOffsetMin(_topHeaderPos->offsetMin());
        header->setOffsetMax(_topHeaderPos->offsetMax());
        header->setPosition(_topHeaderPos->position());
        if (_behindMaskedUIHeaderPrnt) header->setParent(_behindMaskedUIHeaderPrnt->transform(), true);
    }
    // MoveTo is added once. If the part already has one, its speed and end points are left alone.
    if (_maskedUIMotivation && !_maskedUIMotivation->getComponent<MoveTo>()) {
        auto* slide = _maskedUIMotivation->addComponent<MoveTo>();
        if (_startMaskedUIMarker) slide->SetMinDistance(_startMaskedUIMarker->transform()->localPosition());
        if (_finishMaskedUIMarker) slide->SetMaxDistance(_finishMaskedUIMarker->transform()->localPosition());
        slide->SetSpeed(_maskedUISpeed);
        slide->SetAllAxis(false);
        slide->SetJustYAccess(true);
        slide->SetPingPong(false);
        slide->SetLoopNonePingPong(false);
    }
    if (_overlayUIMotivation && !_overlayUIMotivation->getComponent<MoveTo>()) {
        auto* cross = _overlayUIMotivation->addComponent<MoveTo>();
        cross->SetSpeed(_overlayUISpeed);
        if (_startOverlayUIMarker) cross->SetMinDistance(_startOverlayUIMarker->transform()->localPosition());
        if (_finishOverlayUIMarker) cross->SetMaxDistance(_finishOverlayUIMarker->transform()->localPosition());
        cross->SetAllAxis(true);
        cross->SetJustXAccess(false);
        cross->SetJustYAccess(false);
        cross->SetJustZAccess(false);
        cross->SetPingPong(false);
        // The crossing repeats with a pause of _overlayUIDelay between runs until
        // _animationLifeSpan switches the loop off.
        cross->SetLoopNonePingPong(true);
        cross->SetDelayBetweenLoops(_overlayUIDelay);
        if (_overlayUIMotivation->transform()->childCount() > 0) {
            // Makes the overlay's picture visible: an image on the first child gets full alpha,
            // otherwise that child's own first child is switched on.
            engine::Transform* first = _overlayUIMotivation->transform()->getChild(0);
            if (auto* image = first->gameObject()->getComponent<engine::Image>()) {
                image->color.a = 1;
            } else if (first->childCount() > 0) {
                first->getChild(0)->gameObject()->setActive(true);
            }
        }
    }
}

void MotivationAnimationManager::_setColours(const std::string& gender, size_t index) {
    const bool female = contains(gender, "F");
    const auto& sets = female ? _femaleColourSet : _maleColourSet;
    // Without a set at this index the figure keeps the colours it has.
    if (index >= sets.size()) return;
    const PersonPartsSet& set = sets[index];
    for (const auto* image : {&set._partTorso, &set._partLeftUpperArm, &set._partRightUpperArm}) {
        tint(*image, set._partUpperBodyColour);
    }
    for (const auto* image : {&set._partLeftLowerArm, &set._partRightLowerArm}) tint(*image, set._partLowerArmColour);
    for (const auto* image : {&set._partLeftUpperLeg, &set._partLeftLowerLeg, &set._partRightUpperLeg,
                              &set._partRightLowerLeg, &set._partHip}) {
        tint(*image, set._partLowerBodyColour);
    }
    for (const auto* image : {&set._partLeftArmCuff, &set._partRightArmCuff}) tint(*image, set._partArmCuffColour);
    for (const auto* image : {&set._partLeftLegCuff, &set._partRightLegCuff}) tint(*image, set._partLegCuffColour);
    for (const auto* image : {&set._partLeftShoes, &set._partRightShoes}) tint(*image, set._partShoesColour);
    for (const auto* image : {&set._partMask, &set._partCape}) tint(*image, set._partSuperheroColour);
    for (const auto* image : {&set._partFace, &set._partRightEar, &set._partKneck, &set._partLeftWrist,
                              &set._partRightWrist, &set._partLeftHand, &set._partLeftHandAlt, &set._partThumb,
                              &set._partRightHand, &set._partLeftAnkle, &set._partRightAnkle}) {
        tint(*image, set._skinTone);
    }
    // The left ear takes the shadow tone, unlike the right ear, which is tinted with the rest of
    // the skin. The cheeks take the shadow only on the female figure and otherwise blend into the
    // skin.
    tint(set._partLeftEar, set._skineToneShadow);
    tint(set._partCheek, female ? set._skineToneShadow : set._skinTone);
    for (const auto* image : {&set._partLeftEyebrow, &set._partRightEyebrow}) tint(*image, set._hairColour);
    tint(set._balloon, set._balloonColour);
}

// The waits add up: with 0.6, 1.6 and 1.6 seconds the cover empties at 0.6, fills again at 2.2 and
// the overlay goes at 3.8, unless DestroyMotivationAnimation comes first.
engine::Step MotivationAnimationManager::_animationLifeSpan() {
    co_await engine::seconds(_firstOverlayPass);
    if (_coverImage) _coverImage->fillOrigin = 0;
    _changeFillAMount = true;
    co_await engine::seconds(_secondtOverlayPass);
    if (_coverImage) _coverImage->fillOrigin = 1;
    // The reversed pair has to be set before the flag is raised, since Update reads both when it
    // sees the flag.
    _startFillAmount = 0;
    _endFillAmount = 1;
    _changeFillAMount = true;
    if (_overlayUIMotivation) {
        if (auto* cross = _overlayUIMotivation->getComponent<MoveTo>()) cross->SetLoopNonePingPong(false);
    }
    co_await engine::seconds(_endOfAnimation);
    _destroyOverlay();
}

void MotivationAnimationManager::DestroyMotivationAnimation() {
    // The step is stopped first, so it cannot wake later and work on a pop-up that is being
    // removed.
    stopStep(_lifeSpan);
    _destroyOverlay();
}

void MotivationAnimationManager::_destroyOverlay() {
    // The overlay lives under the lesson's panel layer, outside the pop-up, so it goes on its own.
    if (_overlayUIMotivation) engine::destroy(_overlayUIMotivation.get());
    // Emptying the reference makes a further call harmless; the step, DestroyMotivationAnimation
    // and OnDestroy can all arrive here.
    _overlayUIMotivation = {};
}
