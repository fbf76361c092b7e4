// The screen check on small screens of its own: the sound screen and a 3D game's view pass, and each
// way of breaking them is caught on the control or scene text that was broken.

#include "tests/app/ScreenCheck.h"

#include <gtest/gtest-spi.h>

#include <functional>

#include "app/flows/journey/JourneyLayout.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

using testsupport::ScreenRule;

// A dark label, a blue button with a white label, and a picture in a slot that shows a placeholder
// while it has none, on a white page.
struct SoundScreen {
    // Plain pointers into the scene, kept so that a breakage can reach the piece it spoils; this
    // struct frees none of them.
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
    engine::Image* picture = nullptr;
    engine::GameObject* page = nullptr;

    // The names given here form the object paths that the breakage table matches, such as
    // "Note/Text" and "Page/Go", so renaming or re-parenting a piece means changing the table too.
    explicit SoundScreen(engine::GameObject* canvas) {
        page = Style::makeBackdrop("Page", canvas->transform(), engine::Color::white())->gameObject();
        auto* box = engine::GameObject::createRect("Note", page->transform());
        Style::place(box->rectTransform(), {0.5f, 0.8f}, {0, 0}, {600, 120});
        label = Style::makeLabel("Text", box->transform(), "A sentence that fits", Style::bodySize,
                                 engine::Color{0.2f, 0.2f, 0.2f, 1});
        button = Style::makeButton("Go", page->transform(), "Go on", engine::Color{0.1f, 0.3f, 0.7f, 1});
        Style::place(button->rectTransform(), {0.5f, 0.5f}, {0, 0}, {400, 110});
        auto* slot = engine::GameObject::createRect("Picture", page->transform());
        Style::place(slot->rectTransform(), {0.5f, 0.25f}, {0, 0}, {240, 240});
        picture = slot->addComponent<engine::Image>();
        picture->sprite = engine::Sprite::create(gradient());
        // The placeholder sits inside the slot itself, so taking the sprite away leaves something
        // drawn there, and the check has to tell that from the picture.
        slot->addComponent<ShowOnlyWithSprite>()->placeholder = JourneyLayout::makePlaceholder(slot->transform(), U'?', 60);
    }

    // Red rises with x and green with y, from 0 at index 0 to 63 / 63 = 1 at index 63, so no two
    // pixels are alike: (0, 0) is {0, 0, 0.5} and (63, 63) is {1, 1, 0.5}. A flat picture would be
    // harder to tell from a blank one.
    static std::shared_ptr<engine::Texture> gradient() {
        auto texture = std::make_shared<engine::Texture>(64, 64);
        std::vector<engine::Color> pixels;
        for (int32_t y = 0; y < 64; ++y) {
            // x runs fastest, giving 64 * 64 = 4096 colours row by row, one for each pixel of the
            // texture.
            for (int32_t x = 0; x < 64; ++x) pixels.push_back({x / 63.0f, y / 63.0f, 0.5f, 1});
        }
        texture->setPixels(pixels);
        texture->apply();
        return texture;
    }
};

class ScreenCheck : public WidgetTest {
protected:
    // The base set-up comes first, since the screen is built on the fixture's canvas. The steps
    // then run the new objects before a test draws or changes them.
    void SetUp() override {
        WidgetTest::SetUp();
        screen = std::make_unique<SoundScreen>(canvas);
        harness.step(2);
    }
    std::unique_ptr<SoundScreen> screen;
};

// Each fault is reported as a failure of its own, so one run names every control at fault.
TEST_F(ScreenCheck, TheSoundScreenPasses) {
    for (const auto& fault : testsupport::screenFaults()) {
        ADD_FAILURE() << fault.control << " (" << testsupport::ruleName(fault.rule) << "): " << fault.what;
    }
}

