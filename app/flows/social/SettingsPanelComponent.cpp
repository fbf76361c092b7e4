/*
 * Runs the settings screen: it fills the labels, answers the buttons and the footer bar, and
 * handles class codes and account deletion. Start creates the events dispatcher that labels,
 * footer and the deletion dialog are given, and OnDestroy destroys it. Scene changes made here go
 * through _exit, which first takes the footer listeners off and then loads the scene that sceneOf
 * gives. Requests are answered later through callbacks that hold an engine::Ref and test it, as
 * the screen may be gone by then. After a deletion request or its cancellation the screen loads
 * itself again instead of patching its labels.
 */
#include "app/flows/social/SettingsPanelComponent.h"

#include <ctime>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/DeleteAccountComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;
using FooterBarOptions = FooterBarComponent::FooterBarOptions;

namespace {

// All three conditions must hold: a student, a journey whose source and target languages differ,
// and a journey marked as EAL. A user who is not a student does not get the button on any journey.
bool showsTranslate() {
    const UserDataManager& store = UserDataManager::instance();
    const LanguageDataManager& content = LanguageDataManager::instance();
    const auto journey = store.journeyLanguageID();
    return store.userIsStudent() && !content.sourceIsTarget(journey) && content.isEAL(journey);
}

}  // namespace

void SettingsPanelToggleComponent::toggle(bool on) {
    // The icon shows one of two sprites and no other state is kept here, so the caller has to
    // remember whether the option is on.
    if (icon) icon->sprite = on ? onButton : offButton;
}

// Several exits do not share their scene's name: languageSelect leads to Scene_MainMenu and
// targetSelect to Scene_LanguageSelect, so check here before choosing one.
std::string SettingsPanelComponent::sceneOf(SettingsExits exit) {
    switch (exit) {
        case SettingsExits::profile: return "Scene_Leaderboard";
        case SettingsExits::scanObject: return "Scene_ScanObject";
        case SettingsExits::languageSelect: return "Scene_MainMenu";
        case SettingsExits::sourceSelect: return "Scene_SourceSelect";
        case SettingsExits::targetSelect: return "Scene_LanguageSelect";
        case SettingsExits::settings: return "Scene_Settings";
        // learningJourney leaves the switch and takes the final return, which also catches a value
        // outside the enum. As there is no default label, a compiler can still warn when a new
        // exit is not handled.
        case SettingsExits::learningJourney: break;
    }
    return "Scene_LearningJourney";
}

// Takes seconds, not milliseconds, and gives the day in the device's own time zone, day first. In
// UTC, 86400 becomes 02-01-1970; west of it the same value still falls on the day before. The ten
// characters and the terminator fit in the buffer of 16.
std::string SettingsPanelComponent::formatDeletionDate(int64_t secondsSince1970) {
    const std::time_t when = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &local);
    return text;
}

void SettingsPanelComponent::Start() {
    _selectedExit = SettingsExits::learningJourney;
    _footerBarSourceID = "Settings";
    // The dispatcher must exist before the footer and the labels are set up below, because both
    // are handed it.
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("SettingsEvents");
    if (scrollRect && scrollRect->verticalScrollbar) {
        // The scroll area is detached from its bar before the bar is hidden, so it no longer
        // drives one. A scroll area without a bar leaves the scrollbar object as it was.
        scrollRect->verticalScrollbar = nullptr;
        if (scrollbar) scrollbar->setActive(false);
    }
    UserDataManager& store = UserDataManager::instance();
    // returnToLanguageSelect means the user came from language selection and is to go back there,
    // so the footer with its other ways out is hidden. onBack reads the same flag and clears it.
    if (store.returnToLanguageSelect && footerBarComponent) footerBarComponent->gameObject()->setActive(false);
    if (footerBarComponent) {
        footerBarComponent->setDispacther(_eventsDispatcher);
        _footer(true);
        footerBarComponent->setOptionHighlighted(FooterBarOptions::profileButton, true);
    }
    _setText();
    // Found by name and kept as the parent for pop-ups. If there is no such object, the pop-up
    // calls pass a null parent.
    canvas = engine::GameObject::find("Canvas");
    if (translate) translate->setActive(showsTranslate());
    _setUpDeletion();
}

