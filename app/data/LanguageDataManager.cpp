/*
 * Keeps four content documents (source languages, app text, languages and categories) in memory,
 * each with its own JSON file in the data folder, and looks after the media cache folders.
 * `startSession` loads the files that exist and creates missing folders; the setters replace a
 * document in memory and write it out at once. Reading and writing go through the shared
 * templates, which log failures and report them by a null pointer or false. Folder paths come from
 * `DataDefsManager`, so its `cacheDefs` must be in place first.
 */
#include "app/data/LanguageDataManager.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/data/DataDefsManager.h"
#include "app/services/SaveFileNames.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

using engine::platform::Files;

namespace {

// Reads the first line of a content file into a record; nothing, with the reason logged, when the file
// cannot be read or mapped. The file is read in place, mapped, so that only the records take heap.
template <class T, class Read>
std::shared_ptr<T> readDocument(const std::string& path, Read read) {
    const auto file = Files::mapFile(path);
    if (!file) {
        engine::Debug::logError("Could not read the content file " + path);
        return nullptr;
    }
    // The reader gets a view over the mapped text, so the record it builds must copy what it keeps
    // and not point into the line.
    auto record = read(Files::firstLine(file->text()));
    // Two cases end here: a read error, whose message joins the log line, and a read that
    // succeeded but gave a null pointer. `record` must be tested first, as it may be dereferenced
    // only when it holds a value.
    if (!record || !*record) {
        engine::Debug::logError("Could not map the content file " + path +
                                (record ? std::string() : ": " + record.error().message));
        return nullptr;
    }
    return *record;
}

template <class T>
std::shared_ptr<T> readRecord(const std::string& path) {
    return readDocument<T>(path, [](std::string_view line) { return engine::json::fromJson<std::shared_ptr<T>>(line); });
}

template <class T>
bool writeDocument(const std::string& path, const std::shared_ptr<T>& document) {
    // Without a document nothing is written or logged, and a file from earlier stays as it was.
    if (!document) return false;
    // The JSON must fit on one line, because `readDocument` reads only the first line back.
    if (Files::writeLine(path, engine::json::toJson(*document))) return true;
    engine::Debug::logError("Could not write the content file " + path);
    return false;
}

void deleteIfPresent(const std::string& path) {
    if (Files::fileExists(path)) Files::deleteFile(path);
}

}  // namespace

LanguageDataManager::LanguageDataManager() : _dataFolder(engine::platform::DataFolder::path()) {
    // The file name is part of the format's contract: after a change to the name given here, the
    // file saved under the old one is no longer found and the document starts out absent.
    auto inDataFolder = [&](const std::string& name) { return _dataFolder + "/" + prefixedSaveFileName(name); };
    _categoriesDataSaveFileLoc = inDataFolder("ZQCategoriesData6.10.dat");
    _languagesDataSaveFileLoc = inDataFolder("ZQLanguagesData6.0.dat");
    _appTextDataSaveFileLoc = inDataFolder("ZQAppTextData3.7.dat");
    _sourceLanguagesDataSaveFileLoc = inDataFolder("ZQSourceLanguagesData3.7.dat");
}

void LanguageDataManager::startSession() {
    // The load results are not used: a document that can't be read simply stays as it was, null on
    // a first start, and the others still load.
    if (Files::fileExists(_sourceLanguagesDataSaveFileLoc)) _loadSourceLanguages();
    if (Files::fileExists(_appTextDataSaveFileLoc)) _loadAppText();
    if (Files::fileExists(_languagesDataSaveFileLoc)) _loadLanguages();
    if (Files::fileExists(_categoriesDataSaveFileLoc)) _loadCategories();

    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // The word folders are made only together with the root. The checks further down stand apart
    // from this one, so a root that already exists still gains the video, instruction and
    // assessment folders it lacks.
    if (!Files::folderExists(_cacheFolder(cache.rootCache))) {
        engine::Debug::log("Creating data directory");
        Files::makeFolder(_cacheFolder(cache.rootCache));
        _createWordFolders();
    }
    if (!Files::folderExists(_cacheFolder(cache.spVideoCache))) Files::makeFolder(_cacheFolder(cache.spVideoCache));
    if (!Files::folderExists(_cacheFolder(cache.audioInstructionsCache))) {
        Files::makeFolder(_cacheFolder(cache.audioInstructionsCache));
    }
    if (!Files::folderExists(_cacheFolder(cache.assessmentCache))) {
        Files::makeFolder(_cacheFolder(cache.assessmentCache));
        Files::makeFolder(_cacheFolder(cache.assessmentAudioCache));
        Files::makeFolder(_cacheFolder(cache.assessmentVideoCache));
        Files::makeFolder(_cacheFolder(cache.assessmentImageCache));
    }
    // This is "/cache", not the live "/dataCache/". It is removed with all its contents at each
    // session start, so nothing lasting may be stored there.
    const std::string oldCache = _dataFolder + "/cache";
    if (Files::folderExists(oldCache)) Files::deleteTree(oldCache);

    // Built anew for each session and not read from a file here.
    _customLessons = std::make_shared<CategoryDataModel>();
    _customLessons->createCustomCategory();
}

