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
    // Nearest sampling in place of a texture's own filter: [repeats]
    GLuint nearestSamplers[2] = {};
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
    glGenSamplers(2, p.nearestSamplers);
    for (int repeats = 0; repeats < 2; ++repeats) {
        const GLuint sampler = p.nearestSamplers[repeats];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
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

// Blending leaves every target holding its colour multiplied by its alpha: a colour c at alpha a over
// a clear pixel leaves c * a, with alpha a. A render texture drawn in turn is blended as such, its tint
// multiplied by its alpha likewise, so that its alpha counts once: it shows what was drawn into it as
// that would have shown drawn there directly.
bool holdsPremultipliedColour(const Texture* texture) { return dynamic_cast<const RenderTexture*>(texture) != nullptr; }

Color premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

void bindTarget(uint32_t framebuffer, int32_t w, int32_t h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, w, h);
}

// The corners of whole triangles among `count` vertices: `indices` less the triangles naming a vertex
// that is not there, or, without indices, the vertices in threes.
std::vector<uint32_t> triangleCorners(size_t count, const std::vector<int32_t>& indices) {
    std::vector<uint32_t> corners;
    if (indices.empty()) {
        corners.resize(count - count % 3);
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = static_cast<uint32_t>(i);
        return corners;
    }
    corners.reserve(indices.size());
    const auto n = static_cast<int32_t>(count);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        corners.insert(corners.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    }
    return corners;
}

// True when every triangle maps the texture's texels one to one onto pixels, upright, with texel
// centres on pixel centres (text at its own size, a picture at its own): sampled there, a blend of
// the texels around a pixel is the one texel under it, so nearest sampling draws the same.
bool texelsOnPixelCentres(const Texture& texture, const std::vector<Vertex>& v, const std::vector<uint32_t>& corners) {
    constexpr float kSlack = 1e-3f;
    const float tw = float(texture.width()), th = float(texture.height());
    auto whole = [](float value) { return std::fabs(value - std::round(value)) < kSlack; };
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vertex &a = v[corners[i]], &b = v[corners[i + 1]], &c = v[corners[i + 2]];
        if (a.w != 1 || b.w != 1 || c.w != 1) return false;
        const Vector2 p1 = b.position - a.position, p2 = c.position - a.position;
        const Vector2 t1{(b.uv.x - a.uv.x) * tw, (b.uv.y - a.uv.y) * th}, t2{(c.uv.x - a.uv.x) * tw, (c.uv.y - a.uv.y) * th};
        const float area = p1.x * p2.y - p1.y * p2.x;
        if (std::fabs(area) < kSlack) continue;  // covers no pixel
        // Texels per pixel along x and y.
        const float dudx = (t1.x * p2.y - t2.x * p1.y) / area, dudy = (t2.x * p1.x - t1.x * p2.x) / area;
        const float dvdx = (t1.y * p2.y - t2.y * p1.y) / area, dvdy = (t2.y * p1.x - t1.y * p2.x) / area;
        if (std::fabs(dudx - 1) > kSlack || std::fabs(dudy) > kSlack || std::fabs(dvdx) > kSlack || std::fabs(dvdy - 1) > kSlack) {
            return false;
        }
        if (!whole(a.uv.x * tw - a.position.x) || !whole(a.uv.y * th - a.position.y)) return false;
    }
    return true;
}

