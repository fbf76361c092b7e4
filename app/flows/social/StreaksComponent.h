#pragma once
// The month calendar of streak days (template "Templates/Streaks/StreakPanel"), opened from the
// journey's week strip and closed by the journey's back button through `Delete()`.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/models/UserDataModels.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine
class TextComponent;

// One day cell of the calendar; its parent also holds the sibling "Line" that joins a streak day
// to the day before.
class StreakCalendarView : public engine::Component {
public:
    engine::Ref<engine::Image> outline;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> txt;

    void init() {}
    void reset();
    void render(int32_t value, bool isStreak, bool isConsecutive, bool isCurrentDay);

private:
    engine::GameObject* line() const;
};

class StreaksComponent : public engine::Component {
public:
    // Six weeks hold every month, including a 31-day month that starts on a Saturday or Sunday.
    static constexpr int32_t calendarRows = 6;

    engine::Ref<engine::GameObject> shortSpeech;
    engine::Ref<engine::GameObject> longSpeech;
    engine::Ref<TextComponent> txtStreak;
    engine::Ref<TextComponent> txtDate;
    engine::Ref<TextComponent> txtSpeech;
    engine::Ref<TextComponent> txtSpeech2;
    // Monday first.
    std::array<engine::Ref<TextComponent>, 7> txtDay;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::GridLayoutGroup> layoutGrid;
    engine::Ref<engine::GameObject> grid;

    int32_t currentStreak = 0;
    int32_t currentDay = 1;
    int32_t selectedMonth = 1;
    int32_t selectedYear = 1970;
    int32_t selectedDay = 1;
    std::shared_ptr<UserStreakDataModel> model;

    void Start() override;

    void setup();
    void init();
    // Unsubscribes every text converter of the calendar, then destroys the calendar at once.
    void Delete();

    void _render();
    void _onBack();
    void _onNext();

    // Today as the calendar sees it; tests set it to fix the date.
    struct Date {
        int32_t day = 1, month = 1, year = 1970;
    };
    static Date today();
    static void setTodayOverride(const std::optional<Date>& date);

    // Weekday of a date counted from Monday (Monday 0 ... Sunday 6), and the length of a month.
    static int32_t weekdayFromMonday(int32_t year, int32_t month, int32_t day);
    static int32_t daysInMonth(int32_t year, int32_t month);
    // The date `days` days after (or, negative, before) `date`, across month and year ends.
    static Date addDays(Date date, int32_t days);
    // Whether `model` lists `day` of that month and year as a streak day.
    static bool isStreakDay(const UserStreakDataModel* model, int32_t month, int32_t year, int32_t day);

private:
    void _setDayText();
    void _resize();
    void _renderStreak();
    void _renderSpeech();
    void _renderDate();
    void _renderGrid();
    std::string _getMonth() const;
    std::string _getMonth(int32_t index) const;
    void _setText(TextComponent* text, const std::string& id, const std::string& shown,
                  std::optional<std::vector<SourceReplaceModel>> replace);
};
