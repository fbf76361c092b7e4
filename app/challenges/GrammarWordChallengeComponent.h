/*
 * Offers one gap-fill component behind three init overrides that differ in what the caller
 * supplies: sentences with options, lists of options, clips, icons and extract ids, or a single
 * assessment model. Answers, results and the enabling of the continue button are overrides too, so
 * a lesson can drive it entirely through the base class. The translation help is extra state of
 * this class, and outside code can query and hide it.
 */
#pragma once
// GRAMMAR_CHALLENGE_2, SUPER_CHALLENGE_4 (gap fill with a picture) and CHALLENGE_25 (assessment):
// tap the word that fills the sentence's gap.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/challenges/GrammarSpellingChallengeTranslationTileComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
// Declared only, because the class holds it through engine::Ref; code that touches its members
// must include the full header.
class RawImage;
}  // namespace engine

class GrammarWordChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::GameObject> translationPanel;
    engine::Ref<engine::GameObject> translationTileTemplate;
    engine::Ref<engine::GameObject> translationHelpPrompt;
    engine::Ref<engine::GameObject> audioButton;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<UIThemeComponent> uiThemeComponent;

    void initGrammarChallenge(const std::string& targetSentence, const std::string& answerSentence,
                              const std::vector<std::string>& options, int32_t incorrectCount,
                              bool showInstructionAudio) override;
    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void setTranslationText(const std::string& translation, const std::vector<std::string>& focusWords,
                            const std::string& hint) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;

    void hideTranslationHelp();
    // Callers can read the flag but not write it, since the field is protected;
    // hideTranslationHelp() is the public way to close the help.
    bool showingTranslationHelp() const { return _showingTranslationHelp; }

protected:
    void _initWordChallenge();
    void _initAnswerOptions();
    void _setIconLayout(const std::string& url);
    void _reveal(const std::string& correctWord);

    std::string _selectedWord;
    std::string _correctAnswer;
    std::string _hintDescriptionText;
    // Starts false, so a query made before any help was opened reports it as closed.
    bool _showingTranslationHelp = false;
};
