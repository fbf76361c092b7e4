/*
 * Runs the profile screen from load to exit. Awake creates the event dispatcher that the captions,
 * footer bar and statistics panels share, Start attaches the footer listeners and fills the texts,
 * and the statistics follow three frames later. Most ways out go through leaveThrough, which
 * records an exit, turns it into a scene name and loads that scene. Back, Settings and the reload
 * after a new photo load their scene directly instead. Pictures and uploads finish at their own
 * time, so those paths test whether the component is still there or still active.
 */
#include "app/flows/social/LeaderboardSceneComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;
using FooterBarOptions = FooterBarComponent::FooterBarOptions;

namespace {

// The translate object shows only when three conditions hold together: the user is a student, the
// journey's source and target languages differ, and the journey counts as EAL.
bool showsTranslate() {
    const UserDataManager& store = UserDataManager::instance();
    const LanguageDataManager& content = LanguageDataManager::instance();
    const auto journey = store.journeyLanguageID();
    return store.userIsStudent() && !content.sourceIsTarget(journey) && content.isEAL(journey);
}

}  // namespace

// login and sourceSelect share one scene. learningJourney leaves the switch by break, so it and a
// value outside the enum both reach the final return, and the result is never empty.
std::string LeaderboardSceneComponent::sceneOf(ProfileExits exit) {
    switch (exit) {
        case ProfileExits::settings: return "Scene_Settings";
        case ProfileExits::scanObject: return "Scene_ScanObject";
        case ProfileExits::scanPindlets: return "Scene_ScanPindlets";
        case ProfileExits::languageSelect: return "Scene_LanguageSelect";
        case ProfileExits::login:
        case ProfileExits::sourceSelect: return "Scene_Login";
        case ProfileExits::homework: return "Scene_Homework";
        case ProfileExits::learningJourney: break;
    }
    return "Scene_LearningJourney";
}

void LeaderboardSceneComponent::Awake() {
    // Created in Awake so that it exists before Start hands it to the footer bar and the captions.
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("ProfileEvents");
    if (selectLanguageSideButton) {
        // The listener keeps an engine reference and tests it at the click, so a click that
        // arrives after this component is gone does nothing.
        engine::Ref<LeaderboardSceneComponent> self(this);
        selectLanguageSideButton->onClick.addListener(this, "_onChangeLanguageSelect", [self] {
            if (self) self->_onChangeLanguageSelect();
        });
    }
}

