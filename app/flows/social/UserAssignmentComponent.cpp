/*
 * Fills a homework list for a student with assessments, custom lessons and goal tasks. Start()
 * requests the data; a readable reply goes through onGetAssignments(), which replaces the model,
 * hands it to the user data store and calls _render(). That pass adds the rows as template copies
 * and at the same time gathers the pending items and the number for the counter. Later clicks on a
 * header arrow end in _toggleRows(), which picks its rows by the type string stored on each row's
 * HomeworkOptionItemComponent. A flag makes sure the list is built a single time.
 */
#include "app/flows/social/UserAssignmentComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/SocialClients.h"
#include "app/flows/social/SocialText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kTaskHeader = "Templates/Homework/TaskHeader";
constexpr const char* kTaskSubHeader = "Templates/Homework/TaskSubHeader";
constexpr const char* kHomeworkOption = "Templates/Homework/HomeworkOption";
constexpr const char* kCustomLessonOption = "Templates/Homework/CustomLessonOption";
constexpr const char* kUpdateWarning = "Templates/Homework/AssessmentUpdateWarning";

engine::Text* childText(engine::GameObject* row, const std::string& name) {
    engine::Transform* found = row->transform()->find(name);
    return found ? found->gameObject()->getComponent<engine::Text>() : nullptr;
}

void setChildText(engine::GameObject* row, const std::string& name, const std::string& value) {
    if (auto* label = childText(row, name)) label->setText(value);
}

engine::Text* firstText(engine::GameObject* object) { return object->getComponentInChildren<engine::Text>(true); }

engine::Color toColor(Colour32 colour) { return colour.toColor(); }

// Maps a goal type to the ids of two texts, one for a task that names a category and one for a
// task that does not. The type is compared whole, not by substring.
struct DescriptionRule {
    const char* type;
    const char* withCategory;
    const char* withoutCategory;
};

// The goals whose text names the category ("{category}") or, for the level goals, the level.
constexpr DescriptionRule kCategoryRules[] = {
    {"1_LESSON", "LESSON_1", "LESSON_1_ANY"},         {"2_LESSONS", "LESSONS_2", "LESSONS_2_ANY"},
    {"3_LESSONS", "LESSONS_3", "LESSONS_3_ANY"},      {"4_LESSONS", "LESSONS_4", "LESSONS_4_ANY"},
    {"LESSON_70", "LESSON_70", "LESSON_70_ANY"},      {"LESSON_80", "LESSON_80", "LESSON_80_ANY"},
    {"LESSON_90", "LESSON_90", "LESSON_90_ANY"},      {"LESSON_100", "LESSON_100", "LESSON_100_ANY"},
    {"GAME_20", "GAME_20", "GAME_20_ANY"},            {"GAME_30", "GAME_30", "GAME_30_ANY"},
    {"GAME_40", "GAME_40", "GAME_40_ANY"},            {"GAME_50", "GAME_50", "GAME_50_ANY"},
};
constexpr const char* kLevelTypes[] = {"LESSON_LEVEL",    "LESSONS_2_LEVEL", "LESSONS_3_LEVEL", "LESSONS_4_LEVEL",
                                       "LESSON_70_LEVEL", "LESSON_80_LEVEL", "LESSON_90_LEVEL", "GAME_20_LEVEL",
                                       "GAME_30_LEVEL",   "GAME_40_LEVEL",   "GAME_50_LEVEL"};

bool isAssessmentRow(const std::string& type) { return type == "ASSESSMENT"; }
// Substrings are enough here: "2_LESSONS", "GAME_20_LEVEL" and "CUSTOM_LESSON" match, while
// "ASSESSMENT" contains neither word. A new task type without LESSON or GAME in its name would not
// fold with the tasks.
bool isTaskRow(const std::string& type) {
    return type.find("LESSON") != std::string::npos || type.find("GAME") != std::string::npos ||
           type == "CUSTOM_LESSON";
}

}  // namespace

void UserAssignmentComponent::Start() {
    UserDataManager& store = UserDataManager::instance();
    if (!store.userIsStudent() || !gameObject()->activeInHierarchy()) return;
    stringDefs = DataDefsManager::instance().stringDefs;
    model = store.getTasksData();
    UserDownloadComponent* client = social::userDownloadClient();
    if (!client) return;
    // The reply can come after this component is destroyed, so the callback holds a Ref and tests
    // it before use. A failed request changes nothing: the stored model stays and no rows are
    // built.
    engine::Ref<UserAssignmentComponent> self(this);
    client->getHomework(
        [self](const std::string& items) {
            if (self) self->onGetAssignments(items);
        },
        [] {});
}

