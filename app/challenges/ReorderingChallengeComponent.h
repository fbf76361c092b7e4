#pragma once
// CHALLENGE_31 and 32 (assessment): put the options in order and submit; the order goes out as one
// text (the options joined by ",", each "," inside an option escaped as "\,").

#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

class ReorderingChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::GameObject> audioButtonObj;
    engine::Ref<engine::GameObject> longAudioPlayerContainer;

    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    // The event is not read: the panel's order is the answer.
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onChallengeReordered();

    static std::string joinOrder(const std::vector<std::string>& options);

protected:
    engine::Step _playAudioAfter(double seconds);
};
