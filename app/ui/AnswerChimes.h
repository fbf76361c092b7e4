#pragma once
// The short sine chimes that the lesson and the assessment scenes carry for a right answer, a wrong
// answer and the results, made here so that both scenes carry the same sounds.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace AnswerChimes {

std::shared_ptr<engine::AudioClip> correct();
std::shared_ptr<engine::AudioClip> incorrect();
std::shared_ptr<engine::AudioClip> results();

}  // namespace AnswerChimes
