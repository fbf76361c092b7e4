/*
 * Plays the game of cards that pop up with words, some showing the target, and checks taps,
 * rounds, score, drawing and card timing. waitForCard steps the scene until a suitable card is up,
 * and screenPointOf turns its place in the 3D scene into a point that can be tapped on the panel.
 * The drawing tests read card state, text and pixels while the game runs. They look at the cards
 * again after each step, since what a card shows changes with its state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/games/word/FSMWordTap.h"
#include "app/games/word/WordTapCard.h"
#include "app/games/word/WordTapGameComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Text.h"
#include "tests/app/games/GameSceneTestSupport.h"
#include "tests/app/games/SceneTextCheck.h"
#include "tests/app/ScreenshotCheck.h"

namespace {

class WordTapGameTest : public gamestest::GameSceneTest {
protected:
    void startWordTap() {
        openScene();
        onlyRotate({0});
        play();
        harness->step(4);
        game = WordTapGameComponent::Instance();
        ASSERT_NE(game, nullptr);
        // The component alone is not enough: the tests search for cards below game->game, which
        // must have been built too.
        ASSERT_NE(game->game.get(), nullptr);
    }

    // Steps until a card has finished popping up with a word that is (or is not) the target.
    CardComponent* waitForCard(bool showingTarget) {
        // At 60 frames a second this is up to 15 s of play, so a card that does not come ends the
        // wait and doesn't hang the test.
        for (int frame = 0; frame < 900; ++frame) {
            for (CardComponent* card : game->game->getComponentsInChildren<CardComponent>(true)) {
                const auto& controller = card->controller;
                // The null checks come first because the later conditions and the next line read
                // through these pointers. State 1 means the card is up.
                if (!controller || !controller->data || card->model->state != 1 || !controller->animation_active) continue;
                // Comparing the two truth values lets one line serve both searches: with false it
                // returns a card whose word is not the target.
                if ((controller->data->wordID == game->target->wordID) == showingTarget) return card;
            }
            harness->step(1);
        }
        // Reached when the time runs out, so callers check the result before they use the card.
        return nullptr;
    }

    // The screen point of a card (or of a part of one), through the camera's image shown over the
    // content panel.
    engine::Vector2 screenPointOf(engine::Component* part) {
        auto* camera = engine::GameObject::findWithTag("3DGameCamera")->getComponent<engine::Camera>();
        const engine::Vector3 onImage = camera->worldToScreenPoint(part->transform()->position());
        const engine::Rect panel = engine::UiSystem::screenBounds(engine::GameObject::findWithTag("Main Panel")->rectTransform());
        const engine::Vector2 size = camera->targetSize();
        // The position in the camera's image becomes a fraction of its size and is then scaled to
        // the panel. In an image 400 wide, x 100 is a quarter; on a panel starting at 50 and 800
        // wide it lands at 50 + 200 = 250.
        return {panel.x + onImage.x / size.x * panel.width, panel.y + onImage.y / size.y * panel.height};
    }

    WordTapGameComponent* game = nullptr;
};

TEST_F(WordTapGameTest, CardsPopUpWithTheRoundsWordsAndTheTargetIsOneOfThem) {
    startWordTap();
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap correct word");
    EXPECT_EQ(game->total_rounds, 2) << "eight words make two rounds of four";
    EXPECT_EQ(game->game->getComponentsInChildren<CardComponent>(true).size(), 4u);
    bool inRound = false;
    for (const auto& word : game->test_words) inRound = inRound || word->wordID == game->target->wordID;
    EXPECT_TRUE(inRound);
    ASSERT_NE(waitForCard(false), nullptr);
}

TEST_F(WordTapGameTest, ARightTapCountsAndAWrongTapCostsTime) {
    startWordTap();
    CardComponent* right = waitForCard(true);
    ASSERT_NE(right, nullptr);
    harness->tap(screenPointOf(right));
    EXPECT_EQ(game->correct, 1);
    // A right tap moves the game on to the next round, so a new card has to be looked for after
    // this wait.
    harness->stepSeconds(1);
    EXPECT_EQ(game->current_round, 2) << "the next round's scene is built";

    CardComponent* wrong = waitForCard(false);
    ASSERT_NE(wrong, nullptr);
    // Taken after the wait for the card, so that the waiting time is not mistaken for the penalty.
    const float before = engine()->timer()->total_time;
    harness->tap(screenPointOf(wrong));
    EXPECT_EQ(game->correct, 1);
    EXPECT_GE(engine()->timer()->total_time - before, 3.0f);
    harness->stepSeconds(1.5);
    // Read after the second round has ended, with 1 of 2 rounds right: 1/2 * 1000.
    EXPECT_EQ(engine()->getScore(), 500) << "one of two rounds right: half the points";
}

TEST_F(WordTapGameTest, ARightClickWithTheMouseCountsLikeATap) {
    startWordTap();
    CardComponent* right = waitForCard(true);
    ASSERT_NE(right, nullptr);
    harness->mouseClick(screenPointOf(right));
    EXPECT_EQ(game->correct, 1);
    harness->stepSeconds(1);
    CardComponent* wrong = waitForCard(false);
    ASSERT_NE(wrong, nullptr);
    const float before = engine()->timer()->total_time;
    harness->mouseClick(screenPointOf(wrong));
    EXPECT_GE(engine()->timer()->total_time - before, 3.0f);
}

// The content panel shows the texture the game's camera draws into; taking a picture draws both.
TEST_F(WordTapGameTest, AScreenshotWhilePlayingDrawsTheCamerasImage) {
    startWordTap();
    ASSERT_NE(waitForCard(false), nullptr);
    harness->stepSeconds(1);
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), engine::Screen::width());
    EXPECT_NE(engine::Graphics::captureFrame(), nullptr) << "a second picture draws from the same textures again";
}

// The sample pack's longest target words that WordTap takes, each shown on a card that is up, are
// drawn inside the card's face.
TEST_F(WordTapGameTest, ThePacksLongestWordsFitTheirCards) {
    const char* longest[] = {"l'appareil photo", "le hamburger", "la télévision", "le restaurant",
                             "das Restaurant", "der Fernseher", "les nouilles", "le téléphone"};
    size_t next = 0;
    for (const auto& [id, lesson] : *categoryRecord->lessons) {
        // The words are changed before the game starts, so the cards are filled with the long
        // ones. The remainder wraps the index, and a ninth word takes the first entry again.
        for (const auto& [wordID, word] : *lesson->words) word->targetWord = longest[next++ % std::size(longest)];
    }
    startWordTap();
    std::set<std::string> seen;
    // Ends early once four different words have been seen, or after 30 s at 60 frames a second.
    for (int frame = 0; frame < 1800 && seen.size() < 4; ++frame) {
        harness->step();
        for (CardComponent* card : game->game->getComponentsInChildren<CardComponent>(true)) {
            if (card->model->state != 1 || !card->controller || !card->controller->animation_active) continue;
            engine::GameObject* fill = GameSceneTools::child(card->gameObject(), "Fill");
            auto* text = GameSceneTools::child(fill, "Text")->getComponent<engine::TextMesh>();
            // The insert reports false for a word seen before, so a word is measured once although
            // its card stays up for many frames. Empty text is passed over first and so is not
            // counted as a word.
            if (text->text.empty() || !seen.insert(text->text).second) continue;
            EXPECT_TRUE(scenetext::drawnInside(text, fill->getComponent<engine::SpriteRenderer>()));
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "the round's four words were shown";
}

// A card turning down keeps the word it showed until it is edge-on and hidden: no blank face
// shows on its way down.
TEST_F(WordTapGameTest, ACardTurningDownKeepsItsWord) {
    startWordTap();
    int framesTurningDown = 0;
    for (int frame = 0; frame < 1800 && framesTurningDown < 10; ++frame) {
        harness->step();
        for (CardComponent* card : game->game->getComponentsInChildren<CardComponent>(true)) {
            // The turning angle is kept on the card's parent, while the state and the face colour
            // belong to the card itself.
            auto* holder = card->transform()->parent()->gameObject()->getComponent<CardStateComponent>();
            auto* face = card->gameObject()->getComponent<engine::SpriteRenderer>();
            // State 0 with an angle still short of edge-on and a face that isn't transparent means
            // a card on its way down. At 45 degrees and full alpha it counts; at 89.5 degrees it
            // doesn't, and may be blank.
            const bool turning = card->model->state == 0 && holder->angleX < 89 && face->color.a > 0.01f;
            if (!turning) continue;
            ++framesTurningDown;
            auto* text = GameSceneTools::child(card->gameObject(), "Fill/Text")->getComponent<engine::TextMesh>();
            EXPECT_FALSE(text->text.empty()) << card->transform()->parent()->gameObject()->name << " at " << holder->angleX;
        }
    }
    // Without this the test would pass even if no card had met the condition and no text had been
    // looked at.
    EXPECT_GT(framesTurningDown, 0) << "no card turned down";
}

// A card that is up shows its word held by a monster hand: below the word, the screen shows the
// middle of the hand's picture, not the card's face.
TEST_F(WordTapGameTest, ACardThatIsUpShowsTheHandHoldingIt) {
    startWordTap();
    CardComponent* card = waitForCard(false);
    ASSERT_NE(card, nullptr);
    auto* hand = GameSceneTools::child(card->gameObject(), "Hand")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(hand->sprite, nullptr) << "the card that came up has no hand picture";
    harness->step();
    auto frame = engine::Graphics::captureFrame();
    ASSERT_NE(frame, nullptr);
    // The hand's own position is used, not the card's, so the pixel read lies on the hand's
    // picture below the word.
    const engine::Vector2 at = screenPointOf(hand);
    const engine::Color shown = frame->getPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    const engine::Texture& picture = *hand->sprite->texture();
    // Read from the texture itself, so the expected colour follows the picture that this card was
    // given.
    const engine::Color middle = picture.getPixel(picture.width() / 2, picture.height() / 2);
    EXPECT_TRUE(testsupport::near(shown, middle, 0.06f))
        << "the screen shows (" << shown.r << ", " << shown.g << ", " << shown.b << ") where the hand's ("
        << middle.r << ", " << middle.g << ", " << middle.b << ") belongs";
    const engine::Color face = GameSceneTools::child(card->gameObject(), "Fill")->getComponent<engine::SpriteRenderer>()->color;
    // Also rules out a match by chance: if the hand's middle had the colour of the face, the check
    // above would prove nothing.
    EXPECT_FALSE(testsupport::near(shown, face, 0.06f)) << "only the card's face shows below the word";
}

TEST(WordTapCardTest, SpeedShortensTheUpperBounds) {
    // The controller is built without a scene and with a null second argument, as this test reads
    // nothing but the bounds that setSpeed works out.
    CardController slow(std::make_shared<CardModel>(), nullptr);
    slow.setSpeed(2.5f);
    EXPECT_FLOAT_EQ(slow.inactive_max, 1);
    EXPECT_FLOAT_EQ(slow.active_max, 2.5f);
    CardController fast(std::make_shared<CardModel>(), nullptr);
    fast.setSpeed(10);
    EXPECT_FLOAT_EQ(fast.inactive_max, 1);
    // From speed 2.5 to speed 10 active_max drops from 2.5 to 0.3, while inactive_max is 1 at both
    // speeds.
    EXPECT_FLOAT_EQ(fast.active_max, 0.3f);
}

}  // namespace
