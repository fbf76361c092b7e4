// "Scene_Lesson" from Initialize to the results and out again, against the local server.

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "app/flows/journey/JourneyTemplates.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/FSMLessonStateTransitions.h"
#include "app/flows/lesson/GradudationReportComponent.h"
#include "app/flows/lesson/MotivationAnimationManager.h"
#include "app/flows/lesson/ReportIssueComponent.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/FullScreenMovie.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

using namespace lessontest;
using quorvia::server::Service;

namespace {

// Gives a copy of the lesson's entry in the current journey, or nullopt when the journey, the
// category or the entry is not there. An entry alone does not mean a finished lesson: callers must
// look at isComplete as well.
std::optional<UserLessonDataModel> lessonRecord() {
    auto journey = UserDataManager::instance().currentJourney();
    if (!journey || !journey->categories.contains(category)) return std::nullopt;
    for (const auto& record : journey->categories.find(category)->second->completedLessons) {
        if (record.lessonID == lessonID) return record;
    }
    return std::nullopt;
}

// A missing label gives a text that matches no expected one, so the comparison fails with a
// readable message and the test does not crash.
std::string text(const engine::Ref<engine::Text>& label) { return label ? label->text() : "<none>"; }

}  // namespace

// Six words with six challenges each make the 36 of totalChallengeCount. The plan must be complete
// by the first PreChallenge, before anything is answered, which is why the completed count is
// still 0.
TEST_F(LessonFlowTest, ThePlanGivesEveryWordEveryChallengeOfTheLessonLevelByLevel) {
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    const std::set<std::string> level0{"CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_2", "CHALLENGE_16"};
    const std::set<std::string> level1{"CHALLENGE_4", "CHALLENGE_13"};
    ASSERT_EQ(model().lessonProgress.size(), 6u);
    for (const auto& [wordID, record] : model().lessonProgress) {
        ASSERT_EQ(record->progress.size(), 6u) << wordID;
        // The position in the record tells the level: places 0 to 3 must hold challenges of
        // level0, places 4 and 5 those of level1. The order within a level is left free, so the
        // test does not depend on it.
        size_t index = 0;
        for (const auto& [challengeID, done] : record->progress) {
            EXPECT_TRUE((index < 4 ? level0 : level1).contains(challengeID)) << wordID << " " << challengeID;
            ++index;
        }
    }
    EXPECT_EQ(model().totalChallengeCount, 36);
    EXPECT_EQ(model().challengeTracking.size(), 9u);
    EXPECT_EQ(model().completedChallengeCount, 0);
}

TEST_F(LessonFlowTest, ALessonPlayedRightToItsEndIsSavedTrackedAndLeft) {
    loadLesson();
    const Played played = playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    // One flash card for each of the lesson's six words, however many challenges the word has.
    EXPECT_EQ(played.flashCards, 6);
    EXPECT_EQ(played.motivations, 1);
    // The two counts agree because each answer was right. A wrong one would add to played.answered
    // but not to the completed count.
    EXPECT_EQ(model().completedChallengeCount, played.answered);
    // Gives the results area a few frames to fill its labels before they are read.
    harness->step(5);

    auto& results = *model().resultsAreaComponent;
    EXPECT_EQ(text(results.headerText), "Lesson Complete!");
    EXPECT_EQ(text(results.wordsLearnedText), "6");
    EXPECT_EQ(text(results.scorePoints), std::to_string(model().selectedLessonData->xpReward));
    ASSERT_EQ(results.accuracyStars.size(), 5u);

    auto record = lessonRecord();
    // Fatal, because the record is dereferenced right below.
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isComplete);
    EXPECT_EQ(record->accuracy, 100);
    // The request travels on its own time and may reach the server after the results are on
    // screen, so the test waits for it to be recorded before it reads the fields.
    ASSERT_TRUE(driveUntil([] {
        return !server->recorder().requestsTo(path(Service::App, "trackuserlessonchallengeresult")).empty();
    }));
    const auto tracked = lastTo(path(Service::App, "trackuserlessonchallengeresult"));
    EXPECT_NE(value(tracked, "lessonID"), "<absent>");

    results.onContinue();
    // The selection is dropped within onContinue, before the scene changes, so it is checked
    // without stepping. The change of scene takes frames and is waited for.
    EXPECT_FALSE(UserDataManager::instance().selectedLessonID.has_value());
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

