/*
 * Checks which object receives pointer events, in what order and in which frame, and how buttons,
 * toggles and sliders respond. A test builds controls on a canvas, steps the harness so that they
 * are laid out, then sends touches or mouse input through it. Probe components write what they
 * receive to one shared list, which the test compares with the expected sequence. Later tests
 * change fields between frames and check that hit testing, hover and a control's look follow.
 * Since the list outlives a test, it is cleared before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Gallery.h"
#include "UiTestKit.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// One list for the whole program, created on first use. Components reach it without a pointer to
// the fixture, but entries stay until someone clears them.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// Writes each event as "object name:event", so one list shows the order across several objects.
// Drag moves are only counted, since their number depends on how many steps a drag takes and would
// swamp the sequence.
class Probe : public Component,
              public PointerEnterHandler,
              public PointerExitHandler,
              public PointerDownHandler,
              public PointerUpHandler,
              public PointerClickHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { events().push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { events().push_back(name() + ":exit"); }
    void OnPointerDown(PointerEventData&) override { events().push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { events().push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { events().push_back(name() + ":click"); }
    void OnBeginDrag(PointerEventData&) override { events().push_back(name() + ":beginDrag"); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { events().push_back(name() + ":endDrag"); }
    int drags = 0;

private:
    std::string name() const { return gameObject()->name; }
};

class Routing : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so whatever their construction might record is
    // dropped as well.
    void SetUp() override { events().clear(); }
    engine::testing::Harness harness;
    GameObject* canvas = uitest::makeCanvas();
};

TEST_F(Routing, AClickOnOverlappingControlsReachesTheTopOne) {
    auto* below = uitest::makeImage("Below", canvas->transform(), {100, 100, 200, 200}, Color::white());
    below->gameObject()->addComponent<Probe>();
    auto* above = uitest::makeImage("Above", canvas->transform(), {150, 150, 200, 200}, Color::white());
    above->gameObject()->addComponent<Probe>();
    harness.step();
    // The point lies in both images: one spans 100 to 300 on each axis, the other 150 to 350. Only
    // the later sibling, drawn on top, gets the events. A touch enters before it presses and exits
    // once lifted, because no pointer stays behind to hover.
    harness.tap({200, 200});
    EXPECT_THAT(events(), ElementsAre("Above:enter", "Above:down", "Above:up", "Above:click", "Above:exit"));

    events().clear();
    // An image that is not a raycast target stays visible but lets the pointer through to what
    // lies below.
    above->raycastTarget = false;
    harness.tap({200, 200});
    EXPECT_THAT(events(), ElementsAre("Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit"));
}

TEST_F(Routing, AHigherSortingCanvasIsOnTopWhateverTheCreationOrder) {
    // The image on the fixture's canvas is made last, so creation order would favour it; the
    // sorting order of 5 has to win.
    auto* front = uitest::makeCanvas("Front", 5);
    uitest::makeImage("FrontImage", front->transform(), {0, 0, 300, 300}, Color::white())->gameObject()->addComponent<Probe>();
    uitest::makeImage("BackImage", canvas->transform(), {0, 0, 300, 300}, Color::white())->gameObject()->addComponent<Probe>();
    harness.step();
    harness.tap({100, 100});
    EXPECT_THAT(events(), ::testing::Contains("FrontImage:click"));
    EXPECT_THAT(events(), ::testing::Not(::testing::Contains("BackImage:click")));
}

TEST_F(Routing, ACanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    uitest::makeImage("Below", canvas->transform(), {100, 100, 200, 200}, Color::white())->gameObject()->addComponent<Probe>();
    auto* panel = uitest::makeRect("Panel", canvas->transform(), {0, 0, 750, 1334});
    // The group sits on the panel and not on the image, so its flag has to reach the children.
    auto* group = panel->addComponent<CanvasGroup>();
    uitest::makeImage("Cover", panel->transform(), {0, 0, 750, 1334}, Color::white())->gameObject()->addComponent<Probe>();
    harness.step();
    harness.tap({200, 200});
    EXPECT_THAT(events(), ::testing::Contains("Cover:click"));

    events().clear();
    group->blocksRaycasts = false;
    harness.tap({200, 200});
    EXPECT_THAT(events(), ::testing::Contains("Below:click"));
    EXPECT_THAT(events(), ::testing::Not(::testing::Contains("Cover:click")));
}

TEST_F(Routing, DragEventsKeepComingAfterThePointerLeavesTheObject) {
    auto* image = uitest::makeImage("Handle", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* probe = image->gameObject()->addComponent<Probe>();
    harness.step();
    // The end point is far outside the handle, so the exit falls in the middle of the drag. The
    // object that was pressed keeps the drag: it still gets the release and the end of the drag,
    // but no click.
    harness.drag({150, 150}, {600, 900}, 10);
    EXPECT_THAT(events(), ElementsAre("Handle:enter", "Handle:down", "Handle:exit", "Handle:beginDrag", "Handle:up", "Handle:endDrag"));
    // Ten steps need not give ten drag calls; the bound leaves room for one that does not report a
    // move.
    EXPECT_GE(probe->drags, 9);
}

TEST_F(Routing, MouseAndTouchDoNotBothCount) {
    auto* image = uitest::makeImage("Target", canvas->transform(), {100, 100, 100, 100}, Color::white());
    image->gameObject()->addComponent<Probe>();
    auto* button = image->gameObject()->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    harness.step();
    harness.tap({150, 150});
    // One touch must give one click. If the touch were also handled as a mouse press, the count
    // would be 2 here.
    EXPECT_EQ(clicks, 1);
    // Fails only if the mouse button still counts as held with no release reported, which would
    // leave the touch stuck as a press.
    EXPECT_TRUE(Input::getMouseButtonUp(0) || !Input::getMouseButton(0));
    harness.mouseClick({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, ButtonKeepsBuilderListenersWhenRunTimeOnesAreRemoved) {
    auto* image = uitest::makeImage("Button", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* button = image->gameObject()->addComponent<Button>();
    std::vector<std::string> calls;
    // A bound listener belongs to the button's setup: it is called along with the added ones but
    // survives removeAllListeners.
    button->onClick.bind([&] { calls.push_back("bound"); });
    button->onClick.addListener([&] { calls.push_back("added"); });
    int owner = 0;
    // The integer serves only through its address, which together with the name forms the key that
    // removeListener needs to find this listener again.
    button->onClick.addListener(&owner, "named", [&] { calls.push_back("named"); });
    harness.click("Canvas/Button");
    EXPECT_THAT(calls, ElementsAre("bound", "added", "named"));

    calls.clear();
    button->onClick.removeListener(&owner, "named");
    harness.click("Canvas/Button");
    EXPECT_THAT(calls, ElementsAre("bound", "added"));

    calls.clear();
    button->onClick.removeAllListeners();
    harness.click("Canvas/Button");
    EXPECT_THAT(calls, ElementsAre("bound"));

    calls.clear();
    // A button that cannot be pressed calls nothing, not even the bound listener that outlived the
    // removals.
    button->interactable = false;
    harness.click("Canvas/Button");
    EXPECT_TRUE(calls.empty());
}

TEST_F(Routing, ButtonTintsItsGraphicWhenPressedAndDisabled) {
    auto* image = uitest::makeImage("Button", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* button = image->gameObject()->addComponent<Button>();
    // With no fade the tint reaches its target within the step; otherwise the checks would read a
    // colour halfway through a change.
    button->colors.fadeDuration = 0;
    harness.step();
    // Injects the press alone, because a tap would also release it and the pressed colour could
    // not be read.
    Input::injectTouch(0, TouchPhase::Began, {150, 150});
    harness.step();
    EXPECT_NEAR(image->fadeTint().r, button->colors.pressedColor.r, 1e-4f);
    Input::injectTouch(0, TouchPhase::Ended, {150, 150});
    harness.step();
    button->interactable = false;
    harness.step();
    EXPECT_NEAR(image->fadeTint().a, button->colors.disabledColor.a, 1e-4f);
}

// A white card on the light page of the app, under a mouse that clicked it and rests there: drawn,
// it stays white, apart from the page.
TEST_F(Routing, AWhiteCardUnderARestingPointerStaysWhite) {
    const Color page{0.95f, 0.96f, 0.98f, 1};
    // Keeps the full-screen page out of hit testing, so it cannot take the pointer or the
    // selection.
    uitest::makeImage("Page", canvas->transform(), {0, 0, 750, 1334}, page)->raycastTarget = false;
    auto* image = uitest::makeImage("Card", canvas->transform(), {100, 100, 300, 200}, Color::white());
    image->gameObject()->addComponent<Button>();
    harness.step();
    harness.mouseClick({250, 200});
    // Gives a colour fade time to run, so that the pixel shows the settled look.
    harness.step(20);
    // The card has to be selected as well as under the pointer, or the drawn colour would not test
    // the state in question.
    ASSERT_EQ(EventSystem::currentSelectedGameObject(), image->gameObject());
    const auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // The centre of the card: 100 + 300 / 2 = 250 and 100 + 200 / 2 = 200. The limit of 0.99 lies
    // above the page's strongest channel, 0.98, so a card tinted to the page colour fails.
    const Color drawn = frame->getPixel(250, 200);
    EXPECT_GT(drawn.r, 0.99f);
    EXPECT_GT(drawn.g, 0.99f);
    EXPECT_GT(drawn.b, 0.99f);
    EXPECT_NEAR(frame->getPixel(50, 50).r, page.r, 0.01f) << "the page around it";
}

TEST_F(Routing, TogglesInAGroupKeepOneOn) {
    auto* groupObject = uitest::makeRect("Group", canvas->transform(), {0, 0, 750, 200});
    auto* group = groupObject->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Names T0 to T2 give the paths used for clicking, and the 200-unit spacing keeps the
        // 100-unit images apart.
        auto* image = uitest::makeImage("T" + std::to_string(i), groupObject->transform(), {float(i) * 200, 0, 100, 100}, Color::white());
        auto* toggle = image->gameObject()->addComponent<Toggle>();
        toggle->setGroup(group);
        toggles.push_back(toggle);
    }
    std::vector<bool> changes;
    toggles[1]->onValueChanged.addListener([&](bool on) { changes.push_back(on); });
    // Switched on from code, so the click on T1 must also turn off a toggle that no pointer has
    // touched.
    toggles[0]->setIsOn(true);
    harness.click("Canvas/Group/T1");
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    harness.click("Canvas/Group/T1");  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    // A single entry shows that the refused second click raised no change event, not even an off
    // followed by an on.
    EXPECT_THAT(changes, ElementsAre(true));
    // Lifts the rule that one toggle stays on, so the same click that was refused before now
    // empties the group.
    group->allowSwitchOff = true;
    harness.click("Canvas/Group/T1");
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Routing, SliderFollowsThePointer) {
    // The scene has to be registered before it can be loaded by name.
    uitest::registerGallery();
    ASSERT_TRUE(harness.loadScene("Scene_Gallery"));
    harness.step();
    auto* slider = harness.findComponent<Slider>("Canvas/Slider");
    ASSERT_TRUE(slider);
    float reported = -1;
    slider->onValueChanged.addListener([&](float v) { reported = v; });
    // The track runs from x 32 to 718.
    harness.tap({32 + 686 * 0.75f, 1000});
    // The tap is at x = 32 + 686 * 0.75 = 546.5, three quarters along the track, which on the
    // slider's starting range gives 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    EXPECT_NEAR(reported, 0.75f, 0.01f);
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // Ends at 0.62 of the track, or 6.2 on a range up to 10, which whole numbers round to 6. The
    // pointer also drifts from y 1000 to 1300, and the slider must go on following its x.
    harness.drag({32 + 686 * 0.1f, 1000}, {32 + 686 * 0.62f, 1300}, 5);
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

// Notes the frame each callback falls in; a click may run `onClick`.
class Tracer : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::function<void()> onClick;
    void Awake() override { note("Awake"); }
    void Start() override { note("Start"); }
    void OnPointerDown(PointerEventData&) override { note("down"); }
    void OnPointerUp(PointerEventData&) override { note("up"); }
    void OnPointerClick(PointerEventData&) override {
        note("click");
        // Calling an empty std::function throws, and a tracer made without an action has one.
        if (onClick) onClick();
    }

private:
    // Puts the current frame number first, so the list shows which frame a callback ran in as well
    // as the order.
    void note(const char* what) {
        events().push_back(std::to_string(Runtime::instance().frameCount()) + " " + gameObject()->name + ":" + what);
    }
};

TEST_F(Routing, PointerEventsComeAfterStartAndWhatAClickMakesStartsNextFrame) {
    harness.step();
    // Made between frames: it starts in frame 2, before the press of that frame reaches it.
    auto* late = uitest::makeImage("Late", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* tracer = late->gameObject()->addComponent<Tracer>();
    // Creates an object from inside a click handler, to see when its callbacks run relative to the
    // frame in progress.
    tracer->onClick = [&] { uitest::makeRect("Made", canvas->transform(), {0, 0, 10, 10})->addComponent<Tracer>(); };
    // Takes two frames, with the press in frame 2 and the release and click in frame 3. The object
    // made by that click wakes at once, still in frame 3, but starts in frame 4, which the extra
    // step below provides.
    harness.tap({150, 150});
    harness.step();
    EXPECT_THAT(events(), ElementsAre("1 Late:Awake", "2 Late:Start", "2 Late:down", "3 Late:up", "3 Late:click",
                                      "3 Made:Awake", "4 Made:Start"));
}

TEST_F(Routing, AThrowingListenerLeavesThePointerHandledAndTheOtherTouchesGoOn) {
    // Fails during the press, a different point from the failing click listener, which runs on
    // release.
    struct Thrower : Component, PointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("down failed"); }
    };
    // The two ways application code can throw while a pointer is handled: from a button's listener
    // and from a component's own handler. Both messages contain "failed", which the log check
    // relies on.
    const std::pair<const char*, std::function<void(Button*)>> faults[] = {
        {"click listener", [](Button* b) { b->onClick.addListener([] { throw std::runtime_error("click failed"); }); }},
        {"pointer handler", [](Button* b) { b->gameObject()->addComponent<Thrower>(); }},
    };
    for (const auto& [fault, install] : faults) {
        // Starts the second round from nothing. The fixture's canvas is not used after the reset;
        // each round makes its own. Input, the event list and the log are cleared separately, so
        // the first round's entries cannot satisfy the second round's checks.
        harness.runtime().reset();
        Input::clear();
        events().clear();
        harness.clearLog();
        GameObject* screen = uitest::makeCanvas();
        auto* failing = uitest::makeImage("Failing", screen->transform(), {100, 100, 100, 100}, Color::white());
        failing->gameObject()->addComponent<Probe>();
        auto* button = failing->gameObject()->addComponent<Button>();
        install(button);
        auto* other = uitest::makeImage("Other", screen->transform(), {400, 400, 100, 100}, Color::white());
        other->gameObject()->addComponent<Probe>();
        harness.step();
        Input::injectTouch(0, TouchPhase::Began, {150, 150});
        // Pressed in the same frame as the touch on the failing button, and ended in the same
        // frame too, so an escaping exception would cost this touch its events.
        Input::injectTouch(1, TouchPhase::Began, {450, 450});
        harness.step();
        Input::injectTouch(0, TouchPhase::Ended, {150, 150});
        Input::injectTouch(1, TouchPhase::Ended, {450, 450});
        harness.step();
        // The exit comes after the point of failure in both rounds, so it shows that the pointer
        // was handled to the end. The button's return to its normal state shows that it is not
        // stuck as pressed.
        EXPECT_THAT(events(), ::testing::Contains("Failing:exit")) << fault;
        EXPECT_THAT(events(), ::testing::Contains("Other:click")) << fault;
        EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal) << fault;
        EXPECT_TRUE(harness.logContains("failed")) << fault;
    }
}

TEST_F(Routing, PressingAControlThatCannotBePressedDoesNotSelectIt) {
    auto* image = uitest::makeImage("Locked", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* button = image->gameObject()->addComponent<Button>();
    button->interactable = false;
    harness.step();
    // The press still lands on the control, but as it is not interactable the selection stays
    // empty. The same tap selects it once the flag is back on.
    harness.tap({150, 150});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    button->interactable = true;
    harness.tap({150, 150});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), image->gameObject());
}

// The name of what the pointer finds on top at a point, or "" for nothing.
std::string topAt(Vector2 point) {
    // Hits are ordered from the top down, so the first is what a press would reach. The empty case
    // is tested first because front() on an empty vector is undefined.
    const auto hits = UiSystem::raycastAll(point);
    return hits.empty() ? "" : hits.front().gameObject->name;
}

// No frame is stepped between the changes and the queries, so a ray cast has to work from current
// fields and hierarchy, not from the last frame's layout.
TEST_F(Routing, ThePointerFindsWhatIsUnderItAfterEveryKindOfChange) {
    uitest::makeImage("Below", canvas->transform(), {0, 0, 750, 1334}, Color::white());
    auto* panel = uitest::makeRect("Panel", canvas->transform(), {100, 100, 200, 200})->rectTransform();
    auto* card = uitest::makeImage("Card", panel, {0, 0, 100, 100}, Color::white());
    card->gameObject()->addComponent<Probe>();
    auto* other = uitest::makeRect("Other", canvas->transform(), {500, 500, 200, 200})->rectTransform();
    harness.step();
    ASSERT_EQ(topAt({150, 150}), "Card");

    // The app writes a parent's fields directly: the child is found where it is now.
    panel->anchoredPosition = {300, 100};
    // Moving the panel from x 100 to 300 takes the card from 100..200 to 300..400, so the old
    // point now meets the image below.
    EXPECT_EQ(topAt({150, 150}), "Below");
    EXPECT_EQ(topAt({350, 150}), "Card");
    // A stretched child follows its parent's size.
    auto* cardRect = card->rectTransform();
    cardRect->anchorMax = {1, 1};
    cardRect->sizeDelta = {0, 0};
    // With stretched anchors and no size of its own, the card takes the panel's 400 units and
    // spans 300 to 700, which includes 650. At half scale it spans 300 to 500, so 650 misses and
    // 450 hits.
    panel->sizeDelta = {400, 200};
    EXPECT_EQ(topAt({650, 150}), "Card");
    panel->setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(topAt({650, 150}), "Below");
    EXPECT_EQ(topAt({450, 150}), "Card");

    // Moved under another parent, switched off and on, sent behind, given a new cover, disabled.
    cardRect->setParent(other, false);
    EXPECT_EQ(topAt({450, 150}), "Below");
    // The card kept its local placement under the new parent, so it now fills the area from 500 to
    // 700 on both axes.
    EXPECT_EQ(topAt({600, 600}), "Card");
    card->gameObject()->setActive(false);
    EXPECT_EQ(topAt({600, 600}), "Below");
    card->gameObject()->setActive(true);
    EXPECT_EQ(topAt({600, 600}), "Card");
    // Later siblings are drawn on top, so going first puts the parent, and the card with it,
    // behind the full-screen image.
    other->setAsFirstSibling();
    EXPECT_EQ(topAt({600, 600}), "Below");
    other->setAsLastSibling();
    // Placed at 50 inside the parent at 500, it spans 550 to 600 on both axes and covers the card
    // at 575.
    auto* cover = uitest::makeImage("Cover", other, {50, 50, 50, 50}, Color::white());
    EXPECT_EQ(topAt({575, 575}), "Cover");
    cover->setEnabled(false);
    EXPECT_EQ(topAt({575, 575}), "Card");
    cover->setEnabled(true);
    // Destroyed at once and not at the end of the frame, because the next query comes before any
    // step.
    destroyImmediate(cover->gameObject());
    EXPECT_EQ(topAt({575, 575}), "Card");

    // And a click, after the frame's layout, reaches it there.
    harness.tap({650, 650});
    // The list was not cleared during the test, so this exact match also shows that the ray cast
    // queries sent no events of their own.
    EXPECT_THAT(events(), ElementsAre("Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"));
}

// The pointer rests; what lies under it changes by a field written between frames.
TEST_F(Routing, ARestingPointerMeetsWhatComesUnderItAndLeavesWhatGoes) {
    uitest::makeImage("Below", canvas->transform(), {0, 0, 750, 1334}, Color::white());
    auto* card = uitest::makeImage("Card", canvas->transform(), {100, 100, 100, 100}, Color::white());
    card->gameObject()->addComponent<Probe>();
    auto* group = card->gameObject()->addComponent<CanvasGroup>();
    auto* cardRect = card->rectTransform();
    // Starts sorted below the fixture's canvas. Its sheet covers the resting point, but stays
    // hidden from the pointer until the sorting order is raised.
    auto* upper = uitest::makeCanvas("Upper", -1)->getComponent<Canvas>();
    uitest::makeImage("Sheet", upper->transform(), {0, 0, 750, 400}, Color::white())->gameObject()->addComponent<Probe>();
    Input::injectPointerMove({150, 150});
    harness.step(2);
    // Two frames give a single enter: a resting pointer does not enter the same object again.
    ASSERT_THAT(events(), ElementsAre("Card:enter"));
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> events;
    };
    // The rows run in order and come in pairs, the second undoing the first, so the card is back
    // under the pointer at (150, 150) before the next pair. Moving x to 400 makes it span 400 to
    // 500, the pivot at (1, 1) makes it span 0 to 100, and a scale of 0.2 makes it span 100 to
    // 120; each misses 150. When another object takes over, the old one exits before the new one
    // enters. The last row writes an unchanged value and expects silence.
    const Change changes[] = {
        {"the card no longer a target", [&] { card->raycastTarget = false; }, {"Card:exit"}},
        {"the card a target again", [&] { card->raycastTarget = true; }, {"Card:enter"}},
        {"its group lets rays through", [&] { group->blocksRaycasts = false; }, {"Card:exit"}},
        {"its group stops them again", [&] { group->blocksRaycasts = true; }, {"Card:enter"}},
        {"the card moved along one axis", [&] { cardRect->anchoredPosition.x = 400; }, {"Card:exit"}},
        {"the card moved back", [&] { cardRect->anchoredPosition.x = 100; }, {"Card:enter"}},
        {"the card's pivot", [&] { cardRect->pivot = {1, 1}; }, {"Card:exit"}},
        {"the pivot back", [&] { cardRect->pivot = {0, 0}; }, {"Card:enter"}},
        {"the card shrunk", [&] { cardRect->setLocalScale({0.2f, 0.2f, 1}); }, {"Card:exit"}},
        {"the card at its size", [&] { cardRect->setLocalScale({1, 1, 1}); }, {"Card:enter"}},
        {"a canvas sorted above it", [&] { upper->sortingOrder = 1; }, {"Card:exit", "Sheet:enter"}},
        {"that canvas sorted below", [&] { upper->sortingOrder = -1; }, {"Sheet:exit", "Card:enter"}},
        {"the same value written again", [&] { cardRect->anchoredPosition = {100, 100}; }, {}},
    };
    for (const Change& change : changes) {
        events().clear();
        change.apply();
        // The pointer does not move, so this one frame has to notice the change by itself.
        harness.step();
        EXPECT_EQ(events(), change.events) << change.what;
        events().clear();
        // A second frame without a change must stay silent, or a single change would be reported
        // twice.
        harness.step();
        EXPECT_THAT(events(), ::testing::IsEmpty()) << change.what << ", a frame later";
    }
}

// A control's look follows the flags that allow it to be pressed, its own and its groups', however
// long the screen has been still.
TEST_F(Routing, AControlShowsItIsDisabledWhenAFlagAboveItSaysSo) {
    auto* image = uitest::makeImage("Button", canvas->transform(), {100, 100, 100, 100}, Color::white());
    auto* button = image->gameObject()->addComponent<Button>();
    button->colors.fadeDuration = 0;
    // Placed on the canvas, above the button, so the button has to look beyond its own object to
    // learn that it is disabled.
    auto* group = canvas->addComponent<CanvasGroup>();
    // Lets the screen settle first, so that a later change of look can come only from the flag
    // that was written.
    harness.step(3);
    ASSERT_EQ(button->currentSelectionState(), SelectionState::Normal);
    group->interactable = false;
    harness.step();
    EXPECT_NEAR(image->fadeTint().a, button->colors.disabledColor.a, 1e-4f) << "a group that stops interaction";
    group->interactable = true;
    harness.step();
    EXPECT_NEAR(image->fadeTint().a, 1, 1e-4f) << "the group allows it again";
    // Takes the group out before the button's own flag is tested, so the disabled look can have
    // only one cause.
    group->setEnabled(false);
    button->interactable = false;
    harness.step();
    EXPECT_NEAR(image->fadeTint().a, button->colors.disabledColor.a, 1e-4f) << "the control's own flag";
}

}  // namespace