void SettingsPanelComponent::OnDestroy() {
    // This subscription is on the confirmation pop-up's dispatcher, not on the one destroyed
    // below, so it has to be released separately.
    _cancelSubscription.detach();
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

// Adds or removes the whole set of footer listeners. They are built afresh on every call, so
// removal relies on a listener being equal to an earlier one made from the same object, method and
// name. A new listener has to go into both branches, or it stays attached after the screen is
// left.
void SettingsPanelComponent::_footer(bool attach) {
    if (!footerBarComponent) return;
    FooterBarComponent& bar = *footerBarComponent;
    using L = FooterBarComponent::Listener;
    const L home(this, &SettingsPanelComponent::_onHome, "_onHome");
    const L bolt(this, &SettingsPanelComponent::_onLightningBoltSelect, "_onLightningBoltSelect");
    const L scan(this, &SettingsPanelComponent::_onScanObject, "_onScanObject");
    const L language(this, &SettingsPanelComponent::_onChangeLanguage, "_onChangeLanguage");
    const L pindlets(this, &SettingsPanelComponent::_onScanPindlets, "_onScanPindlets");
    const L profile(this, &SettingsPanelComponent::_onProfileSelect, "_onProfileSelect");
    const L close(this, &SettingsPanelComponent::_onScanClose, "_onScanClose");
    if (attach) {
        bar.addListenerOnHomeScreenSelect(home);
        bar.addListenerOnLighningBoltSelect(bolt);
        bar.addListenerOnScanObjectSelect(scan);
        bar.addListenerOnChangeLanguage(language);
        bar.addListenerOnScanPindletsSelect(pindlets);
        bar.addListenerOnProfileSelect(profile);
        bar.addListenerOnClose(close);
    } else {
        bar.removeListenerOnHomeScreenSelect(home);
        bar.removeListenerOnLighningBoltSelect(bolt);
        bar.removeListenerOnScanObjectSelect(scan);
        bar.removeListenerOnChangeLanguage(language);
        bar.removeListenerOnScanPindletsSelect(pindlets);
        bar.removeListenerOnProfileSelect(profile);
        bar.removeListenerOnClose(close);
    }
}

// Passes this screen's dispatcher along with the text id; onSourceTranslate raises its event on
// the same dispatcher. A label that is not set arrives as null and is passed on, so handling it is
// left to setSwitchedText.
void SettingsPanelComponent::_setSourceTextComponent(engine::Text* obj, const std::string& id) {
    social::setSwitchedText(obj, id, _eventsDispatcher);
}

void SettingsPanelComponent::_setText() {
    const UserDataManager& store = UserDataManager::instance();
    // The profile is dereferenced without a test, so user data with a profile must be loaded
    // before this screen starts.
    const auto& profile = *store.userData()->userProfile;
    if (nameText) nameText->setText(profile.firstName.value_or(""));
    if (emailText) emailText->setText(profile.userID.value_or(""));
    _setSourceTextComponent(accountLabel.get(), "leaderboardAccount");
    _setSourceTextComponent(actionsLabel.get(), "settingsActions");
    _setSourceTextComponent(nameLabel.get(), "settingsNameLabel");
    // The line shows the user ID, and this picks the caption for it. A Facebook ID comes first, so
    // a student who has one gets settingsFBLabel; an absent and an empty ID count the same. After
    // that students get the username caption and others the email caption.
    const std::string emailID = !profile.facebookID.value_or("").empty() ? "settingsFBLabel"
                                : store.userIsStudent()                  ? "settingsUsernameLabel"
                                                                         : "settingsEmailLabel";
    _setSourceTextComponent(emailLabel.get(), emailID);
    _setSourceTextComponent(settingsSubLabel.get(), "settingsSubLabel");
    _setSourceTextComponent(audioLabel.get(), "audio");
    _setSourceTextComponent(musicLabel.get(), "settingsMusicLabel");
    _setSourceTextComponent(sfxLabel.get(), "settingsSFXLabel");
    _setSourceTextComponent(changeMyLangaugeLabel.get(), "SLMyLanguages");
    _setSourceTextComponent(redownloadLanguagesLabel.get(), "settingsRedownloadLanguagesLabel");
    _setSourceTextComponent(addClassroomCodeLabel.get(), "settingsAddClassroomCodeLabel");
    // The same button starts a deletion or cancels one that is pending, so its caption follows the
    // state that onDeleteAccount tests.
    _setSourceTextComponent(deleteAccountLabel.get(),
                            store.userWillBeDeleted() ? "deleteAccountCancel" : "deleteAccountHeader");
    _setSourceTextComponent(signOutLabel.get(), "settingsSignOutLabel");
    _setSourceTextComponent(addClassHeader.get(), "joinClassHeader");
    _setSourceTextComponent(addClassInstruction.get(), "joinClassInstruction");
    _setSourceTextComponent(addClassHelpText.get(), "joinClassHelp");
    _setSourceTextComponent(addClassGoButtonText.get(), "joinClassGoButton");
    _setSourceTextComponent(addClassWhatIsButtonText.get(), "joinClassHelp");
    _setSourceTextComponent(addClassWhatIsDescriptionText.get(), "classroomCodeInstructionsDescriptions");
}

void SettingsPanelComponent::_setUpDeletion() {
    const UserDataManager& store = UserDataManager::instance();
    // Students are dealt with first: their delete button is hidden and the method ends, even if a
    // deletion is pending. For others without a pending deletion the layout stays as it was built.
    if (store.userIsStudent()) {
        if (deleteAccountButtonObj) deleteAccountButtonObj->setActive(false);
        return;
    }
    if (!store.userWillBeDeleted()) return;
    if (deleteAccountExpiryDateObj) deleteAccountExpiryDateObj->setActive(true);
    if (deleteAccountCancelButtonObj) deleteAccountCancelButtonObj->setActive(true);
    if (deleteAccountExpiryText) {
        // The text and the date are joined with one space, with the date as dd-mm-yyyy.
        deleteAccountExpiryText->setText(social::text("deleteAccountDate") + " " +
                                         formatDeletionDate(store.getUserDeletionDate()));
    }
    _setSourceTextComponent(deleteAccountCancelText.get(), "deleteAccountCancel");
}

// ---- actions ----

void SettingsPanelComponent::leaveThrough(SettingsExits exit) {
    // The exit is stored and not passed on, because _exit reads it from the member.
    _selectedExit = exit;
    _exit();
}

void SettingsPanelComponent::_exit() {
    // The listeners carry a pointer to this component, so they are taken off the footer before the
    // scene changes.
    _footer(false);
    engine::SceneManager::loadScene(sceneOf(_selectedExit));
}

void SettingsPanelComponent::onChangeMyLanguage() {
    // The flag lives in the shared store and outlasts this screen, so it is cleared before the
    // target selection loads.
    UserDataManager::instance().backToSourceSelect = false;
    leaveThrough(SettingsExits::targetSelect);
}

void SettingsPanelComponent::onJoinClass() {
    if (!joinClassComponent) return;
    engine::Ref<SettingsPanelComponent> self(this);
    // The form returns the code and both names through this callback. _onJoinClass then sends
    // them, and _joinClassResponse handles the reply.
    joinClassComponent->showPanel(true, [self](const std::string& code, const std::string& first, const std::string& last) {
        if (self) self->_onJoinClass(code, first, last);
    });
}

void SettingsPanelComponent::onHideJoinClass() {
    // Hiding needs no submit callback, hence the null.
    if (joinClassComponent) joinClassComponent->showPanel(false, nullptr);
}

void SettingsPanelComponent::onRedownloadLanguages() {
    // The local data is dropped before leaving, so that the next scene does not start from the old
    // copy.
    LanguageDataManager::instance().invalidateLocalLanguagesData();
    leaveThrough(SettingsExits::sourceSelect);
}

void SettingsPanelComponent::onHelp() { engine::platform::Browser::openUrl(social::websiteAddress() + "/faqs/"); }

void SettingsPanelComponent::onContact() {
    engine::platform::Browser::openUrl(social::websiteAddress() + "/contact-us/?referrer=AppSettingsContact");
}

void SettingsPanelComponent::onLogOut() { UserDataManager::instance().logOut(); }

void SettingsPanelComponent::onSourceTranslate() {
    // Raised on this screen's own dispatcher, the one that _setSourceTextComponent hands over with
    // the labels.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(SourceTextEvent());
}

void SettingsPanelComponent::onBack() {
    UserDataManager& store = UserDataManager::instance();
    if (store.returnToLanguageSelect) {
        // The flag is used up by one return. With it set, the first onBack leads to
        // Scene_MainMenu; the next visit to the settings shows the footer again and goes back to
        // Scene_LearningJourney.
        store.returnToLanguageSelect = false;
        leaveThrough(SettingsExits::languageSelect);
    } else {
        leaveThrough(SettingsExits::learningJourney);
    }
}

void SettingsPanelComponent::_onJoinClass(const std::string& classID, const std::string& firstName,
                                          const std::string& lastName) {
    engine::Ref<SettingsPanelComponent> self(this);
    UserDataManager::instance().joinClass(classID, firstName, lastName,
                                          [self](std::shared_ptr<ClassJoinedDataModel> joined) {
                                              if (self) self->_joinClassResponse(joined);
                                          });
}

void SettingsPanelComponent::_joinClassResponse(const std::shared_ptr<ClassJoinedDataModel>& response) {
    // A null reply stands for failure of whatever kind, and the form is told the code is invalid.
    // Nothing is stored, and the screen stays where it is.
    if (!response) {
        if (joinClassComponent) joinClassComponent->codeIsInavlid();
        return;
    }
    if (analyticsComponent) analyticsComponent->onClassJoined(response->institutionID, response->className);
    UserDataManager& store = UserDataManager::instance();
    // The store is updated before institutionIsAdultEducation is asked below, so the success
    // screen is chosen by the new class and not the previous one.
    store.updateClassData(response->institutionID, response->contentSets);
    if (joinClassSuccessComponent) {
        engine::Ref<SettingsPanelComponent> self(this);
        // The restart waits for the success screen's callback, which gives the learner time to
        // read the class name before the scene changes.
        joinClassSuccessComponent->showScreen(
            response->className,
            [self] {
                if (self) self->_onRestartApp();
            },
            store.institutionIsAdultEducation());
    }
}

void SettingsPanelComponent::_onRestartApp() {
    // Same result as onRedownloadLanguages: the language data is dropped and the user starts again
    // at source selection.
    _selectedExit = SettingsExits::sourceSelect;
    LanguageDataManager::instance().invalidateLocalLanguagesData();
    _exit();
}

// ---- footer ----

void SettingsPanelComponent::_onHome(const FooterOptionButtonEvent&) {
    // The press is reported before leaving, since leaveThrough begins to load another scene. The
    // profile and scan handlers keep the same order.
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("Home"), _footerBarSourceID);
    leaveThrough(SettingsExits::learningJourney);
}

