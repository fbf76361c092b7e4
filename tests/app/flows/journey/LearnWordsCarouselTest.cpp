// The word-card screen: cards laid out along the carousel, swipes that move the card in front and
// its marker, flips, removal, the word said by the card's audio button, and leaving the screen.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/FullScreenMovie.h"
#include "tests/app/PackSounds.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"
#include "tests/engine/video/TestClip.h"

namespace journeytest {
namespace {

// The helpers reach the screen through model() and act on it with harness input; each test calls
// openCards first, after any change to the lesson data the cards are built from. Some tests call
// the carousel's controller directly to check its rules, others tap and drag at screen positions
// to check the whole path from touch to card.
class LearnWordsCarouselTest : public JourneyFlowTest {
protected:
    // Walks the learner's way in: category, first lesson, flash cards button, then frames until
    // the state is LearnWords. A failed ASSERT here returns from this helper only, so the calling
    // test still runs on.
    void openCards() {
        loadJourney();
        openCategory("Nourriture et boissons");
        openLesson(0);
        press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
        ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
        harness->step(4);
    }

    // In word order: the card in front is drawn last, so child order moves.
    std::vector<engine::GameObject*> cards() {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : model().carouselItemsPanel()->transform()->children()) {
            // A destroyed card can still hang on the panel for a while, so it is skipped, as is
            // any child that is not a card.
            if (!child->gameObject()->isDestroyed() && child->gameObject()->getComponent<WordCarouselItemComponent>()) {
                out.push_back(child->gameObject());
            }
        }
        std::sort(out.begin(), out.end(), [](engine::GameObject* a, engine::GameObject* b) {
            return a->getComponent<WordCarouselItemComponent>()->wordIndex() <
                   b->getComponent<WordCarouselItemComponent>()->wordIndex();
        });
        return out;
    }
    std::string frontWord() {
        auto& word = model().selectedCarouselItemWordData();
        // An empty word stands for no card in front, which is what the removal test expects once
        // the last card has gone.
        return word ? word->wordID : "";
    }
    // Index of the one blue marker; -1 when none or several are blue.
    int32_t blueMarker() {
        const engine::Color blue = DataDefsManager::instance().colourDefs.appBlue.toColor();
        int32_t found = -1;
        auto* panel = model().carouselProgressPanel.get();
        for (int32_t i = 0; i < panel->childCount(); ++i) {
            auto* image = panel->getChild(i)->gameObject()->getComponent<engine::Image>();
            // The colours must match exactly, so a marker that is only partly blue does not count.
            if (image && image->color == blue) {
                if (found >= 0) return -1;
                found = i;
            }
        }
        return found;
    }
    CarouselItemsController* carousel() { return model().carouselItemsController().get(); }

