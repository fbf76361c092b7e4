#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/framework/InputLog.h"
#include "app/framework/Observable.h"
#include "app/framework/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScoreModel : public Observable {
public:
    int32_t score = 0;
    void set(int32_t value) {
        score = value;
        _notifyObservers(*this);
    }
};

class ScoreView : public OnChangeListener {
public:
    std::vector<int32_t> seen;
    std::function<void()> during;
    void onChange(Observable& model) override {
        seen.push_back(static_cast<ScoreModel&>(model).score);
        if (during) during();
    }
};

TEST(ObservableTest, ListenersAreCalledPerOccurrenceAndRemovedOnceEach) {
    ScoreModel model;
    ScoreView view, other;
    model.addListener(&view);
    model.addListener(&other);
    model.addListener(&view);
    model.set(1);
    EXPECT_THAT(view.seen, ElementsAre(1, 1));
    model.removeListener(&view);
    model.set(2);
    EXPECT_THAT(view.seen, ElementsAre(1, 1, 2));
    EXPECT_THAT(other.seen, ElementsAre(1, 2));
    ScoreView stranger;
    model.removeListener(&stranger);  // absent: ignored
    EXPECT_EQ(model.listeners().size(), 2u);
}

TEST(ObservableTest, AListenerThatGoesAwayLeavesItsModels) {
    ScoreModel model;
    ScoreView kept;
    {
        ScoreView gone;
        model.addListener(&gone);
        model.addListener(&kept);
    }
    model.set(3);
    EXPECT_THAT(kept.seen, ElementsAre(3));
    EXPECT_EQ(model.listeners().size(), 1u);
    auto later = std::make_unique<ScoreModel>();
    later->addListener(&kept);
    later.reset();  // the model goes first: the listener forgets it
}

TEST(ObservableTest, ChangingTheListDuringANotificationIsRefused) {
    ScoreModel model;
    ScoreView view, late;
    view.during = [&] { model.addListener(&late); };
    model.addListener(&view);
    EXPECT_THROW(model.set(1), std::logic_error);
    view.during = nullptr;
    model.set(2);
    EXPECT_THAT(late.seen, IsEmpty());
}

TEST(TimerTest, CountsFrameTimeOnlyWhileEnabled) {
    engine::testing::Harness harness;
    auto* timer = engine::GameObject::create("Timer")->addComponent<Timer>();
    harness.step(30, 0.1);
    EXPECT_EQ(timer->getElasped(), 0.0f);
    timer->enable();
    harness.step(10, 0.1);
    EXPECT_NEAR(timer->getElasped(), 1.0f, 1e-4f);
    timer->disable();
    harness.step(10, 0.1);
    EXPECT_NEAR(timer->getElasped(), 1.0f, 1e-4f);
}

class InputLogTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Input::clear();
        engine::Input::ensureRegistered();
    }
    void TearDown() override { engine::Input::clear(); }
    InputLog* make() { return engine::GameObject::create("Keys")->addComponent<InputLog>(); }
    // Holds `key` down for the next event, as the frame's input state.
    void hold(engine::KeyCode key) {
        if (held != engine::KeyCode::None) engine::Input::injectKey(held, false);
        engine::Input::injectKey(key, true);
        harness.step();
        held = key;
    }
    engine::testing::Harness harness;
    engine::KeyCode held = engine::KeyCode::None;
};

TEST_F(InputLogTest, RecordsNothingUntilEnabledAndNothingFromPasswordFields) {
    InputLog* log = make();
    EXPECT_FALSE(log->enabled());
    EXPECT_EQ(log->values.size(), static_cast<size_t>(engine::KeyCode::Count));
    hold(engine::KeyCode::A);
    log->onKeyDown({"a", false});
    EXPECT_THAT(log->inputtedChar, IsEmpty());

    log->setEnabled(true);
    log->onKeyDown({"s", true});
    EXPECT_THAT(log->inputtedChar, IsEmpty());
    EXPECT_THAT(log->inputtedKeyCode, IsEmpty());

    log->onKeyDown({"a", false});
    EXPECT_THAT(log->inputtedChar, ElementsAre("a"));
    EXPECT_THAT(log->inputtedKeyCode, ElementsAre(engine::KeyCode::A));
}

TEST_F(InputLogTest, NamesTheSpecialKeysOnKeyUp) {
    InputLog* log = make();
    log->setEnabled(true);
    struct Case {
        engine::KeyCode key;
        const char* typed;
        const char* named;
    };
    for (const Case c : {Case{engine::KeyCode::Tab, "\t", "TAB Button"},
                         Case{engine::KeyCode::Return, "\n", "Return Button"},
                         Case{engine::KeyCode::Space, " ", "Space Bar"}, Case{engine::KeyCode::X, "x", "x"}}) {
        SCOPED_TRACE(c.named);
        hold(c.key);
        log->onKeyDown({c.typed, false});
        EXPECT_TRUE(log->showTip);
        log->onKeyUp();
        EXPECT_EQ(log->inputtedChar.back(), c.named);
        EXPECT_FALSE(log->showTip);
    }
}

TEST_F(InputLogTest, AFullListStartsAfreshAtTheNextKey) {
    InputLog* log = make();
    log->setEnabled(true);
    hold(engine::KeyCode::K);
    for (int i = 0; i < 51; ++i) log->onKeyDown({"k", false});
    EXPECT_EQ(log->inputtedChar.size(), 51u);
    hold(engine::KeyCode::Z);
    log->onKeyDown({"z", false});
    EXPECT_THAT(log->inputtedChar, ElementsAre("z"));
    EXPECT_THAT(log->inputtedKeyCode, ElementsAre(engine::KeyCode::Z));
}

}  // namespace
