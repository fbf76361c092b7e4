/*
 * Builds a header bar and a footer bar piece by piece and checks what their buttons do. Each
 * fixture creates the child objects, assigns them to the component's fields and only then steps
 * the harness, so the first frame finds the wiring complete. Presses travel from a button's
 * onClick to the component and on to registered listeners, which the tests count or record. The
 * footer's highlight is observed through the colour of each option's icon.
 */
#include <gtest/gtest.h>

#include "KitTestScene.h"
#include "app/data/DataDefsManager.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "engine/testing/Harness.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

class HeaderBar : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = kittest::makeCanvas();
        auto* barObject = engine::GameObject::createRect("HeaderBar", canvas->transform());
        // The bar takes the top 8% of the canvas, from 0.92 to 1.
        kittest::placeAt(barObject, {0, 0.92f}, {1, 1});
        Style::makeBackdrop("Background", barObject->transform(), Style::colour(&ColourDataDefs::appBlue));
        auto* back = Style::makeButton("Back", barObject->transform(), "", Style::colour(&ColourDataDefs::appBlue));
        // The first 15% of the bar is also the place to which the button must return when a lesson
        // leaves landscape.
        kittest::placeAt(back->gameObject(), {0, 0}, {0.15f, 1});
        auto* titleArea = engine::GameObject::createRect("Title", barObject->transform());
        kittest::placeAt(titleArea, {0.1f, 0}, {0.8f, 1});
        auto* title = Style::makeLabel("Text", titleArea->transform(), "", Style::titleSize, engine::Color::white(), true);
        auto* counterArea = engine::GameObject::createRect("XP", barObject->transform());
        kittest::placeAt(counterArea, {0.8f, 0}, {1, 1});
        auto* counter = Style::makeLabel("Text", counterArea->transform(), "", Style::bodySize, engine::Color::white(), true);
        auto* promptObject = engine::GameObject::createRect("XPPrompt", canvas->transform());
        kittest::placeAt(promptObject, {0, 0.5f}, {0, 0.5f}, {750, 300});
        // The panel starts hidden; the first onXP is what activates it.
        promptObject->setActive(false);
        auto* prompt = promptObject->addComponent<HeaderBarHighlightMenuComponent>();

        bar = barObject->addComponent<HeaderBarComponent>();
        bar->backButton = back;
        bar->headerText = title;
        bar->wordScore = counter;
        bar->xpPrompt = prompt;
        bar->xpPromptHeader = Style::makeLabel("Header", promptObject->transform(), "");
        // The callback keeps a Ref and tests it before use, so a press that outlives the bar does
        // nothing instead of following a dead pointer.
        engine::Ref<HeaderBarComponent> ref(bar);
        back->onClick.bind([ref] {
            if (ref) ref->onBackButton();
        });
        harness.step();
    }

    // Being a member, it is constructed before SetUp runs, so it already exists when the scene
    // objects are created.
    engine::testing::Harness harness;
    HeaderBarComponent* bar = nullptr;
};

TEST_F(HeaderBar, ANewLearnerShowsZeroExperience) {
    // The label was built blank, so the "0" was written by the bar itself.
    EXPECT_EQ(bar->wordScore->text(), "0");
}

TEST_F(HeaderBar, TheBackButtonAnnouncesItselfOnTheBarsDispatcher) {
    int presses = 0;
    // Kept in a variable because the same listener has to be handed back for removal.
    HeaderBarComponent::BackListener listener([&](const HeaderBarBackButtonEvent&) { ++presses; });
    bar->addListenerOnBackButton(listener);
    ASSERT_TRUE(harness.click("Canvas/HeaderBar/Back"));
    EXPECT_EQ(presses, 1);
    bar->removeListenerOnBackButton(listener);
    // Calls the handler directly once the listener is gone; the count staying at 1 shows that the
    // removal took effect.
    bar->onBackButton();
    EXPECT_EQ(presses, 1);
}

