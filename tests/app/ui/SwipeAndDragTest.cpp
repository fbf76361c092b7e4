/*
 * Drives swipe reporting and drag-to-reorder with simulated fingers and hand-built pointer events.
 * The swipe tests feed touches through the harness, and two callbacks write what they are told
 * into one list of strings, so a comparison covers content and order together. The drag tests call
 * the controller's handlers directly, without stepping a frame between them, and then read the
 * child order, the positions and the layer. Each of them begins with a press, which makes the
 * floating copy that the later calls move and remove.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/DragController.h"
#include "app/ui/ReorderingAnswerOptionComponent.h"
#include "app/ui/SwipeGestureSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

class SwipeGestures : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        swipe = engine::GameObject::create("Swipe")->addComponent<SwipeGestureSystem>();
        swipe->init([this](const GestureSwipeInput& in) { events.push_back("begin " + in.toString()); },
                    [this](const GestureSwipeInput& in) { events.push_back("end " + in.toString()); });
    }
    SwipeGestureSystem* swipe = nullptr;
    std::vector<std::string> events;
};

TEST_F(SwipeGestures, OneFingerReportsWhereItBeganAndEnded) {
    EXPECT_EQ(SwipeGestureSystem::Instance(), swipe);
    // Reporting has to be switched on first; the next test shows that the same kind of drag goes
    // unreported without it.
    swipe->setActive();
    harness.drag({100, 200}, {400, 210}, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"begin [GestureSwipeInput] - x:100 y:200",
                                                "end [GestureSwipeInput] - x:400 y:210"}));
    EXPECT_EQ(GestureSwipeInput().toString(), "[GestureSwipeInput] - x:-1 y:-1");
}

TEST_F(SwipeGestures, NothingWhileInactiveOrWithTwoFingers) {
    harness.drag({100, 200}, {400, 200}, 3);
    EXPECT_TRUE(events.empty());
    swipe->setActive();
    // Both fingers go down before the step, so no frame passes with a single finger that could
    // count as a swipe.
    engine::Input::injectTouch(0, engine::TouchPhase::Began, {10, 10});
    engine::Input::injectTouch(1, engine::TouchPhase::Began, {50, 10});
    harness.step();
    // They also lift ahead of one shared step, for the same reason.
    engine::Input::injectTouch(0, engine::TouchPhase::Ended, {10, 10});
    engine::Input::injectTouch(1, engine::TouchPhase::Ended, {50, 10});
    harness.step(2);
    EXPECT_TRUE(events.empty());
    swipe->setInactive();
    EXPECT_FALSE(swipe->is_active);
}

// Three options stacked 20 units apart on a list, with the layer for the floating copy beside it.
class DragReorder : public WidgetTest {
protected:
    // Options become children in creation order, which order() reads back. Their y values are 500,
    // 480 and 460, and each has one child, the label, that the tests inspect as child 0.
    void SetUp() override {
        WidgetTest::SetUp();
        auto* challenge = engine::GameObject::createRect("Reordering", canvas->transform());
        list = engine::GameObject::createRect("Options", challenge->transform())->transform();
        layer = engine::GameObject::createRect("Selected Object Parent", challenge->transform())->transform();
        for (int i = 0; i < 3; ++i) {
            auto* option = engine::GameObject::createRect("Option" + std::to_string(i), list);
            option->addComponent<ReorderingAnswerOptionComponent>();
            drags.push_back(option->addComponent<DragController>());
            engine::GameObject::createRect("Label", option->transform());
            option->transform()->setPosition({100, 500.0f - 20 * i, 0});
        }
    }
    // The x matches the options' own, so the distance to an option is just the difference in y.
    engine::PointerEventData at(float y) {
        engine::PointerEventData data;
        data.position = {100, y};
        return data;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (auto* child : list->children()) names.push_back(child->gameObject()->name);
        return names;
    }
    engine::Transform* list = nullptr;
    engine::Transform* layer = nullptr;
    std::vector<DragController*> drags;
};

TEST_F(DragReorder, PressLeavesAnEmptySlotAndAFloatingCopyWithoutTheOptionBehaviour) {
    auto data = at(500);
    drags[0]->OnPointerDown(data);
    // Two placeholders fill the empty layer, then the copy joins them.
    ASSERT_EQ(layer->childCount(), 3);
    auto* copy = drags[0]->selectobjct.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->parent(), layer);
    EXPECT_FALSE(copy->getComponent<DragController>());
    EXPECT_FALSE(copy->getComponent<ReorderingAnswerOptionComponent>());
    // The option itself stays in the list and keeps its slot; hiding its label is what makes the
    // slot look empty.
    EXPECT_FALSE(drags[0]->transform()->getChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(layer->getChild(0)->getChild(0)->gameObject()->activeSelf());
    // The copy lives in the layer, so the count covers the three options alone.
    EXPECT_EQ(drags[0]->totalChild, 3);
    EXPECT_EQ(drags[0]->reOrderingAnswerParent.get(), list->parent());
}

// Option1 rests at 480. A pointer at 491 is 11 away and changes nothing, one at 490 is 10 away and
// swaps, so the limit is at least 10 and below 11.
TEST_F(DragReorder, SwapsWithANeighbourWithinTheSwapDistanceOnly) {
    auto press = at(500);
    drags[0]->OnPointerDown(press);
    auto stillFar = at(491);  // 11 from the option below
    drags[0]->OnDrag(stillFar);
    EXPECT_EQ(order(), (std::vector<std::string>{"Option0", "Option1", "Option2"}));
    auto close = at(490);  // 10 from it
    drags[0]->OnDrag(close);
    EXPECT_EQ(order(), (std::vector<std::string>{"Option1", "Option0", "Option2"}));
    EXPECT_FLOAT_EQ(list->getChild(0)->position().y, 500);  // the neighbour took the empty slot
    // The slot to land in is now the one the neighbour left, 480, and the copy sits there too
    // rather than at the pointer's 490.
    EXPECT_FLOAT_EQ(drags[0]->currentPossition.y, 480);
    EXPECT_FLOAT_EQ(drags[0]->selectobjct->transform()->position().y, 480);

    // The release is far below every slot, yet the option lands at 480: the remembered slot
    // decides, not the pointer.
    auto release = at(430);
    drags[0]->OnPointerUp(release);
    EXPECT_FLOAT_EQ(drags[0]->transform()->position().y, 480);
    EXPECT_TRUE(drags[0]->transform()->getChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(drags[0]->selectobjct);
}

TEST_F(DragReorder, PausingMidDragReleasesTheOption) {
    auto press = at(480);
    drags[1]->OnPointerDown(press);
    // 470 is 10 from Option2 at 460, close enough to swap, so the check below compares with the
    // remembered slot instead of a fixed y.
    auto move = at(470);
    drags[1]->OnDrag(move);
    // Counted after the press, so the copy is included and exactly one child must go.
    const int32_t layerBefore = layer->childCount();
    drags[1]->OnApplicationPause(true);
    EXPECT_FLOAT_EQ(drags[1]->transform()->position().y, drags[1]->currentPossition.y);
    EXPECT_TRUE(drags[1]->transform()->getChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(layer->childCount(), layerBefore - 1);  // the copy is gone at once
    drags[1]->OnApplicationPause(true);            // nothing to release
}

}  // namespace
