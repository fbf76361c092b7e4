/*
 * Holds the data that the game flow's component, controller and states hand to one another. The
 * component fills in references and dispatchers at start, and the Initialise state loads the
 * words, game list and records of the selected category.
 */
#pragma once
// The record that the game scene's states share.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/data/models/UserDataModels.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}
class MixpanelAnalyticsComponent;
class SignOutButton;

class FSMGameEngineModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // The Exit state turns this into the scene to load, unless a return to language selection was
    // asked for.
    enum class GameExits : int32_t { learningJourney = 0, tasks = 1, profile = 2 };

    FSMGameEngineModel();

    // Removes the first occurrence of each excluded id, then of each id this platform leaves out.
    void setGames(const std::vector<int32_t>& excluded);

    GameExits selectedExit = GameExits::learningJourney;
    std::string current_language = "";
    std::string current_category = "";
    std::string current_lesson = "";
    std::vector<std::shared_ptr<WordDataModel>> words;
    std::vector<std::shared_ptr<GameXpThreshold>> game_thresholds;
    // Shared with the rotation, which sees later exclusions.
    std::shared_ptr<std::vector<int32_t>> games = std::make_shared<std::vector<int32_t>>();
    std::vector<int32_t> excludeMobile;
    std::vector<int32_t> excludeStandalone;
    int32_t highscore = 0;
    engine::Ref<engine::GameObject> canvas;
    std::shared_ptr<UserGameDataModel> game_data;
    // Null when the category exists without game data, but an empty record when the category
    // itself is not found.
    std::shared_ptr<CategoryGameDataModel> category_game_data;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    // Null before the component's start and after its destruction, so test it before sending.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> pauseEventsDispatcher;
    engine::Ref<engine::Button> selectLanguageSideButton;
    engine::Ref<SignOutButton> signOutButton;
};
