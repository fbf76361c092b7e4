/*
 * Plays the true-or-false card game in a running scene and checks how answers are judged, timed
 * and scored. startWordMatch opens the scene, presses play and leaves the running component in
 * game; the tests then answer through press or the two buttons, and frontShowsTarget tells them
 * which answer is right. Game time moves when the harness steps, so an answered card needs some
 * stepped time to leave before the next answer counts.
 */
#include <gtest/gtest.h>

#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordMatch.h"
#include "app/games/word/WordMatchGameComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

class WordMatchGameTest : public gamestest::GameSceneTest {
protected:
    void startWordMatch(bool tutorialSeen = true) {
        // Marked before the scene opens, so that the round starts without the first-time screen.
        if (tutorialSeen) UserDataManager::instance().userData()->userProfile->completedTutorials.push_back("worddropIntroTutorial");
        openScene();
        ASSERT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        // The phone build leaves WordMatch out of the rotation; put it back once the exclusions are made.
        *FSMGameEngineComponent::find()->controller().model().games = {1};
        harness->step(12);
        game = WordMatchGameComponent::Instance();
        if (!game) {
            for (const auto& line : harness->log()) ADD_FAILURE() << line.text;
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the tests repeat
        // the null check before they use game.
        ASSERT_NE(game, nullptr);
    }

    bool frontShowsTarget() const {
        // The parent holds two children besides the cards, which puts the front card at index 2.
        // Once an answered card has gone, the same index gives the next one.
        engine::GameObject* front = game->game->transform()->children()[2]->gameObject();
        return front->getComponent<WordInteractionModel>()->id == game->target_word->wordID;
    }

    WordMatchGameComponent* game = nullptr;
};

TEST_F(WordMatchGameTest, TheStackHoldsTheTargetOnSomeCardsAndAnswersAreJudgedTrueOrFalse) {
    startWordMatch();
    ASSERT_NE(game, nullptr);
    const int32_t cards = game->word_count;
    EXPECT_GE(cards, 4);
    EXPECT_EQ(game->game->transform()->childCount(), cards + 2);
    int32_t showingTarget = 0;
    for (const auto& word : game->words) showingTarget += word->wordID == game->target_word->wordID;
    EXPECT_GE(showingTarget, 1);

    game->press(frontShowsTarget());
    EXPECT_EQ(game->incorrect, 0);
    harness->stepSeconds(0.7);
    EXPECT_EQ(game->index, 1);

    const float before = engine()->timer()->total_time;
    // Answering the opposite of what the card shows is wrong. No frame is stepped between the two
    // clock readings, so the two seconds come from press itself.
    game->press(!frontShowsTarget());
    EXPECT_EQ(game->incorrect, 1);
    EXPECT_GE(engine()->timer()->total_time - before, 2.0f);
    game->press(true);
    EXPECT_EQ(game->incorrect, 1) << "a tap during a card's exit is ignored";
}

// The yes and no buttons answer the front card, with a touch and with the mouse alike.
TEST_F(WordMatchGameTest, TheYesAndNoButtonsAnswerByTouchAndByMouse) {
    startWordMatch();
    ASSERT_NE(game, nullptr);
    const auto pointOf = [](engine::GameObject* button) {
        const engine::Rect r = engine::UiSystem::screenBounds(button->rectTransform());
        return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Both passes run in one game, so the mouse answers the card after the one answered by touch.
    // That is why the counts are compared with values read at the start of the pass.
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        const int32_t index = game->index;
        const int32_t wrongBefore = game->incorrect;
        engine::GameObject* right = frontShowsTarget() ? game->btn_correct.get() : game->btn_incorrect.get();
        ASSERT_NE(right, nullptr);
        if (mouse) {
            harness->mouseClick(pointOf(right));
        } else {
            harness->tap(pointOf(right));
        }
        EXPECT_EQ(game->incorrect, wrongBefore);
        harness->stepSeconds(0.7);
        EXPECT_EQ(game->index, index + 1) << "the answered card has gone";
    }
}

TEST_F(WordMatchGameTest, AllCardsAnsweredGiveTheShareOfRightAnswers) {
    startWordMatch();
    ASSERT_NE(game, nullptr);
    const int32_t cards = game->word_count;
    for (int32_t i = 0; i < cards; ++i) {
        game->press(i == 0 ? !frontShowsTarget() : frontShowsTarget());
        // Lets the card leave before the next press, which would otherwise be ignored and leave
        // the round unfinished.
        harness->stepSeconds(0.6);
    }
    harness->step(2);
    // One answer is wrong and the share is cut down to a whole number: 4 cards give 3/4 * 1000 =
    // 750, 6 cards give 833.
    const int32_t expected = static_cast<int32_t>(static_cast<float>(cards - 1) / static_cast<float>(cards) * 1000.0f);
    EXPECT_EQ(engine()->getScore(), expected);
}

TEST_F(WordMatchGameTest, TheFirstTimeScreenClosesByItself) {
    startWordMatch(false);
    ASSERT_NE(game, nullptr);
    auto* intro = engine::GameObject::findObjectOfType<WordMatchIntroComponent>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->txt_header->text(), "Get ready to tap\nTrue (tick) or False (cross)");
    EXPECT_EQ(intro->txt_drop_zone->text(), "DROP ZONE");
    EXPECT_EQ(intro->txt_prompt->text(), "Tap anywhere to begin");
    // No input is sent here, so the screen has to close on its own time.
    harness->stepSeconds(5.5);
    EXPECT_EQ(engine::GameObject::findObjectOfType<WordMatchIntroComponent>(), nullptr);
    EXPECT_TRUE(UserDataManager::instance().isTutorialComplete("worddropIntroTutorial"));
    EXPECT_NE(game->game.get(), nullptr);
    EXPECT_EQ(GameSceneTools::descriptionText()->text(), "Tap true or false");
    EXPECT_EQ(game->txt_drop_zone->text(), "DROP ZONE");
}

}  // namespace
