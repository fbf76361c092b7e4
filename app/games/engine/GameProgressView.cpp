/*
 * Draws a GameTimeModel on a bar: the view listens to the model and answers each notice with
 * either a flash or a new fill, never both. GameProgressComponent builds its model and view in
 * Awake, links them in Start and unlinks them in removeObserver. The controller asks for a redraw
 * by setting the model's current value to itself.
 */
#include "app/games/engine/GameProgressView.h"

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameTimeModel.h"
#include "engine/ui/Image.h"

namespace {
constexpr double kFlashStep = 0.1;
constexpr engine::Color kLightRed{234 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1};
constexpr engine::Color kLightGreen{123 / 255.0f, 206 / 255.0f, 126 / 255.0f, 1};
constexpr engine::Color kGreen{104 / 255.0f, 199 / 255.0f, 108 / 255.0f, 1};

engine::Color tileRed() { return DataDefsManager::instance().colourDefs.gameTileRed.toColor(); }
}  // namespace

void GameProgressView::onChange(Observable& observable) {
    auto* model = dynamic_cast<GameTimeModel*>(&observable);
    engine::GameObject* bar = view.get();
    if (!bar || !model) return;
    // A non-zero direction marks a notice about time given or taken. It leaves the fill alone, so
    // the bar's length changes only with the next notice whose direction is 0.
    if (model->direction != 0) {
        if (auto* animation = bar->getComponent<GameProgressViewAnimation>()) animation->animate(model->direction);
        return;
    }
    auto* image = bar->getComponent<engine::Image>();
    if (!image) return;
    image->fillAmount = model->current;
    // A flash ends in white, so the red is set again at each fill notice: 0.24 is tinted, 0.25 is
    // not.
    if (model->current < 0.25f) image->color = tileRed();
}

void GameProgressViewAnimation::animate(int32_t value) {
    direction = value;
    if (!gameObject()->activeInHierarchy()) return;
    // Two flashes running at once would overwrite each other's colours, so the newer one replaces
    // the older.
    if (_running.isRunning()) stopStep(_running);
    _running = startStep(_flash());
}

engine::Step GameProgressViewAnimation::_flash() {
    auto* image = getComponent<engine::Image>();
    if (!image) co_return;
    std::vector<engine::Color> sequence;
    // Five colours of 0.1 seconds each make a flash of about half a second: -1 gives red and 1
    // gives green. Other values end the step without touching the bar.
    if (direction == -1) {
        sequence = {tileRed(), kLightRed, tileRed(), kLightRed, tileRed()};
    } else if (direction == 1) {
        sequence = {kLightGreen, kGreen, kLightGreen, kGreen, kLightGreen};
    } else {
        co_return;
    }
    for (const engine::Color& colour : sequence) {
        image->color = colour;
        co_await engine::seconds(kFlashStep);
    }
    image->color = engine::Color::white();
}

void GameProgressComponent::Awake() {
    GameEngine* engine = GameEngine::Instance();
    // 90 is used when no GameEngine exists, so the bar still has a model.
    model = std::make_shared<GameTimeModel>(engine ? engine->overall_time : 90.0f);
    view = std::make_shared<GameProgressView>(progress.get());
}

void GameProgressComponent::Start() {
    if (model && view) model->addListener(view.get());
}

void GameProgressComponent::removeObserver() {
    if (model && view) model->removeListener(view.get());
}

int32_t GameProgressController::message(int32_t what, const std::any& data) {
    if (what != MESSAGE_MODEL_CURRENT) return false;
    // The cast gives null unless data holds exactly a GameTimeModel*. Data of another type changes
    // nothing, yet the message still counts as handled and returns 1.
    if (auto* const* target = std::any_cast<GameTimeModel*>(&data)) updateCurrent(**target);
    return true;
}

void GameProgressController::updateCurrent(GameTimeModel& target) { target.SetCurrent(target.current); }
