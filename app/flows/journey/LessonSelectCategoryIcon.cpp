/*
 * Dresses the list header for the selected category in one of two looks, chosen from the current
 * user. The professional look shows a photo that may arrive later from the cache, while its title
 * is bound at once; the school look shows a sprite and tints the backgrounds with a colour sampled
 * from it. An unknown category still works, with empty names and, in the professional look, the
 * default photo.
 */
#include "app/flows/journey/LessonSelectCategoryIcon.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/services/CacheManager.h"
#include "app/services/SourceTextConverter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {
// Shows the text and also hands it, with its source-language form, to a converter on the label
// that is initialised with the dispatcher.
void bindDataText(engine::Text* label, const std::string& text, const std::string& sourceText,
                  const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher) {
    if (!label) return;
    label->setText(text);
    auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
    // An existing converter is reused, so repeated Setup calls do not stack converters on the same
    // label.
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->text = label;
    converter->init(dispatcher, text, sourceText);
}

// The colour of a sprite's pixel, opaque; none when the sprite has no texture there.
std::optional<engine::Color> samplePixel(const std::shared_ptr<engine::Sprite>& sprite, int32_t x, int32_t y) {
    if (!sprite || !sprite->texture()) return std::nullopt;
    const auto& texture = *sprite->texture();
    // Only the upper bounds are checked, so callers pass non-negative positions. For the point
    // (100, 100) the texture must be at least 101 by 101.
    if (x >= texture.width() || y >= texture.height()) return std::nullopt;
    engine::Color c = texture.getPixel(x, y);
    // Forced opaque, so that sampling a see-through pixel does not make the background
    // see-through.
    c.a = 1;
    return c;
}
}  // namespace

void LessonSelectCategoryIcon::Setup(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher) {
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    const std::string categoryID = journey::orEmpty(user.selectedCategoryID);
    auto category = content.getCategoryByID(categoryID, false);
    const bool professional = user.institutionIsAdultEducation() || user.isSecondaryUI();
    journey::setShown(educationIcon, !professional);
    journey::setShown(educationTitle, !professional);
    journey::setShown(professionalTitle, professional);
    const std::string name = category ? category->categoryName : "";
    const std::string sourceName = category ? category->sourceCategoryName : "";
    if (professional) {
        if (professionalIcon) professionalIcon->color = engine::Color{1, 1, 1, 1};
        const std::string photoURL = category ? category->categoryPhotoURL : "";
        if (photoURL.empty()) {
            _showProfessionalPhoto(content.getDefaultCategoryPhoto());
        } else {
            // The picture may arrive after this header is destroyed, so the callback tests the
            // reference before using it.
            engine::Ref<LessonSelectCategoryIcon> self(this);
            CacheManager::instance().getImageFromCache(
                photoURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                CacheManager::getFileNamefromURL(photoURL), [self](std::shared_ptr<engine::Texture> texture) {
                    // A failed download arrives as a null texture and falls back to the default
                    // photo.
                    if (self) self->_showProfessionalPhoto(texture ? texture : LanguageDataManager::instance().getDefaultCategoryPhoto());
                });
        }
        bindDataText(professionalTitle.get(), name, sourceName, eventsDispatcher);
        return;
    }
    journey::setShown(professionalIcon, false);
    if (topPanelOverlay) topPanelOverlay->setEnabled(false);
    auto sprite = content.getCategorySpriteLocation(categoryID);
    if (educationIcon) educationIcon->sprite = sprite;
    bindDataText(educationTitle.get(), name, sourceName, eventsDispatcher);
    // When no colour can be sampled, both backgrounds keep the colour they had.
    if (auto colour = samplePixel(sprite, 100, 100)) {
        if (educationBG) educationBG->color = *colour;
        if (backgroundElementBG) backgroundElementBG->color = *colour;
    }
}

void LessonSelectCategoryIcon::_showProfessionalPhoto(const std::shared_ptr<engine::Texture>& texture) {
    if (professionalIcon) {
        professionalIcon->gameObject()->setActive(true);
        professionalIcon->texture = texture;
    }
    // Has to follow the texture assignment, because the ratio is read from the texture now on the
    // icon.
    FitProfessionalIcon();
    if (topPanelOverlay) topPanelOverlay->setEnabled(false);
}

void LessonSelectCategoryIcon::FitProfessionalIcon() {
    if (!professionalIcon || !professionalIcon->texture || professionalIcon->texture->height() <= 0) return;
    auto* fitter = professionalIcon->gameObject()->getComponent<engine::AspectRatioFitter>();
    if (!fitter) return;
    // Height is fixed by the layout and width follows: an 800 by 400 photo has ratio 2 and becomes
    // twice as wide as it is high.
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    fitter->aspectRatio = static_cast<float>(professionalIcon->texture->width()) /
                          static_cast<float>(professionalIcon->texture->height());
}

// Undoes the tint on backgroundElementBG only; educationBG keeps the sampled colour.
void LessonSelectCategoryIcon::resetBG() {
    if (backgroundElementBG) backgroundElementBG->color = DataDefsManager::instance().colourDefs.appBlue.toColor();
}
