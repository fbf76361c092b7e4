/*
 * Drives the assessment from state to state and keeps the learner's progress. The state objects
 * built here receive this controller and share its model: the widgets, the item bank, the current
 * question and the progress maps. An answer enters through onIRTResult, which updates trait,
 * counts and history, saves, and takes the item out of the bank. The completion checks then read
 * those counts and what is left in the bank to decide whether a discipline is still due. Pausing
 * and quitting work on the same model, with the paused flag deciding which way a toggle goes.
 */
#include "app/flows/assessment/FSMAssessmentController.h"

#include <algorithm>

#include "app/flows/assessment/AssessmentHelpVideos.h"
#include "app/flows/assessment/AssessmentText.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/assessment/FSMAssessmentStateHomeScreen.h"
#include "app/flows/assessment/FSMAssessmentStateInChallenge.h"
#include "app/flows/assessment/FSMAssessmentStateLoadWords.h"
#include "app/flows/assessment/FSMAssessmentStatePostChallenge.h"
#include "app/flows/assessment/FSMAssessmentStatePreChallenge.h"
#include "app/flows/assessment/FSMAssessmentStateScreens.h"
#include "app/flows/assessment/FSMAssessmentStates.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/AudioPlayerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"

using Dispatcher = TovikLibs::Generic::EventsDispatcher;

// Builds a new object for each state entered, so nothing held in a state's own fields lasts until
// the next visit; what must last belongs in the model. There is no default case, and a value
// outside the list ends at the null return.
std::shared_ptr<FSMAssessmentController::State> FSMAssessmentController::_stateChange(EnumStates stateCurrent,
                                                                                       EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialize: return std::make_shared<FSMAssessmentStateInitialize>(this, statePrevious);
        case EnumStates::LoadWords: return std::make_shared<FSMAssessmentStateLoadWords>(this, statePrevious);
        case EnumStates::Intro: return std::make_shared<FSMAssessmentStateIntro>(this, statePrevious);
        case EnumStates::HomeScreen: return std::make_shared<FSMAssessmentStateHomeScreen>(this, statePrevious);
        case EnumStates::TestZone: return std::make_shared<FSMAssessmentStateTestZone>(this, statePrevious);
        case EnumStates::PreChallenge: return std::make_shared<FSMAssessmentStatePreChallenge>(this, statePrevious);
        case EnumStates::InChallenge: return std::make_shared<FSMAssessmentStateInChallenge>(this, statePrevious);
        case EnumStates::PostChallenge: return std::make_shared<FSMAssessmentStatePostChallenge>(this, statePrevious);
        case EnumStates::PostDiscipline: return std::make_shared<FSMAssessmentStatePostDiscipline>(this, statePrevious);
        case EnumStates::Results: return std::make_shared<FSMAssessmentStateResults>(this, statePrevious);
        case EnumStates::Outro: return std::make_shared<FSMAssessmentStateOutro>(this, statePrevious);
        case EnumStates::Exiting: return std::make_shared<FSMAssessmentStateExiting>(this, statePrevious);
    }
    return nullptr;
}

// --- Pause, quit, help ---

void FSMAssessmentController::_showPausePanels(bool show) {
    for (auto& panel : model().pausePanels) {
        if (panel) panel->setActive(show);
    }
}

// Toggles first, so the pause takes effect even when there is no dialog to set up. The rest is
// repeated until it succeeds once: it finds the option dialog under the first panel, sets its
// button texts and subscribes onQuit. If the panel, the dialog or its dispatcher is absent, the
// flag stays false and the next press tries again.
void FSMAssessmentController::onPause() {
    auto& m = model();
    _togglePause();
    if (m.pauseListenerAdded || m.pausePanels.empty() || !m.pausePanels[0]) return;
    auto* dialog = m.pausePanels[0]->getComponentInChildren<PopUpDialogControllerOption>(true);
    if (!dialog || !dialog->eventsDispatcher()) return;
    dialog->OverrideButtonText(text("okUnlocalised"), text("cancelUnlocalised"));
    dialog->eventsDispatcher()->listenerAdd(
        Dispatcher::Callback<QuitPressEvent>(this, &FSMAssessmentController::onQuit, "onQuit"));
    // Keeps later presses from subscribing onQuit a second time, which would handle one button
    // press twice.
    m.pauseListenerAdded = true;
}