TEST_F(LessonFlowTest, TheLessonThatCompletesTheCourseShowsTheGraduationReportAndItsFilm) {
    // A course of this one lesson.
    auto content = LanguageDataManager::instance().categoriesData();
    // The content is changed in place and before loadLesson, so the lesson starts with the
    // shortened course. The other categories are removed altogether, and a level that held none
    // but those stays as an empty level.
    for (auto& level : content->levelCategories) {
        std::erase_if(level->categories, [](const auto& c) { return c->categoryID != category; });
        for (auto& kept : level->categories) {
            // A new map takes the place of the old one, so the lesson is fetched from the old map
            // before kept->lessons is set.
            auto only = std::make_shared<LessonDataMap>();
            only->insertOrAssign(lessonID, kept->lessons->at(lessonID));
            kept->lessons = only;
        }
    }
    loadLesson();
    // A plain pointer will do here: the report belongs to the lesson scene, which stays loaded
    // until the report's own continue button is pressed at the end.
    auto* panel = model().graduationReport.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    harness->step(5);
    model().resultsAreaComponent->onContinue();
    harness->step(3);
    ASSERT_TRUE(panel->activeInHierarchy()) << "the results lead to the report";
    // The report opens on top of the results without a state of its own, so the state cannot be
    // used to tell whether it is shown.
    EXPECT_EQ(state(), FSMLessonStates::Results);
    auto* report = panel->getComponent<GradudationReportComponent>();
    EXPECT_EQ(text(report->txtGraduation), "YOU HAVE GRADUATED");
    // The course was cut down to one lesson, and that lesson is finished, hence 1 of 1.
    EXPECT_EQ(text(report->txtLesson), "1/1");
    EXPECT_EQ(text(report->btnTxtReplay), "Replay graduation ceremony");

    // The film plays over the whole screen until a touch.
    report->btnReplay->onClick.invoke();
    harness->step(3);
    EXPECT_TRUE(engine::FullScreenMovie::isPlaying());
    harness->tap({375, 667});
    harness->step(3);
    EXPECT_FALSE(engine::FullScreenMovie::isPlaying());
    // Ending the film must lead back to the report and not out of the lesson, or the learner would
    // miss the continue button used below.
    EXPECT_TRUE(panel->activeInHierarchy());

    report->btnContinue->onClick.invoke();
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

// The other categories as the categories reply brings them, without lessons: they are not yet on the
// device, so finishing every lesson known so far does not end the course.
TEST_F(LessonFlowTest, FinishingTheOnlyDownloadedCategoryIsNoGraduation) {
    // This differs from the content of the graduation test in one point: the other categories stay
    // in their levels with an empty lesson map instead of being erased. Counting lessons alone
    // would give 1 of 1 in both tests, so the end of the course must also depend on those empty
    // categories.
    auto content = LanguageDataManager::instance().categoriesData();
    for (auto& level : content->levelCategories) {
        for (auto& kept : level->categories) {
            auto only = std::make_shared<LessonDataMap>();
            if (kept->categoryID == category) only->insertOrAssign(lessonID, kept->lessons->at(lessonID));
            kept->lessons = only;
        }
    }
    loadLesson();
    // Held weakly: the lesson scene, and the panel with it, may already be gone for the journey.
    const engine::Ref<engine::GameObject> panel = model().graduationReport;
    ASSERT_TRUE(panel);
    playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    harness->step(5);
    model().resultsAreaComponent->onContinue();
    harness->step(3);
    // Passes both when the panel is hidden and when it has been destroyed with its scene, since
    // the reference is then false and the right side is not evaluated.
    EXPECT_FALSE(panel && panel->activeInHierarchy());
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

// The games prompt in the lesson scene, as a learner meets it: the results' own buttons, the sample
// lessons of "La nature", and the learner's record as the lessons leave it.
class GamesPromptFlowTest : public LessonFlowTest {
protected:
    // The base class has made a category record for "FOOD" only. Moving to "NATURE" therefore
    // starts without finished lessons, and a test that needs some adds the record itself.
    void SetUp() override {
        LessonFlowTest::SetUp();
        UserDataManager::instance().selectedCategoryID = "NATURE";
    }
    // The results keep references to labels, so the button is found by going up from the label
    // through its parents. The result is null for a missing label or a label outside a button.
    static engine::Button* buttonOf(const engine::Ref<engine::Text>& label) {
        return label ? label->gameObject()->getComponentInParent<engine::Button>() : nullptr;
    }
    // Plays the lesson to its results and presses their continue button.
    void finishAndContinue(const std::string& lesson) {
        // The lesson is chosen anew at each call because leaving the results clears
        // selectedLessonID. The category is not set again, so this relies on it surviving the way
        // out of an ordinary lesson.
        UserDataManager::instance().selectedLessonID = lesson;
        loadLesson();
        playLesson();
        ASSERT_EQ(state(), FSMLessonStates::Results) << lesson;
        harness->step(5);
        ASSERT_NE(buttonOf(model().resultsAreaComponent->continueButton), nullptr);
        // Pressed through the button and not by calling onContinue, so the button's connection to
        // its handler is tested as well.
        buttonOf(model().resultsAreaComponent->continueButton)->onClick.invoke();
        // Few frames on purpose: the caller decides whether to expect the prompt or to wait for
        // the journey.
        harness->step(2);
    }
    // The contrast ratio of two colours, from their relative luminance.
    static float contrast(engine::Color a, engine::Color b) {
        // Each channel is made linear before weighting, because stored sRGB values are not
        // proportional to light. White has luminance 1 and black 0, so their ratio is 1.05 / 0.05
        // = 21, and equal colours give 1. White on a grey of 0.5, whose luminance is about 0.214,
        // gives about 3.98. The order of the two colours does not matter.
        const auto luminance = [](engine::Color c) {
            const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
            return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
        };
        const float la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    // Asks for activity in the hierarchy, so a prompt that is switched on under a hidden parent
    // does not count as shown. It reads the model and so needs the lesson scene.
    static bool promptShown() {
        auto& prompt = model().resultsAreaComponent->gamePrompt;
        return prompt && prompt->activeInHierarchy();
    }
};

// The first lesson must lead straight to the journey, and the second must stop at the prompt.
// Waiting for the journey in between makes sure that the first lesson's scene change is over
// before the lesson scene is loaded again.
TEST_F(GamesPromptFlowTest, TheSecondFinishedLessonOfACategoryOffersTheGames) {
    finishAndContinue("NATURE_1");
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; })) << "one lesson: no prompt";

    finishAndContinue("NATURE_2");
    // The prompt holds the learner in the results: the continue button must not have left the
    // lesson yet.
    ASSERT_EQ(state(), FSMLessonStates::Results);
    ASSERT_TRUE(promptShown());
    auto& results = *model().resultsAreaComponent;
    EXPECT_EQ(text(results.gamePromptHeader), "Word Games!");
    EXPECT_EQ(text(results.gamePromptBody), "Now unlocked!");
    EXPECT_EQ(text(results.gamePromptPlay), "Play now");
    EXPECT_EQ(text(results.gamePromptQuit), "Play later");
    // "Play later" reads against its grey button, as drawn: a contrast of at least 4.5 to 1.
    harness->step(30);
    // One captured frame serves the whole search, so the fill and the letters are compared as they
    // stood at the same moment.
    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    for (const auto& label : {results.gamePromptQuit}) {
        const engine::Rect button = engine::UiSystem::screenBounds(buttonOf(label)->rectTransform());
        // The fill is taken six pixels in from the left edge at half height, where the button
        // shows its plain colour beside the centred label. A point on a letter would turn the
        // comparison round.
        const engine::Color fill = frame->getPixel(static_cast<int32_t>(button.x + 6), static_cast<int32_t>(button.y + button.height / 2));
        // The lowest possible ratio, that of a colour with itself.
        float best = 1;
        for (int32_t y = static_cast<int32_t>(button.y); y < static_cast<int32_t>(button.y + button.height); ++y) {
            for (int32_t x = static_cast<int32_t>(button.x); x < static_cast<int32_t>(button.x + button.width); ++x) {
                // Letter edges are blended with the fill and have less contrast than the strokes,
                // so the highest ratio found in the button stands for the text colour.
                best = std::max(best, contrast(frame->getPixel(x, y), fill));
            }
        }
        EXPECT_GE(best, 4.5f) << text(label);
    }
    buttonOf(results.gamePromptPlay)->onClick.invoke();
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_GameEngine"; }));
}

