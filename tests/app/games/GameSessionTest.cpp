/*
 * Checks the session clock, the score keeping and the small display pieces of the game scene
 * against fixed numbers. The timer tests drive one timer by two routes, engine calls such as
 * addTime and direct ticks, and read the outcome from the bar's image, where fill and colour show
 * the time left. The score tests feed points into GameStats, first alone and then through the
 * engine. Tests that need frames step the harness, since flashes, countdowns, confetti and music
 * move on only as frames pass.
 */
#include <gtest/gtest.h>

#include "app/games/engine/GameMusicComponent.h"
#include "app/games/engine/GameSmallPieces.h"
#include "app/games/engine/GameScoreComponent.h"
#include "app/games/engine/GameStats.h"
#include "app/games/engine/GameTimeModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/games/GameEngineTestSupport.h"

namespace {

// Gives each test a timer with its own bar. The base SetUp has to run first because it supplies
// the engine and timer used here, and the bar is handed over before init so that the timer starts
// with it in place.
class GameTimerTest : public gamestest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bar = engine::GameObject::createRect("GE-Timer");
        image = bar->addComponent<engine::Image>();
        bar->addComponent<GameProgressViewAnimation>();
        timer->progress = bar;
        timer->init();
    }
    engine::GameObject* bar = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(GameTimerTest, AddTimeNeverGoesBelowZeroAndFlashesGreen) {
    // total_time counts time used, not time left: addTime lowers it and removeTime raises it. Here
    // 3 - 5 would be -2, so it stops at 0 and the bar is full.
    timer->total_time = 3;
    engine->addTime(5);
    EXPECT_FLOAT_EQ(timer->total_time, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    harness->step(1);
    EXPECT_FLOAT_EQ(image->color.g, 206 / 255.0f) << "the flash is green";
    harness->stepSeconds(0.7);
    EXPECT_EQ(image->color, engine::Color::white()) << "a flash ends in white";
}

TEST_F(GameTimerTest, RemoveTimeMovesTheBarEvenWhileStoppedAndRedBelowAQuarter) {
    timer->total_time = 60;
    engine->removeTime(20);
    EXPECT_FALSE(timer->is_active);
    EXPECT_FLOAT_EQ(timer->total_time, 80);
    // 60 + 20 gives 80 seconds used of 90, so 10/90 or about 0.11 of the bar is left, which is
    // under a quarter and turns it red.
    EXPECT_NEAR(image->fillAmount, 10.0f / 90.0f, 1e-6);
    EXPECT_EQ(image->color, DataDefsManager::instance().colourDefs.gameTileRed.toColor());
    // Setting the model directly moves the bar as well, with no call on the timer.
    timer->model->SetCurrent(0.9f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.9f);
    EXPECT_EQ(image->color, DataDefsManager::instance().colourDefs.gameTileRed.toColor())
        << "rising above a quarter keeps the red until a flash ends";
    harness->stepSeconds(0.7);
    EXPECT_EQ(image->color, engine::Color::white());
}

TEST_F(GameTimerTest, CountsOnlyWhileEnabledAndEndsAtTheFirstFrameThatFindsNinetySeconds) {
    timer->tick(1);
    EXPECT_FLOAT_EQ(timer->total_time, 0);
    engine->enableTimer();
    timer->tick(10);
    EXPECT_FLOAT_EQ(timer->total_time, 10);
    engine->disableTimer();
    timer->tick(10);
    EXPECT_FLOAT_EQ(timer->total_time, 10);

    // 10 + 79.5 makes 89.5. The first half-second tick finds 89.5, carries on and counts up to 90;
    // only the second tick finds 90 and stops the timer.
    engine->removeTime(79.5f);
    engine->enableTimer();
    timer->tick(0.5f);
    EXPECT_TRUE(timer->is_active) << "the check comes before the frame's time is counted";
    timer->tick(0.5f);
    EXPECT_FALSE(timer->is_active);
}

TEST_F(GameTimerTest, PerGameCountdownRoundsHalvesToEvenAndSendsGameOver) {
    engine::GameObject* label = engine::GameObject::createRect("Countdown");
    engine::GameObject::createRect("Text", label->transform())->addComponent<engine::Text>();
    auto* countdown = label->addComponent<GameTimerComponent>();
    int gameOvers = 0;
    engine->event_dispatcher->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<InteractionActionEvent>(
        [&](const InteractionActionEvent& e) { gameOvers += e.type == InteractionActionEvent::TYPE::GAME_OVER; }));
    countdown->init(3);
    countdown->prepare();
    countdown->is_started = true;
    const double start = engine::Time::unscaledTime();
    // Times are measured from start, not from the previous call, so advanceTo(1.6) after
    // advanceTo(1.4) steps about 0.2 seconds more. A call may overshoot by up to a frame of 0.02,
    // which is why the checks stay 0.1 away from the rounding points.
    auto advanceTo = [&](double at) {
        while (engine::Time::unscaledTime() - start < at) harness->step(1, 0.02);
    };
    advanceTo(1.4);
    // The display rounds the time left: 3 - 1.4 = 1.6 shows 2, and 3 - 1.6 = 1.4 shows 1. The game
    // ends when the rounded value reaches 0, at 2.6 with 0.4 left, not after the full 3 seconds.
    EXPECT_EQ(countdown->current_seconds, 2);
    advanceTo(1.6);
    EXPECT_EQ(countdown->current_seconds, 1);
    advanceTo(2.4);
    EXPECT_EQ(countdown->current_seconds, 1);
    EXPECT_EQ(gameOvers, 0);
    advanceTo(2.6);
    EXPECT_EQ(gameOvers, 1);
    advanceTo(3.5);
    EXPECT_EQ(gameOvers, 1) << "the countdown ends once";
    EXPECT_EQ(GameTimerComponent::format(125), "02:05");
}

