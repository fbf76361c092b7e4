/*
 * Declares a listening challenge whose set-up methods choose between a plain audio button and a
 * long-audio player, while the answer overrides add option handling to the base class's flow.
 */
#pragma once
// CHALLENGE_5, 10, 12 and 16 (hear the word, pick it from a column), SUPER_CHALLENGE_7 (a passage in
// the long-audio player with answer strings), assessment listening items and the practice stage.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ListeningChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::GameObject> audioButtonObj;
    // Bound to a source by the super challenge, and by an assessment whose model asks for long
    // audio.
    engine::Ref<engine::GameObject> longAudioPlayerContainer;
    // Played by the practice stage in place of the model's own question audio.
    std::shared_ptr<engine::AudioClip> testAudioClip;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    // The practice stage's set-up, sent by name as "initTest".
    void initTest(AssessmentChallengeInitModel initModel);
    // Does nothing until initTest has supplied a source.
    void _playTestAudio();

    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onPlayAudio() override;
    void onSkipChallenge() override;
    void onEnableContinue(const std::string& correctWord) override;
    void onChallengeEnd() override;

    bool isSuperChallenge() const { return _isSuperChallenge; }
    const std::string& selectedWord() const { return _selectedWord; }

protected:
    void _submOnDestroy() override;
    void _initAnswerOptions();
    engine::Transform* _panel() const;
    engine::Step _playOpeningAudio();
    // Started only by the set-ups that use the long-audio player.
    engine::Step _shiftLayout();

    // Assigned only in initTest, from the model's content source; the other set-ups leave it
    // alone.
    engine::Ref<engine::AudioSource> _audioSource;
    // Passed to answerChoice with each answer and again to reveal, which needs it to tell the
    // chosen option from the others.
    std::string _selectedWord;
    // Written by every set-up, so a component set up again does not keep the previous variant's
    // value.
    bool _isSuperChallenge = false;
};
