/*
 * Builds the dialogs in code and shows the standard one. `buildLayout` makes an inactive root with
 * backdrop, panel, header and body; a builder then adds the buttons and the controller, wires them
 * and activates the root. The registered templates run the standard builder, and
 * `showStandardPopUp` copies one of them onto a canvas. From there a click goes to the controller,
 * its dispatcher and the listener that destroys the copy.
 */
#include "app/ui/PopUpDialogTemplates.h"

#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kPanelHeight = 560;
constexpr float kHeaderHeight = 96;
constexpr float kButtonWidth = 300;

// Plain pointers into the object tree under `root`, which the struct doesn't own. `ok` stays null
// until a builder adds the button.
struct DialogParts {
    engine::GameObject* root;
    engine::Text* header;
    engine::Text* body;
    engine::Button* ok;
    engine::Transform* panel;
};

// Anchors the rect across its parent's top edge. As the width follows the parent, `sizeDelta.x` is
// a difference: minus two margins leaves one on each side. `top` is a distance downwards, hence
// the minus sign.
void anchorTop(engine::RectTransform* rect, float top, float height) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * Style::margin, height};
}

// `x` shifts the button from the middle of the panel's bottom edge; 0 centres it.
engine::Button* bottomButton(const std::string& name, engine::Transform* panel, const std::string& label,
                             engine::Color fill, engine::Color text, float x) {
    engine::Button* button = Style::makeButton(name, panel, label, fill, text);
    auto* rect = button->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {x, Style::margin};
    rect->sizeDelta = {kButtonWidth, Style::touchTarget};
    return button;
}

DialogParts buildLayout(const std::string& name) {
    DialogParts parts{};
    parts.root = engine::GameObject::createRect(name);
    // Outside a template builder components wake as they are added; the dialog wakes once wired.
    parts.root->setActive(false);
    Style::stretch(parts.root->rectTransform());
    Style::makeBackdrop("Backdrop", parts.root->transform(), engine::Color{0, 0, 0, 0.55f});

    // The name matters: `setRotation` looks for a direct child of the root called "PopUpDialog".
    engine::Image* panel = Style::makePanel("PopUpDialog", parts.root->transform(), Style::colour(&ColourDataDefs::fullWhite));
    auto* panelRect = panel->rectTransform();
    panelRect->anchorMin = {0, 0.5f};
    panelRect->anchorMax = {1, 0.5f};
    // Width follows the screen less a margin on each side, while the height stays at 560 because
    // both vertical anchors are equal.
    panelRect->sizeDelta = {-2 * Style::margin, kPanelHeight};
    panel->gameObject()->addComponent<engine::CanvasGroup>();
    parts.panel = panel->transform();

    parts.header = Style::makeLabel("Header", parts.panel, "", Style::titleSize, Style::colour(&ColourDataDefs::appHeaderGrey), true);
    anchorTop(parts.header->rectTransform(), Style::margin, kHeaderHeight);

    parts.body = Style::makeLabel("Body", parts.panel, "", Style::bodySize, Style::colour(&ColourDataDefs::appGrey));
    auto* bodyRect = parts.body->rectTransform();
    // The lower inset is the button's height with a margin below and above it; the upper one is
    // the header's margin and height plus a gap. A change to either neighbour's size has to be
    // carried over here.
    bodyRect->setOffsetMin({Style::margin, 2 * Style::margin + Style::touchTarget});
    bodyRect->setOffsetMax({-Style::margin, -(Style::margin + kHeaderHeight + Style::gap)});
    return parts;
}

}  // namespace