void UserAssignmentComponent::onGetAssignments(const std::string& items) {
    auto read = engine::json::fromJson<UserTasksDataModel>(items);
    if (!read.ok()) {
        engine::Debug::logWarning("Homework reply could not be read: " + read.error().message);
        return;
    }
    // The model must be in place before _render(), which reads it without a null test. The store
    // is given the same shared pointer.
    model = std::make_shared<UserTasksDataModel>(std::move(*read));
    UserDataManager::instance().setTasksData(model);
    _render();
}

// Copies a template under scroll and sets the copy's position, size and scale to neutral values.
// Returns null when scroll or the template is missing; the callers then skip that row.
engine::GameObject* UserAssignmentComponent::_instantiateRow(const std::string& templatePath) {
    if (!scroll) return nullptr;
    auto original = engine::Resources::load<engine::GameObject>(templatePath);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::instantiate(original.get(), scroll->transform(), false);
    if (auto* rect = copy->rectTransform()) {
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
    copy->transform()->setLocalScale({1, 1, 1});
    return copy;
}

// section decides which group the arrow folds: "ASSESSMENTS" takes the assessments, any other
// value the tasks. Without an arrow, or when the template lacks the arrow's image or button, the
// header gets no listener.
engine::GameObject* UserAssignmentComponent::_addHeader(const std::string& label, const std::string& section,
                                                        bool withArrow) {
    engine::GameObject* header = _instantiateRow(kTaskHeader);
    if (!header) return nullptr;
    if (auto* title = firstText(header)) title->setText(label);
    engine::Transform* arrowObject = header->transform()->find("Arrow");
    if (arrowObject) {
        arrowObject->gameObject()->setActive(withArrow);
        auto* arrow = arrowObject->gameObject()->getComponent<engine::Image>();
        if (withArrow && arrow) {
            arrow->sprite = dropdownOpen;
            if (auto* button = arrowObject->gameObject()->getComponent<engine::Button>()) {
                engine::Ref<UserAssignmentComponent> self(this);
                engine::Ref<engine::Image> arrowRef(arrow);
                const bool assessments = section == "ASSESSMENTS";
                button->onClick.addListener(this, "toggle" + section, [self, arrowRef, assessments] {
                    if (!self) return;
                    if (assessments) {
                        self->onToggleAssessments(arrowRef.get());
                    } else {
                        self->onToggleTasks(arrowRef.get());
                    }
                });
            }
        }
    }
    headers.emplace_back(header);
    return header;
}

void UserAssignmentComponent::_addSubHeader(const std::string& label) {
    engine::GameObject* sub = _instantiateRow(kTaskSubHeader);
    if (!sub) return;
    if (auto* title = firstText(sub)) title->setText(label);
}

void UserAssignmentComponent::_render() {
    // The flag is set before the rows are added; a second reply still replaces the model but
    // cannot add the rows twice.
    if (_rendered) return;
    _rendered = true;
    const std::shared_ptr<UserAssessmentListModel> assessmentData =
        model->assessmentData ? model->assessmentData : std::make_shared<UserAssessmentListModel>();
    const auto& assessments = assessmentData->assessments;

    if (assessments.empty()) {
        _addHeader(social::text("unlocalisedAssessments"), "ASSESSMENTS", false);
        _addSubHeader(social::text("assessmentEmpty"));
    } else {
        _addHeader(social::text("unlocalisedAssessments"), "ASSESSMENTS", true);
    }
    // One running index covers assessments and homework tasks: with 2 assessments, the first
    // homework task gets 2. Null entries use up no number, and custom lessons are given none.
    int32_t index = 0;
    for (const auto& assessment : assessments) {
        if (!assessment) continue;
        _addAssessment(*assessment, index, assessmentData->isValidBundle);
        ++index;
        if (!assessment->completed) {
            _assessmentAllDone = false;
            ++_assignmentCount;
            ++_assessmentCount;
        }
    }
    if (!assessmentData->isValidBundle) {
        if (engine::GameObject* warning = _instantiateRow(kUpdateWarning)) {
            if (auto* label = firstText(warning)) label->setText(social::text("unlocalisedAssessmentUpdateWarning"));
        }
    }

    UserDataManager& store = UserDataManager::instance();
    if (!store.isAssessmentOnly()) {
        _addHeader("", "TASKS", false);
        // Both branches yield a vector by value, since one of them is a temporary; the const
        // reference keeps that vector alive to the end of this block. The entries are shared
        // pointers, so the tasks themselves are not copied.
        const auto& tasks = model->assignmentData ? model->assignmentData->data
                                                  : std::vector<std::shared_ptr<UserHomeworkDataItemModel>>{};
        const auto customLessons = model->customLessonData ? model->customLessonData : std::make_shared<LessonDataMap>();
        if (tasks.empty() && customLessons->size() == 0) {
            _addHeader(social::text("FooterHomeworkButtonUnlocalised"), "TASKS", false);
            _addSubHeader(social::text("tasksEmpty"));
        } else {
            _addHeader(social::text("FooterHomeworkButtonUnlocalised"), "TASKS", true);
        }
        LanguageDataManager& content = LanguageDataManager::instance();
        if (!content.customLessons()) {
            auto category = std::make_shared<CategoryDataModel>();
            category->createCustomCategory();
            content.setCustomLessons(category);
        }
        content.customLessons()->setCustomLessons(customLessons);
        for (const auto& [lessonID, lesson] : *customLessons) {
            if (lesson) _addCustomLesson(lesson->title, lesson->lessonID);
        }
        for (const auto& task : tasks) {
            if (!task) continue;
            _addHomework(*task, index);
            ++index;
            if (!task->isComplete) {
                _assisgnmentAllDone = false;
                ++_assignmentCount;
            }
        }
    }

    // The number covers open assessments, custom lessons and open homework: 2 assessments with 1
    // completed, 1 custom lesson and 3 tasks with 1 complete give 1 + 1 + 2 = 4. At 0 the counter
    // is not switched on here, though its text is still set.
    if (counter) {
        if (_assignmentCount > 0) counter->setActive(true);
        if (auto* label = firstText(counter.get())) label->setText(std::to_string(_assignmentCount));
    }
    headers.clear();
}

void UserAssignmentComponent::_addAssessment(const UserAssessmentModel& assessment, int32_t index, bool isValid) {
    engine::GameObject* row = _instantiateRow(kHomeworkOption);
    if (!row) return;
    const std::string name = assessment.assessment ? assessment.assessment->name : "";
    _taskTitleText.push_back(name);
    setChildText(row, "Title", name);
    setChildText(row, "Description", social::text("takeAssessmentLabel"));
    auto* item = row->getComponent<HomeworkOptionItemComponent>();
    if (item) {
        item->index = index;
        item->type = "ASSESSMENT";
        item->categoryID.reset();
        item->lessonID.reset();
    }
    if (engine::Text* status = childText(row, "Status")) {
        auto* rect = status->rectTransform();
        rect->anchorMin.y = 0.4f;
        rect->anchorMax.y = 0.6f;
        status->color = toColor(assessment.completed ? complete : pending);
        status->setText(" " + social::text(assessment.completed ? "assignmentCompleted" : "assignmentStartNow"));
    }
    if (item) item->setStatusIcon(false);
    // Runs after the status colour was set, since it replaces that colour with a faded one (alpha
    // 150 of 255). The row is still listed and, if not completed, still counts as pending.
    if (!isValid) {
        if (item) item->setInactive();
        if (auto* label = childText(row, "Title")) label->color = Colour32{70, 84, 90, 150}.toColor();
        if (auto* label = childText(row, "Description")) label->color = Colour32{116, 116, 116, 150}.toColor();
        if (auto* label = childText(row, "Status")) label->color = Colour32{237, 187, 12, 150}.toColor();
    }
    // A row without the item component stays in the list but is not tracked. Its title was already
    // stored, so _taskTitleText can be longer than _homeworkOptItemComp, and one index fits both
    // only while each row has the component.
    if (!item) return;
    _homeworkOptItemComp.emplace_back(item);
    if (!assessment.completed) _pendingTasks.push_back({engine::Ref<HomeworkOptionItemComponent>(item), name});
}

// A custom lesson has no completed state here, so it is pending and is counted in this method;
// _render() must not add it again. The count rises once the row exists, even when the item
// component is missing.
void UserAssignmentComponent::_addCustomLesson(const std::string& title, const std::string& lessonID) {
    engine::GameObject* row = _instantiateRow(kCustomLessonOption);
    if (!row) return;
    _taskTitleText.push_back(social::text("customLessonChallengeLabel"));
    setChildText(row, "Title", social::text("customLessonChallengeLabel"));
    setChildText(row, "Description", title);
    auto* item = row->getComponent<HomeworkOptionItemComponent>();
    if (item) {
        item->type = "CUSTOM_LESSON";
        item->categoryID = "CUSTOM";
        item->lessonID = lessonID;
        item->isActive = true;
        item->setStatusIcon(false);
        // setIcon() takes no arguments, so the type, category and lesson are stored on the item
        // before it is called.
        item->setIcon();
    }
    ++_assignmentCount;
    if (!item) return;
    _homeworkOptItemComp.emplace_back(item);
    _pendingTasks.push_back({engine::Ref<HomeworkOptionItemComponent>(item), social::text("customLessonChallengeLabel")});
}

void UserAssignmentComponent::_addHomework(const UserHomeworkDataItemModel& task, int32_t index) {
    engine::GameObject* row = _instantiateRow(kHomeworkOption);
    if (!row) return;
    // A task without a type is handled as an empty string: it gets the game title and an empty
    // description and, matching neither type test, is not folded by either arrow.
    const std::string type = task.assignmentType.value_or("");
    _taskTitleText.push_back(type);
    setChildText(row, "Title",
                 social::text(type.find("LESSON") != std::string::npos ? "lessonChallengeLabel" : "gameChallengeLabel"));
    setChildText(row, "Description", _description(task));
    auto* item = row->getComponent<HomeworkOptionItemComponent>();
    if (item) {
        item->index = index;
        item->type = type;
        item->categoryID = task.categoryID;
        item->lessonID = task.lessonID;
        item->isActive = task.isActive;
        item->setIcon();
    }
    std::string statusText;
    bool overdue = false;
    engine::Text* status = childText(row, "Status");
    // endTime goes into the text as a bare number, so 3 puts "3" in place of {val}. An inactive
    // task skips the due text, takes the incomplete colour and passes true to setStatusIcon().
    if (task.isActive) {
        setChildText(row, "Status/Due",
                     social::replaceAll(social::text("assignmentDueIn"), "{val}", std::to_string(task.endTime)));
        if (status) status->color = toColor(task.isComplete ? complete : pending);
        statusText = social::text(task.isComplete ? "assignmentCompleted" : "assignmentStartNow");
    } else {
        if (status) status->color = toColor(incomplete);
        statusText = social::text("assignmentIncomplete");
        overdue = true;
    }
    if (status) status->setText(" " + statusText);
    if (!item) return;
    item->setStatusIcon(overdue);
    _homeworkOptItemComp.emplace_back(item);
    if (!task.isComplete) _pendingTasks.push_back({engine::Ref<HomeworkOptionItemComponent>(item), type});
}

// Tries three kinds of goal in turn: the single lesson, the category table, then the level list. A
// type found in none gives an empty description. With a category named "Food", "2_LESSONS" uses
// the text LESSONS_2 with {category} set to Food; without a category it uses LESSONS_2_ANY.
std::string UserAssignmentComponent::_description(const UserHomeworkDataItemModel& task) const {
    const std::string type = task.assignmentType.value_or("");
    const std::string categoryID = task.categoryID.value_or("");
    const std::string lessonID = task.lessonID.value_or("");
    // Decided by the id, not by whether the category is found: an id that finds no category still
    // picks the text with a category and fills in an empty name.
    const bool hasCategory = !categoryID.empty();
    std::string categoryName;
    std::string lessonDescription;
    if (hasCategory) {
        LanguageDataManager& content = LanguageDataManager::instance();
        if (auto category = content.getCategoryByID(categoryID, false)) categoryName = category->categoryName;
        if (!lessonID.empty()) {
            if (auto lesson = content.getLessonByID(categoryID, lessonID, false)) lessonDescription = lesson->description;
        }
    }
    if (type == "LESSON") return social::replaceAll(social::text("LESSON"), "{lesson}", lessonDescription);
    for (const auto& rule : kCategoryRules) {
        if (type != rule.type) continue;
        return social::replaceAll(social::text(hasCategory ? rule.withCategory : rule.withoutCategory), "{category}",
                                  categoryName);
    }
    for (const char* level : kLevelTypes) {
        if (type != level) continue;
        const std::string shown = social::text(level);
        // In the fallback below, the inner call removes a placeholder with the blank after it, the
        // outer one a placeholder with no blank after it, such as at the end. Swapped, "a {level}
        // game" would keep two blanks in a row.
        if (hasCategory) return social::replaceAll(shown, "{level}", categoryName);
        // Without a category there is no level to name: the placeholder goes, with its blank.
        return social::replaceAll(social::replaceAll(shown, "{level} ", ""), "{level}", "");
    }
    return "";
}

// Flips each matching row on its own and lets the last one decide the arrow: three visible rows
// are all hidden, lastVisible ends false and the collapsed sprite is shown. With no matching row
// the sprite is the open one. Children without an item component, or of another type, are left
// alone, and a null arrow skips just the sprite.
void UserAssignmentComponent::_toggleRows(engine::Image* arrow, bool (*matches)(const std::string& type)) {
    if (!scroll) return;
    bool visited = false;
    bool lastVisible = true;
    for (engine::Transform* child : scroll->transform()->children()) {
        auto* item = child->gameObject()->getComponent<HomeworkOptionItemComponent>();
        if (!item || !matches(item->type)) continue;
        engine::GameObject* row = child->gameObject();
        row->setActive(!row->activeSelf());
        visited = true;
        lastVisible = row->activeSelf();
    }
    if (arrow) arrow->sprite = (!visited || lastVisible) ? dropdownOpen : dropdownCollapsed;
}

void UserAssignmentComponent::onToggleAssessments(engine::Image* arrow) { _toggleRows(arrow, &isAssessmentRow); }

void UserAssignmentComponent::onToggleTasks(engine::Image* arrow) { _toggleRows(arrow, &isTaskRow); }
