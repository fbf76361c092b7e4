/*
 * Drops weighted random pieces from above, moves them until they are hit or removed, and adds
 * enemy fire, background planets and the camera framing. The launcher makes at most one piece per
 * tick; the piece then sets itself up and falls in its own Update, and a hit only marks it as
 * shrinking so that later frames remove it. Two static values tie this together: the pause flag,
 * and birdWeight, which an enemy ship holds at 0 to stop launches. Objects are told apart by name,
 * so the "(Clone)" suffixes have to match.
 */
#include "app/games/arcade/starword/StarWordFalling.h"

#include <cmath>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/common/WeightedLauncher.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/starword/FSMStarWord.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace {

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }

float roundSpeed() {
    GameEngine* engine = GameEngine::Instance();
    return static_cast<float>(engine ? engine->round_speed : 0);
}

bool paused() { return FSMStarWordStateInit::gamePaused; }

engine::GameObject* sceneRoot() { return engine::GameObject::find("StarWordGame(Clone)"); }

const std::string& nameOf(const engine::Component* component) { return component->gameObject()->name; }

}  // namespace

namespace StarWordScene {

void clearFalling() {
    for (auto* piece : engine::GameObject::findObjectsOfType<StarWord_Projectile>()) engine::destroy(piece->gameObject());
    for (auto* planet : engine::GameObject::findObjectsOfType<StarWordPlanetProperty>()) engine::destroy(planet->gameObject());
}

// With an orthographic half-height of 11 and a 1080 by 1920 target this gives 11 * 1080 / 1920,
// about 6.2. Callers negate the result for the left edge, which fits only a camera centred on x 0.
// Without a camera the result is 0.
float rightEdge() {
    engine::Camera* camera = SceneView::camera();
    if (!camera) return 0;
    return camera->screenToWorldPoint({camera->targetSize().x, 0, 0}).x;
}

}  // namespace StarWordScene

// Launcher.

int32_t StarWordProjectiles::weightOf(const std::string& name) {
    if (name == "InCorrectLetter") return 800;
    if (name == "Space_ship_bad") return StarWord_Projectile::birdWeight;
    if (name == "CorrectLetter") return 1100;
    if (name == "Asteroid") return 1500;
    return 0;
}

void StarWordProjectiles::Start() {
    // Until this has run the range is zero wide, so a launch at 0 s drops at x 0 and the one at
    // 0.7 s is the first to use the full width.
    invoke("FindEdge", 0.4, [this] { xPosProjectilePosition = StarWordScene::rightEdge(); });
    invokeRepeating("Launch", 0, 0.7, [this] { Launch(); });
}

void StarWordProjectiles::Launch() {
    if (paused()) return;
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    std::vector<int32_t> weights;
    for (const char* path : kTemplates) {
        templates.push_back(engine::Resources::load<engine::GameObject>(path));
        weights.push_back(templates.back() ? weightOf(templates.back()->name) : 0);
    }
    const auto picked = WeightedLauncher::pick(weights);
    if (!picked) return;
    randomStartPos = Shuffle::random(-xPosProjectilePosition, xPosProjectilePosition, 1000);
    transform()->setPosition({randomStartPos, yPosProjectileLauncher, 0});
    // While an enemy ship hovers nothing new falls.
    if (StarWord_Projectile::birdWeight == 0) return;
    engine::GameObject* root = sceneRoot();
    engine::GameObject* piece = engine::instantiate(templates[*picked].get(), root ? root->transform() : nullptr);
    // The piece's Start takes this x as the centre of its sway, so the position has to be in place
    // by then.
    piece->transform()->setPosition(transform()->position());
    piece->transform()->setRotation(engine::Quaternion::identity());
    piece->setActive(true);
}

// Falling objects.

void StarWord_Projectile::Start() {
    swayCentre = transform()->position().x;
    // A letter block shows its letter from the moment it appears, not a blank face until its set-up;
    // one given its letter by whoever made it keeps that.
    if (LetterCar::letterOf(gameObject()).empty()) _showLetter();
    invoke("SetUp", 0.3, [this] { _setUp(); });
}

