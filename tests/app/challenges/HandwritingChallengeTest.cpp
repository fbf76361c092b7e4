/*
 * Takes the handwriting challenge through its stages of video, tracing, drawing and result, using
 * simulated drags and button presses, and inspects textures, layout and the host's records. A
 * release on the writing surface enables the section's button, and pressing that button slides to
 * the next section, so a test must draw before it can move on from tracing. Results are mostly fed
 * in directly through ShowFeedback, which skips the upload. Other tests cover the parts by
 * themselves: brush, reply parsing, guide extraction, trails and capture cleaning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/challenges/DrawComponent.h"
#include "app/challenges/HandwritingChallengeComponent.h"
#include "app/challenges/HandwritingPredictionDataModel.h"
#include "app/services/CacheManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoWriter.h"
#include "tests/engine/video/TestClip.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

constexpr const char* kHandwriting = "Handwriting/HandwritingChallenge";

// Only the red channel is compared and alpha is ignored, so a transparent black pixel would count
// as ink. That suits black strokes on light, opaque paper.
int32_t inkedPixels(const engine::Texture& texture) {
    const auto pixels = texture.getPixels();
    return static_cast<int32_t>(std::count_if(pixels.begin(), pixels.end(), [](const engine::Color& c) { return c.r < 0.5f; }));
}

class Handwriting : public ChallengeTest {
protected:
    // Opens a lesson with a single option whose ID is "w1" and whose two texts are both the
    // letter. Without a video address the challenge has nothing to wait for and its first button
    // can be used at once.
    HandwritingChallengeComponent* lesson(const std::string& letter = "a", const std::string& videoURL = "") {
        auto option = word("w1", letter, letter);
        option->videoURL = videoURL;
        auto* challenge = openLesson<HandwritingChallengeComponent>(kHandwriting, {option}, OptionTypes::TARGET,
                                                                    "Write", letter);
        harness.step(1);
        return challenge;
    }
    // Slides on until the stage is reached.
    void continueTo(HandwritingChallengeComponent* challenge, engine::Button* button,
                    HandwritingChallengeComponent::Stage stage) {
        // The slide gets at most 120 steps. The assertion returns only from this helper, so after
        // a failure the calling test still runs on, in the wrong stage.
        press(button->gameObject());
        for (int i = 0; i < 120 && challenge->stage() != stage; ++i) harness.step(1);
        ASSERT_EQ(challenge->stage(), stage);
    }
    // The challenge area of the lesson's screen, below the lesson's header and progress bar.
    void onTheLessonsScreen() {
        constexpr float lessonHeaderAndProgress = 140 + 56;
        // A negative top offset lowers the upper edge: 140 + 56 takes 196 units off the height of
        // the area. Call this before opening the challenge, so that the challenge is built in the
        // smaller space.
        area->rectTransform()->setOffsetMax({0, -lessonHeaderAndProgress});
    }
    static engine::Rect bounds(engine::Component* c) { return engine::UiSystem::screenBounds(c->rectTransform()); }
    // The comparisons are strict, so rectangles that only touch do not overlap: with one ending at
    // x = 10 and the other starting there, 10 < 10 is false.
    static bool overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // A player of the video file showing its last picture; no texture when the file did not open.
    engine::VideoPlayer* atLastFrame(const std::string& path) {
        // Waits up to 30 steps for the file to open and returns the player even if it did not, so
        // callers check texture() before using it.
        auto* player = engine::GameObject::create("Video")->addComponent<engine::VideoPlayer>();
        player->url = "file://" + path;
        player->prepare();
        for (int i = 0; i < 30 && !player->isPrepared(); ++i) harness.step(1);
        if (!player->isPrepared()) return player;
        // Frames are counted from zero, so a clip of 12 frames ends at index 11. The steps that
        // follow give the player time to show the picture after the jump.
        player->setFrame(player->frameCount() - 1);
        harness.step(2);
        return player;
    }
    // Draws a level line at half height from 20% to 80% of the surface's width. The tests that
    // sample pixels rely on these proportions: the middle is inked, while points well above or
    // below it are not.
    void strokeOn(engine::Component* surface) {
        const auto bounds = engine::UiSystem::screenBounds(surface->rectTransform());
        const engine::Vector2 from{bounds.x + bounds.width * 0.2f, bounds.y + bounds.height * 0.5f};
        const engine::Vector2 to{bounds.x + bounds.width * 0.8f, bounds.y + bounds.height * 0.5f};
        harness.drag(from, to, 6);
    }
};

TEST_F(Handwriting, TheBrushIsAFilledDisc) {
    // A radius of zero still leaves one pixel, so the thinnest brush can draw.
    EXPECT_EQ(DrawingSurface::makeBrush(0), (std::vector<PixelPoint>{{0, 0}}));
    const auto brush = DrawingSurface::makeBrush(3);
    for (const PixelPoint p : {PixelPoint{3, 0}, PixelPoint{-3, 0}, PixelPoint{0, 3}, PixelPoint{0, -3}, PixelPoint{1, 1},
                               PixelPoint{0, 0}}) {
        EXPECT_NE(std::find(brush.begin(), brush.end(), p), brush.end()) << p.x << "," << p.y;
    }
    // The limit is the radius squared, 3 * 3 = 9: (2, 2) with 8 belongs to the disc, (3, 1) with
    // 10 does not.
    for (const auto& p : brush) EXPECT_LE(p.x * p.x + p.y * p.y, 9);
    // This fixes the order in which the offsets are listed, not just the set of them.
    EXPECT_EQ(brush.front(), (PixelPoint{3, 0}));
}

TEST_F(Handwriting, RecognitionRepliesAreUnwrappedAndReadAsDecimals) {
    struct Case {
        const char* reply;
        std::optional<float> accuracy;
    };
    // A usable reply is wrapped twice: a JSON array whose first element is a string that itself
    // holds JSON, with the accuracy as text inside. A string outside an array, an empty array, a
    // word in place of a number and an HTML error page all give no value. A real "0" does give a
    // value, which keeps a poor drawing apart from a failed reply.
    for (const Case& c : {Case{R"(["{\"accuracy\": \"0.75\"}"])", 0.75f}, Case{R"(["{\"accuracy\": \"0\"}"])", 0.0f},
                          Case{R"("{\"accuracy\": \"1.0\"}")", std::nullopt}, Case{"", std::nullopt}, Case{"[]", std::nullopt},
                          Case{R"(["{\"accuracy\": \"high\"}"])", std::nullopt}, Case{"<html>502</html>", std::nullopt}}) {
        const auto read = HandwritingReply::readAccuracy(c.reply);
        EXPECT_EQ(read.has_value(), c.accuracy.has_value()) << c.reply;
        // Both sides must hold a value before they are dereferenced; a mismatch has already been
        // reported by the line above.
        if (read && c.accuracy) {
            EXPECT_FLOAT_EQ(*read, *c.accuracy) << c.reply;
        }
    }
}

TEST_F(Handwriting, DigitsGetTheNumberInstructions) {
    struct Case {
        const char* letter;
        const char* drawing;
    };
    // The wording depends on the character: "7" is called a number and "b" a letter. Each pass
    // opens a fresh challenge, because the text belongs to the lesson's word.
    for (const Case& c : {Case{"7", "Write the number"}, Case{"b", "Write the letter"}}) {
        auto* challenge = lesson(c.letter);
        EXPECT_EQ(challenge->letter(), c.letter);
        EXPECT_EQ(challenge->drawingTaskText->text(), c.drawing);
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

// The texts a learner sees: shown, not empty, and on the screen (the sections slid away are not).
std::vector<std::string> textsOnScreen(engine::GameObject* root) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    std::vector<std::string> shown;
    for (engine::Text* text : root->getComponentsInChildren<engine::Text>()) {
        // An inactive text can still hold a string, so being non-empty is not enough. The region
        // check below then drops texts that are active but have slid out of view.
        if (text->text().empty() || !text->isActiveAndEnabled()) continue;
        if (testsupport::within(testsupport::regionOf(text->rectTransform()), screen)) shown.push_back(text->text());
    }
    return shown;
}

TEST_F(Handwriting, EachSectionShowsItsOwnInstructionOnly) {
    auto option = word("w1", "7", "7");
    auto* challenge = openLesson<HandwritingChallengeComponent>(kHandwriting, {option}, OptionTypes::TARGET,
                                                                "Watch the video", "7");
    harness.step(2);
    // Scans the screen anew on every call, so the same lambda serves before and after a slide.
    // Comparing the count with 1 also catches an instruction that is shown twice.
    const auto shows = [&](const std::string& text) {
        const auto texts = textsOnScreen(challenge->gameObject());
        return std::count(texts.begin(), texts.end(), text);
    };
    EXPECT_EQ(shows("Watch the video"), 1);
    EXPECT_EQ(shows("Write the number"), 0);
    continueTo(challenge, challenge->videoContinueBtn.get(), HandwritingChallengeComponent::Stage::Trace);
    harness.step(2);
    EXPECT_EQ(shows("Watch the video"), 0);
    EXPECT_EQ(shows("Write the number"), 1);
    // The tracing button stays disabled until a stroke is released on the paper, so without this
    // line the next press would not move on.
    strokeOn(challenge->currentSurface());
    continueTo(challenge, challenge->tracingContinueBtn.get(), HandwritingChallengeComponent::Stage::Draw);
    harness.step(2);
    EXPECT_EQ(shows("Watch the video"), 0);
    EXPECT_EQ(shows("Write the number"), 1);
}

// The guide's strokes and the learner's ink are both black: the guide is drawn faint, so a stroke
// over it stands out and the guide still shows beside it.
TEST_F(Handwriting, TheLearnersInkShowsOverTheFaintGuide) {
    auto* challenge = lesson("1");
    // The last picture of a video: an upright dark bar in the middle of a light page.
    engine::Texture frame(64, 64);
    // The bar fills columns 28 to 35 of 64, from about 44% to 56% of the width, so a sample at 50%
    // hits it and samples at 15% or 30% miss it.
    frame.fill(engine::Color{0.95f, 0.95f, 0.95f, 1});
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 28; x < 36; ++x) frame.setPixel(x, y, engine::Color{0.1f, 0.1f, 0.1f, 1});
    }
    challenge->applyTracingGuide(frame);
    continueTo(challenge, challenge->videoContinueBtn.get(), HandwritingChallengeComponent::Stage::Trace);
    strokeOn(challenge->currentSurface());
    const std::string path = "/tmp/quorvia-challenge-shots/Handwriting_ink_over_guide.png";
    std::filesystem::create_directories("/tmp/quorvia-challenge-shots");
    ASSERT_TRUE(harness.screenshot(path));
    const auto shot = engine::Texture::loadFile(path);
    ASSERT_TRUE(shot);
    // The stroke runs across the paper's middle; the bar stands in the middle from top to foot.
    const engine::Rect paper = bounds(challenge->tracingImg.get());
    // Turns fractions of the paper's width and height into a pixel of the screenshot, so the
    // samples do not depend on the paper's size or place.
    const auto at = [&](float fx, float fy) {
        return shot->getPixel(static_cast<int32_t>(paper.x + paper.width * fx), static_cast<int32_t>(paper.y + paper.height * fy));
    };
    // The four points cover each combination: only the bar, only the stroke, both where they
    // cross, and neither. The stroke begins at 20% of the width, so the point at 30% is on it and
    // the one at 15% is not.
    const engine::Color guide = at(0.5f, 0.15f), ink = at(0.3f, 0.5f), inkOnGuide = at(0.5f, 0.5f), page = at(0.15f, 0.15f);
    EXPECT_GT(page.r, 0.9f) << "the paper";
    EXPECT_LT(ink.r, 0.2f) << "the learner's stroke";
    // The limits build on one another. With a page at 1.0 the guide has to lie between 0.5 and
    // 0.9; with a guide at 0.7 the crossing has to be darker than 0.4.
    EXPECT_GT(guide.r, 0.5f) << "the guide is faint";
    EXPECT_LT(guide.r, page.r - 0.1f) << "the guide shows on the paper";
    EXPECT_LT(inkOnGuide.r, guide.r - 0.3f) << "the stroke shows over the guide";
}

TEST_F(Handwriting, SectionsSlideAndEveryReleaseEnablesTheSectionsButton) {
    auto* challenge = lesson();
    // No video address: nothing to wait for.
    EXPECT_TRUE(challenge->videoContinueBtn->interactable);
    continueTo(challenge, challenge->videoContinueBtn.get(), HandwritingChallengeComponent::Stage::Trace);
    // The audio has been played once by the time the tracing section is reached.
    EXPECT_EQ(host.audioPlays, 1);
    EXPECT_FALSE(challenge->tracingContinueBtn->interactable);
    // The pointer is kept because currentSurface() returns another surface after the next slide,
    // and the old one is still examined then.
    auto* tracing = challenge->currentSurface();
    ASSERT_NE(tracing, nullptr);
    // The sections stand side by side, one panel width apart; the half unit allows for rounding in
    // the layout.
    EXPECT_NEAR(challenge->tracingContainer->transform()->localPosition().x,
                challenge->videoContainer->transform()->localPosition().x + challenge->aspectFitPanel->rect().width, 0.5f);
    strokeOn(tracing);
    EXPECT_GT(inkedPixels(*tracing->texture2D), 50);
    EXPECT_TRUE(challenge->tracingContinueBtn->interactable);
    continueTo(challenge, challenge->tracingContinueBtn.get(), HandwritingChallengeComponent::Stage::Draw);
    EXPECT_EQ(inkedPixels(*tracing->texture2D), 0);  // the traced strokes are wiped
    EXPECT_FALSE(tracing->enabled());
    // Drawing gets a surface of its own, so strokes made from here on cannot land on the traced
    // paper.
    EXPECT_NE(challenge->currentSurface(), tracing);
    strokeOn(challenge->currentSurface());
    EXPECT_TRUE(challenge->drawingContinueBtn->interactable);
}

TEST_F(Handwriting, ANonZeroResultAnswersWithTheWordAndScoresHalfToEven) {
    auto* challenge = lesson();
    auto drawn = std::make_shared<engine::Texture>(8, 8);
    // 0.375 is 37.5%, a true tie since the value is exact in binary. Rounding half to even gives
    // 38 here; the retry test feeds in 12.5%, which must give 12, so the two together rule out
    // plain rounding up or down.
    challenge->ShowFeedback(drawn, 0.375f);
    // The answer is not sent by the call itself but some time within the next three seconds.
    EXPECT_TRUE(host.answers.empty());
    harness.stepSeconds(3);
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "w1");
    EXPECT_EQ(challenge->resultsText2->text(), "You achieved 38% accuracy");
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0], 38);
    EXPECT_TRUE(challenge->resultsComp->correctDisplay->activeSelf());
    // After a success the drawing button no longer sends a drawing: it ends the challenge.
    press(challenge->drawingContinueBtn->gameObject());
    EXPECT_EQ(host.ends, 1);
}

// The writing papers stand between their instruction and their continue button, also on the lesson's
// challenge screen, which leaves room above it for the lesson's header and progress bar.
TEST_F(Handwriting, EachPaperStandsBetweenItsInstructionAndItsContinueButton) {
    onTheLessonsScreen();
    auto* challenge = lesson("2");
    const std::vector<std::tuple<engine::GameObject*, engine::Component*, engine::Button*>> sections = {
        {challenge->tracingContainer.get(), challenge->tracingTaskText.get(), challenge->tracingContinueBtn.get()},
        {challenge->drawingContainer.get(), challenge->drawingTaskText.get(), challenge->drawingContinueBtn.get()},
    };
    for (const auto& [section, instruction, button] : sections) {
        SCOPED_TRACE(section->name);
        // Each paper is looked up inside its own container, because currentSurface() gives one
        // paper at a time and the lesson has not left its video stage.
        auto* paper = section->getComponentInChildren<DrawPortraitComponent>(true);
        ASSERT_NE(paper, nullptr);
        const engine::Rect r = bounds(paper);
        EXPECT_FALSE(overlaps(r, bounds(instruction))) << "the paper covers the instruction";
        EXPECT_FALSE(overlaps(r, bounds(button))) << "the paper covers the continue button";
    }
}

// The result's bar and texts stand clear of the drawing, the example and the continue button, also on
// the lesson's challenge screen.
TEST_F(Handwriting, TheResultStandsClearOfThePicturesAndTheContinueButton) {
    onTheLessonsScreen();
    auto* challenge = lesson();
    challenge->ShowFeedback(std::make_shared<engine::Texture>(8, 8), 0.8f);
    harness.stepSeconds(3);
    ASSERT_EQ(challenge->resultsText1->text(), "Great work");
    ASSERT_EQ(challenge->resultsText2->text(), "You achieved 80% accuracy");
    // From here on this rectangle hides the fixture's member of the same name.
    const engine::Rect area = engine::UiSystem::screenBounds(challenge->aspectFitPanel.get());
    const std::vector<std::pair<const char*, engine::Component*>> shown = {
        {"the first result line", challenge->resultsText1.get()},
        {"the second result line", challenge->resultsText2.get()},
        {"the result bar", challenge->resultsComp.get()},
    };
    const std::vector<std::pair<const char*, engine::Rect>> others = {
        {"the drawing", bounds(challenge->drawnImg.get())},
        {"the example", bounds(challenge->exampleImg.get())},
        {"the continue button", bounds(challenge->drawingContinueBtn.get())},
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, component] = shown[i];
        ASSERT_TRUE(component->gameObject()->activeInHierarchy()) << name;
        const engine::Rect r = bounds(component);
        // Only top and bottom are compared with the section, since the smaller lesson screen takes
        // away height and not width.
        EXPECT_TRUE(r.y >= area.y && r.y + r.height <= area.y + area.height) << name << " leaves the section";
        for (const auto& [otherName, other] : others) EXPECT_FALSE(overlaps(r, other)) << name << " covers " << otherName;
        // Starting at i + 1 compares each pair once and never a component with itself: three
        // components give three pairs.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(overlaps(r, bounds(shown[j].second))) << name << " covers " << shown[j].first;
        }
    }
}

TEST_F(Handwriting, AZeroResultOffersARetryThatCanAnswerAgain) {
    auto* challenge = lesson();
    host.correctWordID = "w1";
    // A zero result still sends an answer, but an empty one, which does not match "w1" and is
    // therefore judged wrong.
    challenge->ShowFeedback(std::make_shared<engine::Texture>(8, 8), 0);
    harness.stepSeconds(3);
    EXPECT_EQ(host.lastAnswer(), "");
    EXPECT_EQ(host.scores.at(0), 0);
    EXPECT_TRUE(challenge->resultsComp->incorrectDisplay->activeSelf());
    // The same button that ends the challenge after a success clears the answered state here, so a
    // second result can be sent. The failed try stays in the host's records, which is why two
    // answers are counted below.
    press(challenge->drawingContinueBtn->gameObject());  // try again
    EXPECT_EQ(host.ends, 0);
    ASSERT_EQ(host.analytics.size(), 1u);
    EXPECT_FALSE(challenge->answered());
    // 12.5% is a tie between 12 and 13, and the even number wins.
    challenge->ShowFeedback(std::make_shared<engine::Texture>(8, 8), 0.125f);
    harness.stepSeconds(3);
    EXPECT_EQ(host.answers.size(), 2u);
    EXPECT_EQ(host.scores.back(), 12);
}

TEST_F(Handwriting, AFailedUploadOffersToSendTheSameDrawingAgain) {
    auto* challenge = lesson();
    challenge->SetCurrentContinueBtnInteractable(true);
    challenge->ShowResultsError();
    ASSERT_TRUE(challenge->popUp->gameObject()->activeSelf());
    EXPECT_EQ(challenge->popUp->uiBodyText->text(), "There was an error loading your results");
    // Cancelling only closes the dialog; nothing is sent to the host, so the challenge remains
    // unanswered.
    challenge->popUp->onCancel();
    EXPECT_FALSE(challenge->popUp->gameObject()->activeSelf());
    EXPECT_TRUE(host.answers.empty());
}

// No app server here: every upload of the drawing fails and brings the error dialog up.
TEST_F(Handwriting, AfterAFailedUploadIsCancelledTheDrawingButtonSendsAgain) {
    auto* challenge = lesson();
    continueTo(challenge, challenge->videoContinueBtn.get(), HandwritingChallengeComponent::Stage::Trace);
    strokeOn(challenge->currentSurface());
    continueTo(challenge, challenge->tracingContinueBtn.get(), HandwritingChallengeComponent::Stage::Draw);
    strokeOn(challenge->currentSurface());
    // The second pass is the real check: it can bring the dialog up again only if cancelling left
    // the button usable and the challenge in its drawing stage.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        press(challenge->drawingContinueBtn->gameObject());
        harness.step(2);
        ASSERT_TRUE(challenge->popUp->gameObject()->activeSelf()) << "attempt " << attempt;
        challenge->popUp->onCancel();
        EXPECT_FALSE(challenge->popUp->gameObject()->activeSelf());
        EXPECT_EQ(challenge->stage(), HandwritingChallengeComponent::Stage::Draw);
    }
}

TEST_F(Handwriting, ANegativeAccuracyIsNoSuccessAndShowsAsZero) {
    auto* challenge = lesson();
    host.correctWordID = "w1";
    // The value is treated as zero throughout: an empty answer, a score of 0 instead of -40, and a
    // retry in place of the end.
    challenge->ShowFeedback(std::make_shared<engine::Texture>(8, 8), -0.4f);
    harness.stepSeconds(3);
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.lastAnswer(), "");
    EXPECT_EQ(host.scores.at(0), 0);
    EXPECT_TRUE(challenge->resultsComp->incorrectDisplay->activeSelf());
    press(challenge->drawingContinueBtn->gameObject());
    EXPECT_EQ(host.ends, 0) << "the button offers a retry, not the end";
}

TEST_F(Handwriting, CancelAfterAVideoErrorSlidesOnceToTheTracingItSetsUp) {
    // A video address with no download service: the video cannot come.
    auto* challenge = lesson("a", "https://content.example/videos/a.mp4");
    ASSERT_TRUE(challenge->popUp->gameObject()->activeSelf()) << "the video error dialog";
    // Taken before the slide, this is the position of the section in view. After one slide the
    // tracing section stands there and the drawing section one width to the right. Sliding twice
    // would put the drawing section at this position instead.
    const float start = challenge->videoContainer->transform()->localPosition().x;
    const float width = challenge->aspectFitPanel->rect().width;
    challenge->popUp->onCancel();
    harness.stepSeconds(1);
    EXPECT_EQ(challenge->stage(), HandwritingChallengeComponent::Stage::Trace);
    EXPECT_NEAR(challenge->tracingContainer->transform()->localPosition().x, start, 0.5f)
        << "the tracing section is the one in view";
    EXPECT_NEAR(challenge->drawingContainer->transform()->localPosition().x, start + width, 0.5f);
    // Tracing has to work without a guide too: the paper accepts strokes and the button is enabled
    // as usual.
    EXPECT_EQ(challenge->tracingImg->texture, nullptr) << "no guide without the video";
    strokeOn(challenge->currentSurface());
    EXPECT_TRUE(challenge->tracingContinueBtn->interactable);
}

TEST_F(Handwriting, TheLastFrameOfTheLetterVideoBecomesTheGuideAndTheExample) {
    // A letter video: a light page, and in its last frame a dark upright stroke in the middle.
    constexpr int32_t width = 64, height = 48, frames = 12;
    const std::string path = (engine::testclip::folder() / "letter.mp4").string();
    {
        // The inner block ends the writer's life before a player opens the same file.
        engine::VideoWriter writer;
        ASSERT_TRUE(writer.open(path, width, height, 24));
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
        for (int32_t f = 0; f < frames; ++f) {
            for (int32_t y = 0; y < height; ++y) {
                for (int32_t x = 0; x < width; ++x) {
                    // The stroke exists in frame 11 only, so a guide taken from any earlier frame
                    // would come out without ink.
                    const bool stroke = f == frames - 1 && x >= 28 && x < 36;
                    // Four bytes per pixel, row after row: x = 28, y = 1 starts at byte (64 + 28)
                    // * 4 = 368.
                    uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
                    // 30 is about 0.12 of full brightness and 235 about 0.92. The checks on the
                    // decoded picture leave room around these values, since video encoding shifts
                    // them a little.
                    p[0] = p[1] = p[2] = stroke ? 30 : 235;
                    p[3] = 255;
                }
            }
            ASSERT_TRUE(writer.write(pixels.data(), width * 4));
        }
        ASSERT_TRUE(writer.close());
    }
    auto* challenge = lesson();
    auto* player = atLastFrame(path);
    ASSERT_TRUE(player->texture());
    // Disabled on purpose: the button could already be used in a lesson without a video, so only
    // this lets the last check show that applying the guide enables it.
    challenge->SetCurrentContinueBtnInteractable(false);

    challenge->applyTracingGuide(*player->texture());
    for (const auto& image : {challenge->tracingImg, challenge->exampleImg}) {
        ASSERT_TRUE(image->texture);
        EXPECT_EQ(image->texture->width(), width);
        // The centre of the 64 by 48 picture lies inside the stroke. The two points below lie on
        // the light page, which has to become fully transparent so that only the strokes cover the
        // paper.
        const engine::Color ink = image->texture->getPixel(32, 24);
        EXPECT_LT(ink.r, 0.3f);
        EXPECT_FLOAT_EQ(ink.a, 1);
        EXPECT_EQ(image->texture->getPixel(5, 24), engine::Color::clear());
        EXPECT_EQ(image->texture->getPixel(60, 40), engine::Color::clear());
    }
    EXPECT_FLOAT_EQ(challenge->exampleImg->color.a, 1);
    EXPECT_TRUE(challenge->videoContinueBtn->interactable);
}

// The sample pack's writing lesson: each digit's video ends on the digit in dark ink, so the guide
// shows the digit and nothing of the page around it.
TEST_F(Handwriting, TheSamplePacksDigitVideosLeaveTheDigitAsTheGuide) {
    const auto content = std::filesystem::path(QUORVIA_SOURCE_DIR) /
                         "server" / "content";
    const auto text = engine::platform::Files::readText((content / "documents" / "categories-ENG_FRE.json").string());
    ASSERT_TRUE(text);
    // With exceptions switched off, a parse error gives a discarded value, which the object check
    // below turns into a test failure.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(document.is_object());
    std::vector<std::string> videos;
    // The document is const, and reading a missing key or index from a const JSON value is not
    // allowed, so the pack must have a first level and the fields named here.
    for (const auto& category : document["levelCategories"][0]["categories"]) {
        for (const auto& lesson : category["lessons"]) {
            // The whole array is compared, so a lesson that lists further challenges beside this
            // one is skipped.
            if (lesson["challengeData"] != nlohmann::json::array({"CHALLENGE_37"})) continue;
            for (const auto& word : lesson["words"]) videos.push_back(word["videoURL"].get<std::string>());
        }
    }
    // Without a video the loop below would check nothing and the test would pass.
    ASSERT_FALSE(videos.empty()) << "the pack has a writing lesson";
    auto* challenge = lesson("1");
    for (const auto& address : videos) {
        SCOPED_TRACE(address);
        // Only the file name is taken from the address; the picture comes from the local media
        // folder and nothing is downloaded.
        const auto file = content / "media" / "videos" / CacheManager::getFileNamefromURL(address);
        ASSERT_TRUE(std::filesystem::exists(file)) << file << " is made at build time";
        auto* player = atLastFrame(file.string());
        ASSERT_TRUE(player->texture());

        challenge->applyTracingGuide(*player->texture());
        const auto& guide = challenge->tracingImg->texture;
        ASSERT_TRUE(guide);
        const int32_t w = guide->width(), h = guide->height();
        int32_t ink = 0, inkInTheMiddle = 0;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const engine::Color pixel = guide->getPixel(x, y);
                // Pixels that are not fully opaque count as removed page. Whatever is left must be
                // dark, with red at most 155 of 255, or about 0.61.
                if (pixel.a < 1) continue;
                EXPECT_LE(pixel.r, 155.0f / 255.0f);
                ++ink;
                // Both limits are exclusive: for a width of 64 the middle half is columns 17 to
                // 47.
                if (x > w / 4 && x < 3 * w / 4) ++inkInTheMiddle;
            }
        }
        // A digit's strokes: a few hundredths of the picture, in its middle half.
        EXPECT_GT(ink, w * h / 50);
        EXPECT_LT(ink, w * h / 3);
        // Equal counts mean that no ink lies outside the middle half, so nothing from the
        // picture's side margins got into the guide.
        EXPECT_EQ(inkInTheMiddle, ink);
        engine::destroy(player->gameObject());
    }
}

TEST_F(Handwriting, TheTrailSurfaceIsInertUntilStartedThenDrawsOverItsPanelAndEnablesContinue) {
    auto* challenge = lesson();
    auto* trails = challenge->trailsController.get();
    ASSERT_TRUE(trails && trails->trailTemplate);
    EXPECT_FALSE(challenge->screenCaptureCamera->activeSelf());
    EXPECT_FALSE(challenge->screenCapturePlane->activeSelf());
    // The camera is there before initTrails runs, and the plane's distance is then measured from
    // it.
    auto* eye = engine::GameObject::create("MainCamera")->addComponent<engine::Camera>();

    // Not started: a stroke over the panel makes no trail.
    trails->panelComponent = challenge->tracingPanelComponent;
    // The object is shown and the pointer flagged as on the panel, so the missing start is the one
    // thing that can hold back a trail in this drag.
    trails->gameObject()->setActive(true);
    challenge->tracingPanelComponent->isPointerOnPanel = true;
    harness.drag({300, 600}, {400, 650}, 4);
    EXPECT_EQ(trails->transform()->childCount(), 0);

    trails->initTrails(challenge->screenCaptureCamera.get(), challenge->screenCapturePlane.get());
    EXPECT_TRUE(trails->canUpdate);
    // Starting switches on the capture camera and plane but hides the trails object, so it must be
    // activated again before it can draw.
    EXPECT_FALSE(trails->gameObject()->activeSelf());
    EXPECT_TRUE(challenge->screenCaptureCamera->activeSelf());
    EXPECT_TRUE(challenge->screenCapturePlane->activeSelf());
    EXPECT_NEAR(trails->plane.getDistanceToPoint(eye->transform()->position()), 7.57f, 1e-4);

    // The press point lies on the plane, 7.57 in front of the camera.
    engine::Input::injectPointerMove({375, 667});
    // The step lets the injected pointer position take effect before the drawing position is asked
    // for.
    harness.step(1);
    engine::Vector3 at;
    ASSERT_TRUE(trails->GetDrawingPosition(at));
    EXPECT_NEAR(trails->plane.getDistanceToPoint(at), 0, 1e-3);

    // Started and shown: a stroke over the panel makes one trail that follows the finger; off the
    // panel nothing is drawn.
    trails->gameObject()->setActive(true);
    // The drag is the same as the one further down; only this flag differs, so it alone decides
    // whether a trail appears.
    challenge->tracingPanelComponent->isPointerOnPanel = false;
    harness.drag({300, 600}, {400, 650}, 4);
    EXPECT_EQ(trails->transform()->childCount(), 0);
    challenge->SetCurrentContinueBtnInteractable(false);
    challenge->tracingPanelComponent->isPointerOnPanel = true;
    harness.drag({300, 600}, {400, 650}, 4);
    ASSERT_EQ(trails->transform()->childCount(), 1);
    // Releasing the finger clears the current trail, but the finished line stays as a child, so
    // the next stroke would begin a line of its own.
    EXPECT_FALSE(trails->currentTrail);
    auto* line = trails->transform()->getChild(0)->gameObject()->getComponent<engine::LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_GE(line->positionCount(), 3);
    harness.step(1);
    // The lesson has not left its video stage, so the current section's button is the video's,
    // although the panel drawn on is the tracing one. It was disabled before the drag, so the
    // stroke has enabled it.
    EXPECT_TRUE(challenge->videoContinueBtn->interactable);
}

// The kept values are 0.1 and 0.95 and the whitened ones 0.2 and 0.5, so the lower cut lies
// between 0.1 and 0.2 and the upper one between 0.5 and 0.95. The function is static and works on
// the texture in place, so no challenge is opened.
TEST(HandwritingTrails, TheCaptureKeepsDarkStrokesAndWhitensMiddleGreys) {
    engine::Texture capture(4, 1);
    capture.setPixel(0, 0, engine::Color{0.1f, 0.1f, 0.1f, 1});     // lightness 0.1: a stroke
    capture.setPixel(1, 0, engine::Color{0.5f, 0.5f, 0.5f, 1});     // 0.5: smudge, to white
    capture.setPixel(2, 0, engine::Color{0.2f, 0.2f, 0.2f, 0.5f});  // 0.2: to opaque white
    capture.setPixel(3, 0, engine::Color{0.95f, 0.95f, 0.95f, 1});  // 0.95: the page, kept
    HandwritingTrailsController::cleanCapture(capture);
    EXPECT_NEAR(capture.getPixel(0, 0).r, 0.1f, 0.01f);
    EXPECT_EQ(capture.getPixel(1, 0), engine::Color::white());
    EXPECT_EQ(capture.getPixel(2, 0), engine::Color::white());
    EXPECT_NEAR(capture.getPixel(3, 0).r, 0.95f, 0.01f);
}

TEST_F(Handwriting, Screenshots) {
    auto* challenge = lesson();
    continueTo(challenge, challenge->videoContinueBtn.get(), HandwritingChallengeComponent::Stage::Trace);
    strokeOn(challenge->currentSurface());
    const auto shot = screenshot("Handwriting_trace");
    ASSERT_TRUE(shot);
    expectShown(*shot, challenge->questionText.get(), "a");
    expectShown(*shot, challenge->tracingTaskText.get(), "Write the letter");
    // The paper on the screen, white, with the learner's stroke across its middle.
    auto* paper = challenge->currentSurface();
    expectInPlace(paper);
    const engine::Rect r = testsupport::regionOf(paper->rectTransform());
    // The stroke runs at half the paper's height, so the centre is dark, while the point at 85% of
    // the height has to show bare paper.
    EXPECT_LT(shot->getPixel(static_cast<int32_t>(r.x + r.width * 0.5f), static_cast<int32_t>(r.y + r.height * 0.5f)).r, 0.2f);
    EXPECT_GT(shot->getPixel(static_cast<int32_t>(r.x + r.width * 0.5f), static_cast<int32_t>(r.y + r.height * 0.85f)).r, 0.9f);
    // The stroke made the section's button usable; the audio button stands beside the instruction.
    // The button's tint softens its blue a little; it is not the grey of a disabled one.
    EXPECT_TRUE(testsupport::showsFill(*shot, challenge->tracingContinueBtn->rectTransform(), challenge->btnInteractableColour, 0.25f));
    // Both colours are tested because the first check is loose: a tolerance of 0.25 alone might
    // also accept a washed-out button.
    EXPECT_FALSE(testsupport::showsFill(*shot, challenge->tracingContinueBtn->rectTransform(), challenge->btnNonInteractableColour, 0.1f));
    expectShown(*shot, challenge->tracingContinueBtn->transform()->find("Text")->gameObject()->getComponent<engine::Text>(),
                "Continue");
    expectInPlace(challenge->audioBtns[0].get());
    EXPECT_TRUE(testsupport::showsInk(*shot, challenge->audioBtns[0]->rectTransform(), 0.2f));
    // The video's section has slid away.
    EXPECT_FALSE(testsupport::overlap(testsupport::regionOf(challenge->videoContainer->rectTransform()),
                                      testsupport::regionOf(challenge->aspectFitPanel.get())));
}

}  // namespace
