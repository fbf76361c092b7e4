/*
 * Builds the settings screen's object tree in code and registers the builder under the scene's
 * name. Small helpers produce titles, cards, action rows and overlays; three larger ones assemble
 * the audio card, the join form and the join success panel. buildSettingsScene puts them together,
 * stores the widgets in SettingsPanelComponent and binds clicks to component methods through
 * checked references. Several labels are fetched by object path, so the names given here are part
 * of the wiring. The settings screen stays inactive until everything is connected, and the
 * overlays and dialogs start hidden.
 */
#include "app/flows/social/SettingsScene.h"

#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/AudioSettings.h"
#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace social {

namespace {

// These code points lie in Unicode's private use area, so they have a meaning only in the icon
// font that draws them. Changing that font means checking each one.
constexpr char32_t kLanguage = 0xE894;
constexpr char32_t kDownload = 0xF090;
constexpr char32_t kSchool = 0xE80C;
constexpr char32_t kHelp = 0xE887;
constexpr char32_t kMail = 0xE0BE;
constexpr char32_t kDelete = 0xE872;
constexpr char32_t kLogout = 0xE9BA;

// Adds a fixed-height title row to the scroll list. The text starts blank, and the returned label
// is what the caller stores in the panel so that it can be filled later. Lower-left alignment sets
// the title close to the card that follows it.
engine::Text* sectionTitle(const std::string& name, engine::Transform* list) {
    engine::GameObject* row = makeRect(name, list);
    row->addComponent<engine::LayoutElement>()->preferredHeightValue = 64;
    engine::Text* label = makeText("Text", row->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appBlue),
                                   true, engine::TextAnchor::LowerLeft);
    return label;
}

// A white card of label rows; each row has a caption on the left and room on the right.
engine::GameObject* cardRow(engine::Transform* card, int index, engine::Text** caption) {
    engine::GameObject* row = makeRect("Row" + std::to_string(index), card);
    // Rows are measured down from the card's top edge, so offsets are negative. Index 0 spans 0 to
    // -touchTarget, and index 1 spans -touchTarget to -2 * touchTarget. Indexes must therefore
    // start at 0 and have no gaps.
    anchor(row, {0, 1}, {1, 1}, {Style::margin, -(index + 1) * Style::touchTarget}, {-Style::margin, -index * Style::touchTarget});
    *caption = makeText("Caption", row->transform(), "", Style::bodySize, bodyColour(), false, engine::TextAnchor::MiddleLeft);
    // The caption takes the left 45 percent of the row, and callers place their value or switch in
    // relation to that.
    anchor((*caption)->gameObject(), {0, 0}, {0.45f, 1});
    return row;
}

// The list gives the card the height of its rows, so the count passed here must match the number
// of cardRow calls. With 2 rows the height is 2 * touchTarget, which ends exactly where the row
// with index 1 ends.
engine::GameObject* card(const std::string& name, engine::Transform* list, int rows) {
    engine::Image* panel = Style::makePanel(name, list, Style::colour(&ColourDataDefs::fullWhite));
    panel->gameObject()->addComponent<engine::LayoutElement>()->preferredHeightValue =
        static_cast<float>(rows) * Style::touchTarget;
    return panel->gameObject();
}

// Relies on the button having a direct child called "Text" that carries the text component. It
// serves both action rows and buttons from Style::makeButton, so a label renamed to something else
// can't be fetched this way.
engine::Text* rowLabel(engine::Button* row) { return row->transform()->find("Text")->gameObject()->getComponent<engine::Text>(); }

// Makes a list row whose click runs fn on the panel. The function is copied into the click
// handler, so it may be a temporary lambda, but whatever it captures must outlive the row.
template <class Fn>
engine::Button* action(const std::string& name, engine::Transform* list, char32_t glyph, SettingsPanelComponent* panel,
                       Fn fn) {
    engine::Button* row = makeActionRow(name, list, glyph);
    engine::Ref<SettingsPanelComponent> ref(panel);
    // The handler keeps a Ref and tests it on each click instead of holding the raw panel pointer,
    // so a click does nothing when the reference is empty.
    row->onClick.bind([ref, fn] {
        if (ref) fn(*ref);
    });
    return row;
}

