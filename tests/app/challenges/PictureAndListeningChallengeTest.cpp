/*
 * Opens picture and listening screens, taps their options and checks what the host records, how
 * the screen reacts and what a screenshot shows. A test opens a screen, steps the harness to let
 * time pass, presses, then reads answers, audio plays or verdicts from the host. Both groups of
 * tests share one set-up of three words whose pictures differ in what is cached, so a change to
 * those words reaches the listening tests too. Where a loop opens a screen for each case, it
 * destroys that screen before the next pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "app/challenges/ListeningChallengeComponent.h"
#include "app/challenges/ListeningIconComponent.h"
#include "app/challenges/MatchIconAnswerOption.h"
#include "app/challenges/MatchIconComponent.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kMatchIcon = "MatchIcon/MatchIconChallenge";
constexpr const char* kListeningIcon = "ListeningIcon/ListeningIconChallenge";
constexpr const char* kListening = "Listening/ListeningChallenge";
using IconOption = MatchIconAnswerOption;
using TextOption = MatchSourceTargetAnswerOptionComponent;

// The three words stand for three picture states: w1 has a cached icon, w2 has a cached photo
// beside an icon that is not cached, and w3 has an icon address with nothing in the cache. Tests
// rely on these differences, so keep them when adding words.
class PictureChoice : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        auto& cache = DataDefsManager::instance().cacheDefs;
        auto dog = word("w1", "dog", "Hund");
        dog->iconURL = "https://content.example/icons/dog.png";
        auto cat = word("w2", "cat", "Katze");
        cat->iconURL = "https://content.example/icons/cat.png";
        cat->photoURL = "https://content.example/photos/cat.jpg";
        auto house = word("w3", "house", "Haus");
        house->iconURL = "https://content.example/icons/house.png";
        words = {dog, cat, house};
        cachePicture(cache.wordPindletsCache, dog->iconURL);
        // The photo is cached at 16 by 8, and 16 / 8 = 2 is the aspect ratio that the photo test
        // expects from the fitter. A square picture could not show whether the ratio was taken
        // from the texture.
        cachePicture(cache.wordPindletsCache, cat->photoURL, 16, 8);
    }
    static engine::Transform* panel(MatchIconComponent* c) { return c->optionPanel->transform(); }
    // Handed to the lessons as their options. A test that needs another word extends a copy,
    // because the option counts elsewhere depend on three.
    std::vector<std::shared_ptr<WordDataModel>> words;
};

// A word with both addresses shows its photo, not its icon. A word whose picture is not cached has
// no texture, yet its option must still answer when pressed.
TEST_F(PictureChoice, PhotosFillTheOptionHeightIconsShowAsTheyAre) {
    auto* challenge = openLesson<MatchIconComponent>(kMatchIcon, words, OptionTypes::ICON, "Choose", "house");
    auto* photo = optionWithID<IconOption>(panel(challenge), "w2");
    auto* icon = optionWithID<IconOption>(panel(challenge), "w1");
    auto* missing = optionWithID<IconOption>(panel(challenge), "w3");
    // The pointers are used without further checks below, so a missing option has to end the test
    // here.
    ASSERT_TRUE(photo && icon && missing);
    EXPECT_TRUE(photo->photoView());
    EXPECT_EQ(photo->imageURL(), "https://content.example/photos/cat.jpg");
    auto* fitter = photo->iconImage->getComponent<engine::AspectRatioFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 2.0f);
    // With the height in control, a ratio of 2 makes a picture 100 high 200 wide. The surplus
    // width is what the screenshot test expects to be cut at the sides of the card.
    EXPECT_EQ(fitter->aspectMode, engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_FALSE(icon->photoView());
    EXPECT_NE(icon->iconImage->texture, nullptr);
    EXPECT_EQ(missing->iconImage->texture, nullptr);  // still tappable
    press(missing->gameObject());
    EXPECT_EQ(host.lastAnswer(), "w3");
    EXPECT_TRUE(selectorColour(missing, &ColourDataDefs::appGreenV2));
    // The selector is drawn over the picture from the next frame on.
    missing->selector->transform()->setAsFirstSibling();
    // The selector has just been pushed to the back by hand, so the check below passes only if a
    // frame moves it to the front again. The last sibling is drawn on top: with four children that
    // is index 3.
    harness.step(1);
    EXPECT_EQ(missing->selector->transform()->siblingIndex(), missing->transform()->childCount() - 1);
}

// The question "house" belongs to w3, so w1 is a wrong tap. Its red is read with no step in
// between, while the green on w3 is read after 1.6 seconds, which leaves room for the delayed
// reveal.
TEST_F(PictureChoice, WrongPictureIsRedAndTheRightOneGreenLater) {
    auto* challenge = openLesson<MatchIconComponent>(kMatchIcon, words, OptionTypes::ICON, "Choose", "house");
    press(optionWithID<IconOption>(panel(challenge), "w1")->gameObject());
    EXPECT_TRUE(selectorColour(optionWithID<IconOption>(panel(challenge), "w1"), &ColourDataDefs::appRedV2));
    harness.stepSeconds(1.6);
    EXPECT_TRUE(selectorColour(optionWithID<IconOption>(panel(challenge), "w3"), &ColourDataDefs::appGreenV2));
}

// Assessment options have no word behind them: the image address serves both as the option's ID
// and as the answer sent. Only the first address is cached, and the second can be chosen all the
// same.
TEST_F(PictureChoice, AssessmentAnswersWithTheTappedAddress) {
    const std::string a = "https://content.example/items/a.png";
    const std::string b = "https://content.example/items/b.png";
    cachePicture(DataDefsManager::instance().cacheDefs.assessmentImageCache, a);
    auto* challenge = openAssessment<MatchIconComponent>(kMatchIcon, assessmentModel({a, b}), "Choose", "apple");
    auto* first = optionWithID<IconOption>(panel(challenge), a);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->iconImage->texture, nullptr);
    press(first->gameObject());
    press(optionWithID<IconOption>(panel(challenge), b)->gameObject());
    // An assessment stays open after a tap, so both taps are recorded, a and then b. The selection
    // does not add up in the same way: choosing b clears a.
    ASSERT_EQ(host.answers.size(), 2u);
    EXPECT_EQ(host.lastAnswer(), b);
    EXPECT_TRUE(optionWithID<IconOption>(panel(challenge), b)->selected());
    EXPECT_FALSE(first->selected());
    EXPECT_TRUE(challenge->continueButton->interactable);
}

TEST_F(PictureChoice, FourPicturesFitAboveTheSkipButtonOnTheLessonsScreen) {
    // The lesson's challenge screen: the canvas less its header and progress bar.
    area->rectTransform()->setOffsetMax({0, -196});
    auto fourth = word("w4", "tree", "Baum");
    fourth->iconURL = "https://content.example/icons/tree.png";
    // Copied, so that the fourth word does not enter the fixture's own list.
    auto options = words;
    options.push_back(fourth);
    auto* challenge = openLesson<ListeningIconComponent>(kListeningIcon, options, OptionTypes::ICON, "Listen", "");
    // Switched on here so that the button takes its place in the layout that is about to be
    // measured.
    challenge->skipButton->setActive(true);
    // Past the pictures' entrance.
    harness.stepSeconds(2);
    const engine::Rect skip = engine::UiSystem::screenBounds(challenge->skipButton->rectTransform());
    const engine::Rect audio = engine::UiSystem::screenBounds(challenge->audioButton->rectTransform());
    const auto tiles = challenge->optionPanel->gameObject()->getComponentsInChildren<IconOption>();
    ASSERT_EQ(tiles.size(), 4u);
    for (const IconOption* tile : tiles) {
        const engine::Rect r = engine::UiSystem::screenBounds(tile->rectTransform());
        // Screen y grows upwards, so a picture's lower edge is compared with the button's upper
        // edge, with half a unit of slack for rounding. For a button at y 40 and 60 high, a
        // picture may begin at 99.5 or above.
        EXPECT_GE(r.y + 0.5f, skip.y + skip.height) << "a picture runs over the skip button";
        EXPECT_LT(r.y + r.height, audio.y + 0.5f) << "a picture runs over the audio button";
        // Pictures squeezed very small would also clear both buttons, so a lower bound on the
        // width keeps that from passing.
        EXPECT_GT(r.width, 100);
    }
}

TEST_F(PictureChoice, ListeningIconPlaysOnceByItselfThenOnEachTapWithAPulse) {
    auto* challenge = openLesson<ListeningIconComponent>(kListeningIcon, words, OptionTypes::ICON, "Listen", "");
    EXPECT_TRUE(challenge->audioButton->activeSelf());
    // The automatic play falls between 0.1 and 0.25 seconds after opening: nothing is heard at the
    // first reading, and one play is counted at the second. The press then adds its play without
    // any step.
    harness.stepSeconds(0.1);
    EXPECT_EQ(host.audioPlays, 0);
    harness.stepSeconds(0.15);
    EXPECT_EQ(host.audioPlays, 1);
    press(challenge->audioButton.get());
    EXPECT_EQ(host.audioPlays, 2);
    harness.stepSeconds(0.5);
    // Read half a second after the press, while the button is larger than its normal size of 1.
    EXPECT_GT(challenge->audioButton->transform()->localScale().x, 1.0f);
}

TEST_F(PictureChoice, ListeningIconQuestionMovesTheScreenDown) {
    // The drops are distances downwards from the resting place. The question text and the option
    // panel move by different amounts, and without a question neither may move.
    struct Case {
        const char* question;
        float questionDrop;
        float panelDrop;
    };
    for (const Case& c : {Case{"Katze?", 25, 20}, Case{"", 0, 0}}) {
        auto* challenge = open<ListeningIconComponent>(kListeningIcon);
        // Both heights have to be read before the question is set, because the expected values are
        // relative to them. With the text at 100, "Katze?" must bring it to 75.
        const float q = challenge->questionText->transform()->localPosition().y;
        const float p = challenge->optionPanel->transform()->localPosition().y;
        challenge->setQuestionText(c.question);
        EXPECT_FLOAT_EQ(challenge->questionText->transform()->localPosition().y, q - c.questionDrop);
        EXPECT_FLOAT_EQ(challenge->optionPanel->transform()->localPosition().y, p - c.panelDrop);
        // The next case needs a new screen at its resting place, not one that has already been
        // moved.
        engine::destroyImmediate(challenge->gameObject());
    }
}

// Adds nothing to the set-up it inherits. It gives the listening tests a suite name of their own,
// which also lets both suites have a test called Screenshots.
class Listening : public PictureChoice {};

TEST_F(Listening, WordChallengesShowTheSideOfTheOptionTypeAndHideTheQuestion) {
    struct Case {
        OptionTypes type;
        const char* shown;
    };
    // The same word w3 is looked up in both passes. Only the side shown changes with the option
    // type: "house" for the source and "Haus" for the target.
    for (const Case& c : {Case{OptionTypes::SOURCE, "house"}, Case{OptionTypes::TARGET, "Haus"}}) {
        auto* challenge = openLesson<ListeningChallengeComponent>(kListening, words, c.type, "Listen", "house");
        EXPECT_EQ(optionWithID<TextOption>(challenge->optionPanel->transform(), "w3")->answerDisplay->text(), c.shown);
        EXPECT_FALSE(challenge->questionText->gameObject()->activeSelf());
        EXPECT_TRUE(challenge->audioButtonObj->activeSelf());
        // The host lets go of the screen before it is destroyed and is then reset, so the second
        // pass starts without a listener or records from the first.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
        host.reset();
    }
}

TEST_F(Listening, VerdictDisablesSkipAndRevealsAfterTheWordWasHeard) {
    auto* challenge = openLesson<ListeningChallengeComponent>(kListening, words, OptionTypes::SOURCE, "Listen");
    // One second is enough for the word to play by itself, so the tap comes after it was heard and
    // the count of one shows that it played once.
    harness.stepSeconds(1);
    EXPECT_EQ(host.audioPlays, 1);
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "w3")->gameObject());
    EXPECT_TRUE(selectorColour(optionWithID<TextOption>(challenge->optionPanel->transform(), "w3"),
                               &ColourDataDefs::appGreenV2));
    EXPECT_TRUE(challenge->skipButton->activeSelf());
    // After the verdict skip remains visible and merely stops reacting, so the object's active
    // state and the button's interactable flag are checked apart.
    EXPECT_FALSE(challenge->skipButton->getComponent<engine::Button>()->interactable);
}

TEST_F(Listening, SuperChallengeShowsTheQuestionAndThePassagePlayer) {
    auto* challenge = open<ListeningChallengeComponent>(kListening);
    challenge->setPromptText("Listen to the passage");
    // The options are plain strings here and double as their own IDs, which is why "no" is both
    // the correct ID given to the host and the key used to find the option below.
    challenge->initSuperChallenge({"yes", "no", "maybe"}, {"https://content.example/a.ogg"}, {}, {}, 2, false);
    challenge->setQuestionText("Is it raining?");
    host.listen(challenge, true);
    host.correctWordID = "no";
    EXPECT_TRUE(challenge->isSuperChallenge());
    EXPECT_TRUE(challenge->questionText->gameObject()->activeSelf());
    EXPECT_FALSE(challenge->audioButtonObj->activeSelf());
    EXPECT_TRUE(challenge->longAudioPlayerContainer->activeSelf());
    EXPECT_FALSE(challenge->skipButton->activeSelf());
    // The two positions are read only after a second has gone by, so that any movement on opening
    // has had time to end.
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(challenge->questionText->transform()->localPosition().y, -30);
    EXPECT_FLOAT_EQ(challenge->longAudioPlayerContainer->transform()->localPosition().y, -70);
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "no")->gameObject());
    // Comparing the whole list also proves that the tap gave exactly one verdict.
    EXPECT_EQ(host.verdicts, std::vector<bool>{true});
}

TEST_F(Listening, AssessmentPlaysTheItemAndReSendsEachChoice) {
    auto* challenge = openAssessment<ListeningChallengeComponent>(kListening, assessmentModel({"a", "b", "c"}));
    EXPECT_FALSE(challenge->skipButton->activeSelf());
    harness.stepSeconds(1);
    EXPECT_EQ(host.audioPlays, 1);
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "b")->gameObject());
    press(optionWithID<TextOption>(challenge->optionPanel->transform(), "c")->gameObject());
    // The second choice does not overwrite the first in the host's record: "b" and "c" are both
    // sent, and the last one counts as the answer.
    EXPECT_EQ(host.answers.size(), 2u);
    EXPECT_EQ(host.lastAnswer(), "c");
}

TEST_F(Listening, PracticeStagePlaysItsOwnClipOnTheContentSource) {
    auto* speaker = engine::GameObject::create("ContentAudio")->addComponent<engine::AudioSource>();
    auto* challenge = open<ListeningChallengeComponent>(kListening);
    AssessmentChallengeInitModel model = assessmentModel({"hello", "apple", "cereals", "breakfast"});
    model.contentAudioSource = speaker;
    // The set-up is called by name with its argument inside std::any, which gives a value back
    // only as the exact type stored. The model is therefore declared with its type and completed,
    // audio source included, before it is sent.
    challenge->gameObject()->sendMessage("initTest", std::any(model));
    EXPECT_EQ(challenge->promptText->text(), "Listen and select the correct word.");
    EXPECT_EQ(speaker->clip(), challenge->testAudioClip);
    EXPECT_TRUE(speaker->isPlaying());
    // The clip is already playing from the set-up. Stopping it first means that the next check can
    // only be met by the button.
    speaker->stop();
    press(challenge->audioButtonObj.get());
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(optionsUnder<TextOption>(challenge->optionPanel->transform()).size(), 4u);
}

TEST_F(PictureChoice, Screenshots) {
    auto* challenge = openLesson<MatchIconComponent>(kMatchIcon, words, OptionTypes::ICON, "Choose the picture", "house");
    // Leaves time for the options to come to rest before their places and pixels are compared.
    harness.stepSeconds(2);
    const auto shot = screenshot("MatchIcon");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Choose the picture");
    expectShown(*shot, challenge->questionText.get(), "house");
    const auto options = optionsUnder<IconOption>(panel(challenge));
    ASSERT_EQ(options.size(), 3u);
    expectApart(options);
    for (auto* option : options) expectInPlace(option, challenge->optionPanel.get());
    // The cached pictures (the dog's icon, the cat's photo) show their blue where they stand.
    const engine::Color blue{0.2f, 0.6f, 0.9f, 1};
    auto* icon = optionWithID<IconOption>(panel(challenge), "w1");
    expectInPlace(icon->iconImage.get(), icon);
    EXPECT_TRUE(testsupport::showsFill(*shot, icon->iconImage->rectTransform(), blue, 0.08f));
    // The photo, twice as wide as high, fills its card's height and is cut at the card's sides.
    auto* photo = optionWithID<IconOption>(panel(challenge), "w2");
    EXPECT_TRUE(testsupport::showsFill(*shot, photo->rectTransform(), blue, 0.08f));
    const engine::Rect card = testsupport::regionOf(photo->rectTransform());
    // Samples six pixels left of the card at half its height: a card at x 100, y 200 and 80 high
    // is probed at (94, 240). A photo twice as wide as high would show its blue there if the card
    // did not cut it.
    const engine::Color beside = shot->getPixel(static_cast<int32_t>(card.x - 6), static_cast<int32_t>(card.y + card.height / 2));
    EXPECT_FALSE(testsupport::near(beside, blue, 0.08f)) << "nothing of the photo outside its card";
}

TEST_F(Listening, Screenshots) {
    auto* challenge = openLesson<ListeningChallengeComponent>(kListening, words, OptionTypes::SOURCE, "Listen and choose");
    harness.stepSeconds(2);
    const auto shot = screenshot("Listening");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Listen and choose");
    // No written question: the audio button stands in its place, in its orange.
    EXPECT_FALSE(challenge->questionText->isActiveAndEnabled());
    expectInPlace(challenge->audioButtonObj->rectTransform());
    EXPECT_TRUE(testsupport::showsInk(*shot, challenge->audioButtonObj->rectTransform(), 0.2f));
    // The three source words, one option each, apart and inside their panel.
    const auto options = optionsUnder<TextOption>(challenge->optionPanel->transform());
    ASSERT_EQ(options.size(), 3u);
    expectApart(options);
    std::vector<std::string> shown;
    for (auto* option : options) {
        expectInPlace(option, challenge->optionPanel.get());
        EXPECT_TRUE(testsupport::showsInk(*shot, option->answerDisplay->rectTransform(), 0.002f)) << option->wordID();
        shown.push_back(option->answerDisplay->text());
    }
    // The check is about which words are shown, not where, so the texts are sorted first and the
    // order of the options in the panel does not matter.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"cat", "dog", "house"}));
}

}  // namespace
