/*
 * Builds the rows that fill the scan's lists and registers each builder under the path it is asked
 * for by. makeRow lays out the shared language row, and buildEntry and buildOption add their own
 * component and hand it the row's parts. buildWordOption makes a lower row with a round marker
 * instead of a flag and binds its own click. Nothing is built during registration, since the
 * builders are passed as functions.
 */
#include "app/flows/scan/ScanTemplates.h"

#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "app/flows/scan/SimplifyPanelComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// The 750 layout width less a margin on each side, which is the width of the list on the language
// screen.
constexpr float rowWidth = 750 - 2 * Style::margin;
constexpr float rowHeight = 112;
constexpr float flagSize = 72;

engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

// A white rounded row, a touch target as a whole, with a flag badge on the left and a label.
struct Row {
    // The button sits on root itself, while the flag and the label are its children. The struct
    // only passes the pointers on to the builder.
    engine::GameObject* root;
    engine::Button* button;
    engine::Image* flag;
    engine::Text* label;
};

Row makeRow(const std::string& name) {
    Row row{};
    row.root = engine::GameObject::createRect(name);
    row.root->rectTransform()->sizeDelta = {rowWidth, rowHeight};
    auto* layout = row.root->addComponent<engine::LayoutElement>();
    // The height is given both here and in sizeDelta. The lists leave the children's heights
    // alone, so sizeDelta sets what is seen, while the layout element answers a parent that asks
    // how much room the row needs.
    layout->preferredHeightValue = rowHeight;
    layout->minHeightValue = rowHeight;
    auto* background = row.root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = colour(&ColourDataDefs::fullWhite);
    row.button = row.root->addComponent<engine::Button>();
    row.button->targetGraphic = background;

    engine::GameObject* flag = engine::GameObject::createRect("Flag", row.root->transform());
    Style::place(flag->rectTransform(), {0, 0.5f}, {Style::margin + flagSize / 2, 0}, {flagSize, flagSize});
    row.flag = flag->addComponent<engine::Image>();
    row.flag->preserveAspect = true;
    row.flag->raycastTarget = false;

    row.label = Style::makeLabel("Name", row.root->transform(), "", Style::bodySize,
                                 colour(&ColourDataDefs::appHeaderGrey), true, engine::TextAnchor::MiddleLeft);
    auto* rect = row.label->rectTransform();
    // The left inset is margin, flag, margin. The right inset keeps a margin and one icon free,
    // which is exactly where buildEntry puts its check mark, so a long name does not run under it.
    rect->setOffsetMin({2 * Style::margin + flagSize, 0});
    rect->setOffsetMax({-(Style::margin + Style::iconSize), 0});
    row.label->raycastTarget = false;
    return row;
}

engine::GameObject* buildEntry() {
    Row row = makeRow("ScanObject Entry");
    auto* entry = row.root->addComponent<ScanObjectLanguageEntry>();
    entry->nameText = row.label;
    entry->flagImage = row.flag;
    entry->button = row.button;
    engine::Text* mark = Style::makeIcon("SelectedHighlight", row.root->transform(), Style::Icon::check,
                                         Style::iconSize, colour(&ColourDataDefs::appBlue));
    Style::place(mark->rectTransform(), {1, 0.5f}, {-(Style::margin + Style::iconSize / 2), 0},
                 {Style::iconSize, Style::iconSize});
    mark->raycastTarget = false;
    // A new row starts unselected. The entry gets the mark's object, so it can show or hide the
    // mark without touching the rest of the row.
    mark->gameObject()->setActive(false);
    entry->selectedHighlight = mark->gameObject();
    return row.root;
}

engine::GameObject* buildOption() {
    Row row = makeRow("ScanObjectLanguageOption");
    auto* option = row.root->addComponent<ScanObjectLanguageOptionComponent>();
    option->icon = row.flag;
    option->title = row.label;
    // No click is bound here; the component receives the button along with the flag and the label.
    option->selectButton = row.button;
    return row.root;
}

engine::GameObject* buildWordOption() {
    engine::GameObject* root = engine::GameObject::createRect("SimplifyWordOption");
    root->rectTransform()->sizeDelta = {rowWidth, Style::touchTarget};
    auto* layout = root->addComponent<engine::LayoutElement>();
    layout->preferredHeightValue = Style::touchTarget;
    auto* background = root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = colour(&ColourDataDefs::fullWhite);
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = background;
    auto* option = root->addComponent<SimplifyWordOptionComponent>();

    engine::GameObject* icon = engine::GameObject::createRect("SelectedIcon", root->transform());
    // The marker is 40 wide and centred 20 past the margin, so it ends at margin + 40. The label's
    // left inset of 2 * margin + 40 adds one margin after it.
    Style::place(icon->rectTransform(), {0, 0.5f}, {Style::margin + 20, 0}, {40, 40});
    auto* iconImage = icon->addComponent<engine::Image>();
    iconImage->sprite = Style::circleSprite();
    iconImage->color = colour(&ColourDataDefs::anotherBloodyGrey);
    iconImage->raycastTarget = false;
    option->selectedIcon = iconImage;
    option->selectedIconImage = Style::circleSprite();
    option->unselectedIconImage = Style::circleSprite();

    engine::Text* label = Style::makeLabel("Word", root->transform(), "", Style::bodySize,
                                           colour(&ColourDataDefs::appHeaderGrey), false, engine::TextAnchor::MiddleLeft);
    label->rectTransform()->setOffsetMin({2 * Style::margin + 40, 0});
    label->raycastTarget = false;
    // The handler refers to the component of the row built in this same call, and tests the Ref
    // before using it, so an empty one makes the click do nothing.
    engine::Ref<SimplifyWordOptionComponent> self(option);
    button->onClick.bind([self] {
        if (self) self->onSelect();
    });
    return root;
}

}  // namespace

void registerScanTemplates() {
    // These paths are the keys for finding the rows, so a change here must be made wherever a row
    // is requested. The word row takes its path from a constant of SimplifyPanelComponent, which
    // keeps both sides the same.
    engine::Templates::registerTemplate("Templates/LanguageSelect/ScanObject Entry", buildEntry);
    engine::Templates::registerTemplate("Templates/ScanObject/ScanObjectLanguageOption", buildOption);
    engine::Templates::registerTemplate(SimplifyPanelComponent::wordOptionTemplate, buildWordOption);
}
