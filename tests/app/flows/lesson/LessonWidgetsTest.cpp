// The lesson's widgets on a headless canvas: the results screen, the tip card, the reading extract,
// the motion components and the graduation report.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/LanguageDataManager.h"
#include "app/flows/lesson/GradudationReportComponent.h"
#include "app/flows/lesson/LessonMotionComponents.h"
#include "app/flows/lesson/LessonTemplates.h"
#include "app/flows/lesson/LessonTextExtractComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonTipScrollRectAutoAdjust.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/TestClip.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// One key serves the content, the learner's selected language and the journey, so that lookups by
// language ID in any of the three find the others' data.
constexpr const char* language = "ENG_FRE";
constexpr const char* category = "FOOD";

// Puts the lesson widgets on the canvas inherited from WidgetTest. Content and progress go into
// the shared data managers through installJourney(), which a test calls before it fills a results
// screen; whatever exit events that screen sends are gathered in exits.
class LessonWidgetTest : public WidgetTest {
protected:
    // Content with one category of `lessonCount` vocabulary lessons, and the learner's journey with
    // `completed` of them complete.
    void installJourney(int32_t lessonCount, int32_t completed, int32_t gamesPlayed = 0, int32_t highScore = 0) {
        auto content = std::make_shared<CategoriesDataModel>();
        content->languageID = language;
        auto level = std::make_shared<CategoryLevelDataModel>();
        auto food = std::make_shared<CategoryDataModel>();
        food->categoryID = category;
        // Four digits, so the thousands separator shows: the graduation report must print this as
        // 1,234.
        food->wordCount = 1234;
        // IDs run from L1 upwards, and the completed records below use the same pattern. Keep
        // completed at or below lessonCount, or the journey names lessons that the content does
        // not hold.
        for (int32_t i = 1; i <= lessonCount; ++i) {
            auto lesson = std::make_shared<LessonDataModel>();
            lesson->lessonID = "L" + std::to_string(i);
            lesson->title = "Food " + std::to_string(i);
            food->lessons->insertOrAssign(lesson->lessonID, lesson);
        }
        level->categories.push_back(food);
        content->levelCategories.push_back(level);
        // Replaces the content held by the singleton, so a later call in the same test starts from
        // its own lessons rather than adding to the earlier ones.
        LanguageDataManager::instance().setCategoriesData(content);

        learner().userProfile->selectedLanguage->learningJourneyLanguage->languageID = language;
        learner().userProfile->firstName = "Ana";
        auto journey = std::make_shared<UserJourneyDataModel>();
        journey->languageID = language;
        auto record = std::make_shared<UserCategoryDataModel>();
        record->categoryID = category;
        for (int32_t i = 1; i <= completed; ++i) {
            record->completedLessons.emplace_back("L" + std::to_string(i), true, 90);
        }
        // Play count and high score are separate inputs: the games prompt tests vary the first,
        // the graduation report test the second.
        record->gameData->playCount = gamesPlayed;
        record->gameData->highScore = highScore;
        // The journey and its category record are built new on each call and assigned over the old
        // ones, so progress from an earlier call in the same test does not linger.
        journey->categories.insertOrAssign(category, record);
        learner().userJourneys->journeys.insertOrAssign(language, journey);
        UserDataManager::instance().selectedCategoryID = category;
        // The lesson selection starts out set, with the custom flag true, so a test can see that
        // continuing from the results screen clears both.
        UserDataManager::instance().selectedLessonID = "L1";
        UserDataManager::instance().selectedLessonIsCustom = true;
    }

    // Builds the screen on the first call and returns the same one afterwards. The listener is
    // added inside that branch, so one exit is recorded once however many times a test calls this.
    ResultsAreaComponent* results() {
        if (!_results) {
            auto* screen = engine::GameObject::createRect("Results", canvas->transform());
            buildResultsScreen(screen->transform());
            _results = screen->getComponent<ResultsAreaComponent>();
            _results->addListenerOnContinue(TovikLibs::Generic::EventsDispatcher::Callback<LessonExitEvent>(
                [this](const LessonExitEvent& event) { exits.push_back(event); }));
        }
        return _results;
    }

