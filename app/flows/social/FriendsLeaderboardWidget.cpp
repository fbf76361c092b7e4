/*
 * Builds the friends leaderboard's object tree in code and hands its parts to an
 * FSMLeaderboardsComponent, which answers the buttons at run time. makeFriendsLeaderboard creates
 * the board, its loading and offline covers and the table under one parent, then calls
 * addFriendDialogs, which puts the pop-ups under a separate dialog parent. The builders share
 * state through the board's public fields, so a field has to be filled before a later step reads
 * it. Button handlers hold engine::Ref handles and test them before use, so a press after the
 * target is gone does nothing.
 */
#include "app/data/UserLeaderboardDownloadComponent.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include <functional>
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace social {

namespace {

// Private-use code points: they stand for a glyph only in an icon font that defines them, so they
// go to Style::makeIcon and not into ordinary text.
constexpr char32_t kChevronLeft = 0xE5CB;
constexpr char32_t kChevronRight = 0xE5CC;
constexpr char32_t kPersonAdd = 0xE7FE;

// Adopts a finished dialog: moves it under the dialog parent, stretches it to fill that parent and
// hides it, so it stays out of sight until something activates it. The same object is returned so
// that calls can be nested.
engine::GameObject* dialogUnder(engine::Transform* dialogParent, engine::GameObject* dialog) {
    dialog->transform()->setParent(dialogParent, false);
    Style::stretch(dialog->rectTransform());
    dialog->setActive(false);
    return dialog;
}

// The add-friend dialog: the two-button layout with an e-mail field.
PopUpDialogControllerInput* makeInputDialog(engine::Transform* dialogParent) {
    engine::GameObject* root = makeRect("AddFriendsPopUp", dialogParent);
    // Switched off before any component is added, so that the controller does not wake while its
    // fields are still empty.
    root->setActive(false);
    Style::stretch(root->rectTransform());
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.55f});
    engine::Image* panel = Style::makePanel("PopUpDialog", root->transform(), Style::colour(&ColourDataDefs::fullWhite));
    // The panel is 640 units tall, 320 each way from the middle. Measured down from its top edge,
    // the message ends at 200, the tabs made by addSourceTabs take 212 to 300, and the field takes
    // 330 to 418 (10 to 98 under the middle). Moving one band means checking its neighbours.
    anchor(panel->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -320}, {-Style::margin, 320});
    engine::Text* header = makeText("Header", panel->transform(), "", Style::titleSize, headingColour(), true);
    anchor(header->gameObject(), {0, 1}, {1, 1}, {Style::margin, -120}, {-Style::margin, -Style::margin});
    engine::Text* body = makeText("Body", panel->transform(), "", Style::bodySize, bodyColour());
    anchor(body->gameObject(), {0, 1}, {1, 1}, {Style::margin, -200}, {-Style::margin, -120});
    engine::InputField* field = makeField("InputField", panel->transform());
    anchor(field->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -98}, {-Style::margin, -10});
    engine::Button* ok = Style::makeButton("OKButton", panel->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    // OK takes the right half and Cancel the left; half a gap on each side of the middle adds up
    // to one full gap between them.
    anchor(ok->gameObject(), {0.5f, 0}, {1, 0}, {Style::gap / 2, Style::margin},
           {-Style::margin, Style::margin + Style::touchTarget});
    // The dialog labels OK itself; Cancel keeps the label it is given here.
    engine::Button* cancel = Style::makeButton("CancelButton", panel->transform(), text("cancel"),
                                               Style::colour(&ColourDataDefs::anotherBloodyGrey), headingColour());
    anchor(cancel->gameObject(), {0, 0}, {0.5f, 0}, {Style::margin, Style::margin},
           {-Style::gap / 2, Style::margin + Style::touchTarget});
    auto* dialog = root->addComponent<PopUpDialogControllerInput>();
    dialog->uiHeaderText = header;
    dialog->uiBodyText = body;
    dialog->uiOKButton = ok;
    dialog->uiCancelButton = cancel;
    dialog->inputField = field;
    // Wakes wired; hidden until its button shows it.
    root->setActive(true);
    root->setActive(false);
    return dialog;
}

