// The streak calendar opened from the journey's week strip, in the room the journey gives it: each
// explanation bubble holds the whole sentence.

#include <gtest/gtest.h>

#include "app/flows/social/StreakOverviewComponent.h"
#include "app/flows/social/StreaksComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

using JourneyStreakCalendar = JourneyFlowTest;

TEST_F(JourneyStreakCalendar, BothBubblesHoldTheWholeExplanation) {
    // A learner with a lesson behind her gets the week strip and its "More".
    auto journey = std::make_shared<UserJourneyDataModel>();
    journey->languageID = language;
    auto category = std::make_shared<UserCategoryDataModel>();
    category->categoryID = "FOOD";
    category->completedLessons.emplace_back("FOOD_1", true, 90);
    journey->categories.insertOrAssign("FOOD", category);
    UserDataManager::instance().userData()->userJourneys->journeys.insertOrAssign(language, journey);
    loadJourney();
    auto* strip = engine::GameObject::findObjectOfType<StreakOverviewComponent>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(driveUntil([&] { return strip->btnContinue && strip->btnContinue->gameObject()->activeInHierarchy(); }));
    harness->step(3);
    // Tapped where it is drawn, once the strip has come to rest.
    StreaksComponent* calendar = nullptr;
    ASSERT_TRUE(driveUntil([&] {
        harness->click(testsupport::pathOf(strip->btnContinue->gameObject()));
        harness->step(2);
        calendar = engine::GameObject::findObjectOfType<StreaksComponent>();
        return calendar != nullptr;
    }));
    harness->step(2);
    const engine::Rect panel = testsupport::regionOf(calendar->rectTransform());
    for (engine::Text* bubble : {calendar->txtSpeech.get(), calendar->txtSpeech2.get()}) {
        ASSERT_NE(bubble, nullptr);
        SCOPED_TRACE(testsupport::pathOf(bubble->gameObject()));
        EXPECT_TRUE(bubble->gameObject()->activeInHierarchy());
        EXPECT_EQ(bubble->text(),
                  "Day streak is achieved when you complete 1 lesson or play a full Word Game or Scan an Object.");
        EXPECT_TRUE(testsupport::fitsItsBox(bubble));
        EXPECT_TRUE(testsupport::within(testsupport::regionOf(bubble->rectTransform()), panel));
    }
    // The rows of the calendar keep clear of each other.
    const engine::Rect upper = testsupport::regionOf(calendar->shortSpeech->rectTransform());
    const engine::Rect lower = testsupport::regionOf(calendar->longSpeech->rectTransform());
    const engine::Rect month = testsupport::regionOf(calendar->txtDate->rectTransform());
    const engine::Rect grid = testsupport::regionOf(calendar->layoutGrid->rectTransform());
    const engine::Rect title = testsupport::regionOf(calendar->txtStreak->rectTransform());
    EXPECT_FALSE(testsupport::overlap(title, upper));
    EXPECT_FALSE(testsupport::overlap(upper, month));
    EXPECT_FALSE(testsupport::overlap(grid, lower));
    EXPECT_FALSE(testsupport::overlap(grid, month));
}

}  // namespace
}  // namespace journeytest
