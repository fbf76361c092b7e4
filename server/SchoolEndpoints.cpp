// Classes, homework and the handwriting uploads of the school side.
#include <algorithm>

#include "server/Classes.h"
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/EventLog.h"
#include "server/Server.h"
#include "server/UserDocument.h"

namespace quorvia::server {
namespace {

// The upload store files every challenge drawing under this kind.
constexpr std::string_view challengeImageKind = "challenge-images";
// No recogniser runs here: every readable drawing is judged good enough to go on.
constexpr std::string_view localAccuracy = "0.8";
// Both values are fixed text, so the reply depends on the type asked for and not on the drawing.
constexpr std::string_view localWordsAccuracy = "80%";

// The recogniser's two answers: a word's accuracy as the percentage shown to the learner; a letter's
// result object sent as text inside an array, its quotes escaped, as the letter challenge unwraps it.
Reply recognitionReply(std::string_view type) {
  // Any type other than "words", a missing one included, gets the letter form:
  // ["{\"accuracy\":\"0.8\"}"], an array whose single element is a string that has to be parsed
  // again.
  if (type == "words") return Reply::json({{"accuracy", std::string(localWordsAccuracy)}});
  const nlohmann::json result{{"accuracy", std::string(localAccuracy)}};
  return Reply::json(nlohmann::json::array({result.dump()}));
}

// Looks at the bytes, not at the declared type or file name. The size must exceed 8, so the bare
// eight-byte signature with nothing after it is refused.
bool isPng(std::string_view bytes) { return bytes.size() > 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

// Merges in place and keeps the order: ["A"] with ["A", "B"] gives ["A", "B"]. A list that is not
// an array, such as the null of a member just created, is replaced by an empty array first.
void addUnique(nlohmann::json& list, const nlohmann::json& values) {
  if (!list.is_array()) list = nlohmann::json::array();
  for (const auto& value : values) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
  }
}

}  // namespace

void registerSchoolEndpoints(Server& server, SharedContent content) {
  server.addEndpoint(Service::App, "joinclass", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    // This refers into check, which has to stay alive for the rest of the handler.
    const Learner& learner = *check.learner;
    const auto joined = Classes(server.database())
                            .join(request.form.valueOr("classID"), learner.id, request.form.valueOr("firstName"),
                                  request.form.valueOr("lastName"), nowSeconds());
    if (!joined) return Reply::json({{"success", false}});
    // The profile is a changed copy of the stored document; a document that is not an object
    // starts again as an empty one, because the member writes below need an object.
    nlohmann::json profile = learner.document.is_object() ? learner.document : nlohmann::json::object();
    profile["isStudent"] = true;
    profile["institutionID"] = textMember(joined->institution, "institutionID");
    // Takes the id that join returned rather than the text the learner typed. Joining again adds
    // no second entry.
    addUnique(profile["classIDs"], nlohmann::json::array({joined->classID}));
    addUnique(profile["contentSetsAssigned"], joined->contentSets);
    server.learners().saveDocument(learner.id, profile);
    return Reply::json({{"success", true},
                        {"className", joined->className},
                        {"institutionID", profile["institutionID"]},
                        {"contentSets", joined->contentSets}});
  });

  server.addEndpoint(Service::Homework, "get", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return documentWithMedia(server, userTasks(server.database(), *content, check.learner->id,
                                               request.form.valueOr("languageID")));
  });

  server.addEndpoint(Service::App, "uploadchallengeimage", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const FormPart* image = request.form.file("largeData");
    // A missing part and a part with other content get the same 400, before anything is stored.
    if (image == nullptr || !isPng(image->value)) return Reply::error(400, "largeData is not a PNG file");
    FormPart stored = *image;
    // The bytes have been checked, so the type is set from them and the client's own claim is
    // dropped.
    stored.contentType = "image/png";
    const auto upload = server.uploads().store(challengeImageKind, stored);
    if (!upload) return Reply::error(500, "the image could not be stored");
    nlohmann::json fields = fieldsWithoutSecrets(request.form);
    // The event carries the stored name, so the upload has to succeed before it is recorded; a
    // failed store leaves no event.
    fields["storedName"] = upload->name;
    EventLog(server.database()).record(check.learner->id, "uploadchallengeimage", fields);
    return recognitionReply(request.form.valueOr("type"));
  });
}

}  // namespace quorvia::server