// A label turned in its plane, as on a wheel, reads turned, not mirrored.
TEST_F(ScreenCheck, ATurnedLabelIsNotMirrored) {
    // Half a turn about z takes (x, y) to (-x, -y): both axes flip, so the letters keep their
    // handedness. The MirroredLabel breakage flips x alone, which reverses it.
    screen->label->transform()->setLocalEulerAngles({0, 0, 180});
    harness.step(2);
    for (const auto& fault : testsupport::screenFaults()) {
        // Only the mirror rule is asserted; a fault of another rule does not fail this test.
        EXPECT_NE(fault.rule, ScreenRule::NotMirrored) << fault.control << ": " << fault.what;
    }
}

// One way to spoil a passing screen, with the rule and the control that must then be reported.
struct Breakage {
    const char* name;
    std::function<void(SoundScreen&)> breakIt;
    ScreenRule rule;
    const char* control;  // the end of the broken object's path
};

class ScreenCheckBreakage : public ScreenCheck, public ::testing::WithParamInterface<Breakage> {};

// The screen's faults include one of `rule` on `control`; the screen fails on it, and its waiver
// lets off that one fault.
void expectCaughtOn(ScreenRule rule, const std::string& control) {
    // No step runs between this call and the ones below, so all of them judge the same screen and
    // their counts can be compared.
    const auto faults = testsupport::screenFaults();
    bool caught = false;
    for (const auto& fault : faults) {
        // The length is tested first because the subtraction is unsigned and would wrap for a path
        // shorter than `control`. For "Page/Note/Text" and "Note/Text" it gives 14 - 9 = 5, and
        // the comparison starts at the "N".
        const bool onIt = fault.control.size() >= control.size() &&
                          fault.control.compare(fault.control.size() - control.size(), control.size(), control) == 0;
        caught = caught || (onIt && fault.rule == rule);
    }
    EXPECT_TRUE(caught) << "no \"" << testsupport::ruleName(rule) << "\" fault on " << control << " among "
                        << faults.size() << " faults";
    // Runs the check with its failures caught in an array instead of failing the running test, and
    // returns their messages. The reporter lives only in the inner block, so the expectations made
    // afterwards reach the real test again.
    const auto failuresOf = [](const std::vector<testsupport::ScreenWaiver>& waivers) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            testsupport::expectScreenPasses("broken", waivers);
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
        return messages;
    };
    const auto unwaived = failuresOf({});
    // The check must raise one failure for each fault, neither merging nor dropping any.
    EXPECT_EQ(unwaived.size(), faults.size());
    EXPECT_TRUE(std::any_of(unwaived.begin(), unwaived.end(), [&](const std::string& m) {
        // Both the control and the rule must stand in the same message, so that a failure can be
        // traced without a debugger.
        return m.find(control) != std::string::npos && m.find(testsupport::ruleName(rule)) != std::string::npos;
    }));
    // With three faults, two must remain. A breakage must therefore cause exactly one fault of its
    // rule on its control; side faults under other rules or controls are allowed, as they count on
    // both sides.
    EXPECT_EQ(failuresOf({{control, rule, "broken on purpose"}}).size(), faults.size() - 1);
}

TEST_P(ScreenCheckBreakage, IsCaughtOnTheBrokenControl) {
    GetParam().breakIt(*screen);
    // The change is stepped through before the frame is judged, as in the set-up.
    harness.step(2);
    expectCaughtOn(GetParam().rule, GetParam().control);
}

