/*
 * Plays a looping hand demonstration and closes itself once. Start sets up the steps and calls
 * play, which moves the hand; onSequenceComplete then changes the picture and plays the next step,
 * or starts reset, which rewinds and calls play again. Meanwhile the button, a tap and the time
 * limit in Update all lead to _continueOnce, which lets the first through to onContinue.
 */
#include "app/games/word/WordSearchIntroComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/WordSearchGameComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

void WordSearchIntroComponent::Start() {
    // The id is the picture shown once the hand has arrived, so the list starts at "2"; picture
    // "1" is already there.
    sequences = {{"2", {125, -40}}, {"3", {-20, -190}}, {"4", {125, -335}}};
    engine::Ref<WordSearchIntroComponent> self(this);
    if (engine::Button* button = btn_play.get()) {
        button->onClick.addListener([self] {
            if (WordSearchIntroComponent* intro = self.get()) intro->_continueOnce();
        });
    }
    if (engine::Text* label = txt_continue.get()) label->setText(DataDefsManager::instance().text("GContinue"));
    if (engine::Text* help = GameSceneTools::text(gameObject(), "Text (1)")) {
        help->setText(DataDefsManager::instance().text("GWordMatchSearchText"));
    }
    play();
}

void WordSearchIntroComponent::Update() {
    auto_start_time += static_cast<float>(engine::Time::deltaTime());
    if (auto_start_time >= auto_elasped_time) {
        _continueOnce();
        return;
    }
    if (engine::Input::touchCount() == 1 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended) _continueOnce();
}

void WordSearchIntroComponent::_continueOnce() {
    // A tap on the button can arrive both as a click and as an ended touch. Without this guard
    // StartGame would run twice and build a second set of tiles.
    if (is_complete) return;
    is_complete = true;
    onContinue();
}

void WordSearchIntroComponent::play() {
    engine::GameObject* hand = img_hand.get();
    if (!hand || sequences.empty()) return;
    const engine::Vector2 to = sequences[static_cast<size_t>(current_index)].position;
    engine::Ref<WordSearchIntroComponent> self(this);
    engine::Tweens::moveAnchored(hand->rectTransform(), to, 0.5).setEase("easeOutExpo").setOwner(this).setOnComplete([self] {
        if (WordSearchIntroComponent* intro = self.get()) intro->onSequenceComplete();
    });
}

void WordSearchIntroComponent::MoveGuiElement(engine::Vector2 position) {
    if (engine::GameObject* hand = img_hand.get()) hand->rectTransform()->anchoredPosition = position;
}

void WordSearchIntroComponent::_showPicture(const std::string& id) {
    if (engine::Image* picture = bg_intro.get()) {
        if (auto sprite = engine::Resources::load<engine::Sprite>("Games/Background/Wordsearch" + id)) picture->sprite = sprite;
    }
}

void WordSearchIntroComponent::onSequenceComplete() {
    // Uses current_index before it advances, so the picture belongs to the position just reached.
    _showPicture(sequences[static_cast<size_t>(current_index)].id);
    current_index += 1;
    if (current_index < static_cast<int32_t>(sequences.size())) {
        play();
        return;
    }
    startStep(reset());
}

engine::Step WordSearchIntroComponent::reset() {
    co_await engine::seconds(0.5);
    current_index = 0;
    _showPicture("1");
    // The same start position that buildHowToPlay gives the hand; change both together or the loop
    // will jump.
    MoveGuiElement({125, -180});
    play();
}

void WordSearchIntroComponent::onContinue() {
    // In STATE_START the round is still waiting for StartGame. Otherwise the help was opened over
    // a running round, which needs the end of the pause and its timer back.
    if (current_state == STATE_START) {
        engine::Ref<WordSearchIntroComponent> self(this);
        UserDataManager::instance().onTutorialComplete(
            "wordsearchIntroTutorial", [self] { if (WordSearchIntroComponent* intro = self.get()) intro->emptyCallback(); },
            true, false);
        if (WordSearchGameComponent* game = WordSearchGameComponent::Instance()) game->StartGame();
    } else if (GameEngine* engine = GameEngine::Instance()) {
        if (engine->event_dispatcher) engine->event_dispatcher->dispatch(GamePauseEvent(false));
        engine->enableTimer();
    }
    engine::destroy(gameObject());
}
