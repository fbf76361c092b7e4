// Every journey screen draws headless with its tiles, pictures and buttons in their places; the
// pictures are kept under $QUORVIA_SCREENSHOTS when set.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/data/DataDefsManager.h"
#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/LessonSelectCategoryIcon.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

// Adds picture checks to the journey fixture. expectDrawn saves the current frame and returns it;
// the other helpers compare that picture with the places of live transforms. The picture must
// therefore be taken after the last change of layout, and nothing may move between taking it and
// checking it.
class JourneyScreensDraw : public JourneyFlowTest {
protected:
    // The screen as drawn; a blank or broken frame fails here.
    std::shared_ptr<engine::Texture> expectDrawn(const std::string& name) {
        // One second of frames lets transitions and layout come to rest before the shot.
        harness->stepSeconds(1.0);
        const char* folder = std::getenv("QUORVIA_SCREENSHOTS");
        // Without the environment variable the pictures go to the test's own data folder. The name
        // "lessons", for instance, becomes journey-lessons.png.
        const std::string file = (folder ? std::string(folder) : dataFolder) + "/journey-" + name + ".png";
        EXPECT_TRUE(harness->screenshot(file)) << name;
        EXPECT_TRUE(testsupport::showsAScreen(file)) << name;
        // The picture is read back from the file, so the pixel checks see exactly what was saved.
        // A failed load is reported here but does not stop the test, and the caller then gets a
        // null pointer.
        auto picture = engine::Texture::loadFile(file);
        EXPECT_TRUE(picture) << name;
        return picture;
    }
    // The first tiles of a list show their titles, and their pictures where they have one.
    static void expectTiles(const engine::Texture& picture, engine::Transform* list, size_t count, bool withPictures) {
        const auto tiles = tilesUnder(list);
        // An ASSERT in a helper ends only the helper. It guards the indexing below, while the
        // calling test carries on with the failure recorded.
        ASSERT_GE(tiles.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(tiles[i]->titleText->text().empty());
            EXPECT_TRUE(testsupport::showsInk(picture, tiles[i]->titleText->rectTransform())) << i;
            if (withPictures) {
                ASSERT_TRUE(tiles[i]->iconImage);
                EXPECT_TRUE(testsupport::showsInk(picture, tiles[i]->iconImage->rectTransform(), 0.2f))
                    << tiles[i]->titleText->text();
            }
        }
    }
    // A button whose label is drawn where it stands.
    static void expectButton(const engine::Texture& picture, const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // The label is looked up below the button, so a button without a text child fails here
        // rather than in the ink check.
        auto* label = button->gameObject()->getComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr) << button->gameObject()->name;
        EXPECT_FALSE(label->text().empty()) << button->gameObject()->name;
        EXPECT_TRUE(testsupport::showsInk(picture, label->rectTransform())) << button->gameObject()->name;
    }
};

// Walks the screens in the order a learner meets them, since each is reached from the one before:
// categories, lessons, feature choice, then word cards.
TEST_F(JourneyScreensDraw, EveryScreenOfTheJourney) {
    loadJourney();
    // The learner scrolls past the report card to the first tiles.
    const auto firstTiles = tilesUnder(model().lessonContentEducation.get());
    ASSERT_FALSE(firstTiles.empty());
    engine::ScrollRect* list = model().categoryScrollRect.get();
    const engine::Rect view = testsupport::regionOf(list->rectTransform());
    const engine::Rect first = testsupport::regionOf(firstTiles[0]->rectTransform());
    // Moves the content up until the first tile's top lies 80 below the top of the view. With one
    // unit to a pixel, a view top at 1800 and a tile top at 600 give 1800 - 600 - 80 = 1120, which
    // brings the tile's top to 1720.
    list->content->anchoredPosition.y += (view.y + view.height) - (first.y + first.height) - 80;
    auto picture = expectDrawn("categories");
    ASSERT_TRUE(picture);
    expectTiles(*picture, model().lessonContentEducation.get(), 2, true);
    openCategory("Nourriture et boissons");
    // A mouse resting on a lesson tile leaves it white on the page.
    harness->stepSeconds(1.0);
    const auto lessonTiles = tilesUnder(model().lessonSelectContents.get());
    ASSERT_FALSE(lessonTiles.empty());
    const engine::Rect tile = engine::UiSystem::screenBounds(lessonTiles[0]->rectTransform());
    // The pointer rests near the right end of the tile, at nine tenths of its width and half its
    // height, and stays there while the picture is taken.
    engine::Input::injectPointerMove({tile.x + tile.width * 0.9f, tile.y + tile.height * 0.5f});
    picture = expectDrawn("lessons");
    expectTiles(*picture, model().lessonSelectContents.get(), 2, false);
    // Samples the hovered tile in the same column but at a fifth of its height. The same screen
    // bounds serve for the pointer and for the picture.
    const engine::Color card = picture->getPixel(static_cast<int32_t>(tile.x + tile.width * 0.9f),
                                                 static_cast<int32_t>(tile.y + tile.height * 0.2f));
    // The tolerance is tight because a hover tint close to the page's pale grey would already
    // differ from white by only a few hundredths: 243 / 255 is about 0.95.
    EXPECT_TRUE(testsupport::near(card, engine::Color::white(), 0.01f))
        << card.r << ", " << card.g << ", " << card.b << ": the hovered tile blends into the page";
    openLesson(0);
    picture = expectDrawn("feature");
    expectButton(*picture, model().lessonFeatureSelectPanel()->lessonButton.get());
    expectButton(*picture, model().lessonFeatureSelectPanel()->flashCardsButton.get());
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    // The word cards are a state of this same scene, so the wait is for LearnWords and not for
    // another scene.
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    picture = expectDrawn("cards");
    ASSERT_TRUE(model().carouselItemsPanel());
    EXPECT_TRUE(testsupport::showsInk(*picture, model().carouselItemsPanel()->rectTransform(), 0.02f));
}

