/*
 * Turns queued input events into the per-frame snapshot that the static getters read. Window
 * events and the inject calls share one queue inside a single static State. The hook beginFrame
 * clears what lasts one frame, then feeds the queue to apply in order. An event that would hide a
 * change made earlier in the same frame stops the draining, so it and those behind it wait. Mouse
 * and touch events write the same pointer position and button 0, and both can add to the touch
 * list.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <variant>

#include "engine/core/Application.h"
#include "engine/input/ModuleHook.h"

namespace engine {

namespace {

constexpr int32_t kButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct PointerMove { Vector2 position; };
struct PointerButton { int32_t button; bool down; Vector2 position; };
struct Wheel { Vector2 delta; };
struct TouchEvent { int32_t fingerId; TouchPhase phase; Vector2 position; };
struct KeyEvent { KeyCode key; bool down; };
// Text and paths are held as own strings, because an event can wait in the queue for several
// frames.
struct TextEvent { std::string utf8; };
struct DropEvent { std::string path; };
using Event = std::variant<PointerMove, PointerButton, Wheel, TouchEvent, KeyEvent, TextEvent, DropEvent>;

struct State {
    std::deque<Event> queue;
    // held lasts from press to release; down and up last one frame and are cleared by beginFrame.
    std::array<bool, kButtons> held{}, down{}, up{};
    Vector2 position, previousPosition, wheel;
    std::vector<Touch> touches;
    bool touchSeen = false;
    int32_t primaryFinger = -1;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
    std::vector<std::string> droppedFiles;
};

State& state() {
    static State s;
    return s;
}

bool validButton(int32_t b) { return b >= 0 && b < kButtons; }

// The pointer leads into the vector, so it is good only until a touch is added or erased.
Touch* findTouch(int32_t finger) {
    for (auto& t : state().touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

// Ended and canceled touches stay listed until the next beginFrame, so the phase must be checked
// as well as the list.
bool fingerOnScreen() {
    return std::any_of(state().touches.begin(), state().touches.end(), [](const Touch& t) {
        return t.fingerId != Input::kMouseFingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

// While no finger is on the screen the left mouse button is one finger, so code that reads touches
// works with a mouse: down begins it, moves while held move it, up ends it. A device with both (or a
// test that taps and clicks) keeps its mouse working after the fingers lift.
void mouseTouch(Vector2 position, std::optional<bool> leftDown) {
    State& s = state();
    if (fingerOnScreen()) return;
    Touch* touch = findTouch(Input::kMouseFingerId);
    // An empty leftDown equals neither true nor false, so a plain move passes both tests and only
    // shifts a touch that already exists.
    if (leftDown == true) {
        if (!touch) s.touches.push_back({Input::kMouseFingerId, position, {}, TouchPhase::Began, 1});
        return;
    }
    if (!touch || touch->phase == TouchPhase::Ended) return;
    // Deltas add up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (leftDown == false) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->phase != TouchPhase::Began) {
        // A touch that began this frame keeps Began, so readers do not miss its start.
        touch->phase = TouchPhase::Moved;
    }
}

// Applies one event; false when it must wait for the next frame (it would undo a change of this frame).
bool apply(const Event& event) {
    State& s = state();
    if (auto* move = std::get_if<PointerMove>(&event)) {
        s.position = move->position;
        s.touchSeen = false;
        mouseTouch(move->position, std::nullopt);
    } else if (auto* press = std::get_if<PointerButton>(&event)) {
        // An unknown button is consumed, since false would leave it at the head of the queue and
        // block everything behind it.
        if (!validButton(press->button)) return true;
        const auto b = static_cast<size_t>(press->button);
        // A press and release that arrive together take two frames: the press sets down, the
        // release finds it set and waits, and the next beginFrame clears down before the release
        // applies. Without this a fast click would show down and up at once, with held already
        // false.
        if (press->down ? s.up[b] : s.down[b]) return false;
        s.position = press->position;
        s.touchSeen = false;
        if (press->down && !s.held[b]) s.down[b] = true;
        if (!press->down && s.held[b]) s.up[b] = true;
        // Compared before held is updated below; afterwards the two would be equal and the mouse
        // touch would never begin or end.
        if (b == 0 && press->down != s.held[b]) mouseTouch(press->position, press->down);
        s.held[b] = press->down;
    } else if (auto* wheel = std::get_if<Wheel>(&event)) {
        s.wheel += wheel->delta;
    } else if (auto* touch = std::get_if<TouchEvent>(&event)) {
        // A real finger: the mouse stops being one, so nothing counts twice.
        if (touch->phase == TouchPhase::Began) {
            std::erase_if(s.touches, [](const Touch& t) { return t.fingerId == Input::kMouseFingerId; });
        }
        Touch* existing = findTouch(touch->fingerId);
        const bool ending = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
        if (touch->phase == TouchPhase::Began) {
            // A second Began for a live finger is dropped; for one that ended this frame it waits
            // until beginFrame has removed the old entry.
            if (existing) return existing->phase != TouchPhase::Ended && existing->phase != TouchPhase::Canceled ? true : false;
            s.touches.push_back({touch->fingerId, touch->position, {}, TouchPhase::Began, 1});
            // Later fingers join the list without moving the pointer. When the primary lifts, the
            // fingers still down do not take over; the next one to begin does.
            if (s.primaryFinger < 0) {
                s.primaryFinger = touch->fingerId;
                if (s.up[0]) return true;
                s.position = touch->position;
                if (!s.held[0]) s.down[0] = true;
                s.held[0] = true;
            }
        } else {
            if (!existing) return true;
            // As with buttons, a tap shorter than a frame is spread over two, so readers see Began
            // before Ended.
            if (ending && existing->phase == TouchPhase::Began) return false;
            existing->deltaPosition += touch->position - existing->position;
            existing->position = touch->position;
            if (ending) {
                existing->phase = touch->phase;
            } else if (existing->phase != TouchPhase::Began) {
                existing->phase = TouchPhase::Moved;
            }
            if (touch->fingerId == s.primaryFinger) {
                s.position = touch->position;
                if (ending) {
                    if (s.held[0]) s.up[0] = true;
                    s.held[0] = false;
                    s.primaryFinger = -1;
                }
            }
        }
        s.touchSeen = true;
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
        const auto k = static_cast<size_t>(key->key);
        if (k == 0 || k >= kKeys) return true;
        if (key->down ? s.keyUp[k] : s.keyDown[k]) return false;
        if (key->down && !s.keyHeld[k]) {
            s.keyDown[k] = true;
            // SDL's text events carry no backspace or return, so the key press writes them. This
            // sits inside the fresh-press test, so a key held down adds one character.
            if (key->key == KeyCode::Backspace) s.text += '\b';
            if (key->key == KeyCode::Return || key->key == KeyCode::KeypadEnter) s.text += '\n';
        }
        if (!key->down && s.keyHeld[k]) s.keyUp[k] = true;
        s.keyHeld[k] = key->down;
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
        s.text += text->utf8;
    } else if (auto* drop = std::get_if<DropEvent>(&event)) {
        s.droppedFiles.push_back(drop->path);
    }
    return true;
}

std::optional<KeyCode> keyFromSdl(SDL_Keycode code) {
    // Both enums run in step over these ranges: SDLK_c is SDLK_a + 2 and so becomes A + 2, which
    // is C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return std::nullopt;
    }
}

void beginFrame() {
    State& s = state();
    if (Application::window()) {
        int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
        SDL_GetWindowSize(Application::window(), &windowW, &windowH);
        SDL_GL_GetDrawableSize(Application::window(), &pixelW, &pixelH);
        // Drawable pixels per window point: 1600 pixels over 800 points give 2. A zero-sized
        // window gets 1 rather than a division by zero.
        const Vector2 ratio{windowW > 0 ? float(pixelW) / float(windowW) : 1.0f, windowH > 0 ? float(pixelH) / float(windowH) : 1.0f};
        // These go into the queue that is drained below, so window events count in this same
        // frame, behind those injected before it.
        for (const SDL_Event& event : Application::frameEvents()) Input::injectSdlEvent(event, ratio, {float(pixelW), float(pixelH)});
    }
    // Cleared before the queue is drained, because apply both sets these flags and reads them to
    // decide whether an event must wait.
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.wheel = {};
    s.text.clear();
    s.droppedFiles.clear();
    // Touches that ended were readable for the whole last frame. Removing them before draining
    // lets the same finger id begin again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Taken before the events apply, so mouseDelta spans exactly this frame's moves. The loop
    // below stops at the first refused event to keep the order.
    s.previousPosition = s.position;
    while (!s.queue.empty() && apply(s.queue.front())) s.queue.pop_front();
}

void enqueue(Event event) {
    Input::ensureRegistered();
    state().queue.push_back(std::move(event));
}

// Queued events, anything held and a frame's presses and moves all want the frame after them.
bool inputBusy() {
    const State& s = state();
    return !s.queue.empty() || !s.touches.empty() || !(s.wheel == Vector2{}) || !s.text.empty() || !s.droppedFiles.empty() ||
           !(s.position == s.previousPosition) || Input::anyKey() || Input::anyKeyDown() ||
           std::find(s.up.begin(), s.up.end(), true) != s.up.end() || std::find(s.keyUp.begin(), s.keyUp.end(), true) != s.keyUp.end();
}

}  // namespace

void Input::ensureRegistered() { ensureModuleHook(Phase::Input, "engine.input", beginFrame, inputBusy); }

void Input::clear() {
    state() = State{};
}

// The range test comes first, so an out-of-range button reads as false and never indexes the
// array.
bool Input::getMouseButton(int32_t b) { return validButton(b) && state().held[static_cast<size_t>(b)]; }
bool Input::getMouseButtonDown(int32_t b) { return validButton(b) && state().down[static_cast<size_t>(b)]; }
bool Input::getMouseButtonUp(int32_t b) { return validButton(b) && state().up[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return Vector3(state().position); }
Vector2 Input::mouseDelta() { return state().position - state().previousPosition; }
Vector2 Input::mouseScrollDelta() { return state().wheel; }

int32_t Input::touchCount() { return static_cast<int32_t>(state().touches.size()); }
// A bad index gives a default Touch, which reads as finger 0 in phase Began, so callers should
// stay below touchCount.
Touch Input::getTouch(int32_t index) {
    auto& t = state().touches;
    return index >= 0 && index < touchCount() ? t[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return state().touches; }
bool Input::touchActive() { return state().touchSeen; }

namespace {

// The first accelerometer of a windowed run, opened once; headless runs have none.
SDL_Sensor* accelerometer() {
    static SDL_Sensor* sensor = nullptr;
    static bool looked = false;
    // Before there is a window the search is not counted as done, so a later call can still look.
    if (looked || !Application::window()) return sensor;
    looked = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor = SDL_SensorOpen(i);
            break;
        }
    }
    return sensor;
}

}  // namespace

float Input::tiltX() {
    if (SDL_Sensor* sensor = accelerometer()) {
        // The result is in units of gravity: a reading of -4.9 m/s² gives about 0.5. A failed read
        // falls through to the keys.
        float values[3] = {0, 0, 0};
        // The sensor measures the push against gravity: a device tilted to the right reads negative x.
        if (SDL_SensorGetData(sensor, values, 3) == 0) return -values[0] / SDL_STANDARD_GRAVITY;
    }
    constexpr float kKeyTilt = 0.2f;
    float tilt = 0;
    if (getKey(KeyCode::RightArrow) || getKey(KeyCode::D)) tilt += kKeyTilt;
    if (getKey(KeyCode::LeftArrow) || getKey(KeyCode::A)) tilt -= kKeyTilt;
    return tilt;
}

// The cast turns a negative value into a huge one, so one comparison rejects both ends of the
// range.
bool Input::getKey(KeyCode k) { return static_cast<size_t>(k) < kKeys && state().keyHeld[static_cast<size_t>(k)]; }
bool Input::getKeyDown(KeyCode k) { return static_cast<size_t>(k) < kKeys && state().keyDown[static_cast<size_t>(k)]; }
bool Input::getKeyUp(KeyCode k) { return static_cast<size_t>(k) < kKeys && state().keyUp[static_cast<size_t>(k)]; }
bool Input::anyKey() {
    for (bool held : state().keyHeld) if (held) return true;
    // Mouse buttons count as keys, and so does the primary finger, which holds button 0.
    for (bool held : state().held) if (held) return true;
    return false;
}
bool Input::anyKeyDown() {
    for (bool down : state().keyDown) if (down) return true;
    for (bool down : state().down) if (down) return true;
    return false;
}
const std::string& Input::inputString() { return state().text; }

void Input::injectPointerMove(Vector2 p) { enqueue(PointerMove{p}); }
void Input::injectPointerButton(int32_t button, bool down, Vector2 p) { enqueue(PointerButton{button, down, p}); }
void Input::injectWheel(Vector2 delta) { enqueue(Wheel{delta}); }
void Input::injectTouch(int32_t finger, TouchPhase phase, Vector2 p) { enqueue(TouchEvent{finger, phase, p}); }
void Input::injectKey(KeyCode key, bool down) { enqueue(KeyEvent{key, down}); }
void Input::injectText(const std::string& utf8) { enqueue(TextEvent{utf8}); }
void Input::injectDroppedFile(const std::string& path) { enqueue(DropEvent{path}); }
const std::vector<std::string>& Input::droppedFiles() { return state().droppedFiles; }

void Input::injectSdlEvent(const SDL_Event& e, Vector2 ratio, Vector2 surface) {
    // SDL's y runs down from the top, the engine's up: with surface height 1000 and ratio 2,
    // window y 100 becomes 1000 - 200 = 800.
    auto fromWindow = [&](int32_t x, int32_t y) { return Vector2{float(x) * ratio.x, surface.y - float(y) * ratio.y}; };
    // Finger coordinates come as fractions of the window, so no ratio is needed: y 0.25 on height
    // 1000 becomes 750.
    auto fromTouch = [&](float x, float y) { return Vector2{x * surface.x, surface.y - y * surface.y}; };
    // Other buttons map to -1, which apply discards.
    auto sdlButton = [](uint8_t b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) injectPointerMove(fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                injectPointerButton(sdlButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, fromWindow(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) injectWheel({float(e.wheel.x), float(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            injectTouch(static_cast<int32_t>(e.tfinger.fingerId), phase, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) {
                if (auto key = keyFromSdl(e.key.keysym.sym)) injectKey(*key, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            injectText(e.text.text);
            break;
        case SDL_DROPFILE:
            if (e.drop.file) injectDroppedFile(e.drop.file);
            break;
        default:
            break;
    }
}

}  // namespace engine