// The prompt counts different lessons that are not grammar. After the first run the record holds
// two complete lessons, NATURE_4 and NATURE_1, yet the journey must follow; after the second run
// NATURE_1 has been played twice and still counts once.
TEST_F(GamesPromptFlowTest, AGrammarLessonOrTheSameLessonAgainDoesNotCount) {
    // The grammar lesson "Grammaire : le et la" is complete already.
    auto& users = UserDataManager::instance();
    auto record = std::make_shared<UserCategoryDataModel>();
    record->categoryID = "NATURE";
    record->completedLessons.emplace_back("NATURE_4", true, 80);
    // Put straight into the local journey before the first lesson is played, so the grammar lesson
    // is already complete when the results decide on the prompt.
    users.currentJourney()->categories.insertOrAssign("NATURE", record);

    finishAndContinue("NATURE_1");
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
    finishAndContinue("NATURE_1");
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
    // The total includes the grammar lesson: NATURE_4 and NATURE_1 make 2. It shows that the
    // prompt stayed away although two lessons are complete, and that the repeat added no second
    // entry to the count.
    EXPECT_EQ(users.getLessonsCompleteCount("NATURE", false), 2);
}

// The results' own way to the games works without the prompt: just one lesson of the category has
// been finished here.
TEST_F(LessonFlowTest, PlayNowOnTheResultsOpensTheGames) {
    loadLesson();
    playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    harness->step(5);
    model().resultsAreaComponent->onGoToGames();
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_GameEngine"; }));
}

