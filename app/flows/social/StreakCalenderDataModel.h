/*
 * Fixes a streak count and its month records at construction and gives read access to both; the
 * records come back by reference, valid while the model lives.
 */
#pragma once
// A streak count with its month records; without records it holds two sample months.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/models/UserDataModels.h"

class StreakCalenderDataModel {
public:
    using Items = std::vector<std::shared_ptr<StreakDataModel>>;

    StreakCalenderDataModel(int32_t streak, std::optional<Items> items) : _streak(streak) {
        // A list that is present but empty stays empty; the samples stand in for an absent one.
        if (items) {
            _model = std::move(*items);
        } else {
            _model = {std::make_shared<StreakDataModel>(6, 2017, std::vector<int32_t>{1, 29, 30}),
                      std::make_shared<StreakDataModel>(12, 2016, std::vector<int32_t>{2, 4, 11})};
        }
    }

    int32_t getStreak() const { return _streak; }
    const Items& getItems() const { return _model; }

private:
    int32_t _streak = 0;
    Items _model;
};
