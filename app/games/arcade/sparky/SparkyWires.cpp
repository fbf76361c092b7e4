/*
 * Runs the wire game's input, judging and effects. A press on a cap moves its contact point into
 * place and lets the cap follow the pointer; on release the plugs compare word ids, and a delayed
 * check sends an unconnected cap home and charges time for a wrong plug. The two sides speak
 * through the static WireConnect::answersCorrect, which is set to true at press and release and to
 * false by a plug that holds the wrong contact. A connection marks the cap as matched, which ends
 * its dragging for good. Separate components redraw the curve and show sparks while a cap is off
 * its resting height.
 */
#include "app/games/arcade/sparky/SparkyWires.h"

#include <cmath>

#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/sparky/FSMSparkyGame.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

using Init = FSMSparkyGameStateInit;

namespace {

// Both values repeat the template's layout: the cap's resting x on its wire and the contact
// point's parked x on the cap. Change them together with buildLeftWire.
constexpr float kRestShift = 2.7f;
constexpr float kContactAway = -350;

engine::GameObject* childOf(engine::GameObject* object, const std::string& path) { return GameSceneTools::child(object, path); }

// Asks for the base Renderer, so sprites and the curve's line go through the same helpers. Null
// passes through, which lets the callers chain child lookups without checks.
engine::Renderer* rendererOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Renderer>() : nullptr;
}

// A missing renderer reads as 0 and setOrder skips it, so saving and restoring the orders of an
// absent part does no harm.
int32_t orderOf(engine::GameObject* object) {
    engine::Renderer* renderer = rendererOf(object);
    return renderer ? renderer->sortingOrder : 0;
}

void setOrder(engine::GameObject* object, int32_t order) {
    if (engine::Renderer* renderer = rendererOf(object)) renderer->sortingOrder = order;
}

// A null cap, or one without a Matched component, counts as not matched.
bool isMatched(engine::GameObject* cap) {
    auto* matched = cap ? cap->getComponent<Matched>() : nullptr;
    return matched && matched->matched;
}

// Rounds a channel to a whole 8-bit step, halves to even.
float toByteStep(float channel) { return static_cast<float>(std::nearbyint(channel * 255.0f)) / 255.0f; }

}  // namespace

// Cap drag.

void SceneObjectInstanceDragAndDrop::Start() {
    gameCam = SceneTap::gameCamera();
    // The delayed call goes through a Ref and tests it, so it does not touch the component through
    // a bare pointer. Until it fires, half a second in, Update ignores input.
    engine::Ref<SceneObjectInstanceDragAndDrop> self(this);
    invoke("StartGame", 0.5, [self] {
        if (SceneObjectInstanceDragAndDrop* drag = self.get()) drag->startGame = true;
    });
}

bool SceneObjectInstanceDragAndDrop::capMatched() const { return isMatched(cap.get()); }

// Reads the current orders before raising them: the held cap's parts go to 90, 91 and 92 and the
// wire's body drops to -100. Each call needs a _restoreOrders before the next one, or the raised
// values would be saved as the originals.
void SceneObjectInstanceDragAndDrop::_saveOrders() {
    engine::GameObject* capObject = cap.get();
    tmpWire = orderOf(childOf(gameObject(), "Wire-01"));
    tmpLine = orderOf(childOf(capObject, "BezierManager"));
    tmpCap = orderOf(capObject);
    tmpCopper = orderOf(childOf(capObject, "sparky-copper-wire-thingy-01"));
    setOrder(childOf(gameObject(), "Wire-01"), -100);
    setOrder(childOf(capObject, "BezierManager"), 90);
    setOrder(capObject, 91);
    setOrder(childOf(capObject, "sparky-copper-wire-thingy-01"), 92);
}

void SceneObjectInstanceDragAndDrop::_restoreOrders() {
    engine::GameObject* capObject = cap.get();
    setOrder(childOf(gameObject(), "Wire-01"), tmpWire);
    setOrder(childOf(capObject, "BezierManager"), tmpLine);
    setOrder(capObject, tmpCap);
    setOrder(childOf(capObject, "sparky-copper-wire-thingy-01"), tmpCopper);
}

