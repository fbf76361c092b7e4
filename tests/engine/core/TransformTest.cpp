/*
 * Checks positions, rotations and rectangles against values worked out by hand. The tests build
 * small hierarchies, write local values, anchors or offsets, and read back what follows from the
 * whole chain of parents. Some write to an ancestor after a first read, so a stale result kept
 * from that read would be caught. Rectangles are measured from the element's own pivot, while
 * corners are given in world space.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldPositionThroughParentRotationAndScale) {
    engine::testing::Harness harness;
    auto* parent = GameObject::create("P");
    parent->transform()->setLocalPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 2});
    auto* child = GameObject::create("C", parent->transform());
    child->transform()->setLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: {1, 0, 0} doubles to {2, 0, 0}, turns by 90 degrees
    // to {0, 2, 0} and moves to {10, 2, 0}.
    expectNear(child->transform()->position(), {10, 2, 0});

    // Re-parenting keeps the world position unless asked not to.
    child->transform()->setParent(nullptr, true);
    expectNear(child->transform()->position(), {10, 2, 0});
    child->transform()->setParent(parent->transform(), true);
    expectNear(child->transform()->localPosition(), {1, 0, 0});
    // Without keeping the world position, the local {1, 0, 0} is taken over as it is and becomes
    // the world position.
    child->transform()->setParent(nullptr, false);
    expectNear(child->transform()->position(), {1, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 90}, Vector3{30, 45, 60}, Vector3{0, 180, 0}, Vector3{10, 350, 200}}) {
        auto q = engine::Quaternion::euler(e);
        auto back = engine::Quaternion::euler(q.eulerAngles());
        // Different angles can describe one rotation, and so can a quaternion and its negative, so
        // the rotations are compared by their absolute dot product, which is 1 when they match.
        EXPECT_NEAR(std::fabs(q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w), 1.0, 1e-4);
    }
}

TEST(TransformTest, RectFollowsAnchorsPivotAndParent) {
    engine::testing::Harness harness;
    auto* canvas = GameObject::createRect("Canvas");
    auto* root = canvas->rectTransform();
    root->sizeDelta = {750, 1334};
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        Vector2 localPosition;
    };
    // Size is the parent's size times the anchor span, plus sizeDelta. In the stretched case that
    // is 750 - 64 = 686 by 1334 - 64 = 1270, and the centred pivot puts the lower left at {-343,
    // -635}. The top-left case has its pivot on the upper edge, so the rectangle reaches down from
    // 0 to -88.
    const Case cases[] = {
        // centred, fixed size
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        // stretched over the parent with 32-unit margins
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-64, -64}, {0, 0}, {-343, -635, 686, 1270}, {0, 0}},
        // top-left corner, pivot top-left
        {{0, 1}, {0, 1}, {0, 1}, {200, 88}, {32, -32}, {0, -88, 200, 88}, {-375 + 32, 667 - 32}},
        // bottom strip, full width
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 0}, {-375, 0, 750, 120}, {0, -667}},
    };
    for (const auto& c : cases) {
        auto* go = GameObject::createRect("R", root);
        auto* rt = go->rectTransform();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.anchoredPosition;
        EXPECT_EQ(rt->rect(), c.rect);
        EXPECT_EQ(rt->localPosition().xy(), c.localPosition);
        // Offsets and size delta describe the same rectangle.
        auto size = rt->rect().size();
        // Both sides come to sizeDelta: across the stretched case, 686 - 750 = -64.
        EXPECT_EQ(rt->offsetMax() - rt->offsetMin(), size - Vector2::scale(root->rect().size(), c.anchorMax - c.anchorMin));
        engine::destroyImmediate(go);
    }
}

TEST(TransformTest, RectOffsetsAndCorners) {
    engine::testing::Harness harness;
    auto* canvas = GameObject::createRect("Canvas");
    canvas->rectTransform()->sizeDelta = {750, 1334};
    auto* rt = GameObject::createRect("R", canvas->rectTransform())->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    // 750 - 10 - 30 = 710 and 1334 - 20 - 40 = 1274; a negative maximum offset pulls the upper
    // right corner inwards.
    EXPECT_EQ(rt->rect().size(), (Vector2{710, 1274}));
    auto corners = rt->worldCorners();
    expectNear(corners[0], {-375 + 10, -667 + 20, 0});
    expectNear(corners[2], {375 - 30, 667 - 40, 0});
    rt->setLocalPosition({5, 5, 0});
    expectNear(rt->localPosition(), {5, 5, 0});
}

TEST(TransformTest, TheWorldPlacementFollowsEveryChangeAboveIt) {
    engine::testing::Harness harness;
    auto* grand = GameObject::create("G");
    grand->transform()->setLocalPosition({10, 0, 0});
    auto* parent = GameObject::create("P", grand->transform());
    parent->transform()->setLocalPosition({1, 0, 0});
    auto* child = GameObject::create("C", parent->transform());
    child->transform()->setLocalPosition({1, 0, 0});
    auto* t = child->transform();
    expectNear(t->position(), {12, 0, 0});

    grand->transform()->setLocalPosition({20, 0, 0});
    expectNear(t->position(), {22, 0, 0});
    grand->transform()->setLocalEulerAngles({0, 0, 90});
    expectNear(t->position(), {20, 2, 0});
    parent->transform()->setLocalScale({3, 3, 3});
    // The parent's scale stretches the child's offset but not the parent's own: 1 + 3 * 1 = 4
    // along the turned axis.
    expectNear(t->position(), {20, 4, 0});
    expectNear(t->lossyScale(), {3, 3, 3});
    // The point lies 3 above the child at {20, 4, 0}; turned back and divided by the scale of 3,
    // that is 1 along x.
    expectNear(t->inverseTransformPoint({20, 7, 0}), {1, 0, 0});
    t->setParent(grand->transform(), false);
    expectNear(t->position(), {20, 1, 0});
    t->setParent(nullptr, false);
    expectNear(t->position(), {1, 0, 0});

    // A read-only pass trusts what it has read once; after it, changes show again.
    t->setParent(parent->transform(), false);
    {
        // The pass ends with this object's scope, so the write below comes after it.
        const engine::Transform::ReadOnlyPass pass;
        expectNear(t->position(), {20, 4, 0});
        expectNear(t->position(), {20, 4, 0});
    }
    grand->transform()->setLocalPosition({0, 0, 0});
    expectNear(t->position(), {0, 4, 0});
}

TEST(TransformTest, RectanglesFollowTheirParentsFieldsWrittenDirectly) {
    engine::testing::Harness harness;
    auto* root = GameObject::createRect("Root")->rectTransform();
    root->sizeDelta = {400, 200};
    auto* panel = GameObject::createRect("Panel", root)->rectTransform();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {0, 0};
    auto* corner = GameObject::createRect("Corner", panel)->rectTransform();
    corner->anchorMin = corner->anchorMax = {1, 1};
    corner->pivot = {1, 1};
    corner->sizeDelta = {50, 50};
    expectNear(corner->worldCorners()[2], {200, 100, 0});

    // The field is assigned directly, with no setter call, so the children have to pick up the new
    // value when they are read.
    root->sizeDelta = {600, 300};
    EXPECT_EQ(panel->rect(), (Rect{-300, -150, 600, 300}));
    expectNear(corner->worldCorners()[2], {300, 150, 0});
    panel->anchoredPosition = {10, 20};
    expectNear(corner->localPosition(), {300, 150, 0});
    // The top-right corner is at {310, 170}, the anchor {300, 150} plus the panel's {10, 20}; less
    // the size of 50 that gives {260, 120}.
    expectNear(corner->worldCorners()[0], {260, 120, 0});
    corner->pivot = {0, 0};
    // With the pivot at the lower left, the rectangle grows up and right from that same point.
    expectNear(corner->worldCorners()[0], {310, 170, 0});
}

}  // namespace

