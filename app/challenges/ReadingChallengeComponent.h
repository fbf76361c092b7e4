/*
 * Declares the reading question, which combines an extract in a scroll view with a panel of
 * options. The two init methods feed the same protected helpers, and the three event overrides
 * share the stored choice.
 */
#pragma once
// SUPER_CHALLENGE_5 (lesson) and CHALLENGE_29 (assessment): a reading extract above a list of text
// answers; the answer sent is the chosen text.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/flows/lesson/LessonTextExtractComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class Image;
}  // namespace engine

class ReadingChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<LessonTextExtractComponent> textExtractComponent;
    // _magicSceneNonsenseFix toggles this image after setup; if it is unset the step still runs
    // but changes nothing.
    engine::Ref<engine::Image> scrollRectImage;
    engine::Ref<UIThemeComponent> uiThemeComponent;

    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;

    // Passes the extract on to textExtractComponent and does nothing if that is unset. It does not
    // build the options; _initAnswerOptions does.
    void _initMultipleChoiceChallenge(std::shared_ptr<LessonExtractDataModel> extract);

protected:
    void _initAnswerOptions();
    engine::Step _magicSceneNonsenseFix();

    // Written through answerChoice and read again by reveal, so it must outlast the tap until the
    // result arrives.
    std::string _selectedWord;
};
