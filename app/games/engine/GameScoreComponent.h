#pragma once
// The score panel of the Score state: the session score climbing in a few quick steps, then the
// next game.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class GameScoreComponent : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> txt_score;
    std::vector<engine::Ref<engine::GameObject>> elements;

    void animate();
    void SetActive(bool state);

    // The values the count-up shows for a session score, in order.
    static std::vector<int32_t> countUpValues(int32_t score);

private:
    engine::Step _countUp();
};

// The session score on screens that carry it, shown 5 s after the screen starts.
class ScoreTable : public engine::Component {
public:
    bool highscore = true;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> targetScoreText;
    engine::Ref<engine::Text> score;

    void Start() override;

private:
    engine::Step _showScore();
};
