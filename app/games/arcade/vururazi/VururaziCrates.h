#pragma once
// Vururazi's scene pieces: the puzzle word on the canvas, the lettered crates that the learner taps,
// the saucer that sets them moving and drops them, and the volume that throws fallen crates away.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Collider;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// On a letter slot's child "Letter": the missing letter a gap waits for (empty for a shown letter).
class VururaziLetterModel : public engine::Component {
public:
    std::string letter = "";
    bool filled = false;

    bool isOpenGap() const { return !letter.empty() && !filled; }
    // Shows `shown` in white.
    void fill(const std::string& shown);
};

// The puzzle word: a slot per character, built 1 s after its first frame.
class VururaziWord : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> letters;
    std::vector<std::string> targetLetters;
    static inline std::string targetAnswer = "";

    void Start() override;

private:
    void _delayedStart();
};

class CrateModel : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool positiveTap = false;
    bool tapped = false;
    bool shrinking = false;
    float shrank = 1;
    engine::Ref<engine::GameObject> tempCrate;
    engine::Ref<engine::GameObject> endGame;
    int32_t totalScore = 0;
    engine::Ref<engine::Camera> gameCam;
    // 10 a filled gap, counted over the round's crates: the word is complete at 10 a gap.
    static inline int32_t winningCount = 0;

    // The letter the crate's 3D text shows.
    std::string letter() const;
    engine::TextMesh* text() const;
    engine::SpriteRenderer* picture() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void _judge();
    void _rightCrate(VururaziLetterModel* slot);
    void _wrongCrate();
    void _flash(int32_t step, engine::Color own);
    void _completeWord();
};

class VururaziUfoModel : public engine::Component {
public:
    float timer = 0;
    engine::Ref<engine::GameObject> crateManager;
    bool fired = false;
    static inline bool gameStart = false;
    static inline bool gameIsOver = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void _dropCrates();
};

class CrateKiller : public engine::Component {
public:
    void OnTriggerStay(engine::Collider* other) override;
};
