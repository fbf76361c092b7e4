/*
 * Keeps the lists of cameras and renderers and draws what each camera sees. The first registration
 * hooks drawAll() into the frame's drawing and updateVisibility() into the layout phase. For each
 * usable camera, drawing collects the renderers in view and the added sources into a DrawList,
 * clears the camera's rectangle, then paints the list to the screen or to its render texture.
 * Visibility is worked out separately against all usable cameras, and components are told when
 * their object drops out of sight.
 */
#include "engine/scene3d/CameraSystem.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ModuleHook.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Registry.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

namespace {

// Before the overlay canvases.
constexpr int32_t kCameraDrawOrder = 0;
constexpr Color kSkyTop{0.32f, 0.52f, 0.78f, 1};
constexpr Color kSkyHorizon{0.74f, 0.80f, 0.86f, 1};

struct State {
    detail::Registry<Camera> cameras;
    detail::Registry<Renderer> renderers;
    std::map<std::string, CameraSystem::Source> sources;
};

State& state() {
    // Never destroyed, so objects that go away during program exit can still reach it.
    static State* s = new State();
    return *s;
}

// A render texture is told what its clears leave: one cleared opaque all over is then drawn without
// blending wherever it is shown.
void clearView(const Camera& camera, Painter& painter, Rect viewport, bool toScreen) {
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox: {
            const std::vector<Vertex> sky = {{{viewport.x, viewport.y}, kSkyHorizon, {}},
                                             {{viewport.x, viewport.y + viewport.height}, kSkyTop, {}},
                                             {{viewport.x + viewport.width, viewport.y + viewport.height}, kSkyTop, {}},
                                             {{viewport.x + viewport.width, viewport.y}, kSkyHorizon, {}}};
            painter.setClip(viewport);
            // The gradient drawn next covers this, but the clear leaves an opaque colour under the
            // whole rectangle, which is what noteClear() reports below.
            painter.clearRect(viewport, kSkyHorizon);
            // The two triangles share the diagonal from corner 0 to corner 2. With y up, corners 1
            // and 2 are the top edge and carry the sky's upper colour.
            painter.drawTriangles(nullptr, sky, {0, 1, 2, 0, 2, 3});
            painter.clearDepth(viewport);
            if (!toScreen) camera.targetTexture->noteClear(viewport, kSkyHorizon);
            break;
        }
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor;
            if (toScreen) c.a = 1;  // the screen has no transparency
            painter.clearRect(viewport, c);
            painter.clearDepth(viewport);
            if (!toScreen) camera.targetTexture->noteClear(viewport, c);
            break;
        }
        // Colours already in the target stay, so this camera's picture lies over what was drawn
        // before it.
        case CameraClearFlags::Depth: painter.clearDepth(viewport); break;
        case CameraClearFlags::Nothing: break;
    }
}

// Expects toScreen to be false just when the camera has a target texture, since clearView() then
// uses that texture without a check.
void paintCamera(const Camera& camera, Painter& painter, bool toScreen) {
    const CameraView view = camera.view();
    DrawList list(view);
    CameraSystem::collect(camera, list);
    clearView(camera, painter, view.pixelRect, toScreen);
    list.paint(painter, view.pixelRect);
    // The screen's painter is shared with the cameras that follow, so a clip left set would cut
    // their drawing too.
    painter.setClip(std::nullopt);
}

void drawAll(Painter& screen) {
    for (Camera* camera : CameraSystem::camerasInDrawOrder()) CameraSystem::drawCamera(*camera, screen);
}

bool usable(const Camera* camera) { return camera->isActiveAndEnabled(); }

}  // namespace

void CameraSystem::ensureRegistered() {
    Graphics::ensureRegistered();
    ensureModuleHook(Phase::Layout, "engine.scene3d.visibility", updateVisibility, [] { return false; });
    // The static's initializer runs once, so repeated calls add a single drawer; the comma
    // expression merely gives it a value to hold.
    static const bool drawerAdded = (Graphics::addDrawer("engine.scene3d.cameras", kCameraDrawOrder, drawAll), true);
    (void)drawerAdded;
}

