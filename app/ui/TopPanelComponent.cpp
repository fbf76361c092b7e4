/*
 * Chooses what two header bars show from the current scene, the user's profile and the build
 * settings. The top panel decides once, in Start, on its back picture and on whether the flip
 * button is visible. The standalone header decides when it wakes: it either switches its own
 * object off or fills in its labels from the data definitions and arranges its buttons. Missing
 * buttons and labels are skipped, so a layout may leave them out.
 */
#include "app/ui/TopPanelComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

std::string TopPanelComponent::sceneName() const {
    auto* scene = gameObject()->scene();
    return scene ? scene->name() : "";
}

void TopPanelComponent::Start() {
    _initBackButton();
    _initFlipButton();
}

void TopPanelComponent::_initBackButton() {
    if (!backButton) return;
    // An image on the button itself wins over one found among its children.
    auto* image = backButton->getComponent<engine::Image>();
    if (!image) image = backButton->getComponentInChildren<engine::Image>(true);
    if (!image) return;
    const std::string scene = sceneName();
    image->sprite = scene == "Scene_Lesson" || scene == "Scene_Assessment" ? quitButtonSprite : backButtonSprite;
}

// The button shows only for a student with a non-empty user ID, outside the assessment scene, when
// source and target language differ. The profile and its language selection are optional at each
// level, so both IDs may stay unset; an unset user ID hides the button.
void TopPanelComponent::_initFlipButton() {
    auto& users = UserDataManager::instance();
    const auto& user = users.userData();
    std::optional<std::string> languageID;
    std::optional<std::string> userID;
    if (user && user->userProfile) {
        userID = user->userProfile->userID;
        const auto& selection = user->userProfile->selectedLanguage;
        if (selection && selection->learningJourneyLanguage) languageID = selection->learningJourneyLanguage->languageID;
    }
    if (!LanguageDataManager::instance().sourceIsTarget(languageID) && sceneName() != "Scene_Assessment") {
        if (flipButton) flipButton->setActive(userID && !userID->empty() && users.userIsStudent());
    } else {
        explicitHideFlipButton();
    }
}

void TopPanelComponent::explicitHideFlipButton() {
    if (flipButton) flipButton->setActive(false);
}

void StandaloneHeaderPanel::_initStandaloneHeader() {
    const auto& settings = GameSettingsManager::instance();
    // Must come first: outside standalone builds the whole object goes inactive and no label is
    // touched.
    if (!settings.isStandalone()) {
        gameObject()->setActive(false);
        return;
    }
    gameObject()->setActive(true);
    const auto& defs = DataDefsManager::instance();
    if (titleHeaderText) {
        // A header text "Reader" with bundle version 1.2 reads "Reader (V1.2)".
        titleHeaderText->setText(defs.text("unlocalisedStandaloneHeaderText") + " (V" + defs.bundleVersion.bundleVersion +
                                 ")");
    }
    auto setIfAny = [&](const engine::Ref<TextComponent>& label, const char* id) {
        if (label) label->setText(defs.text(id));
    };
    setIfAny(clearCacheText, "unlocalisedStandaloneHeaderClearCache");
    setIfAny(minimizeText, "unlocalisedStandaloneHeaderMinimize");
    setIfAny(exitText, "unlocalisedStandaloneHeaderExit");
    // With minimise and exit hidden, the clear-cache button is anchored to the right quarter of
    // its parent's width; its vertical anchors stay.
    if (settings.isWebGL()) {
        if (minimizeButton) minimizeButton->setActive(false);
        if (exitButton) exitButton->setActive(false);
        if (clearCacheButton) {
            auto* rect = clearCacheButton->rectTransform();
            rect->anchorMin.x = 0.75f;
            rect->anchorMax.x = 1;
        }
    }
}

// Clearing the cache here means logging the user out.
void StandaloneHeaderPanel::onClearCache() { UserDataManager::instance().logOut(); }

void StandaloneHeaderPanel::onExit() { engine::Runtime::instance().requestQuit(); }
