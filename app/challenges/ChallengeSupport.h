#pragma once
// Small look-ups that every challenge shares: texts of the text table and the theme's colours.

#include <string>

#include "engine/core/Math.h"

namespace ChallengeSupport {

// The text of a text id; "" before any text table exists or for an unknown id.
std::string text(const std::string& textID);
// `appAdultBlue` for adult education or the secondary interface, else `appBlue`.
engine::Color themeBlue();
// True when the learner's screens take the adult-education theme.
bool adultTheme();

}  // namespace ChallengeSupport