TEST(GameStatsTest, HighScoreRaisesAreReportedOnceAndNeverAgainstZero) {
    GameStats fresh(0, 3, 1);
    fresh.updateScore(500);
    EXPECT_FALSE(fresh.isNewHighScore()) << "a stored high score of 0 is never beaten";
    EXPECT_TRUE(fresh.isGameHighScore());
    EXPECT_EQ(fresh.getHighScore(), 500);

    GameStats stats(1000, 3, 1);
    stats.updateScore(600);
    EXPECT_FALSE(stats.isNewHighScore());
    EXPECT_FALSE(stats.isGameHighScore());
    // updateScore adds to the score: 600 + 600 = 1200 passes the stored 1000, which then becomes
    // the previous high score.
    stats.updateScore(600);
    EXPECT_EQ(stats.getPreviousScore(), 600);
    EXPECT_EQ(stats.getScore(), 1200);
    EXPECT_EQ(stats.getHighScore(), 1200);
    EXPECT_EQ(stats.getPreviousHighScore(), 1000);
    // Reading isNewHighScore uses the report up, so the order of these checks matters.
    // isGameHighScore can still be read afterwards.
    EXPECT_TRUE(stats.isNewHighScore());
    EXPECT_FALSE(stats.isNewHighScore()) << "each raise is reported once";
    EXPECT_TRUE(stats.isGameHighScore());
    stats.updateScore(0);
    EXPECT_FALSE(stats.isNewHighScore());
}

TEST_F(GameTimerTest, UpdateScoreAddsTheTurnScoreOnlyWhenCalled) {
    engine->stats = GameStats(100, 0, 0);
    // The turn's points wait in current_max_score and reach the stats only through updateScore; 0
    // + 400 then beats the stored 100.
    engine->current_max_score = 400;
    EXPECT_EQ(engine->getScore(), 0);
    engine->updateScore();
    EXPECT_EQ(engine->getScore(), 400);
    EXPECT_EQ(engine->getHighScore(), 400);
    EXPECT_TRUE(engine->getIsNewHighScore());
}

TEST(GameScoreCountUpTest, StepsCutTowardZero) {
    // The steps are the score divided by 5, 4, 3, 2 and 1 with the fraction dropped: 1234 / 5 =
    // 246.8 gives 246. A score of 0 gives a single step instead of five.
    EXPECT_EQ(GameScoreComponent::countUpValues(1234), (std::vector<int32_t>{246, 308, 411, 617, 1234}));
    EXPECT_EQ(GameScoreComponent::countUpValues(0), (std::vector<int32_t>{0}));
}

TEST(GameTimeModelTest, SetCurrentClearsTheDirection) {
    GameTimeModel model(90);
    model.SetDirection(-1);
    EXPECT_EQ(model.GetDirection(), -1);
    model.SetCurrent(0.5f);
    EXPECT_EQ(model.GetDirection(), 0);
    EXPECT_FLOAT_EQ(model.Clone().GetCurrent(), 0.5f);
    EXPECT_EQ(model.toString(), "[GameTimeModel] overall:90 current:0.5");
}

}  // namespace

namespace {

TEST(GameSmallPiecesTest, LetterRowShowsBlanksForPlaceholders) {
    // A digit in the row stands for a letter not shown yet and becomes an underscore; letters are
    // put in upper case and joined by spaces.
    EXPECT_EQ(LetterHousing::compose({"a", "1", "c"}), "A _ C");
    EXPECT_EQ(LetterHousing::compose({"2", "3"}), "_ _");
    EXPECT_EQ(LetterHousing::compose({}), "");
}

class GamePiecesTest : public gamestest::EngineTest {};

TEST_F(GamePiecesTest, ConfettiBelowItsThresholdStartsAgain) {
    engine::GameObject* piece = engine::GameObject::createRect("Confetti");
    auto* confetti = piece->addComponent<ConfettiPiece>();
    harness->step(1);
    piece->rectTransform()->anchoredPosition = {40, -700};
    harness->step(1);
    EXPECT_EQ(piece->rectTransform()->anchoredPosition, (engine::Vector2{0, 0}));
    harness->step(1, 0.1);
    // The fall restarts from the origin at 150 units a second, so 0.1 seconds gives -15.
    EXPECT_NEAR(piece->rectTransform()->anchoredPosition.y, -15, 1e-3);
    EXPECT_TRUE(confetti->rotation == 0 || confetti->rotation == 1);
}

TEST_F(GamePiecesTest, MusicPlaysOnlyOnceActiveAndStopsForGood) {
    auto* music = host->addComponent<GameMusicComponent>();
    music->music.push_back(engine::AudioClip::create("GameBG1", 44100, 1, 44100));
    harness->step(2);
    ASSERT_NE(music->source.get(), nullptr);
    EXPECT_FALSE(music->source->isPlaying());
    music->setActive();
    harness->step(1);
    EXPECT_TRUE(music->source->isPlaying());
    music->stop();
    // Frames run on after stop because the component, once active, must not start another clip by
    // itself.
    harness->step(2);
    EXPECT_FALSE(music->source->isPlaying());
}

}  // namespace
