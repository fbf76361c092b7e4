// A grammar lesson: its video, the tip of each rule set before its items, the items, the results.

#include <cmath>
#include <filesystem>

#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"
#include "tests/engine/video/TestClip.h"

using namespace lessontest;

namespace {

void makeGrammarLesson(const std::string& videoURL) {
    auto lesson = LanguageDataManager::instance().getLessonByID(category, lessonID, false);
    lesson->isGrammarLesson = true;
    lesson->words->clear();
    lesson->challengeData = std::vector<std::string>{};
    auto& grammar = *lesson->grammarLessonData;
    grammar.videoURL = videoURL;
    grammar.nonExceptionData->grammarTip = std::make_shared<LessonTipDataModel>();
    grammar.nonExceptionData->grammarTip->header = "Le, la, les";
    grammar.nonExceptionData->grammarTip->body = "Nouns have a gender.";
    for (const char* sentence : {"le chat dort", "la souris court"}) {
        auto item = std::make_shared<LessonSuperChallengeSentenceData>();
        item->source = "the sentence";
        item->target = sentence;
        grammar.nonExceptionData->regularSentenceChallenges.push_back(item);
    }
}

// The test clip in the lesson's video cache, for a lesson that names it by this address.
void cacheClip(const std::string& name) {
    const std::string clip = engine::testclip::make(name);
    ASSERT_FALSE(clip.empty());
    const std::string cached = FSMLessonController::cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache, name);
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::filesystem::copy_file(clip, cached, std::filesystem::copy_options::overwrite_existing);
}

void tapOn(engine::testing::Harness& harness, const engine::RectTransform* control) {
    ASSERT_NE(control, nullptr);
    harness.tap(engine::UiSystem::screenBounds(control).center());
    harness.step(2);
}

// The drawn preview shows a picture of the clip (blue, green 64, its red counting the frames)
// beside its play button, not the black of an empty frame.
::testing::AssertionResult showsTheClip(const LessonVideoPreviewComponent& preview) {
    const auto frame = engine::Graphics::captureFrame();
    if (!frame) return ::testing::AssertionFailure() << "no frame drawn";
    const engine::Rect area = engine::UiSystem::screenBounds(preview.previewImage->rectTransform());
    const float pictureWidth = std::min(area.width, area.height * engine::testclip::kWidth / engine::testclip::kHeight);
    for (float across : {-0.3f, 0.3f}) {
        const engine::Color shown = frame->getPixel(static_cast<int32_t>(area.center().x + pictureWidth * across),
                                                    static_cast<int32_t>(area.center().y));
        if (!testsupport::near({shown.r, 64 / 255.0f, 200 / 255.0f, 1}, shown, 0.06f)) {
            return ::testing::AssertionFailure() << "the panel shows (" << shown.r << ", " << shown.g << ", " << shown.b
                                                 << ") beside its play button, not the video";
        }
    }
    return ::testing::AssertionSuccess();
}

// The drawn preview holds a picture, not the flat black of its empty frame: a tenth of its area,
// away from the play button, is lit.
::testing::AssertionResult showsAPicture(const LessonVideoPreviewComponent& preview) {
    const auto frame = engine::Graphics::captureFrame();
    if (!frame) return ::testing::AssertionFailure() << "no frame drawn";
    const engine::Rect area = engine::UiSystem::screenBounds(preview.previewImage->rectTransform());
    int32_t lit = 0, all = 0;
    for (int32_t y = static_cast<int32_t>(area.y); y < static_cast<int32_t>(area.y + area.height); y += 3) {
        for (int32_t x = static_cast<int32_t>(area.x); x < static_cast<int32_t>(area.x + area.width); x += 3) {
            if (std::fabs(x - area.center().x) < 70 && std::fabs(y - area.center().y) < 70) continue;
            const engine::Color shown = frame->getPixel(x, y);
            ++all;
            if (shown.r + shown.g + shown.b > 0.15f) ++lit;
        }
    }
    if (all > 0 && lit * 10 >= all) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << lit << " of " << all << " points of the panel are lit";
}

}  // namespace

