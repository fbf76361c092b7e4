// Projecting and sorting many renderers for one camera, as each frame's drawing does.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraSystem.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Times how long a camera takes to gather its draw items from a scene of sprites or of cubes.
// scatter fills the scene once, untimed, and collect then builds a fresh list from it on every
// iteration; nothing moves in between, so the iterations repeat the same work. The harness has to
// be made before scatter creates its objects.
Camera* scatter(int64_t sprites, int64_t cubes) {
    // The fixed seed gives the same scene on each run with the same standard library.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> spread(-8, 8), depth(0, 30);
    auto camera = GameObject::create("Camera")->addComponent<Camera>();
    camera->transform()->setPosition({0, 0, -10});
    auto picture = Sprite::create(std::make_shared<Texture>(64, 64));
    for (int64_t i = 0; i < sprites; ++i) {
        auto* s = GameObject::create("Sprite")->addComponent<SpriteRenderer>();
        s->sprite = picture;
        // Braces evaluate their elements from left to right, so the order of the random draws is
        // fixed.
        s->transform()->setPosition({spread(random), spread(random), depth(random)});
    }
    for (int64_t i = 0; i < cubes; ++i) {
        GameObject* cube = createPrimitive(PrimitiveType::Cube);
        cube->transform()->setPosition({spread(random), spread(random), depth(random)});
        // Turns of up to 80 degrees either way about x and y.
        cube->transform()->setEulerAngles({spread(random) * 10, spread(random) * 10, 0});
    }
    return camera;
}

void collect(benchmark::State& state, int64_t sprites, int64_t cubes) {
    engine::testing::Harness harness;
    Camera* camera = scatter(sprites, cubes);
    size_t items = 0;
    for (auto _ : state) {
        // Made inside the loop so that each pass starts from an empty list; its construction and
        // destruction are therefore timed too.
        DrawList list(camera->view());
        CameraSystem::collect(*camera, list);
        items = list.itemCount();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
    // Counts the objects placed, while the counter above reports the entries the list ended up
    // with.
    state.SetItemsProcessed(state.iterations() * (sprites + cubes));
}

void BM_ProjectAndSortSprites(benchmark::State& state) { collect(state, state.range(0), 0); }
void BM_ProjectAndSortCubes(benchmark::State& state) { collect(state, 0, state.range(0)); }

}  // namespace

BENCHMARK(BM_ProjectAndSortSprites)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_ProjectAndSortCubes)->Arg(100)->Arg(1000);
