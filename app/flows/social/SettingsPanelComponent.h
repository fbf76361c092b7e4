/*
 * Declares a component that holds references to widgets built elsewhere and receives their
 * actions. Buttons reach it through the public handlers, while footer events and pop-up answers
 * have private handlers typed by their event. buildSettingsScene assigns the widget references
 * while the screen object is inactive and activates it only afterwards, so code that runs on
 * activation can rely on them. The current exit, the dispatcher and the pop-up subscription are
 * the component's private state.
 */
#pragma once
// The settings screen ("Scene_Settings"): the learner's account details, the screen's labels, the
// footer bar, and the actions its buttons are bound to. It has no flow: it leaves by loading the
// scene that its selected exit names.

#include <memory>
#include <string>

#include "app/flows/social/DispatcherSubscription.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class DeleteAccountComponent;
class JoinClassComponent;
class JoinClassSuccessComponent;
class MixpanelAnalyticsComponent;
struct ClassJoinedDataModel;

// Shows one of two pictures by a state.
class SettingsPanelToggleComponent : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> onButton;
    std::shared_ptr<engine::Sprite> offButton;

    void toggle(bool on);
};

class SettingsPanelComponent : public engine::Component {
public:
    // The values are written out and 1 is not used, so a new exit needs an explicit number that
    // does not clash with these.
    enum class SettingsExits {
        learningJourney = 0,
        profile = 2,
        scanObject = 3,
        languageSelect = 4,
        sourceSelect = 5,
        targetSelect = 6,
        settings = 7,
    };

    engine::Ref<FooterBarComponent> footerBarComponent;
    engine::Ref<JoinClassComponent> joinClassComponent;
    engine::Ref<JoinClassSuccessComponent> joinClassSuccessComponent;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<DeleteAccountComponent> deleteAccountComponent;
    // Asks about calling off a pending deletion. It is a separate dialog from the one the scene
    // builder gives to DeleteAccountComponent as confirmationPopUp.
    engine::Ref<PopUpDialogControllerOption> cancelDeleteConfirmationPopUp;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> scrollbar;
    engine::Ref<engine::GameObject> translate;

    engine::Ref<engine::Text> nameText, emailText;
    // The scene builder points addClassHelpText and addClassWhatIsButtonText at the same label, so
    // whichever is written last decides the caption.
    engine::Ref<engine::Text> accountLabel, actionsLabel, nameLabel, emailLabel, settingsSubLabel, audioLabel, musicLabel,
        sfxLabel, changeMyLangaugeLabel, redownloadLanguagesLabel, addClassroomCodeLabel, deleteAccountLabel, signOutLabel,
        addClassHeader, addClassInstruction, addClassHelpText, addClassGoButtonText, addClassWhatIsButtonText,
        addClassWhatIsDescriptionText;
    engine::Ref<engine::Text> deleteAccountExpiryText, deleteAccountCancelText;
    // These hold whole rows, not their texts, so that a row can be shown or hidden as a unit.
    engine::Ref<engine::GameObject> deleteAccountButtonObj, deleteAccountExpiryDateObj, deleteAccountCancelButtonObj;

    engine::Ref<engine::GameObject> canvas;

    void Start() override;
    void OnDestroy() override;

    // Bound to the screen's buttons.
    void onChangeMyLanguage();
    void onJoinClass();
    void onHideJoinClass();
    void onRedownloadLanguages();
    void onHelp();
    void onContact();
    void onLogOut();
    void onSourceTranslate();
    void onBack();
    // The list's delete row passes true, and the cancel button inside the delete panel passes
    // false.
    void onDeleteAccount(bool show);
    // Bound to the list row for calling off a deletion, which is a different action from backing
    // out of the delete panel with onDeleteAccount(false).
    void onCancelDelete();
    void Destroy() {}

    // Selects the exit and leaves through it.
    void leaveThrough(SettingsExits exit);
    SettingsExits selectedExit() const { return _selectedExit; }
    // Returns a reference to the member, so a caller that needs the dispatcher to outlive this
    // component must copy the shared_ptr.
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    // The deletion date as the screen shows it: "dd-MM-yyyy" in the device's local time.
    static std::string formatDeletionDate(int64_t secondsSince1970);
    static std::string sceneOf(SettingsExits exit);

    void _joinClassResponse(const std::shared_ptr<ClassJoinedDataModel>& response);
    void _onRestartApp();

private:
    using OptionPress = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;
    using StandardPress = PopUpDialogEventButtonPressBase<PopUpStandardButtons>;

    void _setText();
    void _setSourceTextComponent(engine::Text* obj, const std::string& id);
    void _setUpDeletion();
    void _exit();
    void _onJoinClass(const std::string& classID, const std::string& firstName, const std::string& lastName);
    void _showPopup(const std::string& header, const std::string& footer);
    void _onLightningBoltButtonPress(const std::string& buttonID);
    void _onConfirmCancel(const OptionPress& eventData);
    void _onDeleteSuccess();
    void _onCancelDeleteSuccess();
    void _onAccountRequestFailed();
    TovikLibs::Generic::EventsDispatcher::Callback<OptionPress> _cancelListener();

    void _onHome(const FooterOptionButtonEvent& eventData);
    void _onProfileSelect(const FooterOptionButtonEvent& eventData);
    void _onScanObject(const FooterOptionButtonEvent& eventData);
    void _onChangeLanguage(const FooterOptionButtonEvent& eventData);
    void _onScanPindlets(const FooterOptionButtonEvent& eventData);
    // This footer event and the next one are accepted and deliberately have no effect on this
    // screen.
    void _onLightningBoltSelect(const FooterOptionButtonEvent& /*eventData*/) {}
    void _onScanClose(const FooterOptionButtonEvent& /*eventData*/) {}
    void _footer(bool attach);

    // Until another exit is selected, selectedExit() reports learningJourney.
    SettingsExits _selectedExit = SettingsExits::learningJourney;
    std::string _footerBarSourceID;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    // Declared after _eventsDispatcher, so it is destroyed first, while the component still holds
    // its dispatcher. Keep that order.
    social::DispatcherSubscription<OptionPress> _cancelSubscription;
};
