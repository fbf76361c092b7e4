// The download of a category whose lessons are not on the device: the question, the progress of
// the media downloads, completion, cancel and the offline notice.

#include "app/data/LanguagesDownloadComponent.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

using clienttest::Fault;
using clienttest::Service;

// TRAVEL keeps its tile but loses its lessons, so a tap on it leads to the download question. The
// helpers go through the flow's model and therefore work only after the journey scene has loaded.
class CategoryDownloadTest : public JourneyFlowTest {
protected:
    void SetUp() override {
        JourneyFlowTest::SetUp();
        // Has to follow the base SetUp, which installs the content this looks up, and come before
        // the scene loads.
        forgetLessons("TRAVEL");
    }

    // Searches the tiles on each call, so a test that returns to the list does not keep a pointer
    // from an earlier visit. Gives null when no active tile has the title.
    LessonButton* travelTile() {
        for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
            if (tile->titleText->text() == "Les voyages") return tile;
        }
        return nullptr;
    }
    PopUpDialogControllerOption* question() {
        return model().categoryOptionPopUp()->getComponent<PopUpDialogControllerOption>();
    }
    PopUpDialogControllerStandard* offlineNotice() {
        return model().categoryOfflinePopUp->getComponent<PopUpDialogControllerStandard>();
    }
    LoadingPanelComponent* loading() { return model().loadingPanel()->getComponent<LoadingPanelComponent>(); }
    // The same path selects the request to disturb in faults() and the requests to count in
    // recorder(), so both speak of the words request alone.
    std::string wordsPath() const { return path(Service::Content, "getwordsv49"); }
};

TEST_F(CategoryDownloadTest, OkDownloadsLessonsAndMediaThenOpensTheCategory) {
    loadJourney();
    ASSERT_NE(travelTile(), nullptr);
    press(travelTile()->button.get());
    ASSERT_TRUE(model().categoryOptionPopUp()->activeSelf());
    EXPECT_EQ(question()->uiHeaderText->text(), "Les voyages");
    question()->onOK();
    EXPECT_FALSE(model().categoryOptionPopUp()->activeSelf());
    EXPECT_TRUE(model().loadingPanel()->activeSelf());
    // This wait has its own limit because the words and then the media of the whole category are
    // fetched before the lesson list opens.
    ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; }, 30));
    EXPECT_TRUE(LanguageDataManager::instance().hasWordData("TRAVEL"));
    // Pictures and audio of 4 lessons of 6 words: 1 + 4 x 6 x 2 = 49 items, 48 of them reported.
    EXPECT_FLOAT_EQ(loading()->maxFill(), 49.0f);
    EXPECT_FLOAT_EQ(loading()->currentFill(), 48.0f);
    const auto received = server->recorder().requestsTo(wordsPath());
    // One request brings the words of the whole category; asking lesson by lesson would give 4
    // here.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(value(received[0], "category"), "TRAVEL");
    EXPECT_EQ(value(received[0], "source"), "ENG");
    EXPECT_EQ(value(received[0], "target"), "FRE");
    // The lessons were written to the categories file as well.
    EXPECT_NE(read(LanguageDataManager::instance().categoriesFilePath()).find("TRAVEL_1"), std::string::npos);
}

TEST_F(CategoryDownloadTest, CancelOnTheQuestionStaysOnTheList) {
    loadJourney();
    press(travelTile()->button.get());
    question()->onCancel();
    // Frames run before the checks, so a request sent late despite the cancel would still be
    // counted.
    settle();
    EXPECT_EQ(state(), States::CategorySelect);
    EXPECT_FALSE(model().categoryOptionPopUp()->activeSelf());
    EXPECT_TRUE(server->recorder().requestsTo(wordsPath()).empty());
}

