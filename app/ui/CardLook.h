#pragma once
// White cards that act as buttons (the journey's tiles, the language and login choices).

namespace engine {
class Button;
}  // namespace engine

namespace Style {

// The card keeps its own look under a resting pointer and once it has been chosen: a hover or
// selected tint would blend a white card into the page. Only a press tints it.
void keepCardLook(engine::Button* button);

}  // namespace Style