// The dialog's two sources, e-mail and the social network, as tabs above the field; the bar under
// a tab marks the one in use.
void addSourceTabs(FSMLeaderboardsComponent* board, PopUpDialogControllerInput* dialog) {
    // The tabs become siblings of the field inside the panel, so the dialog must already have its
    // inputField set.
    engine::Transform* panel = dialog->inputField->transform()->parent();
    engine::Ref<FSMLeaderboardsComponent> ref(board);
    // Builds one tab over the from-to share of the panel's width and writes its label and bar into
    // the board fields passed by reference. The lambda is used only inside this function, so it
    // may capture locals by reference; the press handlers outlive the function and therefore copy
    // ref.
    auto tab = [&](const std::string& name, float from, float to, engine::Ref<engine::Text>& label,
                   engine::Ref<engine::GameObject>& marker, std::function<void()> onPress) {
        engine::GameObject* object = makeRect(name, panel);
        // The outer edge keeps the full margin, the inner edge half a gap. The e-mail tab (0 to
        // 0.5) gets the margin on its left and gap / 2 on its right; the other one (0.5 to 1) is
        // the mirror image. The tests compare with exactly 0 and 1, which the literals below
        // match.
        anchor(object, {from, 1}, {to, 1}, {from == 0 ? Style::margin : Style::gap / 2, -300},
               {to == 1 ? -Style::margin : -Style::gap / 2, -212});
        // The invisible image gives the button a target graphic as large as the tab, not just as
        // large as the label.
        auto* hit = object->addComponent<engine::Image>();
        hit->color = Style::colour(&ColourDataDefs::invisible);
        auto* button = object->addComponent<engine::Button>();
        button->targetGraphic = hit;
        button->onClick.bind(std::move(onPress));
        label = makeText("Label", object->transform(), "", Style::bodySize, headingColour(), true);
        engine::GameObject* bar = makeRect("Active", object->transform());
        anchor(bar, {0, 0}, {1, 0}, {0, 0}, {0, 6});
        bar->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appBlue);
        marker = bar;
    };
    // Returning to e-mail is the same action as closing the friends list, so this tab and the
    // list's Back button share one handler.
    tab("EmailTab", 0, 0.5f, board->addFriendsEmailHeader, board->emailActivePanel, [ref] {
        if (ref) ref->onCloseFBFriends();
    });
    tab("FacebookTab", 0.5f, 1, board->addFriendsFBHeader, board->facebookActivePanel, [ref] {
        if (ref) ref->onFBFriends();
    });
    // E-mail is the source in use at the start. Only the other tab's bar is hidden; the tab itself
    // stays visible.
    board->facebookActivePanel->setActive(false);
}

// The list of the learner's social-network friends who use the app, each with an Add button.
void addFacebookFriendsPanel(FSMLeaderboardsComponent* board, engine::Transform* dialogParent) {
    // The standard pop-up serves as the frame: its OK button becomes Back, and a scroll list is
    // laid over its middle.
    engine::GameObject* root = dialogUnder(dialogParent, buildStandardPopUpDialog("FacebookFriendsPopUp"));
    auto* popUp = root->getComponent<PopUpDialogControllerStandard>();
    popUp->setHeader(text("leaderboardAddFriendsFBDescription"));
    // The title takes two lines; the list starts under them.
    engine::RectTransform* header = popUp->uiHeaderText->rectTransform();
    header->sizeDelta = {header->sizeDelta.x, 150};
    engine::GameObject* rows = makeScrollList("Content", root->transform());
    rows->name = "ContentArea";
    // makeScrollList returns the inner object that holds the rows, so the position goes to its
    // parent: 240 units tall, from 90 above the middle to 150 below it.
    anchor(rows->transform()->parent()->gameObject(), {0, 0.5f}, {1, 0.5f}, {2 * Style::margin, -150},
           {-2 * Style::margin, 90});
    // The label is found by name, so the button must have a child called Text that carries a Text
    // component.
    popUp->uiOKButton->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->setText(
        text("utilityBack"));
    engine::Ref<FSMLeaderboardsComponent> ref(board);
    popUp->uiOKButton->onClick.bind([ref] {
        if (ref) ref->onCloseFBFriends();
    });
    board->facebookFriendsPanel = root;
    board->facebookFriendsPopUp = popUp;
}

}  // namespace

