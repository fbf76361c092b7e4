/*
 * Defines the payloads of the assessment requests as records derived from one empty polymorphic
 * base, so that a request can hold any of them through `RequestData`. Each record is filled by its
 * constructor and lists its members for JSON in the order in which they are declared. The
 * constructors take neighbouring strings in differing orders, so check the parameter order at each
 * call.
 */
#pragma once
// The records that the assessment requests carry in `RequestDataModel.data`; each is written with
// its own members.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/data/models/AssessmentDataModels.h"
#include "engine/json/Json.h"

// Has no fields of its own; a derived record names it in `QUORVIA_JSON_FIELDS_DERIVED` and adds
// its members there.
struct RequestData : engine::json::PolymorphicRecord {
    QUORVIA_JSON_FIELDS(RequestData)
};

// An answer, discipline or final save of an assessment.
struct UserAssessmentSaveData : RequestData {
    // `uniqueAssessmentID` comes before `userID` here, the reverse of the member order. Both are
    // strings, so swapped arguments still compile.
    UserAssessmentSaveData(std::string uniqueAssessmentID, std::string userID, bool completed, bool quit,
                           int32_t startTime, std::shared_ptr<AssessmentTraitHistoryMap> traitHistory,
                           std::shared_ptr<AssessmentDisciplineGradeMap> disciplineGrades,
                           std::shared_ptr<AssessmentAnsweredItemsMap> answeredItems,
                           std::shared_ptr<AssessmentActivityList> activities, bool itemSave)
        : userID(std::move(userID)),
          uniqueAssessmentID(std::move(uniqueAssessmentID)),
          completed(completed),
          quit(quit),
          assessmentStartTime(startTime),
          traitHistory(std::move(traitHistory)),
          disciplineGrades(std::move(disciplineGrades)),
          answeredItems(std::move(answeredItems)),
          activities(std::move(activities)),
          itemSave(itemSave) {}

    std::string userID;
    std::string uniqueAssessmentID;
    // These flags have no default value; the constructor is the only thing that sets them, so a
    // new constructor must do so too.
    bool completed;
    bool quit;
    int32_t assessmentStartTime;
    // The maps and the list are shared, not copied. A change made through another pointer after
    // this record is built also shows up in the record, so it is no snapshot of the moment of
    // saving.
    std::shared_ptr<AssessmentTraitHistoryMap> traitHistory;
    std::shared_ptr<AssessmentDisciplineGradeMap> disciplineGrades;
    std::shared_ptr<AssessmentAnsweredItemsMap> answeredItems;
    std::shared_ptr<AssessmentActivityList> activities;
    // Not a constructor parameter: it is true unless a caller changes it after construction.
    bool assessmentDisciplineSplit = true;
    bool itemSave;
    QUORVIA_JSON_FIELDS_DERIVED(UserAssessmentSaveData, RequestData, userID, uniqueAssessmentID, completed, quit,
                                assessmentStartTime, traitHistory, disciplineGrades, answeredItems, activities,
                                assessmentDisciplineSplit, itemSave)
};

// One record serves both directions of a pause, with `resumed` telling them apart. It names a
// single discipline and carries no grades or answers.
struct UserAssessmentPauseSaveData : RequestData {
    UserAssessmentPauseSaveData(std::string uniqueAssessmentID, std::string userID, std::string disciplineID,
                                bool resumed)
        : userID(std::move(userID)),
          uniqueAssessmentID(std::move(uniqueAssessmentID)),
          disciplineID(std::move(disciplineID)),
          resumed(resumed) {}

    std::string userID;
    std::string uniqueAssessmentID;
    std::string disciplineID;
    bool resumed;
    QUORVIA_JSON_FIELDS_DERIVED(UserAssessmentPauseSaveData, RequestData, userID, uniqueAssessmentID, disciplineID,
                                resumed)
};

// The start of a whole assessment (empty `disciplineID`) or of one discipline.
struct UserAssessmentStartData : RequestData {
    // Takes no user id, unlike the other records here; the assignment is named by
    // `uniqueAssessmentID` alone.
    UserAssessmentStartData(std::string uniqueAssessmentID, std::string disciplineID)
        : uniqueAssessmentID(std::move(uniqueAssessmentID)), disciplineID(std::move(disciplineID)) {}

    std::string uniqueAssessmentID;
    std::string disciplineID;
    QUORVIA_JSON_FIELDS_DERIVED(UserAssessmentStartData, RequestData, uniqueAssessmentID, disciplineID)
};

// The invalidation of an assignment.
struct UserAssessmentRequest : RequestData {
    // Here `userID` comes first, the opposite of the save and pause records.
    UserAssessmentRequest(std::string userID, std::string uniqueAssessmentID)
        : userID(std::move(userID)), uniqueAssessmentID(std::move(uniqueAssessmentID)) {}

    std::string userID = "";
    std::string uniqueAssessmentID = "";
    QUORVIA_JSON_FIELDS_DERIVED(UserAssessmentRequest, RequestData, userID, uniqueAssessmentID)
};
