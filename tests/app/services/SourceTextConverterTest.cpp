/*
 * Checks how a label switches between a translation and its untranslated twin as SourceTextEvent
 * is dispatched. The fixture installs a small string table, puts a Text and a SourceTextConverter
 * on one object and creates a dispatcher. A test then sets an id or passes two texts, calls init,
 * and uses press to fire events and collect what the label shows. TearDown destroys the converter
 * while a dispatcher still exists.
 */
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

class SourceTextSwitch : public testing::Test {
protected:
    void SetUp() override {
        DataDefsManager& defs = DataDefsManager::instance();
        defs.startSession();
        auto table = engine::json::fromJson<StringDataDefs>(
            R"({"ok":"Vale","okUnlocalised":"OK","cancel":"Cancelar","cancelUnlocalised":"Cancel"})");
        ASSERT_TRUE(table.ok());
        defs.stringDefs = std::make_shared<StringDataDefs>(*table);
        auto* go = engine::GameObject::createRect("Label");
        label = go->addComponent<engine::Text>();
        converter = go->addComponent<SourceTextConverter>();
        converter->text = label;
        dispatcher = EventsDispatcher::eventsDispatcherCreate("SourceTextSwitch");
    }
    void TearDown() override {
        converter->destroy();
        EventsDispatcher::eventsDispatcherDestroy(dispatcher);
        DataDefsManager::instance().startSession();
    }
    // Reads the label straight after dispatch, with no harness step between, so the converter has
    // to update it inside the dispatch call.
    std::vector<std::string> press(int times) {
        std::vector<std::string> shown;
        for (int i = 0; i < times; ++i) {
            dispatcher->dispatch(SourceTextEvent());
            shown.push_back(label->text());
        }
        return shown;
    }

    engine::testing::Harness harness;
    engine::Text* label = nullptr;
    SourceTextConverter* converter = nullptr;
    std::shared_ptr<EventsDispatcher> dispatcher;
};

TEST_F(SourceTextSwitch, AppTextShowsTheUntranslatedTwinFirstThenTheTranslation) {
    converter->id = "ok";
    converter->init(dispatcher);
    EXPECT_EQ(label->text(), "");  // init leaves the widget alone
    EXPECT_EQ(press(3), (std::vector<std::string>{"OK", "Vale", "OK"}));
}

TEST_F(SourceTextSwitch, AnIdTheTableLacksLeavesTheLabelAsItIs) {
    label->setText("Assessment Completed!");
    converter->id = "noSuchText";
    converter->init(dispatcher);
    EXPECT_EQ(press(2), (std::vector<std::string>{"Assessment Completed!", "Assessment Completed!"}));

    // An always-English text has no twin: the untranslated side keeps what is shown.
    converter->id = "unlocalisedSkip";
    label->setText("Skip");
    EXPECT_EQ(press(2), (std::vector<std::string>{"Skip", "Skip"}));
}

TEST_F(SourceTextSwitch, DataTextsShowTheOriginalAtOnceThenAlternate) {
    // Unlike the id form, this init writes the label at once. sourceMode stays false, so the first
    // press moves on to "cat" rather than repeating "chat".
    converter->init(dispatcher, "chat", "cat");
    EXPECT_EQ(label->text(), "chat");
    EXPECT_FALSE(converter->sourceMode);
    EXPECT_EQ(press(2), (std::vector<std::string>{"cat", "chat"}));
}

TEST_F(SourceTextSwitch, SubstitutionsApplyInOrderInBothModes) {
    // The json delimiter is needed because the text holds a closing parenthesis followed by a
    // quote, which would end a plain R"( literal early.
    auto table = engine::json::fromJson<StringDataDefs>(
        R"json({"ok":"{A} y {A} ({B})","okUnlocalised":"{A} and {A} ({B})","cancel":"Cancelar","cancelUnlocalised":"Cancel"})json");
    ASSERT_TRUE(table.ok());
    DataDefsManager::instance().stringDefs = std::make_shared<StringDataDefs>(*table);
    converter->id = "ok";
    // The flag marks the value as a string id: "cancel" becomes Cancel on the untranslated side
    // and Cancelar on the translated one, while "7" goes in literally at both {A} places.
    converter->replace = std::vector<SourceReplaceModel>{{"{A}", "7", false}, {"{B}", "cancel", true}};
    converter->init(dispatcher);
    EXPECT_EQ(press(2), (std::vector<std::string>{"7 and 7 (Cancel)", "7 y 7 (Cancelar)"}));
}

// Two subscriptions would toggle twice per press and end on "Vale", so a single "OK" proves there
// is one. The later "Vale" shows that destroy and a new init do not reset the mode.
TEST_F(SourceTextSwitch, InitTwiceKeepsOneSubscriptionAndTheModeSurvives) {
    converter->id = "ok";
    converter->init(dispatcher);
    converter->init(dispatcher);
    EXPECT_EQ(press(1), (std::vector<std::string>{"OK"}));
    converter->destroy();
    converter->destroy();  // harmless
    converter->init(dispatcher);
    EXPECT_EQ(press(1), (std::vector<std::string>{"Vale"}));
}

}  // namespace

namespace {

TEST_F(SourceTextSwitch, LeavingAfterTheScreensDispatcherWasDestroyedIsQuiet) {
    converter->id = "ok";
    converter->init(dispatcher);
    EventsDispatcher::eventsDispatcherDestroy(dispatcher);
    EXPECT_NO_THROW(converter->destroy());
    // TearDown destroys whatever dispatcher holds, so the test leaves it a live one.
    dispatcher = EventsDispatcher::eventsDispatcherCreate("SourceTextSwitchAgain");
}

}  // namespace