// The word cards' markers: the card in front has a blue marker, every other card a pale, 40% clear one
// (241, 241, 248 at alpha 102) that must still stand out from the page.
TEST_F(JourneyScreensDraw, EveryWordCardsMarkerShowsOnThePage) {
    loadJourney();
    openCategory("Nourriture et boissons");
    openLesson(0);
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    auto picture = expectDrawn("card-markers");
    ASSERT_TRUE(picture);
    engine::Transform* markers = model().carouselProgressPanel.get();
    // At least two markers are needed: one for the card in front, and one pale marker for the loop
    // to look at.
    ASSERT_GE(markers->childCount(), 2);
    // Turns a colour value of 0 to 255 into the 0 to 1 range that getPixel returns.
    const auto byte = [](int32_t value) { return static_cast<float>(value) / 255.0f; };
    const engine::Color page{byte(243), byte(245), byte(244), 1};
    const engine::Color blue{byte(16), byte(160), byte(243), 1};
    // 102 / 255 is 0.4, the share of the marker's own colour in the blend below.
    const float alpha = byte(102);
    auto centre = [&](int32_t i) {
        const engine::Rect r = testsupport::regionOf(markers->getChild(i)->rectTransform());
        return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    auto pixel = [&](engine::Vector2 at) {
        return picture->getPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    // The cards open on the first one, so marker 0 is the blue one and the loop starts at 1.
    EXPECT_TRUE(testsupport::near(pixel(centre(0)), blue, 0.02f));
    for (int32_t i = 1; i < markers->childCount(); ++i) {
        // Halfway between this marker and the one before lies the ground the marker is drawn on.
        const engine::Vector2 a = centre(i - 1), b = centre(i);
        const engine::Color ground = pixel({(a.x + b.x) / 2, (a.y + b.y) / 2});
        // Ordinary alpha blending: the ground plus 0.4 of the way to the marker's colour. A ground
        // red of 100 gives 100 + (241 - 100) * 0.4 = 156.4.
        const engine::Color expected{ground.r + (byte(241) - ground.r) * alpha, ground.g + (byte(241) - ground.g) * alpha,
                                     ground.b + (byte(248) - ground.b) * alpha, 1};
        const engine::Color shown = pixel(b);
        EXPECT_TRUE(testsupport::near(shown, expected, 0.02f))
            << i << ": (" << shown.r << ", " << shown.g << ", " << shown.b << ")";
        // The blend alone could be right and still invisible. On the bare page a red of 243 would
        // blend to about 242, well within 0.2 of the page, so this check demands a darker ground
        // beneath the markers. With the ground at 100, the result is about 0.34 away from the page
        // and passes.
        EXPECT_FALSE(testsupport::near(shown, page, 0.2f))
            << i << ": the marker (" << shown.r << ", " << shown.g << ", " << shown.b << ") vanishes into the page";
    }
}

// A tile's title, description and progress bar each have their own place in the tile; a category's
// description is shown whole, and a lesson's title (which takes the description's place) stands in
// the middle of the tile.
TEST_F(JourneyScreensDraw, TileTextsAreWholeAndApart) {
    // Counts the visible characters of UTF-8 text: bytes of the form 10xxxxxx continue a character
    // and are skipped, as are spaces. "À la maison" gives 9, although À takes two bytes.
    auto glyphs = [](const std::string& text) {
        int32_t count = 0;
        for (unsigned char c : text) count += (c & 0xC0) != 0x80 && c != ' ';
        return count;
    };
    auto expectWhole = [&](engine::Text* label) {
        const auto& layout = label->cachedTextGenerator();
        EXPECT_TRUE(layout.fits) << label->text();
        // Compares the quads laid out with the characters expected. A label that dropped its end
        // would have fewer quads than characters, even if its box looked well placed.
        EXPECT_EQ(static_cast<int32_t>(layout.quads.size()), glyphs(label->text())) << label->text();
    };
    // Checks that the three parts lie inside the tile and that no two of them overlap, which takes
    // three comparisons. The regions are read afresh for each tile, so the layout must have
    // settled before the call.
    auto expectApart = [](LessonButton* tile) {
        const engine::Rect area = testsupport::regionOf(tile->rectTransform());
        const engine::Rect title = testsupport::regionOf(tile->titleText->rectTransform());
        const engine::Rect description = testsupport::regionOf(tile->descriptionText->rectTransform());
        const engine::Rect bar = testsupport::regionOf(tile->incompleteProgressBar->rectTransform());
        for (const engine::Rect& part : {title, description, bar}) EXPECT_TRUE(testsupport::within(part, area));
        EXPECT_FALSE(testsupport::overlap(title, description)) << tile->titleText->text();
        EXPECT_FALSE(testsupport::overlap(title, bar)) << tile->titleText->text();
        EXPECT_FALSE(testsupport::overlap(description, bar)) << tile->titleText->text();
    };

    loadJourney();
    harness->step(3);
    const auto categories = tilesUnder(model().lessonContentEducation.get());
    // The exact count also protects the use of index 2 below.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[2]->descriptionText->text(), "La météo, les paysages et les animaux.");
    for (auto* tile : categories) {
        expectWhole(tile->titleText.get());
        expectWhole(tile->descriptionText.get());
        expectApart(tile);
    }
    // A description too long for two lines is set smaller, not cut.
    categories[2]->descriptionText->setText(
        "La météo, les paysages, les animaux de la ferme et de la forêt, les fleurs des champs et les arbres.");
    // The new text needs frames to be laid out again; before that the cached layout would still
    // describe the old description.
    harness->step(2);
    expectWhole(categories[2]->descriptionText.get());

    openCategory("Nourriture et boissons");
    harness->step(3);
    const auto lessons = tilesUnder(model().lessonSelectContents.get());
    ASSERT_EQ(lessons.size(), 3u);
    // Only the title is checked for wholeness here, since in a lesson tile it stands where a
    // category shows its description.
    for (auto* tile : lessons) {
        expectWhole(tile->titleText.get());
        expectApart(tile);
        // The drawn line's middle lies in the middle third of the tile.
        const engine::Rect area = testsupport::regionOf(tile->rectTransform());
        const engine::Rect title = testsupport::regionOf(tile->titleText->rectTransform());
        // Measured from the tile's lower edge, so the result does not depend on where the tile is
        // on screen. For a tile 300 high the middle must lie between 100 and 200.
        const float middle = title.y + title.height / 2 - area.y;
        EXPECT_GT(middle, area.height / 3) << tile->titleText->text();
        EXPECT_LT(middle, area.height * 2 / 3) << tile->titleText->text();
    }
}

// Follows the picture from the data to the screen: first the sprite the header holds, then the
// tint taken from it, then the pixels drawn.
TEST_F(JourneyScreensDraw, TheLessonListShowsItsCategorysPicture) {
    loadJourney();
    openCategory("Nourriture et boissons");
    LessonSelectCategoryIcon* header = model().lessonCategoryIcon.get();
    ASSERT_NE(header, nullptr);
    const auto expected = engine::Resources::load<engine::Sprite>("ContentIcons/Categories2/FOOD");
    ASSERT_TRUE(expected && expected->texture()) << "the category pictures are painted at build time";
    const engine::Texture& texture = *expected->texture();
    ASSERT_TRUE(header->educationIcon && header->educationIcon->sprite && header->educationIcon->sprite->texture());
    const engine::Texture& shownTexture = *header->educationIcon->sprite->texture();
    // The textures are compared by size and one pixel rather than by address, so a separate copy
    // of the same picture is accepted too.
    EXPECT_EQ(shownTexture.width(), texture.width());
    EXPECT_EQ(shownTexture.height(), texture.height());
    EXPECT_TRUE(testsupport::near(shownTexture.getPixel(100, 100), texture.getPixel(100, 100), 0.001f));
    // The school look's background takes the picture's colour at (100, 100).
    const engine::Color sample = texture.getPixel(100, 100);
    EXPECT_TRUE(testsupport::near(header->educationBG->color, sample, 0.01f));

    auto picture = expectDrawn("lessons-category-picture");
    ASSERT_TRUE(picture);
    // Along the middle row of the square picture, the screen shows the picture's own colours.
    const engine::Rect area = testsupport::regionOf(header->educationIcon->rectTransform());
    // The picture is square and its area need not be, so its drawn side is the shorter one,
    // centred in the area.
    const float side = std::min(area.width, area.height);
    for (float across : {0.2f, 0.5f, 0.8f}) {
        // Turns a fraction across the picture into a screen column. With a side of 200, 0.2 lands
        // (0.2 - 0.5) * 200 = -60, that is 60 pixels left of the centre.
        const engine::Color shown = picture->getPixel(static_cast<int32_t>(area.x + area.width / 2 + (across - 0.5f) * side),
                                                      static_cast<int32_t>(area.y + area.height / 2));
        // The same fraction picks the texture's column. The last column is width - 1, so a texture
        // 256 wide would be read at 0.2 * 255 = 51. Both samples come from the middle row, where
        // an upside-down axis would make no difference.
        const engine::Color painted = texture.getPixel(static_cast<int32_t>(across * (texture.width() - 1)),
                                                       texture.height() / 2);
        // The tolerance is wider than for the texture checks above because the picture is scaled
        // on its way to the screen, which mixes neighbouring pixels.
        EXPECT_TRUE(testsupport::near(shown, painted, 0.12f))
            << across << ": shown " << shown.r << ", " << shown.g << ", " << shown.b << " where the picture has "
            << painted.r << ", " << painted.g << ", " << painted.b;
    }
    // Round the badge's rim the header shows its own colour, the badge's: nothing pale (a disc left
    // beneath the picture) peeps out around the edge.
    const float centreX = area.x + area.width / 2, centreY = area.y + area.height / 2;
    // Goes round the full circle in 72 steps of 5 degrees; step 18, for example, gives 18 * pi /
    // 36, a quarter turn.
    for (int32_t step = 0; step < 72; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 36;
        // The radii are shares of the side, so 0.5 is the rim itself, with one ring just inside
        // and one just outside. For a side of 200 they are 96, 100 and 104 pixels. All three can
        // be held to one colour because the header's background is tinted with the badge's colour.
        for (float radius : {0.48f, 0.5f, 0.52f}) {
            const engine::Color shown = picture->getPixel(static_cast<int32_t>(centreX + std::cos(angle) * radius * side),
                                                          static_cast<int32_t>(centreY + std::sin(angle) * radius * side));
            EXPECT_TRUE(testsupport::near(shown, sample, 0.1f))
                << "rim at " << step * 5 << " degrees: " << shown.r << ", " << shown.g << ", " << shown.b;
        }
    }
    // The glyph shows on the badge, and the category's name on the header tinted with it.
    EXPECT_TRUE(testsupport::showsInk(*picture, header->educationIcon->rectTransform(), 0.02f));
    EXPECT_FALSE(testsupport::near(sample, engine::Color::white(), 0.1f)) << "the tint must not hide the white title";
    ASSERT_TRUE(header->educationTitle);
    EXPECT_EQ(header->educationTitle->text(), "Nourriture et boissons");
    EXPECT_TRUE(testsupport::showsInk(*picture, header->educationTitle->rectTransform()));
}

// The learner's report card heads the category list: her figures over the sample course of three
// categories (60 words, 11 lessons with the grammar and the writing lesson), worded, between the greeting and the banners.
TEST_F(JourneyScreensDraw, TheCategoryListCarriesTheLearnersReportCard) {
    auto journey = std::make_shared<UserJourneyDataModel>();
    journey->languageID = language;
    // Builds one category's progress: its word count, a game played once with the given high
    // score, and the listed lessons marked as completed. An empty list leaves a category with
    // words and a score only.
    auto record = [&](const std::string& id, int32_t words, int32_t highScore, std::vector<std::string> lessons) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = id;
        category->categoryWordCount = words;
        category->gameData->highScore = highScore;
        category->gameData->playCount = 1;
        for (const auto& lesson : lessons) category->completedLessons.emplace_back(lesson, true, 90);
        journey->categories.insertOrAssign(id, category);
    };
    // FOOD counts as a game; TRAVEL's 40,000 ends the level's scan, so NATURE's 90,000 does not count.
    record("FOOD", 12, 62000, {"FOOD_1", "FOOD_2"});
    record("TRAVEL", 5, 40000, {});
    // NATURE is left out of the games figure but still earns XP: 2 lessons * 50 + 3 games * 25 =
    // 175. Its word count of 0 leaves the words at 12 + 5 = 17.
    record("NATURE", 0, 90000, {});
    // The journey is stored under the language being learned, and before the scene loads, so that
    // the first showing of the list already has these figures.
    UserDataManager::instance().userData()->userJourneys->journeys.insertOrAssign(language, journey);

    loadJourney();
    auto* card = model().reportCard.get();
    ASSERT_NE(card, nullptr);
    // Two lessons of 50 XP and three games over the 25,000 threshold of 25 XP each.
    const std::vector<std::pair<TextComponent*, std::string>> shown = {
        {card->txt_langaage.get(), "French report card"},
        {card->txt_name.get(), "Ana"},
        {card->txt_xp_header.get(), "XP Achieved"},
        {card->txt_xp.get(), "175"},
        {card->txt_words_header.get(), "Words Learned"},
        {card->txt_words.get(), "17/60"},
        {card->txt_lessons_header.get(), "Lessons Complete"},
        {card->txt_lessons.get(), "2/11"},
        {card->txt_games_header.get(), "Games Complete"},
        {card->txt_games.get(), "1/3"},
    };
    auto picture = expectDrawn("report-card");
    ASSERT_TRUE(picture);
    const engine::Rect cardArea = testsupport::regionOf(card->rectTransform());
    for (const auto& [label, text] : shown) {
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(testsupport::showsInk(*picture, label->rectTransform())) << text;
        const engine::Rect area = testsupport::regionOf(label->rectTransform());
        // Compares all four edges with the card's. A label can show ink and still stick out of the
        // card, which the ink check alone would miss.
        EXPECT_TRUE(area.x >= cardArea.x && area.y >= cardArea.y && area.x + area.width <= cardArea.x + cardArea.width &&
                    area.y + area.height <= cardArea.y + cardArea.height)
            << text << " lies outside the card";
        // A preferred height above the label's own height means that some lines have no room, even
        // when the box itself lies within the card.
        EXPECT_LE(label->preferredHeight(), label->rectTransform()->rect().height) << text << " is cut short";
    }
    // Below the greeting, above the first banner (y grows upwards).
    const engine::Rect greeting = testsupport::regionOf(model().studentB2CHeader->rectTransform());
    // With y growing upwards, the card's top edge may at most touch the greeting's lower edge.
    EXPECT_LE(cardArea.y + cardArea.height, greeting.y);
    for (const auto& banner : model().categoryBanners) {
        // Empty slots and hidden banners take no visible place, so only those on screen are
        // compared.
        if (!banner || !banner->activeInHierarchy()) continue;
        const engine::Rect below = testsupport::regionOf(banner->rectTransform());
        EXPECT_GE(cardArea.y, below.y + below.height) << banner->name;
    }
}

TEST_F(JourneyScreensDraw, TheDownloadQuestionAndTheLoadingPanel) {
    // With its lessons gone from the device, the category asks before downloading instead of
    // opening its list.
    forgetLessons("TRAVEL");
    loadJourney();
    for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
        // Pressed directly, because the press leads to the question here and not to the lesson
        // list.
        if (tile->titleText->text() == "Les voyages") press(tile->button.get());
    }
    auto picture = expectDrawn("download-question");
    ASSERT_TRUE(picture);
    auto* question = model().categoryOptionPopUp()->getComponent<PopUpDialogControllerOption>();
    ASSERT_NE(question, nullptr);
    expectButton(*picture, question->uiOKButton.get());
    expectButton(*picture, question->uiCancelButton.get());
    // The stall is set after the question is drawn and just before it is answered, so it catches
    // the download's words request. The hanging request keeps the loading panel up long enough to
    // be photographed; an answered one could finish within the second that expectDrawn waits.
    server->faults().setNext(path(clienttest::Service::Content, "getwordsv49"), clienttest::Fault::stall());
    question->onOK();
    picture = expectDrawn("download-loading");
    ASSERT_TRUE(model().loadingPanel()->activeInHierarchy());
    EXPECT_TRUE(testsupport::showsInk(*picture, model().loadingPanel()->rectTransform()));
    // The question has gone.
    EXPECT_FALSE(model().categoryOptionPopUp()->activeInHierarchy());
}

