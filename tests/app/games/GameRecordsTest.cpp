/*
 * Covers the records and small components around a game: tuning data read from JSON, delayed touch
 * events, the description panel's fallback to text, and the figures on the intro and results
 * screens. The JSON tests need no runtime, and the component tests assemble their objects by hand.
 * The results tests open the game scene first, because they work on its live engine and flow
 * model.
 */
#include <gtest/gtest.h>

#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/OnObjectClick.h"
#include "app/games/engine/ResultStatComponent.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "tests/app/games/GameEngineTestSupport.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

TEST(GameDataTest, MissingKeysKeepTheirCreationValues) {
    // Only three of these keys are checked as read; "extra" is tolerated, and absent fields keep
    // defaults such as -1 for game_type.
    const auto read = engine::json::fromJson<GameData>(R"({"name":"X","points":900,"speed_modifier":1.5,"extra":true})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->name, "X");
    EXPECT_EQ(read->points, 900);
    EXPECT_DOUBLE_EQ(read->speed_modifier, 1.5);
    EXPECT_EQ(read->game_type, -1) << "no judge";
    EXPECT_EQ(read->incorrect, -1);
    EXPECT_EQ(read->gameText, "");
}

TEST(GameDataTest, EveryGameHasAReadableTuningAsset) {
    for (const char* name : {"WordTapGame", "WordMatchGame", "WordSearchGame", "WordBalloonGame", "WordSpinGame",
                             "WordFlipGame", "WordSpaceGame", "WordWireGame", "DominoGame", "RadarGame", "RozezuzGame",
                             "PlaneGame", "DivezGame", "DevozuGame", "VururaziGame", "DuvodUvadaGame", "BasketballGame",
                             "ToothyGame", "StarWordGame", "RacerGame"}) {
        const GameData data = GameData::load(std::string("Games/") + name);
        EXPECT_GT(data.points, 0) << name;
        // The default is -1, so this fails for an asset that cannot be loaded as well as for one
        // that lacks the key.
        EXPECT_GE(data.game_type, 0) << name;
    }
    EXPECT_EQ(GameData::load("Games/NoSuchGame").game_type, -1);
}

class GameEngineComponentsTest : public gamestest::EngineTest {};

TEST_F(GameEngineComponentsTest, TwoQuickTapsSendTwoTouchEventsEachAfterATenth) {
    std::vector<double> at;
    engine->event_dispatcher->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<ITouchEvent>(
        [&](const ITouchEvent& e) {
            EXPECT_NE(e.scene_object.get(), nullptr);
            at.push_back(engine::Time::unscaledTime());
        }));
    engine::GameObject* button = engine::GameObject::createRect("Button");
    auto* clicks = button->addComponent<engine::Button>();
    button->addComponent<OnObjectClick>();
    // Gives the new components a frame before the first press.
    harness->step(1);
    const double first = engine::Time::unscaledTime();
    clicks->press();
    // Three frames of 0.02 make 0.06 seconds, less than the 0.1 delay, so the second press comes
    // while the first event is still pending. Neither may cancel the other: they are due about 0.1
    // and 0.16 seconds after the first press, both within the 0.3 stepped below.
    harness->step(3, 0.02);
    clicks->press();
    harness->stepSeconds(0.3, 0.02);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0] - first, 0.1, 0.03);
    EXPECT_NEAR(at[1] - at[0], 0.06, 0.03);
}

TEST_F(GameEngineComponentsTest, AMissingPictureShowsTheTextsAndNoIcon) {
    engine::GameObject* panel = engine::GameObject::createRect("DescriptionPanel");
    engine::GameObject* prompt = engine::GameObject::createRect("Text", panel->transform());
    engine::GameObject* word = engine::GameObject::createRect("Text (1)", panel->transform());
    engine::GameObject* icon = engine::GameObject::createRect("Icon", panel->transform());
    auto* raw = icon->addComponent<engine::RawImage>();
    auto* description = panel->addComponent<DescriptionPanelIconComponent>();
    description->descriptionText = prompt;
    description->targetText = word;
    description->icon = icon;
    // Called by hand because the fields were filled only after addComponent().
    description->Awake();
    EXPECT_FALSE(raw->enabled());
    // Hidden first, so that the check below proves setIcon() turned the text back on.
    word->setActive(false);
    description->setIcon("https://example.com/pictures/none.png");
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(word->activeSelf());
    EXPECT_TRUE(prompt->activeSelf());
    // The component's enabled flag and the object's active flag are separate: Awake() switched the
    // image off and setIcon() switched it on again, while the inactive icon object keeps it from
    // showing.
    EXPECT_TRUE(raw->enabled());
}

class ResultsXpTest : public gamestest::GameSceneTest {};

TEST_F(ResultsXpTest, TheLastPassingThresholdInListOrderWins) {
    openScene();
    FSMGameEngineModel& model = FSMGameEngineComponent::find()->controller().model();
    // The list is out of order on purpose of the check: a score of 600 passes 100, 500 and 300,
    // and the last of them in the list gives 3 XP. Picking the highest threshold would give 5.
    model.game_thresholds = {std::make_shared<GameXpThreshold>(GameXpThreshold{100, 1}),
                             std::make_shared<GameXpThreshold>(GameXpThreshold{500, 5}),
                             std::make_shared<GameXpThreshold>(GameXpThreshold{300, 3})};
    engine()->stats = GameStats(600, 0, 0);
    auto model_ = std::make_shared<ResultStatModel>();
    ResultController controller(model_);
    // The 42 becomes the points shown, while XP comes from the 600 in the engine's stats; 42
    // itself would pass no threshold.
    EXPECT_TRUE(controller.message(ResultController::MESSAGE_MODEL_UPDATE, int32_t{42}));
    EXPECT_EQ(model_->GetXpScore(), 3);
    EXPECT_EQ(model_->GetPoints(), 42);
    EXPECT_EQ(model_->GetHighScore(), 600);
    // A score of 50 is below the lowest threshold, so XP must fall back to 0 and not keep the
    // earlier 3.
    engine()->stats = GameStats(50, 0, 0);
    controller.updateXp();
    EXPECT_EQ(model_->GetXpScore(), 0);
    // An unknown message number is reported as not handled.
    EXPECT_FALSE(controller.message(7, {}));
}

TEST_F(ResultsXpTest, ALearnerWithoutAGameRecordSeesZero) {
    // Removed before the scene opens, because the intro's text is read straight afterwards with no
    // further refresh.
    UserDataManager::instance().currentJourney()->categories.at("C1")->gameData = nullptr;
    openScene();
    auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->highscore->text(), "0");
}

}  // namespace
