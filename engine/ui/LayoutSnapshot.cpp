/*
 * Flattens a canvas's tree into one vector of 32-bit words, so that two states of the tree can be
 * compared as plain arrays. take() starts afresh and add() walks the tree depth first, parent
 * before children, writing each value through put(). The words carry no labels, so their order and
 * the recorded pointers and child counts are what give them meaning. A layout component of a type
 * not listed in add() makes the result incomplete.
 */
#include "engine/ui/LayoutSnapshot.h"

#include <cstring>
#include <functional>
#include <string>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

// Rounds the size up to whole words: a one-byte bool takes (1 + 3) / 4 = 1 word, an eight-byte
// value 2. The array starts zeroed because the bytes after a short value would otherwise be random
// and make equal values compare unequal.
template <class T> void LayoutSnapshot::put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint32_t words[(sizeof(T) + 3) / 4] = {};
    std::memcpy(words, &value, sizeof(T));
    _values.insert(_values.end(), std::begin(words), std::end(words));
}

// The root must not be null, as add() reads it at once. The walk runs to the end even when the
// result will be false.
bool LayoutSnapshot::take(const GameObject* root) {
    _values.clear();
    _complete = true;
    add(root);
    return _complete;
}

void LayoutSnapshot::add(const GameObject* go) {
    // The address stands for identity, so swapping two children with equal settings still changes
    // the snapshot.
    put(go);
    put(go->activeSelf());
    if (!go->activeSelf()) return;  // the pass skips the whole subtree
    if (const RectTransform* r = go->rectTransform()) {
        put(r->anchorMin);
        put(r->anchorMax);
        put(r->anchoredPosition);
        put(r->sizeDelta);
        put(r->pivot);
        put(r->localScale());
    }
    for (const auto& c : go->components()) {
        if (c->isDestroyed()) continue;
        put(c.get());
        // The settings below are recorded for disabled components as well, so editing one of those
        // also changes the snapshot.
        put(c->enabled());
        if (auto* text = componentAs<Text>(c.get())) {
            // The hash gives a text of any length the same small number of words.
            put(std::hash<std::string>{}(text->text()));
            put(text->font.get());
            put(text->fontSize);
            put(text->fontStyle);
            put(text->alignment);
            put(text->horizontalOverflow);
            put(text->verticalOverflow);
            put(text->resizeTextForBestFit);
            put(text->resizeTextMinSize);
            put(text->resizeTextMaxSize);
            put(text->lineSpacing);
            put(text->supportRichText);
        } else if (auto* image = componentAs<Image>(c.get())) {
            put(image->sprite.get());
            // Without a sprite only the null pointer above is recorded. With one, its measurements
            // are stored too, so a change within the same sprite object shows.
            if (image->sprite) {
                put(image->sprite->rect());
                put(image->sprite->border());
                put(image->sprite->pixelsPerUnit());
            }
            put(image->type);
            put(image->pixelsPerUnitMultiplier);
        } else if (auto* element = componentAs<LayoutElement>(c.get())) {
            put(element->ignoreLayout);
            put(element->minWidthValue);
            put(element->minHeightValue);
            put(element->preferredWidthValue);
            put(element->preferredHeightValue);
            put(element->flexibleWidthValue);
            put(element->flexibleHeightValue);
            put(element->priority);
        } else if (auto* line = componentAs<HorizontalOrVerticalLayoutGroup>(c.get())) {
            put(line->padding);
            put(line->childAlignment);
            put(line->spacing);
            put(line->childForceExpandWidth);
            put(line->childForceExpandHeight);
            put(line->childControlWidth);
            put(line->childControlHeight);
            put(line->childScaleWidth);
            put(line->childScaleHeight);
            put(line->reverseArrangement);
        } else if (auto* grid = componentAs<GridLayoutGroup>(c.get())) {
            put(grid->padding);
            put(grid->childAlignment);
            put(grid->cellSize);
            put(grid->spacing);
            put(grid->startCorner);
            put(grid->startAxis);
            put(grid->constraint);
            put(grid->constraintCount);
        } else if (auto* fitter = componentAs<ContentSizeFitter>(c.get())) {
            put(fitter->horizontalFit);
            put(fitter->verticalFit);
        } else if (auto* aspect = componentAs<AspectRatioFitter>(c.get())) {
            put(aspect->aspectMode);
            put(aspect->aspectRatio);
        } else if (auto* canvas = componentAs<Canvas>(c.get())) {
            put(canvas->scaleFactor());
            put(canvas->referencePixelsPerUnit);
        } else if (componentAs<LayoutSource>(c.get()) || componentAs<LayoutController>(c.get())) {
            _complete = false;
        }
    }
    const auto& children = go->transform()->children();
    // The count keeps different shapes apart. A with children B and C gives A 2, B 0, C 0, while A
    // holding B holding C gives A 1, B 1, C 0; without counts both would read A, B, C.
    put(children.size());
    for (const Transform* child : children) add(child->gameObject());
}

}  // namespace engine
