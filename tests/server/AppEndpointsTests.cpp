// Profile, journeys, streaks, photo, tracking and account deletion.
#include <chrono>

#include <gtest/gtest.h>

#include "server/EndpointSupport.h"
#include "server/EventLog.h"
#include "server/Friends.h"
#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

// Adds two request builders to the endpoint suite, whose accounts and running server the tests
// use. The requests go over HTTP, and some tests then look into the server's own stores to see
// what was really kept.
class AppEndpointsTest : public EndpointSuite {
 protected:
  // Builds a journeys record with one journey, ENG_FRE. The caller picks the score, which lets a
  // later read recognise the very record it sent.
  static std::string journeysJson(int32_t xp) {
    return nlohmann::json{{"journeys",
                           {{"ENG_FRE",
                             {{"journeyID", "j1"}, {"languageID", "ENG_FRE"}, {"targetLanguage", "FRE"},
                              {"xpScore", xp}, {"wordCount", 4},
                              {"categories",
                               {{"FOOD",
                                 {{"categoryID", "FOOD"},
                                  {"categoryWordCount", 3},
                                  {"completedLessons", {{{"lessonID", "FOOD_1"}, {"isComplete", true}}}}}}}}}}}}}
        .dump();
  }

  // Sends the photo as a multipart form, in which the session travels as form fields and not as
  // headers. The file name is a parameter because the server checks it against the learner of the
  // session.
  static httplib::Result uploadPhoto(const Account& account, const std::string& fileName, const std::string& bytes) {
    httplib::MultipartFormDataItems items{{"userPhoto", bytes, fileName, "image/jpeg"},
                                          {"sessionID", account.sessionID, "", "text/plain; charset=utf-8"},
                                          {"sessionKey", account.sessionKey, "", "text/plain; charset=utf-8"},
                                          {"platform", "android", "", "text/plain; charset=utf-8"}};
    return client().Post(path(Service::App, "userphotoupload"), items);
  }
};

// Just the first four bytes are those of a JPEG and the rest is plain text, so these tests rely on
// the server judging an upload by its start and not decoding the picture.
const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "picture bytes";

