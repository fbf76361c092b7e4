/*
 * Exercises the profile scene and its parts: choosing a photo, leaving the screen, scrolling by
 * drag, and the figures computed from the journey's records. Some tests load the whole scene and
 * find its components; others build one panel on a bare canvas and call its handlers directly.
 * User type and language go into the shared managers before the scene or panel under test is made.
 * Work that ends at the server is waited for by driving frames, while changes made within a call
 * are checked right after it.
 */
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/LeaderboardProfileInfo.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SettingsActions.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

class Profile : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
    }

    // Returns null when the scene has no such component. Each call loads the scene again, so a
    // pointer from an earlier call must not be used after it.
    LeaderboardSceneComponent* open() {
        harness->loadScene("Scene_Leaderboard");
        harness->step(5);
        return engine::GameObject::findObjectOfType<LeaderboardSceneComponent>();
    }
    static std::string photoPath() { return CacheManager::instance().cacheLocation + "/" + ana.id + ".png"; }
    // Changes the stored user in place, so it has to run before open() for the scene to see it
    // from the start.
    static void setAdultEducation() {
        UserDataManager::instance().userData()->userInstitution->institutionType =
            DataDefsManager::instance().institutionDefs.typeAdultEducation;
    }
};

TEST_F(Profile, AChosenAvatarIsUploadedCachedAndTheSceneReloads) {
    LeaderboardSceneComponent* scene = open();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->nameText->text(), "Ana ");
    scene->onAvatar();
    AddPhotoPanelComponent* photo = scene->addPhotoPanelComponent.get();
    ASSERT_TRUE(photo->isOpen());
    auto* chooser = photo->avatarPanel.get();
    // Index 1 below has to mean the same avatar in both lists, so their sizes are compared before
    // either is indexed.
    ASSERT_EQ(chooser->avatarObjects.size(), chooser->avatars.size());
    chooser->avatarObjects[1]->getComponent<engine::Button>()->press();
    EXPECT_EQ(photo->selectedTexture(), chooser->avatars[1]);
    // The chosen option takes the selected label, whatever its wording.
    EXPECT_EQ(chooser->avatarObjects[1]->getComponentInChildren<engine::Text>(true)->text(), social::text("avatarSelected"));

    photo->onQuit();
    ASSERT_TRUE(photo->confirmPanel->activeSelf());
    EXPECT_EQ(photo->confirmPopUp->uiHeaderText->text(), "Save changes?");
    // Confirming closes the panel and writes the cached picture within the call; the upload
    // arrives later, which is why the request has to be waited for.
    photo->confirmPopUp->onOK();
    EXPECT_FALSE(photo->isOpen());
    EXPECT_TRUE(exists(photoPath()));
    const std::string upload = path(Service::App, "userphotoupload");
    ASSERT_TRUE(driveUntilReceived(upload));
    const auto request = lastTo(upload);
    const auto* file = request.form.file("userPhoto");
    ASSERT_TRUE(file);
    // The upload is a JPEG although the cached copy has a .png name, so the two files are checked
    // separately.
    EXPECT_EQ(file->fileName, "ana_example_com.jpg");
    EXPECT_EQ(file->contentType, "image/jpeg");
    // The old pointer serves as an identity to compare with and is not read, since its scene may
    // already be gone. A texture on the new image shows that the reloaded scene has a picture to
    // display.
    ASSERT_TRUE(driveUntil([&] {
        auto* reloaded = engine::GameObject::findObjectOfType<LeaderboardSceneComponent>();
        return reloaded && reloaded != scene && reloaded->userImage->texture != nullptr;
    }));
}

