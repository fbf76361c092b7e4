/*
 * Maps a curve name and a time fraction to an eased fraction through one constant table of
 * function pointers. Evaluation, the name check and the name list all read that table, so a new
 * entry shows up in all three.
 */
#include "engine/tween/Easing.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Curve = float (*)(float);

// Running the library's easing from 0 to 1 makes its result the eased fraction itself, and the
// wrapper gives each easing the plain signature the table needs.
template <class E> float library(float t) { return E::run(t, 0.0f, 1.0f); }

// Overshoots and settles like a damped spring; ends exactly at 1.
float spring(float t) {
    const float pi = std::numbers::pi_v<float>;
    // At t = 0.5 the sine term adds about 0.157, and 0.657 * 1.6 gives about 1.05, so the curve is
    // past its goal halfway through.
    const float value = (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
    // Above 1 the power has a negative base and yields NaN, so value must not be used there.
    return t >= 1.0f ? 1.0f : value;
}

struct NamedCurve {
    const char* name;
    Curve curve;
};

using E = tweeny::easing;
// The order here is the order names() returns. Names must differ, as the search stops at the first
// match.
constexpr NamedCurve kCurves[] = {
    {"linear", library<E::linearEasing>},
    {"easeInQuad", library<E::quadraticInEasing>},
    {"easeOutQuad", library<E::quadraticOutEasing>},
    {"easeInOutQuad", library<E::quadraticInOutEasing>},
    {"easeInCubic", library<E::cubicInEasing>},
    {"easeOutCubic", library<E::cubicOutEasing>},
    {"easeInOutCubic", library<E::cubicInOutEasing>},
    {"easeInQuart", library<E::quarticInEasing>},
    {"easeOutQuart", library<E::quarticOutEasing>},
    {"easeInOutQuart", library<E::quarticInOutEasing>},
    {"easeInQuint", library<E::quinticInEasing>},
    {"easeOutQuint", library<E::quinticOutEasing>},
    {"easeInOutQuint", library<E::quinticInOutEasing>},
    {"easeInSine", library<E::sinusoidalInEasing>},
    {"easeOutSine", library<E::sinusoidalOutEasing>},
    {"easeInOutSine", library<E::sinusoidalInOutEasing>},
    {"easeInExpo", library<E::exponentialInEasing>},
    {"easeOutExpo", library<E::exponentialOutEasing>},
    {"easeInOutExpo", library<E::exponentialInOutEasing>},
    {"easeInCirc", library<E::circularInEasing>},
    {"easeOutCirc", library<E::circularOutEasing>},
    {"easeInOutCirc", library<E::circularInOutEasing>},
    {"easeInBounce", library<E::bounceInEasing>},
    {"easeOutBounce", library<E::bounceOutEasing>},
    {"easeInOutBounce", library<E::bounceInOutEasing>},
    {"easeInElastic", library<E::elasticInEasing>},
    {"easeOutElastic", library<E::elasticOutEasing>},
    {"easeInOutElastic", library<E::elasticInOutEasing>},
    {"easeInBack", library<E::backInEasing>},
    {"easeOutBack", library<E::backOutEasing>},
    {"easeInOutBack", library<E::backInOutEasing>},
    {"spring", spring},
};

// Exact, case-sensitive match. The pointer refers to static data and stays valid.
const NamedCurve* find(std::string_view name) {
    for (const auto& entry : kCurves) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

}  // namespace

float Easing::evaluate(std::string_view curve, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN too
    // The ends are fixed before the lookup, so no curve can start or finish off its mark. Between
    // them a result may leave 0..1, as spring does.
    if (t >= 1.0f) return 1.0f;
    const NamedCurve* entry = find(curve);
    return entry ? entry->curve(t) : t;
}

bool Easing::isKnown(std::string_view curve) { return find(curve) != nullptr; }

std::vector<std::string> Easing::names() {
    std::vector<std::string> out;
    for (const auto& entry : kCurves) out.emplace_back(entry.name);
    return out;
}

}  // namespace engine