// Builds a full-size layer with a dimming backdrop and a centred panel. The returned root is the
// object to show or hide, since it covers both, while the panel comes back through the pointer
// argument for adding content. The child name "Panel" is used in lookup paths further down.
engine::GameObject* overlay(const std::string& name, engine::Transform* parent, engine::Image** panel) {
    engine::GameObject* root = makeRect(name, parent);
    Style::stretch(root->rectTransform());
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.55f});
    *panel = Style::makePanel("Panel", root->transform(), Style::colour(&ColourDataDefs::fullWhite));
    // Both anchors sit at half height and the offsets are -420 and 420, so the panel is 840 units
    // tall on any screen, while its width follows the parent less a margin on each side.
    anchor((*panel)->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -420}, {-Style::margin, 420});
    return root;
}

// Takes a dialog that was built on its own and makes it a hidden full-size layer of the parent.
// Stretching comes after setParent because the size is relative to the parent.
engine::GameObject* dialogUnder(engine::Transform* parent, engine::GameObject* dialog) {
    dialog->transform()->setParent(parent, false);
    Style::stretch(dialog->rectTransform());
    dialog->setActive(false);
    return dialog;
}

}  // namespace

// The AudioSettings component sits on the card itself, so the caller can reach the row labels from
// its transform.
AudioSettings* makeAudioCard(engine::Transform* parent) {
    engine::GameObject* audio = card("AudioCard", parent, 2);
    auto* settings = audio->addComponent<AudioSettings>();
    engine::Text* music = nullptr;
    engine::GameObject* musicRow = cardRow(audio->transform(), 0, &music);
    // cardRow calls each caption "Caption". The new name is what buildSettingsScene looks up as
    // "Row0/MusicLabel", and the second row's as "Row1/SFXLabel", so these names and those paths
    // must change together.
    music->gameObject()->name = "MusicLabel";
    SliderButton* musicSlider = makeSliderButton("MusicSlider", musicRow->transform());
    // Anchored to the middle of the row's right edge. With the position taken as the centre, a
    // width of 120 at x = -60 covers -120 to 0, so the switch ends flush with the row.
    Style::place(musicSlider->rectTransform(), {1, 0.5f}, {-60, 0}, {120, 64});
    engine::Text* sfx = nullptr;
    engine::GameObject* sfxRow = cardRow(audio->transform(), 1, &sfx);
    sfx->gameObject()->name = "SFXLabel";
    SliderButton* sfxSlider = makeSliderButton("SFXSlider", sfxRow->transform());
    Style::place(sfxSlider->rectTransform(), {1, 0.5f}, {-60, 0}, {120, 64});
    // The component needs both sliders, while the clicks are handled by the Button found on each
    // slider's own object.
    settings->musicSlider = musicSlider;
    settings->sfxSlider = sfxSlider;
    engine::Ref<AudioSettings> ref(settings);
    musicSlider->getComponent<engine::Button>()->onClick.bind([ref] {
        if (ref) ref->ToggleMusic();
    });
    sfxSlider->getComponent<engine::Button>()->onClick.bind([ref] {
        if (ref) ref->ToggleSFX();
    });
    return settings;
}

