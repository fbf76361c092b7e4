#pragma once
// The labels of the profile scene's settings panel, switched on the scene component's dispatcher.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class LeaderboardSceneComponent;

class LeaderboardSettingsComponent : public engine::Component {
public:
    engine::Ref<LeaderboardSceneComponent> sceneComp;
    engine::Ref<engine::Text> nameLabel, nameLabel1, emailLabel, emailLabel1, userTargetLanguage, nameText, emailText,
        signOutLabel, settingsSubLabel, audioLabel, musicLabel, sfxLabel, changeMyLangaugeLabel, redownloadLanguagesLabel,
        addClassroomCodeLabel, accountLabel, actionsLabel, profile, chooseAvatar;

    void Start() override;

private:
    void _setSourceTextComponent(engine::Text* obj, const std::string& id);
};

// The journey's target language named in the profile's "Learning: {LANGUAGE}" line; none when the
// content has no such language.
std::optional<std::string> learningLanguageLine();
