#pragma once
// The result bar of the handwriting challenges, with a right and a wrong display.

#include "app/ui/LoadingBarComponent.h"
#include "engine/core/Component.h"

class HandwritingChallengeResultsComponent : public engine::Component {
public:
    engine::Ref<LoadingBarComponent> fillComponent;
    engine::Ref<engine::GameObject> correctDisplay;
    engine::Ref<engine::GameObject> incorrectDisplay;

    void showResults(float fillTo);
    void hideResults();

private:
    void _setResultsColour(bool correct);
};
