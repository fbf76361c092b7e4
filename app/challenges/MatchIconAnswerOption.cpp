/*
 * Shows a word's picture in a tappable option and sends the word's ID when it is tapped.
 * setWordData stores the details and asks the cache for the texture; the callback passes it to
 * _setImage, which sizes the image for a photo before showing it.
 */
#include "app/challenges/MatchIconAnswerOption.h"

#include "app/services/CacheManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

void MatchIconAnswerOption::setWordData(const std::string& wordID, const std::string& imageURL, bool photoView,
                                        const std::string& cachePath) {
    _wordID = wordID;
    _imageURL = imageURL;
    _photoView = photoView;
    // The callback holds a Ref and tests it before use, in case the option has gone by the time
    // the texture arrives.
    engine::Ref<MatchIconAnswerOption> self(this);
    CacheManager::instance().getPhotoOrImageFromCache(imageURL, cachePath, [self](std::shared_ptr<engine::Texture> t) {
        if (self) self->_setImage(t);
    });
}

void MatchIconAnswerOption::_setImage(const std::shared_ptr<engine::Texture>& texture) {
    // Without a texture the image keeps whatever it already shows.
    if (!texture || !iconImage) return;
    // The height is checked because it divides the width below. A 400 by 200 photo gives a ratio
    // of 2, so the image becomes twice as wide as it is high.
    if (_photoView && texture->height() > 0) {
        auto* fitter = iconImage->getComponent<engine::AspectRatioFitter>();
        if (!fitter) fitter = iconImage->gameObject()->addComponent<engine::AspectRatioFitter>();
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
        fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        auto* rect = iconImage->rectTransform();
        // Vertically the anchors span 102% of the parent, overlapping 1% at each end; horizontally
        // they meet in the middle, leaving the width to the fitter.
        rect->anchorMin = {0.5f, -0.01f};
        rect->anchorMax = {0.5f, 1.01f};
        rect->pivot = {0.5f, 0.5f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        rect->anchoredPosition = {0.5f, 0.5f};
    }
    iconImage->texture = texture;
}

void MatchIconAnswerOption::onSelect() {
    BaseLessonChallengeAnswerOptionComponent::onSelect();
    _sendSelectEvent(_wordID);
}

void MatchIconAnswerOption::_submUpdate() {
    BaseLessonChallengeAnswerOptionComponent::_submUpdate();
    if (!_showingSelector || !selector) return;
    auto* selectorTransform = selector->transform();
    // The last sibling is drawn over the others. A selector that currently has another parent is
    // left alone.
    if (selectorTransform->parent() == transform()) selectorTransform->setAsLastSibling();
}
