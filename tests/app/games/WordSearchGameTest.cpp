/*
 * Plays the letter grid game with a simulated finger or mouse and checks its selection, scoring,
 * hints, skip, how-to-play screen, pictures and sounds. startWordSearch brings up a round, and
 * dragThrough then moves the pointer over tiles taken from game->positions, the cells of the
 * answer in order. Injected input takes effect as frames are stepped, so the tests alternate
 * between sending and stepping. WordSearchSoundsTest adds a sound recording on the same time line,
 * and its checks compare clip starts with moments noted during play.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/games/word/FSMWordSearch.h"
#include "app/games/word/WordSearchGameComponent.h"
#include "app/games/word/WordSearchIntroComponent.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

class WordSearchGameTest : public gamestest::GameSceneTest {
protected:
    void startWordSearch(bool tutorialSeen = true) {
        // Has to be in the profile before play begins: with the how-to-play still unseen, the grid
        // stays empty until that screen closes.
        if (tutorialSeen) UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("wordsearchIntroTutorial");
        openScene();
        onlyRotate({2});
        play();
        harness->step(4);
        // Left without a fatal check here, so game may be null on return and a test that uses it
        // asserts it first.
        game = WordSearchGameComponent::Instance();
        if (!game) {
            for (const auto& line : harness->log()) ADD_FAILURE() << line.text;
        }
    }

    engine::Vector2 centreOf(GridDataModel* tile) const {
        const engine::Rect r = engine::UiSystem::screenBounds(tile->rectTransform());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    enum class Pointer { Finger, Mouse };

    // One finger (or the mouse with its button held) through the centres of the cells, a few frames
    // per cell.
    void dragThrough(const std::vector<GridGenerator::Cell>& cells, Pointer pointer = Pointer::Finger) {
        // An empty path has no first cell to press on. The ASSERT ends just this helper, and the
        // calling test goes on to its own checks.
        ASSERT_FALSE(cells.empty());
        auto send = [pointer](engine::TouchPhase phase, engine::Vector2 at) {
            if (pointer == Pointer::Finger) {
                engine::Input::injectTouch(0, phase, at);
                return;
            }
            // The pointer is moved before the button changes, so press and release happen at the
            // given point. Between them no button event is sent, which keeps the button held
            // through the moves.
            engine::Input::injectPointerMove(at);
            if (phase == engine::TouchPhase::Began) engine::Input::injectPointerButton(0, true, at);
            if (phase == engine::TouchPhase::Ended) engine::Input::injectPointerButton(0, false, at);
        };
        engine::Vector2 at = centreOf(game->tileAt(cells[0][0], cells[0][1]));
        send(engine::TouchPhase::Began, at);
        harness->step(1);
        // The first cell is visited too, although the pointer already rests on it; its six moves
        // stay in place and only the jitter shifts the pointer.
        for (size_t i = 0; i < cells.size(); ++i) {
            const engine::Vector2 to = centreOf(game->tileAt(cells[i][0], cells[i][1]));
            for (int f = 1; f <= 6; ++f) {
                // Runs from 1/6 to 1, so the last of the six moves lands exactly on the tile's
                // centre. From x 100 to x 160 the pointer passes 110, 120 and so on up to 160.
                const float t = f / 6.0f;
                send(engine::TouchPhase::Moved, {at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
                harness->step(1);
            }
            // Jitter inside the tile so the move lands in its inner zone even without a threshold step.
            send(engine::TouchPhase::Moved, {to.x + 1, to.y});
            harness->step(1);
            // The next stretch starts from the centre and not from the jittered point, so the
            // one-pixel shifts don't add up.
            at = to;
        }
        send(engine::TouchPhase::Ended, at);
        harness->step(1);
    }

    WordSearchGameComponent* game = nullptr;
};

TEST_F(WordSearchGameTest, TheRoundShowsThePromptAGridAndEmptyAnswerSlots) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(flowState(), FSMGameEngineStates::In_Game);
    EXPECT_EQ(game->panel->transform()->childCount(), 16);
    EXPECT_FALSE(game->positions.empty());
    // Compares the first character with its own capital form, so "Cat" passes and "cat" fails.
    EXPECT_EQ(game->target.substr(0, 1), std::string(1, static_cast<char>(std::toupper(game->target[0]))));
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-wordsearch.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-wordsearch.png"));
}

// Behind the grid the background shows its decoration: the mountain, the snow field and the two
// trees (the right one the left one turned over), each picture in its place.
TEST_F(WordSearchGameTest, TheBackgroundShowsTheMountainTheSnowAndTheTrees) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    harness->step(2);
    // One captured frame serves all four pictures, so they are checked as they appear together.
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"mountain", "snow", "lTree", "rTree"}) {
        engine::GameObject* piece = engine::GameObject::find(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_TRUE(testsupport::showsPicture(*frame, piece->getComponent<engine::Image>(), 0.15f)) << name;
    }
}

TEST_F(WordSearchGameTest, AWrongDragResetsTheGridWithoutTakingTime) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    const float before = engine()->timer()->total_time;
    const GridGenerator::Cell first = game->positions[0];
    // The answer without its last letter is never the answer.
    std::vector<GridGenerator::Cell> prefix(game->positions.begin(), game->positions.end() - 1);
    // With an answer of four letters this drags over three tiles. The answer needs at least two
    // cells, since a shorter one would leave nothing to drag.
    dragThrough(prefix);
    // The wrong selection is still there just after the finger lifts and is cleared within the
    // next 0.4 s, so the size has to be read before that wait.
    EXPECT_EQ(game->selection.size(), prefix.size());
    EXPECT_TRUE(game->is_timer_active);
    harness->stepSeconds(0.4);
    EXPECT_TRUE(game->selection.empty());
    EXPECT_FALSE(game->tileAt(first[0], first[1])->highlighted);
    // The drag's own frames (seven a tile, one to begin and one to lift) and the 0.4 s wait.
    const float frames = 2.0f + 7.0f * static_cast<float>(prefix.size());
    // For a prefix of three tiles the drag takes 2 + 7 * 3 = 23 frames, about 0.38 s, which allows
    // 0.83 s in all with 0.05 s to spare. A time penalty of a second would break this limit.
    EXPECT_LE(engine()->timer()->total_time - before, frames / 60.0f + 0.4f + 0.05f) << "only frame time, no penalty";
    EXPECT_EQ(engine()->getScore(), 0);
}

TEST_F(WordSearchGameTest, TheMouseSpellsTheWordAsAFingerDoes) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    dragThrough(game->positions, Pointer::Mouse);
    // The timer stops when the word is accepted, so this flag tells a right drag from a wrong one
    // before any score exists.
    EXPECT_FALSE(game->is_timer_active) << "the word was recognised";
    harness->stepSeconds(3);
    EXPECT_EQ(engine()->getScore(), 1500);
}

TEST_F(WordSearchGameTest, ARightDragScoresAndTheNextGameFollows) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    dragThrough(game->positions);
    EXPECT_FALSE(game->is_timer_active) << "the word was recognised";
    harness->stepSeconds(3);
    EXPECT_EQ(engine()->getScore(), 1500);
    // The score is read before this second wait, while the first game's result is the only one in
    // it.
    harness->stepSeconds(3);
    EXPECT_GE(engine()->getRounds(), 3) << "a second game began";
}

TEST_F(WordSearchGameTest, TheHintMarksTheFirstLetterAndTheRevealFillsTheAnswerRow) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    // No input is sent, so the hint comes from waiting alone. It puts the first letter's tile into
    // selection, the same list a drag fills.
    harness->stepSeconds(6.6);
    EXPECT_TRUE(game->is_highlighted);
    ASSERT_EQ(game->selection.size(), 1u);
    EXPECT_EQ(game->selection[0]->row, game->first_row);
    // By now about 11.6 s have passed without input, enough for the whole answer to be shown.
    harness->stepSeconds(5);
    EXPECT_TRUE(game->is_revealed);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-wordsearch-reveal.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-wordsearch-reveal.png"));
}

TEST_F(WordSearchGameTest, SkipEndsTheRoundWithoutScore) {
    startWordSearch();
    ASSERT_NE(game, nullptr);
    // Calls the button directly and not through the pointer, so has_skipped can be checked without
    // stepping a frame.
    game->btn_option->getComponent<engine::Button>()->press();
    EXPECT_TRUE(game->has_skipped);
    harness->stepSeconds(5);
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_GE(engine()->getRounds(), 3);
}

TEST_F(WordSearchGameTest, TooFewWordsCancelTheRoundWithoutACountUp) {
    auto& lesson = *categoryRecord->lessons->at("L1");
    auto kept = std::make_shared<WordDataMap>();
    // The entries are taken from the lesson's present map, so the new one must be filled before it
    // replaces lesson.words. Two words are left, too few for a round.
    for (const char* id : {"W2", "W4"}) kept->insertOrAssign(id, lesson.words->at(id));
    lesson.words = kept;
    // The steps of startWordSearch are repeated here without fetching the component, because the
    // round is cancelled and the test looks at the engine's counters.
    UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("wordsearchIntroTutorial");
    openScene();
    onlyRotate({2});
    play();
    harness->step(6);
    EXPECT_GE(engine()->getRounds(), 3) << "the next game began at once";
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_FALSE(engine::GameObject::find("ScoreBox")) << "no count-up";
}

TEST_F(WordSearchGameTest, TheHowToPlayShowsOnceAndClosesByItself) {
    startWordSearch(false);
    auto* intro = engine::GameObject::findObjectOfType<WordSearchIntroComponent>();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-wordsearch-howto.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-wordsearch-howto.png"));
    // The component already exists while the how-to-play is open, but its tiles are built after
    // the screen closes. The same count is 16 further down.
    EXPECT_EQ(WordSearchGameComponent::Instance()->panel->transform()->childCount(), 0) << "the round waits for it";
    harness->stepSeconds(5.5);
    EXPECT_EQ(engine::GameObject::findObjectOfType<WordSearchIntroComponent>(), nullptr);
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("wordsearchIntroTutorial"));
    EXPECT_EQ(WordSearchGameComponent::Instance()->panel->transform()->childCount(), 16);
}

// The how-to-play's grid picture: the plain grid first, then after the hand's first move the
// picture of the next step, whose first chosen tile (top row, third column) is orange.
TEST_F(WordSearchGameTest, TheHowToPlayShowsTheGridPictureStepByStep) {
    startWordSearch(false);
    auto* intro = engine::GameObject::findObjectOfType<WordSearchIntroComponent>();
    ASSERT_NE(intro, nullptr);
    engine::Image* picture = intro->bg_intro.get();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr) << "the plain grid's picture";
    EXPECT_EQ(picture->sprite->texture()->name, "Wordsearch1");
    // Long enough for the first change of picture and short enough to come before the one after
    // it, as the white tile below shows.
    harness->stepSeconds(0.6);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->texture()->name, "Wordsearch2");
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Rect at = engine::UiSystem::screenBounds(picture->rectTransform());
    // A 4 x 4 grid over the square picture; a point of a tile beside its letter, rows from the top.
    auto tile = [&](int row, int column) {
        // Steps 0.08 of the picture's width, about a third of a tile, left of the tile's centre to
        // miss the letter. For column 2 that is 2.5/4 - 0.08 = 0.545 of the width.
        const float x = at.x + at.width * ((column + 0.5f) / 4 - 0.08f);
        // Screen y grows upwards while rows count from the top, hence the subtraction: row 0 lies
        // at 1 - 0.5/4 = 0.875 of the height.
        const float y = at.y + at.height * (1 - (row + 0.5f) / 4);
        return frame->getPixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
    };
    const engine::Color chosen = tile(0, 2);
    EXPECT_GT(chosen.r, 0.9f);
    EXPECT_NEAR(chosen.g, 0.6f, 0.1f);
    EXPECT_LT(chosen.b, 0.15f);
    const engine::Color plain = tile(1, 1);
    // White gives a sum near 3, while the orange accepted above reaches at most 1 + 0.7 + 0.15 =
    // 1.85, so the two can't be confused.
    EXPECT_GT(plain.r + plain.g + plain.b, 2.8f) << "the next tile of the path is still white";
}

// What the learner hears of the word search, with the music off so that the effects are heard alone.
class WordSearchSoundsTest : public WordSearchGameTest {
protected:
    void SetUp() override {
        WordSearchGameTest::SetUp();
        // The base set-up has to run first to provide the profile, and the music must be off
        // before startWordSearch opens the scene.
        UserDataManager::instance().userData()->userProfile->audioMusic = false;
        startWordSearch();
        // A fatal failure in SetUp keeps the test body from running, so the tests of this fixture
        // use game without a check of their own.
        ASSERT_NE(game, nullptr);
    }

    // The starts of `clip` in [from, to).
    static std::vector<double> starts(const soundcheck::SoundRecording& recording, const std::string& clip, double from,
                                      double to) {
        std::vector<double> found;
        for (const auto& heard : engine::testing::findClip(recording, *soundcheck::resourceClip(clip), from)) {
            // findClip takes just the lower limit, so the upper one is applied here. A clip that
            // starts exactly at `to` is left out, which lets neighbouring ranges share a limit
            // without counting a sound twice.
            if (heard.start < to) found.push_back(heard.start);
        }
        return found;
    }

    // Goes through a real touch at the button's centre, unlike the direct press in
    // SkipEndsTheRoundWithoutScore.
    void tapTheOptionButton() { harness->tap(engine::UiSystem::screenBounds(game->btn_option->rectTransform()).center()); }
};

TEST_F(WordSearchSoundsTest, EachTileTheDragTakesTicksThenTheWordSoundsRightAndTheScoreCountsUp) {
    // Created before the drag, because the ticks have to fall inside the recording; its seconds()
    // then serves as the clock for the moments below.
    soundcheck::SoundRecording recording;
    dragThrough(game->positions);
    const double released = recording.seconds();
    ASSERT_FALSE(game->is_timer_active) << "the word was recognised";
    ASSERT_TRUE(stepUntil([&] { return flowState() == FSMGameEngineStates::Score; }, 5));
    const double countUp = recording.seconds();
    // Keeps recording past the change to the score state, so that the count-up sound is there to
    // be found.
    harness->stepSeconds(0.5);

    EXPECT_EQ(starts(recording, "Audio/Games/WordSearch/TileMove", 0, released).size(), game->positions.size())
        << "one tick for each tile taken";
    EXPECT_TRUE(soundcheck::heardOnce(recording, *soundcheck::resourceClip("Audio/Games/GameCorrect"), released - 0.05,
                                      released + 0.1));
    EXPECT_TRUE(soundcheck::heardOnce(recording, *soundcheck::resourceClip("Audio/Games/ScoreIncrease"), countUp - 0.05,
                                      countUp + 0.1));
}

TEST_F(WordSearchSoundsTest, TheAnswerIsRevealedWithItsSoundOnce) {
    soundcheck::SoundRecording recording;
    // The limit of 15 s leaves room for the reveal, which comes within about 11.6 s of waiting.
    ASSERT_TRUE(stepUntil([&] { return game->is_revealed; }, 15));
    const double revealed = recording.seconds();
    harness->stepSeconds(3);
    const auto reveal = soundcheck::resourceClip("Audio/Games/WordSearch/Reveal");
    EXPECT_TRUE(soundcheck::heardOnce(recording, *reveal, revealed - 0.05, revealed + 0.05));
    // The search starts 0.05 s after the reveal to pass over the first sound, then covers the rest
    // of the three seconds.
    EXPECT_TRUE(soundcheck::notHeard(recording, *reveal, revealed + 0.05)) << "the first time only";
}

TEST_F(WordSearchSoundsTest, ASkipRevealsTheWordTileByTileWithASoundForEach) {
    soundcheck::SoundRecording recording;
    tapTheOptionButton();
    ASSERT_TRUE(game->has_skipped);
    const double skipped = recording.seconds();
    // The last tile of a four-letter word sounds 0.99 s after the skip; this waits 0.33 * 4 + 0.3
    // = 1.62 s, which takes it in and would also catch one sound too many.
    harness->stepSeconds(0.33 * static_cast<double>(game->positions.size()) + 0.3);
    const auto reveals = starts(recording, "Audio/Games/WordSearch/TileReveal", 0, recording.seconds());
    ASSERT_EQ(reveals.size(), game->positions.size()) << "one sound for each tile";
    // The first tile sounds at once and the others follow 0.33 s apart, so tile 2 is due 0.66 s
    // after the skip, give or take 0.05 s.
    for (size_t i = 0; i < reveals.size(); ++i) EXPECT_NEAR(reveals[i] - skipped, 0.33 * static_cast<double>(i), 0.05) << i;
}

}  // namespace
