// The tiles of the journey's lists: progress bars, collapse and filter, the richer lesson tile's
// completion colours and border.

#include <memory>

#include "app/flows/journey/LessonButton.h"
#include "app/flows/journey/LessonOptionComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// Tests tiles on their own, without a journey around them. The harness starts after the store and
// is dropped before it, so the tiles never outlive the data they read.
class LessonTilesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
    }
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }

    // Sets up the two bars and the fill image and leaves the texts and the button unset. Tests
    // that need those add them first; the others rely on SetupLesson and setCollapsed coping
    // without them.
    LessonButton* makeTile() {
        engine::GameObject* object = engine::GameObject::createRect("Tile");
        auto* tile = object->addComponent<LessonButton>();
        tile->incompleteProgressBar = engine::GameObject::createRect("Incomplete", object->transform());
        tile->completeProgressBar = engine::GameObject::createRect("Complete", object->transform());
        // The fill image sits on the incomplete bar's own object, so hiding that bar hides the
        // fill with it.
        tile->progressBar = tile->incompleteProgressBar->addComponent<engine::Image>();
        return tile;
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(LessonTilesTest, OnlyExactlyFullProgressShowsTheCompleteBar) {
    struct Case {
        float progress;
        bool complete;
    };
    // 0.99 would round to a full bar on screen but must still count as incomplete. A new tile for
    // each case keeps the bars of one case from affecting the next.
    for (const Case& c : {Case{1.0f, true}, Case{0.99f, false}, Case{0.0f, false}}) {
        LessonButton* tile = makeTile();
        tile->SetupLesson(nullptr, "T", "D", "", "L", false, c.progress);
        EXPECT_EQ(tile->completeProgressBar->activeSelf(), c.complete) << c.progress;
        EXPECT_EQ(tile->incompleteProgressBar->activeSelf(), !c.complete) << c.progress;
        // The fill is written in every case, also at 1.0, where the bar that carries it is hidden.
        EXPECT_FLOAT_EQ(tile->progressBar->fillAmount, c.progress);
    }
}

TEST_F(LessonTilesTest, ATileShowsOnlyWhileNeitherCollapsedNorFiltered) {
    struct Step {
        bool collapsed;
        bool filtered;
        bool shown;
    };
    // One tile goes through all the steps, because the point is what it remembers from one to the
    // next.
    LessonButton* tile = makeTile();
    // Collapsed, then filtered, then unfiltered: still hidden until it is also expanded.
    for (const Step& step : {Step{true, false, false}, Step{true, true, false}, Step{true, false, false},
                             Step{false, false, true}, Step{false, true, false}}) {
        // The collapse is set first and the filter last. In the third step setFiltered(false) is
        // therefore the final call, and it must not bring the tile back while the collapse still
        // holds. The two flags have to be kept apart: shown means neither is set.
        tile->setCollapsed(step.collapsed);
        tile->setFiltered(step.filtered);
        EXPECT_EQ(tile->gameObject()->activeSelf(), step.shown) << step.collapsed << step.filtered;
    }
}

TEST_F(LessonTilesTest, SetupLessonSwapsTheTitleAndDescriptionStyles) {
    LessonButton* tile = makeTile();
    tile->titleText = engine::GameObject::createRect("Title", tile->transform())->addComponent<engine::Text>();
    tile->descriptionText = engine::GameObject::createRect("Body", tile->transform())->addComponent<engine::Text>();
    // Two different sizes make the swap visible: 40 and 22 become 22 and 40. The strings are not
    // exchanged, so the title text still holds the title.
    tile->titleText->fontSize = 40;
    tile->descriptionText->fontSize = 22;
    tile->SetupLesson(nullptr, "Title", "Body", "", "L", false, 0);
    EXPECT_EQ(tile->titleText->fontSize, 22);
    EXPECT_EQ(tile->descriptionText->fontSize, 40);
    EXPECT_EQ(tile->titleText->text(), "Title");
}

TEST_F(LessonTilesTest, TheClickActionRunsOnThePress) {
    LessonButton* tile = makeTile();
    // The button has to be in place before SetupCategory, which receives the action and connects
    // it.
    tile->button = tile->gameObject()->addComponent<engine::Button>();
    int32_t presses = 0;
    tile->SetupCategory([&] { ++presses; }, "T", "D", "", "", "FOOD", true, false, false, 0.5f);
    // Invoking the event runs its listeners directly, with no pointer input or frame needed.
    tile->button->onClick.invoke();
    EXPECT_EQ(presses, 1);
}

TEST_F(LessonTilesTest, AccuracyColoursFollowTheirBands) {
    const auto& colours = DataDefsManager::instance().colourDefs;
    struct Case {
        int32_t accuracy;
        Colour32 expected;
    };
    // Both edges of each band are covered: 80 to 100 is green, 50 to 79 orange and 0 to 49 red. A
    // comparison that is off by one fails at 79/80 or at 49/50.
    for (const Case& c : {Case{100, colours.appGreen}, Case{80, colours.appGreen}, Case{79, colours.appOrange},
                          Case{50, colours.appOrange}, Case{49, colours.appRed}, Case{0, colours.appRed}}) {
        const engine::Color got = LessonOptionComponent::accuracyColour(c.accuracy);
        // The definitions hold Colour32 values, so they are converted before being compared with
        // the engine's colour.
        EXPECT_EQ(got, c.expected.toColor()) << c.accuracy;
    }
}

TEST_F(LessonTilesTest, CompletionShowsTheAccuracyAndTheBorderFollowsTheLock) {
    engine::GameObject* object = engine::GameObject::createRect("Option");
    auto* option = object->addComponent<LessonOptionComponent>();
    option->completeObject = engine::GameObject::createRect("Complete", object->transform());
    // Starts hidden, so that the check below proves that showComplete turned it on.
    option->completeObject->setActive(false);
    option->accuracyText = engine::GameObject::createRect("Accuracy", object->transform())->addComponent<TextComponent>();
    option->borderObject = engine::GameObject::createRect("Border", object->transform())->addComponent<engine::Image>();
    auto lesson = std::make_shared<LessonDataModel>();
    // The unlocked border takes its colour from the kind of lesson, so the lesson must be set
    // before showBorder is called. A locked tile is grey even for a grammar lesson.
    lesson->isGrammarLesson = true;
    option->setLessonData(lesson);
    // An accuracy of 0 is a real result: it shows as "0%" and not as a blank.
    option->showComplete(0);
    EXPECT_TRUE(option->completeObject->activeSelf());
    EXPECT_EQ(option->accuracyText->text(), "0%");
    const auto& colours = DataDefsManager::instance().colourDefs;
    option->showBorder(true);
    EXPECT_EQ(option->borderObject->color, colours.appOpaqueGrey.toColor());
    option->showBorder(false);
    EXPECT_EQ(option->borderObject->color, colours.grammarLessonPurple.toColor());
}

TEST_F(LessonTilesTest, TheOptionTileReportsItsLesson) {
    engine::GameObject* object = engine::GameObject::createRect("Option");
    auto* option = object->addComponent<LessonOptionComponent>();
    auto lesson = std::make_shared<LessonDataModel>();
    lesson->lessonID = "L7";
    option->setLessonData(lesson);
    std::string chosen;
    // The text tells three outcomes apart: the lesson's id, "none" for an event without a lesson,
    // and still empty if no event came at all.
    option->addListenerOnSelect(TovikLibs::Generic::EventsDispatcher::Callback<LessonOptionSelectEvent>(
        [&](const LessonOptionSelectEvent& e) { chosen = e.lessonData ? e.lessonData->lessonID : "none"; }));
    option->onSelect();
    EXPECT_EQ(chosen, "L7");
}

}  // namespace
