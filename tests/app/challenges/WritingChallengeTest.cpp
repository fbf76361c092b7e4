/*
 * Drives the writing screen through its on-screen keyboard and checks the text it sends, the
 * verdict it shows and when it ends. In a lesson the first continue sends the text and a second
 * one ends the screen, so that a correction can be read in between; in an assessment one continue,
 * or one skip, does both. Screens are opened for a lesson, an assessment, practice or a super
 * challenge, and time is stepped before they are read. Tests that open several screens in a loop
 * destroy each one before the next.
 */
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <any>

#include "app/challenges/WritingChallengeComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/SoundCheck.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kWriting = "Writing/WritingChallenge";

class Writing : public ChallengeTest {
protected:
    // Opens the lesson form with one word, whose target is "Hallo", and gives it a second to
    // settle before a test types or taps.
    WritingChallengeComponent* lesson() {
        auto* challenge = openLesson<WritingChallengeComponent>(kWriting, {word("w1", "hello", "Hallo")},
                                                                OptionTypes::TARGET, "Write:", "hello");
        // The host is told the right answer as text, not as "w1", because this screen sends what
        // was typed in place of a word ID.
        host.correctWordID = "Hallo";
        harness.stepSeconds(1);
        return challenge;
    }
    // Feeds the keyboard's handler directly, one char at a time, so it needs neither an open
    // keyboard nor a position on the screen. A space must go in under its key name, "Space". The
    // text must be plain ASCII, as a letter of several bytes would be cut into pieces.
    void type(WritingChallengeComponent* challenge, const std::string& text) {
        for (char c : text) {
            if (c == ' ') {
                challenge->keyboard()->KeyPressed("Space");
            } else {
                challenge->keyboard()->KeyPressed(std::string(1, c));
            }
        }
        harness.step(1);
    }
};

TEST_F(Writing, LessonSendsTheTextAsTypedThenContinueEnds) {
    auto* challenge = lesson();
    ASSERT_NE(challenge->textInput(), nullptr);
    ASSERT_NE(challenge->keyboard(), nullptr);
    EXPECT_FALSE(challenge->continueButton->interactable);
    EXPECT_EQ(host.audioPlays, 1);
    EXPECT_TRUE(challenge->audioButton->activeSelf());
    EXPECT_FALSE(challenge->skipBtn->gameObject()->activeSelf());
    // The stray space and the "!" must come through to the host unchanged, which shows that the
    // screen does not tidy the text. It differs from "Hallo", so the verdict is false and the
    // correction appears.
    type(challenge, "Hal lo!");
    EXPECT_TRUE(challenge->continueButton->interactable);
    press(challenge->continueButton->gameObject());
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "Hal lo!");
    EXPECT_EQ(host.verdicts, std::vector<bool>{false});
    EXPECT_EQ(host.ends, 0);
    ASSERT_TRUE(challenge->correctAnswerDisplay->activeSelf());
    EXPECT_EQ(challenge->correctAnswerDisplay->getComponentInChildren<engine::Text>(true)->text(), "Hallo");
    // The same button now ends the screen. The answer count must stay at one, so the second press
    // does not send the text again.
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.ends, 1);
    EXPECT_EQ(host.answers.size(), 1u);
}

TEST_F(Writing, EveryKeyClicksEvenOneTheLinesRefuse) {
    auto* challenge = lesson();
    auto* click = challenge->keyboard()->getComponent<engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    ASSERT_NE(click->clip(), nullptr) << "the key click is a resource of the app";
    EXPECT_EQ(click->clip()->name(), "KeyboardClick");
    for (const char* key : {"Space", "h", "Done", "Backspace"}) {  // a leading space is refused
        // Stops the sound of the key before, so that `isPlaying` can only be true because of the
        // key pressed next.
        click->stop();
        challenge->keyboard()->KeyPressed(key);
        EXPECT_TRUE(click->isPlaying()) << key;
    }
}

