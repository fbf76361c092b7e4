#pragma once
// Screen orientation. A phone locks to what is asked; the desktop window keeps the portrait size it
// was opened with, so there the request changes nothing.

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

struct Screen {
    static void setOrientation(ScreenOrientation /*orientation*/) {}
};
