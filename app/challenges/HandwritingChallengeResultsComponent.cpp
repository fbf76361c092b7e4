/*
 * Shows a challenge's score on a bar and picks the display to match it; hiding clears the bar and
 * both displays before switching the object off.
 */
#include "app/challenges/HandwritingChallengeResultsComponent.h"

void HandwritingChallengeResultsComponent::showResults(float fillTo) {
    gameObject()->setActive(true);
    if (auto* bar = fillComponent.get()) {
        bar->resetFill();
        bar->fillTo(fillTo, 0.02f);
    }
    // A target of 0.01 already counts as right; 0 counts as wrong.
    _setResultsColour(fillTo > 0);
}

void HandwritingChallengeResultsComponent::_setResultsColour(bool correct) {
    if (correctDisplay) correctDisplay->setActive(correct);
    if (incorrectDisplay) incorrectDisplay->setActive(!correct);
}

void HandwritingChallengeResultsComponent::hideResults() {
    if (auto* bar = fillComponent.get()) bar->hardResetFill();
    if (correctDisplay) correctDisplay->setActive(false);
    if (incorrectDisplay) incorrectDisplay->setActive(false);
    gameObject()->setActive(false);
}