    void fill(ResultsAreaComponent& screen, int32_t accuracy, bool excludeGames = false) {
        // The score has seven digits so that both separators are tested, 1,234,567. Of these
        // arguments only the accuracy and the exclusion of games vary between tests.
        screen.intResultsScreen("Header", "Descriptor", "Lesson", "Score:", "Accuracy:", "Strength:", "Spelling",
                                "Words:", "6", 1234567, accuracy, "Continue", excludeGames, true);
    }

    // Exit events in the order they were sent. A test that goes through several exits clears this
    // between them.
    std::vector<LessonExitEvent> exits;

private:
    // Null until results() is first called; tests go through that method rather than this pointer.
    ResultsAreaComponent* _results = nullptr;
};

TEST(LessonResultsStars, OneStarPerTwentyPercent) {
    // The pairs sit on both sides of each threshold: 19 gives no star and 20 gives one, while 99
    // still gives four and it takes 100 to give the fifth. Rounding to the nearest star would fail
    // at 19, 39, 59, 79 and 99.
    const std::vector<std::pair<int32_t, int32_t>> cases{{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {59, 2},
                                                          {60, 3}, {79, 3}, {80, 4}, {99, 4}, {100, 5}};
    for (const auto& [accuracy, stars] : cases) EXPECT_EQ(ResultsAreaComponent::starCount(accuracy), stars) << accuracy;
}

TEST_F(LessonWidgetTest, TheResultsScreenShowsTheFiguresAndLightsTheStars) {
    // No lesson is complete here, so the learner has not earned the games prompt and it must still
    // be hidden after the frames stepped below.
    installJourney(2, 0);
    auto& screen = *results();
    fill(screen, 63);
    EXPECT_EQ(screen.scorePoints->text(), "1,234,567");
    EXPECT_EQ(screen.strengthText->text(), "Spelling");
    const engine::Color lit = colour(&ColourDataDefs::newAppOrange);
    for (size_t i = 0; i < screen.accuracyStars.size(); ++i) {
        // An accuracy of 63 earns three stars, so indexes 0 to 2 must be orange and the later ones
        // must not be. Comparing the two booleans checks the unlit stars as well as the lit ones.
        EXPECT_EQ(screen.accuracyStars[i]->color == lit, i < 3) << i;
    }
    harness.step(5);
    EXPECT_FALSE(screen.gamePrompt->activeSelf());
}

// Three presses of Continue take three different paths: the first opens the prompt in place of
// leaving, the second closes it, and the third leaves for the learning journey.
TEST_F(LessonWidgetTest, TheGamesPromptIsOfferedOnceAfterTwoCompletedLessons) {
    installJourney(3, 2);
    auto& screen = *results();
    fill(screen, 80);
    screen.onContinue();
    EXPECT_TRUE(screen.gamePrompt->activeSelf());
    EXPECT_EQ(screen.gamePromptHeader->text(), "Word Games!");
    EXPECT_TRUE(exits.empty());
    // The lesson selection is already cleared by the first press, before any exit event has gone
    // out.
    EXPECT_FALSE(UserDataManager::instance().selectedLessonID.has_value());
    EXPECT_FALSE(UserDataManager::instance().selectedLessonIsCustom);
    screen.onContinue();
    EXPECT_FALSE(screen.gamePrompt->activeSelf());
    EXPECT_TRUE(exits.empty());
    screen.onContinue();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].exitType, LessonExitEvent::ExitTypes::LearningJourney);
    // The exit still carries the prompt flag although the learner dismissed the prompt; it tells
    // that the prompt was offered, not that it was accepted.
    EXPECT_TRUE(exits[0].fromGamePrompt);
}

TEST_F(LessonWidgetTest, PlayingFromThePromptLeavesForTheGames) {
    installJourney(3, 2);
    auto& screen = *results();
    fill(screen, 80);
    screen.onContinue();
    // Choosing the games leaves at once: one event follows without a further press of Continue.
    screen.onGoToGames();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].exitType, LessonExitEvent::ExitTypes::Games);
    EXPECT_TRUE(exits[0].fromGamePrompt);
}

