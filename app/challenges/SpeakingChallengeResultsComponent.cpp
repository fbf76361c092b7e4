/*
 * Turns a score from 0 to 1 into a percentage, a filling bar and a background colour. The bar is
 * emptied before each new fill, and hiding clears both bar and text before deactivating the
 * object, so an old score isn't carried into the next showing.
 */
#include "app/challenges/SpeakingChallengeResultsComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/ui/Style.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFillStep = 0.02f;
}  // namespace

void SpeakingChallengeResultsComponent::showResults(float fillTo) {
    gameObject()->setActive(true);
    if (percentDisplay) {
        // Ties go to the even number: 0.125 shows 12% and 0.375 shows 38%.
        percentDisplay->setText(std::to_string(engine::text::roundHalfEvenToInt32(fillTo * 100.0)) + "%");
    }
    if (auto* bar = fillComponent.get()) {
        bar->hardResetFill();
        bar->resetFill();
        bar->fillTo(fillTo, kFillStep);
    }
    // A score of 0 turns the backgrounds red; anything above it, however low, keeps them white.
    _setResultsColour(fillTo > 0);
}

void SpeakingChallengeResultsComponent::showSaved() {
    gameObject()->setActive(true);
    _setResultsColour(true);
    if (percentDisplay) percentDisplay->setText(ChallengeSupport::text("unlocalisedLSpeakingChallengeSaved"));
}

void SpeakingChallengeResultsComponent::hideResults() {
    if (auto* bar = fillComponent.get()) {
        bar->hardResetFill();
        bar->resetFill();
    }
    if (percentDisplay) percentDisplay->setText("");
    gameObject()->setActive(false);
}

void SpeakingChallengeResultsComponent::_setResultsColour(bool positive) {
    const engine::Color colour =
        Style::colour(positive ? &ColourDataDefs::fullWhite : &ColourDataDefs::newAppRed);
    for (const auto& background : resultsBackgrounds) {
        if (background) background->color = colour;
    }
}