// Shared steps for the grammar lesson's tips. Whether the panel holds a video preview depends on
// the video being on the device, so a test that wants the preview calls cacheTheGrammarVideo
// before openTheGrammarTips.
class GrammarTips : public JourneyScreensDraw {
protected:
    static constexpr const char* lessonTitle = "Grammaire : le et la";

    // The grammar lesson's video as the category download leaves it on the device.
    static void cacheTheGrammarVideo() {
        auto lesson = LanguageDataManager::instance().getLessonByID("NATURE", "NATURE_4", false);
        ASSERT_TRUE(lesson && lesson->isGrammarLesson);
        const std::string address = lesson->grammarLessonData->videoURL;
        // The source and the cached copy get their file name from the same function on the same
        // address. That shared name is what ties the built video to the lesson's entry in the
        // cache.
        const std::filesystem::path made =
            documents().parent_path() / "media" / "videos" / CacheManager::getFileNamefromURL(address);
        ASSERT_TRUE(std::filesystem::exists(made)) << made << " is made at build time";
        // The parts are joined as plain text with no separator added, so the folder parts have to
        // bring their own.
        const std::filesystem::path cached = CacheManager::instance().cacheLocation +
                                             DataDefsManager::instance().cacheDefs.wordVideoCache +
                                             CacheManager::getFileNamefromURL(address);
        std::filesystem::create_directories(cached.parent_path());
        // Overwriting is allowed because copy_file otherwise reports an error when the target
        // already exists, as it may after an earlier test.
        std::filesystem::copy_file(made, cached, std::filesystem::copy_options::overwrite_existing);
    }