// A source added under a key already in use replaces the earlier one.
void CameraSystem::addSource(const std::string& key, Source source) { state().sources[key] = std::move(source); }

void CameraSystem::registerCamera(Camera* camera) {
    ensureRegistered();
    state().cameras.add(camera);
}

void CameraSystem::registerRenderer(Renderer* renderer) {
    ensureRegistered();
    state().renderers.add(renderer);
}

std::vector<Camera*> CameraSystem::cameras() { return state().cameras.live(); }
std::vector<Renderer*> CameraSystem::renderers() { return state().renderers.live(); }

std::vector<Camera*> CameraSystem::camerasInDrawOrder() {
    std::vector<Camera*> out;
    for (Camera* c : cameras()) {
        if (usable(c)) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        // Cameras with a render texture go first, so that screen cameras showing those textures
        // get this frame's picture: a texture camera of depth 5 is drawn before a screen camera of
        // depth -1. Within each group the lower depth goes first, and the stable sort keeps
        // registration order for equal depths.
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
    return out;
}

void CameraSystem::collect(const Camera& camera, DrawList& list) {
    const CameraView& view = list.view();
    for (Renderer* r : renderers()) {
        if (!r->isActiveAndEnabled() || !camera.drawsLayer(r->gameObject()->layer)) continue;
        Vector3 centre;
        float radius = 0;
        // A renderer without bounds is not drawn. The test uses a sphere around it, so one just
        // outside the view may still pass.
        if (!r->worldBounds(centre, radius) || !view.seesSphere(centre, radius)) continue;
        r->draw(list);
    }
    // Walks a copy of the map, so a source may add or replace sources while it runs. They run in
    // the order of their keys.
    for (auto& [key, source] : std::map(state().sources)) source(camera, list);
    // Sorting waits until renderers and sources have both added their items, so that the two are
    // ordered together.
    list.sort();
}

void CameraSystem::drawCamera(const Camera& camera, Painter& screen) {
    screen.setDepthMode(DepthMode::Off);
    if (!camera.targetTexture) {
        paintCamera(camera, screen, true);
        return;
    }
    // Without a GL texture there is nothing to draw into, and the camera is skipped.
    if (!camera.targetTexture->glTexture()) return;
    Painter painter(camera.targetTexture->framebuffer(), camera.targetTexture->width(), camera.targetTexture->height());
    paintCamera(camera, painter, false);
}

void CameraSystem::updateVisibility() {
    // Each view is taken once here rather than again for each renderer.
    std::vector<std::pair<Camera*, CameraView>> seeing;
    for (Camera* c : cameras()) {
        if (usable(c)) seeing.emplace_back(c, c->view());
    }
    for (Renderer* r : renderers()) {
        const bool wasVisible = r->_visible;
        bool visible = false;
        Vector3 centre;
        float radius = 0;
        if (r->isActiveAndEnabled() && r->worldBounds(centre, radius)) {
            for (auto& [camera, view] : seeing) {
                if (camera->drawsLayer(r->gameObject()->layer) && view.seesSphere(centre, radius)) {
                    visible = true;
                    // One camera that sees it is enough.
                    break;
                }
            }
        }
        // Stored before the callbacks run, so they already find the new state.
        r->_visible = visible;
        GameObject* go = r->gameObject();
        // Goes on just for a renderer that was visible at the last update and is not now. One
        // whose object was deactivated becomes invisible without the callback.
        if (!wasVisible || visible || !go->activeInHierarchy()) continue;
        // A copy, because a callback may add or remove components. For the same reason the
        // destroyed and enabled checks are made just before each call.
        for (auto& component : std::vector(go->components())) {
            if (component->isDestroyed() || !component->isActiveAndEnabled()) continue;
            try {
                component->OnBecameInvisible();
            } catch (const std::exception& e) {
                // A failing component is logged, and the remaining ones still get their call.
                Debug::logError(e.what());
            }
        }
    }
}

}  // namespace engine
