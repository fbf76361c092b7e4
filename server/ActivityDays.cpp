/*
 * Stores one row per learner and active day, and derives from these rows the current run of days
 * and a calendar grouped by month. Times are cut down to whole days since 1970, so both results
 * work on plain day numbers.
 */
#include "server/ActivityDays.h"

#include <chrono>
#include <set>

namespace quorvia::server {
namespace {

constexpr int64_t secondsPerDay = 86400;

// Rounds down for negative times too, where plain division would round towards zero: -1 gives day
// -1, and -86401 gives -(172800 / 86400) = -2.
int64_t dayOf(int64_t seconds) {
  return seconds >= 0 ? seconds / secondsPerDay : -((-seconds + secondsPerDay - 1) / secondsPerDay);
}

}  // namespace

void ActivityDays::record(std::string_view userId, int64_t nowSeconds) {
  database_.execute("INSERT INTO activity_days (user_id, day) VALUES (?, ?) ON CONFLICT DO NOTHING",
                    {std::string(userId), dayOf(nowSeconds)});
}

nlohmann::json ActivityDays::streaks(std::string_view userId, int64_t nowSeconds) {
  std::set<int64_t> days;
  for (const auto& row : database_.query("SELECT day FROM activity_days WHERE user_id = ? ORDER BY day",
                                         {std::string(userId)})) {
    days.insert(row.integer(0));
  }
  const int64_t today = dayOf(nowSeconds);
  // With days 8, 9 and today = 10, counting starts at 9 and gives 2.
  int64_t day = days.contains(today) ? today : today - 1;
  int32_t run = 0;
  while (days.contains(day)) {
    ++run;
    --day;
  }

  nlohmann::json months = nlohmann::json::array();
  for (const int64_t active : days) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{active}}};
    const auto month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    const auto year = static_cast<int32_t>(date.year());
    // The set is in ascending order, so a new group is needed only when month or year changes.
    if (months.empty() || months.back()["month"] != month || months.back()["year"] != year) {
      months.push_back({{"month", month}, {"year", year}, {"streaks", nlohmann::json::array()}});
    }
    months.back()["streaks"].push_back(static_cast<int32_t>(static_cast<unsigned>(date.day())));
  }
  return {{"noStreaks", run}, {"userStreaks", std::move(months)}};
}

}  // namespace quorvia::server
