#pragma once
// WordSearch's one-time how-to-play: a hand moves over a picture of the grid while the picture
// changes step by step; it closes by itself after 5 s, on a single tap, or with its button.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct IntroSequence {
    std::string id;
    engine::Vector2 position;
};

class WordSearchIntroComponent : public engine::Component {
public:
    static constexpr int32_t STATE_START = 0;
    static constexpr int32_t STATE_HELP = 1;

    int32_t current_state = STATE_START;
    engine::Ref<engine::Text> txt_continue;
    engine::Ref<engine::Image> bg_intro;
    engine::Ref<engine::GameObject> img_hand;
    engine::Ref<engine::Button> btn_play;
    std::vector<IntroSequence> sequences;
    int32_t current_index = 0;
    bool is_complete = false;
    float auto_start_time = 0;
    float auto_elasped_time = 5;

    void Start() override;
    void Update() override;

    void play();
    void MoveGuiElement(engine::Vector2 position);
    void onSequenceComplete();
    void onContinue();
    void emptyCallback() {}

private:
    engine::Step reset();
    void _continueOnce();
    void _showPicture(const std::string& id);
};
