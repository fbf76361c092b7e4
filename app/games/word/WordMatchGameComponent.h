/*
 * Declares the round's controller, the slide of a single card, the intro screen and two water
 * helpers. The controller is driven in the order init, createScene, onPreGameAnim; presses and
 * responses follow, and Update ends the round. CardAnimation reaches it through Instance() to
 * report a miss. The fade fields serve one leaving card at a time, while index and incorrect keep
 * the tally for the score.
 */
#pragma once
// WordMatch: a stack of word cards slides toward the learner; for the front card the learner
// presses the tick (it translates the description word) or the cross. A card that reaches the
// bottom unanswered counts as wrong; the share of right answers is the score.

#include <cstdint>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WordMatchGameComponent : public Singleton<WordMatchGameComponent> {
public:
    WordList words;
    engine::Ref<engine::GameObject> game;
    // Cards sent off so far; entries stay after their cards are destroyed.
    std::vector<engine::Ref<engine::GameObject>> inactive;
    Colour32 mainFade{};
    Colour32 otherCard{};
    Colour32 textFade{};
    // Base colour of the leaving card's fill; only its alpha changes during the fade.
    Colour32 state{};
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> inactive_object;
    engine::Ref<engine::GameObject> btn_correct;
    engine::Ref<engine::GameObject> btn_incorrect;
    engine::Ref<engine::Text> txt_drop_zone;
    bool is_interaction = false;
    bool has_selected_yes = false;
    bool has_selected_no = false;
    // World distance over which createScene spreads the cards, starting at 1.
    float height = 7;
    bool is_active = false;
    int32_t word_count = 0;
    int32_t max_words = -1;
    // Cards whose exit has finished. incorrect rises earlier, when a card is judged or missed.
    int32_t index = 0;
    int32_t incorrect = 0;
    // Runs from 255 to below 0 while fireTimer is set and supplies the alpha.
    float timer = 255;
    bool fireTimer = false;
    // True from a press or a miss until onComplete; presses in between are dropped.
    bool is_processing = false;
    std::shared_ptr<WordDataModel> target_word;
    float speed_modifier = 0;
    int32_t time_correct = 0;
    int32_t time_incorrect = 0;
    std::string selected_id = "";
    static inline int32_t waterCounter = 0;

    void init(int32_t maxWords, const WordList& list, float speed, int32_t correctSeconds, int32_t incorrectSeconds);
    void createScene();
    void onPreGameAnim();
    void onInteractionResponse(const InteractionResponseEvent& e);
    void onPause(const GamePauseEvent& e);
    void addInactive(engine::GameObject* card, float position, Colour32 ColourDataDefs::*colour,
                     Colour32 ColourDataDefs::*unused);
    void setCardActive();
    void onComplete(engine::GameObject* card);
    void setCardInactive(engine::GameObject* card, bool interaction);
    void CorrectPressedAnim();
    void InCorrectPressedAnim();
    // The tick (true) or the cross (false).
    void press(bool tick);

    void Start() override;
    void Update() override;

private:
    void _setTarget();
    void _onObjectTap();
    void _onCorrect();
    void _onIncorrect();
    engine::GameObject* _frontCard() const;
    engine::Step _exit(engine::Ref<engine::GameObject> card, float position, Colour32 colour);
};

// Each card's slide toward the learner.
class CardAnimation : public engine::Component {
public:
    // World y and z at which the card counts as missed.
    float cutoff = 0;
    float drop_speed = 0.5f;
    // Units per second along y and z alike; onPreGameAnim adds speed_modifier to it.
    float speed = 0.005f;
    bool active = false;
    int32_t time_incorrect = 0;

    void setSpeed(float value);
    void Update() override;
};

// The first-time screen of WordMatch.
class WordMatchIntroComponent : public engine::Component {
public:
    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::Text> txt_drop_zone;
    engine::Ref<engine::Text> txt_continue;
    engine::Ref<engine::Text> txt_prompt;
    engine::Ref<engine::Button> btn_play;
    engine::Ref<engine::Button> btn_correct;
    engine::Ref<engine::Button> btn_incorrect;
    bool is_complete = false;
    float start_time = 0;
    float elasped_time = 0.5f;
    // Seconds run so far; on reaching auto_elasped_time the game starts without a tap.
    float auto_start_time = 0;
    float auto_elasped_time = 5;

    void Start() override;
    void Update() override;
    void onPlay();
};

class WaterComponent : public engine::Component {
public:
    void CreateWater();
};

class WaterShredderComponent : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