// The answers are right at index 0 and 1 and wrong at index 2. The stop condition needs both
// counts: the run is 0 at the start too, but then nothing is completed, so play goes on until the
// wrong answer has reset the run with 2 completed.
TEST_F(LessonFlowTest, AWrongAnswerKeepsTheChallengePendingAndBreaksTheRun) {
    loadLesson();
    // Right, right, then one wrong answer: the run starts again.
    playLesson([] { return model().consecutiveChallengeCount == 0 && model().completedChallengeCount == 2; },
               [](int32_t index) { return index != 2; });
    // playLesson stops as soon as the counts fit, possibly still inside the challenge. Waiting for
    // the next PreChallenge lets the flow deal with the wrong answer before the records are read.
    ASSERT_TRUE(stepUntil([] { return model().completedChallengeCount == 2 && state() == FSMLessonStates::PreChallenge; }));
    EXPECT_EQ(model().consecutiveChallengeCount, 0);
    int32_t pending = 0;
    for (const auto& [wordID, record] : model().lessonProgress) {
        for (const auto& [id, done] : record->progress) pending += done ? 0 : 1;
    }
    // Of the 36 planned challenges two are done. The one answered wrongly is still among the other
    // 34.
    EXPECT_EQ(pending, 34);
}

// Goes through both buttons in turn: the first must leave the lesson as it was, the second must
// drop it. The pop-up is opened by the back key each time, so the test also shows that it can be
// opened again after it was closed.
TEST_F(LessonFlowTest, TheQuitPopUpCancelsOrLeavesWithoutSaving) {
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    harness->step(10);
    harness->pressKey(engine::KeyCode::Escape);
    auto& popUp = *model().quitPopUp;
    ASSERT_TRUE(popUp.gameObject()->activeSelf());
    EXPECT_EQ(text(popUp.uiHeaderText), "Quit?");
    EXPECT_EQ(text(popUp.uiBodyText),
              "If you quit now, your progress in this lesson will be lost.\n\nAre you sure you want to quit?");
    // The labels are swapped: the OK-reporting button says "Cancel" and only closes.
    EXPECT_EQ(popup::labelOf(popUp.uiOKButton)->text(), "Cancel");
    popUp.onOK();
    EXPECT_FALSE(popUp.gameObject()->activeSelf());
    harness->step(5);
    // A few frames later the lesson still waits at the same point, so closing the pop-up did not
    // start an exit.
    EXPECT_EQ(state(), FSMLessonStates::PreChallenge);

    harness->pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(popUp.gameObject()->activeSelf());
    EXPECT_EQ(popup::labelOf(popUp.uiCancelButton)->text(), "OK");
    // The button labelled "OK" reports a cancel, and it is this report that leaves the lesson.
    // Exchanging the two handlers to suit their names would make "Cancel" quit.
    popUp.onCancel();
    EXPECT_FALSE(UserDataManager::instance().selectedLessonID.has_value());
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
    auto record = lessonRecord();
    // An entry for the lesson is allowed as long as it is not complete, so both outcomes of
    // lessonRecord are accepted.
    EXPECT_TRUE(!record || !record->isComplete);
}

// Nothing is left to lose once the results are reached, so the back key must skip the question
// that it asks during the lesson.
TEST_F(LessonFlowTest, TheBackKeyOnTheResultsLeavesAtOnce) {
    loadLesson();
    playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    harness->step(3);
    harness->pressKey(engine::KeyCode::Escape);
    // Read before the scene is driven on, because model() needs the flow that disappears with the
    // lesson scene.
    EXPECT_FALSE(model().quitPopUp->gameObject()->activeSelf());
    EXPECT_FALSE(UserDataManager::instance().selectedLessonID.has_value());
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

TEST_F(LessonFlowTest, AMissingLessonGoesBackToTheJourney) {
    UserDataManager::instance().selectedLessonID = "NO_SUCH_LESSON";
    // Loaded directly and not through loadLesson, which steps three frames and then insists on a
    // flow. Here the scene may already have been left by then.
    ASSERT_TRUE(harness->loadScene("Scene_Lesson"));
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));
}

