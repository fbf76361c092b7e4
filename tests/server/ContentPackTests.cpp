// The committed sample pack: every document parses and has the members the app's records read.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/ContentPack.h"
#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

using Json = nlohmann::json;

// Parsing runs with exceptions off, so a missing or malformed file comes back as a discarded value
// instead of throwing. Callers must assert is_object() before they index the result, because
// indexing a const document by a key it lacks is undefined.
Json readDocument(const std::string& name) {
  std::ifstream in(EndpointSuite::packDir() / "documents" / name);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Json::parse(text, nullptr, false);
}

// Gives a sorted set, so comparing it with an expected one ignores member order and fails on a
// missing member as well as on an extra one.
std::set<std::string> keysOf(const Json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// The exact member set of a word: the category test compares for equality, so a member added to
// the pack's words has to be added here too.
const std::set<std::string> wordFields{"wordID",     "sourceWord",     "targetWord",     "gender",
                                        "videoURL",   "virtualTutorURL", "audioURL",      "sourceAudioURL",
                                        "sourceVideoURL", "iconURL",    "photoURL",       "videoFlashCard",
                                        "incorrectOptions"};

// Takes whole names only. "CHALLENGE_37" leaves "37", which is in the set; "CHALLENGE_24" is
// refused because the numbers have gaps, and "CHALLENGE_" because no digits are left.
bool isLessonChallenge(const std::string& id) {
  static const std::set<int> numbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                     19, 20, 21, 22, 23, 25, 26, 29, 31, 32, 37, 39, 40, 42, 43, 44, 45, 46, 47};
  static const std::set<std::string> superChallenges{"SUPER_CHALLENGE_1", "SUPER_CHALLENGE_2", "SUPER_CHALLENGE_3",
                                                     "SUPER_CHALLENGE_4", "SUPER_CHALLENGE_5", "SUPER_CHALLENGE_6",
                                                     "SUPER_CHALLENGE_7"};
  // Has to come before the prefix test, which would refuse these names: they begin with "SUPER_".
  if (superChallenges.contains(id)) return true;
  if (!id.starts_with("CHALLENGE_")) return false;
  const std::string digits = id.substr(10);
  // The order matters: std::stoi throws on empty or non-numeric text, so both checks must
  // short-circuit ahead of it.
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
         numbers.contains(std::stoi(digits));
}

TEST(ContentPack, SourceLanguagesAndAppTexts) {
  const Json sources = readDocument("sourcelanguages.json");
  ASSERT_TRUE(sources.is_object());
  ASSERT_EQ(sources["languages"].size(), 2u);
  EXPECT_EQ(sources["languages"][0]["sourceLanguage"], "ENG");
  EXPECT_TRUE(sources["lastUpdate"].is_number_integer());
  for (const auto& language : sources["languages"]) {
    // The parentheses around the set keep the preprocessor from splitting the macro's arguments at
    // the commas inside the braces.
    EXPECT_EQ(keysOf(language), (std::set<std::string>{"sourceLanguage", "presentationName", "englishName",
                                                       "ISpeakString", "languageFont", "rightToLeft",
                                                       "googleTranslateLanguageCode", "scanObjectSourceAudio"}));
    // The file name comes from the list itself, "ENG" giving apptext-ENG.json, so a language
    // listed without its text document fails at the assertion below.
    const Json appText = readDocument("apptext-" + language["sourceLanguage"].get<std::string>() + ".json");
    ASSERT_TRUE(appText.is_object()) << language["sourceLanguage"];
    EXPECT_EQ(appText["sourceLanguage"], language["sourceLanguage"]);
    EXPECT_TRUE(appText["stringDefs"]["ok"].is_string());
    EXPECT_TRUE(appText["stringDefs"]["introOutroStrings"].is_array());
    EXPECT_TRUE(appText["lastUpdate"].is_number_integer());
  }
}

