/*
 * Builds the JSON documents that describe a learner: the profile, the tasks and the full login
 * document that contains both. Profiles pass through three stages: newProfile makes the first one,
 * mergedProfile combines a later save with the stored one, and profileOf prepares it for a reply.
 * userTasks combines homework, class assessments and saved progress, and userDocument calls it
 * without a language filter. Stored and sent JSON may have any shape, so members are mostly looked
 * up with type checks, and a missing part counts as empty.
 */
#include "server/UserDocument.h"

#include <array>
#include <utility>

#include "server/ActivityDays.h"
#include "server/Classes.h"
#include "server/EndpointSupport.h"
#include "server/Journeys.h"

namespace quorvia::server {
namespace {

// mergedProfile takes these from the stored profile and ignores what the app sends. A new member
// that the server alone decides must be added here, or the next save from the app overwrites it.
constexpr std::array<const char*, 10> serverOwnedMembers{
    "userID",        "password",       "created",     "isStudent",          "institutionID",
    "classIDs",      "contentSetsAssigned", "appUI", "markedForDeletion", "expiryDate"};

// Walks journeys[languageID].categories[categoryID].completedLessons and stops with false at the
// first level that is absent or of the wrong type.
bool lessonComplete(const nlohmann::json& journeys, const std::string& languageID,
                    const std::string& categoryID, const std::string& lessonID) {
  const auto journey = journeys.find(languageID);
  if (journey == journeys.end() || !journey->is_object()) return false;
  const auto categories = journey->find("categories");
  if (categories == journey->end() || !categories->is_object()) return false;
  const auto category = categories->find(categoryID);
  if (category == categories->end() || !category->is_object()) return false;
  const auto lessons = category->find("completedLessons");
  if (lessons == category->end() || !lessons->is_array()) return false;
  for (const auto& lesson : *lessons) {
    // Being in the list isn't enough: an entry with isComplete false is passed over, and a later
    // entry for the same lesson can still count.
    if (lesson.is_object() && textMember(lesson, "lessonID") == lessonID &&
        lesson.value("isComplete", false) == true) {
      return true;
    }
  }
  return false;
}

}  // namespace

nlohmann::json newProfile(std::string_view firstName, std::string_view sourceLanguage, int64_t now) {
  // Empty lists are spelled json::array() because a bare {} would become null. The id and password
  // are left out here; profileOf sets both on the way out.
  return {
      {"firstName", std::string(firstName)},
      {"lastName", ""},
      {"sourceLanguage", sourceLanguage.empty() ? std::string("ENG") : std::string(sourceLanguage)},
      // Null: this learner has no social-network sign-in.
      {"facebookID", nullptr},
      {"appleID", ""},
      {"created", now},
      {"lastActive", now},
      {"completedTutorials", nlohmann::json::array()},
      {"audioSFX", true},
      {"audioMusic", true},
      {"selectedLanguage",
       {{"learningJourneyLanguage", {{"sourceLanguage", nullptr}, {"targetLanguage", nullptr}, {"languageID", nullptr}}},
        {"scanPindletsLanguage", nullptr}}},
      {"isStudent", false},
      {"institutionID", ""},
      {"classIDs", nlohmann::json::array()},
      {"contentSets", {"MFL", "EAL", "ENG"}},
      {"contentSetsAssigned", nlohmann::json::array()},
      {"appUI", "PRIMARY"},
      {"markedForDeletion", false},
      {"expiryDate", 0},
  };
}

nlohmann::json profileOf(const Learner& learner) {
  // Works on a copy, so the learner's stored document keeps its own content. Anything but an
  // object is replaced by an empty one, since setting a member by name on an array or a string
  // would throw.
  nlohmann::json profile = learner.document.is_object() ? learner.document : nlohmann::json::object();
  // Set after the copy, so that an id or password inside the stored document can't reach the
  // reply.
  profile["userID"] = learner.id;
  profile["password"] = nullptr;
  return profile;
}

// The sent profile is the base, so an ordinary member it lacks is gone from the result even if it
// was stored. Stored {"isStudent": true} and sent {"firstName": "Ana", "isStudent": false,
// "expiryDate": 5} give {"firstName": "Ana", "isStudent": true}.
nlohmann::json mergedProfile(const nlohmann::json& stored, const nlohmann::json& sent) {
  nlohmann::json merged = sent.is_object() ? sent : nlohmann::json::object();
  for (const char* member : serverOwnedMembers) {
    // Erased even when nothing is stored to replace it, so the app can't introduce a server-owned
    // member, like expiryDate in the example above.
    merged.erase(member);
    if (stored.is_object() && stored.contains(member)) merged[member] = stored[member];
  }
  return merged;
}

namespace {

// The learner's state of one assignment as the app last saved it, over the fresh assignment: a
// finished assessment comes back finished, a started one with its grades and answers so far. An
// assignment the app invalidated starts afresh.
void applySavedProgress(Database& database, std::string_view userId, nlohmann::json& assigned) {
  const auto row = database.queryOne(
      "SELECT document FROM assessments WHERE user_id = ? AND unique_assessment_id = ? AND invalidated = 0",
      {std::string(userId), textMember(assigned, "uniqueAssessmentID")});
  if (!row) return;
  // With exceptions turned off, broken text gives a discarded value, which fails the object test
  // below and leaves the assignment fresh.
  const auto saved = nlohmann::json::parse(row->text(0), nullptr, false);
  if (!saved.is_object()) return;
  // Pairs of saved name and reply name. They differ only for the start time, which is saved as
  // assessmentStartTime and returned as startTime.
  const std::pair<const char*, const char*> kept[] = {{"completed", "completed"},
                                                      {"quit", "quit"},
                                                      {"assessmentStartTime", "startTime"},
                                                      {"disciplineGrades", "disciplineGrades"},
                                                      {"traitHistory", "traitHistory"}};
  for (const auto& [savedName, replyName] : kept) {
    const auto value = saved.find(savedName);
    // A member missing from the save keeps its fresh value, such as completed being false.
    if (value != saved.end()) assigned[replyName] = *value;
  }
}

// The assessments that the school document sets for the learner's classes, each as the learner's own
// assignment of it, with what the learner's saves kept.
nlohmann::json classAssessments(Database& database, const ContentPack& content, std::string_view userId,
                                std::string_view languageID) {
  nlohmann::json assigned = nlohmann::json::array();
  const auto classes = content.school().find("classes");
  if (classes == content.school().end() || !classes->is_array()) return assigned;
  for (const std::string& classID : Classes(database).classesOf(userId)) {
    for (const auto& entry : *classes) {
      if (textMember(entry, "classID") != classID) continue;
      const auto assessments = entry.find("assessments");
      if (assessments == entry.end() || !assessments->is_array()) continue;
      for (const auto& assessment : *assessments) {
        const std::string assessmentID = textMember(assessment, "assessmentID");
        const std::string source = textMember(assessment, "sourceLanguage");
        const std::string target = textMember(assessment, "targetLanguage");
        // Empty when the content has no such language pair. An empty value never equals a
        // requested languageID, so the entry is skipped under a filter but kept when all languages
        // are wanted.
        const auto pair = content.languageID(source, target);
        if (!languageID.empty() && pair != languageID) continue;
        // The unique id joins assessment and learner, so "A7" for learner "42" gives "A7_42".
        // applySavedProgress looks up saves by this text, so changing its form would cut learners
        // off from their earlier progress.
        assigned.push_back({{"assessmentID", assessmentID},
                            {"assessmentType", textMember(assessment, "assessmentType")},
                            {"uniqueAssessmentID", assessmentID + "_" + std::string(userId)},
                            {"sourceLanguage", source},
                            {"targetLanguage", target},
                            {"completed", false},
                            {"quit", false},
                            {"assessment", assessment}});
        // Runs after the push because it edits the element in place, writing saved values over the
        // defaults just set.
        applySavedProgress(database, userId, assigned.back());
      }
    }
  }
  return assigned;
}

}  // namespace

nlohmann::json userTasks(Database& database, const ContentPack& content, std::string_view userId,
                         std::string_view languageID) {
  // Read once before the loop, as every homework item is checked against the same journeys.
  const nlohmann::json journeys = Journeys(database).all(userId);
  nlohmann::json items = nlohmann::json::array();
  for (auto& item : Classes(database).homeworkOf(userId)) {
    const auto pair = content.languageID(textMember(item, "sourceLanguage"), textMember(item, "targetLanguage"));
    if (!languageID.empty() && pair != languageID) continue;
    // The test of `pair` comes first because *pair may not be read when it is empty; homework in
    // an unknown language pair is therefore reported as not complete. This must also precede the
    // move below, which empties the item.
    item["isComplete"] = pair && lessonComplete(journeys, *pair, textMember(item, "categoryID"),
                                                textMember(item, "lessonID"));
    items.push_back(std::move(item));
  }
  return {
      {"assignmentData", {{"data", std::move(items)}}},
      {"assessmentData", {{"assessments", classAssessments(database, content, userId, languageID)}, {"isValidBundle", true}}},
      {"customLessonData", nlohmann::json::object()},
  };
}

// Opens no session itself: the caller passes the tokens in, because the key can't be read back
// from a store that keeps only its digest.
nlohmann::json userDocument(Database& database, const ContentPack& content, const Learner& learner,
                            const SessionTokens& session) {
  const int64_t now = nowSeconds();
  // Every part is read for learner.id, and the empty language passed to userTasks asks for all
  // pairs.
  return {
      {"userProfile", profileOf(learner)},
      {"userSession", {{"sessionID", session.sessionID}, {"sessionKey", session.sessionKey}}},
      {"userJourneys", {{"journeys", Journeys(database).all(learner.id)}}},
      {"userStreaks", ActivityDays(database).streaks(learner.id, now)},
      {"userTasks", userTasks(database, content, learner.id, "")},
      {"userInstitution", Classes(database).institutionOf(learner.id)},
  };
}

}  // namespace quorvia::server
