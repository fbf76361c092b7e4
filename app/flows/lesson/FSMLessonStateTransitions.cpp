/*
 * Holds the lesson's short-lived states: intro and outro pass straight on to the next state, and
 * exiting loads the scene that matches the chosen exit.
 */
#include "app/flows/lesson/FSMLessonStateTransitions.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Scene.h"

void FSMLessonStateIntro::start() { _controller->stateChange(FSMLessonStates::PreChallenge); }

void FSMLessonStateOutro::start() { _controller->stateChange(FSMLessonStates::Exiting); }

// LearningJourney shares the default branch, so a value without its own case also leads to the
// journey. The result points to a string literal and needs no freeing.
const char* FSMLessonStateExiting::sceneOf(FSMLessonModel::lessonExits exit) {
    using Exits = FSMLessonModel::lessonExits;
    switch (exit) {
        case Exits::LanguageSelect: return "Scene_LanguageSelect";
        case Exits::Profile: return "Scene_Leaderboard";
        case Exits::Tasks: return "Scene_Homework";
        case Exits::GameEngine: return "Scene_GameEngine";
        case Exits::LearningJourney:
        default: return "Scene_LearningJourney";
    }
}

void FSMLessonStateExiting::start() {
    auto& model = _controller->model();
    auto& users = UserDataManager::instance();
    if (model.selectedExit == FSMLessonModel::lessonExits::LanguageSelect) users.returnToLanguageSelect = true;
    if (users.selectedCategoryID == DataDefsManager::instance().lessonChallengeDefs.customLessonID) {
        users.selectedCategoryID.reset();
        users.selectedLessonID.reset();
        users.selectedLessonIsCustom = false;
        // Back to the journey rather than into the custom category; the games stay the games.
        if (model.selectedExit != FSMLessonModel::lessonExits::GameEngine) {
            model.selectedExit = FSMLessonModel::lessonExits::LearningJourney;
        }
    }
    // Comes last because the custom lesson branch may have replaced the exit: a custom lesson left
    // with Profile loads Scene_LearningJourney, not Scene_Leaderboard.
    engine::SceneManager::loadScene(sceneOf(model.selectedExit));
}