namespace {

// The frame as drawn now holds more than a flat fill: a blank or unlaid screen fails.
void expectSomethingDrawn(const char* what) {
    // Takes 19 x 19 points at twentieths of the frame and leaves out the borders. On a frame 400
    // pixels wide the columns are 20, 40 and so on up to 380. Three different colours are asked
    // for, so a background with a single flat shape on it still fails.
    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame) << what;
    std::set<std::tuple<int, int, int>> colours;
    for (int32_t y = 1; y < 20; ++y) {
        for (int32_t x = 1; x < 20; ++x) {
            const engine::Color c = frame->getPixel(frame->width() * x / 20, frame->height() * y / 20);
            colours.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
        }
    }
    EXPECT_GE(colours.size(), 3u) << what;
}

// The offset is in screen pixels from the middle of the rectangle, with positive y going up. If no
// frame can be captured the result is a default colour, which the caller's comparison has to
// catch. The point itself is not checked against the frame's borders.
engine::Color drawnAt(const engine::RectTransform* rect, engine::Vector2 offset = {0, 0}) {
    const auto frame = engine::Graphics::captureFrame();
    const engine::Rect bounds = engine::UiSystem::screenBounds(rect);
    const engine::Vector2 point = bounds.center() + offset;
    return frame ? frame->getPixel(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y)) : engine::Color{};
}

}  // namespace

