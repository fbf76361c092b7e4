#pragma once
// The scan-language lists: an entry of the list on the scan screens, an option of the sliding
// panel, and the panel's slide.

#include <string>

#include "app/ui/FlagPicture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class ScanObjectLanguageEntry : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> flagImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> selectedHighlight;

    void Init(const std::string& name, const std::shared_ptr<engine::Sprite>& flag);
};

class ScanObjectLanguageOptionComponent : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> selectButton;
};

// Lives on the sliding part of the panel; its parent object is the whole panel.
class ScanObjectLanguageAnimationComponent : public engine::Component {
public:
    static constexpr double slideSeconds = 0.75;

    engine::Ref<engine::Button> clickOffButton;
    engine::Ref<engine::Image> greyScreen;
    bool _isAnimating = false;

    void show();
    void hide();
    void onOpenAnimationComplete();
    void onCloseAnimationComplete();
};
