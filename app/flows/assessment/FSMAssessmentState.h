#pragma once
// The base of every assessment state.

#include "app/flows/assessment/FSMAssessmentController.h"
#include "app/framework/BaseFSMState.h"

using FSMAssessmentState =
    TovikLibs::Generic::BaseFSMState<FSMAssessmentModel, FSMAssessmentController, FSMAssessmentStates>;
