/*
 * Draws a month calendar of streak days and lets the user page through the months. Start() runs
 * setup(), which picks the streak data and today's date, and then init(), which binds the buttons,
 * sizes the grid and draws everything. Both arrows change the selected month and year; after that
 * just the date heading and the grid are drawn again. The grid step clears its StreakCalendarView
 * cells and then fills those that fall inside the month. The static date functions need no
 * instance and supply the grid's offset and length.
 */
#include "app/flows/social/StreaksComponent.h"

#include <array>
#include <chrono>
#include <ctime>

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "app/ui/TextComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kEmptyDisc{0.9647059f, 0.9647059f, 0.9647059f, 1};
const engine::Color kEmptyNumber{0.67058825f, 0.6784314f, 0.6862745f, 1};
const engine::Color kStreakDisc{1, 0.73333335f, 0, 1};
const engine::Color kStreakRing{1, 0.90588236f, 0.6156863f, 1};
const engine::Color kTodayRing{0.81960785f, 0.92941177f, 1, 1};
const engine::Color kTodayDisc{0.5411765f, 0.8117647f, 0.9882353f, 1};

constexpr std::array<const char*, 7> kDayIDs = {"streakShortMonday",   "streakShortTuesday", "streakShortWednesday",
                                                "streakShortThursday", "streakShortFriday",  "streakShortSaturday",
                                                "streakShortSunday"};
constexpr std::array<const char*, 12> kMonthIDs = {
    "streakMonthJanuary", "streakMonthFebruary", "streakMonthMarch",     "streakMonthApril",
    "streakMonthMay",     "streakMonthJune",     "streakMonthJuly",      "streakMonthAugust",
    "streakMonthSeptember", "streakMonthOctober", "streakMonthNovember", "streakMonthDecember"};

std::optional<StreaksComponent::Date>& todayOverride() {
    static std::optional<StreaksComponent::Date> date;
    return date;
}

// Upper case by the invariant rules for the letters that have a simple mapping.
std::string upperInvariant(std::string value) {
    for (char& c : value) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return value;
}

}  // namespace

// ---- StreakCalendarView ----

