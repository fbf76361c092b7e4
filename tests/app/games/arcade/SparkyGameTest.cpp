/*
 * Checks a round of joining wires at three levels: the plain word and curve functions, the running
 * game, and what is drawn and heard. The first tests need no scene and fix how words are cut and
 * when a set of halves is refused. The fixture then fills the lessons with known words, opens the
 * scene and starts the game, so its helpers can pair a left wire with a right end by word ID and
 * drag one to the other. Later tests read the outcome of those drags from time, score, pixels and
 * recorded sound.
 */
#include <gtest/gtest.h>

#include "app/games/arcade/sparky/FSMSparkyGame.h"
#include "app/games/arcade/sparky/SparkyWires.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/games/arcade/ArcadeTestSupport.h"

namespace {

using Init = FSMSparkyGameStateInit;
using arcadetest::Pointer;

// The number of wires grows by one with each speed from 0 to 2 and then stops at four, so speed 5
// gives 4 and not 7.
TEST(SparkyWordTest, WiresFollowTheRoundSpeed) {
    struct Case {
        int32_t speed, wires;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{5, 4}}) EXPECT_EQ(Init::wiresFor(c.speed), c.wires) << c.speed;
}

// Only one part of a phrase is kept, the longest, and a tie goes to the later one. The cut gives
// the left half the odd letter: five letters split 3 and 2 ("chi", "en"), four split 2 and 2.
TEST(SparkyWordTest, WordsAreCleanedAndCut) {
    EXPECT_EQ(Init::cleanWord("gros chien"), "chien");
    EXPECT_EQ(Init::cleanWord("ab cd"), "cd") << "the later part wins a tie";
    struct Case {
        const char* word;
        const char* left;
        const char* right;
    };
    for (const Case& c : {Case{"chien", "chi", "en"}, Case{"table", "tab", "le"}, Case{"chat", "ch", "at"}}) {
        const auto halves = Init::chop(c.word);
        EXPECT_EQ(halves[0], c.left);
        EXPECT_EQ(halves[1], c.right);
    }
}

// Each inner pair is one wire's left and right half. A shared half makes the answer ambiguous:
// with "ch" on two wires, either could be joined to "at" or "ou" and still spell a word of the
// round. An empty half is refused as well, even when the other pairs are fine.
TEST(SparkyWordTest, EmptyOrSharedHalvesMakeARoundUnplayable) {
    EXPECT_FALSE(Init::unplayable({{"chi", "en"}, {"tab", "le"}}));
    EXPECT_TRUE(Init::unplayable({{"ch", "at"}, {"ch", "ou"}})) << "two left halves ch";
    EXPECT_TRUE(Init::unplayable({{"ta", "le"}, {"po", "le"}})) << "two right halves";
    EXPECT_TRUE(Init::unplayable({{"chi", "en"}, {"", ""}})) << "no word for a wire";
}

TEST(SparkyCurveTest, TheCurveRunsFromTheFirstToTheLastControlPoint) {
    const engine::Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 0};
    EXPECT_EQ(Bezier::point(0, p0, p1, p2, p3), p0);
    EXPECT_EQ(Bezier::point(1, p0, p1, p2, p3), p3);
    // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 3/8 + 6/8 + 3/8 = 1.5, and y is
    // 3/8 + 1/8 = 0.5. The inner points pull the curve without lying on it.
    const engine::Vector3 half = Bezier::point(0.5f, p0, p1, p2, p3);
    EXPECT_FLOAT_EQ(half.x, 1.5f);
    EXPECT_FLOAT_EQ(half.y, 0.5f);
}

// Drives the real game through pointer drags. The helpers look objects up by name or path in the
// running scene, so they are called after startSparky has built the wires.
class SparkyGameTest : public arcadetest::ArcadeGameTest {
protected:
    // The wire game asks for eight words of more than three letters.
    void setTargets(const std::vector<std::string>& targets) {
        // The index runs on across lessons and wraps at the end of the list, so neighbouring
        // entries get different words even where a lesson is short. The list must hold at least
        // one word, because its size is the divisor.
        size_t index = 0;
        for (auto& [lessonID, lesson] : *categoryRecord->lessons) {
            for (auto& [wordID, entry] : *lesson->words) entry->targetWord = targets[index++ % targets.size()];
        }
    }

