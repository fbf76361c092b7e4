/*
 * Ties the base challenge's callbacks to a column of text options and an optional picture. The two
 * init methods fill the panel and settle whether the picture shows; onAnswer then handles taps,
 * and with word data it keeps the chosen ID for onEnableContinue to use in the reveal.
 */
#pragma once
// CHALLENGE_1: pick the target-language word for the word shown, from a column of words; the
// word's picture may stand above the column. Lesson and assessment.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
// Forward declarations are enough, as this header only names these types inside Ref and
// shared_ptr; the .cpp includes the full ones.
class RawImage;
class Texture;
}  // namespace engine

class MatchSourceTargetComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::RawImage> iconImage;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;
    void onChallengeEnd() override;

    // Empty until a word-data answer is accepted; assessment taps do not store their choice here.
    const std::string& selectedWord() const { return _selectedWord; }

protected:
    void _submOnDestroy() override;
    void _initAnswerOptions();
    // Ends in exactly one of the two layouts below; an empty address or a picture that could not
    // be had gives the one without.
    void _setIcon(const std::string& iconURL, const std::string& cachePath);
    void _setNonIconLayout();
    void _setIconLayout(const std::shared_ptr<engine::Texture>& texture);

    std::string _selectedWord;
};