bool LanguageDataManager::_loadSourceLanguages() {
    auto document = readRecord<SourceLanguagesDataModel>(_sourceLanguagesDataSaveFileLoc);
    if (!document) return false;
    _sourceLanguagesData = std::move(document);
    return true;
}

bool LanguageDataManager::_loadAppText() {
    auto document = readRecord<AppTextDataModel>(_appTextDataSaveFileLoc);
    if (!document) return false;
    _appTextData = std::move(document);
    // Hands the loaded table to `DataDefsManager`, where lookups use it from the next call on.
    // Both share one object, and a document without a table leaves the current texts in place.
    if (_appTextData->stringDefs) DataDefsManager::instance().stringDefs = _appTextData->stringDefs;
    return true;
}

bool LanguageDataManager::_loadLanguages() {
    // Languages go through their own reader, `readLanguagesDataModel`, instead of the general
    // `fromJson` used for the other three documents.
    auto document = readDocument<LanguagesDataModel>(_languagesDataSaveFileLoc, [](std::string_view line) {
        return readLanguagesDataModel(line);
    });
    if (!document) return false;
    _languagesData = std::move(document);
    return true;
}

bool LanguageDataManager::_loadCategories() {
    auto document = readRecord<CategoriesDataModel>(_categoriesDataSaveFileLoc);
    if (!document) return false;
    _categoriesData = std::move(document);
    return true;
}

bool LanguageDataManager::_saveSourceLanguagesData() {
    return writeDocument(_sourceLanguagesDataSaveFileLoc, _sourceLanguagesData);
}

bool LanguageDataManager::_saveAppTextData() { return writeDocument(_appTextDataSaveFileLoc, _appTextData); }

bool LanguageDataManager::_saveLanguagesData() {
    // The cloud access values are never kept, in memory or on disk.
    if (_languagesData) _languagesData->clearCloudAccessValues();
    return writeDocument(_languagesDataSaveFileLoc, _languagesData);
}

bool LanguageDataManager::_saveCategoriesData() { return writeDocument(_categoriesDataSaveFileLoc, _categoriesData); }

// The result tells whether the file was written; the document in memory is replaced either way.
// Passing null empties the memory, returns false and leaves the old file, which the next
// `startSession` would load again.
bool LanguageDataManager::setSourceLanguages(std::shared_ptr<SourceLanguagesDataModel> sourceLanguagesData) {
    _sourceLanguagesData = std::move(sourceLanguagesData);
    return _saveSourceLanguagesData();
}

bool LanguageDataManager::setAppText(std::shared_ptr<AppTextDataModel> appTextData) {
    _appTextData = std::move(appTextData);
    return _saveAppTextData();
}

bool LanguageDataManager::setLanguages(std::shared_ptr<LanguagesDataModel> languagesData) {
    _languagesData = std::move(languagesData);
    return _saveLanguagesData();
}

bool LanguageDataManager::changeLanguage(std::shared_ptr<CategoriesDataModel> categoryData) {
    _categoriesData = std::move(categoryData);
    return _saveCategoriesData();
}

