// The sentence panel beside the word cards: one row per sentence, separator lines, and the filter
// that follows the card in front.

#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

class StudyPanelsTest : public JourneyFlowTest {
protected:
    static std::shared_ptr<LessonSuperChallengeSentenceData> sentence(const std::string& target,
                                                                     std::vector<std::string> words) {
        auto made = std::make_shared<LessonSuperChallengeSentenceData>();
        made->target = target;
        made->source = "en: " + target;
        made->linkedWord = std::move(words);
        return made;
    }

    void openCardsWith(std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> sentences) {
        auto lesson = LanguageDataManager::instance().getLessonByID("FOOD", "FOOD_1", false);
        ASSERT_NE(lesson, nullptr);
        lesson->usefulSentencesData = std::move(sentences);
        lesson->superChallengeData = std::make_shared<LessonSuperChallengeDataModel>();
        loadJourney();
        openCategory("Nourriture et boissons");
        openLesson(0);
        press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
        harness->step(3);
    }

    std::vector<bool> rowsShown() {
        std::vector<bool> shown;
        for (auto& [row, words] : controller()._allSentences) shown.push_back(row && row->activeSelf());
        return shown;
    }
    std::vector<bool> linesShown() {
        std::vector<bool> shown;
        for (auto& line : controller()._linesList) shown.push_back(line && line->activeSelf());
        return shown;
    }
    std::string frontWord() { return model().selectedCarouselItemWordData()->wordID; }
};

TEST_F(StudyPanelsTest, SentencesFollowTheCardInFrontWithTheirSeparators) {
    // The first card's word is known only once the cards exist; link through a placeholder first.
    openCardsWith({sentence("un", {"ENG_FRE_coffee"}), sentence("deux", {}), sentence("trois", {"ENG_FRE_nothing"})});
    ASSERT_TRUE(model().carouselDataPanel()->infoPanel->gameObject()->activeSelf());
    ASSERT_EQ(controller()._allSentences.size(), 3u);
    ASSERT_EQ(controller()._linesList.size(), 2u);
    const bool coffeeInFront = frontWord() == "ENG_FRE_coffee";
    EXPECT_EQ(rowsShown(), (std::vector<bool>{coffeeInFront, true, false}));
    if (coffeeInFront) EXPECT_EQ(linesShown(), (std::vector<bool>{true, true}));

    // A sentence without linked words shows for every card; the others only for their word.
    for (int i = 0; i < 6; ++i) {
        const std::string word = frontWord();
        EXPECT_EQ(rowsShown()[0], word == "ENG_FRE_coffee") << word;
        EXPECT_TRUE(rowsShown()[1]) << word;
        EXPECT_FALSE(rowsShown()[2]) << word;
        model().carouselItemsController()->onDrag(true);
    }
}

TEST_F(StudyPanelsTest, ARowHidesItsSourceWhenItEqualsTheTarget) {
    auto same = sentence("pareil", {});
    same->source = "pareil";
    openCardsWith({same});
    auto& row = controller()._allSentences.at(0).first;
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->transform()->find("SourceText")->gameObject()->activeSelf());
    EXPECT_EQ(row->transform()->find("TargetText")->gameObject()->getComponent<engine::Text>()->text(), "pareil");
    EXPECT_TRUE(controller()._linesList.empty());
}

TEST_F(StudyPanelsTest, LeavingTheCardsEmptiesThePanel) {
    openCardsWith({sentence("un", {}), sentence("deux", {})});
    press(model().learnWordBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
    harness->step(2);
    EXPECT_TRUE(controller()._allSentences.empty());
    EXPECT_TRUE(controller()._linesList.empty());
    int32_t rows = 0;
    for (engine::Transform* child : model().carouselDataPanel()->infoPanel->contentArea->children()) {
        if (!child->gameObject()->isDestroyed() && child->gameObject()->name != "Border") ++rows;
    }
    EXPECT_EQ(rows, 0);
}

TEST_F(StudyPanelsTest, TranslationAudioCarriesTheSessionOnlyToTheAppServerOverHttps) {
    auto* holder = engine::GameObject::createRect("SentenceAudio");
    auto* audio = holder->addComponent<CarouselAudioContentComponent>();
    // The local server speaks plain http, and another host is another host: neither gets the session.
    for (const std::string& address : {server->baseAddress() + "/index.php/app/translate", std::string("https://elsewhere.example/translate")}) {
        SCOPED_TRACE(address);
        server->recorder().clear();
        int32_t answers = 0;
        bool clip = true;
        audio->getTranslationAudio(address, [&](std::shared_ptr<engine::AudioClip> received) {
            ++answers;
            clip = received != nullptr;
        });
        ASSERT_TRUE(driveUntil([&] { return answers > 0; }));
        EXPECT_FALSE(clip);
        EXPECT_TRUE(server->recorder().requestsTo("/index.php/app/translate").empty());
    }
}

}  // namespace
}  // namespace journeytest
