/*
 * Builds two small animator controllers in code and registers their builder functions by name. One
 * pops the continue button, the other bounces the audio button when its trigger fires. Both get
 * their motion from scaleClip, which turns pairs of time and scale into a single track.
 */
#include "app/challenges/ChallengeAnimations.h"

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace ChallengeAnimations {

namespace {

std::shared_ptr<engine::AnimationClip> scaleClip(const std::string& name, const std::string& path,
                                                 std::vector<std::pair<float, float>> keys) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    std::vector<std::pair<float, engine::Vector3>> scales;
    // Scales x and y alike and keeps z at 1.
    for (const auto& [time, scale] : keys) scales.push_back({time, {scale, scale, 1}});
    clip->tracks.push_back(engine::AnimationTrack::vectors(path, engine::AnimatedProperty::LocalScale, scales));
    // Has to follow the track, since the clip's length is fitted to what it contains.
    clip->fitLength();
    return clip;
}

std::shared_ptr<engine::AnimatorController> continueButton() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "continueButton_";
    // Grows from 0.9 to 1.05 at 0.15, then settles at 1 at 0.3.
    controller->addState("Pop", scaleClip("ContinueButtonPop", "", {{0, 0.9f}, {0.15f, 1.05f}, {0.3f, 1}}));
    return controller;
}

// The speaker is the screen's audio button; it rests until the trigger, bounces once and rests again.
std::shared_ptr<engine::AnimatorController> speaker() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "speakerAnim_";
    controller->addParameter(speakerTrigger, engine::AnimatorParameterType::Trigger);
    controller->addState("Idle");
    // The path must match the object name that buildReordering gives its audio button. Scale
    // starts and ends at 1, so returning to Idle causes no jump.
    controller->addState("Speak", scaleClip("SpeakerBounce", "AudioButton", {{0, 1}, {0.2f, 1.15f}, {0.45f, 1}}));
    auto& speak = controller->addTransition("Idle", "Speak");
    speak.conditions.push_back({engine::AnimatorConditionMode::If, speakerTrigger, 0});
    auto& rest = controller->addTransition("Speak", "Idle");
    rest.hasExitTime = true;
    rest.exitTime = 1;
    return controller;
}

}  // namespace

void registerControllers() {
    engine::AnimatorController::registerController(continueButtonController, continueButton);
    engine::AnimatorController::registerController(speakerController, speaker);
}

}  // namespace ChallengeAnimations
