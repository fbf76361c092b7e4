#pragma once

#include "app/framework/EventDataBase.h"

// The discipline-complete screen's choice: the home screen (true) or straight on to the next skill.
class AssessmentPostDisciplineEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("AssessmentPostDisciplineEvent")
    AssessmentPostDisciplineEvent() : EventDataBase(false) {}
    explicit AssessmentPostDisciplineEvent(bool goToHomeScreen) : EventDataBase(false), goToHomeScreen(goToHomeScreen) {}

    bool goToHomeScreen = false;
};