// One upload has two effects that are checked apart: the journeys are stored, and today becomes a
// streak day. The bad uploads come in between, so that the last read shows they overwrote nothing.
TEST_F(AppEndpointsTest, JourneysUploadStoresJourneysAndCountsToday) {
  const auto reply = post(path(Service::Journey, "updatev20"),
                          signedParams(ana_, {{"updateTime", "5"}, {"journeys", journeysJson(120)}, {"platform", "android"},
                                              {"bundleVersion", "6.10.5"}, {"operatingSystem", "Linux"},
                                              {"deviceModel", "PC"}}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  const auto answer = body(reply);
  ASSERT_TRUE(answer["updateTime"].is_number_integer());
  // The answer carries the server's own clock, not the 5 that the client sent as its update time.
  EXPECT_NEAR(answer["updateTime"].get<int64_t>(), nowSeconds(), 5);

  const auto streaks = body(post(path(Service::App, "streaks"), signedParams(ana_, {{"platform", "android"}})));
  EXPECT_EQ(streaks["noStreaks"], 1);
  // The system clock counts in UTC, so this is today's date in UTC, and the server has to take its
  // streak day from the same calendar.
  const auto today = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  ASSERT_EQ(streaks["userStreaks"].size(), 1u);
  EXPECT_EQ(streaks["userStreaks"][0]["month"], static_cast<unsigned>(today.month()));
  // A streaks entry stands for one month and lists the days of it that count, so after one upload
  // the list holds today's day number alone.
  EXPECT_EQ(streaks["userStreaks"][0]["streaks"], nlohmann::json::array({static_cast<unsigned>(today.day())}));

  // A journeys field that is not a journeys record changes nothing.
  for (const char* bad : {"not json", "[1]", R"({"journeys": {"../x": {}}})", R"({"journeys": {"ENG_FRE": 3}})"}) {
    // The four bad values are text that is no JSON, an array instead of an object, a language key
    // shaped like a path, and a journey that is a number instead of a record.
    const auto refused = post(path(Service::Journey, "updatev20"), signedParams(ana_, {{"journeys", bad}}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << bad;
  }
  const auto update = body(post(path(Service::App, "loginupdatev2"),
                                params({{"username", ana_.id}, {"sessionID", ana_.sessionID}, {"sessionKey", ana_.sessionKey}})));
  // The login update answers with session values. They are copied into the account so that
  // anything signed for it afterwards uses the current ones.
  ana_.sessionID = update["userSession"]["sessionID"];
  ana_.sessionKey = update["userSession"]["sessionKey"];
  // The score is still that of the first upload, which shows that the four refused ones left the
  // stored record alone.
  EXPECT_EQ(update["userJourneys"]["journeys"]["ENG_FRE"]["xpScore"], 120);
  EXPECT_EQ(update["userStreaks"]["noStreaks"], 1);
}

// Both requests carry the same journeys; the first names the learner but has no session. A userID
// by itself is therefore not enough to write to an account.
TEST_F(AppEndpointsTest, OfflineUploadNeedsASessionAndThenStoresTheJourneys) {
  httplib::Params unsigned_ = params({{"userID", ben_.id}, {"journeys", journeysJson(7)}, {"platform", "android"}});
  const auto refused = post(path(Service::Journey, "updatefromofflinev20"), unsigned_);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  const auto accepted = post(path(Service::Journey, "updatefromofflinev20"),
                             signedParams(ben_, {{"journeys", journeysJson(7)}, {"platform", "android"}}));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->status, 200);
}

// The profile mixes fields the learner may change, such as firstName, with fields the server keeps
// to itself. The latter are dropped without a complaint, so the save as a whole still succeeds.
TEST_F(AppEndpointsTest, ProfileSaveKeepsWhatTheServerOwns) {
  nlohmann::json profile{{"userID", ben_.id}, {"firstName", "Benedict"}, {"audioMusic", false},
                         {"markedForDeletion", true}, {"appUI", "SECONDARY"}, {"isStudent", true}};
  const auto reply = post(path(Service::App, "saveuserprofile"),
                          params({{"userProfileData", profile.dump()}, {"sessionID", ben_.sessionID},
                                  {"sessionKey", ben_.sessionKey}, {"platform", "android"}}));
  ASSERT_TRUE(reply);
  EXPECT_TRUE(body(reply)["updateTime"].is_number_integer());
  // Reads the stored document directly, as the reply says no more about the save than its time.
  const auto stored = server_->learners().find(ben_.id)->document;
  EXPECT_EQ(stored["firstName"], "Benedict");
  EXPECT_EQ(stored["audioMusic"], false);
  // The fields must be absent altogether; a stored false would fail here too.
  EXPECT_FALSE(stored.contains("markedForDeletion"));
  EXPECT_FALSE(stored.contains("appUI"));
  EXPECT_FALSE(stored.contains("isStudent"));

  // The profile now names one learner while the session belongs to another. The server must
  // compare the two and answer 403, not save under either of them.
  profile["userID"] = ana_.id;
  const auto foreign = post(path(Service::App, "saveuserprofile"),
                            params({{"userProfileData", profile.dump()}, {"sessionID", ben_.sessionID},
                                    {"sessionKey", ben_.sessionKey}}));
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 403);
  // A cut-off JSON text gets 400, which tells an unreadable profile apart from one that is not
  // allowed.
  const auto unreadable = post(path(Service::App, "saveuserprofile"),
                               params({{"userProfileData", "{"}, {"sessionID", ben_.sessionID}, {"sessionKey", ben_.sessionKey}}));
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->status, 400);
}

TEST_F(AppEndpointsTest, PhotoIsStoredUnderTheServersNameAndServedById) {
  // The client names the file after the learner's id with underscores in place of the punctuation.
  // The server accepts this form for the learner's own id, as the refused cases below show.
  const auto stored = uploadPhoto(ana_, "ana_example_com.jpg", jpeg);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, 200);
  // Goes through the whole upload folder, subfolders included. Neither the id nor the name sent by
  // the client may appear in a file name, so the files on disk do not tell whose they are.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(server_->uploads().root())) {
    EXPECT_EQ(entry.path().filename().string().find(ana_.id), std::string::npos) << entry.path();
    EXPECT_EQ(entry.path().filename().string().find("ana_example_com"), std::string::npos) << entry.path();
  }
  auto http = client();
  // The photo is asked for by the learner's id, though it is stored under another name; the server
  // has to look up which file belongs to the id.
  const std::string anaPhoto = std::string(userPhotosPath) + ana_.id + ".jpg";
  const auto served = http.Get(anaPhoto, sessionHeaders(ana_));
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 200);
  EXPECT_EQ(served->body, jpeg);
  EXPECT_EQ(served->get_header_value("Content-Type"), "image/jpeg");

  // The first three cases have good bytes under a wrong name and get 403. The last has the right
  // name and wrong bytes and gets 400, so each case fails for one reason.
  const struct {
    const char* name;
    std::string fileName;
    std::string bytes;
    int status;
  } refused[] = {
      {"another learner's id", "ben_example_com.jpg", jpeg, 403},
      {"the address as it stands", ana_.id + ".jpg", jpeg, 403},
      {"a path for a name", "../../ana_example_com.jpg", jpeg, 403},
      {"not a JPEG", "ana_example_com.jpg", "GIF89a", 400},
  };
  for (const auto& item : refused) {
    const auto reply = uploadPhoto(ana_, item.fileName, item.bytes);
    ASSERT_TRUE(reply) << item.name;
    EXPECT_EQ(reply->status, item.status) << item.name;
  }
  // The session is valid, so a 404 here comes from the address: an unknown learner, encoded steps
  // to a parent folder, or an ending other than .jpg.
  for (const char* address : {"/userphotos/nobody.jpg", "/userphotos/..%2F..%2Fdata.jpg", "/userphotos/x.png"}) {
    const auto missing = http.Get(address, sessionHeaders(ana_));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404) << address;
  }
  // The refused uploads must not have replaced or removed the photo stored first.
  EXPECT_EQ(http.Get(anaPhoto, sessionHeaders(ana_))->body, jpeg);
}

