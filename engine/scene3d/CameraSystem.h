#pragma once
// The 3D part of the frame. In the layout step it works out which renderers some camera sees (and
// tells those that stopped being seen); in the drawing step it draws every camera, those with a
// render texture first, each group by depth, before the overlay canvases. Other modules add
// sources of things a camera draws along with its renderers (the interface adds its camera and
// world canvases).

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class DrawList;
class Painter;
class Renderer;

class CameraSystem {
public:
    using Source = std::function<void(const Camera&, DrawList&)>;

    static void ensureRegistered();
    static void addSource(const std::string& key, Source source);

    static void registerCamera(Camera* camera);
    static void registerRenderer(Renderer* renderer);
    // Awake cameras and renderers, in the order they woke (inactive and disabled ones included).
    static std::vector<Camera*> cameras();
    static std::vector<Renderer*> renderers();
    static std::vector<Camera*> camerasInDrawOrder();

    // Everything the camera draws, sorted.
    static void collect(const Camera& camera, DrawList& list);
    // Draws one camera into its target; `screen` paints the screen.
    static void drawCamera(const Camera& camera, Painter& screen);
    static void updateVisibility();
};

}  // namespace engine