TEST(ContentPack, LanguagesOfferThreeTargetsOneRightToLeft) {
  // The loop variable is a std::string, not a const char*, so that + can join it into file names
  // and ids.
  for (const std::string source : {"ENG", "SPA"}) {
    const Json document = readDocument("languages-" + source + ".json");
    ASSERT_TRUE(document.is_object()) << source;
    EXPECT_EQ(document["sourceLanguage"], source);
    ASSERT_EQ(document["languages"].size(), 3u);
    int rightToLeft = 0;
    for (const auto& language : document["languages"]) {
      // Source first, then target: "ENG" with "ARA" must give "ENG_ARA", the form the categories
      // documents are named by.
      EXPECT_EQ(language["languageID"], source + "_" + language["targetLanguage"].get<std::string>());
      // The language list offers a language that is not popular as "Object Translator Only": it
      // has no journey and can be scanned into.
      const bool popular = language["popular"].get<bool>();
      // Equality checks both directions: a popular language must have a journey and an unpopular
      // one must not.
      EXPECT_EQ(language["learningJourney"].get<bool>(), popular) << language["languageID"];
      if (!popular) EXPECT_TRUE(language["scanObject"].get<bool>()) << language["languageID"];
      EXPECT_TRUE(language["languageGenders"].is_object());
      EXPECT_EQ(language["vuforiaCloudSecretKey"], "");
      rightToLeft += language["rightToLeft"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(rightToLeft, 1);
  }
}

TEST(ContentPack, CategoriesHoldThreeLessonsOfSixToEightWordsWithValidChallenges) {
  for (const std::string pair : {"ENG_FRE", "ENG_GER", "ENG_ARA", "SPA_FRE", "SPA_GER", "SPA_ARA"}) {
    SCOPED_TRACE(pair);
    const Json document = readDocument("categories-" + pair + ".json");
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document["languageID"], pair);
    EXPECT_TRUE(document["contentGroups"].is_array());
    // Only the first level's categories are examined.
    const Json& categories = document["levelCategories"][0]["categories"];
    ASSERT_EQ(categories.size(), 3u);
    // Kept for the whole language pair rather than for one lesson, so a clash between two
    // categories is caught as well.
    std::set<std::string> audioNames;
    // These two counters run over the whole pair, while words and wordLessons restart with each
    // category. A pair therefore holds 3 x 3 word lessons, one grammar lesson and one writing
    // lesson, 11 in all.
    int32_t grammarLessons = 0;
    int32_t writingLessons = 0;
    for (const auto& category : categories) {
      int32_t words = 0;
      int32_t wordLessons = 0;
      for (const auto& [lessonID, lesson] : category["lessons"].items()) {
        EXPECT_EQ(lesson["lessonID"], lessonID);
        if (lesson["isGrammarLesson"] == true) {
          // The rule is said in a video of the pack's own media, and the sentences are spoken.
          ++grammarLessons;
          const Json& grammar = lesson["grammarLessonData"];
          EXPECT_TRUE(grammar["videoURL"].get<std::string>().starts_with(std::string(mediaToken) + "/videos/"));
          EXPECT_FALSE(grammar["nonExceptionData"]["grammarTip"]["body"].get<std::string>().empty());
          const Json& sentences = grammar["nonExceptionData"]["regularSentenceChallenges"];
          ASSERT_FALSE(sentences.empty());
          for (const auto& sentence : sentences) {
            EXPECT_FALSE(sentence["target"].get<std::string>().empty());
            EXPECT_TRUE(sentence["audioURL"].get<std::string>().starts_with(std::string(mediaToken) + "/audio/"));
          }
          // A grammar lesson skips the word checks below, so it adds nothing to the category's
          // expected wordCount.
          continue;
        }
        const auto& dealt = lesson["challengeData"];
        const bool handwriting = std::find(dealt.begin(), dealt.end(), "CHALLENGE_37") != dealt.end();
        // A writing lesson deals the handwriting challenge alone, on digits or letters.
        const bool writing = dealt.size() == 1 && handwriting;
        // Only the lesson tally differs: a writing lesson's words still pass through the checks
        // below and count towards wordCount.
        if (writing) ++writingLessons;
        else ++wordLessons;
        EXPECT_GE(lesson["words"].size(), 6u);
        EXPECT_LE(lesson["words"].size(), 8u);
        for (const auto& challenge : lesson["challengeData"]) {
          EXPECT_TRUE(isLessonChallenge(challenge.get<std::string>())) << challenge;
          // The listening passage is spoken from the pack's own media.
          if (challenge == "SUPER_CHALLENGE_7") {
            const Json& passages = lesson["superChallengeData"]["listeningComprehensionChallenges"];
            ASSERT_EQ(passages.size(), 1u) << lessonID;
            EXPECT_TRUE(passages[0]["audioURL"].get<std::string>().starts_with(std::string(mediaToken) + "/audio/"));
            EXPECT_FALSE(passages[0]["passage"].get<std::string>().empty());
            EXPECT_EQ(passages[0]["incorrectOptions"].size(), 2u);
          }
        }
        // The listening challenges offer a word's wrong answers beside the word itself, in the
        // language they show: 12 the source words, 16 the target words.
        const bool sourceSide = std::find(dealt.begin(), dealt.end(), "CHALLENGE_12") != dealt.end();
        // Filled in a pass of its own before any wrong answer is checked, since a word may offer
        // one that comes later in the same lesson.
        std::set<std::string> sides;
        for (const auto& [wordID, word] : lesson["words"].items()) {
          sides.insert(word[sourceSide ? "sourceWord" : "targetWord"].get<std::string>());
        }
        for (const auto& [wordID, word] : lesson["words"].items()) {
          ++words;
          for (const auto& wrong : word["incorrectOptions"]) {
            EXPECT_TRUE(sides.contains(wrong.get<std::string>())) << wordID << ": " << wrong;
          }
          EXPECT_EQ(keysOf(word), wordFields);
          EXPECT_EQ(word["wordID"], wordID);
          EXPECT_FALSE(word["targetWord"].get<std::string>().empty());
          for (const char* address : {"audioURL", "sourceAudioURL", "iconURL"}) {
            EXPECT_TRUE(word[address].get<std::string>().starts_with(std::string(mediaToken) + "/")) << address;
          }
          // The handwriting challenge opens on the word's video, whose last picture is the tracing guide.
          if (handwriting) {
            EXPECT_TRUE(word["videoURL"].get<std::string>().starts_with(std::string(mediaToken) + "/videos/"))
                << wordID;
          }
          if (writing) {
            // size() counts bytes, so this accepts one ASCII digit or letter; an Arabic letter
            // takes two bytes in UTF-8 and would fail.
            EXPECT_EQ(word["targetWord"].get<std::string>().size(), 1u) << wordID;
          }
          // The app's media cache files by the address's last segment.
          const std::string audio = word["audioURL"];
          // Takes the text after the last slash, so a/x.mp3 and b/x.mp3 both give x.mp3. The
          // second insert then reports false and the test fails, although the full addresses
          // differ.
          EXPECT_TRUE(audioNames.insert(audio.substr(audio.rfind('/') + 1)).second) << audio;
        }
      }
      // Compared after all lessons of the category are walked, as words is a running sum over
      // them.
      EXPECT_EQ(category["wordCount"], words);
      EXPECT_EQ(wordLessons, 3);
    }
    EXPECT_EQ(grammarLessons, 1);
    EXPECT_EQ(writingLessons, 1);
  }
}

TEST(ContentPack, PackLoadsWithoutProblemsAndFindsDocumentsByTheirIds) {
  const ContentPack pack(EndpointSuite::packDir());
  EXPECT_TRUE(pack.problems().empty());
  ASSERT_NE(pack.sourceLanguages(), nullptr);
  EXPECT_NE(pack.appText("SPA"), nullptr);
  // An id shaped like a relative path must find nothing, just as an unknown one does.
  EXPECT_EQ(pack.appText("../ENG"), nullptr);
  EXPECT_EQ(pack.languageID("ENG", "ARA"), "ENG_ARA");
  // An unknown pair gives an empty result instead of an id put together from its two parts.
  EXPECT_FALSE(pack.languageID("ENG", "XYZ"));
  const auto lessons = pack.lessons("SPA_GER", "NATURE");
  ASSERT_TRUE(lessons);
  EXPECT_TRUE(lessons->contains("NATURE_3"));
  EXPECT_FALSE(pack.lessons("SPA_GER", "NOPE"));
}

// Covers three kinds of bad file: JSON cut off midway, JSON that parses but is an array at the
// top, and an object under a stray name. Loading must collect problems rather than throw, and the
// lookups must then give null.
TEST(ContentPack, BrokenDocumentsAreReportedAndSkipped) {
  const auto root = std::filesystem::temp_directory_path() / ("quorvia-pack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "documents");
  // Each stream is a temporary, closed at the end of its statement, so the contents are on file
  // before the pack is loaded.
  std::ofstream(root / "documents" / "sourcelanguages.json") << "{\"languages\": [";
  std::ofstream(root / "documents" / "apptext-ENG.json") << "[1, 2]";
  std::ofstream(root / "documents" / "stray.json") << "{}";
  const ContentPack pack(root);
  EXPECT_EQ(pack.problems().size(), 3u);
  EXPECT_EQ(pack.sourceLanguages(), nullptr);
  EXPECT_EQ(pack.appText("ENG"), nullptr);
  std::filesystem::remove_all(root);
}

TEST(ContentPack, MediaTokenBecomesTheServingAddress) {
  // Two tokens in one text show that every occurrence is replaced, not just the first; the rest of
  // each path stays as it was.
  EXPECT_EQ(withMediaAddress(R"({"a":"{MEDIA}/x.png","b":"{MEDIA}/y"})", "http://h:1/content/media"),
            R"({"a":"http://h:1/content/media/x.png","b":"http://h:1/content/media/y"})");
}

}  // namespace
}  // namespace quorvia::server::testing
