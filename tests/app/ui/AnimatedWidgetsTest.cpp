/*
 * Puts small UI components on bare rects, advances the harness clock and reads back colours,
 * scales, positions and active flags. Widgets, Animations and Toggles are three names for the same
 * fixture, which supplies the canvas and harness and groups the tests by kind. Times are usually
 * checked just before and just after a change is due, so altering a component's duration means
 * altering the steps here too. Where a component reads its fields on waking, its object is kept
 * inactive until they are set.
 */
#include <gtest/gtest.h>

#include "app/ui/SmallAnimations.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/SmallWidgets.h"
#include "app/services/ScreenOrientation.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

using Widgets = WidgetTest;

TEST_F(Widgets, ThePromptTextShowsASecondAfterTheLastShow) {
    auto* bubble = engine::GameObject::createRect("Bubble", canvas->transform());
    auto* image = bubble->addComponent<engine::Image>();
    auto* prompt = bubble->addComponent<PromptBubbleComponent>();
    prompt->image = image;
    prompt->description = Style::makeLabel("Description", bubble->transform(), "Say it");
    prompt->showPrompt();
    harness.stepSeconds(0.6);
    prompt->showPrompt();
    harness.stepSeconds(0.6);
    EXPECT_FALSE(prompt->description->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0);
    harness.stepSeconds(0.5);
    EXPECT_TRUE(prompt->description->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 1);

    // Hiding halfway through the wait must cancel it: a further second later the description has
    // not been switched on.
    prompt->showPrompt();
    harness.stepSeconds(0.5);
    prompt->hidePrompt();
    harness.stepSeconds(1);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(prompt->description->gameObject()->activeSelf());
}

TEST_F(Widgets, PullDownFacesDifferAndRunOutQuietly) {
    auto* area = engine::GameObject::createRect("PullDown", canvas->transform())->addComponent<PullDownAreaComponent>();
    // There are eight faces to hand out; the ninth request below finds none left and returns an
    // empty string.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(area->_getRandomFace().empty());
    std::vector<std::string> sorted = area->current_faces;
    // Sorting puts equal faces side by side, so unique returns the end only when there are no
    // repeats.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(area->_getRandomFace(), "");
}

TEST_F(Widgets, TheBannerBarTakesTheColourOfTheTaskKind) {
    auto* banner = engine::GameObject::createRect("Banner", canvas->transform())->addComponent<BannerTaskType>();
    banner->_taskHeader = Style::makeLabel("Header", banner->transform(), "");
    banner->_taskBody = Style::makeLabel("Body", banner->transform(), "");
    auto* bar = engine::GameObject::createRect("Bar", banner->transform());
    auto* barImage = bar->addComponent<engine::Image>();
    banner->_bannerBar = bar;
    banner->_lessonColour = {0, 1, 0, 1};
    banner->_asessmentColour = {1, 0, 0, 1};
    harness.step();
    // A title names its kind with the kind's label, whatever that label's wording.
    const std::string lesson = DataDefsManager::instance().text("lessonChallengeLabel");
    const std::string assessment = DataDefsManager::instance().text("assessmentLabel");
    struct Case {
        std::string title;
        engine::Color colour;
    } cases[] = {{lesson + ": Food", {0, 1, 0, 1}},
                 {assessment + " due", {1, 0, 0, 1}},
                 {assessment + " and " + lesson, {0, 1, 0, 1}},
                 {"Homework", engine::Color::clear()}};
    // The one banner is reused for all the titles, so the last case also shows that a title of
    // neither kind clears the earlier colour instead of leaving it. When a title holds both
    // labels, the lesson colour wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        banner->SetBannerAttributes(c.title, "body");
        EXPECT_EQ(barImage->color, c.colour);
        EXPECT_EQ(banner->GetTaskBodyObjct()->text(), "body");
    }
}

TEST_F(Widgets, BlockImagesSwitchOffAndBack) {
    auto* controller = engine::GameObject::createRect("Mask", canvas->transform())->addComponent<MaskableImageController>();
    // A reset with nothing switched off yet has to pass without harm.
    controller->ResetChanges();
    // The block sits beside the controller's object, not under it, so the search for blocks has to
    // reach beyond the controller's own children.
    auto* block = engine::GameObject::createRect("Block", canvas->transform());
    block->tag = "Block";
    auto* image = block->addComponent<engine::Image>();
    controller->TurnOffBlockImages();
    EXPECT_FALSE(image->enabled());
    controller->ResetChanges();
    EXPECT_TRUE(image->enabled());

    auto* flip = block->addComponent<FlipComponent>();
    flip->onRotate();
    // Half a turn may be reported as 180 or -180, hence the absolute value. No step is made, so
    // the rotation is applied at once.
    EXPECT_NEAR(std::fabs(block->transform()->localEulerAngles().z), 180, 1e-3);
}

