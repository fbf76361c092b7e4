#pragma once
// One row of the homework list (and the target of the journey's task banners): it keeps the task's
// identity, shows its type and status icons and, when tapped, prepares the user store's selections
// and opens the scene in which the task is done.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class HomeworkOptionItemComponent : public engine::Component {
public:
    engine::Ref<engine::Image> taskIcon;
    engine::Ref<engine::Image> statusIcon;
    std::shared_ptr<engine::Sprite> assessmentIcon;
    std::shared_ptr<engine::Sprite> taskLessonIcon;
    std::shared_ptr<engine::Sprite> taskGameIcon;
    std::shared_ptr<engine::Sprite> taskCustomLessonIcon;
    std::shared_ptr<engine::Sprite> taskIncompleteIcon;
    std::shared_ptr<engine::Sprite> taskOverdueIcon;

    // Assessments and homework tasks are numbered from 0, assessments first; custom lessons keep -1.
    int32_t index = -1;
    std::string type;
    std::optional<std::string> categoryID;
    std::optional<std::string> lessonID;
    bool isActive = false;

    void setIcon();
    void setStatusIcon(bool overdue);
    void setInactive();

    // The row's tap; the journey's banners call it too.
    void onClick();
    void onAssessment();
    void onLesson();
    void onGame();
    void onCustomLesson();

private:
    void _goToLesson();
    void _goToGame();
    // Creates the journey's record of the category first when it has none, then goes on with `next`.
    void _routeToCategory(void (HomeworkOptionItemComponent::*next)());
};
