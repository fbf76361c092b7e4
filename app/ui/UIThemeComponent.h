#pragma once
// The adult-education colour scheme for the graphics a screen lists: accents, audio buttons, prompts
// and texts each take their scheme colour once the screen allows the theme and applies it.

#include <vector>

#include "app/data/ColourDataDefs.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class UIThemeComponent : public engine::Component {
public:
    bool updateBaseTheme = false;
    // Keeps `newThemeColour` as the layout set it.
    bool overrideDefaultColour = false;
    Colour32 newThemeColour{54, 48, 123, 255};
    std::vector<engine::Ref<engine::Graphic>> elements;
    std::vector<engine::Ref<engine::Graphic>> audio_elements;
    std::vector<engine::Ref<engine::Graphic>> prompt_elements;
    std::vector<engine::Ref<engine::Graphic>> text_elements;
    std::vector<engine::Ref<engine::Graphic>> dark_text_elements;

    void Start() override;
    void updateTheme();

    // The screens' pattern: in adult education, allow the theme and apply it.
    static void applyForAdultEducation(UIThemeComponent* theme);
};

// Applies the theme itself on its first frame, for adult education and the secondary interface.
class UIThemingOnStart : public UIThemeComponent {
public:
    void Start() override;
};
