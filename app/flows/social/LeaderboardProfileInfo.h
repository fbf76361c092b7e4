#pragma once
// Small profile widgets: the learner's name, id, journey language and photo
// (`LeaderboardProfileInfo`), and a name with a description line (`UserProfileComponent`).

#include "engine/core/Component.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

class LeaderboardProfileInfo : public engine::Component {
public:
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> userEmail;
    engine::Ref<engine::Text> userTargetLanguage;
    engine::Ref<engine::RawImage> userImage;

    void Start() override;
};

class UserProfileComponent : public engine::Component {
public:
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Text> userDescriptionText;

    void Start() override;
};
