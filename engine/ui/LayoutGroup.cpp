/*
 * Measures children and then places them, one axis at a time. The measuring step stores minimum,
 * preferred and flexible totals, padding included; rows and columns read them back in placement to
 * share out the rectangle's actual size, so measuring must come first. A flexible grid also needs
 * its final width before its height can be measured. The fitters at the end size their own
 * rectangle, using the same size queries or an aspect ratio.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float axisOf(Vector2 v, int32_t axis) { return axis == 0 ? v.x : v.y; }

// Picks the value of the highest priority source, and the largest within one priority. With an
// image answering 100 at priority 0 and a layout element answering 60 at priority 1, the result is
// 60. The fallback stands when no source has an opinion, and a null rectangle gives 0.
template <class Get> float layoutProperty(const RectTransform* rect, float fallback, Get get) {
    if (!rect) return 0;
    float best = fallback;
    int32_t bestPriority = std::numeric_limits<int32_t>::min();
    for (auto& c : rect->gameObject()->components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        auto* source = componentAs<LayoutSource>(c.get());
        if (!source) continue;
        const float value = get(*source);
        // Negative answers are skipped before priorities are compared; otherwise a high priority
        // source without an opinion would hide a lower one that has a size.
        if (value < 0) continue;
        const int32_t priority = source->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

// ---- LayoutUtility ----

float LayoutUtility::getMinSize(const RectTransform* rect, int32_t axis) {
    return axis == 0 ? layoutProperty(rect, 0, [](LayoutSource& s) { return s.minWidth(); })
                     : layoutProperty(rect, 0, [](LayoutSource& s) { return s.minHeight(); });
}

float LayoutUtility::getPreferredSize(const RectTransform* rect, int32_t axis) {
    const float preferred = axis == 0 ? layoutProperty(rect, 0, [](LayoutSource& s) { return s.preferredWidth(); })
                                      : layoutProperty(rect, 0, [](LayoutSource& s) { return s.preferredHeight(); });
    // Preferred is raised to the minimum, so callers can rely on preferred never being the smaller
    // of the two.
    return std::max(getMinSize(rect, axis), preferred);
}

float LayoutUtility::getFlexibleSize(const RectTransform* rect, int32_t axis) {
    return axis == 0 ? layoutProperty(rect, 0, [](LayoutSource& s) { return s.flexibleWidth(); })
                     : layoutProperty(rect, 0, [](LayoutSource& s) { return s.flexibleHeight(); });
}

bool LayoutUtility::ignoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    bool ignored = false;
    // One enabled element asking to be ignored is enough; a disabled one has no say.
    forEachComponentOf<LayoutElement>(rect->gameObject(), [&](LayoutElement* e) { ignored = ignored || (e->enabled() && e->ignoreLayout); });
    return ignored;
}

// ---- LayoutGroup ----

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        auto* rect = componentAs<RectTransform>(child);
        // Measuring and placing both use this filter, so they agree on which children take up
        // space. It tests the child's own active flag, so an inactive ancestor does not empty the
        // list.
        if (!rect || !child->gameObject()->activeSelf() || child->gameObject()->isDestroyed()) continue;
        if (LayoutUtility::ignoresLayout(rect)) continue;
        out.push_back(rect);
    }
    return out;
}

void LayoutGroup::setInputs(int32_t axis, float min, float preferred, float flexible) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

// Reads the alignment as a cell in a 3 by 3 grid: the remainder is the column and the quotient the
// row, each turned into 0, 0.5 or 1. Value 5 gives 1 across and 0.5 down, which is right and
// middle.
float LayoutGroup::alignmentOnAxis(int32_t axis) const {
    const auto a = static_cast<int32_t>(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Finds where a block of content begins, measured from the left or top edge. With 200 available,
// padding of 10 on both sides and content of 100, the surplus is 80, so centred content starts at
// 10 + 40 = 50. Content that does not fit has a negative surplus, which moves the start back
// unless the alignment is 0.
float LayoutGroup::startOffset(int32_t axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axisOf(rectTransform()->rect().size(), axis);
    const float surplus = available - required;
    return float(axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int32_t axis, float position, float size) {
    child->setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

// Moves the child but passes its own size back in, for children whose size the group does not
// control.
void LayoutGroup::setChildAlongAxis(RectTransform* child, int32_t axis, float position) {
    child->setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                         axisOf(child->sizeDelta, axis));
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int32_t axis, bool control, bool forceExpand, float& min,
                                                 float& preferred, float& flexible) const {
    if (!control) {
        // An uncontrolled child counts its present size as both minimum and preferred, so
        // interpolating between them cannot change it.
        min = preferred = axisOf(child->sizeDelta, axis);
        flexible = 0;
    } else {
        min = LayoutUtility::getMinSize(child, axis);
        preferred = LayoutUtility::getPreferredSize(child, axis);
        flexible = LayoutUtility::getFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1 and leaves larger weights alone. For an
    // uncontrolled child it enlarges the cell, not the child.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int32_t axis, bool isVertical) {
    const float combinedPadding = float(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float min = combinedPadding, preferred = combinedPadding, flexible = 0;
    // True for the cross axis: the width of a column or the height of a row. There the largest
    // child decides; on the main axis sizes add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto children = layoutChildren();
    for (RectTransform* child : children) {
        float cMin, cPreferred, cFlexible;
        childSizes(child, axis, control, forceExpand, cMin, cPreferred, cFlexible);
        if (useScale) {
            const float s = axis == 0 ? child->localScale().x : child->localScale().y;
            cMin *= s;
            cPreferred *= s;
            cFlexible *= s;
        }
        if (alongOtherAxis) {
            // Padding is added per child because the running maximum already contains it: padding
            // 20 with children of 50 and 80 gives 100.
            min = std::max(cMin + combinedPadding, min);
            preferred = std::max(cPreferred + combinedPadding, preferred);
            flexible = std::max(cFlexible, flexible);
        } else {
            min += cMin + spacing;
            preferred += cPreferred + spacing;
            flexible += cFlexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // Every child added a spacing, but n children have n - 1 gaps. Three children of 50 with
        // spacing 10 reach 180, then 170. An empty group skips this and keeps just its padding.
        min -= spacing;
        preferred -= spacing;
    }
    preferred = std::max(min, preferred);
    setInputs(axis, min, preferred, flexible);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int32_t axis, bool isVertical) {
    const float size = axisOf(rectTransform()->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = alignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = layoutChildren();
    // Reversing changes the order of placement only; the measured totals hold for either order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) { return useScale ? (axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f; };

    if (alongOtherAxis) {
        const float inner = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float cMin, cPreferred, cFlexible;
            childSizes(child, axis, control, forceExpand, cMin, cPreferred, cFlexible);
            const float s = scaleOf(child);
            // On the cross axis a child takes the inner space within its own bounds. With 180
            // inside, minimum 50 and preferred 100, it gets 100 when rigid and 180 when flexible
            // in a group of size 200.
            const float required = std::clamp(inner, cMin, cFlexible > 0 ? size : std::max(cMin, cPreferred));
            const float start = startOffset(axis, required * s);
            if (control) {
                setChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the larger cell; a child of 60 in
                // a cell of 180, centred, is offset by 60.
                const float offsetInCell = (required - axisOf(child->sizeDelta, axis)) * alignment;
                setChildAlongAxis(child, axis, start + offsetInCell * s);
            }
        }
        return;
    }

    float pos = float(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        if (totalFlexible(axis) == 0) {
            // The total already contains the padding and startOffset adds it again, so it is taken
            // out first. With no flexible child, the whole block is aligned instead of stretched.
            pos = startOffset(axis, totalPreferred(axis) - float(axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // Space beyond the preferred total is split by weight: 90 spare over weights 1 and 2
            // makes 30 per unit, so the children gain 30 and 60.
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    if (totalMin(axis) != totalPreferred(axis)) {
        // When space is short, children shrink by the same fraction of their own range: minimum
        // 100, preferred 200 and size 150 give 0.5. Clamping holds them at their minimum below
        // that range, where they overflow. The check above avoids dividing by zero.
        minMaxLerp = math::clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    }
    for (RectTransform* child : children) {
        float cMin, cPreferred, cFlexible;
        childSizes(child, axis, control, forceExpand, cMin, cPreferred, cFlexible);
        const float s = scaleOf(child);
        float childSize = cMin + (cPreferred - cMin) * minMaxLerp;
        childSize += cFlexible * flexibleMultiplier;
        if (control) {
            setChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - axisOf(child->sizeDelta, axis)) * alignment;
            setChildAlongAxis(child, axis, pos + offsetInCell * s);
        }
        // The cell size is unscaled, so the step to the next child applies the scale, matching the
        // scaled sums made while measuring.
        pos += childSize * s + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    const auto count = static_cast<int32_t>(layoutChildren().size());
    int32_t minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max<int32_t>(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to hold all children: 7 in 3 rows need 3 columns. The small subtraction keeps
        // a quotient that lands just above a whole number from adding an empty column.
        minColumns = preferredColumns = static_cast<int32_t>(std::ceil(float(count) / float(std::max<int32_t>(1, constraintCount)) - 0.001f));
    } else {
        minColumns = 1;
        // Without a constraint the grid can narrow to one column but prefers a roughly square
        // shape: 10 children ask for 4 columns.
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(float(count))));
    }
    // Each column is counted with a spacing and the last one is taken off: 4 columns of 100 with
    // spacing 10 need 430 plus padding. The -1 means no opinion on flexible size.
    setInputs(0, float(padding.horizontal()) + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
              float(padding.horizontal()) + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const auto count = static_cast<int32_t>(layoutChildren().size());
    int32_t minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int32_t>(std::ceil(float(count) / float(std::max<int32_t>(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = std::max<int32_t>(1, constraintCount);
    } else {
        const float width = rectTransform()->rect().width;
        // One spacing is added because the last column needs no gap after it: width 320 without
        // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit
        // from being rounded down to 2.
        const int32_t cellCountX = std::max(1, static_cast<int32_t>(std::floor((width - float(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int32_t>(std::ceil(float(count) / float(cellCountX)));
    }
    const float space = float(padding.vertical()) + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
    // The row count is settled by now, so minimum and preferred are the same.
    setInputs(1, space, space, -1);
}

void GridLayoutGroup::setCells(int32_t axis) {
    const auto children = layoutChildren();
    const auto count = static_cast<int32_t>(children.size());
    // Cells are sized on the horizontal pass and placed on the vertical one.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // With both anchors on the parent's top left corner, sizeDelta is the child's real
            // size; with stretched anchors it would be added to a share of the parent's size.
            child->anchorMin = {0, 1};
            child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int32_t cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max<int32_t>(1, constraintCount);
        cellCountY = std::max(1, static_cast<int32_t>(std::ceil(float(count) / float(cellCountX) - 0.001f)));
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max<int32_t>(1, constraintCount);
        cellCountX = std::max(1, static_cast<int32_t>(std::ceil(float(count) / float(cellCountY) - 0.001f)));
    } else {
        // A cell plus spacing of zero or less cannot be divided by, so the count becomes unbounded
        // here and is clamped to the number of children below.
        cellCountX = cellSize.x + spacing.x <= 0 ? INT32_MAX
            : std::max(1, static_cast<int32_t>(std::floor((r.width - float(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0 ? INT32_MAX
            : std::max(1, static_cast<int32_t>(std::floor((r.height - float(padding.vertical()) + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // The corner value splits into two flags, right in the remainder and bottom in the quotient;
    // each mirrors its axis in the loop below.
    const int32_t cornerX = static_cast<int32_t>(startCorner) % 2;
    const int32_t cornerY = static_cast<int32_t>(startCorner) / 2;
    int32_t cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment applies to the occupied block. Three children
        // where 4 columns fit use 3 by 1; five use 4 by 2.
        actualX = std::clamp(cellCountX, 1, std::max(count, 1));
        actualY = std::clamp(cellCountY, 1, std::max(1, static_cast<int32_t>(std::ceil(float(count) / float(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(count, 1));
        actualX = std::clamp(cellCountX, 1, std::max(1, static_cast<int32_t>(std::ceil(float(count) / float(cellsPerMainAxis)))));
    }
    const Vector2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                           float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    const Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int32_t i = 0; i < count; ++i) {
        int32_t px, py;
        if (startAxis == Axis::Horizontal) {
            // The index runs along the main axis and wraps: child 5 with 4 cells per row lands in
            // column 1, row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, not all that would fit: with 4 in use, column 1 becomes
        // 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        // Both axes are set in the vertical pass, since column and row come from the same counts.
        setChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * float(px), cellSize.x);
        setChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * float(py), cellSize.y);
    }
}

// ---- fitters ----

void ContentSizeFitter::fit(int32_t axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rect = rectTransform();
    // The size is asked of the components on this same object, so beside a layout group the
    // rectangle wraps that group's measured content.
    const float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(rect, axis) : LayoutUtility::getPreferredSize(rect, axis);
    rect->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void AspectRatioFitter::apply() {
    auto* rect = rectTransform();
    // The ratio is width over height and is used as a divisor, so zero or less leaves the
    // rectangle untouched.
    if (aspectRatio <= 0) return;
    auto* parent = componentAs<RectTransform>(rect->parent());
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    switch (aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            rect->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rect->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Anchors spanning the parent make sizeDelta the difference from the parent's size,
            // which is why the parent's size is subtracted at the end.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->anchoredPosition = {};
            Vector2 size = parentSize;
            const bool parentWider = parentSize.y * aspectRatio < parentSize.x;
            // Fitting shrinks the side where the parent has too much; enveloping grows the other.
            // For a 400 by 200 parent and ratio 1, fitting gives 200 by 200 and enveloping 400 by
            // 400.
            if (parentWider == (aspectMode == AspectMode::FitInParent)) {
                size.x = parentSize.y * aspectRatio;
            } else {
                size.y = parentSize.x / aspectRatio;
            }
            rect->sizeDelta = size - parentSize;
            break;
        }
    }
}

}  // namespace engine
