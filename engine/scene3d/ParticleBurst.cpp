/*
 * Emits particles in all directions, moves and ages them at each Update and draws each as a square
 * facing the camera. `_particles` is the state everything shares: emit appends to it, simulate
 * moves and removes, worldBounds and draw read it. Positions are kept in world space, so moving
 * the object does not carry along particles already emitted.
 */
#include "engine/scene3d/ParticleBurst.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Material.h"

namespace engine {

namespace {

// A white disc with a soft edge, for particles without a texture.
Texture* dotTexture() {
    static const std::shared_ptr<Texture> dot = [] {
        const int32_t n = 32;
        auto t = std::make_shared<Texture>(n, n);
        for (int32_t y = 0; y < n; ++y) {
            for (int32_t x = 0; x < n; ++x) {
                // Pixel centres are mapped to -1 to 1: x = 0 becomes -0.96875 and x = 31 becomes
                // 0.96875.
                const float dx = (float(x) + 0.5f) / float(n) * 2 - 1, dy = (float(y) + 0.5f) / float(n) * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Opaque out to a radius of 0.75, then fading to nothing at 1: a radius of 0.9
                // gives an alpha of 0.4.
                t->setPixel(x, y, {1, 1, 1, math::clamp01((1 - r) * 4)});
            }
        }
        t->apply();
        return t;
    }();
    return dot.get();
}

}  // namespace

void ParticleBurst::Start() {
    if (playOnAwake) play();
}

void ParticleBurst::Update() {
    // Returning early on an empty list keeps `destroyWhenDone` from destroying an object that has
    // not emitted yet; only the Update that ends the last particle does so.
    if (_particles.empty()) return;
    simulate(static_cast<float>(Time::deltaTime()));
    if (_particles.empty() && destroyWhenDone) destroy(gameObject());
}

void ParticleBurst::play() { emit(count); }

void ParticleBurst::emit(int32_t particles) {
    // Seeding happens once for the component, not for each burst: a second burst continues the
    // random sequence, and changing `seed` after the first emit has no effect.
    if (!_seeded) {
        _random.seed(useRandomSeed ? std::random_device{}() : seed);
        _seeded = true;
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const Vector3 origin = transform()->position();
    for (int32_t i = 0; i < particles; ++i) {
        // An even spread over the sphere of directions.
        const float z = unit(_random);
        const float angle = unit(_random) * 3.14159265f;
        // Slices of a sphere of equal height have equal area, so an even z with an even angle
        // favours no direction. `ring` is the circle's radius at that height: z = 0.6 gives 0.8.
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vector3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
        _particles.push_back({origin, direction * speed, 0});
    }
}

void ParticleBurst::simulate(float seconds) {
    for (Particle& p : _particles) {
        // Velocity changes before position, so gravity already counts in the first step: from
        // rest, 0.1 s at -9.81 gives a speed of -0.981 and a move of -0.0981.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    std::erase_if(_particles, [&](const Particle& p) { return p.age >= lifetime; });
}

bool ParticleBurst::worldBounds(Vector3& centre, float& radius) const {
    if (_particles.empty()) return false;
    Vector3 lo = _particles.front().position, hi = lo;
    for (const Particle& p : _particles) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
    }
    centre = (lo + hi) / 2;
    // Half the box's diagonal reaches every particle's centre. The corners of a square lie about
    // 0.71 x size further out, which the added `size` covers.
    radius = Vector3::distance(lo, hi) / 2 + size;
    return true;
}

void ParticleBurst::draw(DrawList& list) {
    const CameraView& view = list.view();
    const Material& material = drawMaterial();
    Texture* texture = material.mainTexture ? material.mainTexture.get() : dotTexture();
    const Vector3 right = view.rotation * Vector3{1, 0, 0}, up = view.rotation * Vector3{0, 1, 0};
    const float half = size / 2;
    for (const Particle& p : _particles) {
        // The test avoids dividing by zero for a particle drawn before simulate has removed it.
        const Color c = Color::lerp(startColor, endColor, lifetime > 0 ? p.age / lifetime : 1) * material.color;
        const WorldVertex bl{p.position - right * half - up * half, c, {0, 0}};
        const WorldVertex br{p.position + right * half - up * half, c, {1, 0}};
        const WorldVertex tr{p.position + right * half + up * half, c, {1, 1}};
        const WorldVertex tl{p.position - right * half + up * half, c, {0, 1}};
        const WorldVertex quad[6] = {bl, br, tr, bl, tr, tl};
        // Each particle is an item with its own depth, so particles sort among each other and with
        // other objects.
        list.beginItem(sortingOrder, list.depthOf(p.position));
        list.addTriangles(texture, quad, 6);
    }
}

}  // namespace engine
