#pragma once
// The animator controllers that challenge screens run: the continue button's pop as it appears, and
// the sentence screen's speaker bounce on the trigger "speakerAnim".

#include <string>

namespace ChallengeAnimations {

inline const std::string continueButtonController = "Animations/continueButton_";
inline const std::string speakerController = "Animations/speakerAnim_";
inline const std::string speakerTrigger = "speakerAnim";

void registerControllers();

}  // namespace ChallengeAnimations
