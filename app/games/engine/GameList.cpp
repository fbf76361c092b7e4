/*
 * Walks through _selection with an index and builds a new pass when the index runs off the end.
 * setGame remembers the last two reported ids, which count only from the next _reset and leave the
 * running pass as it is.
 */
#include "app/games/engine/GameList.h"

#include <algorithm>

#include "app/framework/Shuffle.h"

std::string GameList::gameName(Game game) { return TovikLibs::Generic::enumName(game); }

std::optional<GameList::Game> GameList::toGame(int32_t id) {
    if (id < 0 || id >= gameCount) return std::nullopt;
    return static_cast<Game>(id);
}

GameList::GameList(std::shared_ptr<std::vector<int32_t>> games)
    : _games(games ? std::move(games) : std::make_shared<std::vector<int32_t>>()) {
    _selection = *_games;
    _reset();
}

std::optional<int32_t> GameList::getGame() {
    if (_initial_index >= static_cast<int32_t>(_selection.size())) _reset();
    // Every game excluded and nothing reported: there is nothing to hand out.
    if (_selection.empty()) return std::nullopt;
    return _selection[static_cast<size_t>(_initial_index++)];
}

void GameList::setGame(int32_t id) {
    _previous_game = id;
    if (_previous_games.size() >= 2) _previous_games.erase(_previous_games.begin());
    _previous_games.push_back(id);
}

void GameList::_reset() {
    std::vector<int32_t> candidates;
    for (int32_t id : *_games) {
        if (std::find(_previous_games.begin(), _previous_games.end(), id) == _previous_games.end()) {
            candidates.push_back(id);
        }
    }
    Shuffle::random(candidates);
    // Recent ids go back in at index 2 or later. With fewer than 3 candidates they are appended
    // instead: in a rotation of three with two reported, the remaining game comes first and the
    // recent ones follow at indexes 1 and 2.
    for (int32_t recent : _previous_games) {
        const auto count = static_cast<int32_t>(candidates.size());
        if (count < 3) {
            candidates.push_back(recent);
        } else {
            candidates.insert(candidates.begin() + Shuffle::random(2, count), recent);
        }
    }
    _initial_index = 0;
    _selection = std::move(candidates);
}