void LeaderboardSceneComponent::OnDestroy() {
    // The dispatcher came from a create call on EventsDispatcher, so it goes back through the
    // matching destroy call; resetting the pointer alone would skip that. The test covers a
    // component whose Awake never ran.
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LeaderboardSceneComponent::Start() {
    _selectedExit = ProfileExits::learningJourney;
    // Set before the footer listeners are attached, so that even the first footer event reports
    // its source screen to analytics.
    _footerBarSourceID = "Profile";
    if (footerBarComponent) {
        footerBarComponent->setDispacther(_eventsDispatcher);
        _footer(true);
        footerBarComponent->setOptionHighlighted(FooterBarOptions::profileButton, true);
    }
    _setText();
    _canvas = engine::GameObject::find("Canvas");
    if (translate) translate->setActive(showsTranslate());
    if (footerBarComponent) {
        for (auto& option : footerBarComponent->footerBarOptionComponents) {
            if (option) option->updateText(_eventsDispatcher);
        }
    }
    // Precondition: the user data and its profile are loaded before this scene starts. _setText
    // above relies on the same rule.
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    engine::Ref<LeaderboardSceneComponent> self(this);
    // The picture may arrive after the scene has been left, so the callback tests its reference
    // before it touches the image. A user without an id is looked up with an empty string.
    CacheManager::instance().getUserImage(profile.userID.value_or(""), [self](std::shared_ptr<engine::Texture> picture) {
        if (self) self->_setAvatar(picture);
    });
    // Adult education shows the first avatar button and hides the second; other institutions keep
    // whatever state the scene was stored with.
    if (UserDataManager::instance().institutionIsAdultEducation()) {
        if (avatarButton) avatarButton->setActive(true);
        if (avatarButton2) avatarButton2->setActive(false);
    }
}

// Adds or removes one fixed set of listeners. Each is built from this object, a method and that
// method's name, so the remove call receives the same parts as the add call did. A new footer
// event must go into both branches, or its listener stays attached after the exit.
void LeaderboardSceneComponent::_footer(bool attach) {
    if (!footerBarComponent) return;
    FooterBarComponent& bar = *footerBarComponent;
    using L = FooterBarComponent::Listener;
    const L home(this, &LeaderboardSceneComponent::_onHome, "_onHome");
    const L bolt(this, &LeaderboardSceneComponent::_onLightningBoltSelect, "_onLightningBoltSelect");
    const L scan(this, &LeaderboardSceneComponent::_onScanObject, "_onScanObject");
    const L language(this, &LeaderboardSceneComponent::_onChangeLanguage, "_onChangeLanguage");
    const L pindlets(this, &LeaderboardSceneComponent::_onScanPindlets, "_onScanPindlets");
    const L settings(this, &LeaderboardSceneComponent::_onSettingsSelect, "_onSettingsSelect");
    const L close(this, &LeaderboardSceneComponent::_onScanClose, "_onScanClose");
    if (attach) {
        bar.addListenerOnHomeScreenSelect(home);
        bar.addListenerOnLighningBoltSelect(bolt);
        bar.addListenerOnScanObjectSelect(scan);
        bar.addListenerOnChangeLanguage(language);
        bar.addListenerOnScanPindletsSelect(pindlets);
        bar.addListenerOnSettingsSelect(settings);
        bar.addListenerOnClose(close);
    } else {
        bar.removeListenerOnHomeScreenSelect(home);
        bar.removeListenerOnLighningBoltSelect(bolt);
        bar.removeListenerOnScanObjectSelect(scan);
        bar.removeListenerOnChangeLanguage(language);
        bar.removeListenerOnScanPindletsSelect(pindlets);
        bar.removeListenerOnSettingsSelect(settings);
        bar.removeListenerOnClose(close);
    }
}

void LeaderboardSceneComponent::_setSourceTextComponent(engine::Text* obj, const std::string& id,
                                                       std::optional<std::vector<SourceReplaceModel>> replace) {
    social::setSwitchedText(obj, id, _eventsDispatcher, std::move(replace));
}

void LeaderboardSceneComponent::_setText() {
    const UserDataManager& store = UserDataManager::instance();
    const auto& profile = *store.userData()->userProfile;
    if (nameText) nameText->setText(profile.firstName.value_or("") + " " + profile.lastName);
    if (emailText) emailText->setText(profile.userID.value_or(""));
    // With the pattern "Learning: {LANGUAGE}" and a journey named Spanish, the label reads
    // "Learning: Spanish". Without a journey language it keeps its earlier text. The line is
    // written directly, not through the dispatcher like the captions below.
    if (const auto journey = store.journeyLanguageID(); journey && langaugeText) {
        langaugeText->setText(social::replaceAll(social::text("leaderboardTargetLanguage"), "{LANGUAGE}",
                                                 LanguageDataManager::instance().getLanguagePresentationName(journey)));
    }
    _setSourceTextComponent(myStats.get(), "gameStats");
    _setSourceTextComponent(chooseAvatar.get(), "leaderboardChooseAvatar");
    _setSourceTextComponent(xpLeaderboard.get(), "leaderboardXPLeaderboard");
    _setSourceTextComponent(weeklyAchievement.get(), "loginScreen1Header");
    for (auto& label : signOutText) _setSourceTextComponent(label.get(), "settingsSignOutLabel");
    _setSourceTextComponent(leaderboardDescription.get(), "leaderboardDescription");
    // The step is started only on an active object. While inactive, the statistics and the avatar
    // picker's captions are left as they are.
    if (gameObject()->activeInHierarchy()) startStep(_delayStatsSetText());
}

engine::Step LeaderboardSceneComponent::_delayStatsSetText() {
    // Waits for the end of three frames before touching the panels. Their references are tested
    // after the wait, because a panel may have gone in the meantime.
    for (int32_t i = 0; i < 3; ++i) co_await engine::endOfFrame();
    if (leaderboardStats) {
        _setSourceTextComponent(leaderboardStats->xpText.get(), "leaderboardXP");
        _setSourceTextComponent(leaderboardStats->lessonsText.get(), "leaderboardLessons");
        _setSourceTextComponent(leaderboardStats->highScoreText.get(), "leaderboardHighScore");
        _setSourceTextComponent(leaderboardStats->wordsLearnedText.get(), "leaderboardWords");
        leaderboardStats->initLeaderBoardStats(_eventsDispatcher);
    }
    // Both panels compute their values from the same static getters, so the side panel shows the
    // same numbers as the main one.
    if (leaderboardStatsSidePanel) leaderboardStatsSidePanel->initLeaderBoardStats(_eventsDispatcher);
    if (addPhotoPanelComponent) {
        _setSourceTextComponent(addPhotoPanelComponent->chooseAvatarText2.get(), "profileChooseAvatarPrompt2");
        if (auto& dialog = addPhotoPanelComponent->confirmPopUp) {
            _setSourceTextComponent(dialog->uiHeaderText.get(), "avatarSaveChanges");
            _setSourceTextComponent(popup::labelOf(dialog->uiOKButton), "ok");
            _setSourceTextComponent(popup::labelOf(dialog->uiCancelButton), "cancel");
        }
    }
}

void LeaderboardSceneComponent::_setAvatar(const std::shared_ptr<engine::Texture>& texture) {
    // A null texture leaves the current picture and colour alone, so a failed load does not blank
    // the avatar.
    if (!texture || !userImage) return;
    userImage->texture = texture;
    userImage->color = engine::Color::white();
}

void LeaderboardSceneComponent::onAvatar() {
    // Adult education has no avatar picker, so the tap is dropped here even though an avatar
    // button is visible for it.
    if (UserDataManager::instance().institutionIsAdultEducation() || !addPhotoPanelComponent) return;
    addPhotoPanelComponent->showPanel();
    addPhotoPanelComponent->addListenerOnComplete(
        AddPhotoPanelComponent::CompleteListener(this, &LeaderboardSceneComponent::_onAddPhotoComplete, "_onAddPhotoComplete"));
}

void LeaderboardSceneComponent::_onAddPhotoComplete(const AddPhotoCompleteEvent&) {
    // Waiting for the upload takes a step, which is started only on an active object. An inactive
    // one reloads the scene at once, without the wait.
    if (gameObject()->activeInHierarchy()) {
        startStep(_reloadAfterUpload());
    } else {
        engine::SceneManager::loadScene("Scene_Leaderboard");
    }
}

// The photo upload belongs to this scene's client, so the reload waits for it to finish.
engine::Step LeaderboardSceneComponent::_reloadAfterUpload() {
    // The client is looked up again on every poll instead of being kept, so the wait also ends if
    // the client or its upload request disappears, not just when the request is done.
    co_await engine::until([] {
        auto* client = social::userDownloadClient();
        return !client || !client->webRequestUserPhotoUpload || client->webRequestUserPhotoUpload->isDone();
    });
    engine::SceneManager::loadScene("Scene_Leaderboard");
}

void LeaderboardSceneComponent::Back() {
    // The learning journey is the way back only if the loaded categories belong to the journey's
    // language; otherwise the main menu opens.
    const bool journeyContent =
        LanguageDataManager::instance().categoriesDataIsLanguage(UserDataManager::instance().journeyLanguageID());
    engine::SceneManager::loadScene(journeyContent ? "Scene_LearningJourney" : "Scene_MainMenu");
}

void LeaderboardSceneComponent::Settings() { engine::SceneManager::loadScene("Scene_Settings"); }

void LeaderboardSceneComponent::onSettings() {
    // Unlike Settings above, this reports the press to analytics and leaves through the recorded
    // exit, which also detaches the footer.
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("Settings"), std::string("Profile"));
    leaveThrough(ProfileExits::settings);
}

