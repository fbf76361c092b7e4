#pragma once
// Raised by the profile photo panel when it closes; `modified` tells the opener whether the
// learner's picture changed.

#include "app/framework/EventDataBase.h"

class AddPhotoCompleteEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("AddPhotoCompleteEvent")
    AddPhotoCompleteEvent() : EventDataBase(false) {}
    explicit AddPhotoCompleteEvent(bool modified) : EventDataBase(false), modified(modified) {}

    bool modified = false;
};