// Walks through the lesson's screens in the order in which a learner meets them, saving a picture
// of each and testing that something is drawn. The steps depend on one another: each screen is
// reached from the one before, so a new one has to be put in at its place in the lesson.
TEST_F(LessonFlowTest, Screenshots) {
    auto lesson = LanguageDataManager::instance().getLessonByID(category, lessonID, false);
    auto culture = std::make_shared<LessonTipDataModel>();
    culture->type = "C";
    culture->header = "Le goûter";
    culture->body = "In France, children often have a snack called le goûter at about four o'clock: bread with "
                    "chocolate, a piece of fruit or a yoghurt.";
    culture->footer = "Bon appétit !";
    // Set on the shared lesson data before the scene is loaded, so that the lesson has exactly
    // this one tip to show after a challenge.
    lesson->tips = {culture};
    loadLesson();
    const std::string folder = ::testing::TempDir() + "lesson-screens/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    // Gives the screen time to finish moving in before the picture is taken; the same wait comes
    // before the later pictures.
    harness->step(40);
    EXPECT_TRUE(harness->screenshot(folder + "flashcard.png"));
    expectSomethingDrawn("flash card");
    // Asks for the challenge's component too, because the state can be reached before the screen
    // is there.
    ASSERT_TRUE(enterChallenge(true));
    harness->step(40);
    EXPECT_TRUE(harness->screenshot(folder + "challenge.png"));
    expectSomethingDrawn("challenge");

    ASSERT_TRUE(harness->click("Canvas/Header/ReportButton"));
    harness->step(5);
    EXPECT_TRUE(harness->screenshot(folder + "report.png"));
    // The white panel sits on a dimmed screen.
    auto* panel = harness->find("Canvas/ReportIssuePanel/Panel")->rectTransform();
    // A point 45% of the height below the middle is still inside the panel, 5% above its lower
    // edge, and shows its bare background.
    const engine::Color inside = drawnAt(panel, {0, -engine::UiSystem::screenBounds(panel).height * 0.45f});
    EXPECT_GT(inside.r, 0.95f);
    EXPECT_GT(inside.g, 0.95f);
    EXPECT_GT(inside.b, 0.95f);
    // One panel height above the middle lies half a height beyond the panel's upper edge, so this
    // reads the dimmed screen and not the panel.
    const engine::Color backdrop = drawnAt(harness->find("Canvas/ReportIssuePanel")->rectTransform(),
                                           {0, engine::UiSystem::screenBounds(panel).height});
    // Full white would add up to 3, so a sum below 2 means that the screen behind is clearly
    // darkened.
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 2.0f);
    harness->find("Canvas/ReportIssuePanel")->getComponent<ReportIssueComponent>()->onHide();

    // Answered by hand, because playLesson would carry on past the tip that this challenge leads
    // to.
    challenge()->onAnswer(LessonChallengeAnswerEvent({rightAnswer()}, 0, 1));
    challenge()->onChallengeEnd();
    ASSERT_TRUE(stepUntil([] { return model().tipAreaComponent->tipData() != nullptr; }));
    harness->step(40);
    EXPECT_TRUE(harness->screenshot(folder + "tip-front.png"));
    expectSomethingDrawn("tip");
    // Nothing is pressed here: the tip is left to turn over in its own time before the second
    // picture.
    harness->stepSeconds(3.5);
    EXPECT_TRUE(harness->screenshot(folder + "tip-reverse.png"));
    // playLesson acts on flash cards and challenges alone, so the tip has to be continued here
    // before play can go on.
    model().tipAreaComponent->onContinue();

    // Stops on the frame in which the motivation appears. The pause of 30 frames lets each screen
    // settle before the learner acts on it.
    playLesson([] { return model().motivationContainer->activeSelf(); }, nullptr, 30);
    // Once the cover has wiped away and the figure has slid up, its suit and face are drawn in
    // their colours where they stand.
    harness->stepSeconds(1.2);
    EXPECT_TRUE(harness->screenshot(folder + "motivation.png"));
    expectSomethingDrawn("motivation");
    auto* animation = model().motivationContainer->getComponentInChildren<MotivationAnimationManager>();
    ASSERT_NE(animation, nullptr);
    const auto* person = animation->_personParent->transform();
    for (const char* part : {"Body/Torso", "Head/Face"}) {
        auto* image = person->find(part)->gameObject()->getComponent<engine::Image>();
        // The parts are painted on the figure's 400 x 600 canvas: the torso's middle is at (200, 290),
        // the face below its mask at (200, 128).
        const engine::Rect figure = engine::UiSystem::screenBounds(image->rectTransform());
        const float y = std::string(part) == "Head/Face" ? 128.0f : 290.0f;
        // Turns a height counted from the top of the canvas into an offset from its middle, scaled
        // to the size on screen. For a figure drawn 600 pixels high the face lies 600 * (0.5 - 128
        // / 600) = 172 pixels above the middle, and the torso 10 above.
        const engine::Color shown = drawnAt(image->rectTransform(), {0, figure.height * (0.5f - y / 600.0f)});
        // Compared with the image's own tint, so a part that is hidden, covered or drawn elsewhere
        // fails. The tolerance leaves room for blending and rounding.
        EXPECT_NEAR(shown.r, image->color.r, 0.06f) << part;
        EXPECT_NEAR(shown.g, image->color.g, 0.06f) << part;
        EXPECT_NEAR(shown.b, image->color.b, 0.06f) << part;
    }
    // A single figure stands in the container; a second child would be drawn over the first.
    EXPECT_EQ(harness->find("Canvas/MotivationContainer")->transform()->childCount(), 1);
    playLesson(nullptr, nullptr, 30);
    harness->step(60);
    EXPECT_TRUE(harness->screenshot(folder + "results.png"));
    expectSomethingDrawn("results");
    // Leaves by the back key, which on the results needs no confirmation.
    harness->pressKey(engine::KeyCode::Escape);
}