// Flips the paused flag and brings the panels, the passage audio, the stored pause record and
// analytics into line with it. It works in both directions, so a caller that only wants to resume
// must check the flag first, as onCancelQuit does.
void FSMAssessmentController::_togglePause() {
    auto& m = model();
    m.paused = !m.paused;
    _showPausePanels(m.paused);
    // The long audio of the challenge on screen pauses and resumes with the assessment: a passage that
    // has ended, or was never started, stays silent.
    if (auto* player = engine::GameObject::findObjectOfType<AudioPlayerComponent>()) {
        const bool playing = player->_audioSource && player->_audioSource->isPlaying();
        if (m.paused && playing) {
            player->ToggleAudio();
            // Remembered so that resuming restarts only a passage that this pause stopped.
            m.pauseStoppedPassage = true;
        } else if (!m.paused && m.pauseStoppedPassage) {
            // If the passage is already playing again, another toggle would stop it, so only the
            // flag is cleared.
            if (!playing) player->ToggleAudio();
            m.pauseStoppedPassage = false;
        }
    }
    // The last argument is the inverse of the paused flag: false when pausing, true when resuming.
    // Both directions are saved, while the analytics event below goes out only on pausing.
    _savePause(std::make_shared<UserAssessmentPauseSaveData>(uniqueAssessmentID(), learnerID(), currentDiscipline(),
                                                             !m.paused),
               0);
    if (m.paused && m.analyticsComponent) m.analyticsComponent->onAssessmentPause(assessmentID());
}

// The failures argument counts the attempts that have already failed and starts at 0. The callback
// holds the shared record, so a resend carries the same pause data, even if the learner has
// toggled again since.
void FSMAssessmentController::_savePause(std::shared_ptr<UserAssessmentPauseSaveData> pause, int32_t failures) {
    UserDataManager::instance().saveAssessmentPause(pause, [this] { _onSaveSuccess(); }, [this, pause, failures] {
        if (_mayResend(failures + 1)) _savePause(pause, failures + 1);
    });
}

void FSMAssessmentController::onQuit(const QuitPressEvent& eventData) {
    // The dialog's cancel button carries the "OK" label: it confirms.
    if (eventData.buttonID == PopUpOptionButtons::Cancel) {
        onConfirmQuit();
        return;
    }
    // Any button other than Cancel ends here: the quit is declined and a paused assessment
    // resumes.
    model().selectedExit = FSMAssessmentModel::AssessmentExits::MainMenu;
    onCancelQuit();
}

// Declining to quit carries on with the assessment, as a second press of pause would.
void FSMAssessmentController::onCancelQuit() {
    // Toggling while not paused would start a pause, so in that case the panels are merely hidden.
    if (model().paused) {
        _togglePause();
    } else {
        _showPausePanels(false);
    }
}

// Quits by way of the Outro state. From the test zone no analytics event is sent and no discipline
// is marked; elsewhere the mark also needs a next discipline to be chosen. The panels are hidden
// directly, not through _togglePause, so the paused flag keeps its value and no resume record is
// saved.
void FSMAssessmentController::onConfirmQuit() {
    auto& m = model();
    if (stateCurrent() != EnumStates::TestZone) {
        if (m.analyticsComponent) m.analyticsComponent->onAssessmentQuit(assessmentID(), uniqueAssessmentID(),
                                                                         m.nextChallengeDiscipline);
        // Marks the discipline as started for the home screen's tiles.
        if (m.nextChallengeDiscipline) gradeRecord(*m.nextChallengeDiscipline).startTime = 1;
    }
    _showPausePanels(false);
    stateChange(EnumStates::Outro);
}

// Goes straight to Exiting, without the Outro that onConfirmQuit passes through. The exit is
// chosen before the state change, so the new state can already read it.
void FSMAssessmentController::onGoBack() {
    if (UserDataManager::instance().isAssessmentOnly()) model().selectedExit = FSMAssessmentModel::AssessmentExits::MainMenu;
    stateChange(EnumStates::Exiting);
}

void FSMAssessmentController::onHelp() {
    if (model().helpVideoPath.empty()) return;
    assessment_help::playHelpVideo(model().helpVideoPath);
}

void FSMAssessmentController::setHelpVideoPath(const std::string& path) {
    model().helpVideoPath = path;
    // The help button shows only while there is a video for it to play.
    if (model().helpButton) model().helpButton->setActive(!path.empty());
}

