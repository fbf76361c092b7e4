#pragma once
// The assessment's controller without a scene: an assignment in the learner's tasks, the bank
// prepared by the loading state, and the states' rules called directly.

#include <gtest/gtest.h>

#include <memory>

#include "app/flows/assessment/FSMAssessmentController.h"
#include "app/flows/assessment/FSMAssessmentStateLoadWords.h"
#include "app/flows/assessment/FSMAssessmentStatePreChallenge.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/flows/assessment/AssessmentTestData.h"

class AssessmentLogicTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        assessment = std::make_shared<AssessmentModel>();
        assessment->assessmentID = "A-1";
        assessment->assessmentType = "GRADE";
        assessmenttest::addGrade(*assessment, "G1");
        assessmenttest::addGrade(*assessment, "G2");
    }

    void TearDown() override {
        if (controller) {
            if (controller->model().eventsDispatcher()) {
                TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(controller->model().eventsDispatcher());
            }
            controller->destroy();
        }
        loadWords.reset();
        controller.reset();
        StoreTest::TearDown();
    }

    // The loading state's preparation, as on entering the scene.
    void prepare() {
        assigned = assessmenttest::assign(assessment);
        for (const auto& [id, entries] : history) (*assigned->traitHistory)[id] = entries;
        for (const auto& [id, record] : grades) assigned->disciplineGrades->insertOrAssign(id, record);
        controller = std::make_unique<FSMAssessmentController>();
        controller->model().selectedAssessment = 0;
        controller->model().assessment = assessment;
        // Changes are allowed from here on, as from a state's update.
        controller->stateChange(FSMAssessmentStates::Intro);
        controller->update();
        loadWords = std::make_shared<FSMAssessmentStateLoadWords>(controller.get(), FSMAssessmentStates::Initialize);
        loadWords->awake();
    }

    FSMAssessmentModel& model() { return controller->model(); }

    // One pre-question choice in the discipline; returns the state, left in place for inspection.
    std::shared_ptr<FSMAssessmentStatePreChallenge> choose(const std::string& discipline) {
        model().nextChallengeDiscipline = discipline;
        auto state = std::make_shared<FSMAssessmentStatePreChallenge>(controller.get(), FSMAssessmentStates::HomeScreen);
        state->awake();
        if (!state->_checkCompulsoryQuestions()) {
            if (state->_setDisciplineTraits()) {
                state->_setNextChallenge();
            } else {
                state->_forceExitPreChallenge();
            }
        }
        return state;
    }

    std::string servedItem() const {
        const auto& item = controller->model().nextChallengeQuestion;
        return item ? item->itemID : "<none>";
    }

    // Records `count` answers of the current discipline and grade without items.
    void answer(const std::string& discipline, const std::string& grade, int32_t right, int32_t wrong) {
        for (int32_t i = 0; i < right + wrong; ++i) {
            model().nextChallengeDiscipline = discipline;
            model().nextChallengeGrade = grade;
            model().nextChallengeQuestion = nullptr;
            controller->onIRTResult(i < right, "x", false, discipline, grade);
        }
    }

    std::shared_ptr<AssessmentModel> assessment;
    std::shared_ptr<UserAssessmentModel> assigned;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<UserAssessmentTraitHistoryModel>>>> history;
    std::vector<std::pair<std::string, std::shared_ptr<UserAssessmentDisciplineGradeModel>>> grades;
    std::unique_ptr<FSMAssessmentController> controller;
    std::shared_ptr<FSMAssessmentStateLoadWords> loadWords;
};