// Changes the lessons of the first category with this id, then writes the whole categories
// document. An unknown id changes nothing but still causes the write, so true means saved and not
// that the category was found.
bool LanguageDataManager::setWords(const std::string& categoryID, std::shared_ptr<LessonDataMap> wordsModel) {
    if (!_categoriesData) return false;
    if (auto category = _firstCategory(categoryID)) category->lessons = std::move(wordsModel);
    return _saveCategoriesData();
}

// Sets the update times to 0 but keeps the content usable. Saving makes the reset last over a
// restart; app text is not included.
void LanguageDataManager::invalidateLocalLanguagesData() {
    if (_sourceLanguagesData) {
        _sourceLanguagesData->lastUpdate = 0;
        _saveSourceLanguagesData();
    }
    if (_languagesData) {
        _languagesData->lastUpdate = 0;
        _saveLanguagesData();
    }
    if (_categoriesData) {
        _categoriesData->lastUpdate = 0;
        _saveCategoriesData();
    }
}

void LanguageDataManager::clearData() {
    _sourceLanguagesData = nullptr;
    deleteIfPresent(_sourceLanguagesDataSaveFileLoc);
    _appTextData = nullptr;
    deleteIfPresent(_appTextDataSaveFileLoc);
    clearLanguageAndCategoryData();
}

// Memory and file are cleared together, since a file left behind would be loaded again by the next
// `startSession`.
void LanguageDataManager::clearLanguageAndCategoryData() {
    _languagesData = nullptr;
    deleteIfPresent(_languagesDataSaveFileLoc);
    _categoriesData = nullptr;
    deleteIfPresent(_categoriesDataSaveFileLoc);
}

void LanguageDataManager::_createWordFolders() {
    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // The parent "/dataCache/words/" comes first, ahead of the folders inside it. The instruction
    // and assessment folders are made by `startSession` itself.
    for (const std::string* folder : {&cache.rootWordCache, &cache.wordPindletsCache, &cache.wordAudioCache,
                                      &cache.wordVideoCache, &cache.spVideoCache, &cache.wordVTVideoCache}) {
        Files::makeFolder(_cacheFolder(*folder));
    }
}

void LanguageDataManager::_deleteFilesIn(const std::string& folder) {
    // Paths are gathered first and deleted after the walk, because removing entries while a
    // directory iterator runs may or may not affect what it still returns.
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a missing folder raises no exception and yields an empty walk. If a
    // step fails midway, the walk stops and the files found so far are still deleted.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Subfolders are skipped and not entered, so the folder tree stays ready for new
        // downloads.
        if (entry->is_regular_file(error)) files.push_back(entry->path().string());
    }
    _deleteMultipleFiles(files);
}

void LanguageDataManager::_deleteMultipleFiles(const std::vector<std::string>& filePaths) {
    for (const auto& path : filePaths) deleteIfPresent(path);
}

bool LanguageDataManager::_doesFileExist(const std::string& filePath) const { return Files::fileExists(filePath); }

void LanguageDataManager::clearWordFolders() {
    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // Files directly in "/dataCache/words/" are not touched, as the root word folder isn't in this
    // list.
    for (const std::string* folder : {&cache.wordPindletsCache, &cache.wordAudioCache, &cache.wordVideoCache,
                                      &cache.wordVTVideoCache, &cache.spVideoCache}) {
        _deleteFilesIn(_cacheFolder(*folder));
    }
    clearWordIntructionAudio();
    clearAssessmentFolder();
}

void LanguageDataManager::clearWordIntructionAudio() {
    const std::string folder = _cacheFolder(DataDefsManager::instance().cacheDefs.audioInstructionsCache);
    if (Files::folderExists(folder)) _deleteFilesIn(folder);
}

void LanguageDataManager::clearAssessmentFolder() {
    const CacheDataDefs& cache = DataDefsManager::instance().cacheDefs;
    // The three media folders are created along with this parent in `startSession`, so its absence
    // means there is nothing to empty.
    if (!Files::folderExists(_cacheFolder(cache.assessmentCache))) return;
    for (const std::string* folder : {&cache.assessmentAudioCache, &cache.assessmentVideoCache,
                                      &cache.assessmentImageCache}) {
        _deleteFilesIn(_cacheFolder(*folder));
    }
}
