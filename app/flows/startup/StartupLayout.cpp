/*
 * Builds the widgets of the start-up screens as object trees with their anchors, sizes and
 * component links set in code. The small helpers in the unnamed namespace serve two option cards,
 * which are registered as templates and not placed in a screen here. The public functions each
 * attach one piece to a given parent, apart from the canvas, which is a root. The slider and the
 * language list are the composite pieces: both fill parallel lists on a component, in which an
 * index must mean the same screen or section throughout.
 */
#include "app/flows/startup/StartupLayout.h"

#include "app/flows/startup/ExpandableRect.h"
#include "app/flows/startup/LanguageOptionComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/flows/startup/LoginScreenSwipeComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace StartupLayout {

namespace {

// These are functions and not namespace constants, so the colours are read when a widget is built
// and not during static initialisation.
engine::Color white() { return Style::colour(&ColourDataDefs::fullWhite); }
engine::Color ink() { return Style::colour(&ColourDataDefs::appHeaderGrey); }
engine::Color quiet() { return Style::colour(&ColourDataDefs::appGrey); }

engine::GameObject* rectChild(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::createRect(name, parent);
}

// The pivot is the centre, so x is the distance from the parent's left edge to the middle of the
// rect. For the flag, x is margin + 36 with a width of 72, which puts its left edge exactly one
// margin in.
void anchorLeftMiddle(engine::RectTransform* rect, float x, engine::Vector2 size) {
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {x, 0};
    rect->sizeDelta = size;
}

// Text from `left` to `right` units in from the option's edges, in the upper or lower part.
void placeText(engine::RectTransform* rect, float left, float right, float bottom, float top) {
    // The anchors span the whole parent, so the offsets act as insets. The maximum corner is
    // measured from the parent's top right, which is why the positive right and top values are
    // negated.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->setOffsetMin({left, bottom});
    rect->setOffsetMax({-right, -top});
}

// Carries plain pointers from buildOptionCard to the two option builders, which copy them into
// their own component's fields. It owns nothing.
struct OptionParts {
    engine::GameObject* root;
    engine::Image* background;
    engine::Image* flag;
    engine::Image* selector;
    engine::Button* button;
};

// The card of an option: a rounded white background, a flag badge on the left, and a selection
// mark on the right.
OptionParts buildOptionCard(const std::string& name) {
    OptionParts parts{};
    // Created without a parent, since the card is the root of a template.
    parts.root = engine::GameObject::createRect(name);
    parts.root->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, optionHeight};
    auto* element = parts.root->addComponent<engine::LayoutElement>();
    // Preferred and minimum height are equal, so a layout group has no range in which to squeeze
    // the card when the list is long.
    element->preferredHeightValue = optionHeight;
    element->minHeightValue = optionHeight;

    parts.background = Style::makePanel("OptionImage", parts.root->transform(), white());
    // The button sits on the root but tints the background panel, so the whole card acts as the
    // touch area.
    parts.button = parts.root->addComponent<engine::Button>();
    parts.button->targetGraphic = parts.background;

    engine::GameObject* flag = rectChild("Flag", parts.root->transform());
    anchorLeftMiddle(flag->rectTransform(), Style::margin + 36, {72, 72});
    parts.flag = flag->addComponent<engine::Image>();
    parts.flag->sprite = Style::circleSprite();
    parts.flag->color = Style::colour(&ColourDataDefs::appAdultLighter);
    // The flag takes no pointer hits, so a tap on it reaches the card behind. The selector is set
    // up the same way.
    parts.flag->raycastTarget = false;
    Style::makeIcon("Glyph", flag->transform(), Style::Icon::translate, 40, Style::colour(&ColourDataDefs::appAdultBlue));

    engine::GameObject* selector = rectChild("Selector", parts.root->transform());
    auto* selectorRect = selector->rectTransform();
    // Anchored to the right edge, so a negative x moves inwards. With a centred pivot, margin + 24
    // and a width of 48 leave exactly one margin between the mark and the card's edge.
    selectorRect->anchorMin = selectorRect->anchorMax = {1, 0.5f};
    selectorRect->anchoredPosition = {-(Style::margin + 24), 0};
    selectorRect->sizeDelta = {48, 48};
    parts.selector = selector->addComponent<engine::Image>();
    parts.selector->sprite = Style::circleSprite();
    parts.selector->color = Style::colour(&ColourDataDefs::footerBarLightGrey);
    parts.selector->raycastTarget = false;
    Style::makeIcon("Check", selector->transform(), Style::Icon::check, 32, white());
    return parts;
}