TEST_F(LessonFlowTest, TheFlashCardShowsTheJourneysWordCardWithItsPicture) {
    // Must come before loadLesson, so that the word card's template is known when the flash card
    // area looks for it.
    registerJourneyTemplates();
    // Every word's picture is in the cache: one flat colour no screen element uses.
    const engine::Color pictureColour{1, 0, 1, 1};
    auto picture = std::make_shared<engine::Texture>(32, 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) picture->setPixel(x, y, pictureColour);
    }
    const std::string png = picture->encodeToPNG();
    const std::string folder = CacheManager::instance().cacheLocation + DataDefsManager::instance().cacheDefs.wordPindletsCache;
    engine::platform::Files::makeFolder(folder);
    // Each word gets the picture, so the test does not depend on which word the lesson shows
    // first.
    for (const auto& [id, word] : *LanguageDataManager::instance().getLessonByID(category, lessonID, false)->words) {
        // The file name comes from the cache's own naming function, so the lookup by iconURL finds
        // this file. The path is joined by plain concatenation, without a separator being added.
        const std::string name = CacheManager::getFileNamefromURL(word->iconURL);
        ASSERT_TRUE(engine::platform::Files::writeBytes(folder + name, std::vector<uint8_t>(png.begin(), png.end())));
    }
    loadLesson();
    ASSERT_TRUE(stepUntil([] {
        auto& area = model().flashcardAreaComponent;
        return state() == FSMLessonStates::PreChallenge && area->newWordHeader->activeSelf();
    }));
    harness->step(30);
    auto& area = *model().flashcardAreaComponent;
    ASSERT_TRUE(area.flashCard);
    ASSERT_NE(area.flashCard->wordData, nullptr);
    // Compares pointers: the card must show the very word object that the lesson holds, not
    // another one with the same ID.
    EXPECT_EQ(area.flashCard->wordData, controller().lessonWord(area.flashCard->wordData->wordID));
    // The card takes the place of the plain text, and showing both would print the word twice.
    EXPECT_FALSE(area.flashCardTargetText->gameObject()->activeSelf());

    // The word's picture from the media cache is on the card's note, and drawn where the note puts it.
    auto& note = area.flashCard->noteGenerator;
    ASSERT_TRUE(note);
    ASSERT_TRUE(note->iconImage);
    ASSERT_TRUE(note->iconImage->texture);
    // Checked twice, at different places: here the texture itself must hold the exact colour, and
    // further down the screen must show it. The first alone would pass for a picture that is
    // loaded but covered or misplaced.
    EXPECT_EQ(note->iconImage->texture->getPixel(8, 8), pictureColour);
    ASSERT_TRUE(note->iconImage->gameObject()->activeInHierarchy());
    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // The picture is one flat colour, so its middle can be read without knowing how far it was
    // scaled.
    const engine::Vector2 centre = engine::UiSystem::screenBounds(note->iconImage->rectTransform()).center();
    const engine::Color drawn = frame->getPixel(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y));
    EXPECT_NEAR(drawn.r, pictureColour.r, 0.05f);
    EXPECT_NEAR(drawn.g, pictureColour.g, 0.05f);
    EXPECT_NEAR(drawn.b, pictureColour.b, 0.05f);
    const std::string shots = ::testing::TempDir() + "lesson-screens/";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness->screenshot(shots + "flashcard-wordcard.png"));
    area.onContinue();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::InChallenge; }));
}

// The one-time hint points to the card's video: a card without one neither shows it nor uses it up.
TEST_F(LessonFlowTest, TheVideoHintWaitsForACardWithAVideo) {
    // The id under which the learner's profile remembers the hint.
    const std::string hint = "lessonVideoPrompt1";
    // Loads the scene afresh at each call and waits for the new-word header, so the second half of
    // the test meets a first card again, with the word data as changed in between.
    auto firstCard = [&] {
        loadLesson();
        return stepUntil([] {
            auto& area = model().flashcardAreaComponent;
            return state() == FSMLessonStates::PreChallenge && area->newWordHeader->activeSelf();
        });
    };
    ASSERT_TRUE(firstCard());
    // Makes sure that the sample word really has no video; otherwise the checks below would test
    // the wrong case.
    ASSERT_TRUE(model().currentWordData->videoURL.empty());
    EXPECT_FALSE(model().flashcardAreaComponent->flashCardVideoPrompt->activeSelf());
    EXPECT_FALSE(UserDataManager::instance().isTutorialComplete(hint));

    for (const auto& [id, word] : *LanguageDataManager::instance().getLessonByID(category, lessonID, false)->words) {
        // Having a URL is enough for the hint. The button is never pressed here, so no video is
        // asked for.
        word->videoURL = "http://127.0.0.1/videos/" + id + ".mkv";
    }
    ASSERT_TRUE(firstCard());
    auto& area = *model().flashcardAreaComponent;
    EXPECT_TRUE(area.flashCardVideoPrompt->activeInHierarchy());
    EXPECT_EQ(text(area.flashCardVideoPromptText), "Click here for a quick video from a native speaker!");
    // Showing the hint is what uses it up; the learner does not have to press anything.
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete(hint));
}

