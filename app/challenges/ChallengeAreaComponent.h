#pragma once
// The lesson screen's container for the challenge on screen, with the lesson's progress bar.

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/ui/LoadingBarComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"


class ChallengeAreaComponent : public engine::Component {
public:
    // The parent of the current challenge's object.
    engine::Ref<engine::GameObject> challengeArea;
    engine::Ref<ProgressSliderComponent> progressBar;
    // The challenge on screen, or none.
    engine::Ref<BaseLessonChallengeComponent> currentChallengeComponent;

    // The bar climbs to `fillTo` at its current speed.
    void updateLoadingBar(float fillTo);
    void showLoadingBar(bool show);
};
