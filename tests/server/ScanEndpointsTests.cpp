/*
 * Exercises the photo scan service over HTTP: its version, photo analysis, text translation and
 * spoken audio. Where a photo picks the word, the expected answer is computed in the test by
 * running a ScanDictionary over the same content pack and the same bytes, so it need not be
 * written out. Translation and audio tests use fixed words instead, with "spaceship" as the word
 * the pack lacks. Refusals are provoked with a bad picture, an unknown language or an account
 * without a valid session.
 */
#include <string>

#include "server/ScanDictionary.h"
#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

// Enough of a JPEG for the service: the start-of-image marker, then bytes that pick the word.
std::string jpeg(const std::string& tail) { return std::string("\xFF\xD8\xFF\xE0", 4) + tail; }

class ScanEndpoints : public EndpointSuite {
 protected:
  // Photo, language codes and session all travel as parts of one multipart form. The session comes
  // from the account passed in, so a test can send a perfect photo under a session the server does
  // not know.
  static httplib::Result analyse(const std::string& endpoint, const std::string& photo, const std::string& source,
                                 const std::string& target, const Account& account) {
    httplib::MultipartFormDataItems items{
        {"pindletsObjectScan", photo, "pindletsObjectScan-device.jpg", "image/jpeg"},
        {"sourceLanguageCode", source, "", ""},
        {"targetLanguageCode", target, "", ""},
        {"sessionID", account.sessionID, "", ""},
        {"sessionKey", account.sessionKey, "", ""}};
    return client().Post(path(Service::Scan, endpoint), items);
  }
  // Builds a new pack from the folder on each call, so the dictionaries in these tests are made
  // separately from the running server.
  static ContentPack pack() { return ContentPack(packDir()); }
};

TEST_F(ScanEndpoints, VersionIsV3) {
  const auto reply = post(path(Service::Scan, "version"), params({{"bundleVersion", "6.10.5"}}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(body(reply)["version"], "v3");
}

TEST_F(ScanEndpoints, AnalysisNamesAPackWordAndItsTranslationTheSameWayEachTime) {
  const ScanDictionary dictionary(pack());
  const auto words = dictionary.words("ENG", "fr");
  ASSERT_FALSE(words.empty());
  // The same photo is sent twice, and the whole records are compared below. A random choice of
  // word, or a field that changed per request, would fail there.
  const auto first = analyse("analysev3", jpeg("cup"), "ENG", "fr", ana_);
  const auto again = analyse("analysev3", jpeg("cup"), "ENG", "fr", ana_);
  ASSERT_TRUE(first && again);
  ASSERT_EQ(first->status, 200) << first->body;
  const auto record = body(first);
  EXPECT_EQ(record, body(again));
  // The local dictionary gets exactly the bytes that were uploaded, because the word depends on
  // them.
  const auto expected = dictionary.recognise(jpeg("cup"), "ENG", "fr");
  ASSERT_TRUE(expected);
  EXPECT_EQ(record["sourceText"], expected->sourceText);
  EXPECT_EQ(record["translatedText"], expected->translatedText);
  // Both texts must match within one entry. A source word paired with another word's translation
  // would not pass, even if each exists in the list.
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const ScanWord& word) {
    return word.sourceText == expected->sourceText && word.translatedText == expected->translatedText;
  }));
}

TEST_F(ScanEndpoints, VersionTwoAnalysisTakesTranslationCodesAndAnswersAList) {
  // This version is called with "en" and "de", while the dictionary below is asked for "ENG" and
  // "GER". Equal translations show that both kinds of code lead to the same languages.
  const auto reply = analyse("analysev2", jpeg("cup"), "en", "de", ana_);
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200) << reply->body;
  const auto responses = body(reply)["responses"];
  ASSERT_EQ(responses.size(), 1u);
  const auto expected = ScanDictionary(pack()).recognise(jpeg("cup"), "ENG", "GER");
  ASSERT_TRUE(expected);
  EXPECT_EQ(responses[0]["translatedText"], expected->translatedText);
}