// Four rounds end without a change: quitting with nothing picked, cancelling after a pick,
// cancelling again with that pick still held, and a crop that returns no picture.
TEST_F(Profile, QuittingWithoutAChoiceOrWithCancelChangesNothing) {
    std::vector<bool> modified;
    auto* canvas = social::makeSceneCanvas();
    AddPhotoPanelComponent* photo = social::makeAddPhotoPanel(canvas->transform());
    auto listen = [&] {
        // Added afresh in each round. The final count of four, one entry a round, also shows that
        // a listener is not called again in a later round.
        photo->addListenerOnComplete(AddPhotoPanelComponent::CompleteListener(
            [&](const AddPhotoCompleteEvent& e) { modified.push_back(e.modified); }));
    };
    photo->showPanel();
    listen();
    photo->onQuit();
    photo->showPanel();
    listen();
    photo->avatarPanel->_onAvatarSelect(0);
    photo->onQuit();
    photo->confirmPopUp->onCancel();
    // The earlier pick stays and asks again.
    photo->showPanel();
    listen();
    photo->onQuit();
    EXPECT_TRUE(photo->confirmPanel->activeSelf());
    photo->confirmPopUp->onCancel();
    // A crop that ends without a picture changes nothing either.
    photo->showPanel();
    listen();
    photo->_onCropComplete(nullptr);
    EXPECT_FALSE(photo->isOpen());
    EXPECT_EQ(modified, (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(exists(photoPath()));
    // Gives an upload started by mistake a few frames to reach the server before the recorder is
    // checked.
    harness->step(3);
    EXPECT_TRUE(server->recorder().requestsTo(path(Service::App, "userphotoupload")).empty());
}

TEST_F(Profile, StudentsCannotPickAPhotoAndACropIsAlways250Square) {
    profile().isStudent = true;
    auto* canvas = social::makeSceneCanvas();
    AddPhotoPanelComponent* photo = social::makeAddPhotoPanel(canvas->transform());
    photo->showPanel();
    EXPECT_FALSE(photo->choosePhotoButton->gameObject()->activeSelf());
    // 611 by 433 is neither square nor a multiple of 250, so both axes are really resampled. A
    // flat colour must survive that: the green at the centre stays at 0.4 within 0.01.
    auto big = std::make_shared<engine::Texture>(611, 433);
    big->fill(engine::Color{0.2f, 0.4f, 0.6f, 1});
    const auto resized = resizeBilinear(*big, 250, 250);
    EXPECT_EQ(resized->width(), 250);
    EXPECT_EQ(resized->height(), 250);
    EXPECT_NEAR(resized->getPixel(125, 125).g, 0.4f, 0.01f);
    // The panel gets the full-size crop and has to shrink it itself; the picture is read back from
    // the cache file to check that. A finished crop closes the panel without asking for
    // confirmation.
    photo->_onCropComplete(big);
    auto cached = engine::Texture::loadFile(photoPath());
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->width(), 250);
    EXPECT_FALSE(photo->isOpen());
}

TEST_F(Profile, AdultLearnersGetNoPickerAndExitsFollowTheStoredContent) {
    setAdultEducation();
    LeaderboardSceneComponent* scene = open();
    scene->onAvatar();
    EXPECT_FALSE(scene->addPhotoPanelComponent->isOpen());
    // No categories of the journey's language are stored.
    scene->Back();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_MainMenu");
    // Back() has left the profile, so the scene is opened again and the pointer replaced before
    // onSettings() is tried.
    scene = open();
    scene->onSettings();
    harness->step();
    EXPECT_EQ(sceneName(), "Scene_Settings");
}

TEST_F(Profile, TheProfileCarriesTheAccountCardAndTheStreakPanel) {
    ASSERT_TRUE(open());
    auto* user = engine::GameObject::findObjectOfType<UserProfileComponent>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userNameText->text(), "Ana");
    EXPECT_EQ(user->userDescriptionText->text(), ana.id);
    auto* info = engine::GameObject::findObjectOfType<LeaderboardProfileInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->userImage->gameObject()->activeSelf());

    auto* streak = engine::GameObject::findObjectOfType<LeaderboardStreak>();
    ASSERT_NE(streak, nullptr);
    EXPECT_FALSE(streak->title->text().empty());
    ASSERT_TRUE(driveUntilReceived(path(Service::App, "streaks")));
    // A request that has reached the server does not mean that the answer is on the card, so the
    // text is waited for separately.
    ASSERT_TRUE(driveUntil([&] { return !streak->streakText->text().empty(); }));
    EXPECT_NE(streak->streakText->text(), "Sorry, you need to be online to do this.");
}

TEST_F(Profile, ADragOverAGapBetweenTheCardsScrollsTheList) {
    ASSERT_TRUE(open());
    auto* list = harness->findComponent<engine::ScrollRect>("Canvas/Profile/ListArea/ScrollView");
    ASSERT_NE(list, nullptr);
    harness->step(5);
    // 1 is the top. Starting there leaves room to scroll down, so a later value under 0.9 shows
    // that the drag moved the list.
    ASSERT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3f);
    // The leaderboard's title row holds only its label: nothing under the finger but the list.
    const engine::Vector2 from =
        engine::UiSystem::screenBounds(harness->find("Canvas/Profile/ListArea/ScrollView/Content/XPLeaderboardTitle")
                                           ->rectTransform())
            .center();
    harness->drag(from, {from.x, from.y + 300});
    harness->step(30);
    EXPECT_LT(list->verticalNormalizedPosition(), 0.9f);
}

