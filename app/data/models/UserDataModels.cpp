/*
 * Reads the learner's document into its model and strips the password from the profile before a
 * caller gets the record, next to the few member functions kept out of the header.
 */
#include "app/data/models/UserDataModels.h"

#include <utility>

#include "app/data/models/TolerantRecordRead.h"

// Moving from an optional leaves it holding a moved-from string, so it is the reset that leaves
// the record without a password member.
std::optional<std::string> UserProfileDataModel::takePassword() {
    std::optional<std::string> taken = std::move(password);
    password.reset();
    return taken;
}

// assignmentType, assignmentTextType and lessonID have no parameter here and stay without a value.
UserHomeworkDataItemModel::UserHomeworkDataItemModel(
    std::optional<std::string> assignmentID, std::optional<std::string> title, std::optional<std::string> description,
    std::optional<std::string> sourceLanguage, std::optional<std::string> targetLanguage,
    std::optional<std::string> categoryID, std::optional<std::string> userID, std::optional<std::string> classID,
    bool isComplete, int32_t actualValue, int32_t completeTime, int32_t endTime, bool isActive)
    : assignmentID(std::move(assignmentID)),
      title(std::move(title)),
      description(std::move(description)),
      sourceLanguage(std::move(sourceLanguage)),
      targetLanguage(std::move(targetLanguage)),
      categoryID(std::move(categoryID)),
      userID(std::move(userID)),
      classID(std::move(classID)),
      isComplete(isComplete),
      actualValue(actualValue),
      completeTime(completeTime),
      endTime(endTime),
      isActive(isActive) {}

std::string UserHomeworkDataItemModel::toString() const {
    return "[UserHomeworkDataItemModel]" + description.value_or("");
}

engine::json::Result<std::shared_ptr<UserDataModel>> readUserDataModel(std::string_view json) {
    auto read = readTolerantly<std::shared_ptr<UserDataModel>>(json);
    if (!read) return read.error();
    // A read can succeed and still hold a null record or a null profile, so both are checked
    // first.
    if (*read && (*read)->userProfile) (*read)->userProfile->takePassword();
    return read;
}