// Returns the board with the loading cover active and the display and offline panels hidden. The
// type is cast straight to LeaderBoardTypes, so callers must pass the number of one of its values.
FSMLeaderboardsComponent* makeFriendsLeaderboard(engine::Transform* parent, engine::Transform* dialogParent, int type) {
    using Types = FSMLeaderboardsComponent::LeaderBoardTypes;
    engine::GameObject* root = makeRect("FriendsLeaderboard", parent);
    Style::stretch(root->rectTransform());
    auto* board = root->addComponent<FSMLeaderboardsComponent>();
    board->leaderboardType = static_cast<Types>(type);
    board->leaderboardDownloadComponent = root->addComponent<UserLeaderboardDownloadComponent>();

    // The board: the language filter on top, the rows under it, the add button at the bottom.
    engine::GameObject* display = makeRect("DisplayPanel", root->transform());
    Style::stretch(display->rectTransform());
    engine::GameObject* language = makeRect("LanguagePanel", display->transform());
    anchor(language, {0, 1}, {1, 1}, {0, -Style::touchTarget}, {0, 0});
    // The language row is split into 15, 70 and 15 percent, with the arrows at the ends and the
    // name between them. The handler copies ref and next because it runs after this function has
    // returned; next tells onLanguageToggle which arrow was pressed.
    auto arrow = [&](const std::string& name, char32_t glyph, bool next, engine::Vector2 min, engine::Vector2 max) {
        engine::GameObject* object = makeRect(name, language->transform());
        anchor(object, min, max);
        auto* hit = object->addComponent<engine::Image>();
        hit->color = Style::colour(&ColourDataDefs::invisible);
        auto* button = object->addComponent<engine::Button>();
        button->targetGraphic = hit;
        Style::makeIcon("Icon", object->transform(), glyph, Style::iconSize, Style::colour(&ColourDataDefs::appBlue));
        engine::Ref<FSMLeaderboardsComponent> ref(board);
        button->onClick.bind([ref, next] {
            if (ref) ref->onLanguageToggle(next);
        });
    };
    arrow("Back", kChevronLeft, false, {0, 0}, {0.15f, 1});
    arrow("Next", kChevronRight, true, {0.85f, 0}, {1, 1});
    board->selectedLanguageText = makeText("SelectedLanguage", language->transform(), "", Style::bodySize,
                                           headingColour(), true);
    anchor(board->selectedLanguageText->gameObject(), {0.15f, 0}, {0.85f, 1});
    board->languagePanel = language;

    engine::GameObject* left = makeRect("LeftPanel", display->transform());
    // Leaves one touch target free at the top for the language row, and one plus a gap at the
    // bottom for the add button, so the rows scroll between the two.
    anchor(left, {0, 0}, {1, 1}, {0, Style::touchTarget + Style::gap}, {0, -Style::touchTarget});
    engine::GameObject* rows = makeScrollList("Rows", left->transform());
    // The table component sits on the root, not on the display panel, so hiding that panel does
    // not deactivate it.
    auto* table = root->addComponent<LeaderboardTableComponent>();
    table->contentArea = rows;
    board->leaderboardTableComponent = table;

    engine::Button* add = Style::makeButton("AddFriendsButton", display->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    anchor(add->gameObject(), {0, 0}, {1, 0}, {Style::margin, 0}, {-Style::margin, Style::touchTarget});
    add->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->setText(
        text("leaderboardAddFriendsLabel"));
    // Pulling the right edge in by 500 units moves the glyph towards the left of the button, away
    // from the label.
    Style::makeIcon("Icon", add->transform(), kPersonAdd, 40, Style::colour(&ColourDataDefs::fullWhite))
        ->rectTransform()->setOffsetMax({-500, 0});
    // Both fields point at one button, so a change made through either shows in the other.
    board->addFriendsButton = add;
    board->bottomAddFriendsButton = add;
    display->setActive(false);
    board->displayPanel = display;

    // Loading and offline covers.
    engine::GameObject* loading = makeRect("LoadingPanel", root->transform());
    Style::stretch(loading->rectTransform());
    board->loadingPanelText = makeText("Text", loading->transform(), "", Style::bodySize, bodyColour());
    board->loadingPanel = loading;
    engine::GameObject* offline = makeRect("OfflinePanel", root->transform());
    Style::stretch(offline->rectTransform());
    // Raising the bottom edge by 300 units lifts the glyph above the two texts, which lie around
    // the middle.
    Style::makeIcon("Icon", offline->transform(), Style::Icon::wifiOff, 96, Style::colour(&ColourDataDefs::appGrey))
        ->rectTransform()->setOffsetMin({0, 300});
    board->offlineHeaderText = makeText("Header", offline->transform(), "", Style::titleSize, headingColour(), true);
    anchor(board->offlineHeaderText->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, 0}, {-Style::margin, 80});
    board->offlineBodyText = makeText("Body", offline->transform(), "", Style::bodySize, bodyColour());
    anchor(board->offlineBodyText->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -140}, {-Style::margin, -Style::gap});
    offline->setActive(false);
    board->offlinePanel = offline;

    // Has to run before the next statement, which reads the addFriendsPopUp field that this call
    // sets.
    addFriendDialogs(board, dialogParent);
    engine::Ref<engine::GameObject> addDialog(board->addFriendsPopUp->gameObject());
    add->onClick.bind([addDialog] {
        if (addDialog) addDialog->setActive(true);
    });
    engine::GameObject* messages = dialogUnder(dialogParent, buildOptionPopUpDialog("MessagesPopUp"));
    auto* messageDialog = messages->getComponent<PopUpDialogControllerOption>();
    messageDialog->setHeader(text("leaderboardAddFriendsLabel"));
    board->messagesPopUpController = messageDialog;
    return board;
}

