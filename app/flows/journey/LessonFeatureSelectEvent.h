#pragma once
// A feature choice: sent by the journey's feature panel and by the assessment screens.

#include <string>

#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/framework/EventDataBase.h"

class LessonFeatureSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonFeatureSelectEvent")
    LessonFeatureSelectEvent() : EventDataBase(false) {}
    LessonFeatureSelectEvent(LessonFeaturesComponent::LessonFeatureOptions featureID, std::string disciplineID)
        : EventDataBase(false), featureID(featureID), disciplineID(std::move(disciplineID)) {}

    LessonFeaturesComponent::LessonFeatureOptions featureID = LessonFeaturesComponent::LessonFeatureOptions::FlashCards;
    std::string disciplineID;
};
