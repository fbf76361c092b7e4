/*
 * Provides the OpenGL context that drawing runs on and the size and frame buffer of the screen.
 * makeCurrent is the entry: it adopts the application's window context if there is one, else it
 * makes and reuses an off-screen one. Each context adopted or made gets a new serial from one
 * shared counter, and code that owns GL objects compares serials to learn whether their context
 * still exists. Resizing the off-screen screen ends its context, and the next makeCurrent builds
 * another.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::gl {

namespace {

// The off-screen context and the frame buffer that serves as its screen. A serial of 0 means no
// context. The size outlives the context, and failed stops further attempts until shutdownHeadless
// clears it.
struct Headless {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0, color = 0, depthStencil = 0;
    int32_t width = 750, height = 1334;
    uint64_t serial = 0;
    bool failed = false;
};

struct State {
    Headless headless;
    // Starts at 1 because 0 stands for no context. Window and off-screen contexts draw from the
    // same counter, so their serials never coincide.
    uint64_t nextSerial = 1;
    void* windowContext = nullptr;
    uint64_t windowSerial = 0;
};

// Never destroyed: textures held in static caches may be released after it at exit.
State& state() {
    static State* s = new State();
    return *s;
}

const char* errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "invalid enum";
        case GL_INVALID_VALUE: return "invalid value";
        case GL_INVALID_OPERATION: return "invalid operation";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "invalid frame-buffer operation";
        case GL_OUT_OF_MEMORY: return "out of memory";
        default: return "error";
    }
}

// Returns false at the first step that fails and leaves what was made so far in h, for endHeadless
// to release.
bool makeHeadless(Headless& h) {
    h.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (h.display == EGL_NO_DISPLAY || !eglInitialize(h.display, &major, &minor) || !eglBindAPI(EGL_OPENGL_API)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    h.context = eglCreateContext(h.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // The context is made current without any surface, so it has no default frame buffer; the
    // renderbuffers below take that role.
    if (h.context == EGL_NO_CONTEXT || !eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context)) return false;
    glGenRenderbuffers(1, &h.color);
    glBindRenderbuffer(GL_RENDERBUFFER, h.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, h.width, h.height);
    glGenRenderbuffers(1, &h.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, h.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, h.width, h.height);
    glGenFramebuffers(1, &h.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, h.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, h.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, h.depthStencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Also handles a half-made context: GL ignores deletes of name 0, and without a context the GL
// calls are skipped. Size and failed are left as they are.
void endHeadless(Headless& h) {
    if (h.context != EGL_NO_CONTEXT) {
        // The deletes act on the current context, so this one has to be current first. It is
        // released again afterwards because EGL puts off destroying a context that is still
        // current.
        eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context);
        glDeleteFramebuffers(1, &h.framebuffer);
        glDeleteRenderbuffers(1, &h.color);
        glDeleteRenderbuffers(1, &h.depthStencil);
        eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(h.display, h.context);
    }
    // The display stays initialised: Mesa keeps it for the process, and making it again is costly.
    h.context = EGL_NO_CONTEXT;
    h.framebuffer = h.color = h.depthStencil = 0;
    h.serial = 0;
}

// Both the window and its context must exist; otherwise the off-screen path is used.
bool windowed() { return Application::window() != nullptr && Application::glContext() != nullptr; }

}  // namespace

bool makeCurrent() {
    State& s = state();
    if (windowed()) {
        // A context pointer not seen before counts as a new context and takes a new serial, which
        // makes objects of the earlier one count as gone.
        const bool adopted = s.windowContext != Application::glContext();
        if (adopted) {
            s.windowContext = Application::glContext();
            s.windowSerial = s.nextSerial++;
        }
        if (SDL_GL_GetCurrentContext() != s.windowContext) SDL_GL_MakeCurrent(Application::window(), s.windowContext);
        if (adopted) {
            // What was asked for is not always what a driver gives.
            int depthBits = 0, stencilBits = 0;
            // SDL answers these from the current context, so they come after the switch above.
            // They run once per adopted context.
            SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
            SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits);
            reportWindowBits(depthBits, stencilBits);
        }
        return true;
    }
    Headless& h = s.headless;
    if (h.context != EGL_NO_CONTEXT) {
        if (eglGetCurrentContext() != h.context) eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context);
        return true;
    }
    if (h.failed) return false;
    if (!makeHeadless(h)) {
        // The EGL error is read before the clean-up, whose own EGL calls would replace it.
        Debug::logError("Drawing: no off-screen OpenGL 3.3 context (EGL error " + std::to_string(eglGetError()) + ")");
        endHeadless(h);
        // Set after a failure so that later calls return at once instead of trying, and logging,
        // every time.
        h.failed = true;
        return false;
    }
    h.serial = s.nextSerial++;
    return true;
}

// Gives 0 while a window context is present that makeCurrent has not adopted yet. After a swap
// from serial 2, the answer is 0 until makeCurrent hands out 3, so old objects do not match in
// between.
uint64_t contextSerial() {
    const State& s = state();
    if (windowed()) return s.windowContext == Application::glContext() ? s.windowSerial : 0;
    return s.headless.serial;
}

// The order matters: makeCurrent runs only when the serial matches, so asking about an old serial
// does not create a context. On true the context is already current, and GL calls may follow.
bool contextAlive(uint64_t serial) { return serial != 0 && serial == contextSerial() && makeCurrent(); }

uint32_t screenFramebuffer() {
    if (windowed()) return 0;
    // Makes the off-screen frame buffer on first use; if that fails, the result is 0.
    makeCurrent();
    return state().headless.framebuffer;
}

namespace {
// The screen's size in pixels: the window's drawable, else the headless frame buffer.
std::pair<int32_t, int32_t> screenSize() {
    if (!windowed()) return {state().headless.width, state().headless.height};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Application::window(), &w, &h);
    return {w, h};
}
}  // namespace

int32_t screenWidth() { return screenSize().first; }
int32_t screenHeight() { return screenSize().second; }

// Sizes below 1 become 1. An unchanged size keeps the context and everything made on it.
void setHeadlessSize(int32_t width, int32_t height) {
    Headless& h = state().headless;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (h.width == width && h.height == height) return;
    shutdownHeadless();
    h.width = width;
    h.height = height;
}

// Clearing failed lets the next makeCurrent try again after an earlier failure.
void shutdownHeadless() {
    Headless& h = state().headless;
    endHeadless(h);
    h.failed = false;
}

bool takeErrors(const char* where) {
    const GLenum first = glGetError();
    if (first == GL_NO_ERROR) return true;
    // A context may hold several flags; each read clears one.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    Debug::logError(std::string("Drawing: OpenGL ") + errorName(first) + " while " + where);
    return false;
}

int32_t largestTextureSize() {
    // Stays 0 if the query fails, and the floor of 1024 then applies.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::max<int32_t>(largest, 1024);
}

void reportWindowBits(int32_t depthBits, int32_t stencilBits) {
    const std::string bits = std::to_string(depthBits) + " depth and " + std::to_string(stencilBits) + " stencil bits";
    if (depthBits >= 24 && stencilBits >= 8) {
        Debug::log("Drawing: the window's context has " + bits);
    } else {
        Debug::logWarning("Drawing: the window's context has only " + bits +
                          " (24 and 8 asked for); masks and 3D may draw wrong");
    }
}

}  // namespace engine::gl