// Adds the source-language component to a shared card and gives it the parts it updates. The two
// texts are created without content, which is left to the component.
engine::GameObject* buildSourceLanguageOption() {
    OptionParts parts = buildOptionCard("SourceLanguageOption");
    auto* option = parts.root->addComponent<SourceLanguageOptionComponent>();
    option->optionImage = parts.background;
    option->flagIcon = parts.flag;
    option->selectorIcon = parts.selector;
    // Both states use the same circle, so exchanging these sprites does not alter the shape of the
    // mark.
    option->selectedIcon = Style::circleSprite();
    option->deselectedIcon = Style::circleSprite();
    TextComponent* name = makeTextComponent("LanguageDisplay", parts.root->transform(), Style::bodySize, ink(), true,
                                            engine::TextAnchor::LowerLeft);
    // With a 120-unit card the name box runs from 54 up to 108, and the English box below from 12
    // up to 54. They meet at 54, and the lower and upper alignments pull both lines of text
    // towards that shared edge. Change the two calls together.
    placeText(name->rectTransform(), 128, 104, optionHeight / 2 - 6, 12);
    TextComponent* english = makeTextComponent("EnglishDisplay", parts.root->transform(), Style::captionSize, quiet(),
                                               false, engine::TextAnchor::UpperLeft);
    placeText(english->rectTransform(), 128, 104, 12, optionHeight / 2 + 6);
    option->languageDisplay = name;
    option->englishDisplay = english;
    // The click handler holds a checked reference, not the raw pointer, so a click after the
    // component has gone does nothing.
    engine::Ref<SourceLanguageOptionComponent> ref(option);
    parts.button->onClick.bind([ref] {
        if (ref) ref->onSourceLanguageSelect();
    });
    return parts.root;
}

// Follows the same steps and measurements as buildSourceLanguageOption, but with another component
// type, a description as the second line and another click method. A change to the text layout has
// to be made in both to keep the cards alike.
engine::GameObject* buildLanguageOption() {
    OptionParts parts = buildOptionCard("LanguageOption");
    auto* option = parts.root->addComponent<LanguageOptionComponent>();
    option->optionImage = parts.background;
    option->flagIcon = parts.flag;
    option->selectorIcon = parts.selector;
    option->selectedIcon = Style::circleSprite();
    option->deselectedIcon = Style::circleSprite();
    TextComponent* name = makeTextComponent("LanguageDisplay", parts.root->transform(), Style::bodySize, ink(), true,
                                            engine::TextAnchor::LowerLeft);
    placeText(name->rectTransform(), 128, 104, optionHeight / 2 - 6, 12);
    TextComponent* description = makeTextComponent("DescriptionDisplay", parts.root->transform(), Style::captionSize,
                                                   quiet(), false, engine::TextAnchor::UpperLeft);
    placeText(description->rectTransform(), 128, 104, 12, optionHeight / 2 + 6);
    option->languageDisplay = name;
    option->descriptionDisplay = description;
    engine::Ref<LanguageOptionComponent> ref(option);
    parts.button->onClick.bind([ref] {
        if (ref) ref->onLanguageSelect();
    });
    return parts.root;
}

}  // namespace

engine::GameObject* makeCanvas(const std::string& name) {
    engine::GameObject* go = engine::GameObject::createRect(name);
    auto* canvas = go->addComponent<engine::Canvas>();
    go->addComponent<engine::CanvasScaler>();
    canvas->fitToScreen();
    // Creates an event system only when none is current, so building a second canvas reuses the
    // one already there.
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    return go;
}

// Returns the object that carries the backdrop image itself, so a caller can recolour a screen
// later by fetching its Image component.
engine::GameObject* makeScreen(const std::string& name, engine::Transform* parent, engine::Color background) {
    engine::Image* image = Style::makeBackdrop(name, parent, background);
    return image->gameObject();
}