void StarWord_Projectile::_showLetter() {
    const std::string& name = nameOf(this);
    if (name == "CorrectLetter(Clone)") {
        LetterCar::setLetter(gameObject(), missingLetter);
    } else if (name == "InCorrectLetter(Clone)") {
        const std::vector<std::string> pool = WordPuzzle::characters(FSMStarWordStateInit::collection);
        const auto count = static_cast<int32_t>(pool.size());
        // Inner letters of the pool only; a pool too short for that shows a space.
        LetterCar::setLetter(gameObject(), count > 2 ? pool[static_cast<size_t>(Shuffle::random(1, count - 1))] : " ");
    }
}

// Runs 0.3 s after Start; until then speed is 0 and the piece hangs at launch height. A round
// speed of 2 gives 4 + 2 = 6 units per second.
void StarWord_Projectile::_setUp() {
    birdWeight = 300;
    const std::string& name = nameOf(this);
    speed = 4 + roundSpeed();
    if (name == "Asteroid(Clone)") {
        size = Shuffle::random(0.2f, 2.0f, 100);
        if (transform()->childCount() > 0) transform()->children().front()->setLocalScale({size, size, 0});
        if (auto* sphere = getComponent<engine::SphereCollider>()) sphere->setRadius(size);
    }
    _ready = true;
}

// Computes x from the centre instead of adding to it, so no drift builds up: with ampHoz 3 and
// frequency 0.8 a letter stays within 3 units and swings once in about 7.9 s.
void StarWord_Projectile::_sway(float frequency) {
    time += frameTime();
    const engine::Vector3 at = transform()->position();
    transform()->setPosition({swayCentre + ampHoz * std::sin(time * frequency), at.y, at.z});
}

void StarWord_Projectile::Update() {
    const std::string& name = nameOf(this);
    const bool enemy = name == "Space_ship_bad(Clone)";
    // Comes before the pause check, so shrinking also runs on during a pause. With the colliders
    // off the piece takes no further hits; from scale 1 it is gone after about 0.2 s.
    if (shrinking) {
        if (enemy) birdWeight = 300;
        for (auto* collider : gameObject()->getComponentsInChildren<engine::Collider>()) collider->setEnabled(false);
        engine::Vector3 scale = transform()->localScale();
        scale.x -= 5 * frameTime();
        scale.y -= 5 * frameTime();
        if (scale.x < 0) {
            transform()->setLocalScale({0, 0, 0});
            engine::destroy(gameObject());
            return;
        }
        transform()->setLocalScale(scale);
        return;
    }
    if (paused()) {
        if (!enemy) {
            const engine::Vector3 at = transform()->position();
            transform()->setPosition({swayCentre, at.y, at.z});
        }
        return;
    }
    const float dt = frameTime();
    if (enemy) {
        // Set again on each frame because any piece's _setUp puts the weight back to 300. With
        // round speed 0 the ship falls at 4 from 0.3 s to 2 s, from y 15 to about 15 - 1.7 * 4 =
        // 8.2, hovers there until 4 s, then dives at 30.
        birdWeight = 0;
        birdTimer += dt;
        if (birdTimer > 2 && birdTimer < 4) speed = 0;
        // Waits for _setUp, which would otherwise overwrite the dive speed.
        if (birdTimer >= 4 && _ready) {
            speed = roundSpeed() + 30;
            birdWeight = 300;
            if (auto* animator = getComponent<engine::Animator>()) animator->setBool("enemyTurbo", true);
        }
    } else if (name == "InCorrectLetter(Clone)") {
        _sway(0.4f);
    } else if (name == "CorrectLetter(Clone)") {
        _sway(0.8f);
    } else if (name == "Asteroid(Clone)") {
        _sway(-0.2f);
        if (transform()->childCount() > 0) {
            engine::Transform* rock = transform()->children().front();
            const engine::Vector3 angles = rock->localEulerAngles();
            rock->setLocalEulerAngles({angles.x, angles.y, angles.z + 2 * speed * dt});
        }
    }
    transform()->translate({0, -speed * dt, 0});
}

