#include "engine/render/Painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// One vertex program serves every kind: plain and textured triangles, text from its atlas, and 3D meshes
// (their shading is in their vertex colours). Mask shapes leave out the pixels they do not cover.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 depthAndW;
uniform vec2 targetSize;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec2 ndc = position / targetSize * 2.0 - 1.0;
    float w = depthAndW.y;
    gl_Position = vec4(ndc * w, depthAndW.x * w, w);
    vColor = color;
    vUv = uv;
}
)";

// The fragment program comes in one variant per kind of draw rather than branching on uniforms:
// the software rasteriser runs both sides of a branch for every pixel.
constexpr const char* kFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    vec4 c = vColor;
#if TEXTURED
    c *= texture(picture, vUv);
#endif
#if COVERAGE_ONLY
    if (c.a <= 0.0) discard;
#endif
    fragment = c;
}
)";

struct Program {
    GLuint id = 0;
    GLint targetSize = -1, picture = -1;
};

struct Pipeline {
    uint64_t serial = 0;
    Program programs[2][2];  // [textured][coverage only]
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

// Never destroyed: its objects belong to the context, which frees them.
Pipeline& pipelineState() {
    static Pipeline* p = new Pipeline();
    return *p;
}

// The painter whose draw is waiting; another painter sends it first, so that draws keep their order.
Painter*& waitingPainter() {
    static Painter* waiting = nullptr;
    return waiting;
}

GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::logError(std::string("Drawing: a shader does not compile: ") + log);
    }
    return shader;
}

Program link(bool textured, bool coverageOnly) {
    const std::string fragment = std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") +
                                 "\n#define COVERAGE_ONLY " + (coverageOnly ? "1" : "0") + kFragmentShader;
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, fragment);
    Program program;
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glLinkProgram(program.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    program.targetSize = glGetUniformLocation(program.id, "targetSize");
    program.picture = glGetUniformLocation(program.id, "picture");
    glUseProgram(program.id);
    glUniform1i(program.picture, 0);
    return program;
}

Pipeline* pipeline() {
    if (!gl::makeCurrent()) return nullptr;
    Pipeline& p = pipelineState();
    if (p.serial == gl::contextSerial()) return &p;
    p = {};
    p.serial = gl::contextSerial();
    for (int textured = 0; textured < 2; ++textured)
        for (int coverageOnly = 0; coverageOnly < 2; ++coverageOnly)
            p.programs[textured][coverageOnly] = link(textured, coverageOnly);
    glGenVertexArrays(1, &p.vertexArray);
    glBindVertexArray(p.vertexArray);
    glGenBuffers(1, &p.vertexBuffer);
    glGenBuffers(1, &p.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, p.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 4, offsetof(Vertex, color));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 2, offsetof(Vertex, depth));
    static_assert(offsetof(Vertex, w) == offsetof(Vertex, depth) + sizeof(float));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return &p;
}

// Targets whose depth and stencil are logically cleared but not yet written: most frames never test
// depth or a mask, and the software rasteriser pays for every cleared pixel. The first draw or clear
// that needs them clears them for real.
std::set<uint32_t>& depthStencilClearsWaiting() {
    static auto* waiting = new std::set<uint32_t>();
    static uint64_t serial = 0;
    if (serial != gl::contextSerial()) {
        waiting->clear();
        serial = gl::contextSerial();
    }
    return *waiting;
}

void clearDepthStencilIfWaiting(uint32_t framebuffer) {
    if (depthStencilClearsWaiting().erase(framebuffer) == 0) return;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Whole pixels of a rectangle, limited to the target; y up as GL counts.
struct PixelBox {
    GLint x, y;
    GLsizei width, height;
};

PixelBox pixelBox(Rect r, int32_t targetW, int32_t targetH) {
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, targetW);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, targetH);
    const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.width)), 0, targetW);
    const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.height)), 0, targetH);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

void bindTarget(uint32_t framebuffer, int32_t w, int32_t h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, w, h);
}

// The recording that painters send to, when one is open.
PaintRecording*& openRecording() {
    static PaintRecording* open = nullptr;
    return open;
}

GLint contentReference(const PaintOp& op) { return op.outsideMask && op.maskLevel > 0 ? op.maskLevel - 1 : op.maskLevel; }

