#pragma once
// The base of every lesson state.

#include "app/flows/lesson/FSMLessonController.h"
#include "app/framework/BaseFSMState.h"

using FSMLessonState = TovikLibs::Generic::BaseFSMState<FSMLessonModel, FSMLessonController, FSMLessonStates>;
