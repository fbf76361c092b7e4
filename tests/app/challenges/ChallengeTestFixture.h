#pragma once
// A challenge screen on a headless canvas, driven as its creators drive it: a host that instantiates
// the template, calls the set-up in the creator's order, listens on the challenge's events and, in
// lesson mode, judges each answer inside its dispatch and hands the verdict back.

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/ChallengeScenes.h"
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/framework/EventsDispatcher.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace challengetest {

inline std::shared_ptr<WordDataModel> word(const std::string& id, const std::string& source,
                                           const std::string& target) {
    auto w = std::make_shared<WordDataModel>();
    w->wordID = id;
    w->sourceWord = source;
    w->targetWord = target;
    return w;
}

// Listens on every event a challenge sends; judges lesson answers against `correctWordID`.
class Host {
public:
    using EventsDispatcher = TovikLibs::Generic::EventsDispatcher;

    std::string correctWordID;
    // What the lesson passes as the verdict's display text.
    std::string displayText;
    bool judgeInLesson = true;

    Host() = default;
    // The listeners capture this host, so it is never copied.
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Forgets what was received, keeping the judge's settings.
    void reset() {
        answers.clear();
        scores.clear();
        verdicts.clear();
        ends = skips = audioPlays = videoPlays = 0;
        uploads.clear();
        analytics.clear();
    }

    std::vector<LessonChallengeAnswerEvent> answers;
    std::vector<int32_t> scores;
    std::vector<bool> verdicts;
    int32_t ends = 0;
    int32_t skips = 0;
    int32_t audioPlays = 0;
    int32_t videoPlays = 0;
    std::vector<std::vector<uint8_t>> uploads;
    std::vector<LessonChallengeEvent> analytics;

    void listen(BaseLessonChallengeComponent* challenge, bool lesson) {
        _challenge = challenge;
        challenge->addListenerOnAnswer(_answer);
        challenge->addListenerOnPlayAudio(_audio);
        challenge->addListenerOnChallengeEnd(_end);
        if (lesson) {
            challenge->addListenerOnReportScore(_score);
            challenge->addListenerOnPlayVideo(_video);
            challenge->addListenerOnSkipChallenge(_skip);
            challenge->addListenerOnChallengeEvent(_event);
        } else {
            challenge->addListenerOnAudioUpload(_upload);
        }
        _lesson = lesson;
    }

    void stopListening() {
        BaseLessonChallengeComponent* challenge = _challenge.get();
        _challenge = nullptr;
        if (!challenge) return;
        challenge->removeListenerOnAnswer(_answer);
        challenge->removeListenerOnPlayAudio(_audio);
        challenge->removeListenerOnChallengeEnd(_end);
        if (_lesson) {
            challenge->removeListenerOnReportScore(_score);
            challenge->removeListenerOnPlayVideo(_video);
            challenge->removeListenerOnSkipChallenge(_skip);
            challenge->removeListenerOnChallengeEvent(_event);
        } else {
            challenge->removeListenerOnAudioUpload(_upload);
        }
    }

    std::string lastAnswer() const {
        return answers.empty() || answers.back().answerWordIDs.empty() ? std::string{}
                                                                      : answers.back().answerWordIDs.front();
    }

private:
    void onAnswer(const LessonChallengeAnswerEvent& e) {
        answers.push_back(e);
        if (!_lesson || !judgeInLesson || !_challenge) return;
        const bool right = !e.answerWordIDs.empty() && e.answerWordIDs.front() == correctWordID;
        verdicts.push_back(right);
        _challenge->onResult(correctWordID, displayText, right);
    }

    // Weak: a test may destroy the challenge it listened to.
    engine::Ref<BaseLessonChallengeComponent> _challenge;
    bool _lesson = true;
    EventsDispatcher::Callback<LessonChallengeAnswerEvent> _answer{
        [this](const LessonChallengeAnswerEvent& e) { onAnswer(e); }};
    EventsDispatcher::Callback<LessonChallengeReportScoreEvent> _score{
        [this](const LessonChallengeReportScoreEvent& e) { scores.push_back(e.score); }};
    EventsDispatcher::Callback<LessonPlayAudioEvent> _audio{[this](const LessonPlayAudioEvent&) { ++audioPlays; }};
    EventsDispatcher::Callback<LessonPlayVideoEvent> _video{[this](const LessonPlayVideoEvent&) { ++videoPlays; }};
    EventsDispatcher::Callback<LessonChallengeSkipEvent> _skip{[this](const LessonChallengeSkipEvent&) { ++skips; }};
    EventsDispatcher::Callback<LessonStartEvent> _end{[this](const LessonStartEvent&) { ++ends; }};
    EventsDispatcher::Callback<LessonAudioUploadEvent> _upload{
        [this](const LessonAudioUploadEvent& e) { uploads.push_back(e.file); }};
    EventsDispatcher::Callback<LessonChallengeEvent> _event{
        [this](const LessonChallengeEvent& e) { analytics.push_back(e); }};
};

class ChallengeTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        registerChallengeScenes();
        Shuffle::seedForTests(7);
        area = engine::GameObject::createRect("ChallengeArea", canvas->transform());
        Style::stretch(area->rectTransform());
    }

    // Instantiates the screen below "Templates/LearningJourney/Lessons/Challenges/".
    template <class T>
    T* open(const std::string& location) {
        auto original = engine::Resources::load<engine::GameObject>(ChallengeTemplateKit::kChallengesRoot + location);
        if (!original) return nullptr;
        engine::GameObject* copy = engine::instantiate(original.get(), area->transform(), false);
        return copy->getComponent<T>();
    }

    // A lesson word challenge, set up as the lesson does it.
    template <class T>
    T* openLesson(const std::string& location, const std::vector<std::shared_ptr<WordDataModel>>& options,
                  OptionTypes type, const std::string& prompt = "Choose the translation",
                  const std::string& question = "", const std::string& iconURL = "", bool help = false) {
        T* challenge = open<T>(location);
        if (!challenge) return nullptr;
        challenge->setPromptText(prompt);
        challenge->setQuestionText(question);
        challenge->initChallenge(options, type, iconURL, help, false, true);
        host.correctWordID = options.empty() ? std::string{} : options.back()->wordID;
        host.listen(challenge, true);
        return challenge;
    }

    // An assessment challenge, set up as the assessment does it.
    template <class T>
    T* openAssessment(const std::string& location, const AssessmentChallengeInitModel& model,
                      const std::string& prompt = "Choose", const std::string& question = "") {
        T* challenge = open<T>(location);
        if (!challenge) return nullptr;
        challenge->initAssessmentChallenge(model);
        challenge->setPromptText(prompt);
        challenge->setQuestionText(question);
        host.listen(challenge, false);
        return challenge;
    }

    static AssessmentChallengeInitModel assessmentModel(std::vector<std::string> options) {
        AssessmentChallengeInitModel model;
        model.options = std::move(options);
        model.optionType = OptionTypes::TARGET;
        return model;
    }

    // The option components under `panel`, in child order.
    template <class Option>
    static std::vector<Option*> optionsUnder(engine::Transform* panel) {
        std::vector<Option*> found;
        for (auto* child : panel->children()) {
            if (auto* option = child->gameObject()->getComponent<Option>()) found.push_back(option);
        }
        return found;
    }
    template <class Option>
    static Option* optionWithID(engine::Transform* panel, const std::string& id) {
        for (auto* option : optionsUnder<Option>(panel)) {
            if (option->wordID() == id) return option;
        }
        return nullptr;
    }
    // Presses the button on an object as a tap would.
    static void press(engine::GameObject* object) {
        auto* button = object->getComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->press();
    }
    static bool selectorColour(const BaseLessonChallengeAnswerOptionComponent* option, Colour32 ColourDataDefs::*name) {
        if (!option->selector || !option->selector->activeSelf()) return false;
        return option->selector->getComponent<engine::Image>()->color == colour(name);
    }

    // Draws the screen, writes it as `name` and hands back the picture to read; none when it failed.
    std::shared_ptr<engine::Texture> screenshot(const std::string& name) {
        harness.step(3);
        const std::string dir = "/tmp/quorvia-challenge-shots";
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name + ".png";
        EXPECT_TRUE(harness.screenshot(path));
        return engine::Texture::loadFile(path);
    }

    // The label is shown with `expected`, and its text is drawn where the label stands.
    static void expectShown(const engine::Texture& shot, const engine::Text* label, const std::string& expected) {
        ASSERT_NE(label, nullptr) << expected;
        EXPECT_TRUE(label->isActiveAndEnabled()) << expected;
        EXPECT_EQ(label->text(), expected);
        // A short word takes a small share of a wide label.
        EXPECT_TRUE(testsupport::showsInk(shot, label->rectTransform(), 0.002f)) << expected;
    }
    // The control is drawn whole on the screen, inside `container` when one is given.
    static void expectInPlace(const engine::Component* control, const engine::Component* container = nullptr) {
        ASSERT_NE(control, nullptr);
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
        const engine::Rect r = testsupport::regionOf(control->rectTransform());
        EXPECT_TRUE(testsupport::within(r, screen)) << control->gameObject()->name << " runs off the screen";
        if (container) {
            EXPECT_TRUE(testsupport::within(r, testsupport::regionOf(container->rectTransform())))
                << control->gameObject()->name << " leaves " << container->gameObject()->name;
        }
    }
    // Options side by side or one under another, never on top of each other.
    template <class Option>
    static void expectApart(const std::vector<Option*>& options) {
        for (size_t i = 0; i < options.size(); ++i) {
            for (size_t j = i + 1; j < options.size(); ++j) {
                EXPECT_FALSE(testsupport::overlap(testsupport::regionOf(options[i]->rectTransform()),
                                                  testsupport::regionOf(options[j]->rectTransform())))
                    << options[i]->gameObject()->name << " covers " << options[j]->gameObject()->name;
            }
        }
    }
    // A frame of `expected` colour drawn along the control's left edge, at its middle height.
    static ::testing::AssertionResult showsFrame(const engine::Texture& shot, const engine::RectTransform* rect,
                                                 engine::Color expected) {
        const engine::Rect r = testsupport::regionOf(rect);
        const int32_t y = static_cast<int32_t>(r.y + r.height / 2);
        for (int32_t x = static_cast<int32_t>(r.x); x < static_cast<int32_t>(r.x) + 12; ++x) {
            if (x >= 0 && x < shot.width() && testsupport::near(shot.getPixel(x, y), expected, 0.06f)) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << rect->gameObject()->name << " has no frame of that colour";
    }
    // The continue button at the foot, in its colour, with its label drawn.
    void expectContinue(const engine::Texture& shot, BaseLessonChallengeComponent* challenge, Colour32 ColourDataDefs::*fill,
                        const std::string& label = "Continue") {
        ASSERT_TRUE(challenge->continueButton);
        auto* button = challenge->continueButton->gameObject();
        expectInPlace(challenge->continueButton.get());
        EXPECT_TRUE(testsupport::showsFill(shot, button->rectTransform(), colour(fill)));
        expectShown(shot, button->transform()->find("Text")->gameObject()->getComponent<engine::Text>(), label);
    }

    Host host;
    engine::GameObject* area = nullptr;
};

}  // namespace challengetest

namespace challengetest {

// Writes a `width` x `height` PNG into the media cache as `subFolder` + the address's file name.
inline void cachePicture(const std::string& subFolder, const std::string& url, int32_t width = 8,
                         int32_t height = 8) {
    engine::Texture texture(width, height);
    texture.fill(engine::Color{0.2f, 0.6f, 0.9f, 1});
    const std::string folder = CacheManager::instance().cacheLocation + subFolder;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(texture.savePNG(folder + CacheManager::getFileNamefromURL(url)));
}

}  // namespace challengetest
