// The learner's own record on the app service: profile save, streaks, photo, account deletion.
#include <algorithm>
#include <filesystem>

#include "server/ActivityDays.h"
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/Friends.h"
#include "server/Server.h"
#include "server/StaticFiles.h"
#include "server/UserDocument.h"

namespace quorvia::server {
namespace {

constexpr int64_t deletionGraceSeconds = 30 * 86400;
constexpr std::string_view photoKind = "photos";
constexpr std::string_view photoSuffix = ".jpg";

bool isJpeg(std::string_view bytes) { return bytes.size() > 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

Reply setDeletion(Server& server, const Learner& learner, bool marked) {
  nlohmann::json profile = learner.document.is_object() ? learner.document : nlohmann::json::object();
  profile["markedForDeletion"] = marked;
  profile["expiryDate"] = marked ? nowSeconds() + deletionGraceSeconds : 0;
  if (!server.learners().saveDocument(learner.id, profile)) return Reply::error(404, "no such learner");
  return Reply::json({{"markedForDeletion", profile["markedForDeletion"]}, {"expiryDate", profile["expiryDate"]}});
}

}  // namespace

void registerProfileEndpoints(Server& server) {
  // The profile names its learner inside its JSON; it must be the session's. One transaction, so
  // the profile merged into is the one written back.
  server.addEndpoint(Service::App, "saveuserprofile", [&server](const ReceivedRequest& request) {
    const auto sent = jsonField(request.form, "userProfileData");
    return server.database().transaction([&] {
      const auto check = server.sessions().check(request.form, "");
      if (!check) return check.refusal;
      if (!sent || !sent->is_object()) return Reply::error(400, "userProfileData is not a profile");
      const auto claimed = sent->find("userID");
      if (claimed != sent->end() && !claimed->is_null() && *claimed != check.learner->id) {
        return Reply::error(403, "the profile belongs to another learner");
      }
      nlohmann::json profile = mergedProfile(check.learner->document, *sent);
      const int64_t now = nowSeconds();
      profile["lastActive"] = now;
      server.learners().saveDocument(check.learner->id, profile);
      return Reply::json({{"updateTime", now}});
    });
  });

  server.addEndpoint(Service::App, "streaks", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return Reply::json(ActivityDays(server.database()).streaks(check.learner->id, nowSeconds()));
  });

  // The file name carries the learner's id; it is compared with the session and goes no further:
  // the stored file gets a name of the server's own.
  server.addEndpoint(Service::App, "userphotoupload", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "");
    if (!check) return check.refusal;
    const FormPart* photo = request.form.file("userPhoto");
    if (photo == nullptr || !isJpeg(photo->value)) return Reply::error(400, "userPhoto is not a JPEG file");
    if (photo->fileName.value_or("") != fileNameSafeId(check.learner->id) + std::string(photoSuffix)) {
      return Reply::error(403, "the photo belongs to another learner");
    }
    FormPart stored = *photo;
    stored.contentType = "image/jpeg";
    const auto upload = server.uploads().store(photoKind, stored);
    if (!upload) return Reply::error(500, "the photo could not be stored");
    const auto previous = server.database().queryOne("SELECT stored_name FROM user_photos WHERE user_id = ?",
                                                     {check.learner->id});
    server.database().execute(
        "INSERT INTO user_photos (user_id, stored_name, updated) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET stored_name = excluded.stored_name, updated = excluded.updated",
        {check.learner->id, upload->name, nowSeconds()});
    if (previous) {
      if (const auto old = server.uploads().find(photoKind, previous->text(0))) {
        std::error_code ignored;
        std::filesystem::remove(*old, ignored);
      }
    }
    return success();
  });

  // GET <userPhotosURL>/<id>.jpg: the id only selects a row; the file is the one the server named.
  // Only the learner and the learner's friends (whose boards show it) may see a photo.
  server.addPrefixRoute(Method::Get, std::string(userPhotosPath), [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(sessionOf(request), {});
    if (!check) return check.refusal;
    std::string_view name = std::string_view(request.path).substr(userPhotosPath.size());
    if (!name.ends_with(photoSuffix)) return Reply::error(404, "not found");
    name.remove_suffix(photoSuffix.size());
    // The name is only compared with the learner's and their friends' ids (e-mail addresses).
    if (name.empty()) return Reply::error(404, "not found");
    if (name != check.learner->id) {
      const auto friends = Friends(server.database()).friendsOf(check.learner->id);
      if (std::find(friends.begin(), friends.end(), name) == friends.end()) return Reply::error(404, "not found");
    }
    const auto row = server.database().queryOne("SELECT stored_name FROM user_photos WHERE user_id = ?",
                                                {std::string(name)});
    if (!row || !server.uploads().find(photoKind, row->text(0))) return Reply::error(404, "not found");
    return serveFile(server.uploads().root() / std::string(photoKind), row->text(0));
  });

  server.addEndpoint(Service::App, "requestdeleteaccount", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return setDeletion(server, *check.learner, true);
  });
  server.addEndpoint(Service::App, "canceldeleteaccount", [&server](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    return setDeletion(server, *check.learner, false);
  });
}

}  // namespace quorvia::server
