/*
 * Builds an error panel in code and leaves it hidden, ready for the component to show.
 * buildUserDownloadErrorPanel nests a canvas, a dimmed full-size panel, a white box and, inside
 * the box, two texts and a button; stretch places the parts by fractions of their parent and
 * addText makes the labels. Font and wording are read from DataDefsManager at the moment of
 * building, so later changes there do not reach a finished panel.
 */
#include "app/data/UserDownloadComponentErrorPanel.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// With no offset and no extra size the rectangle fills exactly the area between its anchors and
// follows its parent's size. Anchors {0.1, 0.35} and {0.9, 0.65} give 80% of the parent's width
// and 30% of its height.
void stretch(engine::RectTransform* rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
}

// Returns the label so that a caller can override the defaults set here, as the OK button does
// with its white text.
engine::Text* addText(engine::Transform* parent, const std::string& name, const std::string& text, int32_t size,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    stretch(object->rectTransform(), anchorMin, anchorMax);
    auto* label = object->addComponent<engine::Text>();
    const FontDataDefs& fonts = DataDefsManager::instance().fontDefs;
    label->font = engine::Resources::load<engine::Font>("Fonts/" + fonts.defaultRegularFontName);
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::black();
    label->setText(text);
    return label;
}

}  // namespace

engine::GameObject* buildUserDownloadErrorPanel(UserDownloadComponent& component) {
    const auto& texts = DataDefsManager::instance().stringDefs;
    // The fallback covers two cases: no string table at all, and a table that gives an empty text
    // for the id.
    auto text = [&texts](const char* id, const char* fallback) {
        const std::string value = texts ? texts->get(id) : "";
        return value.empty() ? std::string(fallback) : value;
    };

    engine::GameObject* root = engine::GameObject::createRect("ErrorPanelCanvas");
    auto* canvas = root->addComponent<engine::Canvas>();
    // The high order draws this canvas above those with a lower one, so the scene's own interface
    // does not cover the error.
    canvas->sortingOrder = 1000;
    root->addComponent<engine::CanvasScaler>();

    engine::GameObject* panel = engine::GameObject::createRect("ErrorPanel", root->transform());
    stretch(panel->rectTransform(), {0, 0}, {1, 1});
    panel->addComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.6f);

    engine::GameObject* box = engine::GameObject::createRect("Box", panel->transform());
    stretch(box->rectTransform(), {0.1f, 0.35f}, {0.9f, 0.65f});
    box->addComponent<engine::Image>()->color = engine::Color::white();
    addText(box->transform(), "Header", text("errorGenericHeader", "Oops..."), 40, {0.05f, 0.7f}, {0.95f, 0.95f});
    addText(box->transform(), "Body", text("errorGenericBody", "Something went wrong..."), 28, {0.05f, 0.35f},
            {0.95f, 0.7f});

    engine::GameObject* ok = engine::GameObject::createRect("OK", box->transform());
    stretch(ok->rectTransform(), {0.3f, 0.05f}, {0.7f, 0.3f});
    auto* okImage = ok->addComponent<engine::Image>();
    okImage->color = engine::Color(0.2f, 0.45f, 0.9f, 1);
    auto* button = ok->addComponent<engine::Button>();
    button->targetGraphic = okImage;
    addText(ok->transform(), "Label", "OK", 28, {0, 0}, {1, 1})->color = engine::Color::white();

    // Only the panel is switched off, while the canvas above it stays active; activating
    // `errorPanel` alone is therefore enough to show everything.
    panel->setActive(false);
    // Both references are replaced together, so the button always belongs to the panel stored
    // beside it. No click action is attached here.
    component.errorPanel = panel;
    component.errorOK = button;
    return panel;
}
