/*
 * Declares the row, column and grid groups and two fitters that act on their own rectangle. A
 * group answers the size queries of LayoutSource from stored totals and moves its children through
 * the set calls of LayoutController, so the totals for an axis have to be calculated before they
 * are read. Axis 0 is horizontal and axis 1 vertical throughout. Rows and columns share one
 * implementation and differ only in the flag they pass to it. The settings are Watched fields,
 * whose values LayoutSnapshot copies to tell whether a tree has changed.
 */
#pragma once
// Layout groups place and size their children during the layout pass: in a row, in a column, or in
// a grid. Each also tells its own parent how big it wants to be.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Watched.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// Four 32-bit integers and nothing else, so it stays trivially copyable. LayoutSnapshot relies on
// that when it copies the padding as raw words; a member such as a string would fail its
// static_assert.
struct RectOffset {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Padding is written side by side as often as whole (`group->padding.top = 12`).
template <> class Watched<RectOffset> {
public:
    // Each edge is watched on its own, so a write to a single edge passes through Watched<int32_t>
    // just as a write to the whole padding does.
    Watched<int32_t> left, right, top, bottom;

    explicit Watched(const RectOffset& o) : left(o.left), right(o.right), top(o.top), bottom(o.bottom) {}
    Watched(const Watched&) = default;
    // Goes through a plain RectOffset, so that copying from another padding and assigning a
    // literal both end in the same four edge assignments.
    Watched& operator=(const Watched& other) { return *this = other.value(); }
    Watched& operator=(const RectOffset& o) {
        left = o.left;
        right = o.right;
        top = o.top;
        bottom = o.bottom;
        return *this;
    }
    operator RectOffset() const { return value(); }
    // LayoutSnapshot reads every watched field through value(), so this specialization has to
    // offer it too. Each edge converts to its plain integer here.
    RectOffset value() const { return {left, right, top, bottom}; }
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
};

// Plays both roles of the layout pass: as a source it reports its wishes upwards, as a controller
// it places what is below it.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Watched<RectOffset> padding{RectOffset{}};
    Watched<TextAnchor> childAlignment{TextAnchor::UpperLeft};

    // The six getters only hand back stored totals and calculate nothing. They are as fresh as the
    // last calculation for their axis, and give 0 before the first one.
    float minWidth() const override { return _min[0]; }
    float preferredWidth() const override { return _preferred[0]; }
    float flexibleWidth() const override { return _flexible[0]; }
    float minHeight() const override { return _min[1]; }
    float preferredHeight() const override { return _preferred[1]; }
    float flexibleHeight() const override { return _flexible[1]; }

protected:
    std::vector<RectTransform*> layoutChildren() const;
    void setInputs(int32_t axis, float min, float preferred, float flexible);
    float alignmentOnAxis(int32_t axis) const;
    float startOffset(int32_t axis, float requiredSpaceWithoutPadding) const;
    static void setChildAlongAxis(RectTransform* child, int32_t axis, float position, float size);
    static void setChildAlongAxis(RectTransform* child, int32_t axis, float position);
    float totalMin(int32_t axis) const { return _min[axis]; }
    float totalPreferred(int32_t axis) const { return _preferred[axis]; }
    float totalFlexible(int32_t axis) const { return _flexible[axis]; }

private:
    // Indexed by axis. The arrays are private, so derived groups store through setInputs and read
    // back through totalMin, totalPreferred and totalFlexible.
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    Watched<float> spacing{0.0f};
    Watched<bool> childForceExpandWidth{true};
    Watched<bool> childForceExpandHeight{true};
    Watched<bool> childControlWidth{true};
    Watched<bool> childControlHeight{true};
    Watched<bool> childScaleWidth{false};
    Watched<bool> childScaleHeight{false};
    Watched<bool> reverseArrangement{false};

protected:
    // The two arguments together tell the direction of stacking from the direction across it. A
    // column passes (1, true) for the axis its children are stacked along and (0, true) for the
    // one across; a row passes (0, false) and (1, false) for the same two cases.
    void calcAlongAxis(int32_t axis, bool isVertical);
    void setChildrenAlongAxis(int32_t axis, bool isVertical);

private:
    // The three sizes come back through the reference parameters. Control and expansion are passed
    // in because each has a separate flag for width and for height, and the caller picks the one
    // for its axis.
    void childSizes(RectTransform* child, int32_t axis, bool control, bool forceExpand, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override { calcAlongAxis(0, false); }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override { calcAlongAxis(0, true); }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Watched<Vector2> cellSize{Vector2{100, 100}};
    Watched<Vector2> spacing{Vector2{}};
    Watched<Corner> startCorner{Corner::UpperLeft};
    Watched<Axis> startAxis{Axis::Horizontal};
    Watched<Constraint> constraint{Constraint::Flexible};
    Watched<int32_t> constraintCount{2};

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    // Both steps share setCells and differ only in the axis, while the two input calculations have
    // bodies of their own.
    void setLayoutHorizontal() override { setCells(0); }
    void setLayoutVertical() override { setCells(1); }

private:
    void setCells(int32_t axis);
};

// Sizes its own rectangle to the minimum or preferred size of what it holds.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    Watched<FitMode> horizontalFit{FitMode::Unconstrained};
    Watched<FitMode> verticalFit{FitMode::Unconstrained};

    // Reports that this controller changes the rectangle of its own object, where a group changes
    // those of its children.
    bool controlsSelf() const override { return true; }
    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }

private:
    void fit(int32_t axis);
};

// Keeps its rectangle at an aspect ratio (width / height).
class AspectRatioFitter : public Component, public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Watched<AspectMode> aspectMode{AspectMode::None};
    // A ratio of 1.5 pairs a width of 300 with a height of 200.
    Watched<float> aspectRatio{1.0f};

    bool controlsSelf() const override { return true; }
    // The ratio ties width and height together, so the work is not split by axis: the horizontal
    // step does nothing and apply() runs once, in the vertical step.
    void setLayoutHorizontal() override {}
    void setLayoutVertical() override { apply(); }
    void apply();
};

}  // namespace engine