void executeDraw(const PaintOp& op) {
    Pipeline* p = pipeline();
    GLuint texture = 0;
    if (p && op.texture) texture = op.texture->glTexture();
    if (!p || (op.texture && !texture)) return;
    bindTarget(op.framebuffer, op.width, op.height);
    if (op.depth != DepthMode::Off || op.pass != PaintOp::Pass::Draw || op.maskLevel > 0) clearDepthStencilIfWaiting(op.framebuffer);
    const Program& program = p->programs[texture != 0][op.pass != PaintOp::Pass::Draw];
    glUseProgram(program.id);
    glBindVertexArray(p->vertexArray);
    glUniform2f(program.targetSize, float(op.width), float(op.height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);

    if (op.clip) {
        const PixelBox box = pixelBox(*op.clip, op.width, op.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Blending and the stencil cost the software rasteriser a read of every pixel: opaque draws
    // outside any mask go without them.
    const bool opaque = (!op.texture || op.texture->isOpaque()) &&
                        std::all_of(op.vertices.begin(), op.vertices.end(), [](const Vertex& v) { return v.color.a >= 1; });
    if (opaque && op.pass == PaintOp::Pass::Draw) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (op.depth == DepthMode::Off) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        // Opaque draws come from the nearest, so of two at one depth the first stays; what only tests
        // depth still draws on a surface at its own depth.
        glDepthFunc(op.depth == DepthMode::TestAndWrite ? GL_LESS : GL_LEQUAL);
        glDepthMask(op.depth == DepthMode::TestAndWrite ? GL_TRUE : GL_FALSE);
    }
    if (op.pass == PaintOp::Pass::Draw && op.maskLevel == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
    }
    glStencilMask(0xFF);
    switch (op.pass) {
        case PaintOp::Pass::Draw:
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_EQUAL, contentReference(op), 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case PaintOp::Pass::Mark:
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_EQUAL, op.maskLevel, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case PaintOp::Pass::Unmark:
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_EQUAL, op.maskLevel, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
    // A mask's shape marks every pixel it covers, hidden or not by what is in front.
    if (op.pass != PaintOp::Pass::Draw) glDisable(GL_DEPTH_TEST);

    glBindBuffer(GL_ARRAY_BUFFER, p->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(op.vertices.size() * sizeof(Vertex)), op.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(op.indices.size() * sizeof(uint32_t)), op.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(op.indices.size()), GL_UNSIGNED_INT, nullptr);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

void executeClear(const PaintOp& op) {
    if (!pipeline()) return;
    bindTarget(op.framebuffer, op.width, op.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(op.color.r, op.color.g, op.color.b, op.color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    depthStencilClearsWaiting().insert(op.framebuffer);
}

void executeClearRect(const PaintOp& op) {
    const PixelBox box = pixelBox(op.rect, op.width, op.height);
    if (box.width == 0 || box.height == 0 || !pipeline()) return;
    bindTarget(op.framebuffer, op.width, op.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(op.color.r, op.color.g, op.color.b, op.color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void executeClearDepth(const PaintOp& op) {
    const PixelBox box = pixelBox(op.rect, op.width, op.height);
    if (box.width == 0 || box.height == 0 || !pipeline()) return;
    if (depthStencilClearsWaiting().contains(op.framebuffer)) return;  // the whole depth is cleared at first use
    bindTarget(op.framebuffer, op.width, op.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void execute(const PaintOp& op) {
    switch (op.kind) {
        case PaintOp::Kind::Draw: executeDraw(op); break;
        case PaintOp::Kind::Clear: executeClear(op); break;
        case PaintOp::Kind::ClearRect: executeClearRect(op); break;
        case PaintOp::Kind::ClearDepth: executeClearDepth(op); break;
    }
}

}  // namespace

bool PaintOp::operator==(const PaintOp& other) const {
    return kind == other.kind && framebuffer == other.framebuffer && width == other.width && height == other.height &&
           texture == other.texture && textureVersion == other.textureVersion && clip == other.clip &&
           depth == other.depth && pass == other.pass && maskLevel == other.maskLevel && outsideMask == other.outsideMask &&
           color == other.color && rect == other.rect && indices == other.indices &&
           vertices.size() == other.vertices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}

PaintRecording::~PaintRecording() { end(); }

void PaintRecording::begin() {
    if (Painter* waiting = waitingPainter()) waiting->flush();
    _ops.clear();
    openRecording() = this;
}

void PaintRecording::end() {
    if (openRecording() != this) return;
    if (Painter* waiting = waitingPainter()) waiting->flush();
    openRecording() = nullptr;
}

void PaintRecording::replay() const {
    for (const PaintOp& op : _ops) execute(op);
}

Painter::Painter() : Painter(gl::screenFramebuffer(), gl::screenWidth(), gl::screenHeight()) {}

Painter::Painter(uint32_t framebuffer, int32_t width, int32_t height) : _framebuffer(framebuffer), _width(width), _height(height) {}

Painter::~Painter() {
    flush();
    if (waitingPainter() == this) waitingPainter() = nullptr;
}

void Painter::takeTurn() {
    if (Painter* waiting = waitingPainter(); waiting && waiting != this) waiting->flush();
}

PaintOp Painter::op(PaintOp::Kind kind) const {
    PaintOp op;
    op.kind = kind;
    op.framebuffer = _framebuffer;
    op.width = _width;
    op.height = _height;
    return op;
}

void Painter::send(PaintOp&& op) {
    if (PaintRecording* recording = openRecording()) {
        recording->_ops.push_back(std::move(op));
        return;
    }
    execute(op);
}

void Painter::flush() {
    if (waitingPainter() == this) waitingPainter() = nullptr;
    if (_indices.empty()) return;
    PaintOp draw = op(PaintOp::Kind::Draw);
    draw.texture = _texture;
    draw.textureVersion = _texture ? _texture->version() : 0;
    draw.clip = _clip;
    draw.depth = _depth;
    draw.pass = _pass;
    draw.maskLevel = _maskLevel;
    draw.outsideMask = _outsideMask;
    draw.vertices = std::move(_vertices);
    draw.indices = std::move(_indices);
    _vertices.clear();
    _indices.clear();
    send(std::move(draw));
}

void Painter::clear(Color c) {
    takeTurn();
    flush();
    PaintOp clear = op(PaintOp::Kind::Clear);
    clear.color = c;
    send(std::move(clear));
    _maskLevel = 0;
}

void Painter::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices) {
    if (vertices.empty()) return;
    // Wholly clear triangles change no pixel, mark no mask and test no depth unless they write it;
    // invisible hit areas cost the software rasteriser a full blended pass each frame otherwise.
    if (_depth != DepthMode::TestAndWrite &&
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a <= 0; })) {
        return;
    }
    // A texture being drawn into cannot be read at the same time: what it shows is left out.
    if (auto* target = dynamic_cast<RenderTexture*>(texture); target && target->framebuffer() == _framebuffer && _framebuffer != 0) return;
    takeTurn();
    if (texture != _texture) flush();
    _texture = texture;
    waitingPainter() = this;
    const auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    if (indices.empty()) {
        const size_t whole = vertices.size() - vertices.size() % 3;
        for (size_t i = 0; i < whole; ++i) _indices.push_back(base + static_cast<uint32_t>(i));
        return;
    }
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < whole; i += 3) {
        const int32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const auto n = static_cast<int32_t>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        _indices.insert(_indices.end(), {base + uint32_t(a), base + uint32_t(b), base + uint32_t(c)});
    }
}

void Painter::fillRect(Rect r, Color color) {
    const std::vector<Vertex> quad = {{{r.x, r.y}, color, {}}, {{r.x, r.y + r.height}, color, {}},
                                      {{r.x + r.width, r.y + r.height}, color, {}}, {{r.x + r.width, r.y}, color, {}}};
    drawTriangles(nullptr, quad, {0, 1, 2, 0, 2, 3});
}

void Painter::clearRect(Rect r, Color c) {
    takeTurn();
    flush();
    PaintOp clear = op(PaintOp::Kind::ClearRect);
    clear.rect = r;
    clear.color = c;
    send(std::move(clear));
}

void Painter::clearDepth(Rect r) {
    takeTurn();
    flush();
    PaintOp clear = op(PaintOp::Kind::ClearDepth);
    clear.rect = r;
    send(std::move(clear));
}

void Painter::setClip(std::optional<Rect> clip) {
    if (clip == _clip) return;
    flush();
    _clip = clip;
}

void Painter::setDepthMode(DepthMode mode) {
    if (mode == _depth) return;
    flush();
    _depth = mode;
}

void Painter::beginMask() {
    flush();
    _pass = Pass::Mark;
}

void Painter::endMask() {
    flush();
    _pass = Pass::Draw;
    ++_maskLevel;
}

void Painter::beginUnmask() {
    flush();
    _pass = Pass::Unmark;
}

void Painter::endUnmask() {
    flush();
    _pass = Pass::Draw;
    if (_maskLevel > 0) --_maskLevel;
}

void Painter::setOutsideMask(bool outside) {
    if (outside == _outsideMask) return;
    flush();
    _outsideMask = outside;
}

}  // namespace engine
