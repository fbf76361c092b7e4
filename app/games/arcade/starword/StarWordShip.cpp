/*
 * Moves the ship by drag or tilt, fires when a touch ends, and turns contacts into lost lives, a
 * completed word and the end of the game. StarWordPlayer::OnTriggerEnter only raises enemyHit or
 * correctLetter on the StarWordShieldsReact of the same object, whose Update works the flags off
 * over many frames through _hit and _correct. Both can lead to GameOver, which sets gameEnd and
 * lets Update go on to the Exit state, after a blast-off if the word was completed.
 */
#include "app/games/arcade/starword/StarWordShip.h"

#include <algorithm>
#include <cmath>

#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/starword/FSMStarWord.h"
#include "app/games/arcade/starword/StarWordFalling.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }

engine::GameObject* childAt(engine::GameObject* object, int32_t index) {
    if (!object || index >= object->transform()->childCount()) return nullptr;
    return object->transform()->children()[static_cast<size_t>(index)]->gameObject();
}

void setAnimatorBool(engine::GameObject* object, const std::string& name, bool value) {
    if (auto* animator = object ? object->getComponent<engine::Animator>() : nullptr) animator->setBool(name, value);
}

engine::GameObject* sceneRoot() { return engine::GameObject::find("StarWordGame(Clone)"); }

}  // namespace

// Steering.

void StarWordPlayer::Start() {
    invoke("FindBounds", 0.01, [this] {
        thisShip = gameObject();
        engine::Camera* camera = SceneView::camera();
        engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
        if (!camera || !panel) return;
        const engine::Rect bounds = panel->rectTransform()->rect();
        // Half the visible width: orthographic size 11 on a 1080 by 1920 panel gives about 6.2,
        // and the padding of 1 leaves -5.2 to 5.2. If the camera or the panel is not found, the
        // default -3 to 3 stays.
        const float w = bounds.height > 0 ? camera->orthographicSize * bounds.width / bounds.height : 0;
        screenBounds = {screenPadding - w, w - screenPadding};
    });
}

void StarWordPlayer::tiltStep() {
    const float tilt = engine::Input::tiltX();
    engine::Vector3 at = transform()->position();
    at.x += tilt;
    transform()->setPosition(at);
    // A tilt of 0.5 leans the ship to -5; a tilt of 2 would give -20 and is held at -10.
    transform()->setLocalEulerAngles({0, 0, std::clamp(-10 * tilt, -rClamp, rClamp)});
}

void StarWordPlayer::_fire(engine::Vector3 at) {
    engine::GameObject* root = sceneRoot();
    engine::GameObject* laser = GameSceneTools::instantiate("Games/StarWord/laser-01", root ? root->transform() : nullptr);
    if (!laser) return;
    laser->transform()->setPosition(at);
    laser->transform()->setRotation(engine::Quaternion::identity());
    laser->setActive(true);
}

void StarWordPlayer::Update() {
    auto* collider = getComponent<engine::Collider>();
    if (FSMStarWordStateInit::gamePaused) {
        if (collider) collider->setEnabled(false);
        return;
    }
    if (collider) collider->setEnabled(true);
    if (engine::Input::touchCount() == 0) {
        tiltStep();
        target = nullptr;
    } else {
        const engine::Collider* picked = SceneView::pick(engine::Input::getTouch(0).position);
        target = picked ? picked->gameObject() : nullptr;
        bool first = true;
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
                if (target.get() != gameObject()) {
                    gyro = true;
                } else if (first) {
                    engine::Vector3 point;
                    engine::Camera* camera = SceneView::camera();
                    if (camera && SceneView::toCameraPoint(touch.position, point)) {
                        const float x = camera->screenToWorldPoint(point).x;
                        transform()->setPosition({x, 0, 0});
                        transform()->setLocalEulerAngles({0, 0, std::clamp(x, -rClamp, rClamp)});
                    }
                    gyro = false;
                    if (touch.phase == engine::TouchPhase::Moved) playerSelected = true;
                }
            } else if (touch.phase == engine::TouchPhase::Ended) {
                // A touch that ends fires whether it dragged the ship or not, and each finger
                // fires its own laser.
                const engine::Vector3 at = transform()->position();
                if (playerSelected) {
                    _fire({at.x, playerHeightStart, at.y});
                    playerSelected = false;
                } else {
                    _fire(at);
                }
            }
            first = false;
        }
    }
    if (gyro) tiltStep();
    const engine::Vector3 at = transform()->position();
    // Whatever steered, the result is corrected here: with bounds of 5.2 a drag to x 7 is pulled
    // back to 5.2, and the y 0 written by the drag becomes playerHeightStart.
    transform()->setPosition({std::clamp(at.x, screenBounds.x, screenBounds.y), playerHeightStart, 0});
}

void StarWordPlayer::OnTriggerEnter(engine::Collider* other) {
    auto* shields = getComponent<StarWordShieldsReact>();
    if (!other || !shields) return;
    engine::GameObject* object = other->gameObject();
    const std::string& name = object->name;
    if (name == "Asteroid(Clone)" || name == "Space_ship_bad(Clone)" || name == "laser-02(Clone)") {
        // Setting a flag that is already set changes nothing, so further hits during a running
        // flash cost no extra life.
        shields->enemyHit = true;
    } else if (name == "InCorrectLetter(Clone)" || name == "CorrectLetter(Clone)") {
        // Any falling letter that shows the missing letter completes the word.
        if (LetterCar::letterOf(object) == StarWord_Projectile::missingLetter) {
            shields->correctLetter = true;
        } else {
            shields->enemyHit = true;
        }
    }
}