TEST_F(HeaderBar, ALandscapeLessonHidesTheTitleAndMovesBackToTheRight) {
    auto* back = bar->backButton->rectTransform();
    // Landscape mirrors the button: it keeps its width of 0.15 but spans 0.85 to 1. Passing false
    // must undo both changes, the hidden title and the moved button.
    bar->setHeaderText("Animals", true);
    EXPECT_FALSE(bar->headerText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(back->anchorMin.x, 0.85f);
    EXPECT_FLOAT_EQ(back->anchorMax.x, 1);
    bar->setHeaderText("Animals", false);
    EXPECT_TRUE(bar->headerText->gameObject()->activeSelf());
    EXPECT_EQ(bar->headerText->text(), "Animals");
    EXPECT_FLOAT_EQ(back->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(back->anchorMax.x, 0.15f);
}

TEST_F(HeaderBar, TheExperiencePanelSlidesInThenOutAgain) {
    auto* panel = bar->xpPrompt->transform();
    // The same call opens and closes the panel, depending on whether it is showing.
    bar->onXP();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The panel's header is its text of the table, whatever its wording.
    EXPECT_EQ(bar->xpPromptHeader->text(), DataDefsManager::instance().text("headerXPDescriptionHeader"));
    // Long enough for the slide to finish, so the resting place is measured and not a point on the
    // way.
    harness.stepSeconds(1.5);
    EXPECT_NEAR(panel->localPosition().x, 0, 0.5);
    bar->onXP();
    harness.stepSeconds(1.5);
    // 750 is also the panel's width, so closing shifts it by one full width from its open place at
    // 0.
    EXPECT_NEAR(panel->localPosition().x, 750, 0.5);
    EXPECT_FALSE(bar->xpPrompt->isShowing());
}

class FooterBar : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = kittest::makeCanvas();
        auto* barObject = engine::GameObject::createRect("FooterBar", canvas->transform());
        kittest::placeAt(barObject, {0, 0}, {1, 0.08f});
        Style::makeBackdrop("Background", barObject->transform(), engine::Color::white());
        bar = barObject->addComponent<FooterBarComponent>();
        const FooterBarOptions ids[] = {FooterBarOptions::homeScreen, FooterBarOptions::profileButton,
                                        FooterBarOptions::lighningBoltButton, FooterBarOptions::scanObject,
                                        FooterBarOptions::translate};
        // Paired with ids by index, so the two arrays must keep the same order and length.
        const char32_t glyphs[] = {Style::Icon::home, Style::Icon::person, Style::Icon::bolt, Style::Icon::camera,
                                   Style::Icon::translate};
        for (size_t i = 0; i < std::size(ids); ++i) {
            // The object takes the enum's name, which is why a click path can end in "translate".
            // Renaming the enum value changes that path.
            auto* go = engine::GameObject::createRect(TovikLibs::Generic::enumName(ids[i]), barObject->transform());
            // Five options share the width equally at 0.2 each, so the one at index 2 spans 0.4 to
            // 0.6.
            const float x = static_cast<float>(i) / std::size(ids);
            kittest::placeAt(go, {x, 0}, {x + 1.0f / std::size(ids), 1});
            auto* hit = go->addComponent<engine::Image>();
            // Fully transparent: it gives the button a target covering the whole cell without
            // drawing anything over the backdrop.
            hit->color = engine::Color{1, 1, 1, 0};
            go->addComponent<engine::Button>()->targetGraphic = hit;
            auto* icon = engine::GameObject::createRect("Icon", go->transform());
            kittest::placeAt(icon, {0.3f, 0.2f}, {0.7f, 0.8f});
            auto* iconImage = icon->addComponent<engine::Image>();
            Style::makeIcon("Glyph", go->transform(), glyphs[i], Style::iconSize, Style::colour(&ColourDataDefs::appGrey));
            auto* option = go->addComponent<FooterBarOptionComponent>();
            option->optionID = ids[i];
            // Set on all the options, the bolt included, so a highlight that stays put after a
            // press on the bolt is not due to this flag.
            option->highlightOnSelect = true;
            option->iconImage = iconImage;
            engine::Ref<FooterBarOptionComponent> ref(option);
            go->getComponent<engine::Button>()->onClick.bind([ref] {
                if (ref) ref->onSelect();
            });
            // The bar's list is filled by hand, and option() finds an option only if it was added
            // here.
            bar->footerBarOptionComponents.emplace_back(option);
        }
        harness.step(2);
    }
    // Returns the first match, or null for an id that SetUp did not build.
    FooterBarOptionComponent* option(FooterBarOptions id) const {
        for (auto& o : bar->footerBarOptionComponents) {
            if (o->optionID == id) return o.get();
        }
        return nullptr;
    }
    // Uses the result of option() without a null check, so pass only ids that SetUp created.
    engine::Color iconColour(FooterBarOptions id) const { return option(id)->iconImage->color; }

    engine::testing::Harness harness;
    FooterBarComponent* bar = nullptr;
};

