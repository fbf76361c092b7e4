#pragma once
// The letter grid of the spelling challenges.

#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "engine/ui/LayoutGroup.h"

class SpellingChallengeOptionPanelComponent : public BaseLessonChallengeOptionPanelComponent {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;

    // The base margins, then 60 x 60 cells.
    void resetMargins() override;
};
