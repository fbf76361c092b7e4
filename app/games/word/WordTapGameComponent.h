#pragma once
// WordTap: cards pop up in a small 3D scene rendered into the game's screen; the learner taps the
// card that shows the translation of the word on the description panel. One answer per round.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"

class CardAnimator;
class CardComponent;

class WordTapGameComponent : public Singleton<WordTapGameComponent> {
public:
    int32_t total_rounds = -1;
    int32_t current_round = -1;
    int32_t grid_size = -1;
    WordList words;
    WordList test_words;
    std::vector<std::string> current_words;
    engine::Ref<engine::GameObject> game;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<CardAnimator> animator;
    std::vector<engine::Ref<CardComponent>> cards;
    engine::Ref<engine::GameObject> desciption;
    int32_t count = -1;
    int32_t correct = 0;
    float speed = 0;
    int32_t time_correct = 0;
    int32_t time_incorrect = 0;
    std::shared_ptr<WordDataModel> target;

    void init(int32_t rounds, int32_t size, int32_t points, float speed_modifier, int32_t correctSeconds,
              int32_t incorrectSeconds);
    void setWords(const WordList& models);
    void populateScene();
    void start();
    void onInteractionResponse(const InteractionResponseEvent& e);
    void onPause(const GamePauseEvent& e);
    std::shared_ptr<WordDataModel> getWord();
    void updateWord(const std::string& id);

private:
    void _drawTarget();
    void _showTarget();
    void _reset();
    std::vector<CardComponent*> _cards() const;
    engine::Step _SetAnswerState(Colour32 ColourDataDefs::*base, Colour32 ColourDataDefs::*flashing);
    engine::Step _ResetState();
};
