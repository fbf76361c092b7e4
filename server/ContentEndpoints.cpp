// The content service: documents of the pack, their update stamps, and a category's words.
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

// Takes the pointer straight from a content lookup, where null means that nothing was found.
Reply documentReply(const Server& server, const nlohmann::json* document) {
  if (document == nullptr) return Reply::error(404, "no such document");
  return documentWithMedia(server, *document);
}

// Lets a client compare stamps without loading the document. A missing or non-integer lastUpdate
// is reported as 0, while a missing document is a 404.
Reply stampReply(const nlohmann::json* document) {
  if (document == nullptr) return Reply::error(404, "no such document");
  const auto stamp = document->find("lastUpdate");
  return Reply::json({{"lastUpdate", stamp != document->end() && stamp->is_number_integer() ? stamp->get<int64_t>() : 0}});
}

}  // namespace

Reply documentWithMedia(const Server& server, const nlohmann::json& document) {
  Reply reply = Reply::json(document);
  // The replacement runs over the finished JSON text, so it reaches media addresses at any depth
  // without walking the document. The pack itself keeps the token and does not depend on the
  // server's address.
  reply.body = withMediaAddress(std::move(reply.body), server.baseAddress() + std::string(mediaPath) + "media");
  return reply;
}

// The handlers capture server by reference, so it must outlive them, while each one holds its own
// copy of the content handle.
void registerContentEndpoints(Server& server, SharedContent content) {
  // Asked before any login, with or without the learner's id.
  const auto sourceLanguages = [&server, content](const ReceivedRequest&) {
    return documentReply(server, content->sourceLanguages());
  };
  // The same handler is registered for both methods, so GET and POST give the same answer.
  server.addEndpoint(Service::Content, "getsourcelanguagesv37", sourceLanguages, Method::Get);
  server.addEndpoint(Service::Content, "getsourcelanguagesv37", sourceLanguages, Method::Post);
  server.addEndpoint(Service::Content, "checksourcelanguages",
                     [content](const ReceivedRequest&) { return stampReply(content->sourceLanguages()); },
                     Method::Get);

  // The app texts and their stamp need no session either; from getlanguagesv3 on, every handler
  // checks one first.
  server.addEndpoint(Service::Content, "getapptext", [&server, content](const ReceivedRequest& request) {
    return documentReply(server, content->appText(request.form.valueOr("source")));
  });
  server.addEndpoint(Service::Content, "checkapptext", [content](const ReceivedRequest& request) {
    return stampReply(content->appText(request.form.valueOr("source")));
  });

  // The check comes before the lookup, so a caller without a valid session does not learn whether
  // a document exists.
  server.addEndpoint(Service::Content, "getlanguagesv3", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return documentReply(server, content->languages(request.form.valueOr("source")));
  });
  server.addEndpoint(Service::Content, "checklanguages", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return stampReply(content->languages(request.form.valueOr("source")));
  });

  server.addEndpoint(Service::Content, "getcategoriesv48", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    // Sends the list without the lessons; getwordsv49 delivers those one category at a time.
    return documentReply(server, content->categoryList(request.form.valueOr("languageID")));
  });
  server.addEndpoint(Service::Content, "checkcategories", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    // This request names a language pair, unlike getcategoriesv48, which gets the languageID
    // directly. The pair is resolved through the languages document of the source language.
    const auto languageID = content->languageID(request.form.valueOr("source"), request.form.valueOr("target"));
    // The stamp is read from the full document. An unknown pair passes null on and so ends in the
    // same 404 as a missing document.
    return stampReply(languageID ? content->categories(*languageID) : nullptr);
  });

  server.addEndpoint(Service::Content, "getwordsv49", [&server, content](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const auto languageID = content->languageID(request.form.valueOr("source"), request.form.valueOr("target"));
    if (!languageID) return Reply::error(404, "no such language");
    // Holds a copy of the lessons for this request. The pointer passed below stays valid long
    // enough, because documentReply turns it into text before returning.
    const auto lessons = content->lessons(*languageID, request.form.valueOr("category"));
    // An unknown category is a 404, but a known one without lessons answers with an empty object.
    return documentReply(server, lessons ? &*lessons : nullptr);
  });

  // Teachers' custom lessons are not part of the sample pack: every learner has none.
  server.addEndpoint(Service::Content, "get-user-custom-lessons", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return Reply::json(nlohmann::json::object());
  });
}

}  // namespace quorvia::server