// Builds the hidden form for entering a class code and a name. The component goes on the overlay
// root, so the lookups in buildSettingsScene start there and pass through "Panel/Column". Renaming
// either level breaks them.
JoinClassComponent* makeJoinClassPanel(engine::Transform* parent) {
    engine::Image* panel = nullptr;
    engine::GameObject* root = overlay("JoinClassPanel", parent, &panel);
    auto* form = root->addComponent<JoinClassComponent>();
    engine::GameObject* column = makeRect("Column", panel->transform());
    Style::stretch(column->rectTransform(), Style::margin);
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    // The layout sets child heights from their preferred values and doesn't stretch them to fill
    // the column, which is why the rows below carry a LayoutElement.
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    // Adds one text row to the column and returns the text, not the row. The bold flag also picks
    // the heading colour, so line("Header", 64, Style::titleSize, true) gives a 64-unit row in
    // heading style.
    auto line = [&](const std::string& name, float height, int32_t size, bool bold) {
        engine::GameObject* row = makeRect(name, column->transform());
        row->addComponent<engine::LayoutElement>()->preferredHeightValue = height;
        return makeText("Text", row->transform(), "", size, bold ? headingColour() : bodyColour(), bold);
    };
    // The form reads the same wherever it opens; a screen with a translate switch binds its texts again.
    engine::Text* header = line("Header", 64, Style::titleSize, true);
    // The row is "Header" and its text becomes "HeaderText", which together form the end of the
    // path that the settings screen uses to find this label. The instruction below follows the
    // same pattern.
    header->gameObject()->name = "HeaderText";
    header->setText(text("joinClassHeader"));
    engine::Text* instruction = line("Instruction", 72, Style::bodySize, false);
    instruction->gameObject()->name = "InstructionText";
    instruction->setText(text("joinClassInstruction"));
    form->codeField = makeField("CodeField", column->transform());
    form->firstNameField = makeField("FirstNameField", column->transform());
    form->lastNameField = makeField("LastNameField", column->transform());
    engine::Button* join = Style::makeButton("JoinButton", column->transform(), text("joinClassGoButton"),
                                             Style::colour(&ColourDataDefs::appBlue));
    join->gameObject()->addComponent<engine::LayoutElement>()->preferredHeightValue = Style::touchTarget;
    engine::Button* help = Style::makeButton("HelpButton", column->transform(), text("joinClassHelp"),
                                             Style::colour(&ColourDataDefs::fullWhite), Style::colour(&ColourDataDefs::appBlue));
    help->gameObject()->addComponent<engine::LayoutElement>()->preferredHeightValue = 64;
    engine::GameObject* helpPanel = makeRect("HelpPanel", column->transform());
    helpPanel->addComponent<engine::LayoutElement>()->preferredHeightValue = 120;
    // The text lives inside the help panel but is also kept in helpBody, so its content can be
    // replaced while the panel is hidden.
    form->helpBody = makeText("Text", helpPanel->transform(), text("classroomCodeInstructionsDescriptions"),
                              Style::captionSize, bodyColour());
    // The explanation starts closed. As an inactive child it takes no space in the column until it
    // is shown.
    helpPanel->setActive(false);
    form->helpObject = helpPanel;
    // Parented to the panel and not to the column, so the vertical layout doesn't treat it as
    // another row and it can sit in the corner.
    engine::Button* close = Style::makeButton("CloseButton", panel->transform(), "", Style::colour(&ColourDataDefs::invisible),
                                              headingColour());
    Style::makeIcon("Icon", close->transform(), Style::Icon::close, Style::iconSize, headingColour());
    // Half the button's size plus the gap, taken from the top-right corner, leaves exactly one gap
    // between the button and both edges.
    Style::place(close->rectTransform(), {1, 1}, {-Style::touchTarget / 2 - Style::gap, -Style::touchTarget / 2 - Style::gap},
                 {Style::touchTarget, Style::touchTarget});
    engine::Ref<JoinClassComponent> ref(form);
    join->onClick.bind([ref] {
        if (ref) ref->onJoin();
    });
    help->onClick.bind([ref] {
        if (ref) ref->onHelp();
    });
    close->onClick.bind([ref] {
        if (ref) ref->showPanel(false, nullptr);
    });
    // Hidden only after the fields and clicks are set. The object remains searchable through its
    // transform, which the settings builder depends on.
    root->setActive(false);
    return form;
}

