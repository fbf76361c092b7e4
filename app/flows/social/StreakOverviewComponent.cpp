/*
 * Takes the strip from request to drawn week. `init` sets the loading text and asks for the streak
 * record; the reply goes to `_bind`, which lifts the loading cover, stores the parsed record and
 * has `_render` draw it. `_render` finds cells and bars under `streakPanel` by name, so those
 * names, and the order of children within a cell, must match what the template builds.
 */
#include "app/flows/social/StreakOverviewComponent.h"

#include <array>

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kStreakDisc{1, 0.73333335f, 0, 1};
const engine::Color kStreakRing{1, 0.90588236f, 0.6156863f, 1};
const engine::Color kTodayRing{0.81960785f, 0.92941177f, 1, 1};
const engine::Color kTodayDisc{0.5411765f, 0.8117647f, 0.9882353f, 1};

// Monday first, the order that `weekdayFromMonday`, `txtDay` and the cell names share, so one
// index serves them all.
constexpr std::array<const char*, 7> kDayIDs = {"streakShortMonday",   "streakShortTuesday", "streakShortWednesday",
                                                "streakShortThursday", "streakShortFriday",  "streakShortSaturday",
                                                "streakShortSunday"};

// Takes the first child by position, whatever its name; null for a cell without children or when
// that child has no image.
engine::Image* discOf(engine::GameObject* cell) {
    engine::Transform* t = cell->transform();
    if (t->childCount() == 0) return nullptr;
    return t->getChild(0)->gameObject()->getComponent<engine::Image>();
}

}  // namespace

void StreakOverviewComponent::init() { _getStreakData(); }

void StreakOverviewComponent::_getStreakData() {
    social::setSwitchedText(txtLoadingText.get(), "streakLoading", social::journeyEventsDispatcher());
    // Both callbacks test this reference first, so a reply that comes after the strip is gone is
    // dropped.
    engine::Ref<StreakOverviewComponent> self(this);
    UserDataManager::instance().getUserStreaks(
        [self](const std::string& response) {
            if (self) self->_bind(response);
        },
        [self] {
            if (self) self->_error();
        });
}

void StreakOverviewComponent::_hideLoading() {
    if (!loadingPanel) return;
    auto* group = loadingPanel->getComponent<engine::CanvasGroup>();
    if (!group) group = loadingPanel->addComponent<engine::CanvasGroup>();
    // Alpha only hides the cover, which still lies over the strip; with `blocksRaycasts` left on
    // it would keep catching taps meant for the More button.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
}

void StreakOverviewComponent::_bind(const std::string& response) {
    _hideLoading();
    auto read = engine::json::fromJson<UserStreakDataModel>(response);
    // A reply that does not parse keeps the stored record.
    auto& data = UserDataManager::instance().userData();
    if (read.ok() && data) data->userStreaks = std::make_shared<UserStreakDataModel>(std::move(*read));
    // The model shares the store's record rather than copying it. With no user data at all, an
    // empty record takes its place.
    _bindModel(data ? data->userStreaks : std::make_shared<UserStreakDataModel>());
    _render();
}

void StreakOverviewComponent::Delete() {
    // Converters go first, because they are reached through the game object that the next line
    // destroys. This component goes with it, so nothing may follow.
    social::destroyConverters(gameObject());
    engine::destroyImmediate(gameObject());
}

void StreakOverviewComponent::_render() {
    const auto dispatcher = social::journeyEventsDispatcher();
    for (size_t i = 0; i < txtDay.size(); ++i) social::setSwitchedText(txtDay[i].get(), kDayIDs[i], dispatcher);
    if (btnContinue) {
        social::setSwitchedText(btnContinue->gameObject()->getComponentInChildren<engine::Text>(true), "streakMore",
                                dispatcher);
    }
    const std::string count = std::to_string(model ? model->noStreaks : 0);
    social::setSwitchedText(txtText.get(), "streak", dispatcher,
                            std::vector<SourceReplaceModel>{SourceReplaceModel("{0}", count, false)});

    const StreaksComponent::Date today = StreaksComponent::today();
    const int32_t offset = StreaksComponent::weekdayFromMonday(today.year, today.month, today.day);
    const UserStreakDataModel* streaks = model.get();
    // Each day of the week is looked up in its own month, which near a month's end is not today's.
    const auto isStreak = [streaks](const StreaksComponent::Date& date) {
        return StreaksComponent::isStreakDay(streaks, date.month, date.year, date.day);
    };
    for (int32_t k = 0; k < 7 && streakPanel; ++k) {
        // `offset` is 0 on Monday and 6 on Sunday. On a Wednesday it is 2, so k = 0 gives today -
        // 2, the Monday, and k = 6 gives today + 4, the Sunday.
        const StreaksComponent::Date date = StreaksComponent::addDays(today, k - offset);
        selectedDay = date.day;
        engine::Transform* found = streakPanel->transform()->find("Day-" + std::to_string(k));
        if (!found) continue;
        engine::GameObject* cell = found->gameObject();
        auto* ring = cell->getComponent<engine::Image>();
        engine::Image* disc = discOf(cell);
        auto* label = cell->getComponentInChildren<engine::Text>(true);
        const bool streak = isStreak(date);
        if (k == offset) {
            if (ring) {
                ring->setEnabled(true);
                ring->color = streak ? kStreakRing : kTodayRing;
            }
            if (!streak && disc) disc->color = kTodayDisc;
            if (label) label->color = engine::Color::white();
        } else if (ring) {
            ring->setEnabled(false);
        }
        if (!streak) continue;
        if (disc) disc->color = kStreakDisc;
        if (label) label->color = engine::Color::white();
        // Bar k joins day k - 1 to day k, so it is coloured when both are streak days. Monday's
        // previous day is last week's Sunday; the template builds no "Line-0", so no bar is drawn
        // there.
        if (isStreak(StreaksComponent::addDays(date, -1))) {
            if (engine::Transform* bar = streakPanel->transform()->find("Line-" + std::to_string(k))) {
                if (auto* image = bar->gameObject()->getComponent<engine::Image>()) image->color = kStreakDisc;
            }
        }
    }
    _hideLoading();
}
