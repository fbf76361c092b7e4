#pragma once
// What the start-up screens are laid out from, on the app's one look (Style.h): the
// screen canvas, full-width screens, titled headers, the language list with its option panels and Go
// button, and the two language option templates.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class LanguageSelectComponent;
class LoginScreenSwipeComponent;
class TextComponent;

namespace engine {
class InputField;
}

namespace StartupLayout {

inline constexpr float screenWidth = 750;
inline constexpr float screenHeight = 1334;
inline constexpr float optionHeight = 120;
inline constexpr float goButtonWidth = 420;

// A screen-space canvas with the app's scaler, and the scene's event system.
engine::GameObject* makeCanvas(const std::string& name);
// A full-screen panel of one colour.
engine::GameObject* makeScreen(const std::string& name, engine::Transform* parent, engine::Color background);
// A label with its top edge `top` units below the parent's top, `height` tall, inset by the margin.
engine::Text* makeTopLabel(const std::string& name, engine::Transform* parent, const std::string& text, float top,
                           float height, int32_t size, engine::Color colour, bool bold);
TextComponent* makeTextComponent(const std::string& name, engine::Transform* parent, int32_t size,
                                 engine::Color colour, bool bold, engine::TextAnchor alignment);
// A button anchored to the bottom centre, `bottom` units above the parent's bottom edge.
engine::Button* makeBottomButton(const std::string& name, engine::Transform* parent, const std::string& label,
                                 engine::Color fill, float bottom, float width = goButtonWidth);
// A text field with an underline and a placeholder child "Placeholder"; `password` hides the text.
engine::InputField* makeInputField(const std::string& name, engine::Transform* parent, const std::string& placeholder,
                                   float top, bool password = false);

// A horizontal slider of full-width screens with a swipe component: the screens are children of
// "Content", one per name, left to right.
struct Slider {
    LoginScreenSwipeComponent* swipe = nullptr;
    std::vector<engine::GameObject*> screens;
};
Slider makeSlider(const std::string& name, engine::Transform* parent, const std::vector<std::string>& screenNames,
                  engine::Color background);

// The language list: a scroll view from `top` down to the Go button, holding one section per title,
// each with an option panel (a vertical layout group); sections with a title get a collapse button
// and a frame that collapses to the title. An empty title makes an untitled section.
LanguageSelectComponent* makeLanguageList(engine::Transform* parent, float top,
                                          const std::vector<std::string>& sectionTitles, bool isSourceSelect);

// "Templates/LanguageSelect/SourceLanguageOption" and "Templates/LanguageSelect/LanguageOption".
void registerLanguageOptionTemplates();

}  // namespace StartupLayout