// The pixels a draw may touch: its vertices' bounds within its clip, out to whole pixels.
PixelBox touchedPixels(const PaintOp& op) {
    if (op.vertices.empty()) return {0, 0, 0, 0};
    float x0 = op.vertices[0].position.x, x1 = x0, y0 = op.vertices[0].position.y, y1 = y0;
    for (const Vertex& v : op.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    PixelBox box = pixelBox({x0, y0, x1 - x0, y1 - y0}, op.width, op.height);
    if (op.clip) {
        const PixelBox clip = pixelBox(*op.clip, op.width, op.height);
        const GLint left = std::max(box.x, clip.x), bottom = std::max(box.y, clip.y);
        const GLint right = std::min(box.x + box.width, clip.x + clip.width), top = std::min(box.y + box.height, clip.y + clip.height);
        box = {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
    }
    return box;
}

// The pixels that a draw of a layer hides for certain.
struct Cover {
    size_t index;  // the draw's place in the layer
    PixelBox pixels;
};

// The whole pixels that two triangles of an opaque draw, when they fill one upright rectangle,
// cover for certain: those lying wholly inside it, within the draw's clip.
std::optional<PixelBox> coveredByQuad(const PaintOp& op, size_t first) {
    uint32_t ids[4];
    size_t distinct = 0;
    for (size_t i = first; i < first + 6; ++i) {
        if (std::find(ids, ids + distinct, op.indices[i]) != ids + distinct) continue;
        if (distinct == 4) return std::nullopt;
        ids[distinct++] = op.indices[i];
    }
    if (distinct != 4) return std::nullopt;
    float x0 = op.vertices[ids[0]].position.x, x1 = x0, y0 = op.vertices[ids[0]].position.y, y1 = y0;
    for (uint32_t id : ids) {
        x0 = std::min(x0, op.vertices[id].position.x);
        x1 = std::max(x1, op.vertices[id].position.x);
        y0 = std::min(y0, op.vertices[id].position.y);
        y1 = std::max(y1, op.vertices[id].position.y);
    }
    // Each vertex a corner (0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right), each corner once.
    auto corner = [&](uint32_t id) {
        const Vector2 p = op.vertices[id].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return -1;
        return (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
    };
    int seen = 0;
    for (uint32_t id : ids) {
        const int c = corner(id);
        if (c < 0) return std::nullopt;
        seen |= 1 << c;
    }
    if (seen != 15 || x0 == x1 || y0 == y1) return std::nullopt;
    // Two triangles fill the rectangle when each leaves out a corner opposite the other's.
    int leftOut[2];
    for (int t = 0; t < 2; ++t) {
        const size_t at = first + 3 * size_t(t);
        const int a = corner(op.indices[at]), b = corner(op.indices[at + 1]), c = corner(op.indices[at + 2]);
        if (a == b || b == c || a == c) return std::nullopt;
        leftOut[t] = 6 - a - b - c;
    }
    if (leftOut[0] + leftOut[1] != 3) return std::nullopt;
    PixelBox box{static_cast<GLint>(std::ceil(x0)), static_cast<GLint>(std::ceil(y0)), 0, 0};
    GLint right = static_cast<GLint>(std::floor(x1)), top = static_cast<GLint>(std::floor(y1));
    if (op.clip) {
        const PixelBox clip = pixelBox(*op.clip, op.width, op.height);
        box.x = std::max(box.x, clip.x);
        box.y = std::max(box.y, clip.y);
        right = std::min(right, clip.x + clip.width);
        top = std::min(top, clip.y + clip.height);
    }
    if (right <= box.x || top <= box.y) return std::nullopt;
    box.width = right - box.x;
    box.height = top - box.y;
    return box;
}

// What an opaque draw covers: each of its upright rectangles large enough to be worth cutting
// away from what lies behind.
void addCovers(const PaintOp& op, size_t index, std::vector<Cover>& covers) {
    constexpr GLsizei kLeastSide = 32;
    if (!op.opaque || op.pass != PaintOp::Pass::Draw || op.maskLevel > 0) return;
    for (size_t first = 0; first + 6 <= op.indices.size(); first += 6) {
        const auto covered = coveredByQuad(op, first);
        if (covered && covered->width >= kLeastSide && covered->height >= kLeastSide) covers.push_back({index, *covered});
    }
}

// Adds the parts of `box` outside `cut` to `parts`: up to four bands around it.
void subtract(const PixelBox& box, const PixelBox& cut, std::vector<PixelBox>& parts) {
    const GLint left = std::max(box.x, cut.x), right = std::min(box.x + box.width, cut.x + cut.width);
    const GLint bottom = std::max(box.y, cut.y), top = std::min(box.y + box.height, cut.y + cut.height);
    if (right <= left || top <= bottom) {
        parts.push_back(box);
        return;
    }
    if (bottom > box.y) parts.push_back({box.x, box.y, box.width, bottom - box.y});
    if (top < box.y + box.height) parts.push_back({box.x, top, box.width, box.y + box.height - top});
    if (left > box.x) parts.push_back({box.x, bottom, left - box.x, top - bottom});
    if (right < box.x + box.width) parts.push_back({right, bottom, box.x + box.width - right, top - bottom});
}

// The parts of the pixels a draw touches that no opaque rectangle drawn after it covers; none when
// it is wholly hidden. Cut into too many parts, it is drawn whole.
std::vector<PixelBox> uncoveredParts(const PixelBox& touched, const std::vector<Cover>& covers, size_t index) {
    constexpr size_t kMostParts = 32;
    std::vector<PixelBox> parts{touched}, rest;
    for (const Cover& cover : covers) {
        if (cover.index <= index) continue;
        rest.clear();
        for (const PixelBox& part : parts) subtract(part, cover.pixels, rest);
        parts.swap(rest);
        if (parts.empty()) return parts;
        if (parts.size() > kMostParts) return {touched};
    }
    return parts;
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
    glBindSampler(0, op.nearest && texture ? p->nearestSamplers[op.texture->wrapMode == TextureWrapMode::Repeat] : 0);

    if (op.clip) {
        const PixelBox box = pixelBox(*op.clip, op.width, op.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Blending and the stencil cost the software rasteriser a read of every pixel: opaque draws
    // outside any mask go without them.
    if (op.opaque && op.pass == PaintOp::Pass::Draw) {
        glDisable(GL_BLEND);
    } else if (holdsPremultipliedColour(op.texture)) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
           opaque == other.opaque && nearest == other.nearest && color == other.color && rect == other.rect && indices == other.indices &&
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
    endLayer();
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
    draw.opaque = _opaque;
    draw.nearest = _nearest;
    draw.vertices = std::move(_vertices);
    draw.indices = std::move(_indices);
    _vertices.clear();
    _indices.clear();
    send(std::move(draw));
}

void Painter::clear(Color c) {
    sendLayer();
    takeTurn();
    flush();
    PaintOp clear = op(PaintOp::Kind::Clear);
    clear.color = premultiplied(c);
    send(std::move(clear));
    _maskLevel = 0;
}

void Painter::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices,
                            bool texelsOpaque) {
    if (vertices.empty()) return;
    // Wholly clear triangles change no pixel, mark no mask and test no depth unless they write it;
    // invisible hit areas cost the software rasteriser a full blended pass each frame otherwise.
    if (_depth != DepthMode::TestAndWrite &&
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a <= 0; })) {
        return;
    }
    // A texture being drawn into cannot be read at the same time: what it shows is left out.
    if (auto* target = dynamic_cast<RenderTexture*>(texture); target && target->framebuffer() == _framebuffer && _framebuffer != 0) return;
    std::vector<uint32_t> corners = triangleCorners(vertices.size(), indices);
    if (corners.empty()) return;
    const bool opaque = (texelsOpaque || !texture || texture->isOpaque()) &&
                        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1; });
    // Nearest sampling is cheaper for the software rasteriser than a blend of four texels.
    const bool nearest = texture && texture->filterMode == TextureFilterMode::Bilinear && texelsOnPixelCentres(*texture, vertices, corners);
    std::vector<Vertex> tinted;
    if (holdsPremultipliedColour(texture)) {
        tinted = vertices;
        for (Vertex& v : tinted) v.color = premultiplied(v.color);
    }
    const std::vector<Vertex>& drawn = tinted.empty() ? vertices : tinted;
    if (!_layer) {
        append(texture, drawn, corners, opaque, nearest);
        return;
    }
    PaintOp draw = op(PaintOp::Kind::Draw);
    draw.texture = texture;
    draw.clip = _clip;
    draw.pass = _pass;
    draw.maskLevel = _maskLevel;
    draw.outsideMask = _outsideMask;
    draw.opaque = opaque;
    draw.nearest = nearest;
    draw.vertices = drawn;
    draw.indices = std::move(corners);
    _layer->push_back(std::move(draw));
}