void LeaderboardSceneComponent::onSignOut() { UserDataManager::instance().logOut(); }

void LeaderboardSceneComponent::onSourceTranslate() {
    // Captions bound to this dispatcher receive the event and can switch their text language.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(SourceTextEvent());
}

void LeaderboardSceneComponent::_onChangeLanguageSelect() {
    // Listeners are cleared before leaving, so a second click cannot start the same exit again.
    if (selectLanguageSideButton) selectLanguageSideButton->onClick.removeAllListeners();
    leaveThrough(ProfileExits::languageSelect);
}

// The exit must be stored before _exit runs, because _onAnimationComplete takes no argument and
// reads the stored value.
void LeaderboardSceneComponent::leaveThrough(ProfileExits exit) {
    _selectedExit = exit;
    _exit();
}

void LeaderboardSceneComponent::_exit() { _onAnimationComplete(); }

// Called directly by _exit, with no animation in between. For ProfileExits::scanObject the stored
// value 3 becomes "Scene_ScanObject"; if that scene exists, the footer listeners are removed and
// the scene is loaded.
void LeaderboardSceneComponent::_onAnimationComplete() {
    // A scene that does not exist is refused (and logged) by the load: the screen stays as it is,
    // footer included.
    const std::string scene = sceneOf(_selectedExit);
    if (engine::SceneManager::hasScene(scene)) _footer(false);
    engine::SceneManager::loadScene(scene);
}

