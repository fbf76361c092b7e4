/*
 * Stores a learner's journeys as JSON text, one row per language id, and reads them back as one
 * object keyed by that id. A write checks the whole record before touching the table, then swaps
 * the old rows for the new in one transaction, so a refused record changes nothing.
 */
#include "server/Journeys.h"

#include "server/EndpointSupport.h"

#include <limits>

namespace quorvia::server {
namespace {

// Counts the boards add up must arrive as 32-bit integers, as the app's records hold them.
bool countsInRange(const nlohmann::json& record, std::initializer_list<const char*> names) {
  // An absent or null count passes. A float such as 3.0 is refused even though its value is whole,
  // and so is 2147483648, one above the largest int32.
  for (const char* name : names) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) continue;
    if (!found->is_number_integer()) return false;
    // The parser holds non-negative integers as unsigned. Read as int64_t, 18446744073709551615
    // would become -1 and pass the range check, so each kind is compared in its own type.
    const bool fits = found->is_number_unsigned()
                          ? found->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : found->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                found->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) return false;
  }
  return true;
}

bool journeyInRange(const nlohmann::json& journey) {
  if (!countsInRange(journey, {"xpScore", "wordCount"})) return false;
  const auto categories = journey.find("categories");
  // Categories are optional here: a journey without an object of them is judged by its own two
  // counts alone.
  if (categories == journey.end() || !categories->is_object()) return true;
  for (const auto& [id, category] : categories->items()) {
    if (category.is_object() && !countsInRange(category, {"categoryWordCount"})) return false;
  }
  return true;
}

}  // namespace

bool Journeys::replaceAll(std::string_view userId, const nlohmann::json& userJourneys, int64_t now) {
  if (!userJourneys.is_object()) return false;
  const auto journeys = userJourneys.find("journeys");
  if (journeys == userJourneys.end() || !journeys->is_object()) return false;
  for (const auto& [languageID, journey] : journeys->items()) {
    if (!isPlainId(languageID) || !journey.is_object() || !journeyInRange(journey)) return false;
  }
  database_.transaction([&] {
    // A record with an empty journeys object is valid and ends here, with all the learner's rows
    // gone.
    database_.execute("DELETE FROM journeys WHERE user_id = ?", {std::string(userId)});
    for (const auto& [languageID, journey] : journeys->items()) {
      // The replace handler puts U+FFFD in place of invalid UTF-8, where the default would throw
      // and abandon the save.
      database_.execute(
          "INSERT INTO journeys (user_id, language_id, document, updated) VALUES (?, ?, ?, ?)",
          {std::string(userId), languageID,
           journey.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), now});
    }
  });
  return true;
}

nlohmann::json Journeys::all(std::string_view userId) {
  nlohmann::json result = nlohmann::json::object();
  for (const auto& row : database_.query(
           "SELECT language_id, document FROM journeys WHERE user_id = ? ORDER BY language_id",
           {std::string(userId)})) {
    auto journey = nlohmann::json::parse(row.text(1), nullptr, false);
    // A row whose text no longer parses is left out, so one damaged journey does not hide the
    // others.
    if (!journey.is_discarded()) result[row.text(0)] = std::move(journey);
  }
  return result;
}

}  // namespace quorvia::server