// Each row starts from a fresh passing screen. The values lie well past the limits: the 0.8 grey
// label on white has a contrast of about 1.6:1, under even the 3:1 for large text.
const Breakage kBreakages[] = {
    {"MirroredLabel", [](SoundScreen& s) { s.label->transform()->setLocalScale({-1, 1, 1}); }, ScreenRule::NotMirrored,
     "Note/Text"},
    {"CoveredButton",
     [](SoundScreen& s) {
         // Made after the button under the same parent, the card lies over it. At 300 wide against
         // 400 it leaves 50 of the button showing at either side, yet covers the centre, where the
         // tap goes.
         auto* cover = Style::makePanel("Card", s.page->transform(), engine::Color{0.9f, 0.9f, 0.9f, 1});
         Style::place(cover->rectTransform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
     },
     ScreenRule::TakesTaps, "Page/Go"},
    {"EmptyButtonLabel", [](SoundScreen& s) { s.button->gameObject()->getComponentInChildren<engine::Text>()->setText(""); },
     ScreenRule::NotEmpty, "Go/Text"},
    {"CutLine",
     [](SoundScreen& s) {
         s.label->setText("A sentence far too long for its box, which holds two lines of it and no more than that "
                          "however the words fall, so the last of them are dropped");
     },
     ScreenRule::Fits, "Note/Text"},
    {"LineWiderThanItsBox",
     [](SoundScreen& s) {
         // Without this the sentence would wrap within the 600 wide box instead of running past
         // its edges.
         s.label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
         s.label->setText("One line that runs on past both edges of its box");
     },
     ScreenRule::Fits, "Note/Text"},
    {"LowContrastLabel", [](SoundScreen& s) { s.label->color = {0.8f, 0.8f, 0.8f, 1}; }, ScreenRule::Contrast, "Note/Text"},
    {"LabelOutsideItsButton",
     [](SoundScreen& s) {
         auto* text = s.button->gameObject()->getComponentInChildren<engine::Text>();
         // The button is 110 high, so its top edge is 55 above its centre; 160 puts the label well
         // clear of it.
         text->rectTransform()->anchoredPosition = {0, 160};
         // The label now stands on the white page, where its own white would be lost; black leaves
         // its place as the thing that is wrong.
         text->color = engine::Color::black();
     },
     ScreenRule::LabelWithin, "Go/Text"},
    {"MissingPicture", [](SoundScreen& s) { s.picture->sprite = nullptr; }, ScreenRule::PictureDrawn, "Page/Picture"},
    {"BlankPicture", [](SoundScreen& s) { s.picture->color = {1, 1, 1, 0.02f}; }, ScreenRule::PictureDrawn, "Page/Picture"},
};

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, ScreenCheckBreakage, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// A 3D game's view as the games build theirs: a camera drawing into a texture that a raw image
// shows on the screen, and on a light card in its scene a dark word.
struct GameView {
    engine::GameObject* card = nullptr;
    engine::TextMesh* word = nullptr;

    explicit GameView(engine::GameObject* canvas) {
        Style::makeBackdrop("Page", canvas->transform(), engine::Color::white());
        auto* shown = engine::GameObject::createRect("View", canvas->transform());
        Style::place(shown->rectTransform(), {0.5f, 0.5f}, {0, 0}, {600, 600});
        auto* image = shown->addComponent<engine::RawImage>();
        auto* camera = engine::GameObject::create("3DGameCamera")->addComponent<engine::Camera>();
        camera->transform()->setPosition({0, 0, -10});
        camera->orthographic = true;
        // This is half the view's height: 5 units over 600 pixels make 120 pixels to a unit.
        camera->orthographicSize = 2.5f;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.1f, 0.3f, 0.5f, 1};
        camera->targetTexture = std::make_shared<engine::RenderTexture>(600, 600, 16);
        // Camera and raw image share one texture; this link is what brings the scene onto the
        // screen.
        image->texture = camera->targetTexture;

        card = engine::GameObject::create("Card");
        auto* face = card->addComponent<engine::SpriteRenderer>();
        face->sprite = engine::Sprite::create(plain({1, 0.95f, 0.8f, 1}));
        // The 64 pixel sprite measures 0.64 units unscaled, so 0.64 * 4.5 = 2.88 units, and at 120
        // pixels each that is 346.
        card->transform()->setLocalScale({4.5f, 2.3f, 1});  // 2.88 x 1.47 units: 346 x 177 pixels
        auto* label = engine::GameObject::create("Word", card->transform());
        // Undoes the card's scale, as 4.5 * (1 / 4.5) = 1; otherwise the letters would be drawn
        // almost twice as wide for their height.
        label->transform()->setLocalScale({1 / 4.5f, 1 / 2.3f, 1});
        // A little towards the camera, which stands at z = -10, so the word is in front of the
        // card's face.
        label->transform()->setLocalPosition({0, 0, -0.05f});
        word = label->addComponent<engine::TextMesh>();
        word->text = "chat";
        word->font = Style::boldFont();
        word->fontSize = 48;
        word->characterSize = 0.1f;
        word->anchor = engine::TextAnchor::MiddleCenter;
        word->alignment = engine::TextAlignment::Center;
        word->color = {0.2f, 0.2f, 0.2f, 1};
        word->sortingOrder = 1;
    }

    static std::shared_ptr<engine::Texture> plain(engine::Color colour) {
        auto texture = std::make_shared<engine::Texture>(64, 64);
        texture->setPixels(std::vector<engine::Color>(64 * 64, colour));
        texture->apply();
        return texture;
    }
};

