#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ModuleHook.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr Color kClearColor{0, 0, 0, 1};
constexpr int64_t kScreenshotEvery = 60;

struct DrawerEntry {
    std::string key;
    int32_t order;
    Graphics::Drawer drawer;
};

struct Headless {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    int32_t width = 750, height = 1334;
    uint64_t serial = 0;
};

struct State {
    std::vector<DrawerEntry> drawers;
    Headless headless;
    uint64_t nextSerial = 1;
    SDL_Renderer* windowRenderer = nullptr;
    uint64_t windowSerial = 0;
    SDL_Renderer* drawnRenderer = nullptr;
    int64_t drawnFrame = -1;
};

// Never destroyed: textures held in static caches may be released after it at exit.
State& state() {
    static State* s = new State();
    return *s;
}

SDL_Renderer* headlessRenderer() {
    Headless& h = state().headless;
    if (!h.renderer) {
        h.surface = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!h.surface) return nullptr;
        h.renderer = SDL_CreateSoftwareRenderer(h.surface);
        h.serial = state().nextSerial++;
    }
    return h.renderer;
}

SDL_Renderer* currentRenderer() {
    if (SDL_Renderer* window = Application::renderer()) return window;
    return headlessRenderer();
}

void drawFrame(SDL_Renderer* renderer) {
    state().drawnRenderer = renderer;
    state().drawnFrame = Runtime::instance().frameCount();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Painter painter(renderer, w, h);
    painter.clear(kClearColor);
    auto drawers = state().drawers;
    std::stable_sort(drawers.begin(), drawers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& entry : drawers) {
        painter.setClip(std::nullopt);
        entry.drawer(painter);
    }
    painter.setClip(std::nullopt);
}

std::shared_ptr<Texture> readBack(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    auto texture = std::make_shared<Texture>(w, h);
    if (!texture->surface() || texture->width() != w || texture->height() != h) return nullptr;
    SDL_Surface* s = texture->surface();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) return nullptr;
    texture->apply();
    return texture;
}

void saveFrameIfDue(SDL_Renderer* renderer) {
    const auto& options = Application::options();
    if (options.screenshotsDir.empty()) return;
    const int64_t frame = Runtime::instance().frameCount();
    const bool last = options.frames > 0 && frame == options.frames;
    if (frame != 1 && frame % kScreenshotEvery != 0 && !last) return;
    std::error_code ec;
    std::filesystem::create_directories(options.screenshotsDir, ec);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
    auto texture = readBack(renderer);
    const auto path = (std::filesystem::path(options.screenshotsDir) / name).string();
    if (!texture || !texture->savePNG(path)) Debug::logWarning("Screenshot not written: " + path);
}

void renderHook() {
    const bool window = Application::renderer() != nullptr;
    if (!window && Application::options().screenshotsDir.empty()) return;
    SDL_Renderer* renderer = currentRenderer();
    if (!renderer) return;
    drawFrame(renderer);
    saveFrameIfDue(renderer);
}

}  // namespace

SDL_Renderer* Graphics::renderer() { return currentRenderer(); }

void Graphics::ensureFrameDrawn() {
    SDL_Renderer* renderer = currentRenderer();
    if (!renderer) return;
    // A new runtime counts its frames from the start again.
    if (ensureModuleHook(Phase::Render, "engine.render.runtime", [] {})) state().drawnFrame = -1;
    if (state().drawnRenderer == renderer && state().drawnFrame == Runtime::instance().frameCount()) return;
    drawFrame(renderer);
}

void Graphics::addDrawer(const std::string& key, int32_t order, Drawer drawer) {
    removeDrawer(key);
    state().drawers.push_back({key, order, std::move(drawer)});
}

void Graphics::removeDrawer(const std::string& key) {
    std::erase_if(state().drawers, [&](const DrawerEntry& e) { return e.key == key; });
}

int32_t Graphics::screenWidth() {
    if (SDL_Renderer* window = Application::renderer()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window, &w, &h);
        return w;
    }
    return state().headless.width;
}

int32_t Graphics::screenHeight() {
    if (SDL_Renderer* window = Application::renderer()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window, &w, &h);
        return h;
    }
    return state().headless.height;
}

void Graphics::setHeadlessSize(int32_t width, int32_t height) {
    Headless& h = state().headless;
    if (h.width == width && h.height == height) return;
    shutdownHeadless();
    h.width = std::max(width, 1);
    h.height = std::max(height, 1);
}

void Graphics::shutdownHeadless() {
    Headless& h = state().headless;
    if (h.renderer) SDL_DestroyRenderer(h.renderer);
    if (h.surface) SDL_FreeSurface(h.surface);
    h.renderer = nullptr;
    h.surface = nullptr;
    h.serial = 0;
    state().drawnRenderer = nullptr;
}

std::shared_ptr<Texture> Graphics::captureFrame() {
    SDL_Renderer* renderer = currentRenderer();
    if (!renderer) return nullptr;
    drawFrame(renderer);
    return readBack(renderer);
}

bool Graphics::saveScreenshot(const std::string& path) {
    auto frame = captureFrame();
    if (!frame) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return frame->savePNG(path);
}

void Graphics::ensureRegistered() { ensureModuleHook(Phase::Render, "engine.render", renderHook); }

uint64_t Graphics::rendererSerial(SDL_Renderer* renderer) {
    State& s = state();
    if (renderer && renderer == s.headless.renderer) return s.headless.serial;
    if (renderer && renderer == Application::renderer()) {
        if (s.windowRenderer != renderer) {
            s.windowRenderer = renderer;
            s.windowSerial = s.nextSerial++;
        }
        return s.windowSerial;
    }
    return 0;
}

bool Graphics::rendererAlive(SDL_Renderer* renderer, uint64_t serial) {
    return serial != 0 && rendererSerial(renderer) == serial;
}

}  // namespace engine
