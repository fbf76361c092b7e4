#pragma once
// Rozezuz's pieces: the shown word with its dashes, the moving tins, the gun and the shot handler
// that judges each shot once.

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TextMesh;
}

// On the "Letter" text of a slot of the shown word: for a hidden slot, the letter that fills it.
class RozezuzLetterModel : public engine::Component {
public:
    std::string letter = "";
};

// The shown word, built 0.4 s after it starts: one slot per character, a dash under each hidden one.
class RozezuzWordComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> letters;
    static inline std::string targetAnswer = "";

    void Start() override;

private:
    void _build();
};

// A tin of a row: the top row runs right, the bottom row left, each wrapping round.
class RozezuzTinComponent : public engine::Component {
public:
    float speed = 0;

    // The letter of a tin ("Tin"/"Letter"), or none.
    static engine::TextMesh* letterText(const engine::GameObject* tin);

    void Start() override;
    void Update() override;
};

// The gunshot sound of every press while shooting is allowed.
class GunShot : public engine::Component {
public:
    void Update() override;
};

// The shot effect, gone after a second.
class KillBullet : public engine::Component {
public:
    void Start() override;
};

class RozezuzHits : public Singleton<RozezuzHits> {
public:
    engine::Ref<engine::GameObject> target;
    int32_t totalScore = 0;
    // Dashes filled this round, and how many there are.
    int32_t count = 0;
    int32_t totalToSelect = 0;
    static inline bool active_input = true;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Fills the first still hidden slot of the tin's letter; false when there is none.
    bool _fill(engine::GameObject* tin, const std::string& letter);
    void _miss(engine::GameObject* tin);
    void _judge(bool right);
};
