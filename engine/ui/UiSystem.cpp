/*
 * Lays out, draws and hit-tests canvases. Drawing and ray-cast lists share one recursive walk,
 * visit, which hands each enabled graphic to a callback with the alpha, clip and masks gathered
 * above it. ensureRegistered ties the work to the frame: canvases are fitted to the screen and
 * events processed in one phase, and layout runs in another. Overlays go to the painter, while
 * canvases drawn by cameras go into those cameras' draw lists. Layout and ray casts keep earlier
 * results and use change stamps, versions and snapshots to tell when these still hold.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/ChangeStamp.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ModuleHook.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraSystem.h"
#include "engine/scene3d/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSnapshot.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

constexpr int32_t kCanvasDrawOrder = 1000;

// An absent clip means no limit, so the result is then b itself. Rectangles that do not meet give
// a size of zero, not an absent clip: spans 0 to 10 and 20 to 30 yield x 20, width 0, which hides
// everything.
std::optional<Rect> intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The shape masks around a graphic, innermost first; each lives in the visit of its own object.
struct MaskShape {
    Graphic* graphic;
    const MaskShape* outer;
};

// Handed down the tree by value, so what one branch adds does not reach its siblings.
struct VisitState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    // The clip without the innermost mask's rectangle, for graphics that show outside it.
    std::optional<Rect> clipOutsideMask;
    const MaskShape* shapes = nullptr;
};

// True when the graphic draws a pixel with any alpha under a screen point, as a mask's stencil marks it.
bool drawsAt(Graphic* graphic, Vector2 point) {
    Vector2 p;
    if (!screenPointToLocalPointInRectangle(graphic->rectTransform(), point, p)) return false;
    UIMesh mesh;
    graphic->populateMesh(mesh);
    for (const MeshBatch& batch : mesh) {
        // A batch without indices lists its vertices three to a triangle.
        const size_t count = batch.indices.empty() ? batch.vertices.size() : batch.indices.size();
        auto corner = [&](size_t i) -> const UIVertex* {
            const size_t at = batch.indices.empty() ? i : static_cast<size_t>(batch.indices[i]);
            // A negative index turns into a huge size_t and fails this test like one past the end.
            return at < batch.vertices.size() ? &batch.vertices[at] : nullptr;
        };
        for (size_t t = 0; t + 2 < count; t += 3) {
            const UIVertex *a = corner(t), *b = corner(t + 1), *c = corner(t + 2);
            if (!a || !b || !c) continue;
            const Vector2 ab = b->position - a->position, ac = c->position - a->position, ap = p - a->position;
            const float area = ab.x * ac.y - ab.y * ac.x;
            // A triangle without area covers nothing and would divide by zero below.
            if (area == 0) continue;
            // Weights of the three corners at the point. For corners (0,0), (4,0), (0,4) and point
            // (1,1), area is 16, v and w are 0.25 and u is 0.5. Dividing by the signed area makes
            // both windings work; a negative weight means the point is outside.
            const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area, u = 1 - v - w;
            if (u < 0 || v < 0 || w < 0) continue;
            float alpha = a->color.a * u + b->color.a * v + c->color.a * w;
            if (batch.texture) {
                // The weights also blend the texture coordinates, and floor picks the texel: u 0.5
                // in a texture 64 wide reads column 32.
                const Vector2 uv = a->uv * u + b->uv * v + c->uv * w;
                alpha *= batch.texture->getPixel(static_cast<int32_t>(std::floor(uv.x * float(batch.texture->width()))),
                                                 static_cast<int32_t>(std::floor(uv.y * float(batch.texture->height())))).a;
            }
            if (alpha > 0) return true;
        }
    }
    return false;
}

bool masks(const GameObject* go) {
    if (auto* m = componentOf<RectMask2D>(go); m && m->enabled()) return true;
    if (auto* m = componentOf<Mask>(go); m && m->enabled()) return true;
    return false;
}

// Narrows the clip for what lies below an object. A Mask first saves the clip from before it as
// clipOutsideMask; a RectMask2D narrows both. With a RectMask2D A, a Mask B inside it and a
// RectMask2D C inside that, the clip ends as A, B and C together, while clipOutsideMask is A and
// C.
void enterMask(const GameObject* go, VisitState& state) {
    // Tested first because finding the screen bounds costs more than finding that there is no
    // mask.
    if (!masks(go)) return;
    const Rect bounds = UiSystem::screenBounds(go->rectTransform());
    if (auto* m = go->getComponent<Mask>(); m && m->enabled()) {
        state.clipOutsideMask = state.clip;
    } else {
        state.clipOutsideMask = intersect(state.clipOutsideMask, bounds);
    }
    state.clip = intersect(state.clip, bounds);
}

// The state that a nested, separately sorted canvas inherits from above it.
VisitState inheritedState(const GameObject* go) {
    VisitState s;
    const GameObject* parent = detail::parentOf(go);
    if (!parent) return s;
    const GroupState groups = groupStateOf(parent);
    s.alpha = groups.alpha;
    s.blocksRaycasts = groups.blocksRaycasts;
    std::vector<const GameObject*> above;
    for (const GameObject* p = parent; p; p = detail::parentOf(p)) above.push_back(p);
    // Applied from the outermost object inward, since clipOutsideMask depends on which mask comes
    // last. The canvas's own groups and masks are left for visit to add.
    for (auto p = above.rbegin(); p != above.rend(); ++p) enterMask(*p, s);
    return s;
}

using Visitor = std::function<void(Graphic*, const VisitState&)>;
// Draws a mask's children itself (through `drawChildren`) so that it can cut them to its graphic.
using MaskedChildren = std::function<void(GameObject* mask, const VisitState&, const std::function<void()>& drawChildren)>;

// A mask cuts to the shape its graphic draws (the stencil keeps every pixel with any alpha).
Graphic* shapeMaskGraphic(GameObject* go) {
    auto* mask = go->getComponent<Mask>();
    // Without an enabled graphic the mask has no shape to cut to, and what is below it is cut by
    // the rectangle from enterMask alone.
    if (!mask || !mask->enabled()) return nullptr;
    Graphic* graphic = go->getComponent<Graphic>();
    if (!graphic || !graphic->enabled()) return nullptr;
    return graphic;
}

void enterGroups(const GameObject* go, VisitState& state) {
    forEachComponentOf<CanvasGroup>(go, [&](CanvasGroup* group) {
        if (!group->enabled()) return;
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its
        // parents starts afresh with its own alpha and blocking flag.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts : state.blocksRaycasts && group->blocksRaycasts;
    });
}

// Walks depth first, an object's graphics before its children, so children are drawn over their
// parent. An inactive object hides its whole subtree.
void visit(GameObject* go, VisitState state, const GameObject* canvasRoot, const Visitor& visitor,
           const MaskedChildren* maskedChildren = nullptr) {
    if (!go->activeSelf()) return;
    if (go != canvasRoot) {
        // canvasesInDrawOrder lists such a canvas separately; walking into it here would draw it
        // twice.
        if (auto* c = componentOf<Canvas>(go); c && c->enabled() && c->overrideSorting) return;
    }
    enterGroups(go, state);
    const auto* mask = componentOf<Mask>(go);
    const bool hideOwnGraphic = mask && mask->enabled() && !mask->showMaskGraphic;
    forEachComponentOf<Graphic>(go, [&](Graphic* graphic) {
        if (!graphic->enabled()) return;
        VisitState own = state;
        // Made transparent instead of being skipped, so the graphic still takes its place in the
        // ray-cast lists.
        if (hideOwnGraphic) own.alpha = 0;
        visitor(graphic, own);
    });
    // Comes after the object's own graphics: a mask cuts its children, not itself.
    enterMask(go, state);
    auto children = [&] {
        // A copy of the list, so the loop stays valid if a callback changes the children.
        for (Transform* child : std::vector<Transform*>(go->transform()->children())) {
            visit(child->gameObject(), state, canvasRoot, visitor, maskedChildren);
        }
    };
    Graphic* shape = shapeMaskGraphic(go);
    // Lives on this call's stack. The children are walked before the call returns, so the chain
    // holds for them, but a visitor must not keep the pointer.
    const MaskShape link{shape, state.shapes};
    if (shape) state.shapes = &link;
    if (maskedChildren && shape) {
        (*maskedChildren)(go, state, children);
    } else {
        children();
    }
}

VisitState startState(const Canvas* canvas) {
    return canvas->isRootCanvas() ? VisitState{} : inheritedState(canvas->gameObject());
}

// The state a canvas's visit reaches a graphic with, found from the graphic up.
struct StateAt {
    VisitState state;
    std::vector<Graphic*> shapes;  // the shape masks around it
};

// Repeats for one graphic what visit does on its way down, without walking the rest of the canvas.
// The two must agree on the order of groups and masks, or hits would stop matching what is drawn.
StateAt stateAt(const Graphic* graphic, const Canvas* canvas) {
    std::vector<GameObject*> path;  // the graphic's object first, the canvas's last
    for (GameObject* go = graphic->gameObject(); go; go = detail::parentOf(go)) {
        path.push_back(go);
        if (go == canvas->gameObject()) break;
    }
    StateAt at{startState(canvas), {}};
    for (auto go = path.rbegin(); go != path.rend(); ++go) {
        enterGroups(*go, at.state);
        // The graphic's own object adds its groups but not its mask, as in visit.
        if (*go == path.front()) break;
        enterMask(*go, at.state);
        if (Graphic* shape = shapeMaskGraphic(*go)) at.shapes.push_back(shape);
    }
    return at;
}

// The graphics of each canvas in drawing order, each with its drawing position, as a ray cast tries
// them. Made again only when the hierarchy or the canvases have changed: what may change without
// that (ray-cast flags, groups, clips, places) is read at each cast.
struct RaycastTargets {
    struct Target {
        Graphic* graphic;
        int32_t depth;
    };
    struct OfCanvas {
        Canvas* canvas;
        std::vector<Target> targets;
    };
    uint64_t hierarchyVersion = 0;
    std::vector<Canvas*> canvases;
    std::vector<OfCanvas> lists;
    bool made = false;
    // Some target sits in a shape mask, whose hits follow the pixels its graphic draws.
    bool shapeMasked = false;

    const std::vector<OfCanvas>& current() {
        std::vector<Canvas*> now = UiSystem::canvasesInDrawOrder();
        // The canvases are compared as well, because a new sorting order can reorder them without
        // a change in the hierarchy.
        if (made && hierarchyVersion == GameObject::hierarchyVersion() && canvases == now) return lists;
        lists.clear();
        shapeMasked = false;
        // Counts on across canvases, so a higher number means drawn later and therefore on top.
        int32_t depth = 0;
        for (Canvas* canvas : now) {
            OfCanvas& list = lists.emplace_back(OfCanvas{canvas, {}});
            GameObject* root = canvas->gameObject();
            visit(root, startState(canvas), root, [&](Graphic* graphic, const VisitState& state) {
                list.targets.push_back({graphic, ++depth});
                shapeMasked = shapeMasked || state.shapes;
            });
        }
        canvases = std::move(now);
        hierarchyVersion = GameObject::hierarchyVersion();
        made = true;
        return lists;
    }
};

// The hits at the last point cast, while nothing they follow can have changed: the placements,
// ray-cast flags, groups and clips of overlay canvases are watched fields, and their lists follow
// the hierarchy. Hits through a camera or a shape mask follow more than that and are cast again.
struct LastCast {
    Vector2 point;
    ChangeStamp stamp;
    std::vector<RaycastResult> hits;
    bool valid = false;

    bool holds(Vector2 at) const { return valid && point == at && stamp == ChangeStamp::now(); }
};

// The graphic's mesh in world space, batch by batch, as `emit(batch, vertices)`.
template <class Emit> void worldMeshOf(Graphic* graphic, const VisitState& state, Emit&& emit) {
    // Checked before populateMesh, so an invisible graphic costs no mesh.
    if (state.alpha <= 0) return;
    if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;
    UIMesh mesh;
    graphic->populateMesh(mesh);
    const Color tint = graphic->fadeTint();
    const Transform* t = graphic->transform();
    for (const MeshBatch& batch : mesh) {
        std::vector<WorldVertex> vertices;
        vertices.reserve(batch.vertices.size());
        for (const UIVertex& v : batch.vertices) {
            // The vertex colour is multiplied by the graphic's own fade, and its alpha then by
            // that of the groups: 1 with a fade of 0.5 under a group at 0.5 gives 0.25.
            Color c = v.color * tint;
            c.a *= state.alpha;
            vertices.push_back({t->transformPoint(Vector3(v.position)), c, v.uv});
        }
        emit(batch, vertices);
    }
}

// True when a graphic's rectangle lies wholly outside its clip (rows of a scroll view out of sight):
// such a graphic is not drawn at all, its mesh not even made.
bool outsideClip(Graphic* graphic, const std::optional<Rect>& clip) {
    if (!clip) return false;
    const Rect r = UiSystem::screenBounds(graphic->rectTransform());
    // Strict comparisons keep a graphic that just touches the edge: with a clip ending at 100, one
    // starting at 100 is drawn and one starting at 101 is not.
    return r.x > clip->x + clip->width || r.x + r.width < clip->x || r.y > clip->y + clip->height || r.y + r.height < clip->y;
}

void drawGraphic(Painter& painter, Graphic* graphic, const VisitState& state) {
    // A graphic shown outside its mask is still cut by the clips that do not come from that mask.
    const std::optional<Rect>& clip = graphic->showOutsideMask ? state.clipOutsideMask : state.clip;
    if (outsideClip(graphic, clip)) return;
    painter.setOutsideMask(graphic->showOutsideMask);
    painter.setClip(clip);
    std::optional<Vector2> shift;
    worldMeshOf(graphic, state, [&](const MeshBatch& batch, const std::vector<WorldVertex>& world) {
        // Taken once, from the first vertex, and used for all batches so the parts of a text keep
        // their spacing. A first x of 10.3 moves everything by -0.3.
        if (!shift && !world.empty()) {
            const Vector2 p = world[0].position.xy();
            shift = graphic->snapsToPixels() ? Vector2{std::round(p.x) - p.x, std::round(p.y) - p.y} : Vector2{};
        }
        std::vector<Vertex> vertices;
        vertices.reserve(world.size());
        for (const WorldVertex& v : world) vertices.push_back({v.position.xy() + *shift, v.color, v.uv});
        painter.drawTriangles(batch.texture, vertices, batch.indices, batch.texelsOpaque);
    });
}

void addGraphic(DrawList& list, Graphic* graphic, const VisitState& state) {
    list.setOutsideMask(graphic->showOutsideMask);
    const std::optional<Rect>& clip = graphic->showOutsideMask ? state.clipOutsideMask : state.clip;
    worldMeshOf(graphic, state, [&](const MeshBatch& batch, const std::vector<WorldVertex>& world) {
        Texture* texture = batch.texture;
        const std::vector<int32_t>& indices = batch.indices;
        if (indices.empty()) {
            list.addTriangles(texture, world.data(), world.size(), Faces::Both, false, clip);
            return;
        }
        std::vector<WorldVertex> triangles;
        // Expands the indices into a plain triangle list, because addTriangles is given vertices
        // alone. Indices outside the mesh are skipped, and the count passed on is cut to a
        // multiple of three.
        triangles.reserve(indices.size());
        for (int32_t i : indices) {
            if (i >= 0 && static_cast<size_t>(i) < world.size()) triangles.push_back(world[static_cast<size_t>(i)]);
        }
        list.addTriangles(texture, triangles.data(), triangles.size() - triangles.size() % 3, Faces::Both, false, clip);
    });
    // The flag stays on the list, so it is reset here for whatever is added next.
    list.setOutsideMask(false);
}

// Marks the mask graphic's shape on the stencil, draws the children within it, then removes the mark.
void drawShapeMasked(Painter& painter, Graphic* maskGraphic, const VisitState& state, const std::function<void()>& drawChildren) {
    // The state arrives with this mask already entered, so clipOutsideMask is the clip from before
    // it. Alpha is 1 so that a faded group or a hidden mask graphic still marks its shape.
    const VisitState shape{1, true, state.clipOutsideMask, state.clipOutsideMask};
    painter.beginMask();
    drawGraphic(painter, maskGraphic, shape);
    painter.endMask();
    drawChildren();
    painter.beginUnmask();
    // Must draw the same shape as the marking did; a mark left behind would affect whatever is
    // drawn next.
    drawGraphic(painter, maskGraphic, shape);
    painter.endUnmask();
}

// A camera's share of the canvases: its camera canvases and the world canvases on layers it draws.
void addCanvases(const Camera& camera, DrawList& list) {
    const Transform::ReadOnlyPass readOnly;
    for (Canvas* canvas : UiSystem::canvasesInDrawOrder()) {
        const Canvas* root = canvas->rootCanvas();
        // The root decides for canvases nested in it: a world canvas by its layer, another by
        // being assigned to this camera.
        const bool mine = root->renderMode == RenderMode::WorldSpace ? camera.drawsLayer(root->gameObject()->layer)
                                                                      : root->renderCamera() == &camera;
        if (!mine) continue;
        // Nested canvases take the root's depth, so canvases of one root differ by sorting order
        // alone.
        list.beginItem(canvas->sortingOrder, list.depthOf(root->transform()->position()));
        GameObject* go = canvas->gameObject();
        // The same sequence as drawShapeMasked, recorded as steps in the draw list.
        const MaskedChildren cutToShape = [&](GameObject* mask, const VisitState& state, const std::function<void()>& addChildren) {
            const VisitState shape{1, true, state.clipOutsideMask, state.clipOutsideMask};
            list.addMaskStep(MaskStep::BeginMask);
            addGraphic(list, shapeMaskGraphic(mask), shape);
            list.addMaskStep(MaskStep::EndMask);
            addChildren();
            list.addMaskStep(MaskStep::BeginUnmask);
            addGraphic(list, shapeMaskGraphic(mask), shape);
            list.addMaskStep(MaskStep::EndUnmask);
        };
        visit(go, canvas->isRootCanvas() ? VisitState{} : inheritedState(go), go,
              [&](Graphic* graphic, const VisitState& state) { addGraphic(list, graphic, state); }, &cutToShape);
    }
}

// ---- layout pass ----

template <class Fn> void postOrder(GameObject* go, const Fn& fn) {
    if (!go->activeSelf()) return;
    // Children first, because a parent's wanted size may be added up from theirs.
    for (Transform* child : go->transform()->children()) postOrder(child->gameObject(), fn);
    fn(go);
}

// Parents first, because a parent's size sets the room its children are given.
template <class Fn> void preOrder(GameObject* go, const Fn& fn) {
    if (!go->activeSelf()) return;
    fn(go);
    for (Transform* child : go->transform()->children()) preOrder(child->gameObject(), fn);
}

template <class T> std::vector<T*> enabledOf(GameObject* go) {
    // Gathered before any is called, so a layout call that adds components does not disturb this
    // loop.
    std::vector<T*> out;
    for (auto& c : go->components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

void setLayout(GameObject* go, bool horizontal) {
    auto controllers = enabledOf<LayoutController>(go);
    // Fitters size their own object before groups place its children.
    std::stable_sort(controllers.begin(), controllers.end(), [](auto* a, auto* b) { return a->controlsSelf() && !b->controlsSelf(); });
    for (auto* c : controllers) horizontal ? c->setLayoutHorizontal() : c->setLayoutVertical();
}

// Widths are measured and applied before heights are measured, since a height can depend on the
// final width: wrapped text needs more lines in a narrower rectangle. Swapping the passes would
// measure heights against old widths.
void layoutTree(GameObject* root) {
    if (!root->rectTransform()) return;
    postOrder(root, [](GameObject* go) { for (auto* s : enabledOf<LayoutSource>(go)) s->calculateLayoutInputHorizontal(); });
    preOrder(root, [](GameObject* go) { setLayout(go, true); });
    postOrder(root, [](GameObject* go) { for (auto* s : enabledOf<LayoutSource>(go)) s->calculateLayoutInputVertical(); });
    preOrder(root, [](GameObject* go) { setLayout(go, false); });
}

void fitCanvases() {
    for (Canvas* canvas : UiSystem::canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvas->fitToScreen();
    }
}

void drawCanvases(Painter& painter) { UiSystem::draw(painter); }

}  // namespace

void UiSystem::ensureRegistered() {
    Input::ensureRegistered();
    ensureModuleHook(Phase::Events, "engine.ui.events", [] {
        // Fitted before events, so that pointer positions are tested against canvases of the
        // current screen size.
        fitCanvases();
        EventSystem::process();
    }, [] { return false; });
    ensureModuleHook(Phase::Layout, "engine.ui.layout", layoutNow, [] { return false; });
    Graphics::ensureRegistered();
    // A static initialiser runs once, so repeated calls add the drawer a single time.
    static const bool drawerAdded = (Graphics::addDrawer("engine.ui.canvases", kCanvasDrawOrder, drawCanvases), true);
    (void)drawerAdded;
    CameraSystem::ensureRegistered();
    CameraSystem::addSource("engine.ui.canvases", addCanvases);
}

namespace {
// Holds disabled canvases too; canvases() filters them out at each read.
std::vector<Ref<Canvas>>& enabledCanvases() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

void UiSystem::addCanvas(Canvas* canvas) {
    auto& list = enabledCanvases();
    // A canvas enabled again is already in the list and must not be drawn twice.
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.emplace_back(canvas);
}

std::vector<Canvas*> UiSystem::canvases() {
    auto& list = enabledCanvases();
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : list) {
        if (c->isActiveAndEnabled() && c->gameObject()->scene()->isLive()) out.push_back(c.get());
    }
    // The active scene's first, each scene's in creation order.
    const Scene* active = Runtime::instance().activeScene();
    std::sort(out.begin(), out.end(), [active](const Canvas* a, const Canvas* b) {
        const bool aLater = a->gameObject()->scene() != active, bLater = b->gameObject()->scene() != active;
        // When just one of the two is in the active scene, it goes first.
        if (aLater != bLater) return bLater;
        return a->gameObject()->instanceId() < b->gameObject()->instanceId();
    });
    return out;
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* canvas : canvases()) {
        // A nested canvas without its own sorting is left out, since visit reaches it through its
        // parent.
        if (canvas->isRootCanvas() || canvas->overrideSorting) out.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the sequence from canvases().
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<RaycastResult> UiSystem::raycastAll(Vector2 point) {
    static RaycastTargets targets;
    static LastCast last;
    // Repeated casts at one point, with nothing changed between them, share one result.
    if (last.holds(point)) return last.hits;
    const Transform::ReadOnlyPass readOnly;
    // Overlays draw after every camera; cameras in their drawing order.
    const std::vector<Camera*> cameras = CameraSystem::camerasInDrawOrder();
    std::vector<RaycastResult> hits;
    const auto& lists = targets.current();
    bool overlaysOnly = !targets.shapeMasked;
    for (const RaycastTargets::OfCanvas& list : lists) {
        Canvas* canvas = list.canvas;
        const Canvas* root = canvas->rootCanvas();
        Camera* camera = root->eventCamera();
        // Ranks sort from high to low, so hits without a camera come before those of any camera.
        int32_t cameraRank = INT32_MAX;
        float distance = 0;
        // Settled before the checks below can skip the canvas: a miss through a camera may turn
        // into a hit when the camera moves, so it must not be reused either.
        overlaysOnly = overlaysOnly && root->renderMode == RenderMode::ScreenSpaceOverlay;
        if (camera) {
            // A camera that draws into a texture is not on the screen.
            if (camera->targetTexture || !camera->pixelRect().contains(point)) continue;
            cameraRank = static_cast<int32_t>(std::find(cameras.begin(), cameras.end(), camera) - cameras.begin());
            distance = camera->worldToScreenPoint(root->transform()->position()).z;
        }
        for (const RaycastTargets::Target& target : list.targets) {
            Graphic* graphic = target.graphic;
            if (!graphic->raycastTarget) continue;
            // Most graphics are elsewhere on the screen: their rectangles rule them out before the rest is looked at.
            Vector2 local;
            const RectTransform* rect = graphic->rectTransform();
            if (!screenPointToLocalPointInRectangle(rect, point, camera, local) || !rect->rect().contains(local)) continue;
            // The groups and masks are looked up only for graphics whose rectangle holds the
            // point.
            const StateAt at = stateAt(graphic, canvas);
            if (!at.state.blocksRaycasts) continue;
            if (at.state.clip && !at.state.clip->contains(point)) continue;
            // Every shape mask around the graphic must draw at the point. It comes after the
            // cheaper tests because drawsAt builds a mesh.
            if (!std::all_of(at.shapes.begin(), at.shapes.end(), [&](Graphic* shape) { return drawsAt(shape, point); })) continue;
            if (!graphic->raycast(point)) continue;
            hits.push_back({graphic->gameObject(), graphic, canvas->sortingOrder, target.depth, cameraRank, distance});
        }
    }
    // Topmost first: the later camera, then the higher sorting order, then the nearer canvas, then
    // the later drawn. In one canvas, depth 7 comes before depth 3.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.cameraRank != b.cameraRank) return a.cameraRank > b.cameraRank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.depth > b.depth;
    });
    // Kept in every case, but marked valid only when all canvases were overlays and no shape mask
    // was involved.
    last = {point, ChangeStamp::now(), hits, overlaysOnly};
    return hits;
}

void UiSystem::layoutNow() {
    // Per root canvas: the tree as its last layout left it, kept while that layout changed nothing.
    static std::map<int64_t, LayoutSnapshot> settled;
    // When every tree was settled: no watched field written and no hierarchy change since means
    // that every snapshot would equal its settled one, so none is taken.
    static std::optional<ChangeStamp> allSettledAt;
    // Has to run before the stamp is compared, so that a new screen size is noticed as a change.
    fitCanvases();
    if (allSettledAt && *allSettledAt == ChangeStamp::now()) return;
    std::map<int64_t, LayoutSnapshot> stillSettled;
    bool allSettled = true;
    for (Canvas* canvas : canvases()) {
        if (!canvas->isRootCanvas()) continue;
        GameObject* root = canvas->gameObject();
        LayoutSnapshot before;
        // When no snapshot can be taken, the tree counts as unsettled and is laid out at each
        // call.
        const bool known = before.take(root);
        auto found = settled.find(canvas->instanceId());
        if (known && found != settled.end() && found->second == before) {
            // Moving it out of the old map is fine, as that map is replaced below.
            stillSettled.emplace(canvas->instanceId(), std::move(found->second));
            continue;
        }
        layoutTree(root);
        LayoutSnapshot after;
        // Settled means that a full layout left the tree as it found it. If something moved, the
        // tree is laid out again at the next call, so sizes that depend on each other can come to
        // rest over several frames.
        if (known && after.take(root) && after == before) {
            stillSettled.emplace(canvas->instanceId(), std::move(after));
        } else {
            allSettled = false;
        }
    }
    // Replacing the map also drops the entries of canvases that are gone or disabled.
    settled = std::move(stillSettled);
    // The stamp is read after the layouts, whose own writes would otherwise look like new changes.
    allSettledAt = allSettled ? std::optional(ChangeStamp::now()) : std::nullopt;
}

void UiSystem::draw(Painter& painter) {
    const Transform::ReadOnlyPass readOnly;
    const MaskedChildren cutToShape = [&](GameObject* mask, const VisitState& state, const std::function<void()>& drawChildren) {
        drawShapeMasked(painter, shapeMaskGraphic(mask), state, drawChildren);
    };
    // The overlays are one layer, so that the painter can leave out what their opaque rectangles cover.
    painter.beginLayer();
    for (Canvas* canvas : canvasesInDrawOrder()) {
        if (canvas->rootCanvas()->drawnByCameras()) continue;
        GameObject* root = canvas->gameObject();
        visit(root, canvas->isRootCanvas() ? VisitState{} : inheritedState(root), root,
              [&](Graphic* graphic, const VisitState& state) { drawGraphic(painter, graphic, state); }, &cutToShape);
    }
    painter.endLayer();
    // Clears the last graphic's clip so that it does not cut what is drawn next.
    painter.setClip(std::nullopt);
}

// Gives the upright box around the four corners in screen pixels, so a turned rectangle gets a
// larger one: a 10 by 10 square at 45 degrees gives about 14.1 by 14.1. A null rectangle gives an
// empty one.
Rect UiSystem::screenBounds(const RectTransform* rect) {
    if (!rect) return {};
    auto corners = rect->worldCorners();
    const Canvas* canvas = componentInParentOf<Canvas>(rect->gameObject());
    // Corners seen through a camera are projected first; without one, world positions serve as
    // screen positions.
    if (Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr) {
        const CameraView view = camera->view();
        for (auto& c : corners) c = view.worldToScreenPoint(c);
    }
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Lays out the given subtree at once, whether settled or not. Null is ignored.
void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* root) {
    if (root) layoutTree(root->gameObject());
}

}  // namespace engine
