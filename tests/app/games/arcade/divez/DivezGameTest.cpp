/*
 * Checks the Divez spelling game, first its pure string helpers and then whole turns played
 * through the harness. The string tests fix how a word is cut, masked and refilled; the fixture
 * then loads four known words, starts a turn and compares the fish and the shown word with tables
 * built from the same cutting rules. Which table applies depends on the engine's round speed, so
 * that has to be settled before a turn begins. Later tests cover judging, phrases, pausing,
 * clean-up of the pause handler, too few words, the picture and the looping sound.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/games/arcade/divez/DivezComponent.h"
#include "app/games/arcade/divez/DivezTemplates.h"
#include "app/games/arcade/divez/FSMDivez.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using arcadetest::Pointer;
using Init = FSMDivezStateInit;

// The game's number as startGame, onlyRotate and previousGame use it.
constexpr int32_t kDivez = 12;

TEST(DivezPiecesTest, WordsAreCutInTwoOrThreePieces) {
    struct Case {
        std::u16string word;
        std::vector<std::string> two;
        std::vector<std::string> three;
    };
    // Cut points are rounded down and the last piece takes the rest. For "perro", 5 / 2 = 2 gives
    // "pe" and "rro", and 5 / 3 = 1 gives "p", "e" and "rro". Words shorter than the number of
    // pieces get empty leading ones: 2 / 3 = 0 leaves the whole of "no" in the third.
    for (const Case& c : {Case{u"perro", {"pe", "rro"}, {"p", "e", "rro"}},
                          Case{u"a", {"", "a"}, {"", "", "a"}},
                          Case{u"no", {"n", "o"}, {"", "", "no"}},
                          Case{u"caballo", {"cab", "allo"}, {"ca", "ba", "llo"}},
                          Case{u"niño", {"ni", "ño"}, {"n", "i", "ño"}}}) {
        // The length counts UTF-16 units, in which the ñ of "niño" is one. In UTF-8 it takes two
        // bytes, so cutting by bytes could split the letter.
        const auto size = static_cast<int32_t>(c.word.size());
        EXPECT_EQ(Init::TwoWordChop(size, c.word), c.two);
        EXPECT_EQ(Init::ThreeWordChop(size, c.word), c.three);
    }
    // The first piece stays readable and the later ones become one underscore per letter, so the
    // mask still tells the word's length.
    EXPECT_EQ(Init::maskedPieces({"pe", "rro"}, false), (std::vector<std::string>{"pe", "___"}));
    EXPECT_EQ(Init::maskedPieces({"p", "e", "rro"}, true), (std::vector<std::string>{"p", "_", "___"}));
}

TEST(DivezPiecesTest, TheLongestPartIsCutAndTheLaterOfEqualParts) {
    std::vector<std::string> parts;
    EXPECT_EQ(Init::RemoveSpacing("el perro", parts), "perro");
    EXPECT_EQ(parts, (std::vector<std::string>{"el", "perro"}));
    // Both parts have three letters and the later one wins, so a part as long as the best so far
    // has to replace it.
    EXPECT_EQ(Init::RemoveSpacing("sal mar", parts), "mar");
    EXPECT_EQ(Init::RemoveSpacing("pez", parts), "pez");
    // The vector still held the parts of earlier phrases, so finding "pez" alone shows that each
    // call starts the list afresh.
    EXPECT_EQ(parts, (std::vector<std::string>{"pez"}));
}

TEST(DivezPiecesTest, AFoundPieceFillsItsPlaceInTheShownWord) {
    EXPECT_EQ(DivezComponent::fillPiece("p____ ", "e", 1), "pe___ ");
    EXPECT_EQ(DivezComponent::fillPiece("pe___ ", "rro", 2), "perro ");
    // The number is the piece's own place, not the next blank. The last piece can be found before
    // the middle one, and then the underscore between them has to stay for "e".
    EXPECT_EQ(DivezComponent::fillPiece("el p____ ", "rro", 2), "el p_rro ");
    // A piece never writes past its word.
    EXPECT_EQ(DivezComponent::fillPiece("g___ ", "toolong", 2), "g_to ");
}

// The round's words: every piece of every word differs, so each fish's piece tells whose it is.
const std::vector<std::pair<std::string, std::string>> kWords = {
    {"dog", "perro"}, {"cat", "gato"}, {"sun", "sol"}, {"end", "fin"}};

struct Expected {
    std::string shown;                // the word as first shown
    std::vector<std::string> hidden;  // the pieces to find, in the order they fill the word
};

// From the game's rules: two pieces (the first half rounded down, the rest; the rest hidden) up to
// round speed 3, three pieces (a third rounded down, another third, the rest; the last two
// hidden) from 4 on.
const std::map<std::string, Expected> kTwoPieces = {{"perro", {"pe___ ", {"rro"}}},
                                                     {"gato", {"ga__ ", {"to"}}},
                                                     {"sol", {"s__ ", {"ol"}}},
                                                     {"fin", {"f__ ", {"in"}}}};
// For the three-letter words 3 / 2 and 3 / 3 are both 1, so "sol" shows "s__ " in both tables and
// just the hidden pieces tell the two forms apart.
const std::map<std::string, Expected> kThreePieces = {{"perro", {"p____ ", {"e", "rro"}}},
                                                       {"gato", {"g___ ", {"a", "to"}}},
                                                       {"sol", {"s__ ", {"o", "l"}}},
                                                       {"fin", {"f__ ", {"i", "n"}}}};

// The helpers look their objects up again on each call instead of storing them, because fish,
// judge and controller belong to a turn and go when it is cleared. Tests start with startDivez
// unless they need other words.
class DivezGameTest : public arcadetest::ArcadeGameTest {
protected:
    void useWords(const std::vector<std::pair<std::string, std::string>>& pairs) {
        // The lessons are emptied first, so the round can draw from nothing but the given pairs
        // and expected() will know its word.
        for (auto& [id, lesson] : *categoryRecord->lessons) lesson->words->clear();
        addWords(pairs);
    }

    // A Divez turn at `roundSpeed`: the first turn of the session, begun again at that speed when
    // the session's own differs; taps are open once the judge has its camera.
    void startDivez(int32_t roundSpeed = -1) {
        useWords(kWords);
        startGame(kDivez);
        // The default of -1 keeps the session's own speed, and a speed that already matches needs
        // no restart.
        if (roundSpeed >= 0 && roundSpeed != engine()->round_speed) {
            engine()->clear();
            harness->step(1);
            // Speed and game are set between clear and begin: the number of pieces follows from
            // the round speed, so a later change would leave the running turn cut by the old one.
            engine()->round_speed = roundSpeed;
            engine()->current_game = GameList::Game::GAME_13;
            engine()->begin();
            harness->step(3);
        }
        ASSERT_NE(FSMDivezComponent::find(), nullptr);
        // Time to give back: the countdown cannot go below its start.
        harness->stepSeconds(1.5);
        // Until the judge reports gameStart a tap would not count, and a test would take that for
        // a wrong judgement.
        ASSERT_TRUE(judge()->gameStart);
    }

    static DivezComponent* judge() { return engine::GameObject::findObjectOfType<DivezComponent>(); }
    static std::vector<engine::GameObject*> fish() { return engine::GameObject::findGameObjectsWithTag("Player"); }
    static std::string pieceOf(engine::GameObject* one) { return fishText(one)->text; }

    // Reads the word the running controller has selected, so it needs a live game. The round picks
    // its word itself, which is why tests ask for it here instead of assuming one.
    std::string roundWord() const {
        const auto word = LanguageDataManager::instance().getWordByID("C1", FSMDivezComponent::find()->controller().model().selectedWordID);
        return word ? word->targetWord : "";
    }

    const Expected& expected() const {
        // The game's own threshold picks the table, so the expectation follows the speed in force.
        // at() throws for a word outside kWords, so tests with other words cannot use this.
        const auto& table = Init::threePieces(engine()->round_speed) ? kThreePieces : kTwoPieces;
        return table.at(roundWord());
    }

    // With equal set to false it returns the first fish that shows some other piece. Null means
    // that no fish fits.
    engine::GameObject* fishShowing(const std::string& piece, bool equal = true) {
        for (engine::GameObject* one : fish()) {
            if ((pieceOf(one) == piece) == equal) return one;
        }
        return nullptr;
    }

    // A fish that carries none of the hidden pieces.
    engine::GameObject* wrongFish() {
        const auto& hidden = expected().hidden;
        for (engine::GameObject* one : fish()) {
            // Both hidden pieces are excluded in the three-piece form, since the fish with either
            // of them would be a right answer.
            if (std::find(hidden.begin(), hidden.end(), pieceOf(one)) == hidden.end()) return one;
        }
        return nullptr;
    }

    static engine::GameObject* lastWord() {
        return GameSceneTools::child(engine::GameObject::find("DivezGame2D_Mobile(Clone)"), "lastWord");
    }

    // Hidden with the pieces once the word is complete.
    static std::string guessWords() {
        engine::Text* shown = GameSceneTools::text(engine::GameObject::find("DivezGame2D_Mobile(Clone)"),
                                                   "Visible Puzzle Words Parent/Visible Puzzle Words Clump/Guess Words");
        // The marker stands for a missing text object, which the test with too few words uses to
        // show that no puzzle was set up.
        return shown ? shown->text() : "(none)";
    }

    void tapFish(engine::GameObject* one, Pointer pointer) { press(ArcadeTap::screenPointOf(one->transform()->position()), pointer); }

    // Sprites are compared by pointer, so a match means the fish holds the very object that the
    // picture lookup returns, not a similar image.
    static std::shared_ptr<engine::Sprite> bodyOf(engine::GameObject* one) {
        return GameSceneTools::child(one, "Long Fish")->getComponent<engine::SpriteRenderer>()->sprite;
    }
};

TEST_F(DivezGameTest, FourFishCarryPiecesAndTheWordShowsWithItsLastPieceHidden) {
    startDivez();
    ASSERT_LT(engine()->round_speed, Init::threePieceSpeed);
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap CORRECT fish to spell");
    const auto word = LanguageDataManager::instance().getWordByID("C1", FSMDivezComponent::find()->controller().model().selectedWordID);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(GameSceneTools::descriptionText("Text (1)")->text(), word->sourceWord);
    EXPECT_EQ(guessWords(), expected().shown);
    std::set<std::string> pieces;
    for (engine::GameObject* one : fish()) pieces.insert(pieceOf(one));
    // Comparing as a set leaves the order of the fish open but requires four different pieces, one
    // from each word: "perro" gives "rro", "gato" gives "to".
    EXPECT_EQ(pieces, (std::set<std::string>{"rro", "to", "ol", "in"})) << "each fish shows its word's second piece";
    // Four places, each taken once.
    std::set<float> heights;
    // The height belongs to the fish's parent. Two fish in one place would shrink the set to three
    // and fail.
    for (engine::GameObject* one : fish()) heights.insert(one->transform()->parent()->localPosition().y);
    EXPECT_EQ(heights, (std::set<float>{4.43f, 1.13f, -5.46f, -2.44f}));
    EXPECT_FLOAT_EQ(engine::GameObject::find("Puzzle Word")->getComponent<engine::HorizontalLayoutGroup>()->spacing, -410);
    ASSERT_NE(lastWord(), nullptr);
    EXPECT_FALSE(lastWord()->activeSelf());
    EXPECT_EQ(engine()->games->previousGame(), kDivez);
}

TEST_F(DivezGameTest, FromRoundSpeedFourTheWordHasThreePiecesAndTwoHidden) {
    startDivez(4);
    EXPECT_EQ(guessWords(), expected().shown);
    // The three-piece form spaces the word differently, -320 against the -410 of two pieces.
    EXPECT_FLOAT_EQ(engine::GameObject::find("Puzzle Word")->getComponent<engine::HorizontalLayoutGroup>()->spacing, -320);
    for (const std::string& piece : expected().hidden) EXPECT_NE(fishShowing(piece), nullptr) << piece;
}

struct Round {
    Pointer pointer;
    bool right;
};

class DivezRoundsTest : public DivezGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(DivezRoundsTest, ATapIsJudgedOnceAndARightOneEndsTheTurnOnce) {
    const Round round = GetParam();
    startDivez();
    // At the starting speed the word has a single hidden piece, so one right tap completes it and
    // ends the turn.
    engine::GameObject* tapped = round.right ? fishShowing(expected().hidden.front()) : wrongFish();
    ASSERT_NE(tapped, nullptr);
    const float before = elapsed();
    const int32_t score = engine()->getScore();
    tapFish(tapped, round.pointer);
    if (!round.right) {
        // Elapsed time goes up on a mistake, 3 / 4 = 0.75 s. The margin allows for the clock,
        // which keeps running during the tap.
        EXPECT_NEAR(elapsed() - before, 0.75f, 0.05f) << "a quarter of the tuning's 3 incorrect seconds";
        EXPECT_EQ(engine()->getScore(), score);
        EXPECT_EQ(bodyOf(tapped), DivezPictures::sprite("Games/Divez/Long Fish_Wrong"));
        // The fish flashes, taking no tap, then takes one again.
        tapFish(tapped, round.pointer);
        // A second penalty would bring the difference to 1.5 s, so staying near 0.75 shows that
        // the flashing fish ignored the tap.
        EXPECT_NEAR(elapsed() - before, 0.75f, 0.1f);
        harness->stepSeconds(1);
        EXPECT_NE(bodyOf(tapped), DivezPictures::sprite("Games/Divez/Long Fish_Wrong"));
        // A new starting point is taken because the clock ran on during the wait, and the next
        // check is about one penalty alone.
        const float again = elapsed();
        tapFish(tapped, round.pointer);
        EXPECT_NEAR(elapsed() - again, 0.75f, 0.05f);
        EXPECT_EQ(scores, 0);
        EXPECT_EQ(guessWords(), expected().shown);
        return;
    }
    EXPECT_NEAR(elapsed() - before, -0.5f, 0.05f) << "a quarter of the tuning's 2 correct seconds";
    EXPECT_EQ(engine()->getScore(), score + 250) << "a quarter of the tuning's 1000 points";
    harness->step(2);
    engine::GameObject* last = lastWord();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->activeInHierarchy());
    EXPECT_EQ(GameSceneTools::textIn(last)->text(), roundWord());
    EXPECT_TRUE(engine::GameObject::findGameObjectsWithTag("Clump").empty()) << "the pieces give way to the word";
    // Another tap changes nothing.
    tapFish(fishShowing(expected().hidden.front(), false), round.pointer);
    EXPECT_EQ(engine()->getScore(), score + 250);
    harness->stepSeconds(3);
    EXPECT_EQ(scores, 1) << "the turn ends once, with the count-up";
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, DivezRoundsTest,
                         ::testing::Values(Round{Pointer::Touch, true}, Round{Pointer::Touch, false},
                                           Round{Pointer::Mouse, true}, Round{Pointer::Mouse, false}));

class DivezThreePiecesTest : public DivezGameTest, public ::testing::WithParamInterface<Pointer> {};

TEST_P(DivezThreePiecesTest, EachPieceFillsTheWordAndScoresAndTheSecondEndsTheTurn) {
    startDivez(4);
    // Copied before the first tap, so both taps and their checks work from the same word.
    const Expected want = expected();
    const int32_t score = engine()->getScore();
    const float before = elapsed();
    // Gathered just for the failure message, to show what the fish carried when a needed piece is
    // absent.
    std::string pieces;
    for (engine::GameObject* one : fish()) pieces += pieceOf(one) + " ";
    ASSERT_NE(fishShowing(want.hidden[0]), nullptr) << pieces;
    ASSERT_NE(fishShowing(want.hidden[1]), nullptr) << pieces;
    tapFish(fishShowing(want.hidden[0]), GetParam());
    EXPECT_EQ(engine()->getScore(), score + 250);
    EXPECT_NEAR(elapsed() - before, -0.5f, 0.05f);
    EXPECT_EQ(judge()->totalScore, 250);
    // Gives a wrongly ended turn time to reach its count-up, so the zero below means the round
    // really goes on.
    harness->stepSeconds(1);
    EXPECT_EQ(scores, 0) << "one piece found: the round goes on";
    tapFish(fishShowing(want.hidden[1]), GetParam());
    // The text is read straight after the tap, before time is stepped and the pieces give way to
    // the full word. The shown form ends in a space, hence the one added here.
    EXPECT_EQ(guessWords(), roundWord() + " ") << "both pieces written in";
    EXPECT_EQ(engine()->getScore(), score + 500);
    EXPECT_EQ(judge()->totalScore, 500) << "the running total is reported";
    harness->stepSeconds(3);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(skips, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, DivezThreePiecesTest, ::testing::Values(Pointer::Touch, Pointer::Mouse));

struct Phrase {
    std::string target;
    std::string shown;
};

class DivezPhrasesTest : public DivezGameTest, public ::testing::WithParamInterface<Phrase> {};

// Only the longest part of a phrase is cut, once, and the other parts show as they are.
TEST_P(DivezPhrasesTest, OnlyTheLongestPartIsHidden) {
    // The four words share one target, so whichever the round picks, the shown text has to be the
    // same. startDivez is not used because it would load kWords instead.
    useWords({{"a", GetParam().target}, {"b", GetParam().target}, {"c", GetParam().target}, {"d", GetParam().target}});
    startGame(kDivez);
    harness->step(4);
    EXPECT_EQ(guessWords(), GetParam().shown);
    EXPECT_EQ(engine::GameObject::find("Puzzle Word")->transform()->childCount(), 2u);
}

// In "casa rosa" the parts tie at four letters and the later is cut, 4 / 2 = 2, giving "ro__".
// "muy muy" shows that the cut goes by position and not by text, as the first "muy" stays whole.
INSTANTIATE_TEST_SUITE_P(Words, DivezPhrasesTest,
                         ::testing::Values(Phrase{"el perro", "el pe___ "}, Phrase{"casa rosa", "casa ro__ "},
                                           Phrase{"muy muy", "muy m__ "}));

TEST_F(DivezGameTest, PauseHidesTheFishAndMutesTheBubbles) {
    startDivez();
    engine::GameObject* bubbles = engine::GameObject::find("BubbleSound(Clone)");
    ASSERT_NE(bubbles, nullptr);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    EXPECT_FALSE(bubbles->getComponent<engine::AudioSource>()->enabled());
    // The tag search finds no hidden fish, so an empty list stands for hidden and the four found
    // after resuming are back in view.
    EXPECT_TRUE(fish().empty()) << "every fish hidden";
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
    EXPECT_TRUE(bubbles->getComponent<engine::AudioSource>()->enabled());
    EXPECT_EQ(fish().size(), 4u);
}

// A bubble sound that the pause has to make again belongs to the scene, so it goes with the game.
TEST_F(DivezGameTest, ABubbleSoundMadeAtPauseGoesWithTheGame) {
    startDivez();
    engine::destroy(engine::GameObject::find("BubbleSound(Clone)"));
    // The sound is removed and a frame run before the pause, so the object found afterwards has to
    // be one the pause made.
    harness->step(1);
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    engine::GameObject* bubbles = engine::GameObject::find("BubbleSound(Clone)");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_FALSE(bubbles->getComponent<engine::AudioSource>()->enabled()) << "silent while paused";
    EXPECT_EQ(bubbles->transform()->parent()->gameObject()->name, "DivezGame_Mobile(Clone)");
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
}

TEST_F(DivezGameTest, ThePauseHandlerIsRegisteredOnceAndGoesAtExit) {
    startDivez();
    FSMDivezPause* pause = engine::GameObject::findObjectOfType<FSMDivezPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->attached(), 1);
    // Other parts listen for the pause as well, so the test compares with the count during the
    // round instead of expecting zero.
    const int32_t during = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    tapFish(fishShowing(expected().hidden.front()), Pointer::Touch);
    // The round ends 2 s after the word is found, so 2.2 s is just past the Exit checked next.
    harness->stepSeconds(2.2);
    ASSERT_EQ(FSMDivezComponent::find()->currentState(), ArcadeStates::Exit);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), during - 1);
}

// A turn the countdown ends removes the game without its Exit: the handler goes with it.
TEST_F(DivezGameTest, APauseAfterTheGameHasGoneReachesNoHandlerOfIt) {
    startDivez();
    const int32_t during = listenersOf<GamePauseEvent>(*engine()->event_dispatcher);
    // Clearing the engine removes the game in mid-round, without passing through Exit, so the
    // handler has to be unregistered by its own removal.
    engine()->clear();
    harness->step(2);
    EXPECT_EQ(FSMDivezComponent::find(), nullptr);
    EXPECT_EQ(listenersOf<GamePauseEvent>(*engine()->event_dispatcher), during - 1);
    // These two have no check of their own: a handler still registered would run here on a game
    // that is gone.
    engine()->event_dispatcher->dispatch(GamePauseEvent(true));
    engine()->event_dispatcher->dispatch(GamePauseEvent(false));
}

TEST_F(DivezGameTest, WithoutWordsEveryTurnEndsAtOnce) { expectEveryTurnEndsAtOnce(kDivez); }

TEST_F(DivezGameTest, FewerThanFourWordsEndEveryTurnAtOnce) {
    // One word short of the four fish. The scene is started by hand, since startDivez would stop
    // at its check for a running game.
    useWords({{"dog", "perro"}, {"cat", "gato"}, {"sun", "sol"}});
    openScene();
    onlyRotate({kDivez});
    ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
    harness->step(30);
    EXPECT_GT(engine()->getRounds(), 3) << "each turn ended at once and the next began";
    EXPECT_EQ(engine()->getScore(), 0);
    EXPECT_EQ(guessWords(), "(none)");
}

// The first frame: four fish in their own colours swim under the word with its hidden piece.
// The piece is never mirrored, so it must move with the body when the fish turns: it stays on the
// tail's side of the body's middle, away from the eye, whichever way the fish faces.
TEST_F(DivezGameTest, APieceStaysClearOfTheEyeWhicheverWayTheFishFaces) {
    startDivez();
    // Right is tried twice so that turning back is covered as well as the first turn.
    for (const bool facingRight : {true, false, true}) {
        for (engine::GameObject* one : fish()) {
            // The animator sits on the fish's parent, and the frames stepped afterwards let it
            // apply the new direction before positions are read.
            one->transform()->parent()->gameObject()->getComponent<engine::Animator>()->setBool("FlipRight", facingRight);
        }
        harness->step(3);
        for (engine::GameObject* one : fish()) {
            const float middle = one->transform()->position().x;
            const float piece = GameSceneTools::child(one, "FishBody")->transform()->position().x - middle;
            const float eye = GameSceneTools::child(one, "Long Fish/Eye")->transform()->position().x - middle;
            const float tail = GameSceneTools::child(one, "Tail_Sprite_0")->transform()->position().x - middle;
            // Offsets from the body's middle have opposite signs on opposite sides, so their
            // product is negative for piece and eye and positive for piece and tail. A piece
            // exactly in the middle gives 0 and fails both.
            EXPECT_LT(piece * eye, 0) << pieceOf(one) << (facingRight ? " facing right" : " facing left");
            EXPECT_GT(piece * tail, 0) << pieceOf(one) << (facingRight ? " facing right" : " facing left");
        }
    }
}

TEST_F(DivezGameTest, TheScreenShowsTheFishAndTheWord) {
    startDivez();
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-divez.png"));
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    // Keyed by the name of the fish's parent. There are three entries for four fish, so at least
    // two fish share a colour, and an unknown name makes at() throw.
    const std::map<std::string, engine::Color> bodies = {{"DivezFish1(Clone)", {1, 0.667f, 0.314f, 1}},
                                                         {"DivezFish2(Clone)", {1, 0.863f, 0.353f, 1}},
                                                         {"DivezFish3(Clone)", {0.784f, 0.627f, 1, 1}}};
    for (engine::GameObject* one : fish()) {
        // Low on the body, clear of the piece's letters and the eye.
        const engine::Vector2 at = ArcadeTap::screenPointOf(one->transform()->transformPoint({0.4f, -0.75f, 0}));
        const engine::Color colour = arcadetest::pixelAt(frame, at);
        const engine::Color want = bodies.at(one->transform()->parent()->gameObject()->name);
        EXPECT_NEAR(colour.r, want.r, 0.06f) << pieceOf(one);
        EXPECT_NEAR(colour.g, want.g, 0.06f) << pieceOf(one);
        EXPECT_NEAR(colour.b, want.b, 0.06f) << pieceOf(one);
        EXPECT_FALSE(pieceOf(one).empty());
    }
    engine::Text* shown = GameSceneTools::textIn(engine::GameObject::find("Guess Words"));
    EXPECT_EQ(shown->text(), expected().shown);
    EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
}

// The bubbles go on under the sea while the round runs, stop under the pause menu and come back on
// resume, and go with the round 2 s after the word is found; with sound effects off there are none.
class DivezSoundsTest : public DivezGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DivezSoundsTest, TheBubblesLoopButNotUnderThePauseNorAfterTheRound) {
    const bool effects = GetParam();
    listenToEffects(effects);
    const auto bubbles = soundcheck::resourceClip("Audio/Games/Divez/BubbleSound");
    // Recording starts before the game does, so the run with effects off can be checked from its
    // first moment. The times read below are marks within this one recording.
    soundcheck::SoundRecording recording;
    startDivez();
    const double started = recording.seconds();
    harness->stepSeconds(2);
    const double pausing = recording.seconds();
    openPause("DivezGame2D_Mobile(Clone)");
    // Taken once the menu is open, so the sound heard while it opens does not count against the
    // silence.
    const double paused = recording.seconds();
    harness->stepSeconds(1.5);
    const double resuming = recording.seconds();
    resume();
    harness->stepSeconds(2.5);
    const double found = recording.seconds();
    tapFish(fishShowing(expected().hidden.front()), Pointer::Touch);
    harness->stepSeconds(3);
    // With effects off the whole recording has to be silent, and the loop comparisons below would
    // have nothing to match.
    if (!effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    using engine::testing::loopMatch;
    EXPECT_GT(loopMatch(recording, *bubbles, started, pausing), 0.9f) << "the bubbles loop";
    EXPECT_TRUE(soundcheck::silent(recording, paused, resuming)) << "nothing under the pause menu";
    EXPECT_GT(loopMatch(recording, *bubbles, resuming, found), 0.9f) << "the bubbles are back after resume";
    // The right fish's sound is over by half a second; the round ends 2 s after the tap.
    EXPECT_GT(loopMatch(recording, *bubbles, found + 0.5, found + 1.9), 0.9f) << "the bubbles go on to the round's end";
    // The score's count-up sounds after the round: bubbles left playing under it match at about 0.4,
    // the count-up alone at under 0.1.
    EXPECT_LT(loopMatch(recording, *bubbles, found + 2.1, recording.seconds()), 0.25f) << "the bubbles go with the round";
}

INSTANTIATE_TEST_SUITE_P(Effects, DivezSoundsTest, ::testing::Bool());

}  // namespace
