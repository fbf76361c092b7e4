/*
 * Adds a translation row with a hint bubble to the letter-tile challenge, and overrides its hooks
 * for taps, completion and results. The base class supplies the slots, tiles and spelling check;
 * this class supplies the answer text and decides what counts as finished.
 */
#pragma once
// GRAMMAR_CHALLENGE_1: fill a sentence's gap letter by letter from a grid of letter tiles, with the
// sentence's translation shown below as character tiles whose underlined words open the rule's hint.

#include <string>
#include <vector>

#include "app/challenges/GrammarSpellingChallengeTranslationTileComponent.h"
#include "app/challenges/LetterTilesChallengeComponent.h"

class GrammarSpellingChallengeComponent : public LetterTilesChallengeComponent {
public:
    // Filled in by the screen's template builder. Without a panel or tile template no translation
    // tiles are built, and without the bubble taps on them do nothing.
    engine::Ref<engine::GameObject> translationPanel;
    engine::Ref<engine::GameObject> translationHelpPrompt;
    engine::Ref<engine::GameObject> translationTileTemplate;
    engine::Ref<engine::GameObject> audioButton;
    engine::Ref<engine::GameObject> _helpButton;

    void initGrammarChallenge(const std::string& targetSentence, const std::string& answerSentence,
                              const std::vector<std::string>& options, int32_t incorrectCount,
                              bool showInstructionAudio) override;
    void setTranslationText(const std::string& translation, const std::vector<std::string>& focusWords,
                            const std::string& hint) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onChallengeEnd() override;
    // Goes straight to the lesson base class, passing over whatever LetterTilesChallengeComponent
    // would do.
    void setQuestionText(const std::string& question) override { BaseLessonChallengeComponent::setQuestionText(question); }

    void hideTranslationHelp();
    bool showingTranslationHelp() const { return _showingTranslationHelp; }
    const std::string& answerSentence() const { return _answerSentence; }

protected:
    void _onTranslationSelect(engine::GameObject* tile);
    void _onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) override;
    // Completion depends on the slots being right, so filling the row is not enough.
    bool _isComplete() const override { return _allAnswerSlotsRight(); }
    void _onComplete() override;

    std::string _answerSentence;
    // GrammarHintBubble takes this by reference and updates it, so it changes whenever the bubble
    // opens or closes.
    bool _showingTranslationHelp = false;
    // Kept here because a tapped tile reports only its object, not the hint.
    std::string _hintDescriptionText;
};
