/*
 * A state is a list of targets with their colours, written once when the state is shown, so a
 * target listed in only one state keeps its last colour in the other.
 */
#include "app/ui/ColorToggle.h"

namespace {

void show(const std::vector<Toggle::ToggleStateImage>& images, const std::vector<Toggle::ToggleStateText>& texts) {
    for (const auto& entry : images) {
        if (entry.image) entry.image->color = entry.color;
    }
    for (const auto& entry : texts) {
        if (entry.text) entry.text->color = entry.color;
    }
}

}  // namespace

void ColorToggle::Toggle() {
    state = !state;
    if (state) {
        show(stateBImages, stateBText);
    } else {
        show(stateAImages, stateAText);
    }
}

void ColorToggle::Reset() { show(stateAImages, stateAText); }
