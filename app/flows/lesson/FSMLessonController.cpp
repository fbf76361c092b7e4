/*
 * Creates the state object for each step of the lesson and settles how the learner leaves it.
 * Requests from the header or the navigation bar go through a quit pop-up, except on the results,
 * while goToGames skips that dialog. These ways out end in onExit, which moves the flow to Outro.
 * goToChallenge fills the model before it switches state, because the controller and its states
 * share their data through that model. The look-ups at the end turn missing user or lesson data
 * into empty strings or null.
 */
#include "app/flows/lesson/FSMLessonController.h"

#include <algorithm>
#include <stdexcept>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/FSMLessonStateInChallenge.h"
#include "app/flows/lesson/FSMLessonStateInitialize.h"
#include "app/flows/lesson/FSMLessonStateLoadWords.h"
#include "app/flows/lesson/FSMLessonStatePostChallenge.h"
#include "app/flows/lesson/FSMLessonStatePreChallenge.h"
#include "app/flows/lesson/FSMLessonStateResults.h"
#include "app/flows/lesson/FSMLessonStateTransitions.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/NavigationBarComponent.h"
#include "engine/core/GameObject.h"

namespace {

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// Resets the custom flag together with the ID it describes. Both ways out through the header use
// this: straight from the results, or after a confirmed quit.
void clearSelectedLesson() {
    auto& users = UserDataManager::instance();
    users.selectedLessonID.reset();
    users.selectedLessonIsCustom = false;
}

}  // namespace

// Builds a fresh state object for every change, so nothing kept inside a state survives re-entry;
// lasting data belongs in the model. A new enum value needs a case here, otherwise it falls
// through to the null return.
std::shared_ptr<FSMLessonController::State> FSMLessonController::_stateChange(EnumStates stateCurrent,
                                                                              EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialize: return std::make_shared<FSMLessonStateInitialize>(this, statePrevious);
        case EnumStates::LoadWords: return std::make_shared<FSMLessonStateLoadWords>(this, statePrevious);
        case EnumStates::Intro: return std::make_shared<FSMLessonStateIntro>(this, statePrevious);
        case EnumStates::PreChallenge: return std::make_shared<FSMLessonStatePreChallenge>(this, statePrevious);
        case EnumStates::InChallenge: return std::make_shared<FSMLessonStateInChallenge>(this, statePrevious);
        case EnumStates::PostChallenge: return std::make_shared<FSMLessonStatePostChallenge>(this, statePrevious);
        case EnumStates::Results: return std::make_shared<FSMLessonStateResults>(this, statePrevious);
        case EnumStates::Outro: return std::make_shared<FSMLessonStateOutro>(this, statePrevious);
        case EnumStates::Exiting: return std::make_shared<FSMLessonStateExiting>(this, statePrevious);
    }
    return nullptr;
}

void FSMLessonController::onExitFromHeader() {
    // On the results there is no lesson left to abandon, so the exit needs no confirmation.
    if (stateCurrent() == EnumStates::Results) {
        clearSelectedLesson();
        onExit();
        return;
    }
    auto& popUp = model().quitPopUp;
    // Without a pop-up nobody can confirm, so the request is dropped and the lesson goes on.
    if (!popUp) return;
    popUp->gameObject()->setActive(true);
    popUp->setText(text("LQuitHeader"), text("LQuitBody"));
    popUp->OverrideButtonText(text("ok"), text("cancel"));
    _listenToQuitPopUp(true);
}

void FSMLessonController::_listenToQuitPopUp(bool listen) {
    auto& popUp = model().quitPopUp;
    // The flag keeps at most one registration: pressing the header again while the dialog is open
    // does not add a second handler, which would run the quit twice.
    if (!popUp || !popUp->eventsDispatcher() || listen == _quitListening) return;
    const TovikLibs::Generic::EventsDispatcher::Callback<QuitPressEvent> handler(
        this, &FSMLessonController::_onQuitPopUp, "_onQuitPopUp");
    if (listen) {
        popUp->eventsDispatcher()->listenerAdd(handler);
    } else {
        popUp->eventsDispatcher()->listenerRemove(handler);
    }
    _quitListening = listen;
}

