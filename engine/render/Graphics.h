#pragma once
// The drawing of a frame. With a window a frame is drawn into it when it would show something other
// than the frame presented last; headless, the same drawing goes into an off-screen frame buffer when
// a frame is wanted (a screenshot, a read-back, or `--screenshots DIR`), every time it is wanted.
// Drawers (cameras, canvases) run in their order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Painter;
class Texture;

class Graphics {
public:
    using Drawer = std::function<void(Painter&)>;
    // Process-wide; a later drawer with the same key replaces the earlier one.
    static void addDrawer(const std::string& key, int32_t order, Drawer drawer);
    static void removeDrawer(const std::string& key);

    // The size of the current drawing surface in pixels.
    static int32_t screenWidth();
    static int32_t screenHeight();
    // The headless surface's size (750 x 1334 unless set).
    static void setHeadlessSize(int32_t width, int32_t height);

    // Draws the frame now unless it was drawn in this frame already, so that reads see it.
    static void ensureFrameDrawn();
    // Draws the frame unless it would draw just what the last frame drawn here did (same drawers'
    // output, same pictures, same surface); true when it drew. The window's frames go through this.
    static bool drawIfChanged();
    // The next drawIfChanged draws whatever it finds (the window was uncovered or resized).
    static void requestRedraw();

    // Draws the current state of the scene now and reads the pixels back.
    static std::shared_ptr<Texture> captureFrame();
    static bool saveScreenshot(const std::string& path);

    // Makes sure the frame hook is registered with the current runtime.
    static void ensureRegistered();
    // Ends the headless context (tests that change its size).
    static void shutdownHeadless();
};

struct Screen {
    static int32_t width() { return Graphics::screenWidth(); }
    static int32_t height() { return Graphics::screenHeight(); }
};

}  // namespace engine
