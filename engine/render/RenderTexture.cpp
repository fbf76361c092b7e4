/*
 * Keeps a texture's GPU side, a colour texture and a depth-stencil buffer joined in a frame
 * buffer, and makes it when glTexture() is first called. The GL names belong to the context whose
 * serial was noted at creation; when the current serial differs, they are dropped and a new,
 * transparent target is made. The opaque flag follows the clears reported to noteClear and starts
 * again at false with each new target, so a clear should be noted after glTexture().
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include "engine/render/GlContext.h"

namespace engine {

namespace {
// A weak reference, so being active does not keep a render texture alive; active() gives null once
// it is gone.
std::weak_ptr<RenderTexture>& activeTexture() {
    static std::weak_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth) : Texture(width, height), _depth(depth) {}

RenderTexture::~RenderTexture() { dropTarget(); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return activeTexture().lock(); }
void RenderTexture::setActive(const std::shared_ptr<RenderTexture>& texture) { activeTexture() = texture; }

// A see-through clear of even one part ends opacity, while an opaque clear restores it only when
// it covers everything. On a 100 by 50 texture, an opaque clear of the left half leaves the flag
// as it was.
void RenderTexture::noteClear(Rect rect, Color color) {
    if (color.a < 1) {
        _opaque = false;
        return;
    }
    const bool whole = rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= float(width()) && rect.y + rect.height >= float(height());
    if (whole) _opaque = true;
}

void RenderTexture::dropTarget() {
    // Names from a context that is gone are only forgotten, since in a newer context the same
    // numbers may belong to other objects.
    if (_framebuffer && gl::contextAlive(_serial)) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_depthStencil);
        glDeleteTextures(1, &_color);
    }
    _framebuffer = _depthStencil = _color = 0;
    _serial = 0;
}

uint32_t RenderTexture::glTexture() {
    if (!gl::makeCurrent()) return 0;
    if (_serial != gl::contextSerial()) dropTarget();
    if (_framebuffer) {
        // The wrap mode can change at any time, so it is compared at each use and sent only when
        // it differs.
        if (_appliedWrapMode != wrapMode) {
            glBindTexture(GL_TEXTURE_2D, _color);
            applyWrapMode(wrapMode);
            _appliedWrapMode = wrapMode;
        }
        return _color;
    }
    _serial = gl::contextSerial();
    _opaque = false;  // made clear
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is one mip level, and GL's default minifying filter expects a full chain, without
    // which the texture would not sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    applyWrapMode(wrapMode);
    _appliedWrapMode = wrapMode;
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Leaves the frame buffer at 0, so the next call tries again.
        dropTarget();
        return 0;
    }
    // glClear obeys the scissor and the write masks, so settings left by earlier drawing would
    // leave parts of the new target undefined. The new frame buffer stays bound afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return _color;
}

}  // namespace engine
