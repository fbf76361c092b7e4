#pragma once
// Small look-ups that every challenge shares: texts of the text table and the theme's colours.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace ChallengeSupport {

// The text of a text id; "" before any text table exists or for an unknown id.
std::string text(const std::string& textID);
// `appAdultBlue` for adult education or the secondary interface, else `appBlue`.
engine::Color themeBlue();
// True when the learner's screens take the adult-education theme.
bool adultTheme();

// Gives the screen's "ContinueButton" (a child of `root`) an animator running the continue button's controller.
void animateContinueButton(engine::Transform* root);
// Shows a long-audio holder and binds its player to `source` and the clip's address, re-fitting it on
// the screen's canvas. Without a source or an address the player shows, without a clip, that the
// passage has no audio.
void bindLongAudio(engine::GameObject* holder, engine::AudioSource* source, const std::string& audioURL);

}  // namespace ChallengeSupport