// The video's panel shows the video from its first pictures while its still is read (a second and
// a half in), on the lesson's opening and on the tips screen that the header's tips button opens.
TEST_F(LessonFlowTest, TheGrammarVideosPanelShowsTheVideoBeforeItsStillIsRead) {
    cacheClip("early.mp4");
    makeGrammarLesson("https://media.example/early.mp4");
    loadLesson();
    auto& area = *model().flashcardAreaComponent;
    LessonVideoPreviewComponent& opening = *area.videoPreviewComponent;
    ASSERT_TRUE(stepUntil([&] { return opening.gameObject()->activeInHierarchy(); }));
    harness->stepSeconds(0.5);
    ASSERT_FALSE(opening.stopped()) << "the still is not read yet";
    EXPECT_TRUE(showsTheClip(opening)) << "on the lesson's opening";

    tapOn(*harness, area.continueButton.get());
    ASSERT_TRUE(stepUntil([&] { return area.grammarTipArea->gameObject()->activeInHierarchy(); }));
    area.grammarTipArea->onContinue();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::InChallenge && challenge() != nullptr; }, 1200));
    harness->step(10);
    ASSERT_TRUE(model().showTipsButton->activeInHierarchy());
    tapOn(*harness, model().showTipsButton->rectTransform());
    ASSERT_TRUE(controller().showingTips());
    auto* screen = model().screenController->Screens[FSMLessonModel::tipsListScreen].get();
    auto* onTips = screen->getChild(screen->childCount() - 1)->gameObject()->getComponentInChildren<LessonVideoPreviewComponent>();
    ASSERT_NE(onTips, nullptr);
    harness->stepSeconds(0.5);
    ASSERT_FALSE(onTips->stopped()) << "the still is not read yet";
    EXPECT_TRUE(showsTheClip(*onTips)) << "on the tips screen";
    // Once read, the still lies over the stopped playback and shows the same.
    ASSERT_TRUE(stepUntil([&] { return onTips->stopped(); }, 1200));
    harness->step(2);
    EXPECT_TRUE(showsTheClip(*onTips)) << "the still";
}

// The pack's own grammar video, as the learner meets it: the panel is never a black box, neither
// while the still is read nor once it is.
TEST_F(LessonFlowTest, ThePacksGrammarVideoShowsInItsPanelBeforeAndAfterItsStill) {
    const std::string name = "FRE_NATURE_4_grammar.mkv";
    const auto video = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "media" / "videos" / name;
    ASSERT_TRUE(std::filesystem::exists(video));
    const std::string cached = FSMLessonController::cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache, name);
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::filesystem::copy_file(video, cached, std::filesystem::copy_options::overwrite_existing);
    makeGrammarLesson("https://media.example/videos/" + name);
    loadLesson();
    LessonVideoPreviewComponent& preview = *model().flashcardAreaComponent->videoPreviewComponent;
    ASSERT_TRUE(stepUntil([&] { return preview.gameObject()->activeInHierarchy(); }));
    harness->stepSeconds(0.5);
    ASSERT_FALSE(preview.stopped()) << "the still is not read yet";
    EXPECT_TRUE(showsAPicture(preview)) << "while the still is read";
    ASSERT_TRUE(stepUntil([&] { return preview.stopped(); }, 1200));
    harness->step(2);
    EXPECT_NE(preview.previewImage->sprite, nullptr) << "the still is kept";
    EXPECT_TRUE(showsAPicture(preview)) << "the still";
}

// The rule's "Okay, got it!", tapped where it is drawn, hands the lesson on to the rule's first item.
TEST_F(LessonFlowTest, OkayGotItUnderARuleGoesOnToItsFirstItem) {
    makeGrammarLesson("");
    loadLesson();
    auto& area = *model().flashcardAreaComponent;
    LessonTipAreaComponent& rule = *area.grammarTipArea;
    ASSERT_TRUE(stepUntil([&] { return rule.gameObject()->activeInHierarchy(); }));
    harness->stepSeconds(4.0);
    ASSERT_EQ(rule.currentSide(), LessonTipAreaComponent::TipFlipSides::Reverse);
    ASSERT_EQ(rule.goButtonText->text(), "Okay, got it!");
    tapOn(*harness, rule.goButtonText->transform()->parent()->gameObject()->rectTransform());
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::InChallenge && challenge() != nullptr; }, 1200))
        << "the button does nothing";
    EXPECT_EQ(model().selectedChallengeID, "GRAMMAR_CHALLENGE_3");
}