// The new-word card's video button fills and cannot be pressed again while its video comes; a video
// that cannot come gives the button back and the offline pop-up. Leaving the card turns it to its
// front for the next word.
TEST_F(LessonFlowTest, TheNewWordVideoButtonWaitsForItsVideoAndLeavingResetsTheCard) {
    const std::string missing = "/content/media/videos/no-such-video.mp4";
    // Given to each word, because the test takes whichever word comes first.
    for (const auto& [id, word] : *LanguageDataManager::instance().getLessonByID(category, lessonID, false)->words) {
        word->videoURL = server->baseAddress() + missing;
    }
    // The stall holds the request open, which gives the test time to look at the waiting button.
    // It is set before the lesson is loaded, so it is in place for the first request to this path.
    server->faults().setNext(missing, clienttest::Fault::stall());
    // The learner has seen the one-time hint over the video button.
    UserDataManager::instance().onTutorialComplete("lessonVideoPrompt1", [] {}, false, false);
    loadLesson();
    ASSERT_TRUE(stepUntil([] {
        auto& area = model().flashcardAreaComponent;
        return state() == FSMLessonStates::PreChallenge && area->newWordHeader->activeSelf();
    }));
    // Lets the card come to rest, so that the tap below lands where the button was measured.
    harness->stepSeconds(1.5);
    auto& card = *model().flashcardAreaComponent->flashCard;
    engine::Button* video = card.playVideoButton.get();
    ASSERT_TRUE(video && video->gameObject()->activeInHierarchy());
    harness->tap(engine::UiSystem::screenBounds(video->rectTransform()).center());
    harness->step(10);
    EXPECT_FALSE(video->interactable) << "pressed once, the button waits for its video";
    auto* radial = video->gameObject()->getComponentInChildren<TimedRadialFillComponent>(true);
    ASSERT_NE(radial, nullptr);
    // Any filling will do: the exact amount depends on the frames passed since the tap.
    EXPECT_GT(radial->fillImage->fillAmount, 0.0f) << "and fills";

    // The held request goes on and finds no video: the button is back, the pop-up says so.
    server->faults().release(missing);
    auto& offline = model().preChallengeOfflinePopUp;
    ASSERT_TRUE(stepUntil([&] { return offline->gameObject()->activeSelf(); }));
    // Without this the learner could not try the same video again after the pop-up is closed.
    EXPECT_TRUE(video->interactable);
    EXPECT_EQ(text(offline->uiHeaderText), "Play Video");

    card.onFlip();
    // Proves that the card was really turned, so that the front found at the end is the work of
    // leaving the card.
    ASSERT_EQ(card.noteGenerator->currentSide(), NoteGeneratorComponent::NoteFlipSides::Reverse);
    model().flashcardAreaComponent->onContinue();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::InChallenge; }));
    // The card still exists in the challenge state, because the area keeps it for the next word,
    // which would otherwise start on its reverse.
    EXPECT_EQ(card.noteGenerator->currentSide(), NoteGeneratorComponent::NoteFlipSides::Front);
}

TEST_F(LessonFlowTest, ExitingLoadsTheSceneOfTheWayOutAndForgetsACustomLesson) {
    EXPECT_STREQ(FSMLessonStateExiting::sceneOf(FSMLessonModel::lessonExits::Profile), "Scene_Leaderboard");
    EXPECT_STREQ(FSMLessonStateExiting::sceneOf(FSMLessonModel::lessonExits::Tasks), "Scene_Homework");
    EXPECT_STREQ(FSMLessonStateExiting::sceneOf(FSMLessonModel::lessonExits::GameEngine), "Scene_GameEngine");

    auto& users = UserDataManager::instance();
    // A controller on its own, without a scene, is enough to run the exit state. It is used for
    // both exits and must outlive the states, which hold its address.
    FSMLessonController flow;
    users.selectedCategoryID = "CUSTOM";
    users.selectedLessonID = "MY_LESSON";
    users.selectedLessonIsCustom = true;
    flow.model().selectedExit = FSMLessonModel::lessonExits::Profile;
    // The state is a temporary that is gone at the end of the statement, so what is checked
    // directly below must have happened within start().
    FSMLessonStateExiting(&flow, FSMLessonStates::Outro).start();
    EXPECT_FALSE(users.selectedCategoryID.has_value());
    EXPECT_FALSE(users.selectedLessonID.has_value());
    EXPECT_FALSE(users.selectedLessonIsCustom);
    // The exit asked for was Profile, yet with the custom lesson selected the way leads to the
    // journey, and the stored exit is back at LearningJourney.
    EXPECT_EQ(flow.model().selectedExit, FSMLessonModel::lessonExits::LearningJourney);
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LearningJourney"; }));

    // Set to false first, so that the true found below can only come from this exit.
    users.returnToLanguageSelect = false;
    flow.model().selectedExit = FSMLessonModel::lessonExits::LanguageSelect;
    FSMLessonStateExiting(&flow, FSMLessonStates::Outro).start();
    EXPECT_TRUE(users.returnToLanguageSelect);
    ASSERT_TRUE(driveUntil([] { return sceneName() == "Scene_LanguageSelect"; }));
}
