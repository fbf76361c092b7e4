/*
 * Checks the spinning word wheel: which segment an angle selects, how the wheel speeds up, and
 * what a right or wrong tap does to score and clock. The angle test calls a static function and
 * needs no scene; the others start with startWordSpin. Since the answer depends on where the wheel
 * stands, tapWithSegmentUnderPointer stops it at a chosen word before it taps, which makes the
 * outcome certain.
 */
#include <gtest/gtest.h>

#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordSpin.h"
#include "app/games/word/WordSpinGameComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

TEST(WordSpinSegmentTest, TheSegmentUnderThePointerFollowsTheWheelAngle) {
    struct Case {
        float angle;
        int32_t count;
        int32_t segment;
    };
    // Six segments are 60 degrees wide, and an edge belongs to the segment that begins there, so
    // 59.9 gives 0 and 60 gives 1. Angles beyond one turn wrap: 725 becomes 5, and -10 becomes
    // 350, which is segment 7 of eight 45-degree ones.
    for (const Case& c : {Case{59.9f, 6, 0}, Case{60, 6, 1}, Case{0, 6, 0}, Case{359.9f, 6, 5}, Case{725, 4, 0},
                          Case{-10, 8, 7}}) {
        EXPECT_EQ(WordSpinGameComponent::segmentAt(c.angle, c.count), c.segment) << c.angle << " / " << c.count;
    }
}

class WordSpinGameTest : public gamestest::GameSceneTest {
protected:
    void startWordSpin() {
        openScene();
        onlyRotate({4});
        play();
        harness->step(4);
        game = WordSpinGameComponent::Instance();
        ASSERT_NE(game, nullptr);
    }

    // Holds the wheel still with the segment of `wordID` (or any other) under the pointer, and taps.
    void tapWithSegmentUnderPointer(bool right, bool mouse = false) {
        const std::string target = game->word_id;
        const float b = 360.0f / static_cast<float>(game->word_count);
        int32_t index = -1;
        for (engine::Transform* child : game->wheel->transform()->children()) {
            auto* identity = child->gameObject()->getComponent<InteractionModel>();
            auto* segment = child->gameObject()->getComponent<WheelSegementModel>();
            // Children without both components are passed over. With `right` set this finds the
            // target's segment, otherwise the last one that carries another word.
            if (identity && segment && (identity->id == target) == right) index = static_cast<int32_t>(segment->segment_index);
        }
        // Still -1 if no segment fits, and the angle below would then point at nothing meaningful.
        ASSERT_GE(index, 0);
        // Both must be zero, or the frame stepped below would turn the wheel away from the chosen
        // angle.
        game->acceleration = 0;
        game->velocity = 0;
        // A third of the way into the segment, well clear of its edges. With six words and index 2
        // this is 120 + 20 = 140 degrees, which lies between 120 and 180.
        game->current_rotation = b * static_cast<float>(index) + b / 3;
        harness->step(1);
        if (mouse) {
            // Right and wrong taps use this same point, because the wheel's angle and not the
            // place of the tap decides the answer.
            harness->mouseClick({375, 300});
        } else {
            harness->tap({375, 300});
        }
        EXPECT_FALSE(game->is_active) << "one tap stops the wheel";
        EXPECT_EQ(game->selected_index, index);
    }

    WordSpinGameComponent* game = nullptr;
};

TEST_F(WordSpinGameTest, TheWheelShowsTheRoundsWordsAndSpeedsUp) {
    startWordSpin();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap when correct word is at top");
    EXPECT_EQ(game->word_count, 6);
    EXPECT_EQ(game->wheel->transform()->childCount(), 6);
    harness->stepSeconds(1);
    EXPECT_GT(game->velocity, 0);
    // The velocity may already have reached its limit after a second, so equality is allowed.
    EXPECT_LE(game->velocity, game->max_velocity);
    EXPECT_FLOAT_EQ(game->max_velocity, 100) << "speed 0 in the first games";
    ASSERT_TRUE(harness->screenshot("/tmp/quorvia-games-wordspin.png"));
    EXPECT_TRUE(testsupport::showsAScreen("/tmp/quorvia-games-wordspin.png"));
}

// The rays of the background's picture turn round the wheel over the screen's colour.
TEST_F(WordSpinGameTest, TheBackgroundShowsItsRaysBehindTheWheel) {
    startWordSpin();
    harness->step(2);
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject* rays = engine::GameObject::find("background");
    ASSERT_NE(rays, nullptr);
    EXPECT_TRUE(testsupport::showsPicture(*frame, rays->getComponent<engine::Image>(), 0.25f));
}

TEST_F(WordSpinGameTest, ARightTapScoresTheFullPoints) {
    startWordSpin();
    tapWithSegmentUnderPointer(true);
    harness->stepSeconds(1);
    EXPECT_EQ(engine()->getScore(), 1000);
    harness->stepSeconds(3);
    EXPECT_GE(engine()->getRounds(), 3) << "the next game began";
}

TEST_F(WordSpinGameTest, AClickWithTheMouseStopsTheWheelAndScores) {
    startWordSpin();
    tapWithSegmentUnderPointer(true, /*mouse=*/true);
    harness->stepSeconds(1);
    EXPECT_EQ(engine()->getScore(), 1000);
}

TEST_F(WordSpinGameTest, AWrongTapScoresNothingAndTakesTime) {
    startWordSpin();
    // Read before the helper runs, because the time penalty is already in the clock when it
    // returns.
    const float before = engine()->timer()->total_time;
    tapWithSegmentUnderPointer(false);
    EXPECT_GE(engine()->timer()->total_time - before, 3.0f);
    harness->stepSeconds(1);
    EXPECT_EQ(engine()->getScore(), 0);
}

}  // namespace
