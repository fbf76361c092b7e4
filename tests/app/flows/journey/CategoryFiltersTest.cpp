// The category list's two filters, tapped where they are drawn: "General" hides the categories that
// are not curriculum content, "Curriculum" those that are, each tap undoes the last, and a filter
// that would hide every tile is not applied, so the learner is never left an empty list.

#include <string>
#include <vector>

#include "app/data/DataDefsManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

const std::vector<std::string> everyCategory = {"Nourriture et boissons", "Les voyages", "La nature"};

class CategoryFilters : public JourneyFlowTest {
protected:
    void SetUp() override {
        JourneyFlowTest::SetUp();
        auto& profile = UserDataManager::instance().userData()->userProfile;
        profile->isStudent = true;
        profile->appUI = "PRIMARY";
    }

    // Marks one category of the sample pack as curriculum content (the pack has none).
    static void makeCurriculum(const std::string& categoryID) {
        auto category = LanguageDataManager::instance().getCategoryByID(categoryID, false);
        ASSERT_NE(category, nullptr);
        category->curriculumContent = true;
    }

    // The filter bar stands in the list's first view, above the tiles.
    void openTheList() { loadJourney(); }

    void tap(engine::Button* button) {
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        const engine::Rect view = engine::UiSystem::screenBounds(model().categoryScrollRect->rectTransform());
        const engine::Vector2 centre = engine::UiSystem::screenBounds(button->rectTransform()).center();
        ASSERT_TRUE(centre.y > view.y && centre.y < view.y + view.height) << "the button is out of view";
        harness->tap(centre);
        harness->step(5);
    }

    std::vector<std::string> shownCategories() { return titles(tilesUnder(model().lessonContentEducation.get())); }

    // The button's fill as drawn: blue while its filter hides tiles, white otherwise.
    static ::testing::AssertionResult drawnAs(engine::Button* button, bool filtering) {
        const auto frame = engine::Graphics::captureFrame();
        if (!frame) return ::testing::AssertionFailure() << "no frame drawn";
        const auto& colours = DataDefsManager::instance().colourDefs;
        return testsupport::showsFill(*frame, button->rectTransform(),
                                      (filtering ? colours.appBlue : colours.fullWhite).toColor());
    }
};

TEST_F(CategoryFilters, OnTheSamplePackGeneralWouldHideEveryTileAndIsNotApplied) {
    openTheList();
    engine::Button* general = model().generalFilterButton.get();
    engine::Button* curriculum = model().curriculumFilterButton.get();
    ASSERT_EQ(shownCategories(), everyCategory);
    struct Step {
        engine::Button* button;
        bool generalBlue, curriculumBlue;
    };
    // Curriculum hides nothing here, yet General still finds no tile it would leave.
    const std::vector<Step> steps = {
        {general, false, false}, {general, false, false}, {curriculum, false, true},
        {general, false, true},  {curriculum, false, false}, {general, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        tap(steps[i].button);
        EXPECT_EQ(shownCategories(), everyCategory) << "tap " << i;
        EXPECT_TRUE(drawnAs(general, steps[i].generalBlue)) << "tap " << i;
        EXPECT_TRUE(drawnAs(curriculum, steps[i].curriculumBlue)) << "tap " << i;
    }
}

TEST_F(CategoryFilters, EachFilterHidesItsKindButNeverTheLastTile) {
    makeCurriculum("TRAVEL");
    openTheList();
    engine::Button* general = model().generalFilterButton.get();
    engine::Button* curriculum = model().curriculumFilterButton.get();
    struct Step {
        engine::Button* button;
        std::vector<std::string> shown;
        bool generalBlue, curriculumBlue;
    };
    const std::vector<Step> steps = {
        {general, {"Les voyages"}, true, false},
        // Curriculum would now hide the last tile left.
        {curriculum, {"Les voyages"}, true, false},
        {general, everyCategory, false, false},
        {curriculum, {"Nourriture et boissons", "La nature"}, false, true},
        {general, {"Nourriture et boissons", "La nature"}, false, true},
        {curriculum, everyCategory, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        tap(steps[i].button);
        EXPECT_EQ(shownCategories(), steps[i].shown) << "tap " << i;
        EXPECT_TRUE(drawnAs(general, steps[i].generalBlue)) << "tap " << i;
        EXPECT_TRUE(drawnAs(curriculum, steps[i].curriculumBlue)) << "tap " << i;
    }
}

// A filter left on when the learner moves on is off again, look and tiles, on the next visit.
TEST_F(CategoryFilters, TheListOpensAgainUnfiltered) {
    makeCurriculum("TRAVEL");
    openTheList();
    tap(model().generalFilterButton.get());
    ASSERT_EQ(shownCategories(), std::vector<std::string>{"Les voyages"});
    openCategory("Les voyages");
    press(model().lessonSelectBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::CategorySelect; }));
    harness->step(10);
    EXPECT_EQ(shownCategories(), everyCategory);
    EXPECT_TRUE(drawnAs(model().generalFilterButton.get(), false));
    tap(model().generalFilterButton.get());
    EXPECT_EQ(shownCategories(), std::vector<std::string>{"Les voyages"});
    EXPECT_TRUE(drawnAs(model().generalFilterButton.get(), true));
}

}  // namespace
}  // namespace journeytest