TEST_F(CategoryDownloadTest, CancelWhileTheWordsRequestRunsDropsItsReply) {
    loadJourney();
    // The stall holds the request open, and the wait for one received request makes sure the
    // cancel falls while it is running rather than before it was sent. The fault applies to the
    // next request only, so the second download further down goes through.
    server->faults().setNext(wordsPath(), Fault::stall());
    press(travelTile()->button.get());
    question()->onOK();
    ASSERT_TRUE(driveUntilReceived(1));
    loading()->onCancel();
    EXPECT_FALSE(model().loadingPanel()->activeSelf());
    settle();
    EXPECT_EQ(state(), States::CategorySelect);
    EXPECT_FALSE(LanguageDataManager::instance().hasWordData("TRAVEL"));

    // A new tap asks again and starts from the beginning.
    press(travelTile()->button.get());
    ASSERT_TRUE(model().categoryOptionPopUp()->activeSelf());
    question()->onOK();
    // One cancel listener per visit, however many downloads started.
    EXPECT_EQ(loading()->eventsDispatcher()->eventListenersCount<LoadingCancelEvent>(), 1);
    ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; }, 30));
    // The cancelled request and the new one: the second tap must not wait for, or reuse, the
    // first.
    EXPECT_EQ(server->recorder().requestsTo(wordsPath()).size(), 2u);
}

TEST_F(CategoryDownloadTest, AnEmptyReplyShowsTheOfflineNoticeWhichCancels) {
    loadJourney();
    server->faults().setNext(wordsPath(), Fault::empty());
    press(travelTile()->button.get());
    question()->onOK();
    ASSERT_TRUE(driveUntil([&] { return model().categoryOfflinePopUp->activeSelf(); }));
    EXPECT_EQ(offlineNotice()->uiHeaderText->text(), "You're offline");
    EXPECT_EQ(offlineNotice()->uiBodyText->text(),
              "Sorry, you need to be online to download new content.\nPlease check your connection and try again.");
    // Answering the notice ends the whole attempt: it closes the notice and the loading panel and
    // leaves the learner on the category list with no word data stored, so the next tap asks
    // again.
    offlineNotice()->onOK();
    EXPECT_FALSE(model().categoryOfflinePopUp->activeSelf());
    EXPECT_FALSE(model().loadingPanel()->activeSelf());
    settle();
    EXPECT_EQ(state(), States::CategorySelect);
    EXPECT_FALSE(LanguageDataManager::instance().hasWordData("TRAVEL"));

    // The notice answered a second time in the same visit is handled once again, not twice.
    server->faults().setNext(wordsPath(), Fault::error(500));
    press(travelTile()->button.get());
    question()->onOK();
    ASSERT_TRUE(driveUntil([&] { return model().categoryOfflinePopUp->activeSelf(); }));
    // Counted while the notice is open for the second time, before it is answered. A subscription
    // added at each showing would give 2 here.
    EXPECT_EQ(offlineNotice()->eventsDispatcher()->eventListenersCount<PopUpDialogControllerStandard::PressEvent>(), 1);
    offlineNotice()->onOK();
    EXPECT_FALSE(model().categoryOfflinePopUp->activeSelf());
}

TEST_F(CategoryDownloadTest, AWordsReplyThatIsNotJsonIsAFailedDownload) {
    loadJourney();
    // Both bodies come with status 200, so the status cannot reveal the failure. The first does
    // not parse at all; the second is valid JSON but an array, not the object that holds the
    // words. Each round ends on the list with TRAVEL still missing, which is what lets the next
    // round meet the question again.
    for (const char* body : {"<html>maintenance</html>", "[]"}) {
        SCOPED_TRACE(body);
        server->faults().setNext(wordsPath(), Fault::error(200, body));
        press(travelTile()->button.get());
        question()->onOK();
        ASSERT_TRUE(driveUntil([&] { return model().categoryOfflinePopUp->activeSelf(); }));
        EXPECT_EQ(offlineNotice()->uiHeaderText->text(), "You're offline");
        offlineNotice()->onOK();
        settle();
        EXPECT_EQ(state(), States::CategorySelect);
        EXPECT_FALSE(LanguageDataManager::instance().hasWordData("TRAVEL"));
    }
}

TEST_F(CategoryDownloadTest, TheHomeworkHandOverDownloadsWithoutAsking) {
    // Set before the scene loads, since the flow acts on it while starting.
    UserDataManager::instance().setHomeworkFlag(true, std::string("TRAVEL"));
    ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
    // loadJourney is not used here because it waits for the category list, whereas this start goes
    // on to the lessons by itself. The flow is tested for null first, as it does not exist until
    // the scene is up.
    ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::LessonSelect; }, 30));
    // The hand-over uses the flag up, so it does not stay set for a later visit.
    EXPECT_FALSE(UserDataManager::instance().getHomeworkFlag());
    EXPECT_TRUE(LanguageDataManager::instance().hasWordData("TRAVEL"));
}

