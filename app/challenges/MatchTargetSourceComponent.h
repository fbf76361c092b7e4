/*
 * Declares a challenge with a single set-up that draws text options and an answer that is taken
 * once. The chosen ID is kept in _selectedWord from onAnswer until onEnableContinue, which passes
 * it on for the reveal.
 */
#pragma once
// CHALLENGE_2: pick the source-language word for the target word shown. Lesson only.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

class MatchTargetSourceComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    // May be unset; the code then passes a null panel to the option helpers.
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;
    void onChallengeEnd() override;

    // Empty until a tap is accepted, and also when that tap carried no ID.
    const std::string& selectedWord() const { return _selectedWord; }

protected:
    void _submOnDestroy() override;
    void _initAnswerOptions();

    std::string _selectedWord;
};
