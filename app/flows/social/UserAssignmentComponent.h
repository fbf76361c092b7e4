#pragma once
// The learner's task list: fetches the homework document when its scene starts, builds the
// assessment and task sections from templates, and counts what is still pending for the badge and
// the journey's task banners.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/data/models/UserDataModels.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine
class HomeworkOptionItemComponent;
class StringDataDefs;
struct UserAssessmentModel;

class UserAssignmentComponent : public engine::Component {
public:
    // Holds headers, rows and the update warning in creation order.
    engine::Ref<engine::GameObject> scroll;
    // The pending-task badge; its first text child shows the count.
    engine::Ref<engine::GameObject> counter;
    std::shared_ptr<UserTasksDataModel> model;
    Colour32 complete{};
    Colour32 pending{};
    Colour32 incomplete{};
    std::shared_ptr<StringDataDefs> stringDefs;
    std::vector<engine::Ref<engine::GameObject>> headers;
    std::shared_ptr<engine::Sprite> dropdownCollapsed;
    std::shared_ptr<engine::Sprite> dropdownOpen;

    void Start() override;

    // Completion of the homework request with the reply text.
    void onGetAssignments(const std::string& items);

    // False once an open assessment or an open task has been rendered.
    bool getAllAssignmentCompleteResults() const { return _assessmentAllDone && _assisgnmentAllDone; }
    int32_t getAssessmentCount() const { return _assessmentCount; }
    int32_t getAssignmentCount() const { return _assignmentCount; }
    const std::vector<engine::Ref<HomeworkOptionItemComponent>>& getHomeworkOptionItemComponents() const {
        return _homeworkOptItemComp;
    }
    const std::vector<std::string>& getTitlesForBanners() const { return _taskTitleText; }
    void setIsBannerCheckReady(bool isReady) { _isBannerCheckReady = isReady; }
    bool getIsBannerCheckReady() const { return _isBannerCheckReady; }

    // The same values under the names the journey reads.
    int32_t assignmentCount() const { return _assignmentCount; }
    int32_t assessmentCount() const { return _assessmentCount; }
    const std::vector<std::string>& taskTitleText() const { return _taskTitleText; }
    const std::vector<engine::Ref<HomeworkOptionItemComponent>>& homeworkOptItemComp() const {
        return _homeworkOptItemComp;
    }
    bool isBannerCheckReady() const { return _isBannerCheckReady; }

    // One open task as the journey shows it on a banner: its row and its title.
    struct PendingTask {
        engine::Ref<HomeworkOptionItemComponent> row;
        std::string title;
    };
    // The open tasks in the order of the journey's banners: the open assessments, then the custom
    // lessons, then the open homework tasks. Completed rows are left out, so the n-th banner opens the
    // task it names.
    const std::vector<PendingTask>& pendingTasks() const { return _pendingTasks; }

    // The section arrows.
    void onToggleAssessments(engine::Image* arrow);
    void onToggleTasks(engine::Image* arrow);
    void onClick() {}

private:
    void _render();
    engine::GameObject* _addHeader(const std::string& text, const std::string& section, bool withArrow);
    void _addSubHeader(const std::string& text);
    void _addAssessment(const UserAssessmentModel& assessment, int32_t index, bool isValid);
    void _addCustomLesson(const std::string& title, const std::string& lessonID);
    void _addHomework(const UserHomeworkDataItemModel& task, int32_t index);
    std::string _description(const UserHomeworkDataItemModel& task) const;
    engine::GameObject* _instantiateRow(const std::string& templatePath);
    void _toggleRows(engine::Image* arrow, bool (*matches)(const std::string& type));

    int32_t _assignmentCount = 0;
    int32_t _assessmentCount = 0;
    bool _assessmentAllDone = true;
    bool _assisgnmentAllDone = true;
    bool _isBannerCheckReady = false;
    bool _rendered = false;
    std::vector<std::string> _taskTitleText;
    std::vector<engine::Ref<HomeworkOptionItemComponent>> _homeworkOptItemComp;
    std::vector<PendingTask> _pendingTasks;
};
