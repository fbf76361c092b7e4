#pragma once
// The records that the lesson, its challenges, the flash card, the tip card and the results screen
// send each other. Each is made fresh for one synchronous dispatch and never kept.

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"

// Tells the listener to go on (after a verdict, a flash card, a tip).
class LessonStartEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonStartEvent")
    LessonStartEvent() : EventDataBase(false) {}
};

class LessonChallengeSkipEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonChallengeSkipEvent")
    LessonChallengeSkipEvent() : EventDataBase(false) {}
    explicit LessonChallengeSkipEvent(bool removeOnceOnly) : EventDataBase(false), removeOnceOnly(removeOnceOnly) {}

    // True drops the skipped challenge from the current word only; false from the whole plan.
    bool removeOnceOnly = false;
};

class LessonExitEvent : public TovikLibs::Generic::EventDataBase {
public:
    enum class ExitTypes : int32_t { LearningJourney = 0, Games = 1 };
    TOVIK_NESTED_ENUM_NAMES(ExitTypes, LearningJourney, Games)

    TOVIK_EVENT_TYPE("LessonExitEvent")
    LessonExitEvent() : EventDataBase(false) {}
    LessonExitEvent(ExitTypes exitType, bool fromGamePrompt)
        : EventDataBase(false), exitType(exitType), fromGamePrompt(fromGamePrompt) {}

    ExitTypes exitType = ExitTypes::LearningJourney;
    // The results screen's games prompt had been shown.
    bool fromGamePrompt = false;
};

class LessonPlayAudioEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonPlayAudioEvent")
    LessonPlayAudioEvent() : EventDataBase(false) {}
};

class LessonPlayVideoEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonPlayVideoEvent")
    LessonPlayVideoEvent() : EventDataBase(false) {}
};

class LessonAudioUploadEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonAudioUploadEvent")
    LessonAudioUploadEvent() : EventDataBase(false) {}
    explicit LessonAudioUploadEvent(std::vector<uint8_t> file) : EventDataBase(false), file(std::move(file)) {}

    // The recorded answer audio file; empty when none.
    std::vector<uint8_t> file;
};

class LessonTipAudioEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonTipAudioEvent")
    LessonTipAudioEvent() : EventDataBase(false) {}
    explicit LessonTipAudioEvent(std::string audioID) : EventDataBase(false), audioID(std::move(audioID)) {}

    // Id of the lesson word whose audio the tip plays.
    std::string audioID;
};