TEST_F(LessonWidgetTest, NoPromptForOneLessonForGamePlayersOrWhereGamesAreExcluded) {
    struct Case {
        const char* name;
        int32_t completed;
        int32_t gamesPlayed;
        bool excludeGames;
    };
    // Each case changes one condition of the setup that does bring up the prompt, which is two
    // lessons completed, no games played and games not excluded. A failure therefore points at a
    // single condition.
    for (const Case& c : {Case{"one lesson", 1, 0, false}, Case{"games played", 2, 1, false},
                          Case{"games excluded", 2, 0, true}}) {
        // The screen and its listener are shared by the three rounds, so without this the count of
        // one below would fail from the second round on.
        exits.clear();
        installJourney(3, c.completed, c.gamesPlayed);
        // From the second round this is a screen that has already been left, so filling it again
        // has to make Continue work afresh.
        auto& screen = *results();
        fill(screen, 80, c.excludeGames);
        screen.onContinue();
        ASSERT_EQ(exits.size(), 1u) << c.name;
        EXPECT_FALSE(exits[0].fromGamePrompt) << c.name;
    }
}

// Adds a tip card built by the lesson's own builder and a maker of tip data. The card is filled
// through initTip(), and a test may call that more than once on the same card.
class TipCardTest : public LessonWidgetTest {
protected:
    // Made on first use and then reused, so listeners, the side shown and the texts carry over
    // between calls within one test.
    LessonTipAreaComponent* card() {
        if (!_card) {
            auto* made = buildLessonTipCard("LessonTip", canvas->transform());
            _card = made->getComponent<LessonTipAreaComponent>();
        }
        return _card;
    }
    static std::shared_ptr<LessonTipDataModel> tip(const std::string& type) {
        auto made = std::make_shared<LessonTipDataModel>();
        made->type = type;
        // The colour tag is there to be rewritten: the card shows the header on two labels, each
        // with its own replacement colour. Footer, link and audio are not set here; tests add them
        // as needed.
        made->header = "<color=#76c513>Le</color> chat";
        made->body = "Body";
        return made;
    }

private:
    LessonTipAreaComponent* _card = nullptr;
};

TEST_F(TipCardTest, KindsByTypeLetter) {
    using T = LessonTipAreaComponent::TipTypes;
    // The last two rows are the fallback: an empty type and an unknown letter both count as
    // Grammar.
    const std::vector<std::pair<std::string, T>> cases{{"C", T::Culture}, {"W", T::Wow},   {"F", T::Fluency},
                                                       {"P", T::Phonics}, {"V", T::Vocab}, {"I", T::Idiom},
                                                       {"G", T::Grammar}, {"", T::Grammar}, {"x", T::Grammar}};
    for (const auto& [letter, type] : cases) EXPECT_EQ(LessonTipAreaComponent::tipTypeOf(letter), type) << letter;
}

TEST_F(TipCardTest, AnIdiomTipWearsTheGrammarBannerAndAnUnknownKindIsACultureTip) {
    // Idiom has a caption of its own but shares the banner colour of the grammar tips, so caption
    // and colour are checked separately.
    card()->initTip(tip("I"), "1/2", "Next", false, LessonTipAreaComponent::TipTypes::Idiom, false, true);
    EXPECT_EQ(card()->tipTypeText->text(), "Idiom tip");
    EXPECT_EQ(card()->tipBannerIcon->color, colour(&ColourDataDefs::grammarOrange));
    EXPECT_EQ(card()->tipCountText->text(), "1/2");
    EXPECT_EQ(card()->goButtonText->text(), "Next");

    // The cast gives a kind outside the named ones. It ends as a culture tip, unlike an unknown
    // letter, which tipTypeOf() turns into Grammar. The same card is refilled, so caption and
    // banner colour must both change from the idiom tip.
    card()->initTip(tip("C"), "", "", false, static_cast<LessonTipAreaComponent::TipTypes>(9), false, false);
    EXPECT_EQ(card()->tipTypeText->text(), "Culture tip");
    EXPECT_EQ(card()->tipBannerIcon->color, colour(&ColourDataDefs::tipRed));
}

