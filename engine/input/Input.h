#pragma once
// The input state of the current frame. Platform events (the window's, or those a test injects) are
// queued and applied at the start of each frame. Positions are in pixels of the drawing surface with
// y up. The first touch down is the primary pointer and also drives mouse button 0; the window's
// mouse events synthesised from touches are ignored, so nothing counts twice. While no finger is on
// the screen, the left mouse button drives one touch (finger `kMouseFingerId`). Escape is the
// device's back key.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int32_t tapCount = 1;
};

class Input {
public:
    // The finger of the touch that the mouse drives while no finger is on the screen.
    static constexpr int32_t kMouseFingerId = -1;

    static bool getMouseButton(int32_t button);
    static bool getMouseButtonDown(int32_t button);
    static bool getMouseButtonUp(int32_t button);
    static Vector3 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();

    static int32_t touchCount();
    static Touch getTouch(int32_t index);
    static const std::vector<Touch>& touches();
    // True when the last pointer event came from a touch: pointer handling then follows the touches.
    static bool touchActive();

    // The device's tilt along x in units of gravity (positive to the right): the accelerometer's where
    // the platform reports one, else 0.2 while the right arrow or D is held and -0.2 for the left
    // arrow or A, so that desktop play steers as a moderate tilt does.
    static float tiltX();

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame; a backspace is "\b" and a return "\n".
    static const std::string& inputString();
    static bool backKeyDown() { return getKeyDown(KeyCode::Escape); }
    // Paths of the files dropped on the window this frame, in the order they came.
    static const std::vector<std::string>& droppedFiles();

    // Event injection (the window's events and tests). Applied at the start of the next frame.
    static void injectPointerMove(Vector2 position);
    static void injectPointerButton(int32_t button, bool down, Vector2 position);
    static void injectWheel(Vector2 delta);
    static void injectTouch(int32_t fingerId, TouchPhase phase, Vector2 position);
    static void injectKey(KeyCode key, bool down);
    static void injectText(const std::string& utf8);
    static void injectDroppedFile(const std::string& path);
    // Translates one window event; `pixelsPerPoint` and `surfaceSize` map window points to pixels.
    static void injectSdlEvent(const SDL_Event& event, Vector2 pixelsPerPoint, Vector2 surfaceSize);

    // Makes sure the frame hook is registered with the current runtime.
    static void ensureRegistered();
    // Forgets all state and queued events (tests).
    static void clear();
};

}  // namespace engine
