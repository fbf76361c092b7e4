#pragma once
// Easing curves by name: the tweening library's ("easeInOutQuad", "easeOutBack"...) and ours beside
// them ("spring"). "linear" is the default; an unknown name eases linearly too.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Easing {
    static constexpr const char* defaultCurve = "linear";

    // The eased fraction of `t` (clamped to 0..1); the end points map to 0 and 1.
    static float evaluate(std::string_view curve, float t);
    static bool isKnown(std::string_view curve);
    static std::vector<std::string> names();
};

}  // namespace engine