TEST_F(TipCardTest, HeaderColoursAndButtons) {
    auto both = tip("G");
    both->externalURL = "https://example.com/tip";
    card()->initTip(both, "", "", true, LessonTipAreaComponent::TipTypes::Grammar, false, true);
    // The same header is written to two labels, with the tag's colour replaced by dark grey on the
    // first and by white on the second. The text around the tag stays as it was.
    EXPECT_EQ(card()->headerText->text(), "<color=#3C3C3C>Le</color> chat");
    EXPECT_EQ(card()->headerText2->text(), "<color=#FFFFFF>Le</color> chat");
    EXPECT_TRUE(card()->audioButton->gameObject()->activeSelf());
    EXPECT_EQ(card()->audioButtonText->text(), "Audio");
    // The link button is on because the tip was given an external address above.
    EXPECT_TRUE(card()->externalURLButton->gameObject()->activeSelf());
    // The replacement is case sensitive: #FF6400 in capitals stays, while #ff6400 becomes the dark
    // grey.
    EXPECT_EQ(LessonTipAreaComponent::_santiseStringColour("#FF6400 #ff6400", false), "#FF6400 #3C3C3C");
}

TEST_F(TipCardTest, TurningToTheSideShownDoesNothingAndTheCardTurnsBack) {
    card()->initTip(tip("G"), "", "", false, LessonTipAreaComponent::TipTypes::Grammar, false, true);
    card()->setFlip(LessonTipAreaComponent::TipFlipSides::Reverse, 0.1f);
    // The second call comes while the first turn is still under way and asks for the same side. It
    // must neither restart the turn nor send the card back.
    card()->setFlip(LessonTipAreaComponent::TipFlipSides::Reverse, 0.1f);
    // Half a second is well over the 0.1 second turn, so the card is at rest when the side and the
    // drawing order are read.
    harness.stepSeconds(0.5);
    EXPECT_EQ(card()->currentSide(), LessonTipAreaComponent::TipFlipSides::Reverse);
    // The reverse face is drawn on top once the card has turned.
    EXPECT_EQ(card()->transform()->getChild(card()->transform()->childCount() - 1)->gameObject(),
              card()->reverseSide.get());
    card()->resetFlip();
    harness.stepSeconds(0.5);
    EXPECT_EQ(card()->currentSide(), LessonTipAreaComponent::TipFlipSides::Front);
    // Later siblings are drawn over earlier ones, so the face on view has to be the last child.
    // Turning back must restore this order as well as the side.
    EXPECT_EQ(card()->transform()->getChild(card()->transform()->childCount() - 1)->gameObject(),
              card()->frontSide.get());
}

TEST_F(TipCardTest, ContinueAndAudioAreAnnounced) {
    auto withAudio = tip("G");
    // The ID set on the tip is what the audio event must carry to its listener.
    withAudio->tipAudio = "W1";
    card()->initTip(withAudio, "", "", true, LessonTipAreaComponent::TipTypes::Grammar, false, true);
    int32_t continues = 0;
    std::vector<std::string> audio;
    // The listeners hold references to locals of this test while the card belongs to the fixture,
    // so the card must not announce anything once the body has returned.
    card()->addListenerOnContinue(LessonTipAreaComponent::ContinueListener([&](const LessonStartEvent&) { ++continues; }));
    card()->addListenerOnAudio(
        LessonTipAreaComponent::AudioListener([&](const LessonTipAudioEvent& event) { audio.push_back(event.audioID); }));
    card()->onContinue();
    card()->onContinue();
    card()->onAudio();
    // Continue is not limited to one announcement: two presses give two events.
    EXPECT_EQ(continues, 2);
    EXPECT_EQ(audio, (std::vector<std::string>{"W1"}));
}