    static engine::Vector2 centreOf(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static engine::Rect faceOf(engine::GameObject* card) {
        // The bounds are those of the note, not of the whole card, and are in screen coordinates,
        // the ones that taps, drags and frame pixels use here.
        return engine::UiSystem::screenBounds(card->getComponent<WordCarouselItemComponent>()->noteGenerator->rectTransform());
    }
    static NoteGeneratorComponent::NoteFlipSides sideOf(engine::GameObject* card) {
        return card->getComponent<WordCarouselItemComponent>()->noteGenerator->currentSide();
    }
    // Taps the card in front where a learner would, and lets the turn end.
    void tapCard(engine::GameObject* card) {
        harness->tap(centreOf(faceOf(card)));
        // The turn takes time, so half a second passes before a caller reads the side or the
        // pixels.
        harness->stepSeconds(0.5);
    }
    // A swipe across the middle of the card in front; the carousel settles after it.
    void swipeCard(engine::GameObject* card, float dx) {
        const engine::Vector2 from = centreOf(faceOf(card));
        // A negative dx drags left and brings the next card; a positive one goes back. The drag
        // starts on the card, so the card itself must let it through to the carousel. After the
        // wait the next card is at rest and faceOf gives a place that can be tapped.
        harness->drag(from, {from.x + dx, from.y});
        harness->stepSeconds(1.2);
    }

    // How many light pixels each column of `r` holds: the shape of white writing, left to right.
    static std::vector<float> writingColumns(const engine::Texture& frame, const engine::Rect& r) {
        std::vector<float> columns;
        for (int32_t x = static_cast<int32_t>(r.x); x < static_cast<int32_t>(r.x + r.width); ++x) {
            float count = 0;
            for (int32_t y = static_cast<int32_t>(r.y); y < static_cast<int32_t>(r.y + r.height); ++y) {
                const engine::Color c = frame.getPixel(x, y);
                // All three channels must be bright. White passes, while the blue behind it fails
                // on its low red, so the background adds nothing to the count.
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++count;
            }
            columns.push_back(count);
        }
        return columns;
    }
    // Sums the column differences, reading b from its far end when mirrored: with four columns,
    // a[0] is set against b[3]. Only the shorter length is compared and the sum is not scaled by
    // it, so two results can be compared only when they come from the same pair of lists.
    static float distance(const std::vector<float>& a, const std::vector<float>& b, bool mirrored) {
        const size_t n = std::min(a.size(), b.size());
        float sum = 0;
        for (size_t i = 0; i < n; ++i) sum += std::fabs(a[i] - b[mirrored ? n - 1 - i : i]);
        return sum;
    }
};

// The back of a turned card, read from the screen, against the same word written plainly on the
// same blue: its writing runs left to right, not in a mirror.
TEST_F(LearnWordsCarouselTest, ATappedCardShowsItsBackReadingLeftToRightAndASecondTapTurnsItBack) {
    openCards();
    // The cards must have come to rest, because the face is measured once and its edge point is
    // used again after both turns.
    harness->stepSeconds(1.2);
    engine::GameObject* card = cards()[0];
    auto* note = card->getComponent<WordCarouselItemComponent>()->noteGenerator.get();
    const std::string word = note->sourceText->text();
    // A very short word may look much the same in a mirror, which would leave the comparison below
    // with nothing to tell apart.
    ASSERT_GE(word.size(), 3u);
    const engine::Rect face = faceOf(card);
    // A point 8% in from the left at half height lies beside the writing, so its pixel shows the
    // colour of the card itself.
    const engine::Vector2 edge{face.x + face.width * 0.08f, face.y + face.height * 0.5f};

    tapCard(card);
    ASSERT_EQ(sideOf(card), NoteGeneratorComponent::NoteFlipSides::Reverse);
    auto* canvas = card->getComponentInParent<engine::Canvas>()->rootCanvas();
    const engine::Color blue = DataDefsManager::instance().colourDefs.appBlue.toColor();
    engine::Image* plainBack = Style::makePanel("PlainBack", canvas->transform(), blue);
    auto* plainRect = plainBack->rectTransform();
    plainRect->anchorMin = plainRect->anchorMax = {0.5f, 0.5f};
    plainRect->anchoredPosition = {0, 0};
    // The panel takes the size of the card's text box, and both words are centred, so the columns
    // of the two can be compared index by index.
    plainRect->sizeDelta = {note->sourceText->rectTransform()->rect().width, note->sourceText->rectTransform()->rect().height};
    engine::Text* plain = Style::makeLabel("PlainWord", plainBack->transform(), word, Style::titleSize + 4,
                                           engine::Color::white(), true, engine::TextAnchor::MiddleCenter);
    Style::stretch(plain->rectTransform());
    // The card's back first, then the plain word drawn over the middle of the screen.
    plainBack->gameObject()->setActive(false);
    // The change of active state has to reach a drawn frame before the capture, here and again
    // when the plain word is shown.
    harness->step(2);
    auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->getPixel(static_cast<int32_t>(edge.x), static_cast<int32_t>(edge.y)).b, blue.b, 0.05f);
    const auto drawn = writingColumns(*frame, engine::UiSystem::screenBounds(note->sourceText->rectTransform()));
    plainBack->gameObject()->setActive(true);
    harness->step(2);
    frame = engine::Graphics::captureFrame();
    const auto written = writingColumns(*frame, engine::UiSystem::screenBounds(plain->rectTransform()));
    // The plain panel covers the middle of the screen, where the card is tapped next and where its
    // front is read, so it has to go first.
    engine::destroyImmediate(plainBack->gameObject());
    harness->step(2);
    // With no writing on the back, both distances would come out the same. Counting the ink first
    // makes a missing word fail with its own message.
    float ink = 0;
    for (float c : drawn) ink += c;
    ASSERT_GT(ink, 20) << "the back shows its word";
    // The plain reading must be less than half as far off as the mirrored one: 100 against 201
    // passes, 100 against 200 does not.
    EXPECT_LT(distance(drawn, written, false) * 2, distance(drawn, written, true)) << word << " reads in a mirror";