engine::Text* makeTopLabel(const std::string& name, engine::Transform* parent, const std::string& text, float top,
                           float height, int32_t size, engine::Color colour, bool bold) {
    engine::Text* label = Style::makeLabel(name, parent, text, size, colour, bold);
    auto* rect = label->rectTransform();
    // The anchors span the parent's top edge. Horizontally the size is therefore relative, and -2
    // * margin leaves one margin on each side; vertically it is absolute. With the pivot on the
    // top edge, top = 96 and height = 64 cover 96 to 160 units below the parent's top.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * Style::margin, height};
    return label;
}

// Assembles the text by hand because the callers need a TextComponent, not the plain engine text
// that Style::makeLabel returns. The rect starts out filling the parent, and the option builders
// then narrow it with placeText. No string is set here.
TextComponent* makeTextComponent(const std::string& name, engine::Transform* parent, int32_t size,
                                 engine::Color colour, bool bold, engine::TextAnchor alignment) {
    engine::GameObject* object = rectChild(name, parent);
    Style::stretch(object->rectTransform());
    auto* text = object->addComponent<TextComponent>();
    text->font = bold ? Style::boldFont() : Style::regularFont();
    text->fontSize = size;
    text->lineSpacing = Style::lineSpacing;
    text->alignment = alignment;
    text->color = colour;
    text->raycastTarget = false;
    return text;
}

engine::Button* makeBottomButton(const std::string& name, engine::Transform* parent, const std::string& label,
                                 engine::Color fill, float bottom, float width) {
    engine::Button* button = Style::makeButton(name, parent, label, fill, white());
    auto* rect = button->rectTransform();
    // Anchor and pivot are both at the bottom centre, so `bottom` is the gap under the button and
    // not the position of its middle. The height is fixed to the touch target; callers choose only
    // the width.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, bottom};
    rect->sizeDelta = {width, Style::touchTarget};
    return button;
}

engine::InputField* makeInputField(const std::string& name, engine::Transform* parent, const std::string& placeholder,
                                   float top, bool /*password*/) {
    engine::GameObject* object = rectChild(name, parent);
    auto* rect = object->rectTransform();
    // Uses the same top-edge geometry as makeTopLabel, with the touch target as its height.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    // Created before the texts and the line, so it comes first among the siblings and they lie
    // over it.
    engine::Image* background = Style::makePanel("Background", object->transform(),
                                                 Style::colour(&ColourDataDefs::fullWhite));
    auto* field = object->addComponent<engine::InputField>();
    field->targetGraphic = background;
    engine::Text* hint = Style::makeLabel("Placeholder", object->transform(), placeholder, Style::bodySize,
                                          Style::colour(&ColourDataDefs::footerBarLightGrey), false,
                                          engine::TextAnchor::MiddleLeft);
    Style::stretch(hint->rectTransform(), 0);
    // Moves only the lower-left corner, so the hint gains a left inset while its right edge stays
    // put. The typed text gets the same inset, so it starts where the hint did.
    hint->rectTransform()->setOffsetMin({Style::margin, 0});
    engine::Text* typed = Style::makeLabel("Text", object->transform(), "", Style::bodySize, ink(), false,
                                           engine::TextAnchor::MiddleLeft);
    typed->rectTransform()->setOffsetMin({Style::margin, 0});
    field->textComponent = typed;
    field->placeholder = hint;
    engine::GameObject* line = rectChild("Seperator", object->transform());
    auto* lineRect = line->rectTransform();
    lineRect->anchorMin = {0, 0};
    lineRect->anchorMax = {1, 0};
    lineRect->pivot = {0.5f, 0};
    // The line is shortened by one corner radius at each end, which keeps it off the rounded
    // corners of the background.
    lineRect->sizeDelta = {-2 * Style::cornerRadius, 3};
    auto* lineImage = line->addComponent<engine::Image>();
    lineImage->color = Style::colour(&ColourDataDefs::footerBarLightGrey);
    lineImage->raycastTarget = false;
    return field;
}