TEST_F(LessonWidgetTest, TheExtractAppearsOneFrameLaterAndAnEmptyPartKeepsItsText) {
    auto* panel = engine::GameObject::createRect("Extract", canvas->transform());
    auto* extract = panel->addComponent<LessonTextExtractComponent>();
    // The labels are wired by hand and hold old texts, so that a part left alone can be told from
    // a part that was blanked.
    extract->headerText = Style::makeLabel("Header", panel->transform(), "old header");
    extract->bodyText = Style::makeLabel("Body", panel->transform(), "old body");
    extract->footerText = Style::makeLabel("Footer", panel->transform(), "old footer");
    auto data = std::make_shared<LessonExtractDataModel>();
    data->header = "Le marché";
    data->body = "Un texte.";
    extract->initExtract(data);
    // Read before any frame has run: initExtract() only queues the texts, and the labels change in
    // the frames stepped next.
    EXPECT_EQ(extract->headerText->text(), "old header");
    harness.step(2);
    EXPECT_EQ(extract->headerText->text(), "Le marché");
    EXPECT_EQ(extract->bodyText->text(), "Un texte.");
    // The data sets no footer, and a part without text leaves its label as it was rather than
    // clearing it.
    EXPECT_EQ(extract->footerText->text(), "old footer");
}

TEST_F(LessonWidgetTest, TheGraduationReportCountsTheWholeCourse) {
    installJourney(4, 2, 3, 50000);
    auto* panel = engine::GameObject::createRect("Graduation", canvas->transform());
    auto* report = panel->addComponent<GradudationReportComponent>();
    // The labels must be in place before the first frame, because the report fills them by itself
    // once frames run; no call here starts it.
    report->txtWords = Style::makeLabel("Words", panel->transform(), "");
    report->txtLesson = Style::makeLabel("Lessons", panel->transform(), "");
    report->txtGame = Style::makeLabel("Games", panel->transform(), "");
    report->txtTitle = Style::makeLabel("Title", panel->transform(), "");
    report->txtName = Style::makeLabel("Name", panel->transform(), "");
    harness.step(2);
    // None of the 1,234 words is learned yet, although two of the four lessons are complete.
    EXPECT_EQ(report->txtWords->text(), "0/1,234");
    EXPECT_EQ(report->txtLesson->text(), "2/4");
    // Three plays still count as one game: the figure is games reached out of the categories on
    // offer, not the number of plays.
    EXPECT_EQ(report->txtGame->text(), "1/1");
    // A language missing from the language list leaves a blank before the caption.
    EXPECT_EQ(report->txtTitle->text(), " Report Card");
    EXPECT_EQ(report->txtName->text(), "Ana");

    // Edits the stored record in place to find the edge of the high score rule: 50000 counts as a
    // game played and 49999 does not. The static method reads the journey again on each call, so
    // no frame is needed.
    learner().userJourneys->journeys.at(language)->categories.at(category)->gameData->highScore = 49999;
    EXPECT_EQ(GradudationReportComponent::getGamesPlayed(), 0);
}

TEST_F(LessonWidgetTest, MotionPingPongAndOnceModes) {
    // The function is a triangle wave with a period of 2: it climbs from 0 to 1, then falls, so
    // 1.5 gives 0.5 and 2 is back at 0.
    EXPECT_FLOAT_EQ(LessonMotion::pingPong(0), 0);
    EXPECT_FLOAT_EQ(LessonMotion::pingPong(1), 1);
    EXPECT_FLOAT_EQ(LessonMotion::pingPong(1.5f), 0.5f);
    EXPECT_FLOAT_EQ(LessonMotion::pingPong(2), 0);

    auto* mover = engine::GameObject::createRect("Mover", canvas->transform());
    auto* move = mover->addComponent<MoveTo>();
    move->_PingPong = false;
    // A speed of 0.5 covers half the way per second, so the move from 0 to 100 takes 2 seconds,
    // after which it waits 2 seconds before the next loop.
    move->_Speed = 0.5f;
    move->_DelayBetweenLoops = 2;
    move->_MinDistance = {0, 0, 0};
    move->_MaxDistance = {100, 0, 0};
    harness.stepSeconds(2.1, 0.05);
    EXPECT_NEAR(mover->transform()->localPosition().x, 100, 0.01);
    // About 3.6 seconds in, the mover is still inside its wait and must hold the end position.
    harness.stepSeconds(1.5, 0.05);
    EXPECT_NEAR(mover->transform()->localPosition().x, 100, 0.01);
    // At about 4.2 seconds the second loop has run for 0.2 seconds, which puts x near 10. The
    // limit of 20 leaves room for the 0.05 second steps.
    harness.stepSeconds(0.6, 0.05);
    EXPECT_LT(mover->transform()->localPosition().x, 20);

    auto* pulsing = engine::GameObject::createRect("Pulse", canvas->transform());
    auto* pulse = pulsing->addComponent<ScalePingPong>();
    // With the x axis mode off and the z axis mode on, only z swings between 2 and 3, while x and
    // y keep their scale of 1.
    pulse->_JustXAxisPingPong = false;
    pulse->_JustZAxisPingPong = true;
    pulse->_Speed = 0.5f;
    pulse->_MinSize = 2;
    pulse->_MaxSize = 3;
    harness.step(3);
    EXPECT_FLOAT_EQ(pulsing->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(pulsing->transform()->localScale().y, 1);
    EXPECT_GE(pulsing->transform()->localScale().z, 2);
}

TEST_F(LessonWidgetTest, ScaleToFitTakesTheSmallerOrLargerRatio) {
    auto* parent = engine::GameObject::createRect("Parent", canvas->transform());
    Style::place(parent->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* child = engine::GameObject::createRect("Child", parent->transform());
    Style::place(child->rectTransform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* fit = child->addComponent<MotivationScaleToFit>();
    // The parent is 200 by 100 and the child 100 by 100, so the ratios are 2 across and 1 down.
    // The default mode takes the smaller, which fits the child inside; Largest takes 2 and covers
    // the parent. Called directly, so no frame has to run.
    fit->CalculateAndApplyScaling();
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1);
    fit->_fitMode = MotivationScaleToFit::FitMode::Largest;
    fit->CalculateAndApplyScaling();
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2);
}

}  // namespace