    tapCard(card);
    EXPECT_EQ(sideOf(card), NoteGeneratorComponent::NoteFlipSides::Front);
    frame = engine::Graphics::captureFrame();
    const engine::Color front = frame->getPixel(static_cast<int32_t>(edge.x), static_cast<int32_t>(edge.y));
    // Red separates the two sides at the same edge point: it is full on white and low on the blue.
    EXPECT_GT(front.r, 0.9f) << "the white front is back on top";
}

TEST_F(LearnWordsCarouselTest, SwipesOverACardMoveTheCarouselAndNeverTurnTheCard) {
    openCards();
    harness->stepSeconds(1.2);
    // Taken once, in word order. Swipes change the child order but destroy no card, so these
    // pointers and their indexes hold for the whole test.
    const auto laid = cards();
    auto wordOf = [&](size_t i) { return laid[i]->getComponent<WordCarouselItemComponent>()->wordData->wordID; };
    // The first card is turned before any swipe, so that a swipe that flipped it would show as a
    // return to the front.
    tapCard(laid[0]);
    ASSERT_EQ(sideOf(laid[0]), NoteGeneratorComponent::NoteFlipSides::Reverse);

    swipeCard(laid[0], -260);
    EXPECT_EQ(frontWord(), wordOf(1)) << "a swipe over a turned card moves on";
    EXPECT_EQ(blueMarker(), 1);
    EXPECT_EQ(sideOf(laid[0]), NoteGeneratorComponent::NoteFlipSides::Reverse);
    EXPECT_EQ(sideOf(laid[1]), NoteGeneratorComponent::NoteFlipSides::Front);

    swipeCard(laid[1], -260);
    EXPECT_EQ(frontWord(), wordOf(2));
    // Each swipe has to start on the card in front, so the way back goes from card 2 to 1 and then
    // from card 1 to 0.
    swipeCard(laid[2], 260);
    swipeCard(laid[1], 260);
    EXPECT_EQ(frontWord(), wordOf(0));
    // Cards 1 and 2 have each been dragged by now, and neither has turned.
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(sideOf(laid[i]), NoteGeneratorComponent::NoteFlipSides::Front) << i;
    EXPECT_EQ(sideOf(laid[0]), NoteGeneratorComponent::NoteFlipSides::Reverse);
    // A tap must still turn the card after all the swipes, so the drags have not left it deaf to
    // touch.
    tapCard(laid[0]);
    EXPECT_EQ(sideOf(laid[0]), NoteGeneratorComponent::NoteFlipSides::Front);
}

TEST_F(LearnWordsCarouselTest, CardsAreLaidOutAlongTheCarouselWithOneMarkerEach) {
    openCards();
    const auto laid = cards();
    // The literal counts and the last index used in these tests rest on this lesson having six
    // words.
    ASSERT_EQ(laid.size(), 6u);
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 6);
    const float w = laid[0]->rectTransform()->sizeDelta.x;
    // The gap between cards is 30% of the width of the panel's parent, not of the panel, whose own
    // width grows with the number of cards.
    const float p = 0.3f * dynamic_cast<engine::RectTransform*>(model().carouselItemsPanel()->transform()->parent())->rect().width;
    for (size_t k = 0; k < laid.size(); ++k) {
        const float kf = static_cast<float>(k);
        // The first card's x is 1.5 widths plus two gaps, and each next one lies a width and a gap
        // further on. With a width of 100 and a gap of 30 they stand at 210, 340, 470 and so on.
        EXPECT_FLOAT_EQ(laid[k]->rectTransform()->anchoredPosition.x, w * (kf + 1) + w / 2 + p * (kf + 2)) << k;
    }
    // Six cards make the panel nine steps wide, a step being a width and a gap: 1170 for a width
    // of 100 and a gap of 30.
    EXPECT_FLOAT_EQ(model().carouselItemsPanel()->rectTransform()->sizeDelta.x, (w + p) * 9);
    EXPECT_EQ(model().screenController()->activeScreen(), 2);
    EXPECT_EQ(frontWord(), laid[0]->getComponent<WordCarouselItemComponent>()->wordData->wordID);
    EXPECT_EQ(blueMarker(), 0);
}

