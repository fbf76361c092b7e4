// Classes, homework and handwriting uploads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class SchoolEndpointsTest : public EndpointSuite {
 protected:
  // Returns the parsed reply without checking its status, so a refused request shows up in the
  // caller as missing or unexpected fields. An empty languageID asks without narrowing to one
  // language pair.
  static nlohmann::json homework(const Account& account, const std::string& languageID) {
    return body(post(path(Service::Homework, "get"),
                     signedParams(account, {{"bundleVersion", "6.10.5"}, {"platform", "android"}, {"languageID", languageID}})));
  }
};

TEST_F(SchoolEndpointsTest, JoiningAClassNeedsAKnownCode) {
  const auto refused = body(post(path(Service::App, "joinclass"),
                                 signedParams(ana_, {{"classID", "NO-SUCH"}, {"firstName", "Ana"}, {"lastName", "A"}})));
  // Comparing the whole object means a refusal may carry nothing besides success, such as a class
  // name.
  EXPECT_EQ(refused, nlohmann::json({{"success", false}}));
  EXPECT_EQ(homework(ana_, "")["assignmentData"]["data"].size(), 0u);

  // The code is sent in lower case and must still find the class, whose homework elsewhere in
  // these tests carries the ID "QV-DEMO".
  const auto joined = body(post(path(Service::App, "joinclass"),
                                signedParams(ana_, {{"classID", "qv-demo"}, {"firstName", "Ana"}, {"lastName", "A"}})));
  EXPECT_EQ(joined["success"], true);
  EXPECT_EQ(joined["className"], "Year 7 French");
  EXPECT_EQ(joined["institutionID"], "INST_DEMO");
  EXPECT_EQ(joined["contentSets"], nlohmann::json::array({"MFL"}));
  // Reads the profile from the server's own store, which shows that joining was saved and not
  // merely reported in the reply.
  const auto profile = server_->learners().find(ana_.id)->document;
  EXPECT_EQ(profile["isStudent"], true);
  EXPECT_EQ(profile["contentSetsAssigned"], nlohmann::json::array({"MFL"}));
}

TEST_F(SchoolEndpointsTest, HomeworkFollowsTheLanguageAndTheJourneys) {
  // Each test may run in a process of its own: join the class here rather than rely on another test.
  ASSERT_EQ(body(post(path(Service::App, "joinclass"),
                      signedParams(ana_, {{"classID", "QV-DEMO"}, {"firstName", "Ana"}, {"lastName", "A"}})))["success"],
            true);
  const auto all = homework(ana_, "");
  ASSERT_EQ(all["assignmentData"]["data"].size(), 2u);
  EXPECT_EQ(all["assessmentData"]["isValidBundle"], true);
  EXPECT_TRUE(all["customLessonData"].is_object());
  // The same learner gets two tasks without a language and none for ENG_ARA, so the filter, not
  // the membership, empties this list.
  EXPECT_EQ(homework(ana_, "ENG_ARA")["assignmentData"]["data"].size(), 0u);

  // The nested braces build objects from name and value pairs. The extra pair around the lesson
  // makes completedLessons a list with one object in it, and dropping that pair would change the
  // shape the server reads.
  const nlohmann::json journeys{
      {"journeys",
       {{"ENG_FRE",
         {{"languageID", "ENG_FRE"},
          {"categories", {{"FOOD", {{"completedLessons", {{{"lessonID", "FOOD_1"}, {"isComplete", true}}}}}}}}}}}}};
  // The journeys are sent as JSON text in a form field. They must be saved before the homework is
  // fetched again, since completion is worked out from them.
  ASSERT_EQ(post(path(Service::Journey, "updatev20"), signedParams(ana_, {{"journeys", journeys.dump()}}))->status, 200);
  const auto items = homework(ana_, "ENG_FRE")["assignmentData"]["data"];
  ASSERT_EQ(items.size(), 2u);
  for (const auto& item : items) {
    EXPECT_EQ(item["userID"], ana_.id);
    EXPECT_EQ(item["classID"], "QV-DEMO");
    // Checks both directions: the FOOD_1 task must be complete and the other one must not be, so
    // marking everything complete would fail.
    EXPECT_EQ(item["isComplete"], item["lessonID"] == "FOOD_1") << item["lessonID"];
    EXPECT_TRUE(item["endTime"].is_number_integer());
  }
}

TEST_F(SchoolEndpointsTest, TheSampleClassSetsAnAssessmentWhoseMediaLieOnThisServer) {
  ASSERT_EQ(body(post(path(Service::App, "joinclass"),
                      signedParams(ana_, {{"classID", "QV-DEMO"}, {"firstName", "Ana"}, {"lastName", "A"}})))["success"],
            true);
  // The reply is kept in a named value because the references below point into it. Binding them
  // straight to the result of homework() would leave them dangling.
  const auto tasks = homework(ana_, "");
  const auto& assessments = tasks["assessmentData"]["assessments"];
  ASSERT_EQ(assessments.size(), 1u);
  const auto& assigned = assessments[0];
  EXPECT_EQ(assigned["assessmentID"], "AS_DEMO_1");
  // The unique ID is the assessment ID, an underscore and the learner's ID, which keeps two
  // learners' copies of one assessment apart.
  EXPECT_EQ(assigned["uniqueAssessmentID"], "AS_DEMO_1_" + ana_.id);
  const auto& disciplines = assigned["assessment"]["disciplines"];
  EXPECT_EQ(disciplines["LISTENING"]["applyIRT"], true);
  EXPECT_EQ(disciplines["READING"]["applyIRT"], false);
  const auto& question = assigned["assessment"]["assessmentItems"]["LISTENING"]["G1"][0]["questions"][0];
  const std::string audio = question["questionAudio"];
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The address must begin with this server's own base address.
  EXPECT_EQ(audio.rfind(server_->baseAddress() + "/content/media/audio/", 0), 0u) << audio;
  // Another language pair has no assessment.
  EXPECT_TRUE(homework(ana_, "ENG_GER")["assessmentData"]["assessments"].empty());
  EXPECT_EQ(homework(ana_, "ENG_FRE")["assessmentData"]["assessments"].size(), 1u);
}

