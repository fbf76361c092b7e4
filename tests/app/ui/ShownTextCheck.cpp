// Every screen an app test draws shows finished texts: no visible label holds a placeholder brace
// or a bare text id, which is what a text built wrongly or bound to a wrong id would show.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/data/StringDataDefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

namespace {

std::string pathOf(engine::GameObject* go) {
    std::string path = go->name;
    for (engine::Transform* up = go->transform()->parent(); up; up = up->parent()) {
        path = up->gameObject()->name + "/" + path;
    }
    return path;
}

void expectFinishedTexts() {
    for (engine::Text* label : engine::GameObject::findObjectsOfType<engine::Text>()) {
        if (!label->enabled()) continue;
        const std::string shown = label->text();
        if (shown.find_first_of("{}") != std::string::npos) {
            ADD_FAILURE() << pathOf(label->gameObject()) << " shows a placeholder: \"" << shown << "\"";
        } else if (StringDataDefs::has(shown) && StringDataDefs().get(shown) != shown) {
            ADD_FAILURE() << pathOf(label->gameObject()) << " shows the text id \"" << shown << "\"";
        }
    }
}

const bool registered = (engine::testing::Harness::addScreenCheck(expectFinishedTexts), true);

TEST(ShownTextCheck, FlagsAPlaceholderAndABareTextId) {
    engine::testing::Harness harness;
    auto* label = engine::GameObject::createRect("Label")->addComponent<engine::Text>();
    label->setText("Learning: {LANGUAGE}");
    EXPECT_NONFATAL_FAILURE(expectFinishedTexts(), "shows a placeholder");
    label->setText("LChallenge99Prompt");
    expectFinishedTexts();  // names no text: content, not an id
    label->setText("LChallenge46Retry");
    EXPECT_NONFATAL_FAILURE(expectFinishedTexts(), "shows the text id");
    label->setText("Retry?");
    expectFinishedTexts();
}

}  // namespace