    // From the category list through the grammar lesson's "View tips" to its tip panel.
    void openTheGrammarTips() {
        loadJourney();
        openCategory("La nature");
        LessonButton* grammarTile = nullptr;
        for (auto* tile : engine::GameObject::findObjectsOfType<LessonButton>()) {
            // The tile is found by its title among the visible lesson buttons, so the lesson's
            // position in the list does not matter. Hidden tiles are passed over, as a press is
            // meant for what the learner can see.
            if (tile->gameObject()->activeInHierarchy() && tile->titleText && tile->titleText->text() == lessonTitle) {
                grammarTile = tile;
            }
        }
        ASSERT_NE(grammarTile, nullptr) << "no tile " << lessonTitle;
        press(grammarTile->button.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
        harness->step(3);
        // The tips share the button and the state of the word cards: for a grammar lesson the same
        // button leads to LearnWords with tips in place of cards.
        press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
        harness->step(3);
    }

    // Returns null when the panel has no preview, which one test expects. The grammar panel is
    // used without a check, so the tips have to be open first.
    static LessonVideoPreviewComponent* previewInThePanel() {
        auto* panel = model().carouselDataPanel()->grammarPanel.get();
        return panel->contentArea->gameObject()->getComponentInChildren<LessonVideoPreviewComponent>();
    }
};

TEST_F(GrammarTips, TheGrammarLessonsVideoStillShowsInTheTipPanel) {
    cacheTheGrammarVideo();
    openTheGrammarTips();
    ASSERT_TRUE(model().carouselDataPanel()->grammarPanel->gameObject()->activeInHierarchy());
    LessonVideoPreviewComponent* preview = previewInThePanel();
    ASSERT_NE(preview, nullptr);
    // The still is read only once the preview reports that it has stopped; earlier, its image may
    // be the black starting frame.
    ASSERT_TRUE(driveUntil([&] { return preview->stopped(); }));
    // The still is a picture of the video (its frame size), not the black frame it starts from.
    ASSERT_TRUE(preview->previewImage->sprite && preview->previewImage->sprite->texture());
    const auto& still = *preview->previewImage->sprite->texture();
    EXPECT_EQ(still.width(), 640);
    EXPECT_EQ(still.height(), 400);
    // The rule's tip follows the preview.
    ASSERT_FALSE(controller()._allTips.empty());

    auto picture = expectDrawn("grammar-tips");
    ASSERT_TRUE(picture);
    // The picture fills the still's area at the video's proportions; left and right of the play
    // button it shows the lesson picture's coloured card.
    const engine::Rect area = testsupport::regionOf(preview->previewImage->rectTransform());
    // Works out the drawn size of a 640 by 400 picture fitted into the area. An area of 800 by 600
    // allows 800 * 400 / 640 = 500 in height, so the picture is 800 by 500; an area of 800 by 400
    // limits it to 640 by 400.
    const float height = std::min(area.height, area.width * 400.0f / 640.0f);
    const float width = height * 640.0f / 400.0f;
    for (float across : {-0.38f, 0.38f}) {
        // The two points lie 38% of the width to either side of the centre and 30% of the height
        // below it. At 800 by 500 that is 304 pixels sideways and 150 down, clear of the button in
        // the middle.
        const engine::Color shown = picture->getPixel(static_cast<int32_t>(area.x + area.width / 2 + width * across),
                                                      static_cast<int32_t>(area.y + area.height / 2 - height * 0.3f));
        EXPECT_FALSE(testsupport::near(shown, engine::Color{0, 0, 0, 1}, 0.08f))
            << across << ": " << shown.r << ", " << shown.g << ", " << shown.b << " is the empty black frame";
        EXPECT_FALSE(testsupport::near(shown, engine::Color::white(), 0.08f)) << across << ": the panel shows through";
    }
    EXPECT_TRUE(testsupport::showsInk(*picture, preview->previewImage->rectTransform(), 0.05f));
}

// The rule's card follows the video's still: caption, header, body and button each in their own
// place, inside the card, and the whole panel on the screen.
TEST_F(GrammarTips, TheRulesCardFollowsTheStillWithNothingOverlapping) {
    cacheTheGrammarVideo();
    openTheGrammarTips();
    LessonVideoPreviewComponent* preview = previewInThePanel();
    ASSERT_NE(preview, nullptr);
    // The layout is judged only after the still is in place, since the card stands below it.
    ASSERT_TRUE(driveUntil([&] { return preview->stopped(); }));
    auto picture = expectDrawn("grammar-rule");
    ASSERT_TRUE(picture);

    auto* content = model().carouselDataPanel()->grammarPanel->contentArea.get();
    auto* card = content->gameObject()->getComponentInChildren<LessonTipAreaComponent>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->tipTypeText3->text(), "Grammar tip");
    EXPECT_EQ(card->headerText->text(), "Le et la");
    // The button is reached through its label, whose parent is the object with the button's full
    // area.
    auto* button = card->goButtonText->transform()->parent()->gameObject()->rectTransform();
    EXPECT_EQ(card->goButtonText->text(), "Okay, got it!");
    const std::vector<std::pair<std::string, engine::RectTransform*>> parts = {
        {"caption", card->tipTypeText3->rectTransform()}, {"header", card->headerText->rectTransform()},
        {"body", card->bodyText->rectTransform()}, {"button", button}};
    // The screen as a rectangle in the picture's own pixels, so that it can be compared with the
    // regions of the parts.
    const engine::Rect screen{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    const engine::Rect still = testsupport::regionOf(preview->rectTransform());
    const engine::Rect cardArea = testsupport::regionOf(card->rectTransform());
    EXPECT_TRUE(testsupport::within(still, screen));
    EXPECT_TRUE(testsupport::within(cardArea, screen));
    EXPECT_FALSE(testsupport::overlap(still, cardArea));
    // Since y grows upwards, the larger y is the higher place on the screen.
    EXPECT_GT(still.y, cardArea.y) << "the still comes first";
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect area = testsupport::regionOf(parts[i].second);
        EXPECT_TRUE(testsupport::within(area, cardArea)) << parts[i].first;
        EXPECT_TRUE(testsupport::showsInk(*picture, parts[i].second)) << parts[i].first;
        // Starting at i + 1 compares each pair once and never a part with itself: four parts give
        // six pairs.
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(testsupport::overlap(area, testsupport::regionOf(parts[j].second)))
                << parts[i].first << " and " << parts[j].first;
        }
    }
}