TEST_F(Profile, AMouseDragOverTheRanksScrollsTheProfile) {
    ASSERT_TRUE(open());
    auto* list = harness->findComponent<engine::ScrollRect>("Canvas/Profile/ListArea/ScrollView");
    ASSERT_NE(list, nullptr);
    // The ranked list inside the profile, once its ranks have come: its rows all show, so it has
    // nothing of its own to scroll.
    engine::ScrollRect* ranks = nullptr;
    ASSERT_TRUE(driveUntil([&] {
        // The search can return the outer list itself as well as lists outside the board, so both
        // are ruled out.
        for (auto* inner : list->gameObject()->getComponentsInChildren<engine::ScrollRect>()) {
            if (inner != list && inner->getComponentInParent<FSMLeaderboardsComponent>()) ranks = inner;
        }
        return ranks != nullptr;
    }));
    harness->step(30);
    // A taller ranked list could take the drag for itself, and the outer position would then prove
    // nothing.
    ASSERT_LE(ranks->content->rect().height, ranks->viewport->rect().height);
    ASSERT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3f);
    const engine::Rect onScreen = engine::UiSystem::screenBounds(ranks->viewport.get());
    const engine::Vector2 from{onScreen.center().x, onScreen.y + onScreen.height - 40};
    engine::Input::injectPointerMove(from);
    engine::Input::injectPointerButton(0, true, from);
    harness->step();
    // Six moves of 50 with a frame after each, so the drag is seen as motion from 50 up to 300;
    // the release comes at that last point.
    for (int i = 1; i <= 6; ++i) {
        engine::Input::injectPointerMove({from.x, from.y + 50.0f * float(i)});
        harness->step();
    }
    engine::Input::injectPointerButton(0, false, {from.x, from.y + 300});
    harness->step(30);
    EXPECT_LT(list->verticalNormalizedPosition(), 0.9f);
}

TEST_F(Profile, SettingsActionsLeaveThroughTheScreenTheyAreOn) {
    struct Case {
        const char* scene;
        bool redownload;
        const char* target;
    } cases[] = {{"Scene_Leaderboard", true, "Scene_Login"},
                 {"Scene_Leaderboard", false, "Scene_LanguageSelect"},
                 {"Scene_Settings", true, "Scene_SourceSelect"},
                 {"Scene_Settings", false, "Scene_MainMenu"}};
    // Each action leaves the scene, so every case loads its own again. The same call ends
    // elsewhere depending on the scene: downloading again goes to the login from the profile, but
    // to the source choice from the settings.
    for (const auto& c : cases) {
        harness->loadScene(c.scene);
        harness->step(2);
        auto* actions = engine::GameObject::findObjectOfType<SettingsActions>();
        // A scene that does not hold the component gets one on a fresh object, so the action still
        // runs with that scene loaded.
        if (!actions) actions = engine::GameObject::create("Actions")->addComponent<SettingsActions>();
        if (c.redownload) {
            actions->RedownloadLanguages();
        } else {
            actions->GoToMyLanguages();
        }
        harness->step();
        EXPECT_EQ(sceneName(), c.target) << c.scene << (c.redownload ? " redownload" : " languages");
    }
}

// Lays out five categories in two levels so that the figures can be worked out by hand. Four of
// them get a game record through game(), with three learnt words each; A is left without one.
class Statistics : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Level 1: A (no game record), B (40 000: ends the level), C (60 000, never reached).
        // Level 2: D (exactly 50 000, one play), E (75 000).
        setContent({{"A", "1", 2, true, 100}, {"B", "1", 3, true, 200}, {"C", "1", 1, true, 300},
                    {"D", "2", 4, true, 400}, {"E", "2", 110, true, 1}});
        auto& journey = addJourney("ENG_FRE");
        auto game = [&](const char* id, int32_t plays, int32_t score) {
            auto& record = addCategoryRecord(journey, id);
            record.gameData->playCount = plays;
            record.gameData->highScore = score;
            record.categoryWordCount = 3;
        };
        game("B", 2, 40000);
        game("C", 5, 60000);
        game("D", 1, 50000);
        game("E", 3, 75000);
        // game("E") has to run before this loop, because it makes the record that find() returns
        // here.
        for (const char* lesson : {"E_1", "E_2", "E_3"}) {
            journey.categories.find("E")->second->completedLessons.emplace_back(lesson, true, 0);
        }
    }
};