TEST_F(LearnWordsCarouselTest, SwipesMoveTheCardInFrontWithinTheEnds) {
    openCards();
    const auto laid = cards();
    auto wordOf = [&](size_t i) { return laid[i]->getComponent<WordCarouselItemComponent>()->wordData->wordID; };
    // The argument is true for a swipe to the next card and false for one back. No frame runs
    // between these calls, so the word and the marker must change within the call; only the
    // sliding takes time.
    carousel()->onDrag(false);
    EXPECT_EQ(frontWord(), wordOf(0)) << "a swipe right on the first card keeps it";
    EXPECT_EQ(blueMarker(), 0);
    carousel()->onDrag(true);
    carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), wordOf(2));
    EXPECT_EQ(blueMarker(), 2);
    carousel()->onDrag(false);
    EXPECT_EQ(frontWord(), wordOf(1));
    // From card 1, four of the eight calls reach card 5 and the other four must leave it in front.
    for (int i = 0; i < 8; ++i) carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), wordOf(5));
    EXPECT_EQ(blueMarker(), 5);
    // The carousel settles onto the card in front.
    harness->stepSeconds(1.2);
    // Settled, the panel is shifted by the front card's own offset with the sign reversed, which
    // brings that card to the panel's origin. Half a unit is allowed for the end of the slide.
    EXPECT_NEAR(model().carouselItemsPanel()->transform()->localPosition().x, -laid[5]->transform()->localPosition().x, 0.5);
}

TEST_F(LearnWordsCarouselTest, RemovingCardsBringsTheNextOneForward) {
    openCards();
    const auto laid = cards();
    // Reads through the pointers taken before any removal, so it is asked only for cards that are
    // still there.
    auto wordOf = [&](size_t i) { return laid[i]->getComponent<WordCarouselItemComponent>()->wordData->wordID; };
    carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), wordOf(1));
    // Four of these calls carry the front from card 1 to card 5 and the rest change nothing, so
    // the next removal takes the last card, which has none after it.
    for (int i = 0; i < 8; ++i) carousel()->onDrag(true);
    carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), wordOf(4)) << "after the last card, the new last one";
    // Two of the six cards have gone, so four removals empty the carousel. A swipe must then do
    // nothing instead of reaching for a card.
    for (int i = 0; i < 4; ++i) carousel()->onRemoveWord();
    EXPECT_EQ(frontWord(), "");
    carousel()->onDrag(true);
    EXPECT_EQ(frontWord(), "");
}

TEST_F(LearnWordsCarouselTest, BackReturnsToTheFeatureChoiceAndLeavesNothingBehind) {
    openCards();
    press(model().learnWordBackButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect; }));
    harness->step(2);
    EXPECT_TRUE(cards().empty());
    // Unlike cards(), childCount does not skip anything, so the markers must really have left the
    // panel by now.
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 0);
    EXPECT_FALSE(carousel()->canSwipe());
    EXPECT_FLOAT_EQ(model().carouselItemsPanel()->rectTransform()->sizeDelta.x, 0);
    // Entering again builds the cards from scratch.
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    harness->step(3);
    // Exactly six again: cards or markers kept from the first visit would raise the counts.
    EXPECT_EQ(cards().size(), 6u);
    EXPECT_EQ(model().carouselProgressPanel->childCount(), 6);
}

