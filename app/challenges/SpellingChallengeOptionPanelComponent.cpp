/*
 * Runs the base reset first, then sets the cell size if a grid is attached.
 */
#include "app/challenges/SpellingChallengeOptionPanelComponent.h"

void SpellingChallengeOptionPanelComponent::resetMargins() {
    BaseLessonChallengeOptionPanelComponent::resetMargins();
    if (gridLayout) gridLayout->cellSize = {60, 60};
}
