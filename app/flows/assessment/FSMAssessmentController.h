#pragma once
// The assessment's state machine: the factory of its twelve states, pause and quit, help, the
// progress look-ups, the completion tests, and the recording and saving of each answer.

#include <cstdint>
#include <memory>
#include <string>

#include "app/flows/assessment/FSMAssessmentModel.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/EnumNames.h"
#include "app/ui/PopUpDialogControllers.h"

enum class FSMAssessmentStates : int32_t {
    Initialize = 0,
    LoadWords = 1,
    Intro = 2,
    HomeScreen = 3,
    TestZone = 4,
    PreChallenge = 5,
    InChallenge = 6,
    PostChallenge = 7,
    PostDiscipline = 8,
    Results = 9,
    Outro = 10,
    Exiting = 11
};
TOVIK_ENUM_NAMES(FSMAssessmentStates, Initialize, LoadWords, Intro, HomeScreen, TestZone, PreChallenge, InChallenge,
                 PostChallenge, PostDiscipline, Results, Outro, Exiting)

class FSMAssessmentController
    : public TovikLibs::Generic::BaseFSMController<FSMAssessmentModel, FSMAssessmentController, FSMAssessmentStates> {
public:
    using EnumStates = FSMAssessmentStates;
    using QuitPressEvent = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;
    enum class GradeOutcome { Open, Passed, Failed };

    // A failed request is sent again at most this many times; each request keeps its own count, so
    // one request that keeps failing cannot use up the resends of the later ones.
    static constexpr int32_t saveResends = 2;
    // The discipline the learner chose while compulsory items were served first.
    std::string disciplineBeforeCompulsory;

    // --- Pause, quit, help ---
    void onPause();
    void onQuit(const QuitPressEvent& eventData);
    void onConfirmQuit();
    void onCancelQuit();
    void onGoBack();
    void onHelp();
    void setHelpVideoPath(const std::string& path);
    void showHelp(bool /*show*/) {}
    void onNavigationSelect(int32_t /*item*/) {}
    void toggleCanvasType(bool useCamera);
    void goToResults();
    void playCorrectAudio(bool correct);

    // --- Progress ---
    void setDisciplineComplete(const std::string& disciplineID);
    bool anyProgressDisciplinesCompleted() const;
    bool allProgressDisciplinesCompleted() const;
    int32_t countProgressDisciplinesRemaining() const;
    std::shared_ptr<AssessmentItemModel> getItemModel(const std::string& itemID) const;
    void removeItemFromAssessment(const std::string& discipline, const std::string& grade,
                                  const std::shared_ptr<AssessmentItemModel>& item);
    bool isDisciplineComplete(const std::string& id) const;
    // Whether the discipline still has items to serve in this visit: not marked completed, and its
    // estimate still short of the target (ability-estimated) or not complete (the others).
    bool isDisciplineDue(const std::string& id) const;
    bool anyDisciplineDue() const;
    GradeOutcome gradeOutcome(const std::string& discipline, const std::string& grade) const;

    // --- Answers ---
    void onIRTResult(bool correct, const std::string& givenAnswer, bool restoreState, const std::string& discipline,
                     const std::string& grade);
    void _updateDisciplineGrades(const std::string& discipline);
    void _updateTraitHistory(const std::string& discipline, const std::string& itemID, bool correct,
                             double standardError, double itemDifficulty, double difficultyChangeFactor,
                             int32_t numIncorrect, bool lastAnswerCorrect, int32_t reducerCount);
    void _saveResults(int32_t failures = 0);
    void _trackActivity();
    void _onSaveSuccess();
    // Counts one more failure of a request; false (and the error logged) once its resends are used up.
    static bool _mayResend(int32_t failures);

    // --- Look-ups ---
    // The selected assignment in the learner's tasks; none when the index does not name one.
    std::shared_ptr<UserAssessmentModel> selectedUserAssessment() const;
    std::string uniqueAssessmentID() const;
    std::string assessmentID() const;
    std::string currentDiscipline() const { return model().nextChallengeDiscipline.value_or(""); }
    std::string currentGrade() const { return model().nextChallengeGrade.value_or(""); }
    std::shared_ptr<AssessmentDisciplineModel> discipline(const std::string& id) const;
    bool isAbilityEstimated(const std::string& id) const;
    const AssessmentConfig& config() const;
    // The discipline's grade record, made when missing.
    UserAssessmentDisciplineGradeModel& gradeRecord(const std::string& disciplineID);
    double finalTrait(const std::string& disciplineID) const;
    std::shared_ptr<UserAssessmentSaveData> saveData(bool completed, bool itemSave) const;
    std::string text(const std::string& id) const;
    static std::string learnerID();

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    void _showPausePanels(bool show);
    void _togglePause();
    void _savePause(std::shared_ptr<UserAssessmentPauseSaveData> pause, int32_t failures);
};
