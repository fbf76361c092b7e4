#pragma once
// The top panel of the journey, lesson and assessment screens: its back button (a quit picture inside
// lessons and assessments) and the source/target text flip button for students.

#include <memory>
#include <string>

#include "app/ui/TextComponent.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class TopPanelComponent : public engine::Component {
public:
    // Carries the picture.
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> flipButton;
    std::shared_ptr<engine::Sprite> backButtonSprite;
    std::shared_ptr<engine::Sprite> quitButtonSprite;

    void Start() override;
    void _initBackButton();
    void _initFlipButton();
    void explicitHideFlipButton();

private:
    std::string sceneName() const;
};

// The window header of desktop builds (title with version, clear cache, minimise, exit). Other builds,
// this one included, hide it as soon as it is created.

class StandaloneHeaderPanel : public engine::Component {
public:
    engine::Ref<TextComponent> titleHeaderText, clearCacheText, minimizeText, exitText;
    engine::Ref<engine::GameObject> clearCacheButton, minimizeButton, exitButton;

    void Awake() override { _initStandaloneHeader(); }
    void _initStandaloneHeader();

    // Window minimising exists only in desktop builds; this build never shows the button.
    void onMinimize() {}
    void onClearCache();
    void onExit();
};