void SceneObjectInstanceDragAndDrop::Update() {
    if (!startGame) return;
    // The cap is looked up here and not in Start, and the frame that finds it handles no input.
    // While the second child is missing or has another name, the lookup is repeated.
    if (!cap || cap->name != "cap") {
        if (transform()->childCount() > 1) cap = transform()->children()[1]->gameObject();
        return;
    }
    engine::GameObject* capObject = cap.get();
    if (const auto pointer = SceneTap::pointerDown()) {
        // Clears a wrong verdict left by an earlier drop. The flag is shared by all wires and
        // plugs, so any press resets it, even one that misses this wire's cap.
        WireConnect::answersCorrect = true;
        target = SceneTap::pick3D(*pointer);
        if (target.get() == capObject && !capMatched()) {
            p1 = childOf(capObject, "p1");
            origPos = capObject->transform()->localPosition();
            // With x at 0 the contact point sits at the cap's centre and travels with it, so it
            // can now enter a plug's trigger.
            if (engine::GameObject* contact = p1.get()) {
                const engine::Vector3 local = contact->transform()->localPosition();
                contact->transform()->setLocalPosition({0, local.y, local.z});
            }
            _saveOrders();
            isMouseDrag = true;
            _pressed = true;
        }
    } else if (SceneTap::pointerUp() && _pressed && p1 && !capMatched()) {
        _restoreOrders();
        // Starts the drop as not wrong. A plug holding a contact with another id turns this to
        // false before MatchCheck reads it; a drop on empty space leaves it true and so costs
        // nothing.
        WireConnect::answersCorrect = true;
        WireConnect::wrongChoice = false;
        isMouseDrag = false;
        // The plugs judge the drop in this frame, with the contact point still where it was let go.
        engine::Ref<SceneObjectInstanceDragAndDrop> self(this);
        invoke("MatchCheck", 0.01, [self] {
            if (SceneObjectInstanceDragAndDrop* drag = self.get()) drag->MatchCheck();
        });
    }
    // Comes after the release branch, which still needs the flag. It also clears a press whose cap
    // was matched in the meantime, a case that branch skips.
    if (SceneTap::pointerUp()) _pressed = false;
    engine::GameObject* dragged = target.get();
    // The target stays set after a release, so isMouseDrag is what stops the cap from following
    // the pointer.
    if (dragged && isMouseDrag && !capMatched()) {
        if (const auto ray = SceneTap::rayAt({engine::Input::mousePosition().x, engine::Input::mousePosition().y})) {
            // Held in the wires' plane, so the contact point meets the plugs.
            const engine::Vector3 at = ray->origin + offset;
            dragged->transform()->setPosition({at.x, at.y, dragged->transform()->position().z});
        }
    }
}

// Settles a drop that did not connect. A connected cap is matched by now, so the early return
// leaves it at its plug.
void SceneObjectInstanceDragAndDrop::MatchCheck() {
    engine::GameObject* contact = p1.get();
    if (!contact || capMatched()) return;
    // Parking the contact point first takes it out of the plug, which then stops reporting the
    // same wrong drop on later frames.
    contact->transform()->setLocalPosition({kContactAway, origPos.y, origPos.z});
    // Back at rest, in the wire's own units.
    if (engine::GameObject* capObject = cap.get()) capObject->transform()->setPosition(transform()->transformPoint({kRestShift, 0, 0}));
    if (!WireConnect::answersCorrect) {
        DestroyAudio::play("Audio/Games/Sparky/eleBadSparkP");
        if (GameEngine* engine = GameEngine::Instance()) engine->removeTime(static_cast<float>(Init::game_data.incorrect));
    }
}

void SceneObjectDragAndDrop::Update() {
    // The list is filled once, on the first frame that finds a tagged cap, so the caps should all
    // exist by then.
    if (cap.empty()) {
        for (engine::GameObject* found : engine::GameObject::findGameObjectsWithTag("cap")) cap.emplace_back(found);
    }
    if (const auto pointer = SceneTap::pointerDown()) {
        engine::GameObject* picked = SceneTap::pick3D(*pointer);
        for (size_t i = 0; i < cap.size(); ++i) {
            // The test on picked itself matters: a press that hits nothing gives null, which would
            // equal an emptied reference in the list.
            if (cap[i].get() == picked && picked && !isMatched(picked)) {
                capNo = static_cast<int32_t>(i);
                isMouseDrag = true;
            }
        }
    } else if (SceneTap::pointerUp()) {
        isMouseDrag = false;
    }
}

// Plugs.

void WireConnect::Start() {
    drag = false;
    // The order is static, so each plug that starts sets the shared counter back to -10.
    order = -10;
    // Relies on the nesting of plug below right wire below right end. A missing level leaves the
    // references null, and later code checks for that.
    engine::Transform* parent = transform()->parent();
    wire02 = parent ? parent->gameObject() : nullptr;
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    wordChopR = grandparent ? grandparent->gameObject() : nullptr;
    sparksBig = childOf(wordChopR.get(), "sparksBig");
    if (engine::GameObject* sparks = sparksBig.get()) sparks->setActive(false);
}

