#pragma once
// Devozu's tower: a column of letter rocks spelling the round's word with intruding letters mixed
// in; a tap on a rock is judged once.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

// The letter on a rock: an intruder holds its own letter, a rock of the word holds `correctMark`.
class RockLetter : public engine::Component {
public:
    static constexpr const char* correctMark = "I'M THE CORRECT LETTER";
    std::string letter = "";
    bool stop = false;
    // The word's longest part in upper case, and the letters that may intrude.
    static inline std::string word = "";
    static inline std::u16string alphabet;

    // A to Z less the letters of `word`.
    static std::u16string intruders(const std::string& word);
    bool isIntruder() const;
    engine::TextMesh* text() const;

    void Start() override;
};

class RockOrder : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> rocks;
    int32_t howManyrocks = 0;
    std::string wordContainer = "";
    std::u16string charWord;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> gameCam;
    bool nope = false;
    int32_t fallCount = 0;
    int32_t totalScore = 0;
    static inline bool checkIfEverythingHasMatched = false;
    static inline bool winner = false;
    static inline bool shaking = false;
    static inline bool badShaking = false;
    static inline int32_t pointsCount = 0;
    // Wrong taps that bring the tower down.
    static constexpr int32_t fallLimit = 14;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The rocks still standing.
    std::vector<engine::GameObject*> standing() const;

private:
    void _right(engine::GameObject* rock);
    void _wrong();
    void _paint(engine::Color colour);
    void _constrain(int32_t constraints);
    void _delayCheck1();
    void _delayCheck2();
    engine::Step _glow();
    engine::Step _redFlash();
};