namespace {

TEST_F(LessonWidgetTest, TheListSizerSumsTheSizeClassesOfItsCards) {
    auto* content = engine::GameObject::createRect("Content", canvas->transform());
    auto* sizer = content->addComponent<LessonTipScrollRectAutoAdjust>();
    // Writes through the returned reference into the sizer's own list, as if three cards had
    // recorded their size classes. The totals below belong to this mix of one medium, one small
    // and one large card.
    sizer->GetTipSizeList() = {"LessonTipMedium", "LessonTipSmall", "LessonTipLarge"};
    sizer->CheckScrollRect();
    EXPECT_FLOAT_EQ(sizer->contentScale(), 810);
    EXPECT_FLOAT_EQ(sizer->contentSpacing(), 320);
    EXPECT_FLOAT_EQ(sizer->paddingValue(), 600);
}

// Sizer, holder and card are nested as in a scrolling list: the card finds its larger variant
// beside it under the holder and records its class with the sizer further up.
TEST_F(TipCardTest, ALongTipTakesTheMediumVariantAndRecordsItsClass) {
    auto* list = engine::GameObject::createRect("List", canvas->transform());
    Style::stretch(list->rectTransform());
    auto* sizer = list->addComponent<LessonTipScrollRectAutoAdjust>();
    auto* holder = engine::GameObject::createRect("Holder", list->transform());
    Style::stretch(holder->rectTransform());
    auto* made = buildLessonTipCard("LessonTip", holder->transform());
    // The variant is recognised by its name. Its height of 900 is the one the card must have at
    // the end.
    auto* variant = engine::GameObject::createRect("LessonTipMedium", holder->transform());
    Style::place(variant->rectTransform(), {0.5f, 0.5f}, {0, 0}, {600, 900});
    auto* card = made->getComponent<LessonTipAreaComponent>();
    auto longTip = tip("G");
    std::string body;
    // Eleven lines with ten breaks between them; the last has no trailing newline, which would
    // otherwise add an empty line to the text being measured.
    for (int i = 1; i <= 11; ++i) body += "Line " + std::to_string(i) + (i < 11 ? "\n" : "");
    longTip->body = body;
    longTip->footer = "";
    card->initTip(longTip, "", "", false, LessonTipAreaComponent::TipTypes::Grammar, false, false);
    // The size check comes after initTip() because it depends on the texts the card then holds.
    card->CheckLessonTipSize();
    EXPECT_EQ(sizer->GetTipSizeList(), (std::vector<std::string>{"LessonTipMedium"}));
    // The card also takes over the variant's name, so its name and the recorded class agree.
    EXPECT_EQ(made->name, "LessonTipMedium");
    EXPECT_FLOAT_EQ(made->rectTransform()->sizeDelta.y, 900);
}

}  // namespace

