/*
 * Holds the lookups and builders of a controller, and a registry that maps resource paths to
 * builder functions. Registering just stores the builder; the first load of a path runs it and
 * keeps the result, which later loads share.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    AnimatorController::Builder builder;
    std::shared_ptr<AnimatorController> built;
};
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> entries;
    return entries;
}
}  // namespace

// Names are compared exactly and the first match wins. The pointer leads into the vector, so
// adding states can invalidate it.
const AnimatorState* AnimatorController::findState(const std::string& stateName) const {
    for (const auto& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::findParameter(const std::string& parameterName) const {
    for (const auto& p : parameters) {
        if (p.name == parameterName) return &p;
    }
    return nullptr;
}

// The reference is for filling in the new state right away; the next addState may move it.
AnimatorState& AnimatorController::addState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
    states.push_back({std::move(stateName), std::move(clip), 1, {}});
    return states.back();
}

void AnimatorController::addParameter(std::string parameterName, AnimatorParameterType type, float defaultValue) {
    parameters.push_back({std::move(parameterName), type, defaultValue});
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
    transitions.push_back({std::move(from), std::move(to), {}, false, 1});
    return transitions.back();
}

void AnimatorController::registerController(const std::string& path, Builder builder) {
    // Registering a path again replaces its builder and drops the built controller, so the next
    // load builds anew.
    registry()[path] = {std::move(builder), nullptr};
}

std::shared_ptr<AnimatorController> ResourceLoader<AnimatorController>::load(const std::string& path) {
    auto found = registry().find(path);
    if (found == registry().end()) return nullptr;
    // Built once and shared, like templates.
    if (!found->second.built && found->second.builder) {
        // A builder that returns null is run again on the next load.
        found->second.built = found->second.builder();
        if (found->second.built && found->second.built->name.empty()) found->second.built->name = path;
    }
    return found->second.built;
}

}  // namespace engine