class GameViewCheck : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view = std::make_unique<GameView>(canvas);
        harness.step(2);
    }
    std::unique_ptr<GameView> view;
};

// The clean pass has to come before the word is recoloured, since any fault found in the loop
// fails the test. The light word then has about 1.05:1 against its card.
TEST_F(GameViewCheck, TheGameViewPassesAndItsWordIsChecked) {
    for (const auto& fault : testsupport::screenFaults()) {
        ADD_FAILURE() << fault.control << " (" << testsupport::ruleName(fault.rule) << "): " << fault.what;
    }
    // The word is seen through the raw image: made as light as its card, it fails.
    view->word->color = {0.97f, 0.93f, 0.8f, 1};
    harness.step(2);
    expectCaughtOn(ScreenRule::Contrast, "Card/Word");
}

// Under a pop-up's shade over the whole screen, as under the pause menu, the word is out of the
// learner's reach: its dimmed look is no fault of its own.
TEST_F(GameViewCheck, AWordUnderAPopUpsShadeIsLeftAlone) {
    // The same colour fails in the test above, so passing here shows that the shaded word is left
    // out, not that it happens to be readable.
    view->word->color = {0.97f, 0.93f, 0.8f, 1};
    Style::makeBackdrop("Shade", canvas->transform(), engine::Color{0, 0, 0, 0.6f});
    harness.step(2);
    for (const auto& fault : testsupport::screenFaults()) {
        ADD_FAILURE() << fault.control << " (" << testsupport::ruleName(fault.rule) << "): " << fault.what;
    }
}

// Needs no control of its own, as every row spoils the same word, "Card/Word".
struct SceneTextBreakage {
    const char* name;
    std::function<void(GameView&)> breakIt;
    ScreenRule rule;
};

class GameViewBreakage : public GameViewCheck, public ::testing::WithParamInterface<SceneTextBreakage> {};

TEST_P(GameViewBreakage, IsCaughtOnTheWord) {
    GetParam().breakIt(*view);
    harness.step(2);
    expectCaughtOn(GetParam().rule, "Card/Word");
}

// The mirrored row keeps the size of the scale and turns only its sign, so the word still fits its
// card. Turning the card half round y reverses the word through its parent instead. The
// overrunning texts are set against a card of 346 x 177 pixels, and the low contrast row gives
// about 1.4:1.
const SceneTextBreakage kSceneTextBreakages[] = {
    {"Mirrored", [](GameView& v) { v.word->transform()->setLocalScale({-1 / 4.5f, 1 / 2.3f, 1}); }, ScreenRule::NotMirrored},
    {"SeenFromBehind", [](GameView& v) { v.card->transform()->setEulerAngles({0, 180, 0}); }, ScreenRule::NotMirrored},
    {"RunsOverItsCard", [](GameView& v) { v.word->text = "le hamburger"; }, ScreenRule::Fits},
    {"TwoLinesOverItsCard", [](GameView& v) { v.word->text = "la\npomme\nde terre"; }, ScreenRule::Fits},
    {"EmptyOnItsCard", [](GameView& v) { v.word->text.clear(); }, ScreenRule::NotEmpty},
    {"LowContrast", [](GameView& v) { v.word->color = {0.85f, 0.8f, 0.7f, 1}; }, ScreenRule::Contrast},
};

INSTANTIATE_TEST_SUITE_P(Each, GameViewBreakage, ::testing::ValuesIn(kSceneTextBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
