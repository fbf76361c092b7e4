#pragma once
// CHALLENGE_14: hear the word and pick its picture from a grid. The word plays once on its own a
// fifth of a second after set-up and again, with a pulse of the audio icon, on each tap of the
// audio button. Lesson and assessment.

#include <memory>
#include <string>

#include "app/challenges/MatchIconComponent.h"
#include "app/ui/SmallAnimations.h"

class ListeningIconComponent : public MatchIconComponent {
public:
    engine::Ref<PulseComponent> audioIconPulseComponent;
    engine::Ref<engine::GameObject> audioButton;
    engine::Ref<engine::GameObject> longAudioPlayerContainer;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void onPlayAudio() override;
    void setQuestionText(const std::string& question) override;

protected:
    engine::Step _playOpeningAudio();
};
