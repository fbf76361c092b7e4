/*
 * Fills a tile with the data of one category or one lesson and controls when it is shown. The
 * setup methods add the click action, set texts and progress, and choose between an icon sprite
 * and a photo. Photos arrive through a callback from the cache, which checks that the tile still
 * exists. Component fields are tested before use, so a template may leave parts out. Run a setup
 * method once per tile: click actions add up, and SetupLesson swaps styles in place.
 */
#include "app/flows/journey/LessonButton.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/CacheManager.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
// Both setup methods store pictures in this one folder under a name taken from the URL, so they
// share what is already cached.
const std::string& pictureFolder() { return DataDefsManager::instance().cacheDefs.wordPindletsCache; }
}  // namespace

// The green bar needs a progress of exactly 1.0; 0.99 still shows the grey track, nearly full.
// Callers must therefore pass 1 itself for finished content.
void LessonButton::_setProgress(float progress) {
    if (progressBar) progressBar->fillAmount = progress;
    const bool complete = progress == 1.0f;
    if (incompleteProgressBar) incompleteProgressBar->setActive(!complete);
    if (completeProgressBar) completeProgressBar->setActive(complete);
}

// Switches both holders in one step, so that icon and photo are never shown together.
void LessonButton::_showIconLook(bool icon) {
    if (iconImage) iconImage->gameObject()->setActive(icon);
    if (iconTexture) iconTexture->gameObject()->setActive(!icon);
}

// Sets the texture and nothing else. Callers choose the photo look and set the fitter's ratio
// themselves.
void LessonButton::_showPhoto(const std::shared_ptr<engine::Texture>& texture) {
    if (!iconTexture) return;
    iconTexture->texture = texture;
}

// With usePhoto the picture has three sources: a bundled one for the CUSTOM category, the default
// photo when there is no URL, and otherwise the cache. Without it, the category's sprite is shown.
void LessonButton::SetupCategory(std::function<void()> onClickAction, const std::string& title,
                                 const std::string& description, const std::string& photoURL,
                                 const std::string& /*iconURL*/, const std::string& categoryID, bool downloaded,
                                 bool usePhoto, bool /*fitWidth*/, float progress) {
    if (button && onClickAction) button->onClick.addListener(std::move(onClickAction));
    if (titleText) titleText->setText(title);
    if (descriptionText) descriptionText->setText(description);
    _setProgress(progress);
    auto& content = LanguageDataManager::instance();
    if (usePhoto) {
        _showIconLook(false);
        if (categoryID == "CUSTOM") {
            auto& user = UserDataManager::instance();
            std::string resource = "ContentPhotos/CUSTOM_10";
            // Width divided by height, stated by hand for each bundled picture. Replacing a
            // picture means updating its number too.
            float ratio = 1.49f;
            // This test comes first, so a user who meets both conditions gets the secondary
            // picture.
            if (user.isSecondaryUI()) {
                resource = "ContentPhotos/CUSTOM_SECONDARY";
                ratio = 1.68f;
            } else if (user.institutionIsAdultEducationOnly()) {
                resource = "ContentPhotos/CUSTOM_COLLEGE";
                ratio = 1.4f;
            }
            _showPhoto(engine::Resources::load<engine::Texture>(resource));
            if (iconTextureFitter) iconTextureFitter->aspectRatio = ratio;
        } else if (photoURL.empty()) {
            _showPhoto(content.getDefaultCategoryPhoto());
            startStep(_fitTileHeight());
        } else {
            engine::Ref<LessonButton> self(this);
            CacheManager::instance().getImageFromCache(
                photoURL, pictureFolder(), CacheManager::getFileNamefromURL(photoURL),
                [self](std::shared_ptr<engine::Texture> texture) {
                    if (!self) return;
                    // A null texture means that no picture could be had, and the default photo
                    // takes its place.
                    self->_showPhoto(texture ? texture : LanguageDataManager::instance().getDefaultCategoryPhoto());
                });
            if (gameObject()->activeInHierarchy()) startStep(_fitTileHeight());
        }
    } else {
        _showIconLook(true);
        if (iconImage) iconImage->sprite = content.getCategorySpriteLocation(categoryID);
    }
    // A false flag changes nothing: the mark stays as the template made it, which is hidden.
    if (downloaded && downloadedIcon) downloadedIcon->setActive(true);
}

