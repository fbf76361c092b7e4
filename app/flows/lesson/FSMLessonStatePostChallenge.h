#pragma once
// Runs after each challenge that ended: moves the progress bar, shows a tip that has become due
// and, once per lesson after six right answers in a row, the motivation pop-up; then goes back to
// the next challenge choice.

#include <cstdint>
#include <memory>
#include <string>

#include "app/flows/lesson/FSMLessonState.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"

class FSMLessonStatePostChallenge : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    // The path of the motivation pop-up's template.
    static constexpr const char* motivationTemplate = "Animations/V2/Motivation/Motivation Templates/New Motivation";

    float tipReadTime() const { return _tipReadTime; }
    bool tipShown() const { return _tipShown; }

private:
    void _updateTips();
    void _updateProgress();
    bool _isTipToShow();
    void _showTip();
    void _setTipAudio(const std::string& audioURL);
    void _onTipAudio(const LessonTipAudioEvent& eventData);
    void _onTipClose(const LessonStartEvent& eventData);
    void _onMotivation();
    void _onExitState();

    LessonTipAreaComponent::TipTypes _tipType = LessonTipAreaComponent::TipTypes::Grammar;
    int32_t _tipIndex = -1;
    bool _tipShown = false;
    float _tipReadTime = 0;
    bool _tipReadTimeStopped = false;
    // Read by the motivation pop-up's completion, which may outlive this state.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