void SettingsPanelComponent::_onProfileSelect(const FooterOptionButtonEvent&) {
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("Profile"), _footerBarSourceID);
    leaveThrough(SettingsExits::profile);
}

void SettingsPanelComponent::_onScanObject(const FooterOptionButtonEvent&) {
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("ScanObject"), _footerBarSourceID);
    leaveThrough(SettingsExits::scanObject);
}

// Presses from the lightning bolt menu are reported through onLBButtonPress and not as footer
// presses, though with the same source ID.
void SettingsPanelComponent::_onLightningBoltButtonPress(const std::string& buttonID) {
    if (analyticsComponent) analyticsComponent->onLBButtonPress(buttonID, _footerBarSourceID);
}

void SettingsPanelComponent::_onChangeLanguage(const FooterOptionButtonEvent&) {
    _onLightningBoltButtonPress("ChangeLanguage");
    leaveThrough(SettingsExits::languageSelect);
}

void SettingsPanelComponent::_onScanPindlets(const FooterOptionButtonEvent&) {
    // Scanning Pindlets is not offered on this screen: the user gets a message, the screen stays
    // and the press is not reported.
    _showPopup(social::text("SPHeader"), social::text("scanZQUnavailable"));
}

void SettingsPanelComponent::_showPopup(const std::string& header, const std::string& footer) {
    social::showPopup(canvas ? canvas->transform() : nullptr, header, footer);
}