// Gives the tile the photo's proportions at the parent's width: a photo of 800 by 400 in a parent
// 600 wide makes it 300 high. It waits a frame first, then leaves the height alone if there is no
// texture, no parent rect or no photo width to divide by.
engine::Step LessonButton::_fitTileHeight() {
    co_await engine::nextFrame();
    if (!iconTexture || !iconTexture->texture) co_return;
    const auto& photo = *iconTexture->texture;
    auto* rect = rectTransform();
    engine::Transform* parent = rect ? rect->parent() : nullptr;
    auto* parentRect = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    if (!rect || !parentRect || photo.width() <= 0) co_return;
    const float height = static_cast<float>(photo.height()) / static_cast<float>(photo.width()) * parentRect->rect().width;
    rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// Here downloadIcon says how to read photoURL: true fetches it as a picture through the cache,
// false uses it as the key of a lesson sprite.
void LessonButton::SetupLesson(std::function<void()> onClickAction, const std::string& title,
                               const std::string& description, const std::string& photoURL,
                               const std::string& /*lessonID*/, bool downloadIcon, float progress) {
    if (button && onClickAction) button->onClick.addListener(std::move(onClickAction));
    if (titleText) titleText->setText(title);
    if (descriptionText) descriptionText->setText(description);
    // The lesson tile reads its title in the description's style and the other way round.
    if (titleText && descriptionText) {
        // Swapping twice restores the start, so a second setup would undo this. Pivots are not
        // swapped; the exchange relies on both labels having the same one, as textBand gives them.
        engine::Text& a = *titleText;
        engine::Text& b = *descriptionText;
        std::swap(a.color, b.color);
        std::swap(a.fontSize, b.fontSize);
        // The best-fit limit has to travel with the font size, or the enlarged label would still
        // be capped at its old size.
        std::swap(a.resizeTextMaxSize, b.resizeTextMaxSize);
        auto* ra = a.rectTransform();
        auto* rb = b.rectTransform();
        if (ra && rb) {
            std::swap(ra->anchorMin, rb->anchorMin);
            std::swap(ra->anchorMax, rb->anchorMax);
            std::swap(ra->anchoredPosition, rb->anchoredPosition);
            std::swap(ra->sizeDelta, rb->sizeDelta);
        }
    }
    _setProgress(progress);
    auto& content = LanguageDataManager::instance();
    if (downloadIcon) {
        _showIconLook(false);
        engine::Ref<LessonButton> self(this);
        CacheManager::instance().getImageFromCache(
            photoURL, pictureFolder(), CacheManager::getFileNamefromURL(photoURL),
            [self, photoURL](std::shared_ptr<engine::Texture> texture) {
                if (!self) return;
                if (texture) {
                    self->_showPhoto(texture);
                    // The height is checked because it is the divisor; 800 by 400 gives a ratio of
                    // 2.
                    if (self->iconTextureFitter && texture->height() > 0) {
                        self->iconTextureFitter->aspectRatio =
                            static_cast<float>(texture->width()) / static_cast<float>(texture->height());
                    }
                    return;
                }
                // Without a texture the tile returns to its icon look and takes the sprite found
                // under the same string.
                self->_showIconLook(true);
                if (self->iconImage) self->iconImage->sprite = LanguageDataManager::instance().getLessonSpriteLocation(photoURL);
            });
        return;
    }
    _showIconLook(true);
    if (iconImage) iconImage->sprite = content.getLessonSpriteLocation(photoURL);
}

void LessonButton::setCollapsed(bool value) {
    _collapsed = value;
    _refreshShown();
}

void LessonButton::setFiltered(bool value) {
    _filtered = value;
    _refreshShown();
}

// The two flags stay separate so that clearing one cannot reveal a tile the other still hides: a
// filtered tile stays hidden when its category is expanded.
void LessonButton::_refreshShown() { gameObject()->setActive(!_collapsed && !_filtered); }

// Call it once the photo is set, since without a texture it does nothing. For a ratio of 2,
// fitting by width turns 330 into a height of 165, while fitting by height turns 170 into a width
// of 340.
void LessonButton::FitProfessionalIcon(bool fitWidth) {
    if (!iconTextureFitter || !iconTexture || !iconTexture->texture || iconTexture->texture->height() <= 0) return;
    iconTextureFitter->aspectMode = fitWidth ? engine::AspectRatioFitter::AspectMode::WidthControlsHeight
                                             : engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    iconTextureFitter->aspectRatio =
        static_cast<float>(iconTexture->texture->width()) / static_cast<float>(iconTexture->texture->height());
}

// Destroys the SourceTextConverter components on the two labels. The tile and its texts are not
// destroyed here.
void LessonButton::Destroy() {
    for (engine::Text* label : {titleText.get(), descriptionText.get()}) {
        if (!label) continue;
        if (auto* converter = label->gameObject()->getComponent<SourceTextConverter>()) converter->destroy();
    }
}

// Either label may be missing; the other is still set.
void LessonDownloadBlockerComponent::setText(const std::string& headerString, const std::string& bodyString) {
    if (headerText) headerText->setText(headerString);
    if (bodyText) bodyText->setText(bodyString);
}
