/*
 * Turns lists of keys into tracks and samples them at a given time. The factory functions pack
 * floats, vectors, colors or flags into the same four-float value, so sample blends them all with
 * one loop. Keys must already be in time order, because nothing here sorts them and both sample
 * and fitLength rely on it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimatedValue AnimationTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two early returns leave a time strictly inside the keys, so next has a key before it. Of
    // keys sharing a time, the last one wins once that time is reached.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.hold || b.time <= a.time) return a.value;
    // Keys of 10 at 0 s and 20 at 2 s, sampled at 0.5 s, give f = 0.25 and 12.5.
    const float f = (time - a.time) / (b.time - a.time);
    AnimatedValue out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

AnimationTrack AnimationTrack::floats(std::string path, AnimatedProperty property,
                                      std::vector<std::pair<float, float>> keys) {
    AnimationTrack track{std::move(path), property, {}, {}};
    for (auto& [t, v] : keys) track.keys.push_back({t, {v, 0, 0, 0}, false});
    return track;
}

AnimationTrack AnimationTrack::vectors(std::string path, AnimatedProperty property,
                                       std::vector<std::pair<float, Vector3>> keys) {
    AnimationTrack track{std::move(path), property, {}, {}};
    for (auto& [t, v] : keys) track.keys.push_back({t, {v.x, v.y, v.z, 0}, false});
    return track;
}

AnimationTrack AnimationTrack::colors(std::string path, std::vector<std::pair<float, Color>> keys) {
    AnimationTrack track{std::move(path), AnimatedProperty::Color, {}, {}};
    for (auto& [t, c] : keys) track.keys.push_back({t, {c.r, c.g, c.b, c.a}, false});
    return track;
}

AnimationTrack AnimationTrack::active(std::string path, std::vector<std::pair<float, bool>> keys) {
    AnimationTrack track{std::move(path), AnimatedProperty::Active, {}, {}};
    for (auto& [t, on] : keys) track.keys.push_back({t, {on ? 1.0f : 0.0f, 0, 0, 0}, true});
    return track;
}

// Events are scanned in full since they need no order. Without keys or events the length becomes
// 0.
void AnimationClip::fitLength() {
    float end = 0;
    for (auto& track : tracks) {
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    }
    for (auto& e : events) end = std::max(end, e.time);
    length = end;
}

}  // namespace engine
