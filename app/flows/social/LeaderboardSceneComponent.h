/*
 * Declares the scene component, whose state covers a single visit: the chosen exit, the analytics
 * source id, the dispatcher and the canvas. Awake must run before the dispatcher is used, and
 * Start before the canvas and source id are. Public references may be empty, and the code tests
 * them before use.
 */
#pragma once
// The profile scene ("Scene_Leaderboard"): the learner's name, id, journey language and avatar,
// the statistics panels, the footer bar, the avatar picker and the scene's exits. It has no flow.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/flows/social/AddPhotoCompleteEvent.h"
#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Texture;
}  // namespace engine
class AddPhotoPanelComponent;
class LeaderboardStats;
class MixpanelAnalyticsComponent;
class SignOutButton;

class LeaderboardSceneComponent : public engine::Component {
public:
    // The values are explicit and skip 1, so adding or reordering names must not shift the
    // existing numbers.
    enum class ProfileExits {
        learningJourney = 0,
        settings = 2,
        scanObject = 3,
        scanPindlets = 4,
        languageSelect = 5,
        login = 6,
        sourceSelect = 7,
        homework = 8,
    };

    engine::Ref<FooterBarComponent> footerBarComponent;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<AddPhotoPanelComponent> addPhotoPanelComponent;
    // The scene binds this panel's four captions itself before calling its init; the side panel
    // below gets the init call alone.
    engine::Ref<LeaderboardStats> leaderboardStats;
    engine::Ref<LeaderboardStats> leaderboardStatsSidePanel;
    engine::Ref<engine::Button> selectLanguageSideButton;
    engine::Ref<SignOutButton> signOutButton;
    engine::Ref<engine::GameObject> translate;
    engine::Ref<engine::RawImage> userImage;
    engine::Ref<engine::GameObject> avatarButton;
    engine::Ref<engine::GameObject> avatarButton2;

    engine::Ref<engine::Text> nameText, emailText, langaugeText, myStats, chooseAvatar, xpLeaderboard, weeklyAchievement,
        leaderboardDescription;
    // Several labels may exist, and _setText gives them all the same sign-out caption.
    std::vector<engine::Ref<engine::Text>> signOutText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void onAvatar();
    void Back();
    void Settings();
    void onSettings();
    void onSignOut();
    void onSourceTranslate();

    // Stores the exit and loads its scene at once. If that scene does not exist, the footer
    // listeners stay attached and selectedExit still returns the new value.
    void leaveThrough(ProfileExits exit);
    ProfileExits selectedExit() const { return _selectedExit; }
    static std::string sceneOf(ProfileExits exit);
    // Null before Awake and again after OnDestroy. The settings panel binds its captions to this
    // same dispatcher, so one event reaches both.
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

private:
    void _setText();
    void _setSourceTextComponent(engine::Text* obj, const std::string& id,
                                 std::optional<std::vector<SourceReplaceModel>> replace = std::nullopt);
    // Runs over several frames, so it must test its references after the wait rather than before.
    engine::Step _delayStatsSetText();
    void _setAvatar(const std::shared_ptr<engine::Texture>& texture);
    void _onAddPhotoComplete(const AddPhotoCompleteEvent& eventData);
    engine::Step _reloadAfterUpload();
    void _showPopup(const std::string& header, const std::string& footer);
    void _onLightningBoltButtonPress(const std::string& buttonID);
    void _exit();
    void _onAnimationComplete();
    void _onChangeLanguageSelect();
    // True attaches the footer listeners, false detaches them; without a footer bar it does
    // nothing.
    void _footer(bool attach);

    void _onHome(const FooterOptionButtonEvent& eventData);
    void _onScanObject(const FooterOptionButtonEvent& eventData);
    void _onChangeLanguage(const FooterOptionButtonEvent& eventData);
    void _onScanPindlets(const FooterOptionButtonEvent& eventData);
    void _onSettingsSelect(const FooterOptionButtonEvent& eventData);
    void _onLightningBoltSelect(const FooterOptionButtonEvent& eventData);
    void _onScanClose(const FooterOptionButtonEvent& eventData);

    ProfileExits _selectedExit = ProfileExits::learningJourney;
    // Empty until Start fills it, then sent with the footer analytics events.
    std::string _footerBarSourceID;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    engine::Ref<engine::GameObject> _canvas;
};
