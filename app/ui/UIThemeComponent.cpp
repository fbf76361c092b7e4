/*
 * Paints lists of graphics in the colours of the scheme, one colour per list, and skips empty
 * references. Nothing is painted until updateBaseTheme is set.
 */
#include "app/ui/UIThemeComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"

namespace {

void paint(const std::vector<engine::Ref<engine::Graphic>>& graphics, engine::Color colour) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->color = colour;
    }
}

}  // namespace

void UIThemeComponent::Start() {
    // Replaces the layout's colour unless told to keep it, so updateTheme has to run after this
    // for the accents to get the scheme's blue.
    if (!overrideDefaultColour) newThemeColour = DataDefsManager::instance().colourDefs.appAdultBlue;
}

void UIThemeComponent::updateTheme() {
    if (!updateBaseTheme) return;
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    paint(elements, newThemeColour.toColor());
    paint(audio_elements, colours.appOrange.toColor());
    paint(prompt_elements, colours.appAdultLighter.toColor());
    paint(text_elements, colours.appAdultLighter.toColor());
    paint(dark_text_elements, colours.appAdultBlue.toColor());
}

void UIThemeComponent::applyForAdultEducation(UIThemeComponent* theme) {
    if (!theme || !UserDataManager::instance().institutionIsAdultEducation()) return;
    theme->updateBaseTheme = true;
    theme->updateTheme();
}

void UIThemingOnStart::Start() {
    // The flag must be set and the base Start run before updateTheme, which otherwise returns at
    // once or paints with an unsettled accent colour.
    updateBaseTheme = true;
    UIThemeComponent::Start();
    const UserDataManager& user = UserDataManager::instance();
    if (user.institutionIsAdultEducation() || user.isSecondaryUI()) updateTheme();
}
