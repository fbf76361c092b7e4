#pragma once
// What the three assessment picture-question screens share: the item's picture, text options in a
// random order, and each tap marking and re-sending the current choice.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

class PictureQuestionChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::RawImage> iconImage;

    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;

protected:
    // The picture is shown; screens with an enlarged view also give it the picture.
    virtual void _showPicture(const std::shared_ptr<engine::Texture>& texture);
};

// CHALLENGE_15 and 26: the picture has an enlarged view.
class EnlargeablePictureQuestionComponent : public PictureQuestionChallengeComponent {
public:
    engine::Ref<engine::GameObject> enlargedIconPanel;
    engine::Ref<engine::Image> enlargedIcon;

    void ToggleEnlargedPanel(bool toVisible);

protected:
    void _showPicture(const std::shared_ptr<engine::Texture>& texture) override;
};

class MatchIconTargetComponent : public EnlargeablePictureQuestionComponent {};
class GapFillIconComponent : public EnlargeablePictureQuestionComponent {};
class DetailedImageChallengeComponent : public PictureQuestionChallengeComponent {};