// Creates the add-friend dialog, its source tabs, the friends list and the failure pop-up, leaves
// them hidden and stores them in the board. It reads none of the panels built by
// makeFriendsLeaderboard, so a board and a dialog parent are enough. The dialog comes first
// because the tabs are placed next to its field.
void addFriendDialogs(FSMLeaderboardsComponent* board, engine::Transform* dialogParent) {
    PopUpDialogControllerInput* addFriend = makeInputDialog(dialogParent);
    addFriend->setHeader(text("leaderboardAddFriendsLabel"));
    if (auto* body = addFriend->uiBodyText.get()) board->addFriendsDescription = body;
    // The placeholder is optional: when the field has no child of that name, the board's reference
    // stays as it was.
    if (engine::Transform* hint = addFriend->inputField->transform()->find("Placeholder")) {
        board->addFriendsEmailPlaceholder = hint->gameObject()->getComponent<engine::Text>();
    }
    board->addFriendsPopUp = addFriend;
    addSourceTabs(board, addFriend);
    addFacebookFriendsPanel(board, dialogParent);
    engine::Ref<engine::GameObject> addDialog(addFriend->gameObject());
    // Cancel closes it; OK closes it once the panel has taken the address.
    addFriend->uiCancelButton->onClick.bind([addDialog] {
        if (addDialog) addDialog->setActive(false);
    });

    engine::GameObject* fail = dialogUnder(dialogParent, buildStandardPopUpDialog("AddFriendsFailPopUp"));
    board->addFriendsFailPopUp = fail->getComponent<PopUpDialogControllerStandard>();
}

}  // namespace social
