#pragma once
// The picture grid of the picture-choice challenges; the grid itself is the template's. Its pictures
// shrink to fit the panel, so that a short screen never pushes them over the buttons below.

#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "engine/ui/LayoutGroup.h"

class MatchIconChallengeOptionPanelComponent : public BaseLessonChallengeOptionPanelComponent {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    // The side of a picture where the panel has room for it.
    float largestCell = 300;

protected:
    void _submLateUpdate() override;
};
