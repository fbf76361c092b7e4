#pragma once
// Keeps the continue button of the lesson's tip screen disabled until the learner has turned the tip
// card to its reverse, while the lesson is choosing or closing a challenge.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class FSMLessonComponent;
class LessonTipAreaComponent;

class ContinueTipControler : public engine::Component {
public:
    engine::Ref<FSMLessonComponent> _fsmLessonComp;
    engine::Ref<LessonTipAreaComponent> _lessonTipComponent;

    void Start() override;
    void Update() override;
    void ChallengeCheck();

    bool runningGate() const { return _runningGate; }

private:
    std::vector<engine::Ref<engine::GameObject>> _flashCard;
    float _timeCount = 0;
    engine::Ref<engine::Button> _button;
    bool _enableButton = false;
    bool _runningGate = false;
};
