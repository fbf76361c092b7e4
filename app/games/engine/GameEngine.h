#pragma once
// The mini-game engine that every game talks to: a scene singleton on the object "Engine" of
// "Scene_GameEngine". It owns the session (rotation, word pool, current game and its judge, score
// record, rounds and speed) and the dispatcher "GameEngineEvents", loads each game's screens and
// removes them, and moves the game scene's flow between its states.
//
// A game's turn, in order: read its GameData; updateHelpText; setLogic(game_type); setGame(id);
// current_max_score = points; getWordsForGame(...); then per round setGameTarget and one
// InteractionActionEvent per answer; addTime / removeTime(incorrect + getTimeIncreasePenalty());
// updateScore(); and finally score() (with the count-up) or complete() (without).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/framework/EventsDispatcher.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/BaseGameLogic.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEvents.h"
#include "app/games/engine/GameList.h"
#include "app/games/engine/GameStats.h"
#include "app/games/engine/GameWordFilter.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}
class FSMGameEngineController;
class GameEngineTimer;
class GameMusicComponent;

using WordList = std::vector<std::shared_ptr<WordDataModel>>;

class GameEngine : public Singleton<GameEngine> {
public:
    // Set on the scene.
    engine::Ref<engine::GameObject> ui_canvas;
    engine::Ref<engine::GameObject> ui_content;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::AudioSource> audio_word;

    std::unique_ptr<GameList> games;
    GameStats stats;
    WordList original_words;
    WordList words;
    WordList completed_words;
    std::optional<GameList::Game> current_game;
    std::shared_ptr<BaseGameLogic> logic_component;
    FSMGameEngineController* controller = nullptr;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> event_dispatcher;
    float overall_time = 90;
    int32_t current_max_score = -1;
    int32_t no_rounds = 1;
    int32_t round_speed = 0;
    std::function<bool(const WordDataModel&)> filter;

    // The one filter of the process, shared by every engine.
    static GameWordFilter& wordFilter();

    // Flow operations (the game scene's states call them).
    void initialise(FSMGameEngineController* flow);
    void setup();
    void begin();
    void onGameComplete();
    void onTimerComplete();
    void clear();
    void exit();
    void results();

    // Game operations.
    void setLogic(int32_t id);
    void setGameTarget(const GameTarget& target);
    void setGame(int32_t id);
    WordList getWordsForGame(bool target_only, int32_t no_words, int32_t char_length, int32_t max_width,
                             const std::vector<char16_t>& invalid_char, int32_t min_wordlength);
    void updateCompletedWords(const std::string& wordID);
    void updateWords(int32_t index);
    void playSound(const std::string& name);
    void playWordSound(const std::string& wordID);
    void updateHelpText(const std::string& text, float pos_min, float pos_max);
    void enableTimer();
    void disableTimer();
    void addTime(float seconds);
    void removeTime(float seconds);
    int32_t getTimeIncreasePenalty() const;
    int32_t getMaxScore() const { return current_max_score; }
    void setMaxScore(int32_t score) { current_max_score = score; }
    void updateScore();
    int32_t getScore() const { return stats.getScore(); }
    int32_t getPreviousScore() const { return stats.getPreviousScore(); }
    int32_t getHighScore() const { return stats.getHighScore(); }
    bool getIsNewHighScore() { return stats.isNewHighScore(); }
    bool getIsGameHighScore() const { return stats.isGameHighScore(); }
    void sendGameRoundCompleteEvent(float value);
    void score();
    void complete();
    bool showGameIntro(const std::string& tutorialID) const;
    int32_t getRounds() const { return no_rounds; }
    int32_t getSpeed() const { return round_speed; }
    float getTotalTime() const { return overall_time; }

    // The engine's own screens.
    void toggleSFX(bool mute, bool save);
    void toggleMusic(bool mute, bool save);
    void onQuit();
    void onResultsButtonPress(const std::string& buttonID);
    void updateGameData(std::function<void()> callback);

    // A reload (Retry, Restart) leaves without exit(): the dispatcher must not outlive its judges.
    void OnDestroy() override;

    // "GAME_1" .. "GAME_20" of the current game, "None" before the first.
    std::string currentGameName() const;
    GameEngineTimer* timer() const;
    GameMusicComponent* music() const;

private:
    void _init();
    static bool _hasScreens(GameList::Game game);
    bool _canPlayAny() const;
    // The session ends as if the countdown had run out.
    void _endSession();
    void _setupScreens(GameList::Game game);
    engine::GameObject* _createScreen(const std::string& name, bool is2D);
    void _decorateWordSearch(engine::GameObject* backgroundImage);
    void _decorateWordSpin(engine::GameObject* backgroundImage);
    WordList _getWords(int32_t no_words);
    void _resetPool(int32_t no_words);
    void _changeFlow(int32_t state);

    bool _sessionOver = false;
};
