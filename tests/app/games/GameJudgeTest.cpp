/*
 * Exercises the engine's answer checking through its event dispatcher: a test picks a judge with
 * setLogic(), sets a target, dispatches an action and reads the responses gathered by the
 * fixture's listener. Replies arrive before dispatch() returns, so they are checked without
 * stepping a frame. Where a judge is set, the target follows it.
 */
#include <gtest/gtest.h>

#include "app/ui/SwipeGestureSystem.h"
#include "tests/app/games/GameEngineTestSupport.h"

namespace {

using TovikLibs::Generic::EventsDispatcher;
using gamestest::word;

class GameJudgeTest : public gamestest::EngineTest {
protected:
    // The base must run first, as it creates the dispatcher this listener joins.
    void SetUp() override {
        EngineTest::SetUp();
        engine->event_dispatcher->listenerAdd(EventsDispatcher::Callback<InteractionResponseEvent>(
            [this](const InteractionResponseEvent& e) { replies.push_back(e); }));
    }

    void answer(const std::string& id, GameObjectRefs objects = {}) {
        InteractionActionEvent action(InteractionActionEvent::TYPE::INPUT,
                                      std::make_shared<ObjectInteraction>(ObjectTarget(id), InteractionStat()));
        action.objects = std::move(objects);
        engine->event_dispatcher->dispatch(action);
    }

    // Takes start then end, but SwipeInteraction is given both x values before both y values. All
    // four are floats, so a mix-up would still compile.
    void swipe(float sx, float sy, float ex, float ey) {
        engine->event_dispatcher->dispatch(InteractionActionEvent(
            InteractionActionEvent::TYPE::INPUT, std::make_shared<SwipeInteraction>(sx, ex, sy, ey, 100, InteractionStat())));
    }

    std::vector<InteractionResponseEvent> replies;
};

TEST_F(GameJudgeTest, ObjectJudgeAnswersBeforeTheDispatchReturnsIgnoringCase) {
    setPool({word("Cat1", "gato"), word("dog", "perro")});
    engine->setLogic(0);
    engine->setGameTarget(SceneObjectTargetEvent("Cat1", "cat", "cat"));

    answer("dog");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].type, InteractionResponseEvent::TYPE::INCORRECT);
    EXPECT_EQ(engine->words.size(), 2u);

    // Matches the target "Cat1" regardless of case, hence COMPLETE, but no pool word is spelt
    // "cat1", so both stay. The exact "Cat1" further down moves one word to the completed list.
    answer("cat1");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].type, InteractionResponseEvent::TYPE::COMPLETE);
    EXPECT_EQ(engine->words.size(), 2u) << "the pool lookup respects case";

    answer("Cat1");
    EXPECT_EQ(replies.back().type, InteractionResponseEvent::TYPE::COMPLETE);
    EXPECT_EQ(engine->words.size(), 1u);
    EXPECT_EQ(engine->completed_words.size(), 1u);
}

TEST_F(GameJudgeTest, ObjectJudgeHandsBackTheObjectsAndAnswersGameOverAsIncorrect) {
    engine->setLogic(1);
    engine->setGameTarget(SceneObjectTargetEvent("a", "", ""));
    engine::GameObject* card = engine::GameObject::create("Card");
    answer("a", {engine::Ref<engine::GameObject>(card)});
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].objects.size(), 1u);
    EXPECT_EQ(replies[0].objects[0].get(), card);

    // A GAME_OVER action carries no interaction, so the judge has to answer from the type alone
    // and still return the objects.
    InteractionActionEvent over(InteractionActionEvent::TYPE::GAME_OVER, nullptr);
    over.objects.emplace_back(card);
    engine->event_dispatcher->dispatch(over);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].type, InteractionResponseEvent::TYPE::INCORRECT);
    EXPECT_EQ(replies[1].objects.size(), 1u);
}

TEST_F(GameJudgeTest, SwipeJudgeChecksStartThenEndWithinItsRange) {
    engine->setLogic(3);
    EXPECT_NE(host->getComponent<SwipeGestureSystem>(), nullptr);
    engine->setGameTarget(GameGlobalTargetEvent(0, 0, 200, 0));

    // The range applies to each axis separately. This end is 80 and 90 away from (200, 0), about
    // 120.4 in a straight line, and passes; the next one is 120 away on x alone and fails. The
    // last swipe starts 150 away from the target's start and is ignored.
    swipe(60, -40, 280, 90);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].type, InteractionResponseEvent::TYPE::COMPLETE);
    EXPECT_TRUE(replies[0].objects.empty());

    swipe(60, -40, 320, 0);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].type, InteractionResponseEvent::TYPE::INCORRECT);

    swipe(150, 0, 200, 0);
    EXPECT_EQ(replies.size(), 2u) << "a start outside the range gets no reply";
}

TEST_F(GameJudgeTest, TapJudgeAndNoJudgeStaySilent) {
    // Type 2 has a judge that sends no reply, while -1 means no judge, so setting a target and
    // dispatching must work without one too.
    for (int32_t type : {2, 5, -1}) {
        engine->setLogic(type);
        engine->setGameTarget(SceneObjectTargetEvent("a", "", ""));
        answer("a");
    }
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(LogicFactory::Get(4), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TapLogic>(LogicFactory::Get(2)), nullptr);
}

TEST_F(GameJudgeTest, AReplacedJudgeStopsAnsweringAndClearUnsubscribesTheCurrentOne) {
    engine->setLogic(0);
    engine->setGameTarget(SceneObjectTargetEvent("a", "", ""));
    // Replacing the judge has to unsubscribe the earlier one; if both were listening, the single
    // answer below would bring two replies.
    engine->setLogic(0);
    engine->setGameTarget(SceneObjectTargetEvent("a", "", ""));
    answer("a");
    EXPECT_EQ(replies.size(), 1u) << "only the current judge answers";
    engine->clear();
    // Clearing twice must be harmless.
    engine->clear();
    answer("a");
    EXPECT_EQ(replies.size(), 1u) << "no judge answers after the game is cleared";
    // The judge object is still reachable after clear(), so its subscription can be queried.
    EXPECT_FALSE(engine->logic_component->isSubscribed());
}

TEST(ObjectTargetTest, EqualityHashAndText) {
    ObjectTarget target("Word7");
    EXPECT_TRUE(target.equals("wORD7"));
    EXPECT_FALSE(target.equals("Word8"));
    EXPECT_EQ(target.hashCode(), std::hash<std::string>{}("Word7"));
    EXPECT_EQ(target.toString(), "ObjectTarget(target:Word7)");
}

}  // namespace