// A video flash card shows its video's still where a note would be, read back from the screen, and
// its drawn play button plays the video; a swipe from that button moves to the next card, whose
// video never reached the device, so its play button says so in the "Play Video" pop-up, which its
// OK closes.
TEST_F(LearnWordsCarouselTest, AVideoFlashCardShowsItsStillAndPlaysItOrSaysItIsOffline) {
    // The words are edited in the lesson that the language data holds, so this has to be done
    // before openCards builds the cards from it.
    auto lesson = LanguageDataManager::instance().getLessonByID("FOOD", "FOOD_1", false);
    ASSERT_TRUE(lesson && lesson->words && lesson->words->size() >= 2);
    const std::string clip = engine::testclip::make("card.mp4");
    ASSERT_FALSE(clip.empty());
    const std::string cached = CacheManager::instance().cacheLocation + DataDefsManager::instance().cacheDefs.wordVideoCache;
    std::filesystem::create_directories(cached);
    // The cached file bears the name at the end of the word's video address, which lets the first
    // card play without a download. The other name is removed in case an earlier run left it
    // behind.
    std::filesystem::copy_file(clip, cached + "card.mp4", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(cached + "missing.mp4");
    auto entry = lesson->words->begin();
    // The first two words of the lesson become the first two cards; the check on card 0 after
    // opening confirms that order.
    const std::string playable = entry->first, missing = (entry + 1)->first;
    for (const auto& [id, address] : {std::pair{playable, "https://media.example/card.mp4"},
                                      std::pair{missing, "https://media.example/missing.mp4"}}) {
        auto& word = *lesson->words->find(id)->second;
        word.videoFlashCard = true;
        word.videoURL = address;
    }
    openCards();
    const auto laid = cards();
    ASSERT_GE(laid.size(), 2u);
    auto* card = laid[0]->getComponent<WordCarouselItemComponent>();
    ASSERT_EQ(card->wordData->wordID, playable);
    auto* preview = card->videoFlashCard->getComponent<LessonVideoPreviewComponent>();
    // The preview has to run until it stops before its still can be read from the screen.
    ASSERT_TRUE(driveUntil([&] { return preview->stopped(); }));
    harness->step(2);

    // The still fills its place at the clip's proportions: its blue, beside the play button.
    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const engine::Rect still = engine::UiSystem::screenBounds(preview->previewImage->rectTransform());
    // The clip is fitted inside its box without stretching, so its width is limited by the box's
    // width or by its height. A 2:1 clip in a box of 400 by 150 is 300 wide, and the samples lie
    // 105 to each side of the centre.
    const float width = std::min(still.width, still.height * engine::testclip::kWidth / engine::testclip::kHeight);
    for (float across : {-0.35f, 0.35f}) {
        const engine::Color shown = frame->getPixel(static_cast<int32_t>(still.center().x + width * across),
                                                    static_cast<int32_t>(still.center().y));
        // The tolerance of 0.06, about 15 steps of 255, leaves room for the small colour shifts of
        // video coding.
        EXPECT_NEAR(shown.g, 64 / 255.0f, 0.06f) << across;
        EXPECT_NEAR(shown.b, 200 / 255.0f, 0.06f) << across;
    }
    auto* play = card->videoFlashCard->transform()->find("PlayButton");
    ASSERT_NE(play, nullptr);
    harness->tap(engine::UiSystem::screenBounds(play->gameObject()->rectTransform()).center());
    EXPECT_TRUE(engine::FullScreenMovie::isPlaying());
    // A cached video plays straight away, with no pop-up.
    EXPECT_EQ(engine::GameObject::findObjectOfType<PopUpDialogControllerStandard>(), nullptr);
    // The movie is stopped here so that the check after the swipe speaks of the swipe alone.
    engine::FullScreenMovie::stop();
    harness->step(2);

    // The swipe starts on the play button, in the middle of the card: it moves on and plays nothing.
    swipeCard(laid[0], -260);
    ASSERT_EQ(frontWord(), missing);
    EXPECT_FALSE(engine::FullScreenMovie::isPlaying());
    auto* offline = laid[1]->getComponent<WordCarouselItemComponent>();
    play = offline->videoFlashCard->transform()->find("PlayButton");
    ASSERT_NE(play, nullptr);
    harness->tap(engine::UiSystem::screenBounds(play->gameObject()->rectTransform()).center());
    harness->step(5);
    EXPECT_FALSE(engine::FullScreenMovie::isPlaying());
    auto* dialog = engine::GameObject::findObjectOfType<PopUpDialogControllerStandard>();
    ASSERT_NE(dialog, nullptr) << "the offline pop-up";
    // Captured while the pop-up is open, so the ink checks prove that both texts are drawn and not
    // merely set.
    const auto shot = engine::Graphics::captureFrame();
    ASSERT_TRUE(shot);
    EXPECT_EQ(dialog->uiHeaderText->text(), "Play Video");
    EXPECT_EQ(dialog->uiBodyText->text(),
              "Sorry, you’re currently in offline mode.\nYou’ll need to go online to access your tutor videos.");
    EXPECT_TRUE(testsupport::showsInk(*shot, dialog->uiHeaderText->rectTransform()));
    EXPECT_TRUE(testsupport::showsInk(*shot, dialog->uiBodyText->rectTransform()));
    harness->tap(engine::UiSystem::screenBounds(dialog->uiOKButton->rectTransform()).center());
    harness->step(3);
    EXPECT_EQ(engine::GameObject::findObjectOfType<PopUpDialogControllerStandard>(), nullptr);
}

TEST_F(LearnWordsCarouselTest, APressedAudioButtonReportsTheSideInFront) {
    openCards();
    auto* card = cards()[0]->getComponent<WordCarouselItemComponent>();
    std::vector<WordCarouselItemComponent::LanguageOptions> reported;
    card->addListenerOnWordButtonPress(WordCarouselItemComponent::Listener(
        [&](const WordCarouselItemButtonPressEvent& e) { reported.push_back(e.languageOption); }));
    // Called directly with no frame between, so the side reported must change with onFlip itself
    // and not when the turn has finished. The front gives TARGET and the back SOURCE.
    card->onPlayAudio();
    card->onFlip();
    card->onPlayAudio();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], WordCarouselItemComponent::LanguageOptions::TARGET);
    EXPECT_EQ(reported[1], WordCarouselItemComponent::LanguageOptions::SOURCE);
}

