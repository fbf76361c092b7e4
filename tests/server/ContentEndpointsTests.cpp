/*
 * Checks the learning content a server hands out from its content pack: language lists, texts,
 * categories, words, update stamps and media. The requests go over HTTP, and the replies are
 * compared with known entries of the pack or with the pack read directly from disk. Categories and
 * words are tested as a pair, since the first reply leaves out the lessons that the second one
 * brings. Unknown languages and categories must give 404, and files outside the pack must not be
 * served.
 */
#include <gtest/gtest.h>

#include "server/ContentPack.h"
#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class ContentEndpointsTest : public EndpointSuite {};

TEST_F(ContentEndpointsTest, SourceLanguagesAnswerGetAndPostWithServedMediaAddresses) {
  auto http = client();
  const auto got = http.Get(path(Service::Content, "getsourcelanguagesv37"));
  // Neither request carries a session, and both must give the same bytes: the list is needed
  // before anybody has logged in, and the userID sent along changes nothing.
  const auto posted = post(path(Service::Content, "getsourcelanguagesv37"), params({{"userID", ana_.id}}));
  ASSERT_TRUE(got && posted);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, posted->body);
  EXPECT_EQ(body(got)["languages"].size(), 2u);

  const auto categories = post(path(Service::Content, "getcategoriesv48"),
                               signedParams(ana_, {{"languageID", "ENG_ARA"}, {"platform", "android"}}));
  ASSERT_TRUE(categories);
  // The pack's documents hold a token where the media address belongs. The server must replace
  // each one before sending, or the app would get addresses it cannot open.
  EXPECT_EQ(categories->body.find(mediaToken), std::string::npos);
  const auto document = body(categories);
  const std::string photo = document["levelCategories"][0]["categories"][0]["categoryPhotoURL"];
  EXPECT_EQ(photo.rfind(server_->baseAddress() + "/content/media/pictures/", 0), 0u) << photo;
}

TEST_F(ContentEndpointsTest, DocumentsByLanguage) {
  const auto appText = body(post(path(Service::Content, "getapptext"), params({{"source", "SPA"}})));
  EXPECT_EQ(appText["sourceLanguage"], "SPA");
  EXPECT_EQ(appText["stringDefs"]["ok"], "Aceptar");

  const auto missing = post(path(Service::Content, "getapptext"), params({{"source", "XYZ"}}));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);

  const auto languages = body(post(path(Service::Content, "getlanguagesv3"), signedParams(ana_, {{"source", "ENG"}})));
  EXPECT_EQ(languages["languages"].size(), 3u);

  // Source and target are sent apart, and the reply is an object keyed by lesson. Inside a lesson,
  // a word's key joins source, target and word, as in SPA_FRE_car.
  const auto words = body(post(path(Service::Content, "getwordsv49"),
                               signedParams(ana_, {{"source", "SPA"}, {"target", "FRE"}, {"category", "TRAVEL"},
                                                   {"bundleVersion", "6.10.5"}})));
  ASSERT_TRUE(words.is_object());
  // Three vocabulary lessons and the writing lesson.
  EXPECT_EQ(words.size(), 4u);
  EXPECT_EQ(words["TRAVEL_1"]["words"]["SPA_FRE_car"]["targetWord"], "la voiture");
  EXPECT_EQ(words["TRAVEL_1"]["words"]["SPA_FRE_car"]["sourceWord"], "el coche");

  // An unknown category is a 404 and not an empty object, so a client can tell a wrong name from a
  // category without words.
  const auto unknown = post(path(Service::Content, "getwordsv49"),
                            signedParams(ana_, {{"source", "ENG"}, {"target", "FRE"}, {"category", "NOPE"}}));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);

  const auto custom = post(path(Service::Content, "get-user-custom-lessons"), signedParams(ana_, {{"languageID", "ENG_FRE"}}));
  ASSERT_TRUE(custom);
  // Having no custom lessons is not an error: the body is an empty object that the client can
  // parse as usual.
  EXPECT_EQ(custom->body, "{}");
}

