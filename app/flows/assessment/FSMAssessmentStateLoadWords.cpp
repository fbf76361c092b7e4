/*
 * Works in two steps over the shared model. awake() filters the item bank, then loads the saved
 * history into progressModel, then builds the IRTModule from it; each step reads what the one
 * before left. start() checks that history and asks for the Intro state, or shows the error
 * pop-up, whose button leads to the main menu exit.
 */
#include "app/flows/assessment/FSMAssessmentStateLoadWords.h"

#include <set>
#include <string>
#include <vector>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/core/GameObject.h"

namespace {

// The largest information an item can give (at a target equal to its difficulty).
constexpr double largestItemInformation = 0.25;

}  // namespace

void FSMAssessmentStateLoadWords::awake() { _validateItems(); }

// An item stays only if its first question names a challenge that the definitions accept; later
// questions are not looked at. The progress model must come before the ability module, which
// dereferences its maps.
void FSMAssessmentStateLoadWords::_validateItems() {
    auto& assessment = *_controller->model().assessment;
    const auto& defs = DataDefsManager::instance();
    for (auto& [disciplineID, grades] : assessment.assessmentItems) {
        for (auto& [gradeID, items] : grades) {
            // Walks backwards, since erasing moves later items down and a forward index would skip
            // one. Three items are visited as 2, 1, 0; an empty list fails the test at once.
            for (size_t i = items.size(); i-- > 0;) {
                const auto& item = items[i];
                const bool usable = item && !item->questions.empty() && item->questions.front() &&
                                    !item->questions.front()->challengeID.empty() &&
                                    defs.isValidAssessmentChallenge(item->questions.front()->challengeID);
                if (!usable) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    _initProgressModel();
    _initIRTModule();
}

void FSMAssessmentStateLoadWords::_initProgressModel() {
    auto& model = _controller->model();
    auto selected = _controller->selectedUserAssessment();
    // The maps are shared with the selected assignment, not copied, so later writes through the
    // progress model reach it too. Empty maps replace missing ones because the following steps
    // dereference them.
    auto history = selected ? selected->traitHistory : std::make_shared<AssessmentTraitHistoryMap>();
    auto disciplineGrades = selected ? selected->disciplineGrades : std::make_shared<AssessmentDisciplineGradeMap>();
    if (!history) history = std::make_shared<AssessmentTraitHistoryMap>();
    if (!disciplineGrades) disciplineGrades = std::make_shared<AssessmentDisciplineGradeMap>();

    auto progressItems = std::make_shared<AssessmentAnsweredItemsMap>();
    const auto& assessment = *model.assessment;
    for (const auto& [disciplineID, discipline] : assessment.disciplines) {
        // Made before any grade is looked at, so an ability discipline without answers is still a
        // key, which the pre-challenge state needs to find it.
        auto& grades = (*progressItems)[disciplineID];
        const auto answers = history->find(disciplineID);
        for (const auto& [gradeID, grade] : assessment.grades) {
            auto counts = std::make_shared<AssessmentProgressGradeModel>();
            if (answers != history->end()) {
                // Every grade carries the counts of the whole history.
                for (const auto& entry : answers->second) {
                    if (!entry) continue;
                    // Five answers, three of them correct, give each grade a questionCount of 5
                    // with 3 correct, 2 incorrect and five completed items.
                    counts->questionCount += 1;
                    (entry->correct ? counts->correctAnswers : counts->incorrectAnswers) += 1;
                    counts->completedItems.push_back(std::make_shared<AssessmentProgressItemModel>(
                        entry->itemID.value_or(""), "", entry->correct, false, false));
                }
                grades.insertOrAssign(gradeID, counts);
            } else if (discipline && discipline->applyIRT) {
                continue;
            } else {
                grades.insertOrAssign(gradeID, counts);
            }
        }
    }
    model.progressModel.progressItems = progressItems;
    model.progressModel.traitHistory = history;
    model.progressModel.disciplineGrades = disciplineGrades;
}

void FSMAssessmentStateLoadWords::_initIRTModule() {
    auto& model = _controller->model();
    model.irtController = std::make_shared<IRTModule>();
    if (model.eventsDispatcher()) TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(model.eventsDispatcher());
    model.setEventsDispatcher(TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("AssessmentEvents"));
    // The callback holds a plain pointer, so the module has to stay alive while this dispatcher
    // can still send events.
    model.eventsDispatcher()->listenerAdd(TovikLibs::Generic::EventsDispatcher::Callback<IRTEvent>(
        model.irtController.get(), &IRTModule::onItemResponse, "onItemResponse"));

    const auto& tuning = _controller->config();
    const auto& history = *model.progressModel.traitHistory;
    // Only a saved grade record tells a level reached; the records made below for fresh disciplines do not.
    std::set<std::string> savedRecords;
    for (const auto& [disciplineID, record] : *model.progressModel.disciplineGrades) {
        if (record) savedRecords.insert(disciplineID);
    }
    std::vector<IRTModel> models;
    for (const auto& [disciplineID, discipline] : model.assessment->disciplines) {
        if (discipline && discipline->applyIRT) {
            // The values for a discipline with no answers. Otherwise the last answer restores the
            // level, factor and counters, while the information is summed over the whole history.
            double level = tuning.startingTrait;
            double factor = 1.0;
            double totalInfo = 0;
            int32_t numIncorrect = 0;
            int32_t reducerCount = 0;
            auto answers = history.find(disciplineID);
            if (answers != history.end() && !answers->second.empty() && answers->second.back()) {
                const auto& last = *answers->second.back();
                level = last.trait;
                factor = last.difficultyChangeFactor;
                numIncorrect = last.numIncorrect;
                reducerCount = last.reducerCount;
                for (const auto& entry : answers->second) {
                    if (!entry) continue;
                    // Answered items leave the bank so that they are not served twice. One no
                    // longer found still counts: saved values of 0.25 and 0.16 total 0.41.
                    if (auto item = _controller->getItemModel(entry->itemID.value_or(""))) {
                        _controller->removeItemFromAssessment(disciplineID, item->assessmentGrade, item);
                    }
                    totalInfo += entry->info;
                }
            }
            models.emplace_back(disciplineID, level, tuning.standardError, factor, totalInfo, reducerCount,
                                numIncorrect);
            continue;
        }
        auto& record = _controller->gradeRecord(disciplineID);
        // Raises saved levels that have moved off the start. With a start of 1 and a buffer of
        // 0.5, a saved 3 becomes 3.5 and a saved 1 stays.
        if (savedRecords.contains(disciplineID) && tuning.startingTrait != record.finalTrait) {
            record.finalTrait += tuning.linkedDisciplinesBuffer;
        }
        // Items below the level a discipline has reached are not served again.
        std::vector<std::shared_ptr<AssessmentItemModel>> below;
        // Gathered first and removed afterwards, because removal changes the lists being walked.
        for (const auto& [bankDiscipline, grades] : model.assessment->assessmentItems) {
            for (const auto& [gradeID, items] : grades) {
                for (const auto& item : items) {
                    // At a level of 3.5 an item of difficulty 3.4 goes and one of 3.5 stays.
                    if (item && savedRecords.contains(item->discipline) &&
                        item->difficulty < _controller->finalTrait(item->discipline)) {
                        below.push_back(item);
                    }
                }
            }
        }
        for (const auto& item : below) _controller->removeItemFromAssessment(item->discipline, item->assessmentGrade, item);
    }
    model.irtController->init(models, tuning.baseDifficultyChangeFactor);

    // Comes after init(), so the module already holds the restored models when the controller gets
    // each last answer.
    for (const auto& [disciplineID, discipline] : model.assessment->disciplines) {
        if (!discipline || !discipline->applyIRT) continue;
        auto answers = history.find(disciplineID);
        if (answers == history.end() || answers->second.empty() || !answers->second.back()) continue;
        _controller->onIRTResult(answers->second.back()->correct, "", true, disciplineID, "");
    }
}

// A false result has already been reported and the assignment invalidated. Without saved answers
// only the configured minimum is tested: at 0.3, above the 0.25 an item can give, the ability rule
// of the pre-challenge state would find no candidate.
bool FSMAssessmentStateLoadWords::_assessmentDataIsValid() {
    const std::string unique = _controller->uniqueAssessmentID();
    const auto& history = *_controller->model().progressModel.traitHistory;
    bool anyEntries = false;
    for (const auto& [disciplineID, answers] : history) anyEntries = anyEntries || !answers.empty();
    if (!anyEntries) {
        if (_controller->config().information <= largestItemInformation) return true;
        _sendMixpanelEvent(unique, "default", "information");
        _invalidateAssessment(unique);
        return false;
    }
    for (const auto& [disciplineID, answers] : history) {
        for (size_t i = 0; i < answers.size(); ++i) {
            const auto& entry = answers[i];
            if (!entry) continue;
            // Information of 0.3 fails at any position and exactly 0.25 passes. Zero information
            // with zero difficulty fails only as the first entry; the same pair at index 1 is
            // accepted.
            const bool impossible = entry->info > largestItemInformation;
            const bool blankStart = i == 0 && entry->info == 0 && entry->itemDifficulty == 0;
            if (impossible || blankStart) {
                _sendMixpanelEvent(unique, disciplineID, "information");
                _invalidateAssessment(unique);
                return false;
            }
        }
    }
    return true;
}

// A missing assignment is tested first because the data check would not notice it: awake() then
// leaves an empty history, which can pass.
void FSMAssessmentStateLoadWords::start() {
    // An index that names no assignment has nothing to show: the same error, nothing to invalidate.
    if (!_controller->selectedUserAssessment()) {
        _showValidationError();
        return;
    }
    if (_assessmentDataIsValid()) {
        _controller->stateChange(FSMAssessmentStates::Intro);
        return;
    }
    _showValidationError();
}

void FSMAssessmentStateLoadWords::_showValidationError() {
    auto& popUp = _controller->model().validationErrorPopUp;
    if (!popUp) {
        // Nothing to show the error on: leave as the pop-up's button would.
        _controller->model().selectedExit = FSMAssessmentModel::AssessmentExits::MainMenu;
        _controller->stateChange(FSMAssessmentStates::Exiting);
        return;
    }
    popUp->gameObject()->setActive(true);
    _listenToErrorPopUp(true);
    popUp->setText(_controller->text("assessmentValidationErrorHeader"), _controller->text("assessmentValidationErrorBody"));
}

void FSMAssessmentStateLoadWords::_listenToErrorPopUp(bool listen) {
    auto& popUp = _controller->model().validationErrorPopUp;
    if (!popUp || !popUp->eventsDispatcher()) return;
    // One callback serves both calls, so the removal names exactly what was added.
    TovikLibs::Generic::EventsDispatcher::Callback<ErrorPressEvent> listener(
        this, &FSMAssessmentStateLoadWords::_onValidationErrorResponse, "_onValidationErrorResponse");
    if (listen) {
        popUp->eventsDispatcher()->listenerAdd(listener);
    } else {
        popUp->eventsDispatcher()->listenerRemove(listener);
    }
}

void FSMAssessmentStateLoadWords::_onValidationErrorResponse(const ErrorPressEvent& /*eventData*/) {
    // Stops listening first, so a second press cannot ask for the exit again.
    _listenToErrorPopUp(false);
    _controller->model().selectedExit = FSMAssessmentModel::AssessmentExits::MainMenu;
    _controller->stateChange(FSMAssessmentStates::Exiting);
}

void FSMAssessmentStateLoadWords::_sendMixpanelEvent(const std::string& uniqueAssessmentID,
                                                     const std::string& discipline, const std::string& parameterName) {
    if (auto& analytics = _controller->model().analyticsComponent) {
        analytics->onAssessmentValidationIssue(uniqueAssessmentID, discipline, parameterName);
    }
}

void FSMAssessmentStateLoadWords::_invalidateAssessment(const std::string& uniqueAssessmentID) {
    // Both callbacks are empty: the error is shown without waiting for the outcome, which changes
    // nothing here.
    UserDataManager::instance().invalidateAssessment(FSMAssessmentController::learnerID(), uniqueAssessmentID,
                                                     [] {}, [] {});
}
