/*
 * Runs the assessment requests against a live server: progress records sent in a JSON envelope,
 * and recordings uploaded as form data. Two helpers build these requests for a given account, so a
 * test can send the same thing as the owner or as somebody else. What was saved is read back from
 * the database or from the homework reply, and a recording is fetched from the address its upload
 * returned. Throughout, one learner's records and recordings must stay out of another's reach.
 */
#include <gtest/gtest.h>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class AssessmentEndpointsTest : public EndpointSuite {
 protected:
  // Wraps the data in the envelope and sends it as text in one form field, so the server parses
  // JSON inside a form. The operation name inside the envelope decides what is done; the address
  // is the same for all of them.
  static httplib::Result record(const Account& account, const std::string& operation, const nlohmann::json& data) {
    const nlohmann::json envelope{{"type", "userAssessment"}, {"dataObjectType", operation}, {"data", data}};
    return post(path(Service::Assessment, "request/"),
                signedParams(account, {{"updateTime", "1"}, {"QVAssessmentData", envelope.dump()}, {"platform", "android"}}));
  }

  // The file name holds an item name and a number as the app would send them. The address given
  // back must not repeat it, which the audio test checks.
  static httplib::Result uploadAudio(const Account& account, const std::string& bytes) {
    httplib::MultipartFormDataItems items{{"audio", bytes, "A1_item_01700000000.wav", "audio/wav"},
                                          {"uniqueAssessmentID", "A1", "", ""},
                                          {"userID", account.id, "", ""},
                                          {"institutionID", "", "", ""},
                                          {"sessionID", account.sessionID, "", ""},
                                          {"sessionKey", account.sessionKey, "", ""},
                                          {"platform", "android", "", ""}};
    return client().Post(path(Service::Assessment, "uploadassessmentaudio"), items);
  }
};

// The operations act on the same assessment, A1, and run in the order of a real one, with the
// deletion last. The row read afterwards is therefore the result of all five.
TEST_F(AssessmentEndpointsTest, EveryOperationOfTheEnvelopeIsTaken) {
  const struct {
    const char* operation;
    nlohmann::json data;
  } operations[] = {
      {"userAssessmentStarted", {{"uniqueAssessmentID", "A1"}, {"disciplineID", ""}}},
      {"userAssessmentDisciplineStarted", {{"uniqueAssessmentID", "A1"}, {"disciplineID", "LISTENING"}}},
      {"updateUserAssessment", {{"userID", ana_.id}, {"uniqueAssessmentID", "A1"}, {"completed", false}}},
      {"updateUserAssessmentPause", {{"userID", ana_.id}, {"uniqueAssessmentID", "A1"}, {"disciplineID", "x"}, {"resumed", false}}},
      {"deleteUserAssessment", {{"userID", ana_.id}, {"uniqueAssessmentID", "A1"}}},
  };
  for (const auto& item : operations) {
    const auto reply = record(ana_, item.operation, item.data);
    ASSERT_TRUE(reply) << item.operation;
    EXPECT_EQ(reply->status, 200) << item.operation;
  }
  // Deleting marks the row and keeps it: the invalidated column is 1, while the start time from
  // the first operation is still there.
  const auto row = server_->database().queryOne(
      "SELECT invalidated, started FROM assessments WHERE user_id = ? AND unique_assessment_id = ?", {ana_.id, "A1"});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->integer(0), 1);
  EXPECT_GT(row->integer(1), 0);
}