TEST_F(AppEndpointsTest, APhotoIsShownOnlyToItsLearnerAndTheirFriends) {
  ASSERT_EQ(uploadPhoto(ana_, "ana_example_com.jpg", jpeg)->status, 200);
  auto http = client();
  const std::string anaPhoto = std::string(userPhotosPath) + ana_.id + ".jpg";
  EXPECT_EQ(http.Get(anaPhoto)->status, 401);
  // A known session ID with a wrong key is treated like no session at all.
  EXPECT_EQ(http.Get(anaPhoto, {{"X-Session-ID", ana_.sessionID}, {"X-Session-Key", "wrong"}})->status, 401);
  // A stranger gets the same 404 as for a learner who does not exist, so the answer does not
  // reveal that there is a photo.
  EXPECT_EQ(http.Get(anaPhoto, sessionHeaders(ben_))->status, 404);  // not a friend yet

  Friends friends(server_->database());
  // The friendship is made directly in the server's database. The learner who acts comes first in
  // both calls: Ben asks Ana, then Ana accepts Ben.
  friends.request(ben_.id, ana_.id, "Ben would like to be your friend.", 0);
  ASSERT_EQ(friends.accept(ana_.id, ben_.id, 0), Friends::Change::Accepted);
  // The same request with the same session now succeeds, so friendship is looked up for each
  // request and needs no new login.
  const auto asFriend = http.Get(anaPhoto, sessionHeaders(ben_));
  ASSERT_TRUE(asFriend);
  EXPECT_EQ(asFriend->status, 200);
  EXPECT_EQ(asFriend->body, jpeg);
}

TEST_F(AppEndpointsTest, ReportsAreKeptWithoutTheirSessionValues) {
  const auto reply = post(path(Service::App, "trackuserpointsactivity"),
                          signedParams(ben_, {{"journeyID", "j"}, {"pointsID", "xp"}, {"points", "-5"}}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(body(reply), nlohmann::json({{"success", true}}));
  const auto analytics = post(path(Service::Analytics, "track"),
                              signedParams(ben_, {{"eventID", "lessonStart"}, {"eventProperties", "{}"}}, ""));
  ASSERT_TRUE(analytics);
  EXPECT_EQ(analytics->status, 200);

  // Events are filed under the learner and the name of the endpoint that took them.
  const auto events = EventLog(server_->database()).eventsOf(ben_.id, "trackuserpointsactivity");
  ASSERT_EQ(events.size(), 1u);
  // Values are kept as the text they arrived in, so the negative points stay the string "-5".
  EXPECT_EQ(events[0]["points"], "-5");
  // Both session fields were part of the signed request, so they must be taken out before the
  // event is stored.
  EXPECT_FALSE(events[0].contains("sessionKey"));
  EXPECT_FALSE(events[0].contains("sessionID"));
  EXPECT_EQ(EventLog(server_->database()).eventsOf(ben_.id, "track")[0]["eventID"], "lessonStart");
}

TEST_F(AppEndpointsTest, AccountDeletionIsMarkedAndWithdrawn) {
  const auto marked = body(post(path(Service::App, "requestdeleteaccount"), signedParams(ben_, {})));
  EXPECT_EQ(marked["markedForDeletion"], true);
  EXPECT_GT(marked["expiryDate"].get<int64_t>(), nowSeconds());
  // This is the same profile field that saveuserprofile ignores when a client sends it; here the
  // server sets it itself.
  EXPECT_EQ(server_->learners().find(ben_.id)->document["markedForDeletion"], true);
  const auto withdrawn = body(post(path(Service::App, "canceldeleteaccount"), signedParams(ben_, {})));
  // Compares the whole answer: the mark is gone, and an expiry date of 0 stands for no planned
  // deletion.
  EXPECT_EQ(withdrawn, nlohmann::json({{"markedForDeletion", false}, {"expiryDate", 0}}));
}

}  // namespace
}  // namespace quorvia::server::testing
