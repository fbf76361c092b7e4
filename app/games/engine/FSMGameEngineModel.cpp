/*
 * Builds the default game list and strips excluded ids from it in place.
 */
#include "app/games/engine/FSMGameEngineModel.h"

#include <algorithm>

FSMGameEngineModel::FSMGameEngineModel()
    : games(std::make_shared<std::vector<int32_t>>(
          std::vector<int32_t>{10, 0, 12, 4, 3, 14, 7, 15, 19, 11, 16, 18, 6, 10, 5, 8, 2, 9})),
      excludeMobile{1, 13, 17, 7},
      excludeStandalone{1, 7, 11, 13, 15, 16, 17, 18, 1, 19} {}

// The list is not refilled between calls. It holds 10 twice, so excluding 10 once leaves the later
// entry, after 6.
void FSMGameEngineModel::setGames(const std::vector<int32_t>& excluded) {
    auto removeFirst = [this](int32_t id) {
        auto found = std::find(games->begin(), games->end(), id);
        if (found != games->end()) games->erase(found);
    };
    for (int32_t id : excluded) removeFirst(id);
    for (int32_t id : excludeMobile) removeFirst(id);
}
