#pragma once
// Divez's judge: takes the taps on the fish, compares the tapped fish's piece with the hidden
// pieces of the round's word, flashes the fish, scores and ends the round.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/framework/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"

namespace engine {
class Camera;
class Sprite;
class Text;
class TextMesh;
}  // namespace engine

class DivezComponent : public Singleton<DivezComponent> {
public:
    // Pieces found.
    static inline int32_t count = 0;
    static inline int32_t twoSplitSelection = 1;
    static inline std::array<int32_t, 2> threeSplitSelections{1, 2};
    static inline bool gameOver = false;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> gameCam;
    bool gameStarted = true;
    // Taps are accepted.
    bool gameStart = false;
    engine::Ref<engine::GameObject> puzzleWord;
    int32_t totalScore = 0;
    // A tap is being handled.
    bool selectionMade = false;
    std::string answerThreeSplitPart = "";
    bool killSwitch = false;

    // The piece shown with `piece` written over the masked part of each word that has one, at the
    // place of piece `k` of three.
    static std::string fillPiece(const std::string& shown, const std::string& piece, int32_t k);

    void Start() override;
    void Update() override;

private:
    engine::GameObject* _puzzle();
    // The "Letters" of the housing's child, and the piece it holds.
    engine::Text* _letters(int32_t child);
    std::string _sought(int32_t child);
    void _wrong(engine::GameObject* fish);
    void _score();
    void _finish();
    void _stopTaps();
    void _gameComplete();
    engine::Step _rightFish(engine::Ref<engine::GameObject> fish);
    engine::Step _wrongFish(engine::Ref<engine::GameObject> fish, std::shared_ptr<engine::Sprite> sprite,
                            engine::Color colour);
};

// The 3D text a fish carries.
engine::TextMesh* fishText(engine::GameObject* fish);