// The next homework request hands back the learner's saved state of the assignment: a finished
// assessment stays finished, and one the app invalidated starts afresh.
TEST_F(AssessmentEndpointsTest, TheHomeworkReplyCarriesTheSavedProgress) {
  // Joining the class is what gives Ana an assignment. It comes first because assigned() reads the
  // first assessment with at(0), which throws on an empty list.
  ASSERT_EQ(body(post(path(Service::App, "joinclass"),
                      signedParams(ana_, {{"classID", "QV-DEMO"}, {"firstName", "Ana"}, {"lastName", "A"}})))["success"],
            true);
  // Sends a new homework request on each call, so every use below sees the state saved at that
  // moment.
  const auto assigned = [&] {
    const auto reply = body(post(path(Service::Homework, "get"),
                                 signedParams(ana_, {{"bundleVersion", "6.10.5"}, {"platform", "android"}, {"languageID", ""}})));
    return reply["assessmentData"]["assessments"].at(0);
  };
  // The id of a learner's assessment is the assignment's id, an underscore and the learner's id. A
  // save under any other id would not show up in the assignment.
  const std::string unique = "AS_DEMO_1_" + ana_.id;
  EXPECT_EQ(assigned()["completed"], false);

  const nlohmann::json grades{{"LISTENING", {{"completed", true}, {"startTime", 1700000000}}}};
  const nlohmann::json history{{"LISTENING", {{{"trait", -2.5}}}}};
  // The field names differ by direction: the start is sent as assessmentStartTime and comes back
  // as startTime.
  ASSERT_EQ(record(ana_, "updateUserAssessment",
                   {{"userID", ana_.id}, {"uniqueAssessmentID", unique}, {"completed", true}, {"quit", false},
                    {"assessmentStartTime", 1700000000}, {"traitHistory", history}, {"disciplineGrades", grades},
                    {"answeredItems", nlohmann::json::object()}, {"itemSave", false}})
                ->status,
            200);
  const auto finished = assigned();
  EXPECT_EQ(finished["completed"], true);
  EXPECT_EQ(finished["quit"], false);
  EXPECT_EQ(finished["startTime"], 1700000000);
  EXPECT_EQ(finished["disciplineGrades"], grades);
  EXPECT_EQ(finished["traitHistory"], history);
  EXPECT_EQ(finished["uniqueAssessmentID"], unique);
  EXPECT_EQ(finished["assessment"]["assessmentID"], "AS_DEMO_1");
  // Another learner's save is no part of this one.
  EXPECT_EQ(record(ben_, "updateUserAssessment", {{"userID", ben_.id}, {"uniqueAssessmentID", unique}, {"completed", false}})->status, 200);
  // Ben's save was accepted under the very same assessment id with completed set to false. Ana's
  // stays true, so records are kept by learner and id together, not by id alone.
  EXPECT_EQ(assigned()["completed"], true);

  ASSERT_EQ(record(ana_, "deleteUserAssessment", {{"userID", ana_.id}, {"uniqueAssessmentID", unique}})->status, 200);
  const auto fresh = assigned();
  EXPECT_EQ(fresh["completed"], false);
  // After the deletion the saved state is left out entirely, not just reset to unfinished, so even
  // the start time is missing.
  EXPECT_FALSE(fresh.contains("startTime"));
}

TEST_F(AssessmentEndpointsTest, RecordsOfAnotherLearnerOrOfNoKnownShapeAreRefused) {
  // The userID inside the data must match the session, else 403. The cases after it are malformed
  // and get 400: an unknown operation, a record without its assessment id, and an envelope that is
  // cut-off JSON.
  EXPECT_EQ(record(ana_, "updateUserAssessment", {{"userID", ben_.id}, {"uniqueAssessmentID", "A2"}})->status, 403);
  EXPECT_EQ(record(ana_, "dropTables", {{"uniqueAssessmentID", "A2"}})->status, 400);
  EXPECT_EQ(record(ana_, "updateUserAssessment", {{"userID", ana_.id}})->status, 400);
  const auto unreadable = post(path(Service::Assessment, "request/"), signedParams(ana_, {{"QVAssessmentData", "{"}}));
  EXPECT_EQ(unreadable->status, 400);
}

TEST_F(AssessmentEndpointsTest, AudioIsStoredAndItsAddressGivenOnlyToItsLearner) {
  // The length is given because the header contains zero bytes. Without it the string would end
  // after the fifth byte and WAVE would be missing.
  const std::string wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + "samples";
  const auto uploaded = uploadAudio(ana_, wave);
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->status, 200);
  const auto answer = body(uploaded);
  EXPECT_EQ(answer["success"], true);
  const std::string address = answer["URL"];
  // rfind with position 0 looks at the start alone, so this asks whether the address begins with
  // the server's own address and the audio path.
  ASSERT_EQ(address.rfind(server_->baseAddress() + std::string(assessmentAudioPath), 0), 0u) << address;
  EXPECT_EQ(address.find("A1_item"), std::string::npos);

  auto http = client();
  // Cuts off the server's address, since the test client wants just the path.
  const std::string local = address.substr(server_->baseAddress().size());
  const auto fetched = http.Get(local, sessionHeaders(ana_));
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->body, wave);
  EXPECT_EQ(http.Get(local)->status, 401);
  // Another learner with a valid session gets 404, as if the recording did not exist; without a
  // session it is 401.
  EXPECT_EQ(http.Get(local, sessionHeaders(ben_))->status, 404);

  // Asking again for a known address returns it unchanged to its owner, while Ben, who sends the
  // very same address, gets 404.
  EXPECT_EQ(body(post(path(Service::Assessment, "get-user-audio"), signedParams(ana_, {{"userAudioURL", address}})))["URL"],
            address);
  const auto foreign = post(path(Service::Assessment, "get-user-audio"), signedParams(ben_, {{"userAudioURL", address}}));
  EXPECT_EQ(foreign->status, 404);

  const auto notWave = uploadAudio(ana_, "plain text");
  ASSERT_TRUE(notWave);
  EXPECT_EQ(notWave->status, 400);
  // A refused upload still answers with JSON, so a client can read success in either case.
  EXPECT_EQ(body(notWave)["success"], false);
}

}  // namespace
}  // namespace quorvia::server::testing