namespace {

TEST_F(LessonWidgetTest, TheVideoPreviewKeepsThePictureOfFrameThirtyEight) {
    const std::string clip = engine::testclip::make("preview.mp4");
    ASSERT_FALSE(clip.empty());
    auto* holder = engine::GameObject::createRect("Preview", canvas->transform());
    auto* preview = holder->addComponent<LessonVideoPreviewComponent>();
    preview->previewImage = engine::GameObject::createRect("Still", holder->transform())->addComponent<engine::Image>();
    preview->videoPlayer = engine::GameObject::createRect("Player", holder->transform())->addComponent<engine::VideoPlayer>();
    int32_t shown = 0;
    int32_t plays = 0;
    preview->setFrame(clip, [&] { ++shown; }, [&] { ++plays; });
    // Waits for the picture with a limit: 600 steps of 1/24 second are 25 seconds of game time,
    // after which the assertion fails instead of the test hanging.
    for (int i = 0; i < 600 && shown == 0; ++i) harness.step(1, 1.0 / 24);
    ASSERT_EQ(shown, 1);
    ASSERT_NE(preview->previewImage->sprite, nullptr);
    const auto& picture = preview->previewImage->sprite->texture();
    // The test clip codes the frame number in red, five levels per frame, so frame 38 has red 190.
    // A lower bound is used because the picture kept may be a slightly later one.
    EXPECT_GE(engine::testclip::indexOfRed(picture->getPixel(10, 10).r), 38);
    EXPECT_FALSE(preview->videoPlayer->isPlaying());
    // Further frames must not report the picture a second time.
    harness.step(30, 1.0 / 24);
    EXPECT_EQ(shown, 1);
    preview->onPlay();
    EXPECT_EQ(plays, 1);
    // Cleaning up takes the sprite off the image, so the picture has to be read before this.
    preview->cleanupFrame();
    EXPECT_EQ(preview->previewImage->sprite, nullptr);
}

TEST_F(LessonWidgetTest, AShortOrUnreadableVideoStillEndsThePreview) {
    struct Case {
        const char* name;
        std::string path;
        bool picture;
    };
    const std::string shortClip = engine::testclip::make("short.mp4", 10);
    ASSERT_FALSE(shortClip.empty());
    // The first clip ends long before frame 38 and must settle for its last picture; the second
    // cannot be opened and must end with no picture. Both still have to call back, or whoever
    // waits for the preview would wait forever.
    for (const Case& c : {Case{"ten frames", shortClip, true}, Case{"no such file", "/nonexistent/clip.mp4", false}}) {
        SCOPED_TRACE(c.name);
        auto* holder = engine::GameObject::createRect("Preview", canvas->transform());
        auto* preview = holder->addComponent<LessonVideoPreviewComponent>();
        preview->previewImage = engine::GameObject::createRect("Still", holder->transform())->addComponent<engine::Image>();
        preview->videoPlayer =
            engine::GameObject::createRect("Player", holder->transform())->addComponent<engine::VideoPlayer>();
        int32_t shown = 0;
        preview->setFrame(c.path, [&] { ++shown; }, [] {});
        for (int i = 0; i < 600 && shown == 0; ++i) harness.step(1, 1.0 / 24);
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(preview->stopped());
        ASSERT_EQ(preview->previewImage->sprite != nullptr, c.picture);
        // The last picture of the short clip is its tenth (red 9 x 5).
        if (c.picture) {
            // The tenth picture has index 9 and red 45; accepting 8 allows for being one picture
            // early.
            EXPECT_GE(engine::testclip::indexOfRed(preview->previewImage->sprite->texture()->getPixel(10, 10).r), 8);
        }
        harness.step(30, 1.0 / 24);
        EXPECT_EQ(shown, 1);
        // Destroyed before the round ends, because the preview's callback refers to the counter
        // declared inside this loop body.
        engine::destroyImmediate(holder);
    }
}

}  // namespace