// ---- account deletion ----

void SettingsPanelComponent::onDeleteAccount(bool show) {
    // While a deletion is pending the button means cancel, and show is ignored:
    // onDeleteAccount(true) then opens the confirmation pop-up and not the deletion dialog.
    if (UserDataManager::instance().userWillBeDeleted()) {
        onCancelDelete();
        return;
    }
    if (!deleteAccountComponent) return;
    engine::Ref<SettingsPanelComponent> self(this);
    // Success loads the settings again at once, whereas failure shows an error first.
    deleteAccountComponent->show(
        show,
        [self] {
            if (self) self->_onDeleteSuccess();
        },
        [self] {
            if (self) self->_onAccountRequestFailed();
        });
    // The dialog gets this screen's dispatcher, so its texts hang on the same source as the
    // labels.
    deleteAccountComponent->setText(_eventsDispatcher);
}

EventsDispatcher::Callback<SettingsPanelComponent::OptionPress> SettingsPanelComponent::_cancelListener() {
    // The method's name goes along with the pointer, as it does for the footer listeners.
    return {this, &SettingsPanelComponent::_onConfirmCancel, "_onConfirmCancel"};
}

void SettingsPanelComponent::onCancelDelete() {
    if (!cancelDeleteConfirmationPopUp) return;
    cancelDeleteConfirmationPopUp->gameObject()->setActive(true);
    cancelDeleteConfirmationPopUp->setText(social::text("deleteAccountCancel"), social::text("deleteAccountCancelConfirm"));
    // The subscription is kept in a member so that _onConfirmCancel can release it on the first
    // answer and OnDestroy can do so if no answer comes.
    _cancelSubscription.attach(cancelDeleteConfirmationPopUp->eventsDispatcher(), _cancelListener());
}

