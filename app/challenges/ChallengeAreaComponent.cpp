/*
 * Passes fill level and visibility on to the lesson's progress bar, doing nothing while none is
 * assigned.
 */
#include "app/challenges/ChallengeAreaComponent.h"

void ChallengeAreaComponent::updateLoadingBar(float fillTo) {
    if (auto* bar = progressBar.get()) bar->fillTo(fillTo, 0);
}

void ChallengeAreaComponent::showLoadingBar(bool show) {
    if (auto* bar = progressBar.get()) bar->gameObject()->setActive(show);
}
