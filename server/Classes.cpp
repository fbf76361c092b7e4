/*
 * Keeps classes, their homework and their members in the database. seed fills the first two from a
 * school document, join adds a learner to a class, and the remaining methods read through that
 * membership. Institutions, content sets and homework items are stored as JSON text and parsed
 * again on reading.
 */
#include "server/Classes.h"

#include "server/EndpointSupport.h"

namespace quorvia::server {
namespace {

std::string dumped(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses without exceptions. Only text that is not JSON gives the fallback; valid JSON of another
// type is returned as it is, so callers that need an object check for it.
nlohmann::json parsedOr(const std::string& text, nlohmann::json fallback) {
  auto value = nlohmann::json::parse(text, nullptr, false);
  return value.is_discarded() ? fallback : value;
}

// Every field is present but empty, so that readers find the same members with or without a class.
nlohmann::json emptyInstitution() {
  return {{"institutionID", ""}, {"centreID", ""}, {"institutionName", ""}, {"institutionType", ""},
          {"institutionLogoURL", ""}};
}

}  // namespace

// Can be repeated with the same or a changed document: known ids are updated in place. Classes and
// homework absent from the document are not removed. One transaction covers the whole document.
void Classes::seed(const nlohmann::json& school) {
  const auto classes = school.find("classes");
  if (classes == school.end() || !classes->is_array()) return;
  database_.transaction([&] {
    for (const auto& entry : *classes) {
      const std::string classID = textMember(entry, "classID");
      // An entry without a usable id is skipped together with its homework; the others are still
      // stored.
      if (!isPlainId(classID)) continue;
      const nlohmann::json institution = entry.value("institution", emptyInstitution());
      const nlohmann::json contentSets = entry.value("contentSets", nlohmann::json::array());
      database_.execute(
          "INSERT INTO classes (class_id, class_name, institution, content_sets) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (class_id) DO UPDATE SET class_name = excluded.class_name, "
          "institution = excluded.institution, content_sets = excluded.content_sets",
          {classID, textMember(entry, "className"), dumped(institution), dumped(contentSets)});
      const auto homework = entry.find("homework");
      // The class itself is already written here, so a class without homework is kept.
      if (homework == entry.end() || !homework->is_array()) continue;
      for (const auto& item : *homework) {
        const std::string assignmentID = textMember(item, "assignmentID");
        if (!isPlainId(assignmentID)) continue;
        // assignment_id alone is the key: an id listed under two classes ends up with the later
        // one.
        database_.execute(
            "INSERT INTO homework (assignment_id, class_id, document) VALUES (?, ?, ?) "
            "ON CONFLICT (assignment_id) DO UPDATE SET class_id = excluded.class_id, "
            "document = excluded.document",
            {assignmentID, classID, dumped(item)});
      }
    }
  });
}

std::optional<JoinedClass> Classes::join(std::string_view classCode, std::string_view userId,
                                         std::string_view firstName, std::string_view lastName,
                                         int64_t now) {
  // The class code is the class id itself. An unknown code returns before any membership is
  // written.
  const auto row = database_.queryOne(
      "SELECT class_id, class_name, institution, content_sets FROM classes WHERE class_id = ?",
      {std::string(classCode)});
  if (!row) return std::nullopt;
  JoinedClass joined{row->text(0), row->text(1), parsedOr(row->text(2), emptyInstitution()),
                     parsedOr(row->text(3), nlohmann::json::array())};
  // A repeated join keeps the single membership row but refreshes the names and the time, which
  // makes this class the latest one for institutionOf.
  database_.execute(
      "INSERT INTO class_members (class_id, user_id, first_name, last_name, joined) "
      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (class_id, user_id) DO UPDATE SET "
      "first_name = excluded.first_name, last_name = excluded.last_name, joined = excluded.joined",
      {joined.classID, std::string(userId), std::string(firstName), std::string(lastName), now});
  return joined;
}

nlohmann::json Classes::institutionOf(std::string_view userId) {
  // CROSS JOIN keeps the learner's memberships the outer loop, found through their index.
  const auto row = database_.queryOne(
      "SELECT classes.institution FROM class_members CROSS JOIN classes USING (class_id) "
      "WHERE class_members.user_id = ? ORDER BY class_members.joined DESC, class_id LIMIT 1",
      {std::string(userId)});
  if (!row) return emptyInstitution();
  nlohmann::json institution = emptyInstitution();
  // Stored members are laid over the empty record: {"institutionName": "A"} yields that name and
  // empty text for the other four fields.
  institution.update(parsedOr(row->text(0), nlohmann::json::object()));
  return institution;
}

nlohmann::json Classes::homeworkOf(std::string_view userId) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& row : database_.query(
           "SELECT homework.class_id, homework.document FROM homework "
           "JOIN class_members ON class_members.class_id = homework.class_id "
           "WHERE class_members.user_id = ? ORDER BY homework.assignment_id",
           {std::string(userId)})) {
    nlohmann::json item = parsedOr(row.text(1), nlohmann::json::object());
    // A stored document that is not an object cannot take the two ids below, so it is left out.
    if (!item.is_object()) continue;
    // Set for each request, because one stored item serves all members of the class. Values of the
    // same names in the document are overwritten.
    item["userID"] = std::string(userId);
    item["classID"] = row.text(0);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> Classes::classesOf(std::string_view userId) {
  std::vector<std::string> ids;
  for (const auto& row : database_.query("SELECT class_id FROM class_members WHERE user_id = ? ORDER BY class_id",
                                         {std::string(userId)})) {
    ids.push_back(row.text(0));
  }
  return ids;
}

}  // namespace quorvia::server
