// Fixed steps of a scene full of bodies falling into a box, in 2D and in 3D.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Measures the cost of one physics step with many bodies in contact. Both benchmarks lay the
// bodies out in a grid with small gaps, run 50 untimed steps so that they fall and touch, then
// time single steps of the same, still evolving world. The 2D bodies land between a floor whose
// top is at y = 0 and two side walls; the 3D ones land on a floor alone.
void walls2D() {
    auto wall = [](Vector2 at, Vector2 size) {
        auto* go = GameObject::create("Wall");
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider2D>()->setSize(size);
    };
    wall({0, -1}, {60, 2});
    wall({-30, 30}, {2, 60});
    wall({30, 30}, {2, 60});
}

void BM_Step2D(benchmark::State& state) {
    testing::Harness harness;
    walls2D();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::create("Body");
        // Rows of 50, one unit apart: i = 73 is column 23 of row 1, at (-2, 3). Even 1000 bodies
        // reach only y = 21, well below the walls' tops.
        go->transform()->setPosition({static_cast<float>(i % 50) - 25.0f, 2.0f + static_cast<float>(i / 50)});
        go->addComponent<Rigidbody2D>();
        // Since a row holds an even number of bodies, each column starts with a single shape.
        if (i % 2) go->addComponent<CircleCollider2D>()->setRadius(0.4f);
        else go->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
    }
    harness.step(50, Runtime::fixedDeltaTime());  // let them pile up
    for (auto _ : state) harness.step(1, Runtime::fixedDeltaTime());
    // Counts body-steps, so that the rate can be compared between body counts.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Step2D)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Step3D(benchmark::State& state) {
    testing::Harness harness;
    auto* floor = GameObject::create("Floor");
    floor->transform()->setPosition({0, -1, 0});
    floor->addComponent<BoxCollider>()->setSize({60, 2, 60});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::create("Body");
        // Layers of 20 by 20: i = 450 is column 10, row 2 of layer 1, at (0, 2, -8). A diameter of
        // 0.9 leaves a gap of 0.1 between neighbours.
        go->transform()->setPosition({static_cast<float>(i % 20) - 10.0f, 1.0f + static_cast<float>(i / 400),
                                      static_cast<float>((i / 20) % 20) - 10.0f});
        go->addComponent<Rigidbody>();
        go->addComponent<SphereCollider>()->setRadius(0.45f);
    }
    harness.step(50, Runtime::fixedDeltaTime());
    for (auto _ : state) harness.step(1, Runtime::fixedDeltaTime());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Step3D)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
