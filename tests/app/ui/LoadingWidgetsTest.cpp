/*
 * Tests the loading widgets by stepping frames and reading image fill amounts, colours and active
 * flags. Ordinary bars move a fixed amount per frame, so their tests count frames; timed bars, the
 * radial fill and the indicators depend on seconds, so those tests pass a step length. The panel
 * turns item counts into a share of the maximum and hands it to its bars. Learner settings are
 * made before the components that read them are added.
 */
#include <gtest/gtest.h>

#include "app/ui/LoadingBarComponent.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Transform.h"
#include "tests/app/ui/WidgetTestFixture.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

class Loading : public WidgetTest {
protected:
    // A bar under its own layout object, showing through a filled image.
    LoadingBarComponent* makeBar(engine::Transform* parent, const std::string& name) {
        auto* layout = engine::GameObject::createRect(name, parent);
        auto* barObject = engine::GameObject::createRect("Bar", layout->transform());
        auto* image = barObject->addComponent<engine::Image>();
        image->type = engine::ImageType::Filled;
        image->fillAmount = 0;
        auto* bar = barObject->addComponent<LoadingBarComponent>();
        bar->fill = image;
        return bar;
    }
    // Reads what the image displays, which can differ from the bar's own progress once that goes
    // past 1.
    static float shown(LoadingBarComponent* bar) { return bar->fill->fillAmount; }
};

TEST_F(Loading, ProgressMovesVisibleBarsAStepAFrameTowardsTheirShare) {
    auto* panelObject = engine::GameObject::createRect("LoadingPanel", canvas->transform());
    auto* junior = makeBar(panelObject->transform(), "Junior");
    auto* adult = makeBar(panelObject->transform(), "Adult");
    // Hidden through its layout object before any progress is reported, so the panel should pass
    // this bar over and its target stay 0.
    adult->transform()->parent()->gameObject()->setActive(false);
    auto* panel = panelObject->addComponent<LoadingPanelComponent>();
    panel->loadingBarComponents = {junior, adult};
    harness.step();

    // The target is 3 / 12 = 0.25. At 0.005 a frame ten frames show 0.05; sixty more could reach
    // 0.35, but the bar stops at its target, checked to within about one step.
    panel->setMax(12);
    panel->updateProgress(3);
    EXPECT_FLOAT_EQ(junior->_maxFillPercent, 0);  // taken at the end of the frame
    harness.step();
    EXPECT_FLOAT_EQ(junior->_maxFillPercent, 0.25f);
    harness.step(10);
    EXPECT_NEAR(shown(junior), 0.05f, 1e-4);
    harness.step(60);
    EXPECT_NEAR(junior->_currentFillPercent, 0.25f, 0.006f);
    EXPECT_FLOAT_EQ(adult->_maxFillPercent, 0);
    EXPECT_FLOAT_EQ(panel->currentFill(), 3);

    // Nothing to fetch: the bar is full, never a NaN target.
    panel->setMax(0);
    panel->updateProgress(0);
    harness.step();
    EXPECT_FLOAT_EQ(junior->_maxFillPercent, 1.0f);
}

// The bar lies outside the panel and is given no reference to it, so it has to look the panel up
// itself. One frame runs first, letting the bar start while the panel is still active. The ignored
// call must leave both target and speed alone.
TEST_F(Loading, ASwitchedOffProgressPanelIgnoresFillTo) {
    auto* progressPanel = engine::GameObject::createRect("ProgressPanel", canvas->transform());
    auto* bar = makeBar(canvas->transform(), "Layout");
    harness.step();
    progressPanel->setActive(false);
    bar->fillTo(0.5f, 0.1f);
    harness.step(3);
    EXPECT_FLOAT_EQ(bar->_maxFillPercent, 0);
    EXPECT_FLOAT_EQ(bar->_fillSpeed, 0.005f);
}

TEST_F(Loading, ResetsAndOverfill) {
    auto* bar = makeBar(canvas->transform(), "Layout");
    harness.step();
    // A target above 1 lets the bar's progress pass 1 while the image stays at its full value.
    bar->fillTo(1.5f, 0.5f);
    harness.step(6);
    EXPECT_GT(bar->_currentFillPercent, 1);
    EXPECT_FLOAT_EQ(shown(bar), 1);

    // The two resets differ in what they clear. hardResetFill empties only the image, so the next
    // frame paints it full again; resetFill takes the progress back to 0 but keeps speed and
    // target, so one frame at 0.5 shows 0.5.
    bar->hardResetFill();
    EXPECT_FLOAT_EQ(shown(bar), 0);
    harness.step();
    EXPECT_FLOAT_EQ(shown(bar), 1);

    bar->resetFill();
    harness.step();
    EXPECT_FLOAT_EQ(shown(bar), 0.5f);
    EXPECT_FLOAT_EQ(bar->_maxFillPercent, 1.5f);
}

// The second cancel comes after the listener was removed, so a count of 1 proves both that it was
// heard and that removal works.
TEST_F(Loading, TheCancelButtonIsHeardOnThePanelsDispatcher) {
    auto* panel = engine::GameObject::createRect("LoadingPanel", canvas->transform())->addComponent<LoadingPanelComponent>();
    int32_t cancels = 0;
    LoadingPanelComponent::CancelListener listener([&](const LoadingCancelEvent&) { ++cancels; });
    panel->addListenerOnCancel(listener);
    panel->onCancel();
    panel->removeListenerOnCancel(listener);
    panel->onCancel();
    EXPECT_EQ(cancels, 1);
}

