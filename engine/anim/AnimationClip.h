#pragma once
// A keyframed animation: tracks that drive values of an object or of its children over time, and
// events that call the animator's object by name at given times.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a track drives. Vector values use as many components as the property has.
enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    LocalEulerAngles,
    AnchoredPosition,  // interface objects
    SizeDelta,         // interface objects
    Color,             // the object's interface graphic
    Alpha,             // the object's canvas group, else its graphic's alpha
    Active,            // above 0.5 means active
    Custom,            // the track's own setter
};

using AnimatedValue = std::array<float, 4>;

struct Keyframe {
    float time = 0;
    AnimatedValue value{};
    bool hold = false;  // keeps its value until the next key instead of blending towards it
};

struct AnimationTrack {
    std::string path;  // child path from the animator's object ("" for the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  // by time
    std::function<void(GameObject&, const AnimatedValue&)> setter;  // for Custom

    AnimatedValue sample(float time) const;

    static AnimationTrack floats(std::string path, AnimatedProperty property, std::vector<std::pair<float, float>> keys);
    static AnimationTrack vectors(std::string path, AnimatedProperty property, std::vector<std::pair<float, Vector3>> keys);
    static AnimationTrack colors(std::string path, std::vector<std::pair<float, Color>> keys);
    // The active flag switches at each key and holds until the next.
    static AnimationTrack active(std::string path, std::vector<std::pair<float, bool>> keys);
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // The length that covers every key and event when none was given.
    void fitLength();
};

}  // namespace engine
