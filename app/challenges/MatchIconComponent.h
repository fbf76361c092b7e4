#pragma once
// CHALLENGE_3: pick the picture of the word shown, from a grid of pictures. Lesson and assessment;
// in an assessment the options are picture addresses and the answer is the tapped address.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

class MatchIconComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;
    void onChallengeEnd() override;

    const std::string& selectedWord() const { return _selectedWord; }

protected:
    void _submOnDestroy() override;
    void _initAnswerOptions();
    // The continue button's animator, on top of the base's set-up of the button.
    void _initContinueButton();
    engine::Transform* _panel() const;

    std::string _selectedWord;
};