engine::GameObject* buildStandardPopUpDialog(const std::string& name) {
    DialogParts parts = buildLayout(name);
    // The label is left empty because the controller writes the "ok" text when it wakes.
    parts.ok = bottomButton("OKButton", parts.panel, "", Style::colour(&ColourDataDefs::appBlue),
                            Style::colour(&ColourDataDefs::fullWhite), 0);
    auto* dialog = parts.root->addComponent<PopUpDialogControllerStandard>();
    dialog->uiHeaderText = parts.header;
    dialog->uiBodyText = parts.body;
    dialog->uiOKButton = parts.ok;
    engine::Ref<PopUpDialogControllerStandard> ref(dialog);
    // The controller attaches no click listener of its own, so without this binding the button
    // would do nothing.
    parts.ok->onClick.bind([ref] {
        if (ref) ref->onOK();
    });
    // Must follow the wiring: on waking, the controller labels and paints the buttons it has been
    // given, and skips those still unset.
    parts.root->setActive(true);
    return parts.root;
}

engine::GameObject* buildOptionPopUpDialog(const std::string& name) {
    DialogParts parts = buildLayout(name);
    // Half a button plus half a gap. With widths of 300, OK starts half a gap right of centre and
    // Cancel ends half a gap left of it, so exactly one gap lies between them.
    const float offset = (kButtonWidth + Style::gap) / 2;
    parts.ok = bottomButton("OKButton", parts.panel, "", Style::colour(&ColourDataDefs::appBlue),
                            Style::colour(&ColourDataDefs::fullWhite), offset);
    engine::Button* cancel = bottomButton("CancelButton", parts.panel, "", Style::colour(&ColourDataDefs::anotherBloodyGrey),
                                          Style::colour(&ColourDataDefs::appHeaderGrey), -offset);
    auto* dialog = parts.root->addComponent<PopUpDialogControllerOption>();
    dialog->uiHeaderText = parts.header;
    dialog->uiBodyText = parts.body;
    dialog->uiOKButton = parts.ok;
    dialog->uiCancelButton = cancel;
    engine::Ref<PopUpDialogControllerOption> ref(dialog);
    parts.ok->onClick.bind([ref] {
        if (ref) ref->onOK();
    });
    cancel->onClick.bind([ref] {
        if (ref) ref->onCancel();
    });
    parts.root->setActive(true);
    return parts.root;
}

// Both paths use the same builder and differ in the root's name. Call this before
// `showStandardPopUp`, which loads the first path.
void registerPopUpDialogTemplates() {
    engine::Templates::registerTemplate("Templates/PopUps/NewStandardPopUpDialog",
                                        [] { return buildStandardPopUpDialog("NewStandardPopUpDialog"); });
    engine::Templates::registerTemplate("Templates/PopUpDialog", [] { return buildStandardPopUpDialog("PopUpDialog"); });
}

engine::GameObject* showStandardPopUp(engine::Transform* canvas, const std::string& header, const std::string& body,
                                      std::function<void()> onClose) {
    auto original = engine::Resources::load<engine::GameObject>("Templates/PopUps/NewStandardPopUpDialog");
    if (!original || !canvas) return nullptr;
    engine::GameObject* popUp = engine::instantiate(original.get(), canvas, false);
    if (!popUp) return nullptr;
    popUp->setActive(true);
    if (auto* rect = popUp->rectTransform()) {
        rect->anchoredPosition = {0, 0};
        // Zero offset and zero size difference make the copy match its stretched anchors, so it
        // covers the canvas.
        rect->sizeDelta = {0, 0};
    }
    popUp->transform()->setLocalScale({1, 1, 1});
    auto* dialog = popUp->getComponent<PopUpDialogControllerStandard>();
    // Without a controller no press could ever arrive, so `onClose` runs right away and the caller
    // isn't left waiting; the copy stays on screen and is returned.
    if (!dialog) {
        if (onClose) onClose();
        return popUp;
    }
    dialog->setText(header, body);
    engine::Ref<engine::GameObject> ref(popUp);
    // The dispatcher exists only once the dialog has woken, which is why the copy is activated
    // first.
    if (auto dispatcher = dialog->eventsDispatcher()) {
        dispatcher->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
            [ref, onClose](const PopUpDialogControllerStandard::PressEvent&) {
                // The `Ref` guards against a copy that has already been destroyed elsewhere;
                // `onClose` runs in either case.
                if (ref) engine::destroy(ref.get());
                if (onClose) onClose();
            }));
    }
    return popUp;
}
