#pragma once
// A burst of particles: `count` squares leave the object's position at once in random directions
// at `speed`, fall with `gravity`, fade from `startColor` to `endColor` and end after `lifetime`
// seconds (scaled time). They face the camera and are drawn with the material's texture, else as
// round dots. Bursts are made by play() (at start when `playOnAwake`) and emit(); with
// `useRandomSeed` off the directions come from `seed`, the same every time.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
};

class ParticleBurst : public Renderer {
public:
    int32_t count = 20;
    float lifetime = 1;
    float speed = 3;
    float size = 0.2f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    Vector3 gravity{0, -9.81f, 0};
    bool playOnAwake = true;
    bool useRandomSeed = true;
    uint32_t seed = 1;
    bool destroyWhenDone = false;

    void Start() override;
    void Update() override;

    void play();
    void emit(int32_t particles);
    void stop() { _particles.clear(); }
    bool isAlive() const { return !_particles.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Moves the particles on by `seconds`.
    void simulate(float seconds);

    bool worldBounds(Vector3& centre, float& radius) const override;
    void draw(DrawList& list) override;

private:
    std::vector<Particle> _particles;
    std::mt19937 _random;
    bool _seeded = false;
};

}  // namespace engine
