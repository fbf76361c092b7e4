#pragma once
// SUPER_CHALLENGE_1 and 3, GRAMMAR_CHALLENGE_3 and assessments: build a sentence from shuffled word
// tiles. Each tapped word is appended to the answer line; in a lesson every placement is judged and
// the screen completes when the line is the sentence.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/challenges/SentenceChallengeAnswerOption.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A dropped tile; nothing sends or receives it.
class SentenceChallengeAnswerDropEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("SentenceChallengeAnswerDropEvent")
    SentenceChallengeAnswerDropEvent() : EventDataBase(false) {}
};

class SentenceChallengeOptionPanelComponent : public BaseLessonChallengeOptionPanelComponent {
public:
    engine::Ref<engine::RectTransform> parentContainer;
    engine::Ref<engine::GridLayoutGroup> gridLayout;

    void resetMargins() override;
    void resizeParent();
};

class SentenceChallengeComponent : public BaseLessonChallengeComponent {
public:
    using ParentOptions = BaseLessonChallengeComponent::ParentOptions;

    engine::Ref<engine::AudioSource> challengeAudioSource;
    std::shared_ptr<engine::AudioClip> challengeCorrectClip;
    std::shared_ptr<engine::AudioClip> challengeIncorrectClip;
    engine::Ref<engine::GameObject> audioButtonContainer;
    engine::Ref<engine::GameObject> longAudioBtnContainer;
    engine::Ref<SentenceChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::GameObject> answersPanel;
    engine::Ref<engine::RectTransform> optionContainer;
    engine::Ref<engine::GameObject> scrollArrow;
    engine::Ref<UIThemeComponent> uiThemeComponent;

    std::vector<std::string> fullAnswer;
    std::vector<engine::Ref<SentenceChallengeAnswerOption>> answers;

    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void initGrammarChallenge(const std::string& targetSentence, const std::string& answerSentence,
                              const std::vector<std::string>& options, int32_t incorrectCount,
                              bool showInstructionAudio) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onPlayAudio() override;
    // The speaker's bounce on the screen's animator.
    void PlayAnim();
    void onChallengeEnd() override;
    void setQuestionText(const std::string& question) override;

    void onContinue();
    void DelayedStart();

    int32_t attemptCount() const { return _attemptCount; }
    const std::vector<std::string>& incorrectTaps() const { return _incorrectTapsList; }
    bool isAudioChallenge() const { return _isAudioChallenge; }

protected:
    void _initSentenceChallenge(const std::vector<std::string>& options, int32_t incorrectWords);
    void _initAnswerOptions();
    SentenceChallengeAnswerOption* _createAnswerOption(const std::string& word);
    void _onOptionSelect(const SentenceChallengeSelectAnswerEvent& event);
    void _checkSentence(bool counted);
    bool _isSentenceCorrect() const;
    void _onComplete();
    void _hideAudio();
    // Alone the audio button takes the question's place; beside a shown question it stands at the
    // question's right end and the question keeps clear of it.
    void _placeAudio();
    void _playChallengeAudio(bool correct);
    std::string _lineText() const;
    engine::Step _delayedStart();
    engine::Step _showScrollHint();
    engine::Step _playAudioAfter(double seconds);

    int32_t _incorrectWords = 0;
    std::vector<std::string> _incorrectTapsList;
    int32_t _attemptCount = 0;
    bool _isAudioChallenge = false;
    bool _isSetUp = false;
    // The template's places of the audio button and the question, kept at the first arrangement.
    struct AudioPlace {
        engine::Vector2 position, size, questionMin, questionMax;
    };
    std::optional<AudioPlace> _audioPlace;
};