// A rule with a grammar table shows it whole on its card, between the rule's text and the button.
TEST_F(GrammarTips, TheRulesTableIsDrawnInsideItsCard) {
    auto lesson = LanguageDataManager::instance().getLessonByID("NATURE", "NATURE_4", false);
    ASSERT_TRUE(lesson && lesson->grammarLessonData && lesson->grammarLessonData->nonExceptionData);
    // This is the lesson's own rule in the shared data, not a copy, so a table added here reaches
    // the card. It has to be added before the tips are opened.
    auto rule = lesson->grammarLessonData->nonExceptionData->grammarTip;
    ASSERT_NE(rule, nullptr);
    auto table = std::make_shared<LessonTipTableData>();
    table->tableRows = {{"masculin", "féminin"}, {"le chien", "la fleur"}, {"le café", "la crêpe"}};
    rule->tableData = {table};
    openTheGrammarTips();
    // The table's rows settle their sizes over a few seconds.
    harness->stepSeconds(4.0);
    auto picture = expectDrawn("grammar-rule-table");
    ASSERT_TRUE(picture);

    LessonTipAreaComponent* card = nullptr;
    for (auto* each : model().carouselDataPanel()->grammarPanel->contentArea->gameObject()->getComponentsInChildren<LessonTipAreaComponent>()) {
        // Cards already marked as destroyed can still be found below the content, so they are
        // passed over.
        if (!each->gameObject()->isDestroyed()) card = each;
    }
    ASSERT_NE(card, nullptr);
    const auto cells = card->gameObject()->getComponentsInChildren<TableCellViewComponent>();
    // Three rows of two cells each.
    ASSERT_EQ(cells.size(), 6u);
    const engine::Rect cardArea = testsupport::regionOf(card->rectTransform());
    const engine::Rect body = testsupport::regionOf(card->bodyText->rectTransform());
    // Text that needs more height than its box has would run into the table. The half pixel allows
    // for rounding.
    EXPECT_GE(body.height + 0.5f, card->bodyText->preferredHeight()) << "the rule's text is squeezed out of its place";
    const engine::Rect button = testsupport::regionOf(card->goButtonText->transform()->parent()->gameObject()->rectTransform());
    for (auto* cell : cells) {
        SCOPED_TRACE(cell->cellText->text());
        const engine::Rect area = testsupport::regionOf(cell->rectTransform());
        EXPECT_TRUE(testsupport::within(area, cardArea)) << "the cell runs off its card";
        EXPECT_FALSE(testsupport::overlap(area, body)) << "the cell lies over the rule's text";
        EXPECT_FALSE(testsupport::overlap(area, button)) << "the cell lies over the button";
        EXPECT_TRUE(testsupport::showsInk(*picture, cell->cellText->rectTransform()));
    }
    // The cells come row by row, so index 3 is the second row's second cell: 1 * 2 + 1.
    EXPECT_EQ(cells[3]->cellText->text(), "la fleur");
}

