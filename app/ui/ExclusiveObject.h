#pragma once
// The platform mode (this build is always a portrait mobile build) and the objects and images that
// a layout shows only in some modes; the mobile spacing of layout groups; the web build's tab switch
// between input fields, which switches itself off.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"

class ExclusiveObject : public engine::Component {
public:
    enum class Mode : int32_t { Mobile = 1, Desktop = 2 };

    Mode visibleDuring = Mode::Mobile;

    static Mode GetCurrentMode() { return Mode::Mobile; }
    // Exactly a 768 x 1024 portrait screen.
    static bool unsafeIsTablet();
    static bool contains(Mode flags, Mode mode) {
        return (static_cast<int32_t>(flags) & static_cast<int32_t>(mode)) != 0;
    }
    static const char* modeName(Mode mode);

    void Awake() override { SetActive(); }
    virtual void SetActive();
};

constexpr ExclusiveObject::Mode operator|(ExclusiveObject::Mode a, ExclusiveObject::Mode b) {
    return static_cast<ExclusiveObject::Mode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Switches only the object's own image; the object stays active.
class ExclusiveImage : public ExclusiveObject {
public:
    void SetActive() override;
};

class DesktopPanelLayoutSetup : public engine::Component {
public:
    engine::RectOffset desktopPadding;
    engine::RectOffset mobilePadding;
    float desktopSpacing = 0;
    float mobileSpacing = 0;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> layout;

    void Awake() override;
};

class WebTabInputBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<engine::InputField>> _uiInputfields;
    int32_t _numberOfInputFields = 0;
    int32_t _currentInputField = 0;

    void Awake() override { setEnabled(false); }
    void Update() override {}
};
