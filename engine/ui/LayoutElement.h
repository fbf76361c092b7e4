#pragma once
// What an object offers to layout groups and fitters. Components that implement `LayoutSource`
// (text, image, layout groups, LayoutElement) answer; where several answer, the highest priority wins
// and within one priority the largest value. A negative value means "no opinion".

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Watched.h"

namespace engine {

struct LayoutSource {
    virtual ~LayoutSource() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int32_t layoutPriority() const { return 0; }
};

// Sets sizes during the layout pass: fitters (on their own object) and layout groups (on children).
struct LayoutController {
    virtual ~LayoutController() = default;
    virtual bool controlsSelf() const { return false; }
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};

class LayoutElement : public Component, public LayoutSource {
public:
    Watched<bool> ignoreLayout{false};
    Watched<float> minWidthValue{-1.0f}, minHeightValue{-1.0f};
    Watched<float> preferredWidthValue{-1.0f}, preferredHeightValue{-1.0f};
    Watched<float> flexibleWidthValue{-1.0f}, flexibleHeightValue{-1.0f};
    Watched<int32_t> priority{1};

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int32_t layoutPriority() const override { return priority; }
};

class RectTransform;

struct LayoutUtility {
    // axis 0 horizontal, 1 vertical
    static float getMinSize(const RectTransform* rect, int32_t axis);
    static float getPreferredSize(const RectTransform* rect, int32_t axis);
    static float getFlexibleSize(const RectTransform* rect, int32_t axis);
    static bool ignoresLayout(const RectTransform* rect);
};

}  // namespace engine
