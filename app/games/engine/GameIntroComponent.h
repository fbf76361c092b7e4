/*
 * Holds references to the panel's labels and buttons, which Start wires up; the implementation
 * tests each pointer it takes from them, so a layout may leave some unset.
 */
#pragma once
// The session's intro panel: category, the category's high score, the target score, play, back
// and translate.

#include <cstdint>
#include <memory>
#include <string>

#include "app/games/engine/DescriptionPanelIconComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Texture;
class Text;
}  // namespace engine

class GameIntroComponent : public engine::Component {
public:
    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::Text> txt_category;
    engine::Ref<engine::Text> txt_headerDesktop;
    engine::Ref<engine::Text> txt_start;
    engine::Ref<engine::Text> txt_viewLeaderboard;
    // The two members ending in Label are captions that follow the source-text switch; highscore
    // and targetscore below hold the bare numbers, written by _setScoreTexts.
    engine::Ref<engine::Text> highscoreLabel;
    engine::Ref<engine::Text> targetscoreLabel;
    engine::Ref<engine::Text> highscore;
    engine::Ref<engine::Text> targetscore;
    engine::Ref<engine::Button> btn_play;
    engine::Ref<engine::Button> btn_switch;
    engine::Ref<engine::Button> btn_back;
    // True from the first press of play: it tells that the start is under way, not that the panel
    // is visible.
    bool is_active = false;

    void Start() override;

    void _setText();
    void _setCategoryName();
    void _setScoreTexts(int32_t currentHighScore);
    void onClickPlay();
    void _setSourceTextComponent(engine::Text* label, const std::string& id);

private:
    void _releaseTexts();
};

// Adds nothing to Component, so its presence on an object is all it can tell.
class GameLessonText : public engine::Component {};