void Painter::append(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& corners, bool opaque,
                     bool nearest) {
    takeTurn();
    if (texture != _texture || opaque != _opaque || nearest != _nearest) flush();
    _texture = texture;
    _opaque = opaque;
    _nearest = nearest;
    waitingPainter() = this;
    const auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t corner : corners) _indices.push_back(base + corner);
}

void Painter::beginLayer() {
    flush();
    if (!_layer) _layer.emplace();
}

void Painter::endLayer() {
    sendLayer();
    _layer.reset();
}

void Painter::sendLayer() {
    if (!_layer || _layer->empty()) return;
    std::vector<PaintOp> draws = std::move(*_layer);
    _layer->clear();
    std::vector<Cover> covers;
    for (size_t i = 0; i < draws.size(); ++i) addCovers(draws[i], i, covers);
    const std::optional<Rect> clip = _clip;
    const Pass pass = _pass;
    const int32_t maskLevel = _maskLevel;
    const bool outsideMask = _outsideMask;
    auto useState = [&](const std::optional<Rect>& c, Pass p, int32_t level, bool outside) {
        if (c == _clip && p == _pass && level == _maskLevel && outside == _outsideMask) return;
        flush();
        _clip = c;
        _pass = p;
        _maskLevel = level;
        _outsideMask = outside;
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        const PaintOp& d = draws[i];
        const PixelBox touched = touchedPixels(d);
        if (touched.width == 0 || touched.height == 0) continue;
        // A mask's shape marks the stencil whatever is drawn over it later.
        const std::vector<PixelBox> parts = d.pass == Pass::Draw ? uncoveredParts(touched, covers, i) : std::vector<PixelBox>{touched};
        for (const PixelBox& part : parts) {
            const bool whole = part.x == touched.x && part.y == touched.y && part.width == touched.width && part.height == touched.height;
            const std::optional<Rect> partClip = whole ? d.clip : Rect{float(part.x), float(part.y), float(part.width), float(part.height)};
            useState(partClip, d.pass, d.maskLevel, d.outsideMask);
            append(d.texture, d.vertices, d.indices, d.opaque, d.nearest);
        }
    }
    flush();
    useState(clip, pass, maskLevel, outsideMask);
}

void Painter::fillRect(Rect r, Color color) {
    const std::vector<Vertex> quad = {{{r.x, r.y}, color, {}}, {{r.x, r.y + r.height}, color, {}},
                                      {{r.x + r.width, r.y + r.height}, color, {}}, {{r.x + r.width, r.y}, color, {}}};
    drawTriangles(nullptr, quad, {0, 1, 2, 0, 2, 3});
}

void Painter::clearRect(Rect r, Color c) {
    sendLayer();
    takeTurn();
    flush();
    PaintOp clear = op(PaintOp::Kind::ClearRect);
    clear.rect = r;
    clear.color = premultiplied(c);
    send(std::move(clear));
}

void Painter::clearDepth(Rect r) {
    sendLayer();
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