// Lays the screens side by side on one wide content rect inside a clipped view. Widths come from
// the fixed screenWidth and not from the view's measured size. With no names the content has zero
// width and both screen lists stay empty.
Slider makeSlider(const std::string& name, engine::Transform* parent, const std::vector<std::string>& screenNames,
                  engine::Color background) {
    Slider slider;
    engine::GameObject* view = rectChild(name, parent);
    auto* viewRect = view->rectTransform();
    Style::stretch(viewRect);
    // The content's anchor sits on the view's pivot, so the content's local x is its scroll offset.
    viewRect->pivot = {0, 0.5f};
    // Clips to the view, so the neighbouring screens stay out of sight while one is shown.
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->horizontal = true;
    // Without inertia the content does not glide on after a drag ends.
    scroll->inertia = false;

    engine::GameObject* content = rectChild("Content", view->transform());
    auto* contentRect = content->rectTransform();
    contentRect->anchorMin = {0, 0};
    contentRect->anchorMax = {0, 1};
    contentRect->pivot = {0, 0.5f};
    // Three screens give a content width of 3 * 750 = 2250. The height of 0 is relative to the
    // vertically stretched anchors, so it means the full height of the view.
    contentRect->sizeDelta = {screenWidth * static_cast<float>(screenNames.size()), 0};
    scroll->content = contentRect;
    scroll->viewport = viewRect;

    // Must exist before the loop, which appends each screen's rect to it.
    slider.swipe = view->addComponent<LoginScreenSwipeComponent>();
    for (size_t i = 0; i < screenNames.size(); ++i) {
        engine::GameObject* screen = makeScreen(screenNames[i], content->transform(), background);
        auto* rect = screen->rectTransform();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->pivot = {0, 0.5f};
        rect->sizeDelta = {screenWidth, 0};
        // The left-edge pivot makes this the screen's left edge: 0, 750 and 1500 for three
        // screens.
        rect->anchoredPosition = {screenWidth * static_cast<float>(i), 0};
        // Both lists grow in the same pass, so index i names the same screen in the swipe
        // component and in the returned slider.
        slider.swipe->screens.emplace_back(rect);
        slider.screens.push_back(screen);
    }
    return slider;
}