// The learner taps the answer line, then keys of the drawn keyboard: each tap clicks once, as it lands.
TEST_F(Writing, EachTappedKeyClicksOnceAsItLands) {
    auto* challenge = lesson();
    const auto centre = [](engine::GameObject* object) { return engine::UiSystem::screenBounds(object->rectTransform()).center(); };
    auto* line = challenge->textInput()->gameObject()->getComponentInChildren<engine::Button>();
    ASSERT_NE(line, nullptr);
    // The keyboard is brought up by a tap on the answer line, and the keys are looked for only
    // after a second, once it is visible. Here real screen positions are tapped, unlike in `type`,
    // so a covered or misplaced key would show.
    harness.tap(centre(line->gameObject()));
    harness.stepSeconds(1);
    ASSERT_TRUE(challenge->keyboard()->isVisible);
    const auto click = soundcheck::resourceClip("Audio/UI/KeyboardClick");
    ASSERT_NE(click, nullptr);
    soundcheck::SoundRecording recording;
    std::vector<double> tapped;
    for (const std::string key : {"h", "i", "Backspace", "Capital"}) {
        const auto keys = challenge->keyboard()->gameObject()->subtree();
        const auto found = std::find_if(keys.begin(), keys.end(), [&](engine::GameObject* k) { return k->name == key; });
        ASSERT_NE(found, keys.end()) << key;
        // Taken just before the tap, so each entry opens the stretch of the recording that belongs
        // to its key.
        tapped.push_back(recording.seconds());
        harness.tap(centre(*found));
        harness.stepSeconds(0.25);
    }
    // "h" and "i" are typed, Backspace takes the "i" away and "Capital" adds no text, which leaves
    // "h".
    EXPECT_EQ(challenge->textInput()->GetAnswer(), "h") << "the taps landed on their keys";
    // A fifth time that closes the stretch of the fourth key. The loop below pairs neighbours, i
    // with i + 1, so four keys need five times.
    tapped.push_back(recording.seconds());
    for (size_t i = 0; i + 1 < tapped.size(); ++i) {
        EXPECT_TRUE(soundcheck::heardOnce(recording, *click, tapped[i], tapped[i + 1])) << i;
        // One click in the stretch is not enough: it must also start within 0.05 seconds of the
        // tap, while the stretch itself is about 0.25 seconds long.
        EXPECT_NEAR(soundcheck::startOf(recording, *click, tapped[i], tapped[i + 1]), tapped[i], 0.05) << i;
    }
}

TEST_F(Writing, RightAnswerShowsNoCorrection) {
    auto* challenge = lesson();
    type(challenge, "Hallo");
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.verdicts, std::vector<bool>{true});
    EXPECT_FALSE(challenge->correctAnswerDisplay->activeSelf());
}