TEST_F(LessonFlowTest, AGrammarLessonShowsItsVideoThenItsTipThenItsItems) {
    const std::string clip = engine::testclip::make("grammar.mp4");
    ASSERT_FALSE(clip.empty());
    const std::string cached = FSMLessonController::cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache,
                                                             "grammar.mp4");
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::filesystem::copy_file(clip, cached, std::filesystem::copy_options::overwrite_existing);
    makeGrammarLesson("https://media.example/grammar.mp4");
    // The exception part has no tip of its own: an empty record, as the sample pack sends it.
    auto lesson = LanguageDataManager::instance().getLessonByID(category, lessonID, false);
    auto& exceptions = *lesson->grammarLessonData->exceptionData;
    exceptions.grammarTip = std::make_shared<LessonTipDataModel>();
    exceptions.grammarTip->body = "";
    loadLesson();

    auto& area = *model().flashcardAreaComponent;
    ASSERT_TRUE(stepUntil([&] { return area.videoPreviewComponent->gameObject()->activeSelf(); }));
    ASSERT_TRUE(stepUntil([&] { return area.videoPreviewComponent->stopped(); }, 1200));
    EXPECT_TRUE(model().lessonVideoPlayed);
    // The lesson opens on the video: its continue button is worded all the same.
    ASSERT_TRUE(area.continueButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(area.goButtonText->text(), "Next");
    area.onContinue();
    EXPECT_FALSE(area.videoPreviewComponent->gameObject()->activeSelf());

    ASSERT_TRUE(area.grammarTipArea->gameObject()->activeSelf());
    EXPECT_EQ(area.grammarTipArea->tipData()->header.value_or(""), "Le, la, les");
    area.grammarTipArea->onContinue();

    // Whole-sentence items are always right; each is answered and the lesson ends.
    int32_t items = 0;
    for (int32_t frame = 0; frame < 4000 && state() != FSMLessonStates::Results; ++frame) {
        if (state() == FSMLessonStates::InChallenge && model().selectedChallengeID == "GRAMMAR_CHALLENGE_3") {
            if (auto* current = challenge(); current && !current->answered() && current->eventsDispatcher()) {
                current->onAnswer(LessonChallengeAnswerEvent({"anything"}, 0, 1));
                current->onChallengeEnd();
                ++items;
            }
        }
        // No empty card stands in for the exception part's missing tip.
        if (state() == FSMLessonStates::PreChallenge && area.grammarTipArea->gameObject()->activeInHierarchy()) {
            const auto& shown = area.grammarTipArea->tipData();
            ASSERT_TRUE(shown && LessonTipAreaComponent::hasText(*shown));
        }
        harness->step();
    }
    ASSERT_EQ(state(), FSMLessonStates::Results);
    EXPECT_EQ(model().completedChallengeCount, 2);
    EXPECT_EQ(model().totalChallengeCount, 2);
    EXPECT_LE(items, 2);
}

TEST_F(LessonFlowTest, TheTipsScreenOfAGrammarLessonPutsItsVideoOnTopOfItsTips) {
    const std::string clip = engine::testclip::make("tips.mp4");
    const std::string cached = FSMLessonController::cachePath(DataDefsManager::instance().cacheDefs.wordVideoCache,
                                                             "tips.mp4");
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::filesystem::copy_file(clip, cached, std::filesystem::copy_options::overwrite_existing);
    makeGrammarLesson("https://media.example/tips.mp4");
    auto lesson = LanguageDataManager::instance().getLessonByID(category, lessonID, false);
    lesson->grammarLessonData->exceptionData->grammarTip = std::make_shared<LessonTipDataModel>();
    lesson->grammarLessonData->exceptionData->grammarTip->header = "Exceptions";
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));

    controller().onGoToTips();
    auto* screen = model().screenController->Screens[FSMLessonModel::tipsListScreen].get();
    ASSERT_EQ(screen->childCount(), 3);
    // The exception part's tip first, then the rule's, then the video on top.
    EXPECT_EQ(screen->getChild(0)->gameObject()->getComponent<LessonTipAreaComponent>()->tipData()->header.value_or(""),
              "Exceptions");
    auto* panel = screen->getChild(2)->gameObject();
    ASSERT_NE(panel->getComponent<GrammarPanelContainerComponent>(), nullptr);
    auto* preview = panel->getComponentInChildren<LessonVideoPreviewComponent>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(stepUntil([&] { return preview->stopped(); }, 1200));

    panel->getComponent<GrammarPanelContainerComponent>()->onContinue();
    harness->step(2);
    EXPECT_EQ(screen->childCount(), 2);
    EXPECT_TRUE(controller().showingTips());
}