engine::GameObject* StreakCalendarView::line() const {
    engine::Transform* parent = bg ? bg->transform()->parent() : transform();
    engine::Transform* found = parent ? parent->find("Line") : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Brings a cell back to an empty, hidden state. render() just switches things on, so a cell that
// is not reset first would keep the disc, ring or bar of the month drawn before.
void StreakCalendarView::reset() {
    if (bg) {
        bg->gameObject()->setActive(false);
        bg->color = kEmptyDisc;
    }
    if (txt) {
        txt->setText("");
        txt->color = kEmptyNumber;
    }
    if (auto* bar = line()) bar->setActive(false);
    if (outline) outline->gameObject()->setActive(false);
}

void StreakCalendarView::render(int32_t value, bool isStreak, bool isConsecutive, bool isCurrentDay) {
    if (bg) bg->gameObject()->setActive(true);
    if (txt) txt->setText(std::to_string(value));
    if (isStreak) {
        if (bg) bg->color = kStreakDisc;
        if (txt) txt->color = engine::Color::white();
    }
    if (isConsecutive) {
        if (auto* bar = line()) bar->setActive(true);
    }
    // Comes after the streak colours because it overrides part of them: a streak day that is today
    // keeps its streak disc and gets the streak ring, while any other today gets the today disc
    // and ring. The number is white in both cases.
    if (isCurrentDay) {
        if (outline) {
            outline->gameObject()->setActive(true);
            outline->color = isStreak ? kStreakRing : kTodayRing;
        }
        if (txt) txt->color = engine::Color::white();
        if (!isStreak && bg) bg->color = kTodayDisc;
    }
}

// ---- dates ----

StreaksComponent::Date StreaksComponent::today() {
    if (todayOverride()) return *todayOverride();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void StreaksComponent::setTodayOverride(const std::optional<Date>& date) { todayOverride() = date; }

// Years are counted from March, so a leap day comes last and January and February belong to the
// year before. Example, 1 March 2024: y 2024, era 5, yoe 24, doy 0, doe 8766, days 19783; the
// remainder by 7 is 1, and adding 3 gives 4, a Friday.
int32_t StreaksComponent::weekdayFromMonday(int32_t year, int32_t month, int32_t day) {
    // Days since 1970-01-01 (a Thursday) by the civil-from-days inverse.
    const int32_t y = year - (month <= 2 ? 1 : 0);
    // Integer division rounds toward zero, so a negative year first loses 399: year -1 must fall
    // in era -1, not 0, to keep yoe within 0 to 399.
    const int32_t era = (y >= 0 ? y : y - 399) / 400;
    const int32_t yoe = y - era * 400;
    const int32_t mp = (month + 9) % 12;
    const int32_t doy = (153 * mp + 2) / 5 + day - 1;
    const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
    // The added 7 keeps the remainder positive for dates before 1970: days -1 gives -1, then 6,
    // and (6 + 3) % 7 is 2, a Wednesday.
    const int64_t fromThursday = ((days % 7) + 7) % 7;
    return static_cast<int32_t>((fromThursday + 3) % 7);
}

int32_t StreaksComponent::daysInMonth(int32_t year, int32_t month) {
    static constexpr std::array<int32_t, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has length 0, which also keeps the table index in range. February
    // has 29 days in 2024 and 2000 but 28 in 1900.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[static_cast<size_t>(month - 1)];
}

// Adds the days first, then carries month by month. Going down, the month steps back before its
// length is added: 1 March 2024 less 1 day is day 0, then February, 0 + 29 = 29. Going up, the
// current month's length comes off before the step: 31 December plus 1 is day 32, then 32 - 31 = 1
// January of the next year.
StreaksComponent::Date StreaksComponent::addDays(Date date, int32_t days) {
    date.day += days;
    while (date.day < 1) {
        if (--date.month < 1) {
            date.month = 12;
            --date.year;
        }
        date.day += daysInMonth(date.year, date.month);
    }
    while (date.day > daysInMonth(date.year, date.month)) {
        date.day -= daysInMonth(date.year, date.month);
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

bool StreaksComponent::isStreakDay(const UserStreakDataModel* streaks, int32_t month, int32_t year, int32_t day) {
    if (!streaks) return false;
    for (const auto& record : streaks->userStreaks) {
        if (!record || record->month != month || record->year != year || !record->streaks) continue;
        for (int32_t listed : *record->streaks) {
            if (listed == day) return true;
        }
    }
    return false;
}

// ---- StreaksComponent ----

void StreaksComponent::Start() {
    setup();
    init();
}

void StreaksComponent::setup() {
    auto& data = UserDataManager::instance().userData();
    model = data ? data->userStreaks : nullptr;
    if (!model) model = std::make_shared<UserStreakDataModel>();
    currentStreak = model->noStreaks;
    const Date now = today();
    currentDay = now.day;
    selectedMonth = now.month;
    selectedYear = now.year;
    if (layoutGrid) grid = layoutGrid->gameObject();
}

void StreaksComponent::init() {
    _setDayText();
    engine::Ref<StreaksComponent> self(this);
    if (btnBack) btnBack->onClick.addListener(this, "_onBack", [self] {
        if (self) self->_onBack();
    });
    if (btnNext) btnNext->onClick.addListener(this, "_onNext", [self] {
        if (self) self->_onNext();
    });
    _resize();
    _render();
    if (UserDataManager::instance().institutionIsAdultEducation()) {
        if (auto* theme = gameObject()->getComponent<UIThemeComponent>()) {
            theme->updateBaseTheme = true;
            theme->updateTheme();
        }
        if (shortSpeech) shortSpeech->setActive(false);
        if (longSpeech) longSpeech->setActive(false);
    }
}

void StreaksComponent::Delete() {
    // Must come first: it starts from the game object, which the next line destroys together with
    // this component. Nothing may use a member after that.
    social::destroyConverters(gameObject());
    engine::destroyImmediate(gameObject());
}

void StreaksComponent::_render() {
    _renderStreak();
    _renderSpeech();
    _renderDate();
    _renderGrid();
}

void StreaksComponent::_setText(TextComponent* label, const std::string& id, const std::string& shown,
                                std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!label) return;
    social::bindSourceText(label, id, social::journeyEventsDispatcher(), std::move(replace));
    label->setText(shown);
}

void StreaksComponent::_setDayText() {
    for (size_t i = 0; i < txtDay.size(); ++i) {
        _setText(txtDay[i].get(), kDayIDs[i], social::text(kDayIDs[i]), std::nullopt);
    }
}

void StreaksComponent::_resize() {
    if (!layoutGrid) return;
    const engine::Rect area = layoutGrid->rectTransform()->rect();
    layoutGrid->cellSize = {area.width / 7, area.height / calendarRows};
}

void StreaksComponent::_renderStreak() {
    const std::string count = std::to_string(currentStreak);
    _setText(txtStreak.get(), "streak", social::replaceAll(social::text("streak"), "{0}", count),
             std::vector<SourceReplaceModel>{SourceReplaceModel("{0}", count, false)});
}

void StreaksComponent::_renderSpeech() {
    _setText(txtSpeech.get(), "streakSpeech", social::text("streakSpeech"), std::nullopt);
    _setText(txtSpeech2.get(), "streakSpeech", social::text("streakSpeech"), std::nullopt);
}

void StreaksComponent::_renderDate() {
    const std::string year = std::to_string(selectedYear);
    // The shown heading takes the month's text in upper case, but the binding gets the month's
    // text id with the flag true; the year, a literal, goes with false.
    std::string shown = social::replaceAll(social::text("streakDate"), "{0}", upperInvariant(_getMonth()));
    shown = social::replaceAll(shown, "{1}", year);
    _setText(txtDate.get(), "streakDate", shown,
             std::vector<SourceReplaceModel>{SourceReplaceModel("{0}", _getMonth(selectedMonth), true),
                                             SourceReplaceModel("{1}", year, false)});
}

void StreaksComponent::_renderGrid() {
    if (!grid) return;
    std::vector<StreakCalendarView*> cells = grid->getComponentsInChildren<StreakCalendarView>(true);
    for (auto* cell : cells) cell->reset();
    // Number of empty cells before the first day. In March 2024 the 1st is a Friday, so offset is
    // 4, day 1 goes to cell 4 and day 31 to cell 34.
    const int32_t offset = weekdayFromMonday(selectedYear, selectedMonth, 1);
    const int32_t length = daysInMonth(selectedYear, selectedMonth);
    const Date now = today();
    const bool thisMonth = selectedMonth == now.month && selectedYear == now.year;
    const int32_t count = static_cast<int32_t>(cells.size());
    // Stops at the last cell, so the index stays in range whatever the number of cells under the
    // grid; those past the month's end stay hidden by the reset above.
    for (int32_t i = 0; i < count - offset; ++i) {
        const int32_t day = i + 1;
        selectedDay = day;
        if (day > length) continue;
        const int32_t position = offset + i;
        const bool streak = isStreakDay(model.get(), selectedMonth, selectedYear, day);
        // The day before a row's first cell sits at the end of the row above: no bar joins them.
        const bool rowStart = position % 7 == 0;
        // On day 1 this asks for day 0, so a streak running over from the month before gets no bar
        // unless a record lists 0.
        const bool consecutive = streak && !rowStart && isStreakDay(model.get(), selectedMonth, selectedYear, day - 1);
        const bool current = thisMonth && day == currentDay;
        cells[static_cast<size_t>(position)]->render(day, streak, consecutive, current);
    }
}

void StreaksComponent::_onBack() {
    // The step from January 2016 is still allowed, so December 2015 is the earliest month reached
    // this way.
    if (selectedYear < 2016) return;
    if (--selectedMonth < 1) {
        selectedMonth = 12;
        --selectedYear;
    }
    _renderDate();
    _renderGrid();
}

void StreaksComponent::_onNext() {
    // With today in 2024, December 2024 can still step to January 2025, and there it stops.
    if (selectedYear >= today().year + 1) return;
    if (++selectedMonth > 12) {
        selectedMonth = 1;
        ++selectedYear;
    }
    _renderDate();
    _renderGrid();
}

std::string StreaksComponent::_getMonth() const { return social::text(_getMonth(selectedMonth)); }

// Returns the text id, not the text; the overload without arguments looks the text up. An index
// outside 1 to 12 gives an empty id.
std::string StreaksComponent::_getMonth(int32_t index) const {
    if (index < 1 || index > 12) return "";
    return kMonthIDs[static_cast<size_t>(index - 1)];
}