// The categories as the server sends them, without their lessons: opening one downloads its words and
// their media into the cache, and the lesson's new-word card shows the word's picture.
class ServedCategoriesTest : public JourneyFlowTest {
protected:
    void SetUp() override {
        JourneyFlowTest::SetUp();
        auto* client = addClient<LanguagesDownloadComponent>();
        // Filled through a reference by the callback, so it has to be waited for before it is
        // parsed. The failure callback does nothing; a failed request shows as the wait running
        // out.
        std::string reply;
        client->startCategoriesDownload(language, [&](const std::string& text) { reply = text; }, [] {});
        ASSERT_TRUE(driveUntil([&] { return !reply.empty(); }));
        auto categories = engine::json::fromJson<std::shared_ptr<CategoriesDataModel>>(reply);
        ASSERT_TRUE(categories.ok());
        // Puts the server's categories in place of the sample content that the base SetUp
        // installed with its lessons.
        LanguageDataManager::instance().changeLanguage(*categories);
    }

    // The parts are joined as plain strings, so the cache location and the folder must bring their
    // own separators. The file name comes from the same function as in packFile, which is what
    // pairs a cached file with the one served.
    static std::string cached(const std::string& folder, const std::string& url) {
        return CacheManager::instance().cacheLocation + folder + CacheManager::getFileNamefromURL(url);
    }
    static std::string packFile(const std::string& kind, const std::string& url) {
        return (documents().parent_path() / "media" / kind / CacheManager::getFileNamefromURL(url)).string();
    }
};

