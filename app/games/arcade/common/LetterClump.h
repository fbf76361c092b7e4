#pragma once
// The clumps of the letter games' puzzle rows (Radar's word, Divez's pieces): an object tagged
// "Clump", 90 x 90 in its row's layout, seen through a canvas group that takes no input, holding one
// label; each game styles the label itself.

#include <string>

#include "engine/core/Math.h"

class TextComponent;

namespace engine {
class Transform;
}

namespace LetterClump {

// A clump named `name` at the end of `row`, its label `labelName` stretched from `labelMin` to
// `labelMax` of the clump.
TextComponent* make(const std::string& name, engine::Transform* row, const std::string& labelName, engine::Vector2 labelMin,
                    engine::Vector2 labelMax);

}  // namespace LetterClump