using Animations = WidgetTest;

// The flame changes scale every 0.1 s: 1.1 after the first step, 1.0 after the second. The small
// flame is read after ten steps, one second in, by which time the ember has also left its origin.
TEST_F(Animations, TheFlameAlternatesItsScales) {
    auto* fire = engine::GameObject::createRect("Fire", canvas->transform());
    auto* flame = engine::GameObject::createRect("Flame", fire->transform());
    auto* small = engine::GameObject::createRect("Small", fire->transform());
    auto* ember = engine::GameObject::createRect("Ember", fire->transform());
    auto* animation = fire->addComponent<FireAnimation>();
    animation->flame = flame;
    animation->smallFlame = small;
    animation->embers = {ember};
    harness.step(1, 0.1);
    EXPECT_NEAR(flame->transform()->localScale().x, 1.1f, 1e-4);
    harness.step(1, 0.1);
    EXPECT_NEAR(flame->transform()->localScale().x, 1.0f, 1e-4);
    harness.step(8, 0.1);
    EXPECT_NEAR(small->transform()->localScale().x, 0.925f, 1e-3);
    EXPECT_NE(ember->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(Animations, APulseWaitsUntilAskedWhenNotAnimating) {
    auto* object = engine::GameObject::createRect("Pulse", canvas->transform());
    // Kept inactive while the component is added, so animate is already false when the component
    // wakes and no pulse starts by itself.
    object->setActive(false);
    object->addComponent<PulseComponent>()->animate = false;
    object->setActive(true);
    harness.stepSeconds(1);
    EXPECT_EQ(object->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // Asks for one pulse: the scale is at its 1.2 peak after 1.5 s and back at 1.0 by 3.1 s.
    object->getComponent<PulseComponent>()->singleAnimationLoop();
    harness.stepSeconds(1.5);
    EXPECT_NEAR(object->transform()->localScale().x, 1.2f, 1e-3);
    harness.stepSeconds(1.6);
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-3);
}

// Both labels carry the same component, but the object's name decides: "WelcomeTo" fades in, while
// "Other" keeps its black text.
TEST_F(Animations, TheWelcomeTitleFadesInOnlyUnderItsName) {
    auto* welcome = Style::makeLabel("WelcomeTo", canvas->transform(), "Welcome");
    auto* component = welcome->gameObject()->addComponent<IntroProfWelcomeComponent>();
    auto* other = Style::makeLabel("Other", canvas->transform(), "x");
    other->gameObject()->addComponent<IntroProfWelcomeComponent>();
    harness.step(1, 0.1);
    EXPECT_FLOAT_EQ(welcome->color.a, 0);
    float previous = 0;
    for (int i = 0; i < 30; ++i) {
        harness.step(1, 0.1);
        EXPECT_GE(welcome->color.a, previous);
        previous = welcome->color.a;
        // The fade waits until the timer passes 1.2 s, so up to then the title must stay fully
        // transparent.
        if (component->timer <= 1.2f) {
            EXPECT_FLOAT_EQ(welcome->color.a, 0);
        }
    }
    // The component counts alpha from 0 to 255, while the label's colour runs from 0 to 1; both
    // must reach their top.
    EXPECT_FLOAT_EQ(component->alpha, 255);
    EXPECT_FLOAT_EQ(welcome->color.a, 1);
    EXPECT_EQ(other->color, engine::Color::black());
}

TEST_F(Animations, TheCircleIntroCompletesOnceAfterASecond) {
    auto* root = engine::GameObject::createRect("Transition", canvas->transform());
    Style::stretch(root->rectTransform());
    auto* transition = root->addComponent<CircleTransition>();
    transition->container = root->rectTransform();
    // Makes a named child of the root and hands back its rect transform, ready to assign to the
    // transition.
    auto panel = [&](const char* name) { return engine::GameObject::createRect(name, root->transform())->rectTransform(); };
    transition->top = panel("Top");
    transition->bottom = panel("Bottom");
    transition->left = panel("Left");
    transition->right = panel("Right");
    transition->center = panel("Center");
    transition->outroCircle = panel("Outro");
    int32_t completions = 0;
    transition->Intro([&] { ++completions; });
    harness.stepSeconds(0.5);
    EXPECT_EQ(completions, 0);
    const float w = root->rectTransform()->rect().width, h = root->rectTransform()->rect().height;
    const float s = transition->center->sizeDelta.x;
    // The centre square grows with progress and the side panels cover what is left. On an 800 by
    // 600 root at progress 0.5 the square is 800 * 1.3 * 0.5 = 520, so the top panel is 300 - 260
    // = 40 high and the left one 400 - 260 = 140 wide.
    EXPECT_NEAR(s, std::max(w, h) * 1.3f * transition->progress, 1e-2);
    EXPECT_NEAR(transition->top->sizeDelta.y, h / 2 - s / 2, 1e-2);
    EXPECT_NEAR(transition->left->sizeDelta.x, w / 2 - s / 2, 1e-2);
    harness.stepSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transition->currentState, CircleTransition::State::Idle);
    // Runs on for another second to show that the callback does not fire again once the transition
    // is idle.
    harness.stepSeconds(1);
    EXPECT_EQ(completions, 1);

    transition->TestOutro();
    harness.stepSeconds(1.1);
    EXPECT_TRUE(harness.logContains("Outro Complete"));
    EXPECT_EQ(transition->outroCircle->anchoredPosition, (engine::Vector2{0, 0}));
}

// The indicators are switched on one after another: after 0.01 s the first runs and the second
// does not, and by 0.71 s the other two have joined. reset acts without a further step, switching
// the first off, zeroing the time and dimming its dot to about 0.2.
TEST_F(Animations, SpeechIndicatorsStartInTurnAndResetAtOnce) {
    auto* root = engine::GameObject::createRect("Speech", canvas->transform());
    std::vector<engine::Image*> dots;
    auto* speech = root->addComponent<TestSpeechAnimationComponent>();
    for (int i = 0; i < 3; ++i) {
        auto* dot = engine::GameObject::createRect("Dot", root->transform())->addComponent<engine::Image>();
        // A CanvasGroup serves as the animator here, since the test looks only at its enabled
        // flag.
        auto* animator = dot->gameObject()->addComponent<engine::CanvasGroup>();
        animator->setEnabled(false);
        speech->controllers.push_back(animator);
        dots.push_back(dot);
    }
    speech->start();
    harness.step(1, 0.01);
    EXPECT_TRUE(speech->controllers[0]->enabled());
    EXPECT_FALSE(speech->controllers[1]->enabled());
    harness.step(70, 0.01);
    EXPECT_TRUE(speech->controllers[1]->enabled());
    EXPECT_TRUE(speech->controllers[2]->enabled());
    speech->reset();
    EXPECT_FALSE(speech->controllers[0]->enabled());
    EXPECT_FLOAT_EQ(speech->time, 0);
    EXPECT_NEAR(dots[0]->color.a, 0.2f, 0.003f);
}

using Toggles = WidgetTest;

TEST_F(Toggles, TheSliderKnobTravelsAtItsSpeed) {
    auto* root = engine::GameObject::createRect("Switch", canvas->transform());
    auto* knob = engine::GameObject::createRect("Knob", root->transform())->rectTransform();
    knob->anchoredPosition.x = -20;
    auto* fill = root->addComponent<engine::Image>();
    // Kept inactive until the knob, fill and colours are set, so the slider finds them in place
    // when it wakes.
    root->setActive(false);
    auto* slider = root->addComponent<SliderButton>();
    slider->sliderButton = knob;
    slider->sliderFill = fill;
    slider->activeColor = {0, 1, 0, 1};
    slider->inactiveColor = {0.5f, 0.5f, 0.5f, 1};
    root->setActive(true);
    slider->Toggle(true);
    // The knob covers 20 units in 0.2 s, from -20 to 0, which is 100 units a second. The fill
    // already has the active colour at this halfway point.
    harness.step(2, 0.1);
    EXPECT_NEAR(knob->anchoredPosition.x, 0, 1e-3);
    EXPECT_EQ(fill->color, slider->activeColor);
    // Three more steps would carry the knob to 30 at that speed, so it has to stop at 20.
    harness.step(3, 0.1);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, 20);
    // Without an argument Toggle switches to the opposite state; the 40 units back take 0.4 s of
    // the 0.5 s given.
    slider->Toggle();
    harness.step(5, 0.1);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, -20);
    EXPECT_EQ(fill->color, slider->inactiveColor);
}

