// The lesson list: grouping under headers, collapsing a group, the games entry and its lock, and
// the feature choice's buttons for completed and empty lessons.

#include "app/data/DataDefsManager.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

// Drives the lesson list of a loaded journey. Changes to the stored lessons or the category's name
// are made before loadJourney(), so that the list is built from them when openCategory() shows it.
// complete() instead goes through the user store while the list is already open, and listed()
// turns the objects on screen into plain strings, so that order, grouping and visibility can be
// compared in one step.
class LessonSelectTest : public JourneyFlowTest {
protected:
    // The source title equals the title, so a lesson falls into the same group whichever of the
    // two the grouping reads. It gets one word, with the id "w-" plus its own id, so that no
    // lesson here is empty.
    static std::shared_ptr<LessonDataModel> lesson(const std::string& id, const std::string& title, bool grammar) {
        auto made = std::make_shared<LessonDataModel>();
        made->lessonID = id;
        made->title = title;
        made->sourceTitle = title;
        made->isGrammarLesson = grammar;
        (*made->words)["w-" + id] = std::make_shared<WordDataModel>();
        return made;
    }

    // What the list shows below the games entry, in order: header titles and tile titles.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        // Walks the children in hierarchy order, which the list layout also follows, so the result
        // checks the order of the groups as well as their content.
        for (engine::Transform* child : model().lessonSelectContents->children()) {
            engine::GameObject* object = child->gameObject();
            // A destroyed object can still hang under its parent until the frame ends, so
            // leftovers of an earlier list must not be counted. The games entry lives in the same
            // container but is not a lesson.
            if (object->isDestroyed() || object == model().gameZoneButton.get()) continue;
            // The tile test has to come first: a tile holds texts too, and would otherwise be
            // reported as a header.
            if (auto* tile = object->getComponent<LessonButton>()) {
                out.push_back(tile->titleText->text() + (object->activeSelf() ? "" : " (hidden)"));
            } else if (auto* label = object->getComponentInChildren<engine::Text>(true)) {
                out.push_back("# " + label->text());
            }
        }
        return out;
    }

    void complete(const std::string& lessonID) {
        auto& users = UserDataManager::instance();
        int32_t calls = 0;
        // The callback writes to a local by reference, so the helper waits for it here before that
        // local goes away. The callers can then rely on the update having been answered.
        users.onLessonUpdate(lessonID, true, 90, UserDataManager::WordMap{}, [&] { ++calls; });
        ASSERT_TRUE(driveUntil([&] { return calls > 0; }));
    }
};

TEST_F(LessonSelectTest, LessonsAreGroupedByTheFirstTestThatHolds) {
    auto category = LanguageDataManager::instance().getCategoryByID("FOOD", false);
    auto lessons = std::make_shared<LessonDataMap>();
    for (auto made : {lesson("L1", "Basics", false), lesson("L2", "Grammar one", true),
                      lesson("L3", "Idiom Reading L", false), lesson("L4", "Fluency boost", true),
                      lesson("L5", "Grammar unflagged", false), lesson("L6", "Flagged only", true),
                      lesson("L7", "Idiom of the day", false)}) {
        (*lessons)[made->lessonID] = made;
    }
    // The whole map is replaced, so the lessons that the category came with do not mix into the
    // expected list.
    category->lessons = lessons;
    loadJourney();
    openCategory("Nourriture et boissons");
    // Grammar needs the flag and a fitting title: "Grammar unflagged" (L5) and "Flagged only" (L6)
    // both end up under Vocabulary, while "Fluency boost" (L4) passes. "Idiom Reading L" fits two
    // groups and goes to Reading, so that test runs before the one for idioms, although the Idioms
    // header stands higher in the list. Within a group the lessons keep their order: L1, L5, L6.
    EXPECT_EQ(listed(), (std::vector<std::string>{"# Vocabulary", "Basics", "Grammar unflagged", "Flagged only",
                                                  "# Grammar", "Grammar one", "Fluency boost", "# Idioms",
                                                  "Idiom of the day", "# Reading", "Idiom Reading L"}));

    // A header hides its group's tiles and keeps itself; a second tap shows them again.
    for (engine::Transform* child : model().lessonSelectContents->children()) {
        auto* label = child->gameObject()->getComponentInChildren<engine::Text>(true);
        // A tile such as "Grammar one" is passed over by its component, and the other headers by
        // their text, so just the one header is tapped.
        if (child->gameObject()->getComponent<LessonButton>() || !label || label->text() != "Grammar") continue;
        press(child->gameObject()->getComponentInChildren<engine::Button>(true));
    }
    // Collapsing deactivates the tiles and leaves them in the container, so the positions from the
    // first listing still hold: 4 is the Grammar header, 5 and 6 are its tiles.
    EXPECT_EQ(listed()[5], "Grammar one (hidden)");
    EXPECT_EQ(listed()[6], "Fluency boost (hidden)");
    EXPECT_EQ(listed()[1], "Basics");
}

TEST_F(LessonSelectTest, APunctuationCategoryListsEveryLessonUnderOneHeader) {
    auto category = LanguageDataManager::instance().getCategoryByID("FOOD", false);
    // The grouping looks at the source name, while the category is still opened by its displayed
    // name, which stays unchanged.
    category->sourceCategoryName = "Punctuation marks";
    loadJourney();
    openCategory("Nourriture et boissons");
    EXPECT_EQ(listed(), (std::vector<std::string>{"# Punctuation", "Boissons et douceurs", "Les repas", "À la maison"}));
}

