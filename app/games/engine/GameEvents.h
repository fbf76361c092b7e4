/*
 * The classes only carry data: each one names itself through TOVIK_EVENT_TYPE, passes false to the
 * EventDataBase constructor and adds the fields its receivers read. A round runs from a GameTarget
 * subclass, which tells the judge what is right, to an InteractionActionEvent with the player's
 * answer and on to an InteractionResponseEvent with the verdict. InteractionAnimationEvent pairs
 * that same verdict type with a single scene object. Scene objects travel as engine::Ref, so a
 * receiver asks the Ref for the object and tests the result before using it.
 */
#pragma once
// The records that games, judges and the engine's screens exchange on the dispatcher
// "GameEngineEvents". Each is keyed by its class name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/framework/EventDataBase.h"
#include "app/games/engine/Interaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

using GameObjectRefs = std::vector<engine::Ref<engine::GameObject>>;

// The base of a round's targets, handed to the judge through GameEngine::setGameTarget.
class GameTarget : public TovikLibs::Generic::EventDataBase {
public:
    // Subclasses repeat the macro with their own name, because the key is the class name and each
    // kind of target needs its own.
    TOVIK_EVENT_TYPE("GameTarget")
    GameTarget() : EventDataBase(false) {}
};

class SceneObjectTargetEvent : public GameTarget {
public:
    TOVIK_EVENT_TYPE("SceneObjectTargetEvent")
    SceneObjectTargetEvent() = default;
    // Parameters and members share their names: in the initialiser list the name outside the
    // brackets is the member and the one inside is the parameter. Each string is taken by value
    // and moved on, so a caller that passes a temporary pays for no copy.
    SceneObjectTargetEvent(std::string word_id, std::string target, std::string source)
        : word_id(std::move(word_id)), target(std::move(target)), source(std::move(source)) {}

    std::string word_id = "";
    std::string target = "";
    std::string source = "";
};

// A target told by two points instead of by a word. A default-built one has both points at (0, 0).
class GameGlobalTargetEvent : public GameTarget {
public:
    TOVIK_EVENT_TYPE("GameGlobalTargetEvent")
    GameGlobalTargetEvent() = default;
    GameGlobalTargetEvent(float pos_x, float pos_y, float end_x, float end_y)
        : pos_x(pos_x), pos_y(pos_y), end_x(end_x), end_y(end_y) {}

    float pos_x = 0;
    float pos_y = 0;
    float end_x = 0;
    float end_y = 0;
};

// One answer of the player (INPUT), or the end of a game's own countdown (GAME_OVER).
class InteractionActionEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("InteractionActionEvent")
    enum class TYPE : int32_t { INPUT = 0, GAME_OVER = 1 };

    InteractionActionEvent() : EventDataBase(false) {}
    InteractionActionEvent(TYPE type, std::shared_ptr<Interaction> interaction)
        : EventDataBase(false), type(type), interaction(std::move(interaction)) {}

    // Empty after the default constructor. An empty optional equals neither INPUT nor GAME_OVER,
    // so a receiver that compares it skips a record whose kind was not set.
    std::optional<TYPE> type;
    std::shared_ptr<Interaction> interaction;
    // Neither constructor fills this list; it has to be added to the record before it is sent.
    GameObjectRefs objects;
};

// The judge's verdict; the object judge hands the action's objects back.
class InteractionResponseEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("InteractionResponseEvent")
    enum class TYPE : int32_t { INCORRECT = 0, COMPLETE = 1 };

    InteractionResponseEvent() : EventDataBase(false) {}
    explicit InteractionResponseEvent(TYPE type) : EventDataBase(false), type(type) {}

    // An empty type compares unequal to INCORRECT, so false means either COMPLETE or not set. Code
    // that needs a completed answer must compare the type with COMPLETE itself.
    bool isIncorrect() const { return type == TYPE::INCORRECT; }

    std::optional<TYPE> type;
    GameObjectRefs objects;
};

class InteractionAnimationEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("InteractionAnimationEvent")
    InteractionAnimationEvent() : EventDataBase(false) {}
    InteractionAnimationEvent(InteractionResponseEvent::TYPE type, engine::GameObject* scene_object)
        : EventDataBase(false), type(type), scene_object(scene_object) {}

    std::optional<InteractionResponseEvent::TYPE> type;
    engine::Ref<engine::GameObject> scene_object;
};

// Has no fields of its own: its arrival is the whole message.
class GameTimerEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GameTimerEvent")
    GameTimerEvent() : EventDataBase(false) {}
};

class GameWordEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GameWordEvent")
    GameWordEvent() : EventDataBase(false) {}
    explicit GameWordEvent(int32_t words) : EventDataBase(false), words(words) {}

    // Stays -1 in a default-built record, which keeps "no number given" apart from a real 0.
    int32_t words = -1;
};

class GameWordResponseEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GameWordResponseEvent")
    GameWordResponseEvent() : EventDataBase(false) {}
    // The vector is moved in, but its elements are shared pointers: sender and receiver work on
    // the same word models, so a change made by one is seen by the other.
    explicit GameWordResponseEvent(std::vector<std::shared_ptr<WordDataModel>> words)
        : EventDataBase(false), words(std::move(words)) {}

    std::vector<std::shared_ptr<WordDataModel>> words;
};

// A tap on a button carrying OnObjectClick.
class ITouchEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("ITouchEvent")
    ITouchEvent() : EventDataBase(false) {}
    explicit ITouchEvent(engine::GameObject* scene_object) : EventDataBase(false), scene_object(scene_object) {}

    engine::Ref<engine::GameObject> scene_object;
};

// The pause menu: true when it opens, false when the player resumes.
class GamePauseEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GamePauseEvent")
    GamePauseEvent() : EventDataBase(false) {}
    explicit GamePauseEvent(bool pause) : EventDataBase(false), pause(pause) {}

    // A default-built record reads as a resume, so the sender must pass true to announce a pause.
    bool pause = false;
};

// The pop-up pause button's presses.
class GamePauseQuitEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GamePauseQuitEvent")
    GamePauseQuitEvent() : EventDataBase(false) {}
};

class GamePauseRestartEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GamePauseRestartEvent")
    GamePauseRestartEvent() : EventDataBase(false) {}
};

// Unlike GamePauseEvent, this carries no on or off value, so a receiver cannot read the new state
// from it.
class GameMuteMusicEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GameMuteMusicEvent")
    GameMuteMusicEvent() : EventDataBase(false) {}
};

class GameMuteSFXEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("GameMuteSFXEvent")
    GameMuteSFXEvent() : EventDataBase(false) {}
};
