#pragma once
// The monster hands that hold WordTap's cards up, by the names HandFactory gives ("Games/WordTap/"
// and a name), drawn from vector shapes the first time each is asked for and kept for later cards.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace WordTapHands {

// The hand of that name, fingers up and the wrist at the bottom, its palm over the picture's
// centre; none for a name that is no hand.
std::shared_ptr<engine::Sprite> picture(const std::string& path);

}  // namespace WordTapHands