// Starts with the junior layout shown and the adult one hidden, so both flags have to change. The
// header lies in the hidden junior layout and still receives the text.
TEST_F(Loading, AdultEducationShowsTheAdultLayoutAndTheme) {
    setAdultEducation(true);
    auto* panelObject = engine::GameObject::createRect("LoadingPanel", canvas->transform());
    auto* junior = engine::GameObject::createRect("Junior", panelObject->transform());
    auto* adult = engine::GameObject::createRect("Adult", panelObject->transform());
    adult->setActive(false);
    auto* accent = adult->addComponent<engine::Image>();
    auto* theme = panelObject->addComponent<UIThemeComponent>();
    theme->elements = {accent};
    auto* panel = panelObject->addComponent<LoadingPanelComponent>();
    panel->juniorVersion = junior;
    panel->adultVersion = adult;
    auto* header = Style::makeLabel("Header", junior->transform(), "");
    panel->headerTexts = {header};
    harness.step();
    EXPECT_FALSE(junior->activeSelf());
    EXPECT_TRUE(adult->activeSelf());
    EXPECT_EQ(accent->color, colour(&ColourDataDefs::appAdultBlue));
    panel->setText("Loading");
    EXPECT_EQ(header->text(), "Loading");
}

// The fill image is not assigned; the bar finds it among its children. Twenty steps of 0.1 s are 2
// of 4 seconds, or 0.5, with a tolerance of about one step (0.1 / 4 = 0.025). Thirty more pass the
// end and the fill holds at 1.
TEST_F(Loading, ATimedBarFillsWithTimeAlone) {
    auto* barObject = engine::GameObject::createRect("Timed", canvas->transform());
    auto* fill = engine::GameObject::createRect("Fill", barObject->transform())->addComponent<engine::Image>();
    auto* bar = barObject->addComponent<LoadingBarTimedComponent>();
    bar->setTimeDelay(4);
    harness.step(20, 0.1);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f);
    harness.step(30, 0.1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    bar->resetTimer();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
}

TEST_F(Loading, TheRadialFillCallsBackAndWaitsForOfflineUploads) {
    auto* object = engine::GameObject::createRect("Radial", canvas->transform());
    auto* image = object->addComponent<engine::Image>();
    auto* radial = object->addComponent<TimedRadialFillComponent>();
    radial->fillImage = image;
    radial->secondsToFill = 1;
    // The callback runs before the reset: it sees a fill of 1, and the image is back at 0
    // afterwards.
    radial->resetOnComplete = true;
    int32_t calls = 0;
    float fillAtCallback = -1;
    radial->setCallback([&] {
        ++calls;
        fillAtCallback = image->fillAmount;
    });
    radial->startFill();
    harness.step(5, 0.1);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.11f);
    harness.step(7, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(fillAtCallback, 1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0);

    // With offline data flagged, two seconds go by on a one-second fill without a callback. It is
    // stopFill that then makes the second call.
    UserDataManager::instance().createOfflineDataFlag();
    radial->startFill();
    harness.step(20, 0.1);
    EXPECT_EQ(calls, 1);
    radial->stopFill();
    EXPECT_EQ(calls, 2);
}

TEST_F(Loading, IndicatorsPulseBetweenTheirTwoColoursAndTheIconTurns) {
    auto* object = engine::GameObject::createRect("Dot", canvas->transform());
    auto* icon = object->addComponent<engine::Image>();
    auto* indicator = object->addComponent<LoadingIndicatorComponent>();
    indicator->icon = icon;
    indicator->beginFade(0);
    // Frames spent in each colour: each about a fade duration (0.2 s, 4 frames) and a frame to switch.
    std::vector<int32_t> runs;
    // A change of this flag marks the end of a run, and run counts the frames since the last
    // change.
    bool last = indicator->_fadeEnding;
    int32_t run = 0;
    for (int i = 0; i < 60; ++i) {
        harness.step(1, 0.05);
        if (indicator->_fadeEnding != last) {
            runs.push_back(run);
            run = 0;
            last = indicator->_fadeEnding;
        }
        ++run;
    }
    ASSERT_GE(runs.size(), 6u);
    // The first run is skipped because it includes start-up. A fade of 0.2 s at 0.05 s a frame
    // takes 4 frames plus one to switch, and the limits of 4 and 6 allow a frame of drift.
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i], 4) << i;
        EXPECT_LE(runs[i], 6) << i;
    }

    auto* spinner = engine::GameObject::createRect("Spinner", canvas->transform());
    spinner->addComponent<LoadingIconComponent>();
    harness.step(3, 0.1);
    // Angles are read in the range 0 to 360, so 270 is the same heading as -90 degrees.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 270, 0.1);
}

// The Image component stays; only its sprite is taken away.
TEST_F(Loading, TheBackgroundPictureGoesInMobileBuilds) {
    auto* object = engine::GameObject::createRect("Background", canvas->transform());
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    object->addComponent<LoadPanelBGManager>();
    harness.step();
    EXPECT_EQ(image->sprite, nullptr);
}

}  // namespace
