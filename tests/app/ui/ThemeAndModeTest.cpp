/*
 * Checks which graphics the theme components repaint, how a two-state toggle swaps colours, and
 * what is shown in mobile mode. The theme tests put graphics into a component's lists, run a frame
 * or an update, and compare the colours with those in ColourDataDefs. The platform tests build
 * their objects inactive and switch them on last, because the components apply their settings on
 * activation and the results are read straight afterwards.
 */
#include <gtest/gtest.h>

#include "app/ui/ColorToggle.h"
#include "app/ui/ExclusiveObject.h"
#include "app/ui/UIThemeComponent.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

class Theme : public WidgetTest {
protected:
    // White is the starting colour unless a test passes another, so a graphic still white has not
    // been painted.
    engine::Image* graphic(const std::string& name, engine::Color start = engine::Color::white()) {
        auto* image = engine::GameObject::createRect(name, canvas->transform())->addComponent<engine::Image>();
        image->color = start;
        return image;
    }
};

TEST_F(Theme, UpdateThemePaintsEachListOnlyOnceAllowed) {
    auto* holder = engine::GameObject::createRect("Screen", canvas->transform());
    auto* theme = holder->addComponent<UIThemeComponent>();
    auto* accent = graphic("Accent");
    auto* audio = graphic("Audio");
    auto* prompt = graphic("Prompt");
    auto* text = graphic("Text");
    auto* dark = graphic("Dark");
    // The null entry checks that a gap in a list does not stop the painting.
    theme->elements = {accent, nullptr};
    theme->audio_elements = {audio};
    theme->prompt_elements = {prompt};
    theme->text_elements = {text};
    theme->dark_text_elements = {dark};
    // The first frame passes here, so the colours checked below come from the explicit updates.
    harness.step();

    // Without updateBaseTheme the call changes nothing and the accent stays white.
    theme->updateTheme();
    EXPECT_EQ(accent->color, engine::Color::white());
    theme->updateBaseTheme = true;
    for (int pass = 0; pass < 2; ++pass) {
        theme->updateTheme();
        EXPECT_EQ(accent->color, colour(&ColourDataDefs::appAdultBlue));
        EXPECT_EQ(audio->color, colour(&ColourDataDefs::appOrange));
        EXPECT_EQ(prompt->color, colour(&ColourDataDefs::appAdultLighter));
        EXPECT_EQ(text->color, colour(&ColourDataDefs::appAdultLighter));
        EXPECT_EQ(dark->color, colour(&ColourDataDefs::appAdultBlue));
        // Spoiling the accent makes the second pass meaningful: it has to be painted again, not
        // just still hold its colour.
        accent->color = engine::Color::black();
    }
}

TEST_F(Theme, AnOverriddenAccentSurvivesTheFirstFrame) {
    auto* theme = engine::GameObject::createRect("Screen", canvas->transform())->addComponent<UIThemeComponent>();
    // The override is in place before the first frame runs, and the colour has to hold through
    // that frame and the later update.
    theme->overrideDefaultColour = true;
    theme->newThemeColour = Colour32::fromHex(0x11223344);
    auto* accent = graphic("Accent");
    theme->elements = {accent};
    harness.step();
    theme->updateBaseTheme = true;
    theme->updateTheme();
    // The expected value goes through the same conversion as the input, so the test does not
    // depend on the byte order of the number.
    EXPECT_EQ(accent->color, Colour32::fromHex(0x11223344).toColor());
}

TEST_F(Theme, ThemingOnStartFollowsTheLearner) {
    struct Case {
        const char* learner;
        bool adult;
        bool secondary;
        bool painted;
    } cases[] = {{"junior", false, false, false}, {"adult", true, false, true}, {"secondary", false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learner);
        // Every case starts from reset stores, so the adult learner of the second case cannot be
        // the reason the third is painted.
        resetStores();
        setAdultEducation(c.adult);
        if (c.secondary) setSecondaryStudent();
        auto* theme = engine::GameObject::createRect("Screen", canvas->transform())->addComponent<UIThemingOnStart>();
        auto* accent = graphic("Accent");
        // No update is called here; the list has to be filled before the step, since the painting
        // happens in that first frame.
        theme->elements = {accent};
        harness.step();
        // Comparing two booleans lets one line cover both outcomes, so the junior case fails if
        // the accent is painted.
        EXPECT_EQ(accent->color == colour(&ColourDataDefs::appAdultBlue), c.painted);
    }
}

