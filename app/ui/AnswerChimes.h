#pragma once
// The answer and results chimes, made in code: a few short sine notes, each fading out.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace chimes {

std::shared_ptr<engine::AudioClip> make(const std::string& name, const std::vector<float>& notes, float noteSeconds);

// The rising pair of a right answer and the falling pair of a wrong one.
std::shared_ptr<engine::AudioClip> correct();
std::shared_ptr<engine::AudioClip> incorrect();

}  // namespace chimes