TEST_F(LessonSelectTest, TheGamesEntryOpensAfterTwoCountedLessons) {
    loadJourney();
    openCategory("Nourriture et boissons");
    complete("FOOD_1");
    press(model().gameButton.get());
    // One completed lesson is not enough: the press brings up the pop-up and the journey stays on
    // the lesson list.
    ASSERT_TRUE(model().lockedChallengePopUp->activeSelf());
    auto* lock = model().lockedChallengePopUp->getComponent<PopUpDialogControllerStandard>();
    EXPECT_EQ(lock->uiHeaderText->text(), "Locked");
    EXPECT_EQ(lock->uiBodyText->text(), "Complete two lessons to unlock word games.");
    lock->onOK();
    EXPECT_FALSE(model().lockedChallengePopUp->activeSelf());
    EXPECT_EQ(state(), States::LessonSelect);

    // The list is not opened again between the two completions, so the lock has to follow the
    // current count and not the one from when the list was built.
    complete("FOOD_2");
    press(model().gameButton.get());
    EXPECT_TRUE(driveUntilScene("Scene_GameEngine"));
}

// The games card's description shows whole, however many lines it takes in the learner's
// language: the card grows below it.
class GamesCardTest : public LessonSelectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GamesCardTest, ShowsItsWholeDescription) {
    const std::string text = GetParam();
    loadJourney();
    auto& texts = DataDefsManager::instance().stringDefs;
    ASSERT_NE(texts, nullptr);
    // The definitions belong to a shared instance that later tests read too, so the shipped text
    // is kept here and put back at the end.
    const std::string shipped = texts->gameDescription;
    // The card takes its text when the category opens, so the replacement has to be in place
    // before that.
    texts->gameDescription = text;
    openCategory("Nourriture et boissons");
    engine::Text* body = model().gameZoneBody.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), text);
    const float lineHeight = static_cast<float>(body->fontSize) * body->lineSpacing;
    const engine::Rect shown = engine::UiSystem::screenBounds(body->rectTransform());
    const engine::Rect card = engine::UiSystem::screenBounds(model().gameZoneButton->rectTransform());
    const engine::Rect header = engine::UiSystem::screenBounds(model().gameZoneHeader->rectTransform());
    // One line measures about 1 line height and two about 2, so 1.5 tells them apart without
    // depending on exact font metrics. Without this check a text that fits on one line would pass
    // and prove nothing about growing.
    EXPECT_GT(body->preferredHeight(), 1.5f * lineHeight) << "the description takes more than one line";
    // Here and below, half a unit of slack absorbs rounding in the layout.
    EXPECT_GE(shown.height + 0.5f, body->preferredHeight()) << "every line of it has room";
    // Screen bounds have y up.
    EXPECT_LE(shown.y + shown.height, header.y + 0.5f) << "below the header";
    EXPECT_GE(shown.y, card.y - 0.5f) << "inside the card";
    texts->gameDescription = shipped;
}

// Both texts must wrap, and the second is clearly longer, so a card with a fixed height that
// happens to suit the first would fail on the second.
INSTANTIATE_TEST_SUITE_P(Descriptions, GamesCardTest,
                         ::testing::Values("Test how much you have learned by playing a few word games!",
                                           "Test how much you have learned by playing a few word games, one after "
                                           "another, against the clock, and beat your best score!"));

TEST_F(LessonSelectTest, ACompletedLessonOffersItsCardsFirstAndAReview) {
    loadJourney();
    openCategory("Nourriture et boissons");
    complete("FOOD_1");
    // The list shows the completion.
    press(model().lessonSelectBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::CategorySelect; }));
    harness->step(2);
    openCategory("Nourriture et boissons");
    auto tiles = tilesUnder(model().lessonSelectContents.get());
    ASSERT_EQ(tiles.size(), 3u);
    // Just the completed lesson changes its bar; its neighbour shows that the state is kept per
    // lesson.
    EXPECT_TRUE(tiles[0]->completeProgressBar->activeSelf());
    EXPECT_FALSE(tiles[1]->completeProgressBar->activeSelf());

    openLesson(0);
    LessonFeaturesComponent* panel = model().lessonFeatureSelectPanel().get();
    EXPECT_EQ(LessonFeaturesComponent::buttonLabel(panel->lessonButton.get())->text(), "Review lesson");
    // Sibling index 0 is the first place among the panel's buttons.
    EXPECT_EQ(panel->flashCardsButton->transform()->siblingIndex(), 0);
}

TEST_F(LessonSelectTest, ALessonWithoutCardContentOffersOnlyTheLesson) {
    auto food1 = LanguageDataManager::instance().getLessonByID("FOOD", "FOOD_1", false);
    // The flash cards can draw on words, tips, useful sentences and super challenge data, so all
    // four are emptied. The maps and models are replaced by empty ones, not by null.
    food1->words = std::make_shared<WordDataMap>();
    food1->tips.clear();
    food1->usefulSentencesData.clear();
    food1->superChallengeData = std::make_shared<LessonSuperChallengeDataModel>();
    loadJourney();
    openCategory("Nourriture et boissons");
    openLesson(0);
    LessonFeaturesComponent* panel = model().lessonFeatureSelectPanel().get();
    // The button is not removed: it keeps the first place, without a label and without taking
    // presses, and the panel's layout override is off.
    EXPECT_EQ(LessonFeaturesComponent::buttonLabel(panel->flashCardsButton.get())->text(), "");
    EXPECT_FALSE(panel->flashCardsButton->interactable);
    EXPECT_EQ(panel->flashCardsButton->transform()->siblingIndex(), 0);
    EXPECT_FALSE(panel->allowLayoutOverride);
}

}  // namespace
}  // namespace journeytest
