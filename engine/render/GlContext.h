#pragma once
// The OpenGL 3.3 core context every frame is drawn with: the window's (made by the application
// through SDL) when there is a window, else an off-screen one through EGL on Mesa's surfaceless
// platform. Both run the same drawing code; only the screen's frame buffer differs (the window's
// default one, or an off-screen frame buffer of the headless size).

#include <cstdint>

namespace engine::gl {

// Makes the drawing context current, making the headless one on first use; false when there is none.
bool makeCurrent();
// Changes whenever a context is made, so that objects made on a context that has gone are not freed twice.
uint64_t contextSerial();
// True while the context that `serial` named is current.
bool contextAlive(uint64_t serial);

// The screen: its frame buffer (0 is the window's) and size in pixels.
uint32_t screenFramebuffer();
int32_t screenWidth();
int32_t screenHeight();

// Reads and clears every GL error pending, so that none is left for a later check to find; false
// when there was one (the first is logged, with `where`).
bool takeErrors(const char* where);
// The side of the largest texture the context takes (at least 1024 when it cannot be asked).
int32_t largestTextureSize();
// The log line about the depth and stencil bits a window's context got; a warning when they fall
// short of what drawing needs (24 and 8): masks and 3D would then draw wrong.
void reportWindowBits(int32_t depthBits, int32_t stencilBits);

// The headless screen's size (750 x 1334 unless set); changing it ends the headless context.
void setHeadlessSize(int32_t width, int32_t height);
void shutdownHeadless();

}  // namespace engine::gl
