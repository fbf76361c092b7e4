/*
 * Carries out the settings actions for whichever screen is present, found by type at the moment of
 * the action. Joining a class runs from the form through UserDataManager to JoinClassResponse,
 * then from the success panel to _restart, which drops the local language data and leaves for
 * source selection.
 */
#include "app/flows/social/SettingsActions.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/SettingsPanelComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/core/GameObject.h"

void SettingsActions::AddClassroomCode() {
    if (!joinClassPanel) return;
    engine::Ref<SettingsActions> self(this);
    joinClassPanel->showPanel(true, [self](const std::string& code, const std::string& first, const std::string& last) {
        // The reference is tested when the reply comes, since the component may be gone by then.
        UserDataManager::instance().joinClass(code, first, last, [self](std::shared_ptr<ClassJoinedDataModel> joined) {
            if (self) self->JoinClassResponse(joined);
        });
    });
}

void SettingsActions::JoinClassResponse(const std::shared_ptr<ClassJoinedDataModel>& response) {
    if (!response) {
        // An empty reply is reported as an invalid code, whatever the cause. Passing true widens
        // the search to inactive objects.
        if (auto* form = engine::GameObject::findObjectOfType<JoinClassComponent>(true)) form->codeIsInavlid();
        return;
    }
    if (auto* analytics = engine::GameObject::findObjectOfType<MixpanelAnalyticsComponent>()) {
        analytics->onClassJoined(response->institutionID, response->className);
    }
    UserDataManager& store = UserDataManager::instance();
    // The store takes the new class first, so the adult education question below is asked about
    // the updated data.
    store.updateClassData(response->institutionID, response->contentSets);
    if (joinClassSuccessPanel) {
        engine::Ref<SettingsActions> self(this);
        joinClassSuccessPanel->showScreen(
            response->className,
            [self] {
                if (self) self->_restart();
            },
            store.institutionIsAdultEducation());
    }
}

void SettingsActions::_restart() {
    LanguageDataManager::instance().invalidateLocalLanguagesData();
    // The profile screen wins if both are present; with neither, the data is still dropped but no
    // scene is left.
    if (auto* profile = engine::GameObject::findObjectOfType<LeaderboardSceneComponent>()) {
        profile->leaveThrough(LeaderboardSceneComponent::ProfileExits::sourceSelect);
    } else if (auto* settings = engine::GameObject::findObjectOfType<SettingsPanelComponent>()) {
        settings->leaveThrough(SettingsPanelComponent::SettingsExits::sourceSelect);
    }
}

void SettingsActions::RedownloadLanguages() { _restart(); }

void SettingsActions::GoToMyLanguages() {
    if (auto* profile = engine::GameObject::findObjectOfType<LeaderboardSceneComponent>()) {
        profile->leaveThrough(LeaderboardSceneComponent::ProfileExits::languageSelect);
    } else if (auto* settings = engine::GameObject::findObjectOfType<SettingsPanelComponent>()) {
        settings->leaveThrough(SettingsPanelComponent::SettingsExits::languageSelect);
    }
}

void SettingsActions::HideClassroomPanel() {
    if (auto* form = engine::GameObject::findObjectOfType<JoinClassComponent>(true)) form->showPanel(false, nullptr);
}
