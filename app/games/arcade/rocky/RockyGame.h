#pragma once
// Rocky's pieces on its 3D screen: the tap judge with the explosion and scoring, the rock record,
// the drifting rocks under a shared random 2D gravity, the walls fitted to the view, the start
// panel's texts and the small effects.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/games/arcade/common/BoundaryEdges.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Step.h"

namespace engine {
class EdgeCollider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class RockyDataModel : public engine::Component {
public:
    std::string id = "";
    std::string value = "";
    engine::Color highlight;
    engine::Color unhighlight;
    bool highlighted = false;

    // Records are the same word when their ids are; the hash follows the id's text.
    bool equals(const RockyDataModel* other) const { return other && other->id == id; }
    size_t hash() const { return std::hash<std::string>{}(id); }
    std::string toString() const;
};

class RockyGameComponent : public Singleton<RockyGameComponent> {
public:
    int32_t word_count = 0;
    int32_t time_correct = 2;
    int32_t time_incorrect = 0;
    std::string correctWord;
    int32_t totalScore = 0;
    int32_t completed_count = 0;
    bool input_active = false;
    engine::Ref<RockyDataModel> rock_selected;
    static inline int32_t points = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void start() { input_active = true; }
    void onPause(const GamePauseEvent& e);
    void GameComplete();
    // Whether the tapped rock carries the round's word: its record, not its shown text, which is
    // the display form (reversed or shaped) for right-to-left languages.
    bool isRoundWord(const RockyDataModel& rock) const;
    static std::string asOneLine(std::string text);

private:
    void _onRock(engine::GameObject* rock);
    void _explode(engine::GameObject* rock);
    void _setBodies(bool dynamic, bool simulated);
    engine::Vector2 _savedGravity;
};

// Flashes a rock's fill with a signal colour; green stays, any other leaves the rock greyed.
engine::Step FlashingRock(engine::Ref<engine::SpriteRenderer> fill, engine::Ref<engine::TextMesh> word, engine::Color own,
                          engine::Color signal);

class RockyComponent : public engine::Component {
public:
    float forceX = 0.005f;
    float forceY = 0.005f;
    float mainForce = 2.5f;
    int32_t countBang = 0;
    int32_t rockBreak = 7;

    static inline const std::array<float, 15> table = {50, -50, -30, 20, -30, 0.5f, -1, 10, 34, 23, -45, -100, 10, -20, 80};
    static float getRandomPosition(float max);

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void drift();
    void Boom();
};

// `height` is the camera's orthographic size and the walls stand at `currentWidth`.
class RockyBoundaryAdjusterComponent : public BoundaryEdges {
public:
    void init();
    void updateSize();
};

class RockyIntroComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> subText1;
    engine::Ref<engine::GameObject> subText2;
    engine::Ref<engine::GameObject> prompt;
    void Start() override;
};

// The pieces of an exploded rock fly apart and go once no camera sees them.
class RockPiecesDirectionComponent : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnBecameInvisible() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _pieces;
};

class DestroySmoke : public engine::Component {
public:
    void Start() override;
};

class RockEntryCollisionComponent : public engine::Component {
public:
    void Start() override;
};

class SatelliteComponent : public engine::Component {
public:
    float delay = 7;
    void Update() override;
};
