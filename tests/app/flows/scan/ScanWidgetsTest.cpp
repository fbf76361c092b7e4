/*
 * Checks parts of the scan one at a time, without the server or the whole flow. The first two
 * tests call static functions directly. The others build small object trees by hand, set the
 * components' public fields as a scene would, and step the harness so that animations run before
 * positions and sizes are read. The sizes given to the rects matter, because the expected slide
 * distances and view sizes follow from them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/ScanObjectCameraComponent.h"
#include "app/flows/scan/ScanObjectCaptureFrameComponent.h"
#include "app/flows/scan/ScanObjectComponent.h"
#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "app/flows/scan/ScanScenes.h"
#include "app/flows/scan/SimplifyPanelComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/testing/Harness.h"

namespace {

TEST(ScanPhoto, CropSizesRoundHalvesToEven) {
    struct Case {
        float scaled;
        int32_t pixels;
    };
    // The halves show the rule: 299.5 and 300.5 both become 300, where rounding halves up would
    // give 301 for the second, and 0.5 becomes 0. 299.4 is no tie and goes to the nearest number,
    // 299.
    for (const Case& c : {Case{299.5f, 300}, Case{300.5f, 300}, Case{299.4f, 299}, Case{540, 540}, Case{0.5f, 0}}) {
        EXPECT_EQ(FSMScanObjectComponent::photoPixels(c.scaled), c.pixels) << c.scaled;
    }
}

TEST(ScanRequests, UploadNamesDependOnlyOnTheDeviceAndAudioAddressesEscapeTheText) {
    const std::string name = ScanObjectComponent::analysisFileName();
    // A second call gives the same name, so nothing in it may come from a counter or a random
    // number.
    EXPECT_EQ(name, ScanObjectComponent::analysisFileName());
    EXPECT_EQ(name.rfind("pindletsObjectScan-", 0), 0u);
    EXPECT_EQ(name.find('/'), std::string::npos);
    const std::string share = ScanObjectComponent::shareFileName(1700000000);
    EXPECT_EQ(share.rfind("shareUpload", 0), 0u);
    // The last 14 characters are the ten digits of the time passed in and the four of ".jpg".
    EXPECT_EQ(share.substr(share.size() - 14), "1700000000.jpg");
    // Spaces become "+", "é" becomes the escapes of its two UTF-8 bytes, and "&" becomes %26; left
    // as it is, the "&" would end the text and begin another parameter.
    EXPECT_EQ(ScanObjectComponent::translationAudioAddress("http://h/audio", "le café & co", "fr"),
              "http://h/audio?pindletsTranslatedText=le+caf%C3%A9+%26+co&pindletsTranslatedLanguageCode=fr");
}

class ScanWidgets : public ::testing::Test {
protected:
    // The harness is a member, so it already exists when the scenes are registered here.
    void SetUp() override { registerScanScenes(); }
    engine::testing::Harness harness;
};

TEST_F(ScanWidgets, SimplifyPanelListsEveryPieceBetweenSpacesAndMovesOncePerShow) {
    engine::GameObject* panel = engine::GameObject::createRect("Simplify");
    // The height of 400 is the distance the panel is expected to slide further down.
    panel->rectTransform()->sizeDelta = {600, 400};
    engine::GameObject* area = engine::GameObject::createRect("Area", panel->transform());
    area->rectTransform()->sizeDelta = {600, 1000};
    engine::GameObject* content = engine::GameObject::createRect("Content", area->transform());
    // The content is far lower than the area of 1000, so there is nothing to scroll and the
    // indicator is expected to be hidden.
    content->rectTransform()->sizeDelta = {600, 100};
    engine::GameObject* indicator = engine::GameObject::createRect("More", panel->transform());
    auto* simplify = panel->addComponent<SimplifyPanelComponent>();
    simplify->contentPanel = content;
    simplify->scrollArea = area->rectTransform();
    simplify->scrollIndicator = indicator;

    simplify->setText("red  car");
    // The two spaces enclose an empty piece, which is kept: "red", "" and "car" make three
    // options.
    ASSERT_EQ(simplify->wordOptions().size(), 3u);
    std::vector<std::string> words;
    for (const auto& option : simplify->wordOptions()) {
        words.push_back(option->getComponent<SimplifyWordOptionComponent>()->word);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"red", "", "car"}));
    harness.step(2);
    EXPECT_FALSE(indicator->activeSelf());

    const float start = panel->transform()->localPosition().y;
    simplify->showPanel(true);
    // The second call must not start another move: the panel ends at start + 400, not at start +
    // 800.
    simplify->showPanel(true);
    harness.stepSeconds(1);
    EXPECT_NEAR(panel->transform()->localPosition().y, start + 400, 0.5f);
    simplify->showPanel(false);
    harness.stepSeconds(1);
    EXPECT_NEAR(panel->transform()->localPosition().y, start, 0.5f);

    // A second text replaces the words of the first.
    simplify->setText("blue hat");
    harness.step(1);
    EXPECT_EQ(simplify->fullText(), "blue hat");
    ASSERT_EQ(simplify->wordOptions().size(), 2u);
    // Counts the objects as well as the list: the three options of the first text have to be gone
    // from the content, not merely forgotten by the panel.
    ASSERT_EQ(content->transform()->childCount(), 2);
    EXPECT_EQ(content->transform()->getChild(0)->gameObject()->getComponent<SimplifyWordOptionComponent>()->word, "blue");

    simplify->resetText();
    EXPECT_TRUE(simplify->fullText().empty());
    // No frame is stepped after the reset, so the options must leave the content during the call
    // itself.
    EXPECT_EQ(content->transform()->childCount(), 0);
}

TEST_F(ScanWidgets, WordOptionTogglesItsTick) {
    const auto original = engine::Resources::load<engine::GameObject>(SimplifyPanelComponent::wordOptionTemplate);
    ASSERT_TRUE(original);
    // Works on an instance, so the ticks do not change the loaded template.
    auto* option = engine::instantiate(original.get())->getComponent<SimplifyWordOptionComponent>();
    ASSERT_TRUE(option && option->selectedIcon);
    option->onSelect();
    EXPECT_TRUE(option->selected);
    EXPECT_EQ(option->selectedIcon->color, Style::colour(&ColourDataDefs::appBlue));
    option->onSelect();
    EXPECT_FALSE(option->selected);
    EXPECT_EQ(option->selectedIcon->color, Style::colour(&ColourDataDefs::anotherBloodyGrey));
}

TEST_F(ScanWidgets, LanguagePanelIgnoresASlideRequestedWhileSliding) {
    engine::GameObject* panel = engine::GameObject::createRect("Panel");
    engine::GameObject* area = engine::GameObject::createRect("Area", panel->transform());
    area->rectTransform()->sizeDelta = {500, 800};
    auto* slide = area->addComponent<ScanObjectLanguageAnimationComponent>();
    // Starts hidden, to show that show() also switches on the parent of the sliding area.
    panel->setActive(false);
    slide->show();
    EXPECT_TRUE(panel->activeSelf());
    harness.step(5);
    slide->hide();  // still sliding in
    harness.stepSeconds(1);
    // The early hide() is dropped and not kept for later: a second on, the slide is over and the
    // panel is still in view.
    EXPECT_FALSE(slide->_isAnimating);
    EXPECT_TRUE(panel->activeSelf());
    // The area comes to rest at minus its own width of 500.
    EXPECT_NEAR(area->transform()->localPosition().x, -500, 0.5f);
    // With no slide running the same call is accepted, and the panel is switched off by the time
    // it has slid out.
    slide->hide();
    harness.stepSeconds(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScanWidgets, FrameFillsFromTheOtherEndWhenTurnedOver) {
    engine::GameObject* frame = engine::GameObject::createRect("Frame");
    engine::GameObject* fill = engine::GameObject::createRect("Fill", frame->transform());
    engine::GameObject* line = engine::GameObject::createRect("Line", frame->transform());
    auto* animation = frame->addComponent<ScanObjectCaptureFrameComponent>();
    animation->wholeFrame = frame;
    animation->fillSquare = fill->rectTransform();
    animation->scanLine = line;
    animation->startFill();
    // A rect scales about its pivot, so with y = 1 the fill grows from the top edge and with y = 0
    // from the bottom edge.
    EXPECT_EQ(fill->rectTransform()->pivot.y, 1.0f);
    EXPECT_TRUE(line->activeSelf());
    animation->stopFill();
    // Half a turn about z puts the frame upside down, which is what startFill looks at to choose
    // the edge.
    frame->transform()->setLocalEulerAngles({0, 0, 180});
    animation->startFill();
    EXPECT_EQ(fill->rectTransform()->pivot.y, 0.0f);
    animation->stopFill();
    EXPECT_FALSE(line->activeSelf());
    // Stopping also turns the frame upright again; after a half turn the z part of the rotation
    // would have a magnitude of 1.
    EXPECT_NEAR(frame->transform()->localRotation().z, 0.0f, 1e-5f);
    EXPECT_EQ(fill->rectTransform()->localScale().y, 0.0f);
}

TEST_F(ScanWidgets, CameraViewCoversTheScreenBySideAgainstCrossSide) {
    // The sizes expected below are worked out for this screen and hold for no other.
    ASSERT_EQ(engine::Screen::width(), 750);
    ASSERT_EQ(engine::Screen::height(), 1334);
    const struct {
        int32_t width, height;
        engine::Vector2 size;
    } cases[] = {
        // Width against the screen's height first: (1, 0.75) x 1334; the height then covers 750.
        {640, 480, {1334, 1000.5f}},
        // (1, 1.3333) x 1334.
        {480, 640, {1334, 1778.667f}},
        // (1, 0.25) x 1334 = (1334, 333.5), below 750: x 750 / 333.5.
        {800, 200, {3000, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto picture = std::make_shared<engine::Texture>(c.width, c.height);
        picture->fill(engine::Color(0, 1, 0, 1));
        picture->apply();
        // The device goes in before the camera component exists, so the component finds this
        // round's picture when it starts.
        engine::WebCamTexture::addStillDevice("Still", picture);
        engine::GameObject* screen = engine::GameObject::createRect("Screen");
        screen->rectTransform()->sizeDelta = {750, 1334};
        engine::GameObject* view = engine::GameObject::createRect("Camera", screen->transform());
        auto* camera = view->addComponent<ScanObjectCameraComponent>();
        camera->rawImage = view->addComponent<engine::RawImage>();
        // Gives the component some frames to start the camera and size its view.
        harness.step(4);
        EXPECT_NEAR(view->rectTransform()->sizeDelta.x, c.size.x, 0.01f);
        EXPECT_NEAR(view->rectTransform()->sizeDelta.y, c.size.y, 0.01f);
        // Destroyed at once and before its device is removed, so no camera from this round is left
        // running in the next.
        engine::destroyImmediate(screen);
        engine::WebCamTexture::removeStillDevices();
    }
}

}  // namespace
