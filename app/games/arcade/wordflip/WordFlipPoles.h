#pragma once
// WordFlip's six poles and the 3D scene's tap handling. Each pole keeps turning on its own
// animator (a bool named like the pole); the learner taps two poles of one word: a right pair turns
// green and scores, a wrong pair flashes red and costs time.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Step.h"

class WordFlipPoleProperties : public engine::Component {
public:
    bool turn0 = true;
    bool turn1 = true;
    std::string boolName;
    std::string source;
    std::string target;
    bool selected = false;
    bool ignore = false;
    std::string wordID;
    bool fixFont = true;
    bool gameStart = false;

    void Start() override;
    void ForceStart();
    void DelayStart();
    void RandomNumber();
};

class WordFlipComp : public engine::Component {
public:
    // The selection highlight of a pole's children 1 and 2, and the pole after a wrong pair.
    static constexpr engine::Color kHighlight{0.972549f, 0.7294118f, 0, 1};
    static constexpr engine::Color kAfterWrong{0.09803922f, 0.39607844f, 0.6f, 1};

    // Shared by every instance: taps are taken.
    static inline bool input_active = true;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> gameCam;
    int32_t signCount = 0;
    int32_t correctTally = 0;
    bool gameOver = false;
    int32_t totalScore = 0;
    bool firedIncorrect = false;
    bool firedCorrect = false;
    int32_t countingSigns = 0;

    void Start() override;
    void Update() override;

    // The pole (or other object) under the pointer in the 3D scene, or none.
    engine::GameObject* ReturnClickedObject(engine::Vector2 pointer);
    void GainMarks();
    void LoseMarks();
    engine::Step CorrectAnswer(WordFlipPoleProperties* a, WordFlipPoleProperties* b);
    engine::Step InCorrectAnswer(WordFlipPoleProperties* a, WordFlipPoleProperties* b);
    engine::Step GameComplete();
    void TurnOffFiredCorrect() { firedCorrect = false; }
    void TurnOffFiredIncorrect() { firedIncorrect = false; }

    static void setHighlight(WordFlipPoleProperties* pole, engine::Color colour);
    static engine::Color highlightOf(const WordFlipPoleProperties* pole);
    static void setPoleColour(WordFlipPoleProperties* pole, engine::Color colour);
    static engine::Color poleColour(const WordFlipPoleProperties* pole);

private:
    void _tap(WordFlipPoleProperties* pole);
    void _judge();
};
