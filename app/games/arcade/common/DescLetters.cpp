/*
 * Builds and fills the row of letter labels in the description panel. The row is found again by
 * its object name each time, so addGroup and group must agree on "DescLetterGroup". A label's text
 * is what the learner sees, while its DescLetter keeps the hidden letter; show sets both and fill
 * later copies the hidden one into the text.
 */
#include "app/games/arcade/common/DescLetters.h"

#include "app/games/arcade/common/DescLetter.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace DescLetters {

// Searches only below the engine's current ui_content and returns the first match, so it gives
// null while there is no engine or no content.
engine::GameObject* group() {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    if (!content) return nullptr;
    for (engine::GameObject* object : content->subtree()) {
        if (object->name == "DescLetterGroup") return object;
    }
    return nullptr;
}

engine::GameObject* addGroup(engine::GameObject* descriptionPanel) {
    // The row takes the word line and the picture's place; the prompt above gets two lines, as the
    // letter games' prompts are long.
    for (const char* unused : {"Text (1)", "Icon"}) {
        if (engine::Transform* child = descriptionPanel->transform()->find(unused)) child->gameObject()->setActive(false);
    }
    if (engine::Text* prompt = GameSceneTools::text(descriptionPanel, "Text")) {
        auto* promptRect = prompt->rectTransform();
        // The panel is split at 55% of its height: on a panel 200 high, the prompt gets the upper
        // 90 and the row the lower 110, less the margins and gaps.
        promptRect->anchorMin = {0, 0.55f};
        promptRect->anchorMax = {1, 1};
        promptRect->setOffsetMin({Style::margin, 0});
        promptRect->setOffsetMax({-Style::margin, -Style::gap});
        prompt->resizeTextForBestFit = true;
        // Best fit may shrink a long prompt but not enlarge a short one past its normal size.
        prompt->resizeTextMaxSize = prompt->fontSize;
    }
    engine::GameObject* row = engine::GameObject::createRect("DescLetterGroup", descriptionPanel->transform());
    auto* rect = row->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0.55f};
    rect->setOffsetMin({Style::margin, Style::gap});
    rect->setOffsetMax({-Style::margin, 0});
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 6;
    // The labels keep their own width of 56 and sit together in the centre: five of them take 5 *
    // 56 + 4 * 6 = 304. Their height is set by the row.
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    return row;
}

engine::GameObject* buildLetter(const std::string& name) {
    engine::GameObject* letter = engine::GameObject::createRect(name);
    // The template stays inactive; show activates each copy it makes.
    letter->setActive(false);
    letter->rectTransform()->sizeDelta = {56, 80};
    engine::Text* text = Style::makeLabel("Text", letter->transform(), "", Style::titleSize + 8,
                                          Style::colour(&ColourDataDefs::appDarkGrey), true);
    Style::stretch(text->rectTransform());
    letter->addComponent<DescLetter>();
    return letter;
}

void show(const std::string& letterTemplate, const std::string& word, const std::string& missing) {
    engine::GameObject* row = group();
    if (!row) return;
    for (const std::string& character : WordPuzzle::characters(word)) {
        engine::GameObject* letter = GameSceneTools::instantiate(letterTemplate, row->transform());
        if (!letter) return;
        letter->transform()->setLocalScale({1, 1, 1});
        letter->setActive(true);
        if (engine::Text* text = GameSceneTools::textIn(letter)) text->setText(character);
        // Each "_" in the word gets the same `missing`, so this suits words with a single missing
        // letter.
        if (character == "_") {
            if (auto* marker = letter->getComponent<DescLetter>()) marker->letter = missing;
        }
    }
}

bool fill() {
    engine::GameObject* row = group();
    if (!row) return false;
    bool filled = false;
    for (DescLetter* letter : row->getComponentsInChildren<DescLetter>(true)) {
        engine::Text* text = GameSceneTools::textIn(letter->gameObject());
        // Skips ordinary letters, labels without a text and those already filled. As a filled
        // label no longer shows "_", a second call finds nothing to do and returns false.
        if (letter->letter.empty() || !text || text->text() != "_") continue;
        text->setText(letter->letter);
        filled = true;
    }
    return filled;
}

}  // namespace DescLetters