    // These eight words share no left half and no right half when cut (gat/ito, per/ro, caba/llo,
    // va/ca and so on), so whichever the game draws, the round is playable. They are written into
    // the lessons before the scene opens.
    void startSparky() {
        setTargets({"gatito", "perro", "pajaro", "caballo", "vaca", "rana", "osito", "pescado"});
        openScene();
        startOnly(7);
        // The game builds its wires some frames after the start; a right-hand label in the scene
        // is the sign that they are there.
        ASSERT_TRUE(stepUntil([] { return engine::GameObject::find("wordChopR(Clone)") != nullptr; }));
        harness->stepSeconds(0.6);
    }

    // Copies the direct children in their order, so index 0 on the left is the first wire
    // throughout a test, the one the pixel tests expect to be red.
    std::vector<engine::GameObject*> children(const std::string& side) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : engine::GameObject::find(side)->transform()->children()) found.push_back(child->gameObject());
        return found;
    }

    static engine::GameObject* capOf(engine::GameObject* wire) { return GameSceneTools::child(wire, "cap"); }
    // A left wire keeps its word ID on a point under its cap, while a right end keeps its own on
    // the end itself; endFor compares the two.
    static std::string idOf(engine::GameObject* wire) { return GameSceneTools::child(wire, "cap/p1")->getComponent<WordIDStorage>()->wordIDLeft; }

    // With `right` false this returns the first end belonging to another word. There is one in
    // every playable round, since even speed 0 has two wires; nullptr means no end fits the
    // request.
    engine::GameObject* endFor(engine::GameObject* wire, bool right) {
        for (engine::GameObject* end : children("RightSide")) {
            if ((end->getComponent<WordIDStorage>()->wordIDRight == idOf(wire)) == right) return end;
        }
        return nullptr;
    }

    engine::Vector2 plugOf(engine::GameObject* end) {
        return arcadetest::surfacePointOf(GameSceneTools::child(end, "Wire-02(Clone)/sparky-copper-wire-thingy-02(Clone)"));
    }

    // Both points are worked out at the time of the call, so a wire can be dragged again after a
    // failed try. The extra frames let the game act on the drop before the test reads the result.
    void connect(Pointer pointer, engine::GameObject* wire, engine::GameObject* end) {
        arcadetest::drag(*harness, pointer, arcadetest::surfacePointOf(capOf(wire)), plugOf(end), 12);
        harness->step(3);
    }
};

TEST_F(SparkyGameTest, TheWiresShowTheHalvesOfTheWords) {
    startSparky();
    const auto wires = children("LeftSide");
    ASSERT_EQ(static_cast<int32_t>(wires.size()), Init::wiresFor(engine()->round_speed));
    ASSERT_EQ(children("RightSide").size(), wires.size());
    for (engine::GameObject* wire : wires) {
        engine::GameObject* end = endFor(wire, true);
        ASSERT_NE(end, nullptr);
        // Left and right labels joined must give back a whole word, as "gat" and "ito" give
        // "gatito", which shows that the IDs and the visible halves agree.
        const std::string word = GameSceneTools::child(wire, "text")->getComponent<engine::TextMesh>()->text +
                                 GameSceneTools::child(end, "text")->getComponent<engine::TextMesh>()->text;
        EXPECT_TRUE(Init::wordIDCheck.count(word)) << word << " is one of the round's words";
        EXPECT_GT(GameSceneTools::child(wire, "cap/BezierManager")->getComponent<engine::LineRenderer>()->positionCount(), 800)
            << "the wire is drawn as a curve";
    }
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Connect to create words");
}

