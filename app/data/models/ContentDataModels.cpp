/*
 * Holds the behaviour of the content records: clearing access values on reading, default titles
 * and the custom lessons category. For that category, `createCustomCategory` must run before
 * `setCustomLessons`, because it installs a new empty lesson map.
 */
#include "app/data/models/ContentDataModels.h"

#include <utility>

#include "app/data/DataDefsManager.h"

namespace {

const char* const customCategoryID = "CUSTOM";
const char* const customCategoryName = "My custom lessons";
const char* const customCategoryDescription = "Custom lessons created by your teachers!";

std::string defaultLessonTitle() {
    if (const auto& table = DataDefsManager::instance().stringDefs) return table->LJLessonDefaultTitle;
    // Before the tables are built, the English text.
    static const std::string english = StringDataDefs().LJLessonDefaultTitle;
    return english;
}

}  // namespace

void LanguageDataModel::clearCloudAccessValues() {
    vuforiaCloudAccessKey = "";
    vuforiaCloudSecretKey = "";
}

void LanguagesDataModel::clearCloudAccessValues() {
    // The array may be null, and so may single entries, so both are tested.
    if (!languages) return;
    for (const auto& language : *languages) {
        if (language) language->clearCloudAccessValues();
    }
}

engine::json::Result<std::shared_ptr<LanguagesDataModel>> readLanguagesDataModel(std::string_view json) {
    auto read = engine::json::fromJson<std::shared_ptr<LanguagesDataModel>>(json);
    if (!read) return read.error();
    // A successful read can still hold a null pointer, which is returned as it is; callers must
    // test the result and then the pointer.
    if (*read) (*read)->clearCloudAccessValues();
    return read;
}

// The target text fills both sides: ("w1", "gato") gives "gato" as source and target word.
WordDataModel::WordDataModel(std::string id, const std::string& target)
    : wordID(std::move(id)), sourceWord(target), targetWord(target) {}

std::string WordDataModel::toString() const { return "[WordDataModel]" + wordID; }

LessonDataModel::LessonDataModel() : title(defaultLessonTitle()) {}

CategoryDataModel& CategoryDataModel::createCustomCategory() {
    categoryID = customCategoryID;
    categoryName = customCategoryName;
    sourceCategoryName = customCategoryName;
    categoryDescription = customCategoryDescription;
    sourceCategoryDescription = customCategoryDescription;
    categoryIconURL = "";
    categoryPhotoURL = "";
    categoryAudioInstructionURL = "";
    // New objects replace the old ones, so other holders of the previous game data or lessons see
    // no change.
    gameData = std::make_shared<CategoryGameDataModel>();
    wordCount = 0;
    lessons = std::make_shared<LessonDataMap>();
    containsSensitiveContent = false;
    curriculumContent = true;
    phonicsContent = false;
    excludeGames = true;
    downloadVideos = false;
    isCustomLesson = true;
    excludePlatforms = {};
    return *this;
}

// Leaves `wordCount` as it was, and a null argument leaves the category with no map.
void CategoryDataModel::setCustomLessons(std::shared_ptr<LessonDataMap> customLessons) {
    lessons = std::move(customLessons);
}

std::string CategoriesDataModel::toString() const { return std::to_string(contentGroups.size()); }
