#pragma once
// The picture grid of the picture-choice challenges; the grid itself is the template's.

#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "engine/ui/LayoutGroup.h"

class MatchIconChallengeOptionPanelComponent : public BaseLessonChallengeOptionPanelComponent {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;
};
