#pragma once
// The pictures of the decorations the engine puts on the game screen's background for WordSearch
// (a mountain, a snow field and a tree) and WordSpin (a burst of rays behind the wheel), by their
// resource paths, drawn from vector shapes the first time each is asked for and kept.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace GameDecorations {

// The picture at that path; none for a path that names no decoration.
std::shared_ptr<engine::Sprite> picture(const std::string& path);

}  // namespace GameDecorations
