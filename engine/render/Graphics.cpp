/*
 * Draws the frame by running the registered drawers in order, and reads it back for screenshots.
 * The render hook drives it once registered: with a window it repaints when the recorded painting
 * differs from the last one, and without a window it draws when screenshots are wanted.
 * ensureFrameDrawn and captureFrame draw on demand. The shared state notes which context serial
 * and frame number were drawn last, so that a frame is not drawn twice without need.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ModuleHook.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr Color kClearColor{0, 0, 0, 1};
constexpr int64_t kScreenshotEvery = 60;

// The key is unique in the list, and lower orders are painted first.
struct DrawerEntry {
    std::string key;
    int32_t order;
    Graphics::Drawer drawer;
};

// drawnSerial and drawnFrame tell ensureFrameDrawn whether this frame is done. lastDrawn and
// lastDrawnSerial serve drawIfChanged, which compares content rather than frame numbers.
struct State {
    std::vector<DrawerEntry> drawers;
    uint64_t drawnSerial = 0;
    int64_t drawnFrame = -1;
    // What drawIfChanged drew last, and onto which surface.
    PaintRecording lastDrawn;
    uint64_t lastDrawnSerial = 0;
    bool redrawWanted = true;
};

// Never destroyed: textures held in static caches may be released after it at exit.
State& state() {
    static State* s = new State();
    return *s;
}

void markDrawn() {
    state().drawnSerial = gl::contextSerial();
    state().drawnFrame = Runtime::instance().frameCount();
    Runtime::instance().noteScreenDrawn();
}

void paintFrame() {
    Painter painter;
    painter.clear(kClearColor);
    // A copy, so a drawer may add or remove drawers while it runs; the change shows from the next
    // painting on.
    auto drawers = state().drawers;
    // Stable, so drawers of equal order keep the order in which they were added.
    std::stable_sort(drawers.begin(), drawers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& entry : drawers) {
        // Each drawer starts without the clip and depth mode that the one before it may have left.
        painter.setClip(std::nullopt);
        painter.setDepthMode(DepthMode::Off);
        entry.drawer(painter);
    }
}

void drawFrame() {
    // Marked before painting, so a drawer that calls ensureFrameDrawn finds the frame done and
    // does not start it again.
    markDrawn();
    paintFrame();
}

// The screen's pixels, whatever render texture is active.
std::shared_ptr<Texture> readBack() {
    auto texture = std::make_shared<Texture>(gl::screenWidth(), gl::screenHeight());
    const auto active = RenderTexture::active();
    RenderTexture::setActive(nullptr);
    const bool read = texture->surface() && texture->readPixels({0, 0, float(texture->width()), float(texture->height())}, 0, 0);
    // Restored before the result is checked, so a failed read also leaves the caller's render
    // texture active.
    RenderTexture::setActive(active);
    if (!read) return nullptr;
    texture->apply();
    return texture;
}

void saveFrameIfDue() {
    const auto& options = Application::options();
    if (options.screenshotsDir.empty()) return;
    const int64_t frame = Runtime::instance().frameCount();
    const bool last = options.frames > 0 && frame == options.frames;
    // With 100 frames asked for, this saves frames 1, 60 and 100.
    if (frame != 1 && frame % kScreenshotEvery != 0 && !last) return;
    std::error_code ec;
    std::filesystem::create_directories(options.screenshotsDir, ec);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
    auto texture = readBack();
    const auto path = (std::filesystem::path(options.screenshotsDir) / name).string();
    if (!texture || !texture->savePNG(path)) Debug::logWarning("Screenshot not written: " + path);
}

void renderHook() {
    const bool window = Application::window() != nullptr;
    // With no window and no screenshot folder nobody sees the frame, so not even a context is
    // made.
    if (!window && Application::options().screenshotsDir.empty()) return;
    if (!gl::makeCurrent()) return;
    if (window) {
        // A window uncovered, resized or shown again has lost what it showed.
        for (const SDL_Event& event : Application::frameEvents()) {
            if (event.type == SDL_WINDOWEVENT) Graphics::requestRedraw();
        }
        Graphics::drawIfChanged();
    } else {
        drawFrame();
    }
    saveFrameIfDue();
}

}  // namespace

void Graphics::ensureFrameDrawn() {
    // The empty hook is a marker: a true result is taken as a new runtime. Resetting drawnFrame to
    // -1 keeps frame 5 of the old runtime from passing for frame 5 of the new one.
    if (!gl::makeCurrent()) return;
    // A new runtime counts its frames from the start again.
    if (ensureModuleHook(Phase::Render, "engine.render.runtime", [] {}, [] { return false; })) state().drawnFrame = -1;
    if (state().drawnSerial == gl::contextSerial() && state().drawnFrame == Runtime::instance().frameCount()) return;
    drawFrame();
}

// Runs the drawers into a recording and replays it only if it differs from the last one, so the
// drawers run even when nothing reaches the screen. Returns whether it drew.
bool Graphics::drawIfChanged() {
    if (!gl::makeCurrent()) return false;
    State& s = state();
    PaintRecording frame;
    frame.begin();
    paintFrame();
    frame.end();
    // The serial is compared too, since a new context holds none of the earlier picture even if
    // the recording is equal.
    if (!s.redrawWanted && s.lastDrawnSerial == gl::contextSerial() && frame == s.lastDrawn) return false;
    markDrawn();
    frame.replay();
    s.lastDrawn = std::move(frame);
    s.lastDrawnSerial = gl::contextSerial();
    s.redrawWanted = false;
    return true;
}

void Graphics::requestRedraw() { state().redrawWanted = true; }

void Graphics::addDrawer(const std::string& key, int32_t order, Drawer drawer) {
    // Replaces an entry with the same key. The new one goes to the end, so it paints after others
    // of equal order.
    removeDrawer(key);
    state().drawers.push_back({key, order, std::move(drawer)});
}

void Graphics::removeDrawer(const std::string& key) {
    std::erase_if(state().drawers, [&](const DrawerEntry& e) { return e.key == key; });
}

int32_t Graphics::screenWidth() { return gl::screenWidth(); }
int32_t Graphics::screenHeight() { return gl::screenHeight(); }
void Graphics::setHeadlessSize(int32_t width, int32_t height) { gl::setHeadlessSize(width, height); }

void Graphics::shutdownHeadless() {
    gl::shutdownHeadless();
    // No live context has serial 0, so the next ensureFrameDrawn draws.
    state().drawnSerial = 0;
}

// Paints anew even if this frame was already drawn; null when there is no context or the read
// fails.
std::shared_ptr<Texture> Graphics::captureFrame() {
    if (!gl::makeCurrent()) return nullptr;
    drawFrame();
    return readBack();
}

bool Graphics::saveScreenshot(const std::string& path) {
    auto frame = captureFrame();
    if (!frame) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself; it shows when savePNG cannot write the file.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return frame->savePNG(path);
}

void Graphics::ensureRegistered() { ensureModuleHook(Phase::Render, "engine.render", renderHook, [] { return false; }); }

}  // namespace engine