void SettingsPanelComponent::_onConfirmCancel(const OptionPress& eventData) {
    // Released first, so that one opening of the pop-up leads to one answer, whichever button was
    // pressed.
    _cancelSubscription.detach();
    // Anything but OK keeps the deletion pending and only hides the pop-up. After OK the pop-up is
    // not hidden here, because both outcomes end in a reload of the settings scene.
    if (eventData.buttonID != PopUpOptionButtons::OK) {
        if (cancelDeleteConfirmationPopUp) cancelDeleteConfirmationPopUp->gameObject()->setActive(false);
        return;
    }
    UserDownloadComponent* client = social::userDownloadClient();
    // Without a client no request can be sent, so this is treated like a failed one.
    if (!client) {
        _onAccountRequestFailed();
        return;
    }
    engine::Ref<SettingsPanelComponent> self(this);
    client->cancelDeleteAccount(
        [self] {
            if (self) self->_onCancelDeleteSuccess();
        },
        [self] {
            if (self) self->_onAccountRequestFailed();
        });
}

// Leaving for the settings exit loads Scene_Settings again, and its Start reads the deletion state
// afresh to choose the captions and show the expiry date.
void SettingsPanelComponent::_onDeleteSuccess() { leaveThrough(SettingsExits::settings); }

void SettingsPanelComponent::_onCancelDeleteSuccess() { leaveThrough(SettingsExits::settings); }

// The account is as it was; the learner is told so before the screen redraws it.
void SettingsPanelComponent::_onAccountRequestFailed() {
    engine::Ref<SettingsPanelComponent> self(this);
    // Failed deletions, failed cancellations and a missing client all end here. The reload sits in
    // the pop-up's callback, as loading the scene at once would take the message away with the old
    // screen.
    social::showPopup(canvas ? canvas->transform() : nullptr, social::text("errorGenericHeader"),
                      social::text("errorGenericBody"), [self] {
                          if (self) self->leaveThrough(SettingsExits::settings);
                      });
}
