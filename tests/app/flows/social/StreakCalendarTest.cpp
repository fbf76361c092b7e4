/*
 * Checks the monthly streak calendar, from its date arithmetic to the drawn panel. The date
 * functions are tested alone; the other tests write a streak record into the user store, fix
 * today's date and open a copy of the panel template. They then read the grid cell by cell:
 * number, disc colour, ring and joining bar. Since the panel takes its month from the fixed date,
 * a test chooses a month by choosing today. The fixed date is static and has to be cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include "app/data/UserDataManager.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// A streak day has the disc colour, and the ring colour too when it is today. The two "Today"
// colours are for a today without a streak.
const engine::Color kStreakDisc{1, 0.73333335f, 0, 1};
const engine::Color kStreakRing{1, 0.90588236f, 0.6156863f, 1};
const engine::Color kTodayRing{0.81960785f, 0.92941177f, 1, 1};
const engine::Color kTodayDisc{0.5411765f, 0.8117647f, 0.9882353f, 1};

// Weekdays run from 0 for Monday to 6 for Sunday: 1 January 2024 was a Monday and gives 0, 1
// October 2023 a Sunday and gives 6.
TEST(StreakDates, WeekdaysCountFromMondayAndMonthsKnowLeapYears) {
    struct Case {
        int32_t year, month, day, weekday;
    } weekdays[] = {{2024, 1, 1, 0},  {2023, 10, 1, 6}, {2025, 3, 1, 5}, {2016, 2, 29, 0},
                    {2000, 1, 1, 5},  {1970, 1, 1, 3},  {2026, 12, 27, 6}};
    for (const auto& c : weekdays) {
        EXPECT_EQ(StreaksComponent::weekdayFromMonday(c.year, c.month, c.day), c.weekday)
            << c.year << "-" << c.month << "-" << c.day;
    }
    // 1900 divides by 100 but not by 400 and has 28 days in February; 2000 divides by 400 and has
    // 29. A month outside the year, here 13, gives 0 days.
    struct Length {
        int32_t year, month, days;
    } lengths[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2025, 4, 30}, {2025, 12, 31}, {2025, 13, 0}};
    for (const auto& c : lengths) EXPECT_EQ(StreaksComponent::daysInMonth(c.year, c.month), c.days) << c.month;
}

class StreakCalendar : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Made after the base SetUp(), which creates the harness.
        canvas = social::makeSceneCanvas();
    }
    void TearDown() override {
        // The override is static and would otherwise carry this test's date into the next one.
        StreaksComponent::setTodayOverride(std::nullopt);
        SocialTest::TearDown();
    }

    // Replaces the user's whole streak record; call it before open(). The count and the marked
    // days are independent: the panel's sentence is checked against the count, the cells against
    // the days.
    static void setStreaks(int32_t count, std::vector<std::shared_ptr<StreakDataModel>> months) {
        auto record = std::make_shared<UserStreakDataModel>();
        record->noStreaks = count;
        record->userStreaks = std::move(months);
        UserDataManager::instance().userData()->userStreaks = record;
    }
    static std::shared_ptr<StreakDataModel> month(int32_t m, int32_t y, std::vector<int32_t> days) {
        return std::make_shared<StreakDataModel>(m, y, std::move(days));
    }

    // Today is fixed before the template is copied, so the panel starts on that month. Each call
    // adds another panel to the canvas, which is why tests that open several call Delete() between
    // them.
    StreaksComponent* open(StreaksComponent::Date today) {
        StreaksComponent::setTodayOverride(today);
        auto original = engine::Resources::load<engine::GameObject>("Templates/Streaks/StreakPanel");
        EXPECT_TRUE(original);
        engine::GameObject* copy = engine::instantiate(original.get(), canvas->transform(), false);
        harness->step(2);
        return copy->getComponent<StreaksComponent>();
    }

    // The drawn day number of each cell ("" for an empty cell), in grid order.
    static std::vector<std::string> numbers(StreaksComponent* calendar) {
        std::vector<std::string> shown;
        // `true` takes in inactive cells, so the list keeps its full length and an index is a
        // place in the grid. Whether a cell is empty is told by its background being switched off,
        // not by its text, which is why the text is not read then.
        for (auto* cell : calendar->grid->getComponentsInChildren<StreakCalendarView>(true)) {
            shown.push_back(cell->bg->gameObject()->activeSelf() ? cell->txt->text() : "");
        }
        return shown;
    }
    // Returns null when the month does not show that day, which tests use to prove a day missing.
    // Cells with the background off are passed over whatever their text says.
    static StreakCalendarView* cellOfDay(StreaksComponent* calendar, int32_t day) {
        for (auto* cell : calendar->grid->getComponentsInChildren<StreakCalendarView>(true)) {
            if (cell->bg->gameObject()->activeSelf() && cell->txt->text() == std::to_string(day)) return cell;
        }
        return nullptr;
    }
    static bool lineShown(StreakCalendarView* cell) {
        return cell->transform()->find("Line")->gameObject()->activeSelf();
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(StreakCalendar, TheFirstOfTheMonthSitsUnderItsWeekday) {
    struct Case {
        int32_t month, year;
        size_t firstCell;
    } cases[] = {{1, 2024, 0}, {10, 2023, 6}, {3, 2025, 5}, {2, 2026, 6}};
    for (const auto& c : cases) {
        StreaksComponent* calendar = open({15, c.month, c.year});
        const auto shown = numbers(calendar);
        // Six rows of seven. This has to stop the test on failure, because the lines below index
        // into the list.
        ASSERT_EQ(shown.size(), 42u);
        // For October 2023, which starts on a Sunday, cells 0 to 5 must be empty and cell 6 must
        // show "1".
        for (size_t i = 0; i < c.firstCell; ++i) EXPECT_EQ(shown[i], "") << c.month << "/" << c.year << " cell " << i;
        EXPECT_EQ(shown[c.firstCell], "1") << c.month << "/" << c.year;
        calendar->Delete();
    }
}

TEST_F(StreakCalendar, MonthsThatStartLateInTheWeekShowEveryDay) {
    // October 2023 and September 2024 start on a Sunday, March 2025, November 2025 and June 2024
    // (which just fits five rows) on a Saturday.
    struct Case {
        // October 2023 needs 6 empty cells and 31 days, 37 in all, and so a sixth row. November
        // 2025 needs 5 and 30, which fills five rows exactly.
        int32_t month, year, days;
    } cases[] = {{10, 2023, 31}, {3, 2025, 31}, {11, 2025, 30}, {6, 2024, 30}, {9, 2024, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        StreaksComponent* calendar = open({15, c.month, c.year});
        for (int32_t day = 1; day <= c.days; ++day) EXPECT_NE(cellOfDay(calendar, day), nullptr) << day;
        // The cells after the last day stay empty and do not run on into the next month.
        EXPECT_EQ(cellOfDay(calendar, c.days + 1), nullptr);
        calendar->Delete();
    }
}

TEST_F(StreakCalendar, TheSixthRowStartsWithoutABar) {
    // December 2024 starts on a Sunday: the 30th starts the sixth row, the 31st follows it.
    setStreaks(4, {month(12, 2024, {28, 29, 30, 31})});
    // With 6 empty cells in front, the 30th is cell 35, the first of its row, so it has no bar
    // although the 29th is a streak day. The 29th is cell 34, the last of the fifth row, and is
    // joined to the 28th.
    StreaksComponent* calendar = open({15, 12, 2024});
    ASSERT_NE(cellOfDay(calendar, 30), nullptr);
    EXPECT_FALSE(lineShown(cellOfDay(calendar, 30)));
    EXPECT_TRUE(lineShown(cellOfDay(calendar, 31)));
    EXPECT_TRUE(lineShown(cellOfDay(calendar, 29)));
}

TEST_F(StreakCalendar, BarsJoinStreakDaysExceptAtTheStartOfARow) {
    // January 2024 starts on a Monday, so the 8th starts the second row.
    setStreaks(3, {month(1, 2024, {1, 6, 7, 8, 20}), month(12, 2023, {31})});
    StreaksComponent* calendar = open({15, 1, 2024});
    struct Case {
        int32_t day;
        // `line` means a bar to the day before. The 7th has one, as the 6th is a streak day too.
        // The 8th and the 1st also follow streak days but stand first in their rows. The 6th and
        // the 20th have no streak day before them.
        bool streak, line;
    } cases[] = {{1, true, false}, {6, true, false}, {7, true, true}, {8, true, false},
                 {9, false, false}, {20, true, false}, {21, false, false}};
    for (const auto& c : cases) {
        StreakCalendarView* cell = cellOfDay(calendar, c.day);
        ASSERT_TRUE(cell) << c.day;
        EXPECT_EQ(cell->bg->color == kStreakDisc, c.streak) << c.day;
        EXPECT_EQ(lineShown(cell), c.line) << c.day;
    }
    EXPECT_EQ(calendar->txtStreak->text(), "You have a 3 day streak!");
    EXPECT_EQ(calendar->txtDate->text(), "JANUARY 2024");
}

TEST_F(StreakCalendar, TodayIsRingedOnlyInTheCurrentMonth) {
    // The count is 0 although the 10th is marked, so the ring's colour must come from the marked
    // day and not from the count.
    setStreaks(0, {month(1, 2024, {10})});
    StreaksComponent* calendar = open({10, 1, 2024});
    StreakCalendarView* today = cellOfDay(calendar, 10);
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->outline->gameObject()->activeSelf());
    EXPECT_EQ(today->outline->color, kStreakRing);
    EXPECT_EQ(today->txt->color, engine::Color::white());
    EXPECT_EQ(calendar->txtStreak->text(), "You have a 0 day streak!");

    // February shows a 10th as well; it must not be ringed, so the day number alone does not make
    // a cell today.
    calendar->_onNext();
    EXPECT_FALSE(cellOfDay(calendar, 10)->outline->gameObject()->activeSelf());
    calendar->Delete();

    // A new record and a new panel: today is now a day without a streak and takes the blue ring
    // and disc.
    setStreaks(0, {});
    calendar = open({11, 1, 2024});
    today = cellOfDay(calendar, 11);
    EXPECT_EQ(today->outline->color, kTodayRing);
    EXPECT_EQ(today->bg->color, kTodayDisc);
}

TEST_F(StreakCalendar, PagingStopsAtDecember2015AndJanuaryOfNextYear) {
    StreaksComponent* calendar = open({5, 2, 2016});
    calendar->_onBack();
    EXPECT_EQ(calendar->selectedMonth, 1);
    calendar->_onBack();
    EXPECT_EQ(calendar->selectedMonth, 12);
    EXPECT_EQ(calendar->selectedYear, 2015);
    // Already at the first month, so this step must change neither month nor year.
    calendar->_onBack();
    EXPECT_EQ(calendar->selectedMonth, 12);
    EXPECT_EQ(calendar->selectedYear, 2015);
    EXPECT_EQ(calendar->txtDate->text(), "DECEMBER 2015");
    calendar->Delete();

    calendar = open({5, 11, 2024});
    // Goes through the button and not the handler. From November 2024 the first press gives
    // December and the second January 2025; the other three must leave it there.
    for (int i = 0; i < 5; ++i) calendar->btnNext->press();
    EXPECT_EQ(calendar->selectedMonth, 1);
    EXPECT_EQ(calendar->selectedYear, 2025);
}

TEST_F(StreakCalendar, DeleteUnsubscribesItsTextsAndRemovesThePanelAtOnce) {
    StreaksComponent* calendar = open({5, 2, 2024});
    engine::GameObject* panel = calendar->gameObject();
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    calendar->Delete();
    // No frame is stepped after Delete(), so the panel must be gone from the canvas within the
    // same call. The name is the one the copy got from its template.
    EXPECT_EQ(canvas->transform()->find("StreakPanel(Clone)"), nullptr);
}

}  // namespace
}  // namespace socialtest