TEST_F(ServedCategoriesTest, OpeningACategoryFetchesItsMediaAndTheNewWordCardShowsThePicture) {
    // Shows that the category really starts without words; otherwise the media checks below could
    // pass without a download.
    EXPECT_FALSE(LanguageDataManager::instance().hasWordData("NATURE"));
    loadJourney();
    LessonButton* nature = nullptr;
    for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
        if (tile->titleText->text() == "La nature") nature = tile;
    }
    ASSERT_NE(nature, nullptr);
    press(nature->button.get());
    auto* question = model().categoryOptionPopUp()->getComponent<PopUpDialogControllerOption>();
    ASSERT_TRUE(model().categoryOptionPopUp()->activeSelf());
    question->onOK();
    ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; }, 30));
    harness->step(3);

    // Every word's picture and sound, the flash-card video and the grammar lesson's video are the
    // server's files, now in the cache.
    const auto& caches = DataDefsManager::instance().cacheDefs;
    auto category = LanguageDataManager::instance().getCategoryByID("NATURE", false);
    ASSERT_TRUE(category && category->lessons);
    std::string grammarVideo;
    // Counted so that the loop cannot pass by finding no lessons or no words: 18 words must have
    // been compared.
    int32_t words = 0;
    for (const auto& [lessonID, lesson] : *category->lessons) {
        for (const auto& [wordID, word] : *lesson->words) {
            ++words;
            const auto picture = engine::Texture::loadFile(cached(caches.wordPindletsCache, word->iconURL));
            const auto served = engine::Texture::loadFile(packFile("pictures", word->iconURL));
            ASSERT_TRUE(picture && served) << wordID;
            // Pictures are compared as decoded pixels, the audio below byte for byte.
            EXPECT_EQ(picture->getPixels(), served->getPixels()) << wordID;
            EXPECT_EQ(read(cached(caches.wordAudioCache, word->audioURL)), read(packFile("audio", word->audioURL)))
                << wordID;
        }
        if (lesson->grammarLessonData && !lesson->grammarLessonData->videoURL.empty()) {
            grammarVideo = lesson->grammarLessonData->videoURL;
        }
    }
    EXPECT_EQ(words, 18);
    ASSERT_FALSE(grammarVideo.empty());
    // The lesson list can open before this video has arrived, so the file is waited for before its
    // size is compared with the served one.
    ASSERT_TRUE(driveUntil([&] { return engine::platform::Files::fileExists(cached(caches.wordVideoCache, grammarVideo)); }));
    EXPECT_EQ(read(cached(caches.wordVideoCache, grammarVideo)).size(), read(packFile("videos", grammarVideo)).size());

    openLesson(0);
    press(model().lessonFeatureSelectPanel()->lessonButton.get());
    ASSERT_TRUE(driveUntilScene("Scene_Lesson"));
    // Looks the lesson up anew on each call and gives null while it does not exist, so the wait
    // below can poll it from the first frame of the new scene.
    auto lessonArea = [] {
        auto* lesson = engine::GameObject::findObjectOfType<FSMLessonComponent>();
        return lesson ? lesson->controller().model().flashcardAreaComponent.get() : nullptr;
    };
    ASSERT_TRUE(driveUntil([&] {
        auto* area = lessonArea();
        return area && area->newWordHeader->activeSelf() && area->flashCard && area->flashCard->wordData;
    }, 30));
    // Gives the card time to come to rest, because the checks below compare its bounds with the
    // pixels of a single captured frame.
    harness->step(30);

    // The card draws the word's picture: where the picture is opaque, the screen shows its colour.
    auto& card = *lessonArea()->flashCard;
    const auto picture = engine::Texture::loadFile(packFile("pictures", card.wordData->iconURL));
    ASSERT_TRUE(picture);
    auto& note = card.noteGenerator;
    ASSERT_TRUE(note && note->iconImage && note->iconImage->texture);
    ASSERT_TRUE(note->iconImage->gameObject()->activeInHierarchy());
    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const engine::Rect shown = engine::UiSystem::screenBounds(note->iconImage->rectTransform());
    // In its proportions, on the card's face.
    EXPECT_NEAR(shown.width / shown.height,
                static_cast<float>(picture->width()) / static_cast<float>(picture->height()), 0.02f);
    const engine::Rect face = engine::UiSystem::screenBounds(note->rectTransform());
    EXPECT_TRUE(shown.x >= face.x && shown.y >= face.y && shown.x + shown.width <= face.x + face.width &&
                shown.y + shown.height <= face.y + face.height);
    // The blue face behind the card's white face shows nowhere, not even at the rounded corners.
    for (float cornerX : {face.x, face.x + face.width - 16}) {
        // With the loop around it this visits four squares of 16 by 16 pixels, one inside each
        // corner of the face, 1024 pixels in all.
        for (float cornerY : {face.y, face.y + face.height - 16}) {
            for (int32_t dy = 0; dy < 16; ++dy) {
                for (int32_t dx = 0; dx < 16; ++dx) {
                    const engine::Color c =
                        frame->getPixel(static_cast<int32_t>(cornerX) + dx, static_cast<int32_t>(cornerY) + dy);
                    // White has equal blue and red, a difference of 0, while a blue pixel has far
                    // more blue than red. Comparing the two channels lets grey shading pass as
                    // well.
                    EXPECT_LT(c.b - c.r, 0.1f) << "blue at " << cornerX + dx << ", " << cornerY + dy;
                }
            }
        }
    }
    int32_t compared = 0;
    for (float u : {0.16f, 0.5f, 0.84f}) {
        // Samples the middle row at three fractions of the width. For a picture 101 pixels wide, u
        // = 0.16 gives column 16, and on a card image 200 wide the matching screen point lies 32
        // from its left edge. Using width - 1 keeps the column inside the picture.
        const engine::Color expected = picture->getPixel(static_cast<int32_t>(u * (picture->width() - 1)), picture->height() / 2);
        // Where the picture is not opaque the card shows through, so the drawn colour would not
        // equal the picture's own.
        if (expected.a < 0.99f) continue;
        const engine::Color drawn = frame->getPixel(static_cast<int32_t>(shown.x + u * shown.width),
                                                    static_cast<int32_t>(shown.y + shown.height / 2));
        EXPECT_NEAR(drawn.r, expected.r, 0.08f) << u;
        EXPECT_NEAR(drawn.g, expected.g, 0.08f) << u;
        EXPECT_NEAR(drawn.b, expected.b, 0.08f) << u;
        ++compared;
    }
    // At least two of the three points must have been opaque; without this, a transparent picture
    // would pass with nothing compared.
    EXPECT_GE(compared, 2);
}

}  // namespace
}  // namespace journeytest
