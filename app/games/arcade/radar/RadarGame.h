#pragma once
// The radar scene's pieces: the blips and their letters, the tap judge with its result mark, the
// sweep, the disc's drawing order and the squeeze of the disc as it appears.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Camera;
}

// Gives the ten blips their letters, two of them (one in one-gap mode) the missing ones.
class RadarComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> letters;
    engine::Ref<engine::GameObject> Letter;
    int32_t ran00 = 0;
    int32_t ran01 = 0;
    int32_t ran02 = 0;

    void Start() override;
    void placeLetters();

    static inline const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

// Judges taps on the blips, scores and shows the result mark, then ends the game.
class RadarDetection : public engine::Component {
public:
    engine::Ref<engine::Camera> gameCam;
    engine::Ref<engine::GameObject> target;
    std::string playersAnswer;
    engine::Ref<engine::GameObject> endingColour;
    bool verdict = false;
    bool num1Complete = false;
    bool num2Complete = false;
    int32_t totalScore = 0;
    std::u16string questionChar;
    std::string radarGamePlatform;
    // Shared by every instance: taps are taken.
    static inline bool input_active = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    void GainMarks();
    void LoseMarks();
    void GameComplete();
    engine::Step GameOver(engine::GameObject* mark);
    // The tapped object under the pointer, or none.
    engine::GameObject* ReturnClickedObject(engine::Vector2 pointer);

    // Right and wrong colours of the mark (bytes out of 255).
    static engine::Color rightBase() { return {169 / 255.0f, 213 / 255.0f, 33 / 255.0f, 215 / 255.0f}; }
    static engine::Color rightFlash() { return {169 / 255.0f, 230 / 255.0f, 93 / 255.0f, 215 / 255.0f}; }
    static engine::Color wrongBase() { return {232 / 255.0f, 88 / 255.0f, 88 / 255.0f, 215 / 255.0f}; }
    static engine::Color wrongFlash() { return {234 / 255.0f, 105 / 255.0f, 105 / 255.0f, 215 / 255.0f}; }

private:
    void _judge(engine::GameObject* blip, const std::string& letter);
    void _fillGap(const std::string& letter, bool right);
    void _foundLetter(int32_t index, engine::GameObject* blip, const std::string& letter);
    void _checkAnswer();
    void _showMark(engine::Color colour);
    void _showPuzzle();
    bool _markShown() const;
    bool _ended = false;
};

// The sweep: turns about its own forward axis, faster in later rounds.
class RadarRotation : public engine::Component {
public:
    float gameSpeed = 0;
    void Start() override;
    void Update() override;
    static float speedFor(int32_t roundSpeed);
};

// The disc draws under the blips.
class RadarMesh : public engine::Component {
public:
    void Awake() override;
};

// The disc shrinks into place when the radar appears.
class Squeeze : public engine::Component {
public:
    float size = 160;
    bool squeezing = true;
    void FixedUpdate() override;
};