// Builds the frame of the list but no options: the panels are left empty and recorded on the
// component. Panels, layout groups and collapse buttons get one entry per title, in order, so one
// section index works for all three.
LanguageSelectComponent* makeLanguageList(engine::Transform* parent, float top,
                                          const std::vector<std::string>& sectionTitles, bool isSourceSelect) {
    engine::GameObject* root = rectChild("LanguageList", parent);
    Style::stretch(root->rectTransform());
    auto* list = root->addComponent<LanguageSelectComponent>();
    list->isSourceSelect = isSourceSelect;

    // The strip kept free for the Go button: its height plus a margin below and above. The button
    // is placed one margin up from the bottom, so one margin remains between it and the scroll
    // view.
    const float buttonArea = 2 * Style::margin + Style::touchTarget;
    engine::GameObject* view = rectChild("ScrollView", root->transform());
    auto* viewRect = view->rectTransform();
    Style::stretch(viewRect);
    viewRect->setOffsetMin({0, buttonArea});
    viewRect->setOffsetMax({0, -top});
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Clamped movement stops the list at its ends instead of letting it be pulled past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::GameObject* content = rectChild("Content", view->transform());
    auto* contentRect = content->rectTransform();
    // The content hangs from the top of the view at full width and starts with no height. The size
    // fitter below takes the height from the layout group, so the content grows downwards as
    // options are added.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* contentLayout = content->addComponent<engine::VerticalLayoutGroup>();
    contentLayout->spacing = Style::margin;
    contentLayout->padding = {static_cast<int32_t>(Style::margin), static_cast<int32_t>(Style::margin), 0,
                              static_cast<int32_t>(Style::margin)};
    // Rows keep their own height; otherwise spare room would be shared out among them.
    contentLayout->childForceExpandHeight = false;
    content->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    scroll->viewport = viewRect;
    list->mainScrollRect = scroll;

    for (size_t i = 0; i < sectionTitles.size(); ++i) {
        const std::string& title = sectionTitles[i];
        // Section > Frame > (Header, Panel): the section is what a screen hides, the frame what collapses.
        engine::GameObject* section = rectChild("Section " + std::to_string(i), content->transform());
        auto* sectionLayout = section->addComponent<engine::VerticalLayoutGroup>();
        sectionLayout->childForceExpandHeight = false;
        engine::GameObject* frameObject = rectChild("Frame", section->transform());
        auto* frameLayout = frameObject->addComponent<engine::VerticalLayoutGroup>();
        frameLayout->spacing = Style::gap;
        frameLayout->childForceExpandHeight = false;
        if (!title.empty()) {
            engine::GameObject* header = rectChild("Header", frameObject->transform());
            auto* headerElement = header->addComponent<engine::LayoutElement>();
            headerElement->preferredHeightValue = headerElement->minHeightValue = Style::touchTarget;
            engine::Text* label = Style::makeLabel("Title", header->transform(), title, Style::titleSize,
                                                   ink(), true, engine::TextAnchor::MiddleLeft);
            // Pulls the title's right edge in by the width of the collapse button, so long titles
            // do not run under it.
            label->rectTransform()->setOffsetMax({-Style::touchTarget, 0});
            // Only titled sections add a text, so an index into hideTexts matches the section
            // number only if no earlier section is untitled.
            list->hideTexts.emplace_back(label);
            engine::GameObject* collapse = rectChild("CollapseButton", header->transform());
            auto* collapseRect = collapse->rectTransform();
            collapseRect->anchorMin = collapseRect->anchorMax = {1, 0.5f};
            collapseRect->pivot = {1, 0.5f};
            collapseRect->sizeDelta = {Style::touchTarget, Style::touchTarget};
            auto* hit = collapse->addComponent<engine::Image>();
            // Fully transparent, but still a graphic that can receive touches, so the button's
            // area is larger than the visible arrow.
            hit->color = engine::Color{1, 1, 1, 0};
            auto* button = collapse->addComponent<engine::Button>();
            button->targetGraphic = hit;
            Style::makeIcon("Arrow", collapse->transform(), LanguageSelectComponent::openArrowGlyph, Style::iconSize,
                            ink());
            // The reference and the index are captured by value, so each button keeps its own
            // section number after the loop has moved on.
            engine::Ref<LanguageSelectComponent> ref(list);
            const auto index = static_cast<int32_t>(i);
            button->onClick.bind([ref, index] {
                if (ref) ref->onCollapseButton(index);
            });
            list->collapseButtons.emplace_back(button);
        } else {
            // A null entry keeps the button list in step with the sections. Code that walks
            // collapseButtons has to check for it.
            list->collapseButtons.emplace_back(nullptr);
        }
        engine::GameObject* panel = rectChild("Panel", frameObject->transform());
        auto* panelLayout = panel->addComponent<engine::VerticalLayoutGroup>();
        panelLayout->spacing = Style::gap;
        panelLayout->childForceExpandHeight = false;
        list->languagesPanels.emplace_back(panel->rectTransform());
        list->layoutGroups.emplace_back(panelLayout);
        if (!title.empty()) {
            auto* frame = frameObject->addComponent<ExpandableRect>();
            frame->modifyHeight = true;
            frame->modifyWidth = false;
            frame->transitionSpeed = 6;
            // The collapsed height equals the header's height, so closing a section leaves just
            // its title row. Only the height is animated, and the zero widths go with modifyWidth
            // being off.
            frame->collapsedDimensions = {0, Style::touchTarget};
            frame->expandedDimensions = {0, 1200};
        }
    }

    engine::Button* go = makeBottomButton("GoButton", root->transform(), "", Style::colour(&ColourDataDefs::appBlue),
                                          Style::margin);
    // Disabled until a choice is made.
    go->interactable = false;
    list->goButton = go;
    // Stores the button's text on the list, so the caption can be set later without another
    // search.
    list->goButtonText = go->getComponentInChildren<engine::Text>(true);
    return list;
}

// Registers the builder functions, not finished cards. The path strings are the lookup keys, so
// code that asks for a template must use exactly the same spelling.
void registerLanguageOptionTemplates() {
    engine::Templates::registerTemplate("Templates/LanguageSelect/SourceLanguageOption", buildSourceLanguageOption);
    engine::Templates::registerTemplate("Templates/LanguageSelect/LanguageOption", buildLanguageOption);
}

}  // namespace StartupLayout