// Reacts to the player's laser and ship alone, and just once, as later contacts find shrinking
// set. What a contact with the ship means for lives or the word is decided in
// StarWordPlayer::OnTriggerEnter.
void StarWord_Projectile::OnTriggerEnter(engine::Collider* other) {
    if (!other || shrinking) return;
    engine::GameObject* object = other->gameObject();
    if (object->name != "laser-01(Clone)" && object->name != "Space_ship_player") return;
    if (auto* sprite = gameObject()->getComponentInChildren<engine::Renderer>()) {
        sprite->setMaterial(engine::Resources::load<engine::Material>("Fonts/Material/3D-Text-Source"));
    }
    shrinking = true;
    // The shrink sizes the object from now on; a turbo clip setting its scale each frame would hold it.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(false);
    if (object->name == "laser-01(Clone)") engine::destroy(object);
    if (nameOf(this) == "Space_ship_bad(Clone)") birdWeight = 300;
}

void StarWordSpaceShipBad::Start() {
    // Shots fall due at 1 s and 3 s, before the dive at 4 s, and every 2 s after. The laser copies
    // the enemy's rotation because it flies along its own up axis.
    invokeRepeating("Fire", 1, 2, [this] {
        if (paused()) return;
        engine::GameObject* root = sceneRoot();
        engine::GameObject* laser = GameSceneTools::instantiate("Games/StarWord/laser-02", root ? root->transform() : nullptr);
        if (!laser) return;
        laser->transform()->setPosition(transform()->position());
        laser->transform()->setRotation(transform()->rotation());
        laser->setActive(true);
    });
}

// Lasers.

void StarWordLaser::Start() { movementSpeed += roundSpeed(); }

void StarWordLaser::Update() { transform()->translate(transform()->transformDirection({0, 1, 0}) * (movementSpeed * frameTime())); }

void StarWordLaser::OnBecameInvisible() { engine::destroy(gameObject()); }

// Planets.

void StarWordPlanetPlacement::Start() {
    invoke("Place", 0.5, [this] {
        screenWidthInVectors = StarWordScene::rightEdge();
        place();
        const auto every = static_cast<double>(Shuffle::random(20, 30));
        invokeRepeating("PlaceAgain", every, every, [this] { place(); });
    });
}

void StarWordPlanetPlacement::place() {
    const int32_t r = Shuffle::random(0, 2);
    // The flip is kept in the field: from 6, draws of 1, 0, 1 place planets at -6, -6 and 6.
    if (r == 1) screenWidthInVectors = -screenWidthInVectors;
    engine::GameObject* planet =
        GameSceneTools::instantiate("Games/StarWord/planet" + std::to_string(r), transform());
    if (!planet) return;
    // Starts above the view, whose top is at 4.5 + 11 = 15.5; at speed 5 the planet's centre
    // reaches that edge in 1.9 s.
    planet->transform()->setPosition({screenWidthInVectors, 25, 8});
    planet->transform()->setRotation(engine::Quaternion::identity());
    planet->transform()->setLocalScale({2, 2, 0});
    planet->setActive(true);
}

void StarWordPlanetProperty::Update() { transform()->translate({0, -speed * frameTime(), 0}); }

// The visible heights become -6.5 to 15.5, which takes in the ship at -5 and the launcher at 15.
// Changing kHalfHeight also changes what rightEdge returns.
void StarWordView::Awake() {
    engine::Camera* camera = SceneView::camera();
    if (!camera) return;
    camera->orthographicSize = kHalfHeight;
    const engine::Vector3 at = camera->transform()->position();
    camera->transform()->setPosition({at.x, kCentreY, at.z});
}

// There is no name check: whatever enters with a collider is destroyed, so this must lie outside
// the ship's path.
void Shredder::OnTriggerEnter(engine::Collider* other) {
    if (other) engine::destroy(other->gameObject());
}