TEST_F(Writing, AssessmentAnswersAndEndsOnOneContinueOrSkip) {
    for (bool skip : {false, true}) {
        // Clears the answers and ends of the pass before, as the counts below expect exactly one
        // of each.
        host.reset();
        AssessmentChallengeInitModel model = assessmentModel({});
        model.canSkip = true;
        model.textFieldType = AssessmentChallengeInitModel::TextFieldType::MultiLine;
        auto* challenge = openAssessment<WritingChallengeComponent>(kWriting, model, "Write", "Describe your day");
        harness.stepSeconds(1);
        EXPECT_EQ(challenge->textInput()->type, TextLines::Type::MultiLine);
        EXPECT_TRUE(challenge->skipBtn->gameObject()->activeSelf());
        EXPECT_TRUE(challenge->skipBtn->interactable);
        if (skip) {
            press(challenge->skipBtn->gameObject());
            EXPECT_EQ(host.lastAnswer(), "skipped");
        } else {
            type(challenge, "I walk");
            press(challenge->continueButton->gameObject());
            EXPECT_EQ(host.lastAnswer(), "I walk");
        }
        // Holds for both ways out: a single press gives one answer and one end, where a lesson
        // needs a second press to end. A skip is recorded as the answer "skipped".
        EXPECT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.ends, 1);
        challenge->onResult("", "", true);  // no border, no correction in an assessment
        EXPECT_FALSE(challenge->correctAnswerDisplay->activeSelf());
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

// The count of words typed stands beside an assessment question's lines, and only there: a lesson
// and the practice zone show none.
TEST_F(Writing, OnlyAnAssessmentQuestionCountsTheWordsTyped) {
    enum class SetUp { Lesson, Practice, Assessment };
    for (SetUp setUp : {SetUp::Lesson, SetUp::Practice, SetUp::Assessment}) {
        SCOPED_TRACE(static_cast<int>(setUp));
        host.reset();
        WritingChallengeComponent* challenge = nullptr;
        if (setUp == SetUp::Lesson) {
            challenge = lesson();
        } else if (setUp == SetUp::Practice) {
            challenge = open<WritingChallengeComponent>(kWriting);
            // Practice is started by a message sent by name, not through the fixture's opener, so
            // the host has to be attached by hand afterwards. It uses the assessment's model type
            // but must still show no counter.
            challenge->gameObject()->sendMessage("initTest", std::any(assessmentModel({})));
            host.listen(challenge, false);
            harness.stepSeconds(1);
        } else {
            AssessmentChallengeInitModel model = assessmentModel({});
            model.textFieldType = AssessmentChallengeInitModel::TextFieldType::SingleLine;
            challenge = openAssessment<WritingChallengeComponent>(kWriting, model, "Write", "What do you do?");
            harness.stepSeconds(1);
        }
        type(challenge, "I walk");
        harness.stepSeconds(1);
        const bool counted = setUp == SetUp::Assessment;
        EXPECT_EQ(challenge->counter->gameObject()->activeInHierarchy(), counted);
        if (counted) {
            EXPECT_EQ(challenge->counter->text(), "2");
            const auto shot = screenshot("WritingCounter");
            ASSERT_TRUE(shot);
            EXPECT_TRUE(testsupport::showsInk(*shot, challenge->counter->rectTransform(), 0.002f)) << "the count is drawn";
        }
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(Writing, SuperChallengeWithoutAudioHidesTheAudioButton) {
    struct Case {
        std::vector<std::string> clips;
        bool audioShown;
    };
    // With no clips the audio button must be hidden, and with one it must be shown. No sound has
    // to play: the clip list alone decides the case.
    for (const Case& c : {Case{{}, false}, Case{{"https://content.example/q.ogg"}, true}}) {
        auto* challenge = open<WritingChallengeComponent>(kWriting);
        challenge->setPromptText("Answer");
        challenge->setQuestionText("Where do you live?");
        challenge->initSuperChallenge({"in town"}, c.clips, {}, {}, 0, false);
        harness.step(2);
        EXPECT_EQ(challenge->audioButton->activeSelf(), c.audioShown);
        engine::destroyImmediate(challenge->gameObject());
    }
}

TEST_F(Writing, AnExtractIsShownAndGivesThePromptItsDefault) {
    AssessmentChallengeInitModel model = assessmentModel({});
    model.textExtract = std::make_shared<LessonExtractDataModel>();
    model.textExtract->header = "The park";
    model.textExtract->body = "On Sunday we went to the park.";
    // The prompt is passed in empty, and with an extract in the model the screen fills in its own
    // default sentence, checked below.
    auto* challenge = openAssessment<WritingChallengeComponent>(kWriting, model, "", "Where did they go?");
    harness.step(2);
    EXPECT_TRUE(challenge->textExtract->activeSelf());
    EXPECT_EQ(challenge->textExtract->transform()->find("Header")->gameObject()->getComponent<engine::Text>()->text(),
              "The park");
    EXPECT_EQ(challenge->promptText->text(), "Read the text and answer the question");
}

// A practice screen gets its prompt from the model, "Write hello", and counts as an assessment, so
// one continue is enough to send the text.
TEST_F(Writing, PracticeArrivesByName) {
    auto* challenge = open<WritingChallengeComponent>(kWriting);
    challenge->gameObject()->sendMessage("initTest", std::any(assessmentModel({})));
    host.listen(challenge, false);
    EXPECT_EQ(challenge->promptText->text(), "Write hello");
    EXPECT_TRUE(challenge->IsAssessment());
    harness.stepSeconds(1);
    type(challenge, "hello");
    press(challenge->continueButton->gameObject());
    EXPECT_EQ(host.lastAnswer(), "hello");
}

TEST_F(Writing, Screenshots) {
    auto* challenge = lesson();
    type(challenge, "Hallo");
    // The continue button pops in once there is text.
    harness.stepSeconds(1);
    const auto shot = screenshot("Writing");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->promptText.get(), "Write:");
    expectShown(*shot, challenge->questionText.get(), "hello");
    // The typed text on its line, above the keyboard.
    EXPECT_EQ(challenge->textInput()->textInput()->text(), "Hallo");
    auto* input = challenge->textInputContainer->rectTransform();
    expectInPlace(input);
    EXPECT_TRUE(testsupport::showsInk(*shot, input, 0.005f));
    const engine::Rect typed = testsupport::regionOf(challenge->textInput()->textInput()->rectTransform());
    // The middle of the typed text is the limit for the keyboard: each active key's top edge must
    // lie below it, as y grows upwards. Keys that are not active are left out.
    const float typedMiddle = typed.y + typed.height / 2;
    // Every key on the screen, below the line; the letter keys carry their letter.
    int32_t lettered = 0;
    for (engine::Button* button : challenge->keyboard()->gameObject()->getComponentsInChildren<engine::Button>()) {
        engine::GameObject* key = button->gameObject();
        if (!key->activeInHierarchy()) continue;
        expectInPlace(key->rectTransform());
        const engine::Rect r = testsupport::regionOf(key->rectTransform());
        EXPECT_LT(r.y + r.height, typedMiddle) << key->name;
        auto* label = key->getComponentInChildren<engine::Text>();
        // Only labels of one letter are counted, so keys with longer names are passed over. The
        // cast is needed because `isalpha` is undefined for negative values, which a plain char
        // can hold for a byte outside ASCII.
        if (label && label->text().size() == 1 && std::isalpha(static_cast<unsigned char>(label->text()[0]))) {
            ++lettered;
            EXPECT_TRUE(testsupport::showsInk(*shot, label->rectTransform(), 0.002f)) << label->text();
        }
    }
    // The loop checks only the letter keys it finds, so this makes sure there are enough of them
    // for a whole alphabet.
    EXPECT_GE(lettered, 26);
    expectContinue(*shot, challenge, &ColourDataDefs::appBlue);
}

}  // namespace