// Every wire connected, alternately with the mouse and a finger, after one wrong drop.
TEST_F(SparkyGameTest, RoundsWithTheMouseAndWithTouches) {
    for (Pointer first : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(arcadetest::name(first));
        // The framework has already called SetUp for the test body and will call TearDown after
        // it, so closing first and then opening again keeps the calls paired and gives each pass a
        // fresh game with no score or time carried over.
        TearDown();
        SetUp();
        startSparky();
        const auto wires = children("LeftSide");
        const auto total = static_cast<int32_t>(wires.size());
        ASSERT_EQ(total, Init::wiresFor(engine()->round_speed));

        const engine::Vector3 rest = capOf(wires[0])->transform()->position();
        float before = elapsed();
        connect(first, wires[0], endFor(wires[0], false));
        // Elapsed time jumps forward by 3 for a wrong drop and back by 2 for a right one; the
        // tolerance leaves room for the time the drag itself takes.
        EXPECT_NEAR(elapsed() - before, 3, 0.3) << "a wrong drop costs the incorrect seconds once";
        EXPECT_FALSE(capOf(wires[0])->getComponent<Matched>()->matched);
        EXPECT_NEAR(capOf(wires[0])->transform()->position().x, rest.x, 0.01f) << "the cap is back at rest";
        EXPECT_EQ(engine()->getScore(), 0);

        int32_t connected = 0;
        for (engine::GameObject* wire : wires) {
            // Even counts use the pass's own pointer and odd ones the other, so both kinds are
            // mixed within one round. Wire 0 goes first, which also proves that a wire can be
            // joined after a wrong drop.
            const Pointer pointer = connected % 2 == 0 ? first : (first == Pointer::Mouse ? Pointer::Touch : Pointer::Mouse);
            before = elapsed();
            engine::GameObject* end = endFor(wire, true);
            connect(pointer, wire, end);
            connected += 1;
            EXPECT_TRUE(capOf(wire)->getComponent<Matched>()->matched);
            EXPECT_EQ(Init::count, connected);
            EXPECT_NEAR(elapsed() - before, -2, 0.3) << "a right connection gives the correct seconds back";
            // Points add up per connection, so the third wire brings the score to 750.
            EXPECT_EQ(engine()->getScore(), 250 * connected);
            EXPECT_EQ(GameSceneTools::child(end, "text")->getComponent<engine::TextMesh>()->color, engine::Color::white());
            // The last wire is left out here because its end of round is timed separately below.
            if (connected < total) {
                EXPECT_EQ(scores, 0);
            }
        }
        // A connected cap ignores presses.
        const engine::Vector3 placed = capOf(wires[0])->transform()->position();
        // The drag starts on the placed cap and would carry it away if it still listened; the
        // comparison is exact, so even a small shift fails.
        arcadetest::drag(*harness, first, arcadetest::surfacePointOf(capOf(wires[0])), {375, 300}, 12);
        EXPECT_EQ(capOf(wires[0])->transform()->position(), placed);
        // The three waits bracket the end: not yet after 0.7 s, done by 1.3 s, and still a single
        // score a second later.
        harness->stepSeconds(0.7);
        EXPECT_EQ(scores, 0) << "the round ends a little over a second after the last connection";
        harness->stepSeconds(0.6);
        EXPECT_EQ(scores, 1);
        harness->stepSeconds(1);
        EXPECT_EQ(scores, 1) << "once";
        EXPECT_EQ(skips, 0);
    }
}

TEST_F(SparkyGameTest, WordsSharingAHalfEndTheTurnAtOnce) {
    // Every word is cut into "ch" and two more letters, so any choice of them shares a left half
    // and no playable round can be drawn. The test starts the game itself because startSparky
    // would put its own words in and wait for wires.
    setTargets({"chat", "chou", "chef", "chic", "chut", "chai", "chas", "chez"});
    openScene();
    startOnly(7);
    harness->stepSeconds(1);
    // More than one skip is accepted, since another turn may begin and be skipped within the same
    // second.
    EXPECT_GE(skips, 1);
    EXPECT_EQ(scores, 0);
}

