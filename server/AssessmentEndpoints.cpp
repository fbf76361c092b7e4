// The assessment service: one "request/" endpoint for every record operation, named inside the
// JSON envelope, and the recorded answers of the speaking items.
#include <algorithm>
#include <array>

#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/Server.h"
#include "server/StaticFiles.h"

namespace quorvia::server {
namespace {

// The upload folder of the recorded answers; storing, finding and serving must all use the same
// kind.
constexpr std::string_view audioKind = "assessment-audio";

// The accepted values of dataObjectType. The endpoint checks against this list before it calls
// apply, which does not refuse unknown names itself.
constexpr std::array<std::string_view, 5> operations{
    "updateUserAssessment", "updateUserAssessmentPause", "userAssessmentStarted",
    "userAssessmentDisciplineStarted", "deleteUserAssessment"};

// Looks at the container marks only: "RIFF" in bytes 0-3 and "WAVE" in bytes 8-11. The size field
// between them is not compared with the real length.
bool isWav(std::string_view bytes) {
  return bytes.size() > 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

// Compact JSON text. Invalid UTF-8 is replaced, where the default handler would throw.
std::string dumped(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Carries out one operation in a single transaction, so the assessment row and the event that
// records the change are stored together or not at all.
void apply(Database& database, const std::string& userId, std::string_view operation, const nlohmann::json& data) {
  const std::string assessment = textMember(data, "uniqueAssessmentID");
  const int64_t now = nowSeconds();
  database.transaction([&] {
    // Makes sure the row exists, since any operation may be the first to name this assessment. The
    // UPDATE statements below would otherwise match nothing.
    database.execute(
        "INSERT INTO assessments (user_id, unique_assessment_id, updated) VALUES (?, ?, ?) "
        "ON CONFLICT DO NOTHING",
        {userId, assessment, now});
    // A full update replaces the whole document and also revives an assessment that was deleted
    // before. The pause and discipline operations have no branch: they leave an existing row as it
    // is and add only an event.
    if (operation == "updateUserAssessment") {
      database.execute(
          "UPDATE assessments SET document = ?, invalidated = 0, updated = ? "
          "WHERE user_id = ? AND unique_assessment_id = ?",
          {dumped(data), now, userId, assessment});
    } else if (operation == "userAssessmentStarted") {
      database.execute(
          "UPDATE assessments SET started = ?, updated = ? WHERE user_id = ? AND unique_assessment_id = ?",
          {now, now, userId, assessment});
    } else if (operation == "deleteUserAssessment") {
      // Deleting marks the row and keeps its document.
      database.execute(
          "UPDATE assessments SET invalidated = 1, updated = ? WHERE user_id = ? AND unique_assessment_id = ?",
          {now, userId, assessment});
    }
    database.execute("INSERT INTO events (user_id, kind, fields, created) VALUES (?, ?, ?, ?)",
                     {userId, std::string(operation), dumped(data), now});
  });
}

// Takes the part after the last slash: "a/b/x.wav" gives "x.wav", a bare name stays as it is, and
// an address ending in a slash gives an empty name.
std::string storedAudioName(std::string_view address) {
  const size_t slash = address.rfind('/');
  return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

}  // namespace

void registerAssessmentEndpoints(Server& server) {
  server.addEndpoint(Service::Assessment, "request/", [&server](const ReceivedRequest& request) {
    // Each handler checks the session first and returns the refusal as its reply, so the code
    // below it can rely on check.learner.
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const auto envelope = jsonField(request.form, "QVAssessmentData");
    if (!envelope || !envelope->is_object() || textMember(*envelope, "type") != "userAssessment") {
      return Reply::error(400, "QVAssessmentData is not an assessment request");
    }
    const std::string operation = textMember(*envelope, "dataObjectType");
    if (std::find(operations.begin(), operations.end(), operation) == operations.end()) {
      return Reply::error(400, "unknown dataObjectType");
    }
    const auto data = envelope->find("data");
    if (data == envelope->end() || !data->is_object() || textMember(*data, "uniqueAssessmentID").empty()) {
      return Reply::error(400, "data has no uniqueAssessmentID");
    }
    // The id inside the record is optional, but when present it must equal the id of the session's
    // learner. The comparison is between JSON values, so a number does not match a text id.
    const auto named = data->find("userID");
    if (named != data->end() && *named != check.learner->id) {
      return Reply::error(403, "the record belongs to another learner");
    }
    // The row is written under the session's learner, not under an id taken from the record.
    apply(server.database(), check.learner->id, operation, *data);
    return success();
  });

  server.addEndpoint(Service::Assessment, "uploadassessmentaudio", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const FormPart* audio = request.form.file("audio");
    // A missing file and one that is not WAV get the same reply, in the success/URL shape this
    // endpoint also uses when it succeeds.
    if (audio == nullptr || !isWav(audio->value)) {
      return Reply::json({{"success", false}, {"URL", ""}}, 400);
    }
    // Works on a copy, because the form part is const. The content type sent by the client is
    // replaced, as isWav has already settled the format.
    FormPart stored = *audio;
    stored.contentType = "audio/wav";
    const auto upload = server.uploads().store(audioKind, stored);
    if (!upload) return Reply::json({{"success", false}, {"URL", ""}}, 500);
    // This row ties the stored name to its learner. Both ways of reading an answer look it up, so
    // a file without a row is not served.
    server.database().execute(
        "INSERT INTO assessment_audio (stored_name, user_id, unique_assessment_id, uploaded) VALUES (?, ?, ?, ?)",
        {upload->name, check.learner->id, request.form.valueOr("uniqueAssessmentID"), nowSeconds()});
    return Reply::json({{"success", true},
                        {"URL", server.baseAddress() + std::string(assessmentAudioPath) + upload->name}});
  });

  // Answers the address of a stored answer to the learner who recorded it.
  server.addEndpoint(Service::Assessment, "get-user-audio", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const std::string address = request.form.valueOr("userAudioURL");
    // Only the file name from the address is used, and the reply is built again from the stored
    // name. The rest of the client's address has no effect.
    const auto row = server.database().queryOne(
        "SELECT stored_name FROM assessment_audio WHERE stored_name = ? AND user_id = ?",
        {storedAudioName(address), check.learner->id});
    if (!row) return Reply::json({{"success", false}, {"URL", ""}}, 404);
    return Reply::json({{"success", true},
                        {"URL", server.baseAddress() + std::string(assessmentAudioPath) + row->text(0)}});
  });

  server.addPrefixRoute(Method::Get, std::string(assessmentAudioPath), [&server](const ReceivedRequest& request) {
    // The session comes from the request through sessionOf here, not from a form field as in the
    // other handlers.
    const auto check = server.sessions().check(sessionOf(request), {});
    if (!check) return check.refusal;
    const std::string name(std::string_view(request.path).substr(assessmentAudioPath.size()));
    // A recorded answer is the learner's own.
    const auto owner = server.database().queryOne(
        "SELECT 1 FROM assessment_audio WHERE stored_name = ? AND user_id = ?", {name, check.learner->id});
    // Needs both the learner's row and the stored file. Another learner's recording gets the same
    // 404 as a name that does not exist.
    if (!owner || !server.uploads().find(audioKind, name)) return Reply::error(404, "not found");
    return serveFile(server.uploads().root() / std::string(audioKind), name);
  });
}

}  // namespace quorvia::server