TEST_F(ScanEndpoints, AnalysisRefusals) {
  // The values given here match no signed-in learner, so requests made with this account must be
  // turned away.
  Account stranger{"", "", "", "nobody", "nothing"};
  struct Case {
    std::string photo, source, target;
    const Account* account;
    int status;
  };
  // Each row spoils one thing in an otherwise good request: the photo, then the target language,
  // then the account. The refusal can therefore be traced to that one cause.
  for (const Case& c : {Case{"not a picture", "ENG", "fr", &ana_, 400}, Case{jpeg("x"), "ENG", "xx", &ana_, 404},
                        Case{jpeg("x"), "ENG", "fr", &stranger, 401}}) {
    const auto reply = analyse("analysev3", c.photo, c.source, c.target, *c.account);
    ASSERT_TRUE(reply);
    // The 401 in the table marks the stranger's row and is not compared exactly. Any status from
    // 400 up passes, as long as the reply carries no translation.
    if (c.status == 401) {
      EXPECT_GE(reply->status, 400) << c.photo;
      EXPECT_EQ(body(reply).value("translatedText", "<none>"), "<none>");
    } else {
      EXPECT_EQ(reply->status, c.status) << c.photo << " " << c.target;
    }
  }
}

TEST_F(ScanEndpoints, TextTranslationOfAPackWord) {
  const auto reply = post(path(Service::Scan, "translate"),
                          signedParams(ana_,
                                       {{"pindletsTranslationText", "coffee"},
                                        {"sourceLanguageCode", "ENG"},
                                        {"targetLanguageCode", "de"}},
                                       ""));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200) << reply->body;
  // The translation includes the article, as the pack stores it, not the bare noun.
  EXPECT_EQ(body(reply)["translatedText"], "der Kaffee");

  const auto unknown = post(path(Service::Scan, "translate"),
                            signedParams(ana_,
                                         {{"pindletsTranslationText", "spaceship"},
                                          {"sourceLanguageCode", "ENG"},
                                          {"targetLanguageCode", "de"}},
                                         ""));
  ASSERT_TRUE(unknown);
  // A single word that is not in the pack is an error here, unlike in the list form tested next.
  EXPECT_EQ(unknown->status, 404);
}

TEST_F(ScanEndpoints, ListTranslationKeepsOrderAndLeavesUnknownWordsUntranslated) {
  // The list travels as JSON text inside one form field. One unknown word must not fail the whole
  // request: the status stays 200 and "spaceship" keeps its place at index 1 with an empty
  // translation, so callers can match answers to words by position.
  const auto reply = post(path(Service::Scan, "translatev2"),
                          signedParams(ana_,
                                       {{"pindletsTranslationText",
                                         R"([{"sourceText":"tea","translatedText":"","score":0.0},)"
                                         R"({"sourceText":"spaceship","translatedText":"","score":0.0}])"},
                                        {"sourceLanguageCode", "en"},
                                        {"targetLanguageCode", "fr"}},
                                       ""));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200) << reply->body;
  const auto responses = body(reply)["responses"];
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0]["translatedText"], "le thé");
  EXPECT_EQ(responses[1]["sourceText"], "spaceship");
  EXPECT_EQ(responses[1]["translatedText"], "");
}

TEST_F(ScanEndpoints, AudioIsAWaveForPackWordsWithTheSessionInHeaders) {
  // A GET has no form to carry the session, so it goes in headers. The text is percent-encoded
  // because "le café" holds a space and a non-ASCII letter, neither of which may stand raw in a
  // URL.
  auto get = [](const std::string& text, const std::string& code, const Account& account) {
    httplib::Headers headers{{"X-Session-ID", account.sessionID}, {"X-Session-Key", account.sessionKey}};
    return client().Get(path(Service::Scan, "audio") + "?pindletsTranslatedText=" +
                            httplib::detail::encode_query_param(text) + "&pindletsTranslatedLanguageCode=" + code,
                        headers);
  };
  const auto reply = get("le café", "fr", ana_);
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200) << reply->body;
  // A wave file starts with RIFF, then a four-byte size, then WAVE at offset 8. The size check
  // after that rules out a header with hardly any sound behind it.
  EXPECT_EQ(reply->body.substr(0, 4), "RIFF");
  EXPECT_EQ(reply->body.substr(8, 4), "WAVE");
  EXPECT_GT(reply->body.size(), 1000u);

  // Words in the source language can be spoken as well, not just translations.
  const auto source = get("coffee", "en", ana_);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->status, 200);

  const auto unknown = get("spaceship", "fr", ana_);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);

  Account stranger{"", "", "", "nobody", "nothing"};
  // The same text and language succeeded above for ana_, so the account alone accounts for this
  // refusal.
  const auto refused = get("le café", "fr", stranger);
  ASSERT_TRUE(refused);
  EXPECT_GE(refused->status, 400);
}

}  // namespace
}  // namespace quorvia::server::testing