// The audio button of the card in front says its word, once, as its audio arrives from the server;
// after a swipe the next card's button says the next word; a word still playing stops when the
// cards go.
TEST_F(LearnWordsCarouselTest, TheAudioButtonSaysTheWordOfTheCardInFront) {
    auto categories = packsounds::categoriesServedBy(server->baseAddress());
    ASSERT_NE(categories, nullptr);
    // The categories whose audio comes from the test server replace the loaded ones, and must do
    // so before the cards take their words from them.
    LanguageDataManager::instance().setCategoriesData(categories);
    openCards();
    harness->stepSeconds(1.2);
    const auto laid = cards();
    soundcheck::SoundRecording recording;
    for (size_t front = 0; front < 2; ++front) {
        SCOPED_TRACE(front);
        auto* card = laid[front]->getComponent<WordCarouselItemComponent>();
        ASSERT_EQ(frontWord(), card->wordData->wordID);
        const auto said = packsounds::audioAt(card->wordData->audioURL);
        ASSERT_NE(said, nullptr);
        // Times are positions in the recording, so everything heard from here on counts as the
        // answer to this tap.
        const double tapped = recording.seconds();
        harness->tap(centreOf(engine::UiSystem::screenBounds(card->playAudioButton->rectTransform())));
        // Waits for the whole word and half a second more, which gives a second playing the chance
        // to start and be caught: for a word of 1.2 seconds, until 1.7 seconds after the tap.
        ASSERT_TRUE(driveUntil([&] { return recording.seconds() > tapped + said->length() + 0.5; }));
        EXPECT_TRUE(soundcheck::heardOnce(recording, *said, tapped, recording.seconds()));
        // No other card's word may sound after the tap, so a button tied to the wrong card fails
        // here. The card's own word is skipped by its ID.
        for (engine::GameObject* other : laid) {
            const auto& word = other->getComponent<WordCarouselItemComponent>()->wordData;
            if (word->wordID == card->wordData->wordID) continue;
            EXPECT_TRUE(soundcheck::notHeard(recording, *packsounds::audioAt(word->audioURL), tapped)) << word->wordID;
        }
        // Brings the next card forward for the next round; after the second round the third card
        // is in front, ready for the last part.
        swipeCard(laid[front], -260);
    }
    // Back while the third card speaks: the word stops with the cards.
    auto* card = laid[2]->getComponent<WordCarouselItemComponent>();
    const auto said = packsounds::audioAt(card->wordData->audioURL);
    const double tapped = recording.seconds();
    harness->tap(centreOf(engine::UiSystem::screenBounds(card->playAudioButton->rectTransform())));
    // The start is negative until the word has been found in the recording, so Back is pressed
    // only once the word is really sounding.
    ASSERT_TRUE(driveUntil([&] { return soundcheck::startOf(recording, *said, tapped, recording.seconds()) >= 0; }));
    press(model().learnWordBackButton.get());
    const double back = recording.seconds();
    // A full second is recorded after Back, so that the silence is measured over a real stretch of
    // time.
    ASSERT_TRUE(driveUntil([&] { return state() == States::FeatureSelect && recording.seconds() > back + 1; }));
    // The first 0.02 seconds are left out, as sound already on its way may still be heard.
    EXPECT_TRUE(soundcheck::silent(recording, back + 0.02, recording.seconds())) << "the word goes with its card";
}

}  // namespace
}  // namespace journeytest