// Switches the canvas between camera and overlay rendering, and does nothing if it is already in
// the wanted mode. The camera is switched on before the canvas starts using it and off only after
// the canvas has left it, so the canvas does not depend on an inactive camera in between.
void FSMAssessmentController::toggleCanvasType(bool useCamera) {
    auto& m = model();
    if (!m.uiCanvas) return;
    if (useCamera) {
        if (m.uiCanvas->renderMode == engine::RenderMode::ScreenSpaceCamera) return;
        if (m.uiCanvasCamera) m.uiCanvasCamera->gameObject()->setActive(true);
        m.uiCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        m.uiCanvas->worldCamera = m.uiCanvasCamera;
        return;
    }
    if (m.uiCanvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return;
    m.uiCanvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    if (m.uiCanvasCamera) m.uiCanvasCamera->gameObject()->setActive(false);
}

void FSMAssessmentController::goToResults() { stateChange(EnumStates::Results); }

void FSMAssessmentController::playCorrectAudio(bool correct) {
    auto& m = model();
    if (!UserDataManager::instance().canPlaySFX() || !m.sfxAudioSource) return;
    const auto& clip = correct ? m.correctAudioClip : m.incorrectAudioClip;
    if (clip) m.sfxAudioSource->playOneShot(clip);
}

// --- Progress ---

void FSMAssessmentController::setDisciplineComplete(const std::string& disciplineID) {
    gradeRecord(disciplineID).completed = true;
}

// Sees only disciplines that have a grade record. With no records the answer is false, and a null
// record counts as not completed.
bool FSMAssessmentController::anyProgressDisciplinesCompleted() const {
    const auto& grades = *model().progressModel.disciplineGrades;
    return std::any_of(grades.begin(), grades.end(), [](const auto& entry) { return entry.second && entry.second->completed; });
}

// Also limited to disciplines with a record. On an empty map all_of yields true, so callers must
// allow for that before the first record exists.
bool FSMAssessmentController::allProgressDisciplinesCompleted() const {
    const auto& grades = *model().progressModel.disciplineGrades;
    return std::all_of(grades.begin(), grades.end(), [](const auto& entry) { return entry.second && entry.second->completed; });
}

// With three records, one completed, one open and one null, the result is 2. A discipline without
// a record is not counted.
int32_t FSMAssessmentController::countProgressDisciplinesRemaining() const {
    const auto& grades = *model().progressModel.disciplineGrades;
    return static_cast<int32_t>(std::count_if(grades.begin(), grades.end(), [](const auto& entry) {
        return !entry.second || !entry.second->completed;
    }));
}

// Searches the whole bank, discipline by discipline and grade by grade. Answered items are erased
// from the bank, so the ID of an item already answered gives null.
std::shared_ptr<AssessmentItemModel> FSMAssessmentController::getItemModel(const std::string& itemID) const {
    if (!model().assessment) return nullptr;
    for (const auto& [disciplineID, grades] : model().assessment->assessmentItems) {
        for (const auto& [gradeID, items] : grades) {
            for (const auto& item : items) {
                if (item && item->itemID == itemID) return item;
            }
        }
    }
    return nullptr;
}

void FSMAssessmentController::removeItemFromAssessment(const std::string& disciplineID, const std::string& gradeID,
                                                       const std::shared_ptr<AssessmentItemModel>& item) {
    if (!model().assessment) return;
    auto& bank = model().assessment->assessmentItems;
    auto grades = bank.find(disciplineID);
    if (grades == bank.end()) return;
    auto items = grades->second.find(gradeID);
    if (items == grades->second.end()) return;
    // Matches by pointer, not by item ID, so the caller must pass the very object that the bank
    // holds. The grade's entry stays even when its list becomes empty, and isDisciplineComplete
    // reads that empty list as nothing left to ask.
    auto found = std::find(items->second.begin(), items->second.end(), item);
    if (found != items->second.end()) items->second.erase(found);
}

FSMAssessmentController::GradeOutcome FSMAssessmentController::gradeOutcome(const std::string& disciplineID,
                                                                            const std::string& gradeID) const {
    // Judges one grade from its answer count and accuracy. Suppose the minimum is 5, the maximum
    // 10 and the threshold 0.7: 4 right of 5 gives 0.8 and passes at once, 3 of 5 gives 0.6 and
    // stays open, and 6 of 10 gives 0.6 and fails. A grade without progress counts as zero
    // answers.
    const auto& progress = *model().progressModel.progressItems;
    int32_t answered = 0;
    int32_t right = 0;
    if (auto grades = progress.find(disciplineID); grades != progress.end()) {
        if (auto grade = grades->second.find(gradeID); grade != grades->second.end() && grade->second) {
            answered = static_cast<int32_t>(grade->second->completedItems.size());
            right = grade->second->correctAnswers;
        }
    }
    const auto& tuning = config();
    // Zero answers give accuracy 0 without a division. The cast matters too: 3 of 4 must be 0.75,
    // where integer division would yield 0.
    const double accuracy = answered == 0 ? 0 : static_cast<double>(right) / answered;
    if (answered >= tuning.minQuestionCount && accuracy >= tuning.accuracyThreshold) return GradeOutcome::Passed;
    if (answered >= tuning.maxQuestionCount && accuracy < tuning.accuracyThreshold) return GradeOutcome::Failed;
    return GradeOutcome::Open;
}

// Two kinds of discipline are told apart. One with markDashboard is complete once its ID is in
// completedLinearDisciplines, and its answers are not looked at. For the others the grades decide,
// and with no progress the discipline is not complete.
bool FSMAssessmentController::isDisciplineComplete(const std::string& id) const {
    auto record = discipline(id);
    const auto& m = model();
    if (record && record->markDashboard) {
        return std::find(m.completedLinearDisciplines.begin(), m.completedLinearDisciplines.end(), id) !=
               m.completedLinearDisciplines.end();
    }
    const auto& progress = *m.progressModel.progressItems;
    auto grades = progress.find(id);
    if (grades == progress.end()) return false;
    bool complete = false;
    for (const auto& [gradeID, counts] : grades->second) {
        switch (gradeOutcome(id, gradeID)) {
            // One failed grade completes the discipline, whatever the other grades say.
            case GradeOutcome::Failed: return true;
            case GradeOutcome::Passed: complete = true; break;
            case GradeOutcome::Open: {
                // An open grade counts as complete only if the bank has no items left for it. Each
                // grade visited overwrites the result of the one before, so without a failed grade
                // the last one visited decides.
                complete = true;
                if (m.assessment) {
                    auto bank = m.assessment->assessmentItems.find(id);
                    if (bank != m.assessment->assessmentItems.end()) {
                        auto items = bank->second.find(gradeID);
                        complete = items == bank->second.end() || items->second.empty();
                    }
                }
                break;
            }
        }
    }
    return complete;
}

// Tells whether the discipline still has questions to put to the learner. The compulsory
// discipline and an empty ID are never due, and a record marked completed settles the matter
// before any counts are read.
bool FSMAssessmentController::isDisciplineDue(const std::string& id) const {
    if (id.empty() || id == DataDefsManager::instance().assessmentDefs.ASSESSMENT_DISCIPLINE_COMPULSORY) return false;
    const auto& grades = *model().progressModel.disciplineGrades;
    if (auto record = grades.find(id); record != grades.end() && record->second && record->second->completed) {
        return false;
    }
    if (!isAbilityEstimated(id)) return !isDisciplineComplete(id);
    // An ability-estimated discipline is judged by the IRT controller alone, not by the grade
    // counts. Without that controller it is not due.
    const auto& irt = model().irtController;
    return irt && !irt->isComplete(id) && !irt->isTraitComplete(id);
}

bool FSMAssessmentController::anyDisciplineDue() const {
    if (!model().assessment) return false;
    const auto& disciplines = model().assessment->disciplines;
    return std::any_of(disciplines.begin(), disciplines.end(),
                       [this](const auto& entry) { return isDisciplineDue(entry.first); });
}

// --- Answers ---

void FSMAssessmentController::onIRTResult(bool correct, const std::string& givenAnswer, bool restoreState,
                                          const std::string& disciplineID, const std::string& gradeID) {
    // Records one answer. With restoreState set, an earlier answer is replayed: the IRT event and
    // the grade update still happen, but counts, history, saving and the item bank are left alone,
    // so nothing is counted twice.
    auto& m = model();
    if (disciplineID == DataDefsManager::instance().assessmentDefs.ASSESSMENT_DISCIPLINE_COMPULSORY) {
        // Compulsory questions are not graded or saved here; the item is only taken out of the
        // bank and logged as an activity.
        if (!restoreState) {
            removeItemFromAssessment(currentDiscipline(), currentGrade(), m.nextChallengeQuestion);
            _trackActivity();
        }
        return;
    }
    const bool estimated = isAbilityEstimated(disciplineID);
    // Sent before the trait is read further down, so the grade and history updates come after the
    // event has been dispatched.
    if (estimated && m.eventsDispatcher()) {
        IRTEvent event;
        event.id = disciplineID;
        event.isCorrect = correct;
        event.isRestoringState = restoreState;
        m.eventsDispatcher()->dispatch(event);
    }
    _updateDisciplineGrades(disciplineID);
    if (restoreState) return;

    const auto& item = m.nextChallengeQuestion;
    const std::string itemID = item ? item->itemID : "";
    const double itemDifficulty = item ? item->difficulty : 0;
    if (estimated && m.irtController) {
        if (auto trait = m.irtController->get(disciplineID)) {
            _updateTraitHistory(disciplineID, itemID, correct, trait->standardError, itemDifficulty,
                                trait->difficultyChangeFactor, trait->numIncorrect, trait->lastAnswerCorrect,
                                trait->reducerCount);
        }
    }
    // Indexing creates the discipline and grade entries on the first answer; the new grade holds a
    // null pointer, hence the check below.
    auto& grades = (*m.progressModel.progressItems)[disciplineID];
    auto& counts = grades[gradeID];
    if (!counts) counts = std::make_shared<AssessmentProgressGradeModel>();
    counts->questionCount += 1;
    (correct ? counts->correctAnswers : counts->incorrectAnswers) += 1;
    auto record = discipline(disciplineID);
    // The answer is appended in the same step as the counters, because gradeOutcome takes the
    // number of answers from this list and the number right from correctAnswers. If the discipline
    // is unknown, the item is stored with applyIRT true and markDashboard false.
    counts->completedItems.push_back(std::make_shared<AssessmentProgressItemModel>(
        itemID, givenAnswer, correct, record ? record->applyIRT : true, record ? record->markDashboard : false));
    gradeRecord(disciplineID).finalTrait = itemDifficulty;
    _saveResults();
    // The model still holds the question after the bank lets go of it, so the item reference stays
    // valid and _trackActivity can read its ID.
    removeItemFromAssessment(currentDiscipline(), currentGrade(), item);
    _trackActivity();
}

void FSMAssessmentController::_updateDisciplineGrades(const std::string& disciplineID) {
    // Disciplines that are not ability-estimated have no trait to copy, so their record is left as
    // it is and none is created.
    if (!isAbilityEstimated(disciplineID) || !model().irtController) return;
    if (auto trait = model().irtController->get(disciplineID)) gradeRecord(disciplineID).finalTrait = trait->currentTraitLevel;
}

void FSMAssessmentController::_updateTraitHistory(const std::string& disciplineID, const std::string& itemID,
                                                  bool correct, double standardError, double itemDifficulty,
                                                  double difficultyChangeFactor, int32_t numIncorrect,
                                                  bool lastAnswerCorrect, int32_t reducerCount) {
    // The trait level and info are looked up here, while the other values come from the caller. If
    // no trait is found both are stored as 0, and the entry is still added, so the history keeps
    // one entry per call.
    auto trait = model().irtController ? model().irtController->get(disciplineID) : nullptr;
    auto entry = std::make_shared<UserAssessmentTraitHistoryModel>();
    entry->trait = trait ? trait->currentTraitLevel : 0;
    entry->info = trait ? trait->info : 0;
    entry->itemID = itemID;
    entry->itemDifficulty = itemDifficulty;
    entry->correct = correct;
    entry->standardError = standardError;
    entry->difficultyChangeFactor = difficultyChangeFactor;
    entry->numIncorrect = numIncorrect;
    entry->lastAnswerCorrect = lastAnswerCorrect;
    entry->reducerCount = reducerCount;
    (*model().progressModel.traitHistory)[disciplineID].push_back(std::move(entry));
}

// Gathers the current progress and the learner and assessment IDs into one record for saving. It
// changes nothing in the model.
std::shared_ptr<UserAssessmentSaveData> FSMAssessmentController::saveData(bool completed, bool itemSave) const {
    const auto& progress = model().progressModel;
    return std::make_shared<UserAssessmentSaveData>(uniqueAssessmentID(), learnerID(),
                                                    completed, false, model().startTime, progress.traitHistory,
                                                    progress.disciplineGrades, progress.progressItems,
                                                    progress.activities, itemSave);
}

// Called after each graded answer that is not a replay. The failure callback passes on a count one
// higher than its own, so the chain of resends ends when _mayResend refuses.
void FSMAssessmentController::_saveResults(int32_t failures) {
    // A resend carries the progress of its own moment.
    UserDataManager::instance().saveAssessmentDiscipline(saveData(false, true), [this] { _onSaveSuccess(); },
                                                         [this, failures] {
                                                             if (_mayResend(failures + 1)) _saveResults(failures + 1);
                                                         });
}

void FSMAssessmentController::_trackActivity() {
    const auto& item = model().nextChallengeQuestion;
    model().progressModel.activities->push_back(
        std::make_shared<AssessmentActivityModel>(currentDiscipline(), currentGrade(), item ? item->itemID : ""));
}

void FSMAssessmentController::_onSaveSuccess() { engine::Debug::log("Assessment Saved"); }

// Takes the number of failures so far, including the latest. If saveResends were 2, failures 1 and
// 2 would each allow a resend and failure 3 would log the error, making three attempts in all.
bool FSMAssessmentController::_mayResend(int32_t failures) {
    if (failures <= saveResends) return true;
    engine::Debug::logError("Assessment Save Failed!");
    return false;
}

// --- Look-ups ---

std::shared_ptr<UserAssessmentModel> FSMAssessmentController::selectedUserAssessment() const {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userTasks || !data->userTasks->assessmentData) return nullptr;
    const auto& list = data->userTasks->assessmentData->assessments;
    const int32_t index = model().selectedAssessment;
    // The index was copied at the start, so it is checked against the list as it is now; an index
    // out of range yields null.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

std::string FSMAssessmentController::uniqueAssessmentID() const {
    auto selected = selectedUserAssessment();
    return selected ? selected->uniqueAssessmentID : "";
}

std::string FSMAssessmentController::assessmentID() const {
    return model().assessment ? model().assessment->assessmentID : "";
}

// Returns null both when no assessment is loaded and when the ID is unknown, so callers must test
// the result.
std::shared_ptr<AssessmentDisciplineModel> FSMAssessmentController::discipline(const std::string& id) const {
    if (!model().assessment) return nullptr;
    const auto& disciplines = model().assessment->disciplines;
    auto found = disciplines.find(id);
    return found == disciplines.end() ? nullptr : found->second;
}

// An unknown discipline counts as not estimated and is therefore judged by its grade counts.
bool FSMAssessmentController::isAbilityEstimated(const std::string& id) const {
    auto record = discipline(id);
    return record && record->applyIRT;
}

const AssessmentConfig& FSMAssessmentController::config() const {
    // The defaults are static because a reference is returned; it must stay valid after the call
    // when the assessment brings no config of its own.
    static const AssessmentConfig defaults;
    const auto& assessment = model().assessment;
    return assessment && assessment->assessmentConfig ? *assessment->assessmentConfig : defaults;
}

// Returns the record for writing and creates it if it is missing, so the reference is always
// usable. Even a plain look-up adds an entry, which then counts as remaining in
// countProgressDisciplinesRemaining; finalTrait below reads without adding one.
UserAssessmentDisciplineGradeModel& FSMAssessmentController::gradeRecord(const std::string& disciplineID) {
    auto& record = (*model().progressModel.disciplineGrades)[disciplineID];
    if (!record) {
        record = std::make_shared<UserAssessmentDisciplineGradeModel>();
        record->id = disciplineID;
    }
    return *record;
}

double FSMAssessmentController::finalTrait(const std::string& disciplineID) const {
    const auto& grades = *model().progressModel.disciplineGrades;
    auto found = grades.find(disciplineID);
    // A missing or null record reads as 0, the same value that a stored trait of 0 gives.
    return found == grades.end() || !found->second ? 0 : found->second->finalTrait;
}

std::string FSMAssessmentController::text(const std::string& id) const {
    return AssessmentText::get(id);
}

std::string FSMAssessmentController::learnerID() {
    const auto& data = UserDataManager::instance().userData();
    // The profile's user ID is optional, so a missing profile and a profile without an ID give the
    // same fallback.
    return data && data->userProfile ? data->userProfile->userID.value_or("") : "";
}
