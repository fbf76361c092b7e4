/*
 * Moves the journey through its entry and its exit. Intro hands over to Initialize, which hooks up
 * the footer, looks up the learner's journey and passes on to CategorySelect. On the way out,
 * Outro hands over to Exiting, which unhooks the footer and loads the next scene. That scene is
 * picked from the model's selectedExit, so the value has to be set before Exiting starts.
 * UserDataManager carries the selected category and word across scenes, and some exits clear them
 * first.
 */
#include "app/flows/journey/FSMLearningJourneyFlowStates.h"

#include "app/data/UserDataManager.h"
#include "app/ui/FooterBarComponent.h"
#include "engine/core/Scene.h"

using States = FSMLearningJourneyEnumStates;
using Exits = FSMLearningJourneyModel::LearningJourneyExits;
using Listener = FooterBarComponent::Listener;

// The six listeners are built before the branch, so a removal is described by the same controller,
// method and name as the matching add. A handler put into one branch has to go into the other as
// well, or it stays registered after the journey ends.
void journeyFooterListeners(FSMLearningJourneyController& controller, bool add) {
    FooterBarComponent* footer = controller.model().footerBarComponent().get();
    if (!footer) return;
    using C = FSMLearningJourneyController;
    const Listener home(&controller, &C::onHome, "onHome");
    const Listener scanObject(&controller, &C::onScanObject, "onScanObject");
    const Listener changeLanguage(&controller, &C::onChangeLanguage, "onChangeLanguage");
    const Listener scanPindlets(&controller, &C::onScanPindlets, "onScanPindlets");
    const Listener profile(&controller, &C::onProfileSelect, "onProfileSelect");
    const Listener close(&controller, &C::onCloseSelect, "onCloseSelect");
    if (add) {
        footer->addListenerOnHomeScreenSelect(home);
        footer->addListenerOnScanObjectSelect(scanObject);
        footer->addListenerOnChangeLanguage(changeLanguage);
        footer->addListenerOnScanPindletsSelect(scanPindlets);
        footer->addListenerOnProfileSelect(profile);
        footer->addListenerOnClose(close);
    } else {
        footer->removeListenerOnHomeScreenSelect(home);
        footer->removeListenerOnScanObjectSelect(scanObject);
        footer->removeListenerOnChangeLanguage(changeLanguage);
        footer->removeListenerOnScanPindletsSelect(scanPindlets);
        footer->removeListenerOnProfileSelect(profile);
        footer->removeListenerOnClose(close);
    }
}

void FSMLearningJourneyStateIntro::start() { _controller->stateChange(States::Initialize); }

void FSMLearningJourneyStateInitialize::awake() {
    journeyFooterListeners(*_controller, true);
    auto& user = UserDataManager::instance();
    auto& model = _controller->model();
    const auto languageID = user.journeyLanguageID();
    model.learningJourneyExists() = user.doesJourneyExist(languageID);
    // A learner without a journey in this language leaves here with learningJourneyExists false
    // and without a call to setJourney.
    if (!model.learningJourneyExists() || !user.userData() || !user.userData()->userJourneys) return;
    auto& journeys = user.userData()->userJourneys->journeys;
    // languageID is dereferenced without a test of its own; this line is reached only after
    // doesJourneyExist returned true for it.
    auto found = journeys.find(*languageID);
    if (found == journeys.end()) return;
    _controller->setJourney(found->second);
    // The map can hold a null journey. setJourney still receives it, but the difficulty level then
    // keeps its earlier value.
    if (found->second) user.selectedDifficultyLevel = found->second->difficultyLevel;
}

void FSMLearningJourneyStateInitialize::start() {
    if (auto* footer = _controller->model().footerBarComponent().get()) {
        footer->eventsDispatcher = _controller->model().eventsDispatcher();
    }
    _controller->stateChange(States::CategorySelect);
}

void FSMLearningJourneyStateOutro::_onAnimationComplete() { _controller->stateChange(States::Exiting); }

// Unhooking happens in awake and the scene load in start, so the footer handlers are gone before
// the scene changes.
void FSMLearningJourneyStateExiting::awake() { journeyFooterListeners(*_controller, false); }

void FSMLearningJourneyStateExiting::start() {
    switch (_controller->model().selectedExit) {
        case Exits::toLesson: _goToLesson(); return;
        case Exits::leaderboards: _goToLeaderboards(); return;
        case Exits::settings: _goToSettings(); return;
        case Exits::scanObject: _goToScanObject(); return;
        case Exits::scanPindlets: _goToScanPindlets(); return;
        case Exits::gamezone: _goToGameZone(); return;
        case Exits::reload: _reload(); return;
        case Exits::homework: _goToHomework(); return;
        // Shares the default branch, so a value outside the list also ends at the language screen.
        // It is the model's initial selectedExit too, so leaving without choosing an exit leads
        // here.
        case Exits::languageSelect:
        default: _goToLanguageSelect(); return;
    }
}

// A selectedCategoryID left in place makes CategorySelect skip its list and reopen that category
// when its words are on the device. The exits to language select, settings, both scan scenes and
// reload call this before loadScene; lesson, leaderboards, game zone and homework keep the
// selection.
void FSMLearningJourneyStateExiting::_clearWordPointers() {
    auto& user = UserDataManager::instance();
    user.selectedCategoryID = std::nullopt;
    user.setSelectedWordID(std::nullopt);
    user.selectedWordFileName = std::nullopt;
}

void FSMLearningJourneyStateExiting::_goToLesson() { engine::SceneManager::loadScene("Scene_Lesson"); }

void FSMLearningJourneyStateExiting::_goToLanguageSelect() {
    _clearWordPointers();
    UserDataManager::instance().canExitFromLanguageSelect = true;
    engine::SceneManager::loadScene("Scene_LanguageSelect");
}

void FSMLearningJourneyStateExiting::_goToLeaderboards() { engine::SceneManager::loadScene("Scene_Leaderboard"); }

void FSMLearningJourneyStateExiting::_goToSettings() {
    _clearWordPointers();
    engine::SceneManager::loadScene("Scene_Settings");
}

void FSMLearningJourneyStateExiting::_goToScanObject() {
    _clearWordPointers();
    engine::SceneManager::loadScene("Scene_ScanObject");
}

void FSMLearningJourneyStateExiting::_goToScanPindlets() {
    _clearWordPointers();
    engine::SceneManager::loadScene("Scene_ScanPindlets");
}

void FSMLearningJourneyStateExiting::_goToGameZone() { engine::SceneManager::loadScene("Scene_GameEngine"); }

// Loads the journey's own scene again. With the category cleared first, the next CategorySelect
// builds its list instead of reopening the last category.
void FSMLearningJourneyStateExiting::_reload() {
    _clearWordPointers();
    engine::SceneManager::loadScene("Scene_LearningJourney");
}

void FSMLearningJourneyStateExiting::_goToHomework() { engine::SceneManager::loadScene("Scene_Homework"); }