// Lays the panel out in vertical bands. On the 840-unit panel from overlay, the icon covers 504 to
// 798 from the bottom, the header 378 to 504 and the info text 210 to 378, with the button one
// margin above the bottom edge. The texts start blank, for the component to fill.
JoinClassSuccessComponent* makeJoinClassSuccess(engine::Transform* parent) {
    engine::Image* panel = nullptr;
    engine::GameObject* root = overlay("JoinClassSuccess", parent, &panel);
    auto* success = root->addComponent<JoinClassSuccessComponent>();
    success->primaryIcon = Style::makeIcon("PrimaryIcon", panel->transform(), Style::Icon::star, 160,
                                           Style::colour(&ColourDataDefs::appOrange))->gameObject();
    anchor(success->primaryIcon.get(), {0, 0.6f}, {1, 0.95f});
    // Uses the same box as the primary icon, so the two would be drawn over each other if both
    // were visible.
    success->secondaryIcon = Style::makeIcon("SecondaryIcon", panel->transform(), kSchool, 160,
                                             Style::colour(&ColourDataDefs::appAdultBlue))->gameObject();
    anchor(success->secondaryIcon.get(), {0, 0.6f}, {1, 0.95f});
    success->headerText = makeText("Header", panel->transform(), "", Style::titleSize, headingColour(), true);
    anchor(success->headerText->gameObject(), {0, 0.45f}, {1, 0.6f}, {Style::margin, 0}, {-Style::margin, 0});
    success->infoText = makeText("Info", panel->transform(), "", Style::bodySize, bodyColour());
    anchor(success->infoText->gameObject(), {0, 0.25f}, {1, 0.45f}, {Style::margin, 0}, {-Style::margin, 0});
    engine::Button* go = Style::makeButton("GoButton", panel->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    anchor(go->gameObject(), {0, 0}, {1, 0}, {Style::margin, Style::margin}, {-Style::margin, Style::margin + Style::touchTarget});
    success->goText = rowLabel(go);
    engine::Ref<JoinClassSuccessComponent> ref(success);
    go->onClick.bind([ref] {
        if (ref) ref->onGo();
    });
    root->setActive(false);
    return success;
}

}  // namespace social