TEST_F(Toggles, TwoFlipsEndOnTheFrontAndALockedCardStays) {
    auto* card = engine::GameObject::createRect("Card", canvas->transform());
    auto* front = engine::GameObject::createRect("Front", card->transform());
    auto* back = engine::GameObject::createRect("Back", card->transform());
    auto* flip = card->addComponent<Flip2DComponent>();
    flip->frontSide = front;
    flip->reverseSide = back;
    harness.step();
    int32_t done = 0;
    flip->onAnimationComplete = [&] { ++done; };
    flip->flipNote();
    harness.stepSeconds(0.4);
    EXPECT_EQ(flip->_currentSide, Flip2DComponent::NoteFlipSides::Reverse);
    // The visible side is the last child, because later siblings are drawn over earlier ones. A
    // flip therefore has to reorder the children as well as change _currentSide.
    EXPECT_EQ(card->transform()->getChild(1), back->transform());
    EXPECT_EQ(done, 1);
    flip->flipNote();
    harness.stepSeconds(0.4);
    EXPECT_EQ(flip->_currentSide, Flip2DComponent::NoteFlipSides::Front);
    EXPECT_EQ(card->transform()->getChild(1), front->transform());
    EXPECT_EQ(done, 2);

    // A locked card ignores the request, so the side is unchanged straight after the call.
    flip->canFlip = false;
    flip->flipNote();
    EXPECT_EQ(flip->_currentSide, Flip2DComponent::NoteFlipSides::Front);
}

