/*
 * Runs a small gate around one button. Each frame in a matching lesson state it looks for a
 * visible card; finding one disables the button and closes the gate, after which the button
 * follows the tip's side until the state changes.
 */
#include "app/flows/lesson/ContinueTipControler.h"

#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace {

bool choosingOrClosing(FSMLessonStates state) {
    return state == FSMLessonStates::PreChallenge || state == FSMLessonStates::PostChallenge;
}

}  // namespace

void ContinueTipControler::Start() {
    _button = getComponent<engine::Button>();
    // References that are already set are kept; the search by name only fills gaps.
    if (!_fsmLessonComp) {
        if (auto* object = engine::GameObject::find("FSMController")) _fsmLessonComp = object->getComponent<FSMLessonComponent>();
    }
    if (!_lessonTipComponent) {
        if (auto* object = engine::GameObject::find("LessonTip")) _lessonTipComponent = object->getComponent<LessonTipAreaComponent>();
    }
    (void)_timeCount;
    (void)_enableButton;
}

void ContinueTipControler::Update() {
    if (!_fsmLessonComp) return;
    const FSMLessonStates state = _fsmLessonComp->currentState();
    if (!_runningGate) {
        if (_button && choosingOrClosing(state)) ChallengeCheck();
    } else if (_lessonTipComponent && _button) {
        // Written every frame, so turning the tip back to its front disables the button again.
        _button->interactable = _lessonTipComponent->currentSide() == LessonTipAreaComponent::TipFlipSides::Reverse;
    }
    if (!choosingOrClosing(state)) _runningGate = false;
}

void ContinueTipControler::ChallengeCheck() {
    // The first call only collects the cards, so the gate closes on a later frame at the earliest.
    // An empty result is searched again next time.
    if (_flashCard.empty()) {
        for (engine::GameObject* card : engine::GameObject::findGameObjectsWithTag("Card")) _flashCard.emplace_back(card);
        return;
    }
    for (const auto& card : _flashCard) {
        if (card && card->activeInHierarchy()) {
            _button->interactable = false;
            _runningGate = true;
            return;
        }
    }
}
