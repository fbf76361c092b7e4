#pragma once
// Screen orientation. A phone locks to what is asked; the desktop window keeps the portrait size it
// was opened with, so there a request is only remembered, as the orientation the app asked for.

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

struct Screen {
    static ScreenOrientation orientation() { return asked(); }
    static void setOrientation(ScreenOrientation orientation) { asked() = orientation; }

private:
    static ScreenOrientation& asked() {
        static ScreenOrientation value = ScreenOrientation::Portrait;
        return value;
    }
};