namespace {

using namespace social;

// Runs when the scene manager builds the scene. The order matters in three places: labels are
// saved before their local variable is reused, overlays exist before their labels are looked up,
// and the screen is activated last.
void buildSettingsScene() {
    engine::GameObject* canvas = makeSceneCanvas();
    Style::makeBackdrop("Background", canvas->transform(), Style::colour(&ColourDataDefs::appBGWhite));
    // Created apart from the canvas, so hiding the screen or an overlay doesn't switch these
    // components off.
    engine::GameObject* services = engine::GameObject::create("Services");
    services->addComponent<UserDownloadComponent>();
    auto* analytics = services->addComponent<MixpanelAnalyticsComponent>();

    engine::GameObject* screen = makeRect("SettingsPanel", canvas->transform());
    Style::stretch(screen->rectTransform());
    // Switched off before the panel component is added, so that the component doesn't begin its
    // work with empty widget references. The last statement of this function switches it on again.
    screen->setActive(false);
    auto* panel = screen->addComponent<SettingsPanelComponent>();
    panel->analyticsComponent = analytics;
    engine::Ref<SettingsPanelComponent> ref(panel);

    Header header = makeHeader(screen->transform(), text("FooterSettingsButton"));
    header.back->onClick.bind([ref] {
        if (ref) ref->onBack();
    });
    header.translate->onClick.bind([ref] {
        if (ref) ref->onSourceTranslate();
    });
    panel->translate = header.translate->gameObject();

    engine::GameObject* area = makeRect("ListArea", screen->transform());
    // Leaves 140 units at the top for the header and 120 at the bottom for the footer bar. On a
    // screen 1920 units tall the list area would be 1660.
    anchor(area, {0, 0}, {1, 1}, {0, 120}, {0, -140});
    engine::GameObject* list = makeScrollList("ScrollView", area->transform());
    // makeScrollList returns the content object that rows are added to, and the ScrollRect is on
    // that object's parent.
    panel->scrollRect = list->transform()->parent()->gameObject()->getComponent<engine::ScrollRect>();

    panel->accountLabel = sectionTitle("Account", list->transform());
    engine::GameObject* account = card("AccountCard", list->transform(), 2);
    engine::Text* caption = nullptr;
    engine::GameObject* nameRow = cardRow(account->transform(), 0, &caption);
    // Must be saved here, because the next cardRow call overwrites caption with the email row's
    // label.
    panel->nameLabel = caption;
    panel->nameText = makeText("Value", nameRow->transform(), "", Style::bodySize, headingColour(), true,
                               engine::TextAnchor::MiddleRight);
    anchor(panel->nameText->gameObject(), {0.45f, 0}, {1, 1});
    engine::GameObject* emailRow = cardRow(account->transform(), 1, &caption);
    panel->emailLabel = caption;
    panel->emailText = makeText("Value", emailRow->transform(), "", Style::captionSize, headingColour(), true,
                                engine::TextAnchor::MiddleRight);
    // The email value starts at 30 percent of the row, where the name value starts at 45, and uses
    // the smaller caption size, leaving more room for long addresses. Its box overlaps the
    // caption's, and right alignment keeps short values away from it.
    anchor(panel->emailText->gameObject(), {0.3f, 0}, {1, 1});

    panel->settingsSubLabel = sectionTitle("Settings", list->transform());
    panel->audioLabel = sectionTitle("Audio", list->transform());
    AudioSettings* audio = makeAudioCard(list->transform());
    // The paths follow from cardRow's "Row" plus index and from the names set in makeAudioCard.
    panel->musicLabel = audio->transform()->find("Row0/MusicLabel")->gameObject()->getComponent<engine::Text>();
    panel->sfxLabel = audio->transform()->find("Row1/SFXLabel")->gameObject()->getComponent<engine::Text>();

    panel->actionsLabel = sectionTitle("Actions", list->transform());
    panel->changeMyLangaugeLabel = rowLabel(action("MyLanguages", list->transform(), kLanguage, panel,
                                                   [](SettingsPanelComponent& p) { p.onChangeMyLanguage(); }));
    panel->redownloadLanguagesLabel = rowLabel(action("Redownload", list->transform(), kDownload, panel,
                                                      [](SettingsPanelComponent& p) { p.onRedownloadLanguages(); }));
    panel->addClassroomCodeLabel = rowLabel(action("ClassroomCode", list->transform(), kSchool, panel,
                                                   [](SettingsPanelComponent& p) { p.onJoinClass(); }));
    // The help page answers common questions: the row is named for it, not for the contact page.
    setSwitchedText(rowLabel(action("Help", list->transform(), kHelp, panel, [](SettingsPanelComponent& p) { p.onHelp(); })),
                    "settingsFAQLabel", nullptr);
    setSwitchedText(rowLabel(action("Contact", list->transform(), kMail, panel,
                                    [](SettingsPanelComponent& p) { p.onContact(); })),
                    "settingsContactLabel", nullptr);
    engine::Button* remove = action("DeleteAccount", list->transform(), kDelete, panel,
                                    [](SettingsPanelComponent& p) { p.onDeleteAccount(true); });
    panel->deleteAccountLabel = rowLabel(remove);
    // The row is kept as well as its label, so the panel can hide the whole entry and not just
    // blank its text.
    panel->deleteAccountButtonObj = remove->gameObject();
    engine::GameObject* expiry = makeRect("DeletionDate", list->transform());
    expiry->addComponent<engine::LayoutElement>()->preferredHeightValue = 72;
    panel->deleteAccountExpiryText = makeText("Text", expiry->transform(), "", Style::captionSize,
                                              Style::colour(&ColourDataDefs::appRed));
    // The date row and the row for calling off a deletion both start hidden while the delete row
    // is visible, which is the state for an account with no deletion pending.
    expiry->setActive(false);
    panel->deleteAccountExpiryDateObj = expiry;
    engine::Button* cancelDeletion = action("CancelDeletion", list->transform(), Style::Icon::refresh, panel,
                                            [](SettingsPanelComponent& p) { p.onCancelDelete(); });
    panel->deleteAccountCancelText = rowLabel(cancelDeletion);
    cancelDeletion->gameObject()->setActive(false);
    panel->deleteAccountCancelButtonObj = cancelDeletion->gameObject();
    panel->signOutLabel = rowLabel(action("SignOut", list->transform(), kLogout, panel,
                                          [](SettingsPanelComponent& p) { p.onLogOut(); }));

    panel->footerBarComponent = makeFooterBar(screen->transform());

    // Class joining.
    JoinClassComponent* join = makeJoinClassPanel(canvas->transform());
    // The join panels, the delete panel and the dialogs are children of the canvas and not of the
    // screen, so their visibility doesn't depend on the screen object being active.
    panel->joinClassComponent = join;
    panel->addClassHeader = join->transform()->find("Panel/Column/Header/HeaderText")->gameObject()->getComponent<engine::Text>();
    panel->addClassInstruction =
        join->transform()->find("Panel/Column/Instruction/InstructionText")->gameObject()->getComponent<engine::Text>();
    panel->addClassGoButtonText = rowLabel(join->transform()->find("Panel/Column/JoinButton")->gameObject()->getComponent<engine::Button>());
    panel->addClassWhatIsButtonText =
        rowLabel(join->transform()->find("Panel/Column/HelpButton")->gameObject()->getComponent<engine::Button>());
    // Both fields refer to the one label on the help button. Setting different texts through them
    // would leave only the later one.
    panel->addClassHelpText = panel->addClassWhatIsButtonText;
    // The help text sits in an inactive panel at this point, so it is taken from the form's field
    // and needs no path lookup.
    panel->addClassWhatIsDescriptionText = join->helpBody;
    panel->joinClassSuccessComponent = makeJoinClassSuccess(canvas->transform());

    // Account deletion.
    engine::Image* deletePanel = nullptr;
    engine::GameObject* deleteRoot = overlay("DeleteAccountPanel", canvas->transform(), &deletePanel);
    auto* deletion = deleteRoot->addComponent<DeleteAccountComponent>();
    deletion->panelRect = deletePanel->rectTransform();
    deletion->deleteAccountHeader = makeText("Header", deletePanel->transform(), "", Style::titleSize, headingColour(), true);
    anchor(deletion->deleteAccountHeader->gameObject(), {0, 1}, {1, 1}, {Style::margin, -110}, {-Style::margin, -Style::margin});
    deletion->deleteAccountBody = makeText("Body", deletePanel->transform(), "", Style::bodySize, bodyColour());
    // The body fills what the header and the two stacked buttons leave free. If margin were 24 and
    // touchTarget 88, the cancel button would span 24 to 112 from the bottom, the delete button
    // 136 to 224, and the body would start at 248, so each gap is one margin.
    anchor(deletion->deleteAccountBody->gameObject(), {0, 0}, {1, 1}, {Style::margin, 2 * Style::touchTarget + 3 * Style::margin},
           {-Style::margin, -120});
    engine::Button* confirm = Style::makeButton("DeleteButton", deletePanel->transform(), "", Style::colour(&ColourDataDefs::appRed));
    anchor(confirm->gameObject(), {0, 0}, {1, 0}, {Style::margin, 2 * Style::margin + Style::touchTarget},
           {-Style::margin, 2 * Style::margin + 2 * Style::touchTarget});
    deletion->deleteAccountConfirm = rowLabel(confirm);
    engine::Button* keep = Style::makeButton("CancelButton", deletePanel->transform(), "",
                                             Style::colour(&ColourDataDefs::anotherBloodyGrey), headingColour());
    anchor(keep->gameObject(), {0, 0}, {1, 0}, {Style::margin, Style::margin}, {-Style::margin, Style::margin + Style::touchTarget});
    deletion->deleteAccountCancel = rowLabel(keep);
    engine::Ref<DeleteAccountComponent> deletionRef(deletion);
    // Confirming goes to the deletion component, while cancelling goes to the settings panel, the
    // same object that opens the overlay from the list row.
    confirm->onClick.bind([deletionRef] {
        if (deletionRef) deletionRef->onDelete();
    });
    keep->onClick.bind([ref] {
        if (ref) ref->onDeleteAccount(false);
    });
    deleteRoot->setActive(false);
    panel->deleteAccountComponent = deletion;
    // Two dialogs of the same kind are built because they have different owners: this one belongs
    // to the deletion component, and the next to the settings panel for calling a deletion off.
    engine::GameObject* confirmation = dialogUnder(canvas->transform(), buildOptionPopUpDialog("DeleteConfirmation"));
    deletion->confirmationPopUp = confirmation->getComponent<PopUpDialogControllerOption>();
    engine::GameObject* cancelConfirmation =
        dialogUnder(canvas->transform(), buildOptionPopUpDialog("CancelDeleteConfirmation"));
    panel->cancelDeleteConfirmationPopUp = cancelConfirmation->getComponent<PopUpDialogControllerOption>();

    // Keep this last. References assigned after it could be missed by code that runs when the
    // panel starts.
    screen->setActive(true);
}

}  // namespace

// Only stores the builder under the scene's name, and no objects are created here. It has to run
// before anything loads "Scene_Settings".
void registerSettingsScene() { engine::SceneManager::registerScene("Scene_Settings", &buildSettingsScene); }