void FSMLessonController::_onQuitPopUp(const QuitPressEvent& eventData) {
    // One showing of the dialog takes one answer; onExitFromHeader subscribes again the next time.
    _listenToQuitPopUp(false);
    auto& model = this->model();
    // The dialog's labels are swapped: the button labelled "OK" reports Cancel and confirms.
    if (eventData.buttonID != PopUpOptionButtons::Cancel) {
        if (model.quitPopUp) model.quitPopUp->gameObject()->setActive(false);
        return;
    }
    if (model.analyticsComponent) {
        // A quit before any challenge was chosen is reported with "None" in place of an empty ID.
        model.analyticsComponent->onLessonQuit(journeyLanguageID(), selectedCategoryID(), lessonID(),
                                               model.selectedChallengeID.empty() ? "None" : model.selectedChallengeID);
    }
    clearSelectedLesson();
    if (model.quitPopUp) model.quitPopUp->gameObject()->setActive(false);
    onExit();
}

// Repeated requests do no harm, because a flow already in Outro or Exiting ignores them. A refused
// state change is retried through stepHost, and the retry passes the same check again.
void FSMLessonController::onExit() {
    if (stateCurrent() == EnumStates::Outro || stateCurrent() == EnumStates::Exiting) return;
    try {
        stateChange(EnumStates::Outro);
    } catch (const std::logic_error&) {
        // The state entered in this frame has not started yet; leave on the next frame instead.
        if (stepHost) stepHost->invoke("onExit", 0, [this] { onExit(); });
    }
}

// Leaves without the quit pop-up and keeps the selected lesson in the user data. The destination
// is written before onExit, so it is already in the model when the state changes.
void FSMLessonController::goToGames() {
    auto& users = UserDataManager::instance();
    const std::string& tutorial = DataDefsManager::instance().tutorialDefs.gamesUnlockedPrompt;
    // The check keeps a prompt that is already complete from being completed a second time.
    if (!users.isTutorialComplete(tutorial)) users.onTutorialComplete(tutorial, [] {}, true, false);
    model().goToGames = true;
    model().selectedExit = FSMLessonModel::lessonExits::GameEngine;
    onExit();
}

void FSMLessonController::goToChallenge(std::shared_ptr<WordDataModel> nextWord,
                                        std::shared_ptr<LessonProgressDataModel> wordProgress,
                                        const std::string& nextChallenge) {
    auto& model = this->model();
    // A missing word becomes an empty model rather than null, so the challenge can read
    // currentWordData without a null check.
    model.currentWordData = nextWord ? std::move(nextWord) : std::make_shared<WordDataModel>();
    model.validChallenges = std::move(wordProgress);
    model.selectedChallengeID = nextChallenge;
    // Comes last, so that the state created by the change finds the word, its progress and the
    // challenge ID in the model.
    stateChange(EnumStates::InChallenge);
}

void FSMLessonController::toggleCanvasType(bool useCamera) {
    if (model().uiCanvasCamera) model().uiCanvasCamera->setActive(useCamera);
}

// Looks through the lesson's whole challenge list, whereas isLandscapeChallenge tests only the one
// now selected; a lesson can pass the first test while its current challenge fails the second.
bool FSMLessonController::isLandscapeLesson() const {
    const auto& list = model().wordChallengeList;
    return std::find(list.begin(), list.end(), "CHALLENGE_46") != list.end();
}

bool FSMLessonController::isLandscapeChallenge() const { return model().selectedChallengeID == "CHALLENGE_46"; }

void FSMLessonController::onNavigation(int32_t navItem) {
    using Exits = FSMLessonModel::lessonExits;
    switch (static_cast<NavItems>(navItem)) {
        case NavItems::Profile: model().selectedExit = Exits::Profile; break;
        case NavItems::Tasks: model().selectedExit = Exits::Tasks; break;
        case NavItems::LanguageSelect: model().selectedExit = Exits::LanguageSelect; break;
        // Any other value, including a number outside the enum, leads to the learning journey.
        default: model().selectedExit = Exits::LearningJourney; break;
    }
    onExitFromHeader();
}

std::string FSMLessonController::journeyLanguageID() {
    return UserDataManager::instance().journeyLanguageID().value_or("");
}

std::string FSMLessonController::selectedCategoryID() {
    return UserDataManager::instance().selectedCategoryID.value_or("");
}

std::string FSMLessonController::lessonID() const {
    return model().selectedLessonData ? model().selectedLessonData->lessonID : "";
}

bool FSMLessonController::isPhonicsCategory() const {
    return LanguageDataManager::instance().isPhonicsCategory(selectedCategoryID());
}

// Gives null for an absent or empty ID, for words not loaded yet and for an unknown ID, so callers
// can use the result as a test for playable tip audio.
std::shared_ptr<WordDataModel> FSMLessonController::lessonWord(const std::optional<std::string>& wordID) const {
    if (!wordID || wordID->empty() || !model().words) return nullptr;
    auto found = model().words->find(*wordID);
    return found == model().words->end() ? nullptr : found->second;
}
