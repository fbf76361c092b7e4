/*
 * Fills the settings panel once, in Start. Values from the profile are written directly, while
 * captions go through the scene component's dispatcher so that they can change language with the
 * rest of the screen. The scene component's Awake has to run first, because that is where the
 * dispatcher is created.
 */
#include "app/flows/social/LeaderboardSettingsComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/SocialText.h"
#include "engine/ui/Text.h"

std::optional<std::string> learningLanguageLine() {
    const auto& data = UserDataManager::instance().userData();
    // Each link of the chain may be missing, from the user data down to the selected language, and
    // every gap gives no line instead of an empty one.
    if (!data || !data->userProfile || !data->userProfile->selectedLanguage) return std::nullopt;
    const auto& journeyLanguage = data->userProfile->selectedLanguage->learningJourneyLanguage;
    if (!journeyLanguage) return std::nullopt;
    auto language = LanguageDataManager::instance().getTargetLanguageByID(journeyLanguage->targetLanguage);
    if (!language) return std::nullopt;
    // A language found without a presentation name still gives a line, with the placeholder
    // replaced by nothing.
    return social::replaceAll(social::text("leaderboardTargetLanguage"), "{LANGUAGE}",
                              language->presentationName.value_or(""));
}

void LeaderboardSettingsComponent::_setSourceTextComponent(engine::Text* obj, const std::string& id) {
    // Without a scene component the caption is still requested, with a null dispatcher.
    social::setSwitchedText(obj, id, sceneComp ? sceneComp->eventsDispatcher() : nullptr);
}

void LeaderboardSettingsComponent::Start() {
    // Precondition: user data and profile are already loaded. Only the optional fields inside the
    // profile have fallbacks.
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    const std::string first = profile.firstName.value_or("");
    const std::string id = profile.userID.value_or("");
    for (engine::Text* label : {nameLabel.get(), nameText.get()}) {
        if (label) label->setText(first);
    }
    for (engine::Text* label : {emailLabel.get(), emailText.get()}) {
        if (label) label->setText(id);
    }
    _setSourceTextComponent(nameLabel1.get(), "settingsNameLabel");
    // The id shown beside this caption is the same in both cases; only the caption depends on
    // whether a non-empty Facebook id is stored.
    _setSourceTextComponent(emailLabel1.get(),
                            profile.facebookID.value_or("").empty() ? "leaderboardStatsUsername" : "settingsFBLabel");
    // The local profile hides the label of the same name, so this-> is needed to reach the member.
    _setSourceTextComponent(this->profile.get(), "leaderboardProfile");
    _setSourceTextComponent(chooseAvatar.get(), "leaderboardChooseAvatar");
    _setSourceTextComponent(accountLabel.get(), "leaderboardAccount");
    _setSourceTextComponent(actionsLabel.get(), "settingsActions");
    _setSourceTextComponent(settingsSubLabel.get(), "settingsSubLabel");
    _setSourceTextComponent(audioLabel.get(), "audio");
    _setSourceTextComponent(musicLabel.get(), "settingsMusicLabel");
    _setSourceTextComponent(sfxLabel.get(), "settingsSFXLabel");
    _setSourceTextComponent(changeMyLangaugeLabel.get(), "SLMyLanguages");
    _setSourceTextComponent(redownloadLanguagesLabel.get(), "settingsRedownloadLanguagesLabel");
    _setSourceTextComponent(addClassroomCodeLabel.get(), "settingsAddClassroomCodeLabel");
    _setSourceTextComponent(signOutLabel.get(), "settingsSignOutLabel");
    // With no line to show, the label keeps the text it already has.
    if (auto line = learningLanguageLine(); line && userTargetLanguage) userTargetLanguage->setText(*line);
}
