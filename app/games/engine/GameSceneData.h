/*
 * Groups a game's items, tuning numbers and view into one value that a scene receives in onInit.
 * Copying GameSceneData copies the items but shares the view.
 */
#pragma once
// Records that a game scene may hold; no engine operation reads them.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"

struct GameDataItem {
    GameDataItem() = default;
    GameDataItem(std::string id, std::string source, std::string target)
        : id(std::move(id)), source(std::move(source)), target(std::move(target)) {}

    std::string id;
    std::string source;
    std::string target;
};

// The virtual destructor makes the type polymorphic, so code holding a BaseGameView can reach the
// cards of a CardFlipGameView with a dynamic cast.
class BaseGameView {
public:
    virtual ~BaseGameView() = default;
};

class CardFlipGameView : public BaseGameView {
public:
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::GameObject>> cards;
};

struct GameSceneData {
    enum class TYPE : int32_t { GAME_ITEMS = 0, GAME_SPEED = 1 };

    GameSceneData() = default;
    // Count, decrease and increase are three int32_t in a row, so the compiler accepts them in the
    // wrong order; check the order at each call.
    GameSceneData(std::vector<GameDataItem> items, int32_t count, int32_t decrease, int32_t increase, float speed,
                  std::shared_ptr<BaseGameView> view)
        : items(std::move(items)), item_count(count), time_decrease(decrease), time_increase(increase), speed(speed),
          game_view(std::move(view)) {}

    std::vector<GameDataItem> items;
    // Given by the caller and not derived from items.size().
    int32_t item_count = 0;
    int32_t time_decrease = 0;
    int32_t time_increase = 0;
    float speed = 0;
    std::shared_ptr<BaseGameView> game_view;
};

class BaseGameScene {
public:
    virtual ~BaseGameScene() = default;
    virtual void onInit(GameSceneData game_data) = 0;
    virtual void onPause(GamePauseEvent e) = 0;
    virtual void onPlay() = 0;
    virtual void onInteractionResponse(InteractionResponseEvent e) = 0;
    virtual void onComplete() = 0;
    // The caller must cast to the exact type that was stored: reading a stored float as int32_t
    // throws std::bad_any_cast.
    virtual std::any getSceneData(GameSceneData::TYPE type) = 0;
};
