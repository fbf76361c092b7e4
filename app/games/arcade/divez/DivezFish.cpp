/*
 * Swims the fish and turns them round. BobbingFish moves its object along two sines about its
 * starting place; DivezController reads the resulting x and sets the flip flag on the animator of
 * the fish's parent. Only the first four fish found 0.4 s after the controller's start are turned.
 */
#include "app/games/arcade/divez/DivezFish.h"

#include <cmath>

#include "app/framework/Shuffle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
// Random floats with both bounds included.
float between(float min, float max) { return Shuffle::random(min, max, 100); }
}  // namespace

void BobbingFish::Start() {
    tempPos = transform()->localPosition();
    ampVer = between(-1, 1);
    hozSpeed = between(0.5f, 1);
    verSpeed = between(0.5f, 1);
    // Negative, so a fish first swims left, the way it faces. The size of at least 6 passes turnAt
    // (5.9), so a fish resting at x 0 reaches both turns.
    ampHoz = between(-7, -6);
}

void BobbingFish::Update() {
    time += static_cast<float>(engine::Time::deltaTime());
    sineHoz = ampHoz * std::sin(time * hozSpeed);
    sineVer = ampVer * std::sin(time * verSpeed);
    transform()->setLocalPosition({tempPos.x + sineHoz, tempPos.y + sineVer, tempPos.z});
}

void DivezController::Start() {
    invoke("School", 0.4, [this] {
        school.clear();
        for (engine::GameObject* fish : engine::GameObject::findGameObjectsWithTag("Player")) school.emplace_back(fish);
        gameStarted = true;
    });
}

void DivezController::Update() {
    if (!gameStarted) return;
    float* places[] = {&position1, &position2, &position3, &position4};
    for (size_t i = 0; i < school.size() && i < 4; ++i) {
        engine::GameObject* fish = school[i].get();
        engine::Transform* parent = fish ? fish->transform()->parent() : nullptr;
        auto* animator = parent ? parent->gameObject()->getComponent<engine::Animator>() : nullptr;
        if (!animator) continue;
        *places[i] = fish->transform()->localPosition().x;
        // Between the two limits the flag keeps its value: at x = 6 it turns false and stays so
        // until x falls below -5.9.
        if (*places[i] > turnAt && animator->getBool("FlipRight")) animator->setBool("FlipRight", false);
        if (*places[i] < -turnAt && !animator->getBool("FlipRight")) animator->setBool("FlipRight", true);
    }
}
