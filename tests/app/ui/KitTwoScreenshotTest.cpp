/*
 * Puts a table, a row of page dots and a navigation bar on one canvas, draws them headless and
 * saves the picture to the temp directory. The picture's content is not compared: the test passes
 * when the widgets can be built, the frames run and the capture lands on disk. References are
 * filled in before the call that uses them: tableView before initTable, the dot images before
 * setActiveCounter, and the labels, icons and selectors before initNav.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ui/NavigationBarComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/TableViewComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

// A screen with a grammar table, page dots and the bottom navigation bar, drawn headless.
TEST_F(WidgetTest, TableDotsAndNavigationBarDrawHeadless) {
    registerTableViewTemplates();
    Style::makeBackdrop("Background", canvas->transform(), colour(&ColourDataDefs::appBGWhite));

    auto* tableObject = engine::GameObject::createRect("Table", canvas->transform());
    Style::place(tableObject->rectTransform(), {0.5f, 1}, {0, -300}, {750 - 2 * Style::margin, 3 * 72});
    auto* column = tableObject->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = 8;
    // Rows keep their own height; with force-expand on they would share out any spare part of the
    // 3 * 72 = 216 units.
    column->childForceExpandHeight = false;
    auto* table = tableObject->addComponent<TableViewComponent>();
    table->tableView = tableObject->rectTransform();
    table->initTable({{"yo", "hablo", "como"}, {"tú", "hablas", "comes"}, {"él", "habla", "come"}}, false);

    auto* dots = engine::GameObject::createRect("Dots", canvas->transform());
    Style::place(dots->rectTransform(), {0.5f, 0.5f}, {0, 0}, {120, 24});
    auto* row = dots->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    auto* counter = dots->addComponent<SwipeScreenCounterComponent>();
    for (int i = 0; i < 3; ++i) {
        auto* dot = engine::GameObject::createRect("Dot" + std::to_string(i), dots->transform());
        auto* image = dot->addComponent<engine::Image>();
        image->sprite = Style::circleSprite();
        counter->counterDisplays.emplace_back(image);
    }
    counter->setActiveCounter(1);
    auto* dotsBackdrop = Style::makePanel("DotsBackdrop", canvas->transform(), colour(&ColourDataDefs::appBlue));
    Style::place(dotsBackdrop->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 64});
    // Siblings draw in order, so the backdrop, created after the dots, would cover them. Taking
    // the dots' index moves it one place earlier in the list: with the dots at 2 and the backdrop
    // at 3 they swap, and the dots end up on top.
    dotsBackdrop->transform()->setSiblingIndex(dots->transform()->siblingIndex());

    auto* bar = engine::GameObject::createRect("NavigationBar", canvas->transform());
    Style::place(bar->rectTransform(), {0.5f, 0}, {0, 80}, {750, 160});
    auto* nav = bar->addComponent<NavigationBarComponent>();
    Style::makeBackdrop("BG Panel", bar->transform(), colour(&ColourDataDefs::appBlue));
    const char32_t glyphs[] = {Style::Icon::home, Style::Icon::check, Style::Icon::person};
    // Pointers to nav's own fields let one loop fill them by index, so glyphs, labels, icons and
    // selectors must keep the same order.
    engine::Ref<engine::Text>* labels[] = {&nav->home, &nav->tasks, &nav->profile};
    engine::Ref<engine::Graphic>* icons[] = {&nav->homeIcon, &nav->tasksIcon, &nav->profileIcon};
    engine::Ref<engine::GameObject>* selectors[] = {&nav->homeSelector, &nav->tasksSelector, &nav->profileSelector};
    for (int i = 0; i < 3; ++i) {
        auto* item = engine::GameObject::createRect("Item" + std::to_string(i), bar->transform());
        // Anchors fall at 1/6, 1/2 and 5/6 of the bar, or 125, 375 and 625 of its 750 units, which
        // leaves 50 between items 200 wide.
        Style::place(item->rectTransform(), {(i + 0.5f) / 3, 0.5f}, {0, 0}, {200, 136});
        auto* selector = Style::makePanel("Selector", item->transform(), colour(&ColourDataDefs::fullWhite));
        *selectors[i] = selector->gameObject();
        auto* icon = Style::makeIcon("Icon", item->transform(), glyphs[i], Style::iconSize, engine::Color::white());
        Style::place(icon->rectTransform(), {0.5f, 1}, {0, -44}, {Style::iconSize, Style::iconSize});
        *icons[i] = icon;
        auto* label = Style::makeLabel("Label", item->transform(), "", Style::captionSize, engine::Color::white(), true);
        Style::place(label->rectTransform(), {0.5f, 0}, {0, 28}, {200, 40});
        *labels[i] = label;
    }
    nav->selected = NavItems::Home;
    nav->initNav([](NavItems) {}, nullptr);

    harness.step(20);
    const std::string out = (std::filesystem::temp_directory_path() / "quorvia-kit2-widgets.png").string();
    // The return value is checked first because a file left by an earlier run at the same path
    // would satisfy the exists check alone.
    ASSERT_TRUE(harness.screenshot(out));
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