TEST_F(Theme, ColorToggleFlipsBetweenTwoStates) {
    auto* toggle = engine::GameObject::createRect("Toggle", canvas->transform())->addComponent<ColorToggle>();
    auto* image = graphic("Image");
    auto* label = Style::makeLabel("Label", canvas->transform(), "x");
    const engine::Color a{1, 0, 0, 1}, b{0, 0, 1, 1};
    toggle->stateAImages = {{image, a}};
    toggle->stateBImages = {{image, b}};
    toggle->stateAText = {{label, a}};
    toggle->stateBText = {{label, b}};
    // The state starts false, so the first call moves to true and applies the B colours; the next
    // goes back to false and A.
    toggle->Toggle();
    EXPECT_TRUE(toggle->state);
    EXPECT_EQ(image->color, b);
    EXPECT_EQ(label->color, b);
    toggle->Toggle();
    EXPECT_FALSE(toggle->state);
    EXPECT_EQ(image->color, a);
    toggle->Toggle();
    // Reset brings back the A colours while the state reads true, whereas after Toggle a true
    // state goes with the B colours.
    toggle->Reset();
    EXPECT_TRUE(toggle->state);
    EXPECT_EQ(image->color, a);
}

using PlatformMode = WidgetTest;

TEST_F(PlatformMode, ObjectsShowOnlyWhenMeantForMobile) {
    using Mode = ExclusiveObject::Mode;
    EXPECT_EQ(ExclusiveObject::GetCurrentMode(), Mode::Mobile);
    struct Case {
        // Modes combine as flags: an object meant for Mobile | Desktop is shown because the
        // current mode is among them.
        Mode visibleDuring;
        bool shown;
    } cases[] = {{Mode::Desktop, false}, {Mode::Mobile, true}, {Mode::Mobile | Mode::Desktop, true}};
    for (const auto& c : cases) {
        auto* object = engine::GameObject::createRect("Exclusive", canvas->transform());
        // On an active object the component could act before visibleDuring is assigned.
        object->setActive(false);
        object->addComponent<ExclusiveObject>()->visibleDuring = c.visibleDuring;
        auto* imageObject = engine::GameObject::createRect("ExclusiveImage", canvas->transform());
        auto* image = imageObject->addComponent<engine::Image>();
        imageObject->setActive(false);
        imageObject->addComponent<ExclusiveImage>()->visibleDuring = c.visibleDuring;
        object->setActive(true);
        imageObject->setActive(true);
        EXPECT_EQ(object->activeSelf(), c.shown);
        // ExclusiveImage switches off the image alone and leaves its object active, unlike
        // ExclusiveObject above.
        EXPECT_TRUE(imageObject->activeSelf());
        EXPECT_EQ(image->enabled(), c.shown);
    }
}

TEST_F(PlatformMode, LayoutsTakeTheMobileSpacingAndTheTabSwitchIsOff) {
    auto* object = engine::GameObject::createRect("Panel", canvas->transform());
    object->setActive(false);
    auto* layout = object->addComponent<engine::VerticalLayoutGroup>();
    auto* fitter = object->addComponent<engine::ContentSizeFitter>();
    auto* setup = object->addComponent<DesktopPanelLayoutSetup>();
    // Every mobile value differs from its desktop counterpart, so taking the wrong set shows up in
    // the checks.
    setup->mobilePadding = {1, 2, 3, 4};
    setup->desktopPadding = {9, 9, 9, 9};
    setup->mobileSpacing = 12;
    setup->desktopSpacing = 40;
    setup->contentSizeFitter = fitter;
    auto* tab = object->addComponent<WebTabInputBehaviour>();
    object->setActive(true);
    EXPECT_EQ(layout->padding.left, 1);
    EXPECT_EQ(layout->padding.bottom, 4);
    EXPECT_FLOAT_EQ(layout->spacing, 12);
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(tab->enabled());
}

TEST_F(PlatformMode, OnlyAPortraitTabletScreenCountsAsTablet) {
    // The headless surface is the phone reference.
    EXPECT_FALSE(ExclusiveObject::unsafeIsTablet());
}

}  // namespace
