/*
 * Visibility is settled in Awake by testing the `visibleDuring` flags against the mobile mode; the
 * plain form switches the whole object and the image form only its image. The layout part likewise
 * applies its mobile padding and spacing once, in Awake.
 */
#include "app/ui/ExclusiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"

bool ExclusiveObject::unsafeIsTablet() { return engine::Screen::width() == 768 && engine::Screen::height() == 1024; }

const char* ExclusiveObject::modeName(Mode mode) {
    switch (mode) {
        case Mode::Mobile: return "Mobile";
        case Mode::Desktop: return "Desktop";
    }
    return "";
}

// Flags for both modes make 3, and 3 & 1 is 1, so the object shows; Desktop alone gives 2 & 1 = 0
// and hides it.
void ExclusiveObject::SetActive() { gameObject()->setActive(contains(visibleDuring, Mode::Mobile)); }

void ExclusiveImage::SetActive() {
    if (auto* image = getComponent<engine::Image>()) image->setEnabled(contains(visibleDuring, GetCurrentMode()));
}

void DesktopPanelLayoutSetup::Awake() {
    if (!layout) layout = getComponent<engine::HorizontalOrVerticalLayoutGroup>();
    if (layout) {
        layout->padding = mobilePadding;
        layout->spacing = mobileSpacing;
    }
    if (contentSizeFitter) contentSizeFitter->setEnabled(false);
}