// A connected cap is see-through: the curve itself must reach the right end's wire, which takes the
// left wire's colour, so the two read as one wire with no board showing between them.
TEST_F(SparkyGameTest, AConnectedWireRunsUnbrokenIntoItsRightEnd) {
    startSparky();
    engine::GameObject* wire = children("LeftSide")[0];
    engine::GameObject* end = endFor(wire, true);
    connect(Pointer::Mouse, wire, end);
    ASSERT_TRUE(capOf(wire)->getComponent<Matched>()->matched);
    harness->stepSeconds(0.3);  // past the sparks
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    auto* curve = GameSceneTools::child(wire, "cap/BezierManager")->getComponent<engine::LineRenderer>();
    // The last point of the curve is where the wire stops, and so where a gap before the right end
    // would begin.
    const engine::Vector2 from = arcadetest::surfacePointOf(curve->getPosition(curve->positionCount() - 1));
    const engine::Vector2 to = arcadetest::surfacePointOf(GameSceneTools::child(end, "Wire-02(Clone)"));
    // Without this the loop below could run over no pixels and pass without having looked at
    // anything.
    ASSERT_LT(from.x, to.x);
    // The first wire's colour (216, 75, 75) all the way along.
    for (float x = from.x - 2; x <= to.x; x += 1) {
        const engine::Color pixel = frame->getPixel(static_cast<int32_t>(x), static_cast<int32_t>(from.y));
        ASSERT_NEAR(pixel.r, 216 / 255.0f, 0.1f) << "at " << x - from.x << " of " << to.x - from.x;
        ASSERT_NEAR(pixel.g, 75 / 255.0f, 0.1f) << "at " << x - from.x << " of " << to.x - from.x;
    }
}

TEST_F(SparkyGameTest, TheFirstFrameShowsColouredWiresAndTheirLabels) {
    startSparky();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    const auto wires = children("LeftSide");
    // The cap of the first wire is drawn in the first wire colour (216, 75, 75).
    const engine::Vector2 cap = arcadetest::surfacePointOf(capOf(wires[0])->transform()->position() + engine::Vector3{-0.15f, 0.1f, 0});
    const engine::Color red = frame->getPixel(static_cast<int32_t>(cap.x), static_cast<int32_t>(cap.y));
    EXPECT_NEAR(red.r, 216 / 255.0f, 0.08f);
    EXPECT_NEAR(red.g, 75 / 255.0f, 0.08f);
    EXPECT_NEAR(red.b, 75 / 255.0f, 0.08f);
    const engine::Vector2 second = arcadetest::surfacePointOf(capOf(wires[1])->transform()->position() + engine::Vector3{-0.15f, 0.1f, 0});
    const engine::Color blue = frame->getPixel(static_cast<int32_t>(second.x), static_cast<int32_t>(second.y));
    EXPECT_NEAR(blue.b, 233 / 255.0f, 0.08f) << "the second wire is blue (20, 176, 233)";
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-sparky.png"));
}

// A wrong connection sparks and a right one plugs in, each with its own sound, only while the
// learner allows sound effects.
class SparkySoundsTest : public SparkyGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SparkySoundsTest, AWrongConnectionSparksAndARightOnePlugsIn) {
    const bool effects = GetParam();
    listenToEffects(effects);
    startSparky();
    const auto spark = soundcheck::resourceClip("Audio/Games/Sparky/eleBadSpark");
    const auto plug = soundcheck::resourceClip("Audio/Games/Sparky/elePlug");
    engine::GameObject* wire = children("LeftSide")[0];
    // Recording begins once the round is set up, so only the two connections fall into it.
    soundcheck::SoundRecording recording;
    connect(Pointer::Touch, wire, endFor(wire, false));
    harness->stepSeconds(0.5);
    // Splits the recording in two: the wrong connection's sounds lie before this moment and the
    // right one's after it, which lets each clip be required on one side and ruled out on the
    // other.
    const double rightFrom = recording.seconds();
    connect(Pointer::Touch, wire, endFor(wire, true));
    harness->stepSeconds(0.5);
    // With effects off the whole recording must be silent, and the checks for single clips no
    // longer apply.
    if (!effects) {
        EXPECT_TRUE(soundcheck::silent(recording, 0, recording.seconds()));
        return;
    }
    EXPECT_TRUE(soundcheck::heardOnce(recording, *spark, 0, rightFrom));
    EXPECT_TRUE(soundcheck::notHeard(recording, *plug, 0, rightFrom));
    EXPECT_TRUE(soundcheck::heardOnce(recording, *plug, rightFrom, recording.seconds()));
    EXPECT_TRUE(soundcheck::notHeard(recording, *spark, rightFrom));
}

// Runs the test once with sound effects off and once with them on.
INSTANTIATE_TEST_SUITE_P(Effects, SparkySoundsTest, ::testing::Bool());

}  // namespace