void WireConnect::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    // Other colliders reach the trigger too, such as the cap's own box, which is tagged "cap".
    // Only the contact point carries "sparky" and a left word id.
    if (object->tag != "sparky") {
        drag = false;
        return;
    }
    connect = true;
    mainColl = object;
    leftSide = object->getComponent<WordIDStorage>();
    rightSide = nullptr;
    // Climbs until a parent holds a WordIDStorage, so the plug need not be a direct child of the
    // end.
    for (engine::Transform* up = transform()->parent(); up && !rightSide; up = up->parent()) {
        rightSide = up->gameObject()->getComponent<WordIDStorage>();
    }
}

void WireConnect::OnTriggerExit(engine::Collider* /*other*/) { connect = false; }

// Judges a drop once the screen's drag component reports that no cap is held. Waiting for that
// keeps a contact point that merely crosses a plug during a drag from connecting. A wrong contact
// is reported again on each frame until it leaves.
void WireConnect::Update() {
    engine::GameObject* screen = engine::GameObject::find("SparkyGame_Mobile(Clone)");
    auto* screenDrag = screen ? screen->getComponent<SceneObjectDragAndDrop>() : nullptr;
    drag = screenDrag && screenDrag->isMouseDrag;
    if (drag || !leftSide || !rightSide || _connected) return;
    if (!connect) return;
    // A contact point that only passed through on its way to another plug is not in this one.
    if (!_holds(leftSide->gameObject())) {
        connect = false;
        return;
    }
    if (rightSide->wordIDRight == leftSide->wordIDLeft) {
        _connect();
    } else {
        answersCorrect = false;
    }
}