void LeaderboardSceneComponent::_onLightningBoltButtonPress(const std::string& buttonID) {
    if (analyticsComponent) analyticsComponent->onLBButtonPress(buttonID, _footerBarSourceID);
}

void LeaderboardSceneComponent::_onHome(const FooterOptionButtonEvent&) {
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("Home"), _footerBarSourceID);
    leaveThrough(ProfileExits::learningJourney);
}

void LeaderboardSceneComponent::_onScanObject(const FooterOptionButtonEvent&) {
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("ScanObject"), _footerBarSourceID);
    // A scan press is reported twice on purpose of the two event kinds: once as a footer bar press
    // and once as a lightning bolt menu press.
    _onLightningBoltButtonPress("ScanObject");
    leaveThrough(ProfileExits::scanObject);
}

void LeaderboardSceneComponent::_onChangeLanguage(const FooterOptionButtonEvent&) {
    // Reported only as a lightning bolt menu press, with no footer bar event beside it.
    _onLightningBoltButtonPress("ChangeLanguage");
    leaveThrough(ProfileExits::languageSelect);
}

void LeaderboardSceneComponent::_onScanPindlets(const FooterOptionButtonEvent&) {
    // Shows a pop-up and stays on the screen: no exit is recorded and the footer keeps its
    // listeners.
    _showPopup(social::text("SPHeader"), social::text("scanZQUnavailable"));
}

void LeaderboardSceneComponent::_onSettingsSelect(const FooterOptionButtonEvent&) {
    if (analyticsComponent) analyticsComponent->onFooterBarButtonPress(std::string("Settings"), _footerBarSourceID);
    leaveThrough(ProfileExits::settings);
}

void LeaderboardSceneComponent::_onLightningBoltSelect(const FooterOptionButtonEvent&) {
    // The press is reported only while the highlight menu is showing, so a press that leaves the
    // menu closed is not counted.
    if (analyticsComponent && footerBarComponent && footerBarComponent->_highlightMenuShowing) {
        analyticsComponent->onFooterBarButtonPress(std::string("LightningBolt"), _footerBarSourceID);
    }
}

void LeaderboardSceneComponent::_onScanClose(const FooterOptionButtonEvent&) {
    // Puts the highlight back on the profile option, the same state that Start sets.
    if (footerBarComponent) footerBarComponent->setOptionHighlighted(FooterBarOptions::profileButton, true);
}

void LeaderboardSceneComponent::_showPopup(const std::string& header, const std::string& footer) {
    // The canvas is looked up in Start; if none was found, the pop-up helper receives a null
    // parent.
    social::showPopup(_canvas ? _canvas->transform() : nullptr, header, footer);
}