// "Okay, got it!" under the rule, tapped where it is drawn, closes the tips and takes the learner
// back to the feature choice they opened them from; opened again, the rule shows whole and keeps its table.
TEST_F(GrammarTips, OkayGotItReturnsToTheFeatureChoiceAndTheTipsOpenAgainWhole) {
    auto lesson = LanguageDataManager::instance().getLessonByID("NATURE", "NATURE_4", false);
    ASSERT_TRUE(lesson && lesson->grammarLessonData && lesson->grammarLessonData->nonExceptionData);
    auto rule = lesson->grammarLessonData->nonExceptionData->grammarTip;
    ASSERT_NE(rule, nullptr);
    auto table = std::make_shared<LessonTipTableData>();
    table->tableRows = {{"le", "la"}, {"le chien", "la fleur"}};
    rule->tableData = {table};
    openTheGrammarTips();
    // Looks the card up anew on each call. Opening the tips again may build another card, so a
    // pointer kept from the first opening must not be reused.
    auto theRule = [&]() -> LessonTipAreaComponent* {
        auto* content = model().carouselDataPanel()->grammarPanel->contentArea.get();
        for (auto* card : content->gameObject()->getComponentsInChildren<LessonTipAreaComponent>()) {
            if (!card->gameObject()->isDestroyed()) return card;
        }
        return nullptr;
    };
    LessonTipAreaComponent* card = theRule();
    ASSERT_NE(card, nullptr);
    harness->stepSeconds(1.0);
    ASSERT_EQ(card->goButtonText->text(), "Okay, got it!");
    // The place is read after a second of frames, when the card has settled. The tap goes to a
    // point on the screen and not to the button object, so a button drawn in one place and
    // answering in another would fail.
    const engine::Rect button = engine::UiSystem::screenBounds(card->goButtonText->transform()->parent()->gameObject()->rectTransform());
    harness->tap(button.center());
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; })) << "the button does nothing";
    harness->step(3);
    // Closing the tips keeps the lesson selected, as the feature choice returned to is that
    // lesson's.
    EXPECT_EQ(UserDataManager::instance().selectedLessonID.value_or(""), "NATURE_4");
    auto* tipsButton = model().lessonFeatureSelectPanel()->flashCardsButton.get();
    ASSERT_TRUE(tipsButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(tipsButton->gameObject()->getComponentInChildren<engine::Text>()->text(), "View tips");

    harness->tap(engine::UiSystem::screenBounds(tipsButton->rectTransform()).center());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    harness->stepSeconds(1.0);
    card = theRule();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->headerText->text(), "Le et la");
    EXPECT_EQ(card->bodyText->text(), "Un mot masculin prend le : le chien. Un mot féminin prend la : la fleur.");
    // The table belongs to the lesson's data and the card only shows it. If showing or closing the
    // card took the rows out of the rule, the second opening would have none to draw.
    ASSERT_EQ(rule->tableData.size(), 1u) << "the rule's table is lost";
    EXPECT_EQ(rule->tableData[0]->tableRows[1][1], "la fleur");
}