// The tween is still running after 3.2 s, and Destroy has to cancel it at once, with no step in
// between.
TEST_F(Toggles, TheTurningIconTurnsForEverUntilDestroyed) {
    auto* icon = engine::GameObject::createRect("Spinner", canvas->transform());
    auto* rotate = icon->addComponent<AutoRotateComponent>();
    harness.stepSeconds(3.2);
    EXPECT_TRUE(engine::Tweens::isTweening(icon));
    rotate->Destroy();
    EXPECT_FALSE(engine::Tweens::isTweening(icon));
}

// The component sits on the arrow but moves the arrow's parent, the panel. The first click slides
// the panel until its x equals the screen width and shows leftButton; the second brings it back to
// where it began and shows rightButton.
TEST_F(Toggles, TheResultsPanelSlidesOffAndBack) {
    auto* panel = engine::GameObject::createRect("Panel", canvas->transform());
    auto* arrow = engine::GameObject::createRect("Arrow", panel->transform());
    auto* arrowImage = arrow->addComponent<engine::Image>();
    auto* results = arrow->addComponent<ResultsButtonComponent>();
    results->arrowImage = arrowImage;
    // Two different sprites, so the checks can tell which one the arrow shows.
    results->leftButton = Style::circleSprite();
    results->rightButton = Style::roundedSprite();
    harness.step();
    const float start = panel->transform()->position().x;
    results->onButtonClick();
    harness.stepSeconds(0.6);
    EXPECT_EQ(arrowImage->sprite, results->leftButton);
    EXPECT_NEAR(panel->transform()->position().x, static_cast<float>(engine::Screen::width()), 1e-2);
    results->onButtonClick();
    harness.stepSeconds(0.6);
    EXPECT_EQ(arrowImage->sprite, results->rightButton);
    EXPECT_NEAR(panel->transform()->position().x, start, 1e-2);
}

// Only the height is animated: the card climbs from -300 to _startingPosition's y of 1, while its
// x stays at 40 and does not take that vector's 1. The last half second shows that it then rests
// there.
TEST_F(Toggles, TheTrueFalseCardBouncesUpToItsPlaceInASecond) {
    auto* card = engine::GameObject::createRect("TrueFalse", canvas->transform());
    card->transform()->setLocalPosition({40, -300, 0});
    auto* intro = card->addComponent<TrueAndFalseIntroAnimate>();
    harness.step();
    EXPECT_EQ(intro->_startingPosition, (engine::Vector3{1, 1, 1}));
    harness.stepSeconds(0.5);
    const float midway = card->transform()->localPosition().y;
    EXPECT_GT(midway, -300);
    // Asks only that the card has not settled, leaving room for a bounce to either side of its
    // place.
    EXPECT_NE(midway, 1);
    harness.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 40);
    harness.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 1);
}

TEST_F(Toggles, AfterAVideoTheScreenGoesBackToPortraitThreeSecondsLater) {
    auto* player = engine::GameObject::create("VideoPlayer")->addComponent<VideoPlayerComponent>();
    // Starts in landscape so that the return to portrait is a visible change: still landscape at
    // 2.9 s, portrait by 3.1 s.
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    player->onVideo();
    harness.stepSeconds(2.9);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    harness.stepSeconds(0.2);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

}  // namespace