// Works in the plug's own units, so the board's scale drops out, and ignores z. With the
// template's 1.4 by 1.2 trigger the limits are 0.7 and 0.6: a point at (0.65, 0.5) is held, one at
// (0.75, 0) is not, and the edge itself counts as inside.
bool WireConnect::_holds(engine::GameObject* contact) const {
    auto* trigger = getComponent<engine::BoxCollider>();
    if (!contact || !trigger) return false;
    const engine::Vector3 local = transform()->inverseTransformPoint(contact->transform()->position()) - trigger->center();
    const engine::Vector3 half = trigger->size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

void WireConnect::_connect() {
    // Set first, because Update runs each frame and the contact point stays in the plug: without
    // it, time, score and count would be added again and again.
    _connected = true;
    answersCorrect = true;
    DestroyAudio::play("Audio/Games/Sparky/elePlugP");
    GameEngine* engine = GameEngine::Instance();
    if (engine) engine->addTime(static_cast<float>(Init::game_data.correct));
    if (engine::GameObject* sparks = sparksBig.get()) {
        sparks->setActive(true);
        engine::Ref<engine::GameObject> ref(sparks);
        invoke("KillSpark", 0.14, [ref] {
            if (engine::GameObject* shown = ref.get()) shown->setActive(false);
        });
    }
    engine::GameObject* contact = mainColl.get();
    engine::Transform* capTransform = contact ? contact->transform()->parent() : nullptr;
    engine::GameObject* capObject = capTransform ? capTransform->gameObject() : nullptr;
    cap = capObject;
    engine::GameObject* end = wordChopR.get();
    engine::Transform* board = end && end->transform()->parent() ? end->transform()->parent() : nullptr;
    if (capObject) {
        // The ends' positions are in the board's units.
        const engine::Vector3 local{rightSide->x - 3, rightSide->y, 0};
        capObject->transform()->setPosition(board ? board->transformPoint(local) : local);
        if (auto* sprite = capObject->getComponent<engine::SpriteRenderer>()) sprite->color = engine::Color::clear();
        if (engine::GameObject* copper = childOf(capObject, "sparky-copper-wire-thingy-01")) copper->setActive(false);
        // This flag makes MatchCheck leave the cap here and stops it from being picked up again.
        if (auto* matched = capObject->getComponent<Matched>()) matched->matched = true;
    }
    // The plug sits on the right end's copper tip, which the cap now covers.
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    // The total belongs to this plug, which connects once, so the event carries twice the points:
    // 10 when points is 5.
    totalScore += 2 * Init::game_data.points;
    if (engine) {
        engine->current_max_score = Init::game_data.points;
        engine->updateScore();
        engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
    }
    Init::count += 1;

    engine::GameObject* leftWire = capTransform && capTransform->parent() ? capTransform->parent()->gameObject() : nullptr;
    engine::GameObject* leftBody = childOf(leftWire, "Wire-01");
    auto* leftSprite = leftBody ? leftBody->getComponent<engine::SpriteRenderer>() : nullptr;
    if (leftSprite) {
        // The right wire takes on the left wire's colour so that the pair reads as one. As an
        // example of the rounding, a channel of 0.5 gives 127.5, which goes to the even 128 and
        // comes back as about 0.502.
        const engine::Color colour{toByteStep(leftSprite->color.r), toByteStep(leftSprite->color.g), toByteStep(leftSprite->color.b),
                                   toByteStep(leftSprite->color.a)};
        engine::GameObject* wire = wire02.get();
        // Covers the wire and its first child; a missing one is null and skipped.
        for (engine::GameObject* part : {wire, wire && wire->transform()->childCount() > 0 ? wire->transform()->children().front()->gameObject() : nullptr}) {
            if (auto* sprite = part ? part->getComponent<engine::SpriteRenderer>() : nullptr) {
                sprite->color = colour;
                sprite->sortingOrder = -100;
            }
        }
    }
    setOrder(leftBody, -100);
    setOrder(engine::GameObject::find("Wire-01 (1)"), -100);
    engine::Ref<engine::GameObject> bodyRef(leftBody);
    engine::Ref<engine::GameObject> capRef(capObject);
    // Copied now because order is raised at the end of this method, before the delayed call runs.
    // The first connection after a reset gives -10 - 100 = -110 and the next -109, so later curves
    // lie over earlier ones.
    const int32_t lineOrder = order - 100;
    // The delay lets these orders win even if the drag component puts back its saved ones later in
    // the same frame.
    invoke("PushBack", 0.1, [bodyRef, capRef, lineOrder] {
        setOrder(bodyRef.get(), -100);
        setOrder(childOf(capRef.get(), "BezierManager"), lineOrder);
    });
    std::string word;
    for (engine::GameObject* label : {leftWire, childOf(leftWire, "text"), end, childOf(end, "text")}) {
        if (auto* text = label ? label->getComponent<engine::TextMesh>() : nullptr) text->color = engine::Color::white();
    }
    // The halves are joined left first to form the lookup key, so "sun" and "set" give "sunset". A
    // word that is not in the table plays no sound.
    for (engine::GameObject* label : {childOf(leftWire, "text"), childOf(end, "text")}) {
        if (auto* text = label ? label->getComponent<engine::TextMesh>() : nullptr) word += text->text;
    }
    const auto found = Init::wordIDCheck.find(word);
    if (found != Init::wordIDCheck.end() && engine) engine->playWordSound(found->second);
    order += 1;
}

// Sparks and the wire curve.

void Spark::Start() {
    // The resting position is static and thus shared by all caps, which works because the template
    // gives each the same local position on its wire. Only its y is compared later, so a purely
    // sideways move shows no sparks.
    current = transform()->localPosition();
    sparks = childOf(gameObject(), "sparks");
    if (engine::GameObject* shown = sparks.get()) shown->setActive(false);
}

void Spark::Update() {
    engine::GameObject* shown = sparks.get();
    if (!shown) return;
    auto* matched = gameObject()->getComponent<Matched>();
    const bool moving = transform()->localPosition().y != current.y && !(matched && matched->matched);
    // Switches the object only when its state has to change, not on each frame.
    if (shown->activeSelf() != moving) shown->setActive(moving);
}

// Weighs the four points by the cubic Bernstein polynomials, whose sum is 1. At t = 0 the result
// is p0, at t = 1 it is p3, and at t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
engine::Vector3 Bezier::point(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void Bezier::Start() {
    SEGMENT_COUNT = 900;
    if (!lineRenderer) lineRenderer = gameObject()->getComponent<engine::LineRenderer>();
}

void Bezier::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<size_t>(curveCount * SEGMENT_COUNT));
    for (int32_t c = 0; c < curveCount; ++c) {
        // Neighbouring curves share an end point, so curve c uses points 3c to 3c + 3. Four points
        // make one curve and seven make two; the check below stops before reading past the list.
        const size_t first = static_cast<size_t>(3 * c);
        if (first + 3 >= controlPoints.size()) break;
        engine::Vector3 p[4];
        bool complete = true;
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* control = controlPoints[first + i].get();
            complete = complete && control;
            if (control) p[i] = control->transform()->position();
        }
        // A lost control point ends the drawing at the curves before it. With a single curve the
        // line is then set to no points.
        if (!complete) break;
        // Starts at 1, so the first point lies 1/900 of the way along and the last exactly on the
        // end point. A joint between two curves is therefore not added twice.
        for (int32_t j = 1; j <= SEGMENT_COUNT; ++j) {
            points.push_back(point(static_cast<float>(j) / static_cast<float>(SEGMENT_COUNT), p[0], p[1], p[2], p[3]));
        }
    }
    line->setPositions(points);
}