TEST_F(SchoolEndpointsTest, ChallengeImageTakesAPngAndAnswersAnAccuracy) {
  // The lambda needs no capture because ben_ is a static member of the suite. The type defaults to
  // "letters", and the word case passes "words" explicitly.
  const auto upload = [](const std::string& bytes, const std::string& type = "letters") {
    httplib::MultipartFormDataItems items{{"largeData", bytes, "temp_abc_large.png", "image/png"},
                                          {"letter", "a", "", ""},
                                          {"type", type, "", ""},
                                          {"userID", ben_.id, "", ""},
                                          {"languageID", "ENG_FRE", "", ""},
                                          {"journeyID", "j", "", ""},
                                          {"sessionID", ben_.sessionID, "", ""},
                                          {"sessionKey", ben_.sessionKey, "", ""},
                                          {"platform", "android", "", ""}};
    return client().Post(path(Service::App, "uploadchallengeimage"), items);
  };
  // These eight bytes are the PNG signature. The rest is no real image, so a reply of 200 shows
  // that the signature is enough for the service to accept it.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "drawing";
  // A letter's result object comes as text inside an array, its quotes escaped.
  const auto letter = upload(png);
  ASSERT_TRUE(letter);
  EXPECT_EQ(letter->status, 200);
  const auto wrapped = body(letter);
  ASSERT_TRUE(wrapped.is_array() && wrapped.size() == 1 && wrapped[0].is_string()) << letter->body;
  // Looks at the raw text, because parsing would remove the escapes. The body must open with a
  // bracket, a quote, a brace and an escaped quote, which shows that the object was turned into
  // text before it went into the array.
  EXPECT_TRUE(letter->body.starts_with("[\"{\\\"")) << letter->body;
  // The last argument turns parse exceptions off. Malformed text then yields a discarded value,
  // which fails the object check below with the body printed instead of ending the test in an
  // exception.
  const auto result = nlohmann::json::parse(wrapped[0].get<std::string>(), nullptr, false);
  ASSERT_TRUE(result.is_object()) << letter->body;
  // The accuracy is the string "0.8", not a number. The word reply below writes the same share as
  // "80%", so the two forms are not interchangeable.
  EXPECT_EQ(result["accuracy"], "0.8");
  // A word's accuracy is the percentage shown to the learner.
  const auto word = upload(png, "words");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->status, 200);
  EXPECT_EQ(body(word)["accuracy"], "80%");
  const auto refused = upload("not a picture");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
}

// Every address under `prefix` among the strings of a document.
void collectAddresses(const nlohmann::json& value, const std::string& prefix, std::set<std::string>& found) {
  // Iterating over a JSON object visits its values and not its keys, so one loop serves objects
  // and arrays alike. Numbers, booleans and nulls fall through both branches.
  if (value.is_object() || value.is_array()) {
    for (const auto& child : value) collectAddresses(child, prefix, found);
  } else if (value.is_string() && value.get<std::string>().starts_with(prefix)) {
    // The prefix is cut off, so an address ending in audio/x.ogg after it is stored as
    // audio/x.ogg. The set keeps a file used by several questions once, and it is fetched once.
    found.insert(value.get<std::string>().substr(prefix.size()));
  }
}

TEST_F(SchoolEndpointsTest, EveryPictureAndSoundOfTheClassAssessmentIsServed) {
  ASSERT_EQ(body(post(path(Service::App, "joinclass"),
                      signedParams(ben_, {{"classID", "QV-DEMO"}, {"firstName", "Ben"}, {"lastName", "B"}})))["success"],
            true);
  // Declared as a plain value, this copies the list out of the temporary reply, which is gone
  // after this statement.
  const auto assessments = homework(ben_, "ENG_FRE")["assessmentData"]["assessments"];
  ASSERT_EQ(assessments.size(), 1u);
  std::set<std::string> media;
  collectAddresses(assessments, server_->baseAddress() + std::string(mediaPath), media);
  size_t pictures = 0, sounds = 0;
  for (const std::string& file : media) {
    // The stored names are relative to the media path, so it is put back in front. Base address
    // and media path were both part of the prefix removed earlier.
    const auto reply = client().Get(std::string(mediaPath) + file);
    ASSERT_TRUE(reply) << file;
    EXPECT_EQ(reply->status, 200) << file;
    // What the file holds, not only that something answered.
    if (file.ends_with(".png")) {
      ++pictures;
      EXPECT_TRUE(reply->body.starts_with("\x89PNG")) << file;
    } else if (file.ends_with(".ogg")) {
      ++sounds;
      EXPECT_TRUE(reply->body.starts_with("OggS")) << file;
    } else {
      // A file with any other ending fails the test, so a new kind of media needs a branch of its
      // own here. ADD_FAILURE lets the loop go on and report the remaining files.
      ADD_FAILURE() << "neither a picture nor a sound: " << file;
    }
  }
  // Each item's question picture, its options' pictures and its spoken word.
  EXPECT_GE(pictures, 6u);
  // The lower bounds also protect the loop: if no addresses were collected it would run zero times
  // and check nothing. Since files are counted without duplicates, six means six different sounds.
  EXPECT_GE(sounds, 6u);
}

}  // namespace
}  // namespace quorvia::server::testing