// Level 1 adds no played game, since the scan ends at B and does not reach C's 60,000. In level 2
// D's exact 50,000 is enough and E follows, which makes 2. A game counts once whatever its plays:
// D and E have four plays between them.
TEST_F(Statistics, TheGameScanStopsALevelAtItsFirstWeakGame) {
    EXPECT_EQ(LeaderboardStats::getHighestScore(), 75000);
    EXPECT_EQ(LeaderboardStats::getGamesPlayed(), 2);
    EXPECT_EQ(LeaderboardStats::getTotalGames(), 5);
    // The lesson counts add up to 2 + 3 + 1 + 4 + 110 = 120, of which the three completed ones
    // belong to E.
    EXPECT_EQ(LeaderboardStats::getTotalLessons(), 120);
    EXPECT_EQ(LeaderboardStats::getTotalLessonsLearnt(), 3);
    // Words add up to 100 + 200 + 300 + 400 + 1 = 1001, and the learnt ones to 4 records times 3 =
    // 12.
    EXPECT_EQ(LeaderboardStats::getTotalWords(), 1001);
    EXPECT_EQ(LeaderboardStats::getWordLearnt(), 12);
}

TEST_F(Statistics, ThePanelAndTheReportCardShowTheFigures) {
    // In Spanish, where a caption and its untranslated twin differ.
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    auto* canvas = social::makeSceneCanvas();
    LeaderboardStats* stats = social::makeStatsPanel("Stats", canvas->transform(), true);
    auto dispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("Test");
    stats->initLeaderBoardStats(dispatcher);
    EXPECT_EQ(stats->myStats->text(), "Mis estadísticas");
    EXPECT_EQ(stats->xpText->text(), "XP obtenidos: ");
    EXPECT_EQ(stats->lessonsCount->text(), "3/120");
    EXPECT_EQ(stats->highScoreCount->text(), "75,000");
    EXPECT_EQ(stats->wordsLearnedCount->text(), "12");
    EXPECT_EQ(stats->xpCount->text(), std::to_string(UserDataManager::instance().getJourneyXP()));
    // The panel listens on the dispatcher it was given, and this event turns its caption to the
    // untranslated text; with English loaded the two could not be told apart.
    dispatcher->dispatch(SourceTextEvent());
    EXPECT_EQ(stats->xpText->text(), "XP Achieved: ");

    // Without content the panel must show zeros, even though the journey still holds three
    // completed lessons and a score of 75,000. It is given no dispatcher this time, and the old
    // one is destroyed afterwards.
    LanguageDataManager::instance().setCategoriesData(nullptr);
    stats->initLeaderBoardStats(nullptr);
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(dispatcher);
    EXPECT_EQ(stats->lessonsCount->text(), "0/0");
    EXPECT_EQ(stats->highScoreCount->text(), "0");
}

TEST_F(Statistics, TheReportCardOfAnAdultLearnerTakesTheWorkplaceColour) {
    UserDataManager::instance().userData()->userInstitution->institutionType =
        DataDefsManager::instance().institutionDefs.typeAdultEducation;
    auto* canvas = social::makeSceneCanvas();
    engine::GameObject* cardObject = social::makeRect("Card", canvas->transform());
    auto* card = cardObject->addComponent<UserReportProfileComponent>();
    auto text = [&](const char* name) { return social::makeText(name, cardObject->transform(), ""); };
    card->txt_name = text("Name");
    card->txt_words = text("Words");
    card->txt_lessons = text("Lessons");
    card->txt_games = text("Games");
    card->profileText = social::makeImage("Header", cardObject->transform(), nullptr, engine::Color::white());
    // The card writes its texts and colour during this step, so the fields it fills have to be
    // assigned before it.
    harness->step();
    EXPECT_EQ(card->txt_name->text(), "Ana");
    EXPECT_EQ(card->txt_words->text(), "12/1,001");
    EXPECT_EQ(card->txt_lessons->text(), "3/120");
    EXPECT_EQ(card->txt_games->text(), "2/5");
    EXPECT_EQ(card->profileText->color, DataDefsManager::instance().colourDefs.appAdultBlue.toColor());
}

}  // namespace
}  // namespace socialtest
