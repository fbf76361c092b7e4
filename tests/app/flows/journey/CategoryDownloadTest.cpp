// The download of a category whose lessons are not on the device: the question, the progress of
// the media downloads, completion, cancel and the offline notice.

#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

using clienttest::Fault;
using clienttest::Service;

class CategoryDownloadTest : public JourneyFlowTest {
protected:
    void SetUp() override {
        JourneyFlowTest::SetUp();
        forgetLessons("TRAVEL");
    }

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
    ASSERT_TRUE(driveUntil([&] { return state() == States::LessonSelect; }, 30));
    EXPECT_TRUE(LanguageDataManager::instance().hasWordData("TRAVEL"));
    // Pictures and audio of 3 lessons of 6 words: 1 + 3 x 6 x 2 = 37 items, 36 of them reported.
    EXPECT_FLOAT_EQ(loading()->maxFill(), 37.0f);
    EXPECT_FLOAT_EQ(loading()->currentFill(), 36.0f);
    const auto received = server->recorder().requestsTo(wordsPath());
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
    settle();
    EXPECT_EQ(state(), States::CategorySelect);
    EXPECT_FALSE(model().categoryOptionPopUp()->activeSelf());
    EXPECT_TRUE(server->recorder().requestsTo(wordsPath()).empty());
}

TEST_F(CategoryDownloadTest, CancelWhileTheWordsRequestRunsDropsItsReply) {
    loadJourney();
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
    EXPECT_EQ(server->recorder().requestsTo(wordsPath()).size(), 2u);
}

TEST_F(CategoryDownloadTest, AnEmptyReplyShowsTheOfflineNoticeWhichCancels) {
    loadJourney();
    server->faults().setNext(wordsPath(), Fault::empty());
    press(travelTile()->button.get());
    question()->onOK();
    ASSERT_TRUE(driveUntil([&] { return model().categoryOfflinePopUp->activeSelf(); }));
    EXPECT_EQ(offlineNotice()->uiHeaderText->text(), DataDefsManager::instance().text("offlineHeader"));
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
    EXPECT_EQ(offlineNotice()->eventsDispatcher()->eventListenersCount<PopUpDialogControllerStandard::PressEvent>(), 1);
    offlineNotice()->onOK();
    EXPECT_FALSE(model().categoryOfflinePopUp->activeSelf());
}

TEST_F(CategoryDownloadTest, AWordsReplyThatIsNotJsonIsAFailedDownload) {
    loadJourney();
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
    UserDataManager::instance().setHomeworkFlag(true, std::string("TRAVEL"));
    ASSERT_TRUE(harness->loadScene("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntil([&] { return flow() && flow()->currentState() == States::LessonSelect; }, 30));
    EXPECT_FALSE(UserDataManager::instance().getHomeworkFlag());
    EXPECT_TRUE(LanguageDataManager::instance().hasWordData("TRAVEL"));
}

}  // namespace
}  // namespace journeytest
