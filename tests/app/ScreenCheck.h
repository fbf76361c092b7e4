#pragma once
// The floor every drawn screen must pass, checked on the frame as drawn:
// - every visible label, interface text and scene text alike, holds its text in its box (no line
//   wider, none dropped), is not drawn mirrored, and stands out from what is drawn behind it by
//   4.5:1, or 3:1 when large or bold and for icons (the contrast of WCAG 2 AA, which asks none of
//   the text of a control that cannot be used now);
//   A scene text (the 3D games draw theirs into a texture shown on their screen) has no box of its
//   own: it keeps to the piece it stands on, or to its view when it stands on none;
// - a control's label (a button's or toggle's, a field's placeholder while it is empty) is not empty,
//   nor is the scene text of a piece drawn in view;
// - every enabled button and toggle takes a tap at its drawn centre, its label drawn within it;
// - every picture shows its pixels where it stands, not its placeholder and not a blank.
// What is behind a label is read from the same frame drawn with every label made clear; where a
// label draws, from that frame drawn with every label in black and in white, so that a label the
// colour of what is behind it is seen as well as any.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace testsupport {

enum class ScreenRule { Fits, NotMirrored, NotEmpty, Contrast, TakesTaps, LabelWithin, PictureDrawn };
const char* ruleName(ScreenRule rule);

struct ScreenFault {
    ScreenRule rule;
    std::string control;  // the object's path from its root
    std::string what;
};

// One control let off one rule, with the reason; `control` matches the end of the object's path.
struct ScreenWaiver {
    std::string control;
    ScreenRule rule;
    std::string reason;
};

// The faults of the screen as it stands now (draws the frame three times).
std::vector<ScreenFault> screenFaults();

// Fails the running test with every fault of the screen that no waiver lets off.
void expectScreenPasses(const std::string& screen, const std::vector<ScreenWaiver>& waivers = {});

}  // namespace testsupport
