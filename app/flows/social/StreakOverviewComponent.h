#pragma once
// The week strip of the journey's category screen (template "Templates/Streaks/StreakOverview"):
// fetches the learner's streak record, stores it in the user store, and marks the current week's
// streak days, today and the streak length. The journey binds `btnContinue` ("More") and calls `init`.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/UserDataModels.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class TextComponent;

class StreakOverviewComponent : public engine::Component {
public:
    engine::Ref<engine::Button> btnContinue;
    // Holds the cells "Day-0" .. "Day-6" (Monday first) and the bars "Line-0" .. "Line-6".
    engine::Ref<engine::GameObject> streakPanel;
    // The loading cover, with a canvas group.
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<TextComponent> txtText;
    engine::Ref<TextComponent> txtLoadingText;
    std::array<engine::Ref<engine::Text>, 7> txtDay;
    // The desktop layout's bars; the mobile strip leaves them alone.
    std::vector<engine::Ref<engine::Image>> imgLines;
    engine::Ref<engine::Image> imgSingleLine;

    std::shared_ptr<UserStreakDataModel> model;
    int32_t selectedDay = -1;

    void init();
    // Unsubscribes every text converter of the strip, then destroys the strip at once.
    void Delete();

    void _bind(const std::string& response);
    void _error() {}

private:
    void _getStreakData();
    void _bindModel(std::shared_ptr<UserStreakDataModel> streaks) { model = std::move(streaks); }
    void _render();
    void _hideLoading();
};