// Lives, flashes and the end.

void StarWordShieldsReact::Start() {
    nextLife = 0;
    invoke("FindHousing", 0.3, [this] { sWHousing = engine::GameObject::find("StarWordHousing"); });
}

void StarWordShieldsReact::_shield(engine::Color colour) {
    engine::GameObject* shield = childAt(gameObject(), 2);
    if (auto* sprite = shield ? shield->getComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colour;
}

// One flash, shared by _hit and _correct: pulsing climbs to 200, triggered turns it round, and it
// falls to 0. From 0 with frames of 0.1 s it goes 40, 80 up to 200, then 160 down to 0, about 1 s
// in all. The caller has to reset pulsing and triggered when this returns true, or the next flash
// would start on the way down.
bool StarWordShieldsReact::_pulse() {
    const float dt = frameTime();
    if (pulsing < 200 && !triggered) {
        pulsing += 400 * dt;
        return false;
    }
    triggered = true;
    pulsing -= 400 * dt;
    return pulsing <= 0;
}

void StarWordShieldsReact::_stopShip() {
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    if (auto* player = getComponent<StarWordPlayer>()) player->setEnabled(false);
}

void StarWordShieldsReact::Update() {
    if (gameEnd && !callOnce) {
        if (correctEnd) {
            // callOnce stays false here, so a BlastOff is requested on each frame, and each one
            // moves the ship by a single frame's step, until EndTheGame clears correctEnd.
            invoke("BlastOff", 1, [this] { BlastOff(); });
        } else {
            // Set before the lookup, so Exit is requested from here once at most, even if no flow
            // is found.
            callOnce = true;
            if (FSMStarWordComponent* flow = FSMStarWordComponent::find()) flow->controller().stateChange(FSMStarWordStates::Exit);
        }
    }
    if (enemyHit && !gameEnd) _hit();
    // Runs on after gameEnd so that the shield's flash can finish.
    if (correctLetter) _correct();
}

void StarWordShieldsReact::_hit() {
    // nextLife counts the lives spent: hits at 0, 1 and 2 shrink the icon with that index, and the
    // hit at 3 takes the else branch. The icon is gone after about 0.5 s, while the flash lasts
    // about 1 s and only then moves nextLife on.
    if (nextLife < 3) {
        engine::GameObject* life = childAt(childAt(sWHousing.get(), nextLife), 0);
        if (life && life->transform()->localScale().x != 0 && shrinkLife > 0) {
            shrinkLife -= 2 * frameTime();
            const float s = std::max(shrinkLife, 0.0f);
            life->transform()->setLocalScale({s, s, s});
        }
    } else {
        // Cleared here so that the loss is scored once instead of on every frame until GameOver
        // runs, 2 s later.
        enemyHit = false;
        ArcadeScore::lose(static_cast<float>(FSMStarWordStateInit::game_data.incorrect));
        setAnimatorBool(childAt(gameObject(), 0), "gameOver", true);
        _stopShip();
        if (engine::GameObject* jets = engine::GameObject::find("jets")) engine::destroy(jets);
        correctEnd = false;
        invoke("GameOver", 2, [this] { GameOver(); });
        return;
    }
    const bool ended = _pulse();
    if (ended) {
        pulsing = 0;
        enemyHit = false;
        triggered = false;
        shrinkLife = 1;
        nextLife += 1;
        _shield({1, 0, 16 / 255.0f, 0});
        return;
    }
    if (nextLife <= 2) {
        _shield({1, 0, 16 / 255.0f, static_cast<float>(static_cast<int32_t>(pulsing) % 256) / 255.0f});
    }
}

void StarWordShieldsReact::_correct() {
    if (_pulse()) {
        pulsing = 0;
        correctLetter = false;
        triggered = false;
        _shield({25 / 255.0f, 189 / 255.0f, 32 / 255.0f, 0});
    } else if (nextLife <= 2) {
        _shield({25 / 255.0f, 189 / 255.0f, 32 / 255.0f, static_cast<float>(static_cast<int32_t>(pulsing) % 256) / 255.0f});
    }
    // The first frame of the pulse fills the gap; afterwards there is no "_" left.
    if (!DescLetters::fill()) return;
    _stopShip();
    const GameData& tuning = FSMStarWordStateInit::game_data;
    ArcadeScore::gain(static_cast<float>(tuning.correct), tuning.points, totalScore);
    // Has to be set before GameOver, which clears the falling pieces at once when it is false.
    correctEnd = true;
    GameOver();
}

void StarWordShieldsReact::GameOver() {
    gameEnd = true;
    if (!correctEnd) StarWordScene::clearFalling();
}

void StarWordShieldsReact::BlastOff() {
    transform()->setLocalEulerAngles({0, 0, 0});
    transform()->translate({0, 15 * frameTime(), 0});
    setAnimatorBool(gameObject(), "blastingOff", true);
    invoke("EndTheGame", 1, [this] { EndTheGame(); });
}

// Clearing correctEnd does not undo the win, which _correct has already scored; it sends the next
// Update into the branch that switches to Exit. That is about 2 s after the word was filled: 1 s
// before the first BlastOff and 1 s more before this call.
void StarWordShieldsReact::EndTheGame() {
    correctEnd = false;
    StarWordScene::clearFalling();
}
