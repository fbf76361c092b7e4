#pragma once
// The motivation pop-up's animation: the superhero figure (its body-part variants shown or hidden,
// coloured from a colour set) slides up inside the masked part while the overlay part crosses the
// screen and the cover image wipes away and back; then the overlay goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Step.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class MotivationAnimationManager : public engine::Component {
public:
    enum class animationOptions : int32_t { SUPERHEROFEMALE = 0, SUPERHEROMALE = 1, FEMALE = 2, MALE = 3 };

    // Each colour is followed by the images it tints.
    struct PersonPartsSet {
        engine::Color _partUpperBodyColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partTorso, _partLeftUpperArm, _partRightUpperArm;
        engine::Color _partLowerArmColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftLowerArm, _partRightLowerArm;
        engine::Color _partLowerBodyColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftUpperLeg, _partLeftLowerLeg, _partRightUpperLeg, _partRightLowerLeg, _partHip;
        engine::Color _partArmCuffColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftArmCuff, _partRightArmCuff;
        engine::Color _partLegCuffColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftLegCuff, _partRightLegCuff;
        engine::Color _partShoesColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftShoes, _partRightShoes;
        engine::Color _partSuperheroColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partMask, _partCape;
        engine::Color _skinTone{1, 1, 1, 1};
        engine::Ref<engine::Image> _partFace, _partLeftEar, _partRightEar, _partKneck, _partLeftWrist, _partRightWrist,
            _partLeftHand, _partLeftHandAlt, _partThumb, _partRightHand, _partLeftAnkle, _partRightAnkle;
        engine::Color _skineToneShadow{1, 1, 1, 1};
        engine::Ref<engine::Image> _partCheek;
        engine::Color _hairColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _partLeftEyebrow, _partRightEyebrow;
        engine::Color _balloonColour{1, 1, 1, 1};
        engine::Ref<engine::Image> _balloon;
    };

    engine::Ref<engine::GameObject> _maskedUIMotivation;
    engine::Ref<engine::GameObject> _overlayUIMotivation;
    engine::Ref<engine::GameObject> _personParent;
    engine::Ref<engine::GameObject> _balloonParent, _basketParent;
    engine::Ref<engine::GameObject> _header;
    std::vector<std::string> _SuperHeroMotivation;
    std::vector<PersonPartsSet> _femaleColourSet, _maleColourSet;
    engine::Ref<engine::GameObject> _startMaskedUIMarker, _finishMaskedUIMarker;
    engine::Ref<engine::GameObject> _startOverlayUIMarker, _finishOverlayUIMarker;
    std::string _currentAnimationSelection;
    std::vector<engine::Ref<engine::GameObject>> _personChildren;
    std::vector<engine::Ref<engine::GameObject>> _supportingTemplates;
    bool _animationSet = false;
    engine::Ref<engine::Image> _coverImage;
    float _firstOverlayPass = 0, _secondtOverlayPass = 0, _endOfAnimation = 0;
    float _maskedUISpeed = 0, _overlayUISpeed = 0;
    float _overlayUIDelay = 2;
    float _bufferTime = 1;
    float _startFillAmount = 1, _endFillAmount = 0;
    bool _changeFillAMount = false;
    engine::Ref<engine::RectTransform> _topHeaderPos;
    engine::Ref<engine::GameObject> _behindMaskedUIHeaderPrnt;
    // The screen's dots per inch, read from the device when the pop-up wakes; 0 when unknown.
    float _screenDpi = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetUpAnimation(int32_t index);
    float GetEndOfAnimationTime() const { return _endOfAnimation + _bufferTime; }
    void DestroyMotivationAnimation();
    float DeviceDiagonalSizeInInches() const;
    // The supporting pictures shrink on a tablet or a large screen.
    static bool isLargeDevice(const std::string& deviceName, float diagonalInches);

private:
    void _refreshMotivation();
    void _showFigureParts(animationOptions option);
    void _addSupportingTemplates();
    void _setScriptsToObjects();
    void _setColours(const std::string& gender, size_t index);
    engine::Step _animationLifeSpan();
    void _destroyOverlay();

    bool _childrenCollected = false;
    engine::StepHandle _lifeSpan;
};
