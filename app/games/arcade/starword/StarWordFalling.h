#pragma once
// What falls in StarWord: the launcher's weighted drops (wrong letters, enemy ships, the missing
// letter, asteroids), the falling objects themselves, the enemy ship's fire, the background planets
// and the shredder below the play area. Motion is in world units per second.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class StarWordProjectiles : public engine::Component {
public:
    static constexpr const char* kTemplates[4] = {"Games/StarWord/InCorrectLetter", "Games/StarWord/Space_ship_bad",
                                                  "Games/StarWord/CorrectLetter", "Games/StarWord/Asteroid"};

    float yPosProjectileLauncher = 15;
    float xPosProjectilePosition = 0;
    float randomStartPos = 0;

    void Start() override;
    void Launch();

    // A template's weight by its name; unknown templates weigh nothing.
    static int32_t weightOf(const std::string& name);
};

class StarWord_Projectile : public engine::Component {
public:
    float size = 0;
    float speed = 0;
    bool shrinking = false;
    float time = 0;
    float birdTimer = 0;
    float swayCentre = 0;
    float hozSpeed = 0.2f;
    float ampHoz = 3;

    // Shared by the class.
    static inline std::string missingLetter;
    static inline int32_t birdWeight = 300;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void _showLetter();
    void _setUp();
    void _sway(float frequency);
    bool _ready = false;
};

class StarWordSpaceShipBad : public engine::Component {
public:
    void Start() override;
};

class StarWordLaser : public engine::Component {
public:
    float movementSpeed = 40;

    void Start() override;
    void Update() override;
    void OnBecameInvisible() override;
};

class StarWordPlanetPlacement : public engine::Component {
public:
    float screenWidthInVectors = 0;

    void Start() override;
    void place();
};

class StarWordPlanetProperty : public engine::Component {
public:
    float speed = 0;

    void Start() override { speed = 5; }
    void Update() override;
};

// The 3D camera of StarWord frames the play from under the ship to above the enemy ships' hover
// height (about 8 units up), below the top bar and the description: the shared camera's view ends
// under 6 units, so a hovering enemy would shoot from off screen.
class StarWordView : public engine::Component {
public:
    static constexpr float kHalfHeight = 11;
    static constexpr float kCentreY = 4.5f;

    void Awake() override;
};

class Shredder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

namespace StarWordScene {
// Every falling object and planet leaves the scene.
void clearFalling();
// World x of the visible right edge through the 3D camera.
float rightEdge();
}  // namespace StarWordScene
