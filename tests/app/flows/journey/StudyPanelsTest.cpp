// The sentence panel beside the word cards: one row per sentence, separator lines, and the filter
// that follows the card in front.

#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/data/ServerRequestSupport.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

// Opens the word cards of FOOD_1 with sentences chosen by the test, then reads the panel's rows
// and separator lines straight from the controller's lists. The sentences have to be stored before
// the journey loads, which openCardsWith() takes care of.
class StudyPanelsTest : public JourneyFlowTest {
protected:
    // The source gets a prefix so that it differs from the target, since a row with equal texts
    // hides its source. An empty word list means that the sentence belongs to every card.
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
        // Emptied so that no sentence from the lesson's own super challenges adds a row; the tests
        // count on exactly the rows they pass in.
        lesson->superChallengeData = std::make_shared<LessonSuperChallengeDataModel>();
        loadJourney();
        openCategory("Nourriture et boissons");
        openLesson(0);
        press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
        // The state changes before the panel has settled, so a few frames run before anything is
        // read.
        harness->step(3);
    }

    // One entry per sentence in the order passed in, hidden rows included, so index i stands for
    // sentence i. A missing row counts as hidden.
    std::vector<bool> rowsShown() {
        std::vector<bool> shown;
        for (auto& [row, words] : controller()._allSentences) shown.push_back(row && row->activeSelf());
        return shown;
    }
    // Lines only stand between rows, so this list is one shorter than the one for the rows: three
    // sentences give two entries, and a single one gives none.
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
    // Which card comes first is not fixed, so the expectation is worked out from the card that is
    // really in front.
    const bool coffeeInFront = frontWord() == "ENG_FRE_coffee";
    EXPECT_EQ(rowsShown(), (std::vector<bool>{coffeeInFront, true, false}));
    if (coffeeInFront) {
        // With the rows shown, shown and hidden, both lines are on, including the one after the
        // second row.
        EXPECT_EQ(linesShown(), (std::vector<bool>{true, true}));
    }

    // A sentence without linked words shows for every card; the others only for their word.
    for (int i = 0; i < 6; ++i) {
        // Read again on each pass, because the drag at the end of the pass brings another card to
        // the front. No frame runs in between, so the filter has to be up to date as soon as
        // onDrag returns.
        const std::string word = frontWord();
        EXPECT_EQ(rowsShown()[0], word == "ENG_FRE_coffee") << word;
        EXPECT_TRUE(rowsShown()[1]) << word;
        // No card carries the word this sentence is linked to, so it must stay hidden throughout.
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
    // The source's object is switched off while the target keeps its text, so the same sentence is
    // not shown twice.
    EXPECT_FALSE(row->transform()->find("SourceText")->gameObject()->activeSelf());
    EXPECT_EQ(row->transform()->find("TargetText")->gameObject()->getComponent<engine::Text>()->text(), "pareil");
    EXPECT_TRUE(controller()._linesList.empty());
}

TEST_F(StudyPanelsTest, LeavingTheCardsEmptiesThePanel) {
    openCardsWith({sentence("un", {}), sentence("deux", {})});
    press(model().learnWordBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
    // Gives the panel time to clear itself after the state has changed.
    harness->step(2);
    EXPECT_TRUE(controller()._allSentences.empty());
    EXPECT_TRUE(controller()._linesList.empty());
    int32_t rows = 0;
    for (engine::Transform* child : model().carouselDataPanel()->infoPanel->contentArea->children()) {
        // Destroyed rows may still be attached, and the border is not a row, so neither is
        // counted.
        if (!child->gameObject()->isDestroyed() && child->gameObject()->name != "Border") ++rows;
    }
    EXPECT_EQ(rows, 0);
}

TEST_F(StudyPanelsTest, TranslationAudioCarriesTheSessionOnlyToTheAppServer) {
    auto* holder = engine::GameObject::createRect("SentenceAudio");
    // The component works on a bare object, so no cards need to be open for this test.
    auto* audio = holder->addComponent<CarouselAudioContentComponent>();
    const auto fetch = [&](const std::string& address) {
        int32_t answers = 0;
        audio->getTranslationAudio(address, [&](std::shared_ptr<engine::AudioClip>) { ++answers; });
        EXPECT_TRUE(driveUntil([&] { return answers > 0; })) << address;
        // Waiting ends at the first answer; this check also rules out a caller being answered
        // twice.
        EXPECT_EQ(answers, 1) << address;
    };
    const std::string translate = "/index.php/app/translate";

    // The local app server speaks plain http on a loopback address: it gets the session values.
    server->recorder().clear();
    fetch(server->baseAddress() + translate);
    const auto received = server->recorder().requestsTo(translate);
    ASSERT_EQ(received.size(), 1u);
    const auto learner = server_requests::currentLearner();
    // With an empty session the comparison of digests below would say nothing about whether the
    // learner's values were sent.
    EXPECT_FALSE(learner.sessionID.empty());
    const auto field = [&](const char* name) {
        const std::string* value = received[0].form.value(name);
        // Keeps a field that was not sent apart from one sent with an empty value.
        return value ? *value : std::string("<absent>");
    };
    // The recorder keeps session values only as their digests.
    EXPECT_EQ(field("sessionID"), quorvia::server::RequestRecorder::fingerprint(learner.sessionID));
    EXPECT_EQ(field("sessionKey"), quorvia::server::RequestRecorder::fingerprint(learner.sessionKey));
    EXPECT_EQ(field("useOGG"), "true");

    // Another host or another loopback server gets nothing, and the caller hears no clip.
    for (const std::string& address : {std::string("https://elsewhere.example") + translate,
                                       "http://elsewhere.example" + translate, "http://127.0.0.1:1" + translate,
                                       "http://localhost:1" + translate}) {
        SCOPED_TRACE(address);
        // The first request has the same path and would otherwise still be in the record.
        server->recorder().clear();
        // Starts as true, so the check fails both when a clip arrives and when the callback does
        // not run at all.
        bool clip = true;
        audio->getTranslationAudio(address, [&](std::shared_ptr<engine::AudioClip> got) { clip = got != nullptr; });
        harness->step(3);
        EXPECT_FALSE(clip);
        // The addresses cover another host over https and over http, and loopback names with a
        // port other than the server's. A loopback host alone is therefore not enough: the address
        // has to be that of the app server itself.
        EXPECT_TRUE(server->recorder().requestsTo(translate).empty());
    }
}

}  // namespace
}  // namespace journeytest
