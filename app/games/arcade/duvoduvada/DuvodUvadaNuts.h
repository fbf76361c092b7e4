#pragma once
// DuvodUvada's play: the puzzle word over its letter tiles, the launcher that slides under the
// setting sun firing lettered nuts, the nuts that the learner swipes, and the halves of a right nut.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Step.h"

namespace engine {
class Text;
}

// The letters the nuts are given.
class SpareLettersModel {
public:
    static inline std::vector<std::string> spareLetters;
};

// A tile of the puzzle word; a hidden letter's tile keeps the letter it waits for.
class NuttyLetterModel : public engine::Component {
public:
    std::string answerLetter = "";
};

// On the word's label: one tile per character of the puzzle word, hidden letters shown as "_";
// the label shows the tiles' texts, spaced.
class CreatePuzzleWord : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> letters;

    // Every tile waiting for `letter` shows it.
    static void reveal(const std::string& letter);

    void Start() override;
    void Update() override;
};

class NutLauncherComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> sun;
    engine::Ref<engine::GameObject> nutLauncher;
    engine::Vector3 tempPos;
    float sineHoz = 0;
    float hozSpeed = 3;
    float ampHoz = 0;
    float time = 0;
    std::vector<float> nutPwr;

    // Seconds to the next launch at a round speed.
    static double launchInterval(int32_t roundSpeed);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _launchNut();
    void _lookAtTheSun();
    void _moveBackAndForth();

    engine::Vector2 _previousGravity;
    bool _gravitySet = false;
};

// A nut in flight: it spins, lives 3 s, and is judged once when the learner swipes over it: a
// finger, or the mouse with its button held, on the nut's picture (the first in front there).
class NuttyPhysics : public engine::Component {
public:
    float deathTimer = 0;
    bool alreadyChecked = false;

    void checkAnswer();

    void FixedUpdate() override;
    void Update() override;

private:
    void _correct();
    void _incorrect();
    engine::Step _redFlashingCoconut();
};

// A half of a burst nut: thrown off and gone after 2 s.
class NutPiece : public engine::Component {
public:
    float deathTimer = 0;

    void Start() override;
    void Update() override;
};
