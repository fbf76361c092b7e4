/*
 * Start clones the template once for each active child of the banner content and then removes the
 * template, while UpdateActivePip recolours the stored images by their index. The order of `pips`
 * is therefore the order of the pages shown at the moment Start runs, and pages switched on later
 * get no dot.
 */
#include "app/ui/BannerScrollPipController.h"

#include <cmath>

#include "app/data/UserDataManager.h"
#include "app/ui/ScrollViewSnapping.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void BannerScrollPipController::Start() {
    if (transform()->childCount() == 0) return;
    auto* pipTemplate = transform()->getChild(0)->gameObject();
    auto& users = UserDataManager::instance();
    const bool secondaryTheme = users.isSecondaryUI() || users.institutionIsAdultEducation();
    if (secondaryTheme) activePip = Style::colour(&ColourDataDefs::appBlue);
    if (bannerContent) {
        for (auto* page : bannerContent->children()) {
            if (!page->gameObject()->activeSelf()) continue;
            auto* pip = engine::instantiate(pipTemplate, transform());
            auto* image = pip->getComponent<engine::Image>();
            if (!image) continue;
            if (secondaryTheme) image->color = Style::colour(&ColourDataDefs::appBlue);
            pips.emplace_back(image);
        }
    }
    engine::destroy(pipTemplate);
}

void BannerScrollPipController::UpdateActivePip(ScrollViewSnapping* snap) {
    if (!snap) return;
    // The element comes from a normalised position, so it may miss the whole number by a rounding error.
    const float current = snap->CurrentElement();
    // An element arriving as 1.9999 still lights index 2, since the gap of 0.0001 is below 0.001;
    // 1.5, halfway between two pages, lights none.
    for (size_t i = 0; i < pips.size(); ++i) {
        if (!pips[i]) continue;
        pips[i]->color = std::fabs(static_cast<float>(i) - current) < 0.001f ? activePip : inactivePip;
    }
}
