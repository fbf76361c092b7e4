// A grammar lesson: its video, the tip of each rule set before its items, the items, the results.

#include <filesystem>

#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/platform/DataFolder.h"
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

}  // namespace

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