TEST_F(FooterBar, TranslateReachesTheScanHandlerAndStaysHighlighted) {
    std::vector<FooterBarOptions> scans;
    bar->addListenerOnScanObjectSelect(
        FooterBarComponent::Listener([&](const FooterOptionButtonEvent& e) { scans.push_back(e.optionID); }));
    ASSERT_TRUE(harness.click("Canvas/FooterBar/translate"));
    ASSERT_EQ(scans.size(), 1u);
    // A press on translate is delivered under the id scanObject, while the highlight goes to
    // translate. The event and the colours are therefore checked separately, and scanObject's icon
    // must keep the plain grey.
    EXPECT_EQ(scans[0], FooterBarOptions::scanObject);
    EXPECT_EQ(iconColour(FooterBarOptions::translate), bar->highlightColour.toColor());
    EXPECT_EQ(iconColour(FooterBarOptions::scanObject), DataDefsManager::instance().colourDefs.footerBarLightGrey.toColor());
    EXPECT_TRUE(harness.screenshot(::testing::TempDir() + "kit_footer.png"));
}

TEST_F(FooterBar, HomeMovesTheHighlightAndTheBoltLeavesItAlone) {
    int homes = 0;
    bar->addListenerOnHomeScreenSelect(FooterBarComponent::Listener([&](const FooterOptionButtonEvent&) { ++homes; }));
    // Selects the option directly, without a click, so neither screen position nor the button
    // matters here.
    option(FooterBarOptions::homeScreen)->onSelect();
    EXPECT_EQ(homes, 1);
    const engine::Color highlighted = bar->highlightColour.toColor();
    EXPECT_EQ(iconColour(FooterBarOptions::homeScreen), highlighted);
    option(FooterBarOptions::lighningBoltButton)->onSelect();
    // The bolt's press must neither take the highlight for itself nor clear it from home.
    EXPECT_EQ(iconColour(FooterBarOptions::homeScreen), highlighted);
}

TEST_F(FooterBar, HighlightingAnOptionTheBarLacksChangesNothing) {
    const engine::Color before = iconColour(FooterBarOptions::homeScreen);
    // The id close is not among the five options built, so there is no icon to recolour. The later
    // call with homeScreen shows that the method does take effect for an option the bar has.
    bar->setOptionHighlighted(FooterBarOptions::close, true);
    EXPECT_EQ(iconColour(FooterBarOptions::homeScreen), before);
    bar->setOptionHighlighted(FooterBarOptions::homeScreen, true);
    EXPECT_EQ(iconColour(FooterBarOptions::homeScreen), bar->highlightColour.toColor());
}

TEST_F(FooterBar, ANonStudentsTaskPressOpensNoMenu) {
    // The fixture sets up no student, so the request to show the menu must leave the flag false.
    bar->showTaskMenu(true);
    EXPECT_FALSE(bar->_highlightTaskShowing);
}

}  // namespace
