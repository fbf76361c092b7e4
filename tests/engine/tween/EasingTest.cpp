/*
 * Checks the easing curves that the engine evaluates by name. It covers fixed end values, worked
 * points inside the range, the overshoot of two curves and the linear result for a name that is
 * not known. The tests share no state and call the static functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using engine::Easing;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const std::string& name : Easing::names()) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(Easing::evaluate(name, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(name, 1.0f), 1.0f);
        // Progress outside 0 to 1 is clamped, so even a curve that overshoots rests exactly on its
        // end values; NaN counts as the start.
        EXPECT_FLOAT_EQ(Easing::evaluate(name, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(name, 1.5f), 1.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(name, NAN), 0.0f);
    }
}

// The two easeInOutQuad rows sit on different halves: 2 * 0.25^2 = 0.125, and 1 - 2 * 0.25^2 =
// 0.875.
TEST(Easing, NamedCurvesHaveTheirShapes) {
    struct Case {
        const char* curve;
        float t;
        float expected;
    } cases[] = {
        {"linear", 0.3f, 0.3f},
        {"easeInOutQuad", 0.25f, 0.125f},
        {"easeInOutQuad", 0.75f, 0.875f},
        {"easeInQuad", 0.5f, 0.25f},
        {"easeOutQuad", 0.5f, 0.75f},
        {"easeInCubic", 0.5f, 0.125f},
        {"easeInOutBack", 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.curve) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::evaluate(c.curve, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, BackAndSpringOvershoot) {
    // The back curve dips below its start early and passes its end late; the spring passes its end.
    EXPECT_LT(Easing::evaluate("easeInOutBack", 0.1f), 0.0f);
    EXPECT_GT(Easing::evaluate("easeInOutBack", 0.9f), 1.0f);
    float springPeak = 0;
    // Samples 0.01 to 0.99 only, because the ends are pinned to 0 and 1.
    for (int i = 1; i < 100; ++i) springPeak = std::max(springPeak, Easing::evaluate("spring", i / 100.0f));
    EXPECT_GT(springPeak, 1.0f);
}

TEST(Easing, UnknownNamesEaseLinearlyLikeTheDefault) {
    EXPECT_TRUE(Easing::isKnown(Easing::defaultCurve));
    EXPECT_TRUE(Easing::isKnown("spring"));
    EXPECT_FALSE(Easing::isKnown("easeSideways"));
    EXPECT_FLOAT_EQ(Easing::evaluate("easeSideways", 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(Easing::evaluate("", 0.4f), Easing::evaluate(Easing::defaultCurve, 0.4f));
}