// The counterpart of the cached cases: without the file on the device the panel leaves the preview
// out altogether, while the rule's tip is still there.
TEST_F(GrammarTips, AGrammarVideoNotOnTheDeviceHasNoPreview) {
    openTheGrammarTips();
    EXPECT_EQ(previewInThePanel(), nullptr);
    EXPECT_FALSE(controller()._allTips.empty());
}

}  // namespace
}  // namespace journeytest

namespace journeytest {
namespace {

class ProfessionalPresentation : public JourneyScreensDraw {};

TEST_F(ProfessionalPresentation, SecondaryStudentsSeePhotoTilesInTwoColumns) {
    auto& profile = UserDataManager::instance().userData()->userProfile;
    // The profile is changed before the journey loads, because the look is chosen from it when the
    // list is built.
    profile->isStudent = true;
    profile->appUI = "SECONDARY";
    loadJourney();
    harness->step(4);
    // The photo tiles were dealt into the columns of a visible multi-column layout.
    int32_t columns = 0;
    int32_t tiles = 0;
    for (auto* layout : engine::GameObject::findObjectsOfType<MultiColumnVerticalLayout>()) {
        if (!layout->gameObject()->activeInHierarchy()) continue;
        // Takes the widest visible layout but adds up the tiles of all visible ones. Hidden
        // layouts are skipped so that they cannot supply the expected two columns.
        columns = std::max(columns, layout->Columns());
        tiles += static_cast<int32_t>(layout->gameObject()->getComponentsInChildren<LessonButton>().size());
    }
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(tiles, 3);
    // The usual list stays empty in this look, so the three categories are not built a second time
    // there.
    EXPECT_TRUE(tilesUnder(model().lessonContentEducation.get()).empty());
    // Students see the filter bar.
    EXPECT_TRUE(model().generalFilterButton->transform()->parent()->gameObject()->activeInHierarchy());
    // The returned picture is not needed; the call itself fails on a blank frame.
    expectDrawn("categories-professional");
}

}  // namespace
}  // namespace journeytest
