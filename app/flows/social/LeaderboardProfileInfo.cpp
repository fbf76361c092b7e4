/*
 * Copies the stored profile into text labels once, when the component starts, and asks the cache
 * for the photo. Later profile changes don't reach these labels. Both `Start` methods need the
 * user data and its profile to be loaded already.
 */
#include "app/flows/social/LeaderboardProfileInfo.h"

#include "app/data/UserDataManager.h"
#include "app/flows/social/LeaderboardSettingsComponent.h"
#include "app/services/CacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LeaderboardProfileInfo::Start() {
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    if (userName) userName->setText(profile.firstName.value_or(""));
    if (userEmail) userEmail->setText(profile.userID.value_or(""));
    // The label keeps its existing text when there is no language line.
    if (auto line = learningLanguageLine(); line && userTargetLanguage) userTargetLanguage->setText(*line);
    if (userImage) {
        // The callback captures the image reference rather than the component, and tests it again
        // because the picture may come later.
        engine::Ref<engine::RawImage> image = userImage;
        CacheManager::instance().getUserImage(profile.userID.value_or(""), [image](std::shared_ptr<engine::Texture> picture) {
            if (!image || !picture) return;
            image->gameObject()->setActive(true);
            image->texture = picture;
            // White leaves the photo untinted, whatever colour the empty image had.
            image->color = engine::Color::white();
        });
    }
}

void UserProfileComponent::Start() {
    const auto& profile = *UserDataManager::instance().userData()->userProfile;
    if (userNameText) userNameText->setText(profile.firstName.value_or(""));
    if (userDescriptionText) userDescriptionText->setText(profile.userID.value_or(""));
}