// A category's lessons come one category at a time from the words request, so that opening a
// category downloads its words with their pictures, audio and videos.
TEST_F(ContentEndpointsTest, CategoriesComeWithoutTheirLessonsWhichTheWordsRequestBrings) {
  const auto categories = body(post(path(Service::Content, "getcategoriesv48"),
                                    signedParams(ana_, {{"languageID", "ENG_FRE"}, {"platform", "android"}})));
  ASSERT_TRUE(categories["levelCategories"].is_array());
  // Counts the categories visited. If the reply held none, the loops would check nothing and the
  // test would pass, which the last line prevents.
  int seen = 0;
  for (const auto& level : categories["levelCategories"]) {
    for (const auto& category : level["categories"]) {
      ++seen;
      EXPECT_FALSE(category.contains("lessons")) << category["categoryID"];
      // The word count comes with the category, so the app can show it without loading the
      // lessons.
      EXPECT_GT(category["wordCount"].get<int>(), 0) << category["categoryID"];
      // Asks for the words of every category listed, so a category that is offered but has no
      // lessons behind it is found here.
      const auto words = body(post(path(Service::Content, "getwordsv49"),
                                   signedParams(ana_, {{"source", "ENG"}, {"target", "FRE"},
                                                       {"category", category["categoryID"].get<std::string>()}})));
      ASSERT_TRUE(words.is_object());
      EXPECT_FALSE(words.empty()) << category["categoryID"];
    }
  }
  EXPECT_GT(seen, 1);
}

TEST_F(ContentEndpointsTest, UpdateChecksAnswerTheStampOfTheDocumentAskedAbout) {
  // Opens the same pack the server uses, so the expected stamps are read from the documents and
  // new content needs no change here.
  const ContentPack pack(packDir());
  auto http = client();
  EXPECT_EQ(body(http.Get(path(Service::Content, "checksourcelanguages")))["lastUpdate"],
            (*pack.sourceLanguages())["lastUpdate"]);
  EXPECT_EQ(body(post(path(Service::Content, "checkapptext"), params({{"source", "ENG"}})))["lastUpdate"],
            (*pack.appText("ENG"))["lastUpdate"]);
  EXPECT_EQ(body(post(path(Service::Content, "checklanguages"), signedParams(ana_, {{"source", "SPA"}}, "")))["lastUpdate"],
            (*pack.languages("SPA"))["lastUpdate"]);
  const auto categories = post(path(Service::Content, "checkcategories"),
                               signedParams(ana_, {{"source", "ENG"}, {"target", "GER"}}, ""));
  // Source and target are joined to ENG_GER to find the categories document, the same form that
  // getcategoriesv48 takes as languageID.
  EXPECT_EQ(body(categories)["lastUpdate"], (*pack.categories("ENG_GER"))["lastUpdate"]);
  // The stamp is the single field of the reply; the check exists to spare the client the whole
  // document.
  EXPECT_EQ(body(categories).size(), 1u);

  const auto unknown = post(path(Service::Content, "checkcategories"),
                            signedParams(ana_, {{"source", "ENG"}, {"target", "XYZ"}}, ""));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
}

TEST_F(ContentEndpointsTest, MediaAndDocumentsAreServedFromThePackButNothingAboveIt) {
  auto http = client();
  // The school document holds the class join code: a learner's, not anyone's.
  EXPECT_EQ(http.Get("/content/documents/school.json")->status, 401);
  // The same address now succeeds with a learner's session, so the refusal before was about the
  // session and not a missing file.
  const auto school = http.Get("/content/documents/school.json", sessionHeaders(ana_));
  ASSERT_TRUE(school);
  EXPECT_EQ(school->status, 200);
  const auto above = http.Get("/content/../CMakeLists.txt");
  ASSERT_TRUE(above);
  // Asks just that the file is not delivered; which error the server picks for a path that climbs
  // out of the pack is left open.
  EXPECT_NE(above->status, 200);
}

}  // namespace
}  // namespace quorvia::server::testing
