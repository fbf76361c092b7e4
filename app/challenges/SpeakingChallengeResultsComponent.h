#pragma once
// The speaking challenge's result widget: a percentage, a fill bar and backgrounds coloured by the
// result.

#include <vector>

#include "app/ui/LoadingBarComponent.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SpeakingChallengeResultsComponent : public engine::Component {
public:
    engine::Ref<LoadingBarComponent> fillComponent;
    std::vector<engine::Ref<engine::Image>> resultsBackgrounds;
    engine::Ref<engine::Text> percentDisplay;

    void showResults(float fillTo);
    void showSaved();
    void hideResults();

private:
    void _setResultsColour(bool positive);
};
