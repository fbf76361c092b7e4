/*
 * Turns a homework row's task type into an icon and into a destination scene. A tap goes through
 * routeOf to one handler: assessments and custom lessons store their selection and load a scene at
 * once, while lessons and games first make sure that the store has a record of the category. After
 * that, the presence of word data helps decide between opening the task itself and going to the
 * journey scene with the homework flag set. Selections travel in the shared UserDataManager, so
 * they are written before the scene is loaded.
 */
#include "app/flows/social/HomeworkOptionItemComponent.h"

#include <array>
#include <string_view>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace {

enum class Route { Assessment, CustomLesson, Lesson, Game, None };

// Types are matched whole, not by prefix. The array size has to equal the number of entries: spare
// slots would be empty views, and an empty type would then count as a lesson.
constexpr std::array<std::string_view, 17> kLessonTypes = {
    "CATEGORY",        "LESSON",          "1_LESSON",        "2_LESSONS",       "3_LESSONS",        "4_LESSONS",
    "LESSON_70",       "LESSON_80",       "LESSON_90",       "LESSON_100",      "LESSON_LEVEL",     "LESSONS_2_LEVEL",
    "LESSONS_3_LEVEL", "LESSONS_4_LEVEL", "LESSON_70_LEVEL", "LESSON_80_LEVEL", "LESSON_90_LEVEL"};
constexpr std::array<std::string_view, 8> kGameTypes = {"GAME_20",       "GAME_30",       "GAME_40",
                                                        "GAME_50",       "GAME_20_LEVEL", "GAME_30_LEVEL",
                                                        "GAME_40_LEVEL", "GAME_50_LEVEL"};

template <size_t N>
bool listed(const std::array<std::string_view, N>& types, const std::string& type) {
    for (std::string_view t : types) {
        if (t == type) return true;
    }
    return false;
}

Route routeOf(const std::string& type) {
    if (type == "ASSESSMENT") return Route::Assessment;
    if (type == "CUSTOM_LESSON") return Route::CustomLesson;
    if (listed(kLessonTypes, type)) return Route::Lesson;
    if (listed(kGameTypes, type)) return Route::Game;
    return Route::None;
}

bool inJourneyScene() {
    engine::Scene* scene = engine::SceneManager::activeScene();
    return scene && scene->name() == "Scene_LearningJourney";
}

// The journey leaves through its reload exit and loads itself again.
void reloadJourney() {
    if (auto* journey = engine::GameObject::findObjectOfType<FSMLearningJourneyComponent>()) {
        journey->controller().onReload();
    }
}

}  // namespace

void HomeworkOptionItemComponent::setIcon() {
    if (!taskIcon) return;
    std::shared_ptr<engine::Sprite> icon;
    // This works by substring, so the order matters: CUSTOM_LESSON also contains LESSON and must
    // be tested first. With no match the sprite stays as it was.
    if (type.find("ASSESSMENT") != std::string::npos) {
        icon = assessmentIcon;
    } else if (type.find("CUSTOM_LESSON") != std::string::npos) {
        icon = taskCustomLessonIcon;
    } else if (type.find("LESSON") != std::string::npos) {
        icon = taskLessonIcon;
    } else if (type.find("GAME") != std::string::npos) {
        icon = taskGameIcon;
    } else {
        return;
    }
    taskIcon->sprite = icon;
}

void HomeworkOptionItemComponent::setStatusIcon(bool overdue) {
    if (statusIcon) statusIcon->sprite = overdue ? taskOverdueIcon : taskIncompleteIcon;
}

void HomeworkOptionItemComponent::setInactive() {
    // Stops taps on the button only; a direct call to onClick still goes through, and isActive is
    // left alone.
    if (auto* button = gameObject()->getComponent<engine::Button>()) button->interactable = false;
}

void HomeworkOptionItemComponent::onClick() {
    switch (routeOf(type)) {
        case Route::Assessment: onAssessment(); break;
        case Route::CustomLesson: onCustomLesson(); break;
        case Route::Lesson: onLesson(); break;
        case Route::Game: onGame(); break;
        case Route::None: engine::Debug::log("Couldn't find assciated assignment type"); break;
    }
}

void HomeworkOptionItemComponent::onAssessment() {
    UserDataManager::instance().selectedAssessmentIndex = index;
    engine::SceneManager::loadScene("Scene_Assessment");
}

void HomeworkOptionItemComponent::onCustomLesson() {
    UserDataManager& store = UserDataManager::instance();
    store.selectedCategoryID = categoryID;
    store.selectedLessonID = lessonID;
    store.selectedLessonIsCustom = true;
    engine::SceneManager::loadScene("Scene_LearningJourney");
}

void HomeworkOptionItemComponent::onLesson() { _routeToCategory(&HomeworkOptionItemComponent::_goToLesson); }

void HomeworkOptionItemComponent::onGame() { _routeToCategory(&HomeworkOptionItemComponent::_goToGame); }

// `next` runs at once when the category is known, and otherwise from the callback of
// updateCategoryData. The Ref is there because the row may be gone by then, in which case the task
// is not opened. A task without a category goes to the journey with no selection changed.
void HomeworkOptionItemComponent::_routeToCategory(void (HomeworkOptionItemComponent::*next)()) {
    if (!categoryID) {
        engine::SceneManager::loadScene("Scene_LearningJourney");
        return;
    }
    UserDataManager& store = UserDataManager::instance();
    store.selectedCategoryID = categoryID;
    if (store.doesCategoryExist(categoryID)) {
        (this->*next)();
        return;
    }
    auto record = std::make_shared<UserCategoryDataModel>();
    record->categoryID = *categoryID;
    engine::Ref<HomeworkOptionItemComponent> self(this);
    store.updateCategoryData(record, [self, next] {
        if (self) (self.get()->*next)();
    });
}

void HomeworkOptionItemComponent::_goToLesson() {
    const std::string category = categoryID.value_or("");
    UserDataManager& store = UserDataManager::instance();
    // Both are needed: with word data but no lessonID the learner still goes to the journey.
    if (LanguageDataManager::instance().hasWordData(category) && lessonID) {
        store.selectedLessonID = lessonID;
        engine::SceneManager::loadScene("Scene_Lesson");
    } else if (inJourneyScene()) {
        reloadJourney();
        // Set after the reload call, so the flag is raised when this method ends whatever onReload
        // does to it.
        store.setHomeworkFlag(true, categoryID);
    } else {
        // Set before the load, so the flag is in place for the new scene.
        store.setHomeworkFlag(true, categoryID);
        engine::SceneManager::loadScene("Scene_LearningJourney");
    }
}

void HomeworkOptionItemComponent::_goToGame() {
    const std::string category = categoryID.value_or("");
    UserDataManager& store = UserDataManager::instance();
    // A game needs only the category's words and no lesson; _routeToCategory has already stored
    // the category.
    if (LanguageDataManager::instance().hasWordData(category)) {
        engine::SceneManager::loadScene("Scene_GameEngine");
        return;
    }
    // Raised before either way out, and once more after a reload in case onReload changed it.
    store.setHomeworkFlag(true, categoryID);
    if (inJourneyScene()) {
        reloadJourney();
        store.setHomeworkFlag(true, categoryID);
    } else {
        engine::SceneManager::loadScene("Scene_LearningJourney");
    }
}
