/*
 * Answers read-only questions about the held categories document and its lessons and words. Most
 * searches go through walkCategories, where the visitor's return value decides whether the walk
 * ends at a first match or goes on to gather from later categories. The custom-lesson category
 * lives outside that document and is reached by its reserved id in getCategoryByID or by the flag
 * in getLessonByID. No index is kept, so lookups scan the lists, and with no document held a walk
 * visits nothing and the query gives its not-found result.
 */
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Visits the categories in level order, then category order, until `visit` answers true.
template <class Visit>
void walkCategories(const std::shared_ptr<CategoriesDataModel>& document, Visit visit) {
    // An absent document is walked as an empty one, so visitors run only with a document present.
    if (!document) return;
    for (const auto& level : document->levelCategories) {
        if (!level) continue;
        for (const auto& category : level->categories) {
            // Visitors can use the category without a null check. The return leaves both loops, so
            // answering true ends the whole walk and not just the current level.
            if (category && visit(level, category)) return;
        }
    }
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Either title is enough for a match. The search is case-sensitive and finds the text anywhere, so
// "Wow Word" matches "Unit 3 Wow Words" but not "wow words".
bool titleContains(const LessonDataModel& lesson, const char* part) {
    return contains(lesson.title, part) || contains(lesson.sourceTitle, part);
}

}  // namespace

// Copies the shared pointer out of the walk, so the category stays alive for the caller even if
// the document is replaced afterwards. Custom lessons are not searched here; callers that need
// them go through getCategoryByID.
std::shared_ptr<CategoryDataModel> LanguageDataManager::_firstCategory(const std::string& categoryID) const {
    std::shared_ptr<CategoryDataModel> found;
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        if (category->categoryID != categoryID) return false;
        found = category;
        return true;
    });
    return found;
}

std::shared_ptr<CategoryDataModel> LanguageDataManager::getCategoryByID(const std::string& categoryID,
                                                                        bool /*isCustomLesson*/) const {
    // The id alone selects the custom category, whatever the flag says. The result is null while
    // no custom category is set.
    if (categoryID == DataDefsManager::instance().lessonChallengeDefs.customLessonID) return _customLessons;
    return _firstCategory(categoryID);
}

std::shared_ptr<LessonDataMap> LanguageDataManager::getCategoryLessons(const std::string& categoryID) const {
    // A found category's map is handed out as stored, so it is null when that category has none.
    // The new empty map stands only for an unknown category.
    if (auto category = _firstCategory(categoryID)) return category->lessons;
    return std::make_shared<LessonDataMap>();
}

std::shared_ptr<CategoryGameDataModel> LanguageDataManager::getCategoryGameData(const std::string& categoryID) const {
    auto category = _firstCategory(categoryID);
    return category ? category->gameData : nullptr;
}

const GameXpThresholdList& LanguageDataManager::getCategoryGameRewards(const std::string& categoryID) const {
    // The function returns a reference, so the not-found result must outlive the call; a static
    // empty list does.
    static const GameXpThresholdList none;
    auto category = _firstCategory(categoryID);
    if (!category || !category->gameData) return none;
    // The list belongs to the stored game data, not to the local pointer. The reference stays
    // usable only as long as something, normally the held document, keeps that game data alive.
    return category->gameData->xpRewardThresholds;
}

bool LanguageDataManager::downloadVideos(const std::string& categoryID) const {
    // Uses getCategoryByID, so the custom category's own setting is honoured too.
    auto category = getCategoryByID(categoryID, false);
    return category && category->downloadVideos;
}

bool LanguageDataManager::isPhonicsCategory(const std::string& categoryID) const {
    auto category = getCategoryByID(categoryID, false);
    return category && category->phonicsContent;
}

std::optional<std::string> LanguageDataManager::getAudioInstructionURL(const std::string& categoryID) const {
    if (categoryID.empty()) return std::nullopt;
    auto category = getCategoryByID(categoryID, false);
    // An empty stored URL is reported as no URL, so a caller that gets a value never has to test
    // it for emptiness.
    if (!category || category->categoryAudioInstructionURL.empty()) return std::nullopt;
    return category->categoryAudioInstructionURL;
}

bool LanguageDataManager::hasWordData(const std::string& categoryID) const {
    auto category = _firstCategory(categoryID);
    if (!category || !category->lessons) return false;
    for (const auto& [id, lesson] : *category->lessons) {
        // One non-grammar lesson with at least one word entry is enough. A category made up of
        // grammar lessons answers false even if those lessons hold words.
        if (lesson && !lesson->isGrammarLesson && lesson->words && !lesson->words->empty()) return true;
    }
    return false;
}

// Judges the whole document by one sample, the first non-null word in walk order. With "fr"
// selected, a first word id of "fr_12" gives true, while "de_3" gives false whatever the later
// words are.
bool LanguageDataManager::categoriesDataIsLanguage(const std::optional<std::string>& selectedLanguage) const {
    if (!selectedLanguage || selectedLanguage->empty() || !_categoriesData) return false;
    // Stays unset when no word is met, which tells an empty document apart from a mismatch during
    // the walk; both end as false.
    std::optional<bool> answer;
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        if (!category->lessons) return false;
        for (const auto& [lessonID, lesson] : *category->lessons) {
            if (!lesson || !lesson->words) continue;
            for (const auto& [wordID, word] : *lesson->words) {
                if (!word) continue;
                // A language's word ids carry that language's id.
                answer = word->wordID.find(*selectedLanguage) != std::string::npos;
                // Stops at this word whether or not it matched, so the cost stays small on a large
                // document.
                return true;
            }
        }
        return false;
    });
    return answer.value_or(false);
}

// The level returned is the one holding the first category with the id; the language id plays no
// part in the search.
std::shared_ptr<CategoryLevelDataModel> LanguageDataManager::getCategoryLevelByID(const std::string& /*languageID*/,
                                                                                  const std::string& categoryID) const {
    std::shared_ptr<CategoryLevelDataModel> found;
    walkCategories(_categoriesData, [&](const auto& level, const auto& category) {
        if (category->categoryID != categoryID) return false;
        found = level;
        return true;
    });
    return found;
}

std::optional<std::string> LanguageDataManager::getFirstCategoryID() const {
    if (!_categoriesData || _categoriesData->levelCategories.empty()) return std::nullopt;
    const auto& firstLevel = _categoriesData->levelCategories.front();
    // Only the very first slot counts: an empty first level or a null first category gives no id,
    // and later levels are not tried.
    if (!firstLevel || firstLevel->categories.empty() || !firstLevel->categories.front()) return std::nullopt;
    return firstLevel->categories.front()->categoryID;
}

int32_t LanguageDataManager::getCategoryWordCount(const std::string& categoryID) const {
    auto category = _firstCategory(categoryID);
    if (!category || !category->lessons) return 0;
    int32_t count = 0;
    for (const auto& [id, lesson] : *category->lessons) {
        // Counts map entries lesson by lesson, grammar lessons included, so a word found in two
        // lessons counts twice. Lessons of 10 and 12 words give 22.
        if (lesson && lesson->words) count += static_cast<int32_t>(lesson->words->size());
    }
    return count;
}

int32_t LanguageDataManager::getCategoryCountByContentSet(const std::string& contentSet) const {
    int32_t count = 0;
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        for (const auto& set : category->contentSets) {
            if (set == contentSet) {
                ++count;
                // Leaves only the loop over the sets, so a category that lists the same set twice
                // is counted once.
                break;
            }
        }
        return false;
    });
    return count;
}

std::shared_ptr<LessonDataModel> LanguageDataManager::getLessonByID(const std::string& categoryID,
                                                                    const std::string& lessonID,
                                                                    bool isCustomLesson) const {
    // The flag picks the store to search. For custom lessons the category id is not consulted, and
    // a miss does not fall back to the document.
    if (isCustomLesson) {
        if (!_customLessons || !_customLessons->lessons) return nullptr;
        for (const auto& [id, lesson] : *_customLessons->lessons) {
            if (lesson && lesson->lessonID == lessonID) return lesson;
        }
        return nullptr;
    }
    std::shared_ptr<LessonDataModel> found;
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        if (category->categoryID != categoryID || !category->lessons) return false;
        for (const auto& [id, lesson] : *category->lessons) {
            // Compares the lesson's own id, not the key it is stored under.
            if (lesson && lesson->lessonID == lessonID) {
                found = lesson;
                return true;
            }
        }
        // Another category with the same id may still hold the lesson.
        return false;
    });
    return found;
}

std::shared_ptr<WordDataMap> LanguageDataManager::getWordsInLesson(const std::string& categoryID,
                                                                   const std::string& lessonID,
                                                                   bool isCustomLesson) const {
    // A found lesson's map is the stored one and may be null; only an unknown lesson gets the new
    // empty map.
    if (auto lesson = getLessonByID(categoryID, lessonID, isCustomLesson)) return lesson->words;
    return std::make_shared<WordDataMap>();
}

int32_t LanguageDataManager::getLessonWordCount(const std::string& categoryID, const std::string& lessonID) const {
    auto lesson = getLessonByID(categoryID, lessonID, false);
    return lesson && lesson->words ? static_cast<int32_t>(lesson->words->size()) : 0;
}

std::shared_ptr<WordDataMap> LanguageDataManager::getWordsInCategory(const std::string& categoryID,
                                                                     bool exludeWowWords) const {
    auto words = std::make_shared<WordDataMap>();
    const UserDataManager& user = UserDataManager::instance();
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        if (category->categoryID != categoryID || !category->lessons) return false;
        for (const auto& [id, lesson] : *category->lessons) {
            if (!lesson || !lesson->words) continue;
            // Title-based exclusion comes before the completion check, so these lessons add no
            // words even when completed.
            if (exludeWowWords && (isWowWordLesson(*lesson) || isIdiomLesson(*lesson))) continue;
            if (!user.isLessonComplete(categoryID, lesson->lessonID)) continue;
            for (const auto& [wordID, word] : *lesson->words) {
                // Keeps the first record by map key. The map is new but its words are the stored
                // objects, so changing a word changes the document.
                if (!words->contains(wordID)) words->insertOrAssign(wordID, word);
            }
        }
        // Goes on after a match, so the completed lessons of later categories with the same id are
        // merged in as well.
        return false;
    });
    return words;
}

std::shared_ptr<WordDataModel> LanguageDataManager::getWordByID(const std::string& /*categoryID*/,
                                                                const std::string& wordID) const {
    std::shared_ptr<WordDataModel> found;
    walkCategories(_categoriesData, [&](const auto&, const auto& category) {
        if (!category->lessons) return false;
        for (const auto& [id, lesson] : *category->lessons) {
            if (!lesson || !lesson->words) continue;
            for (const auto& [key, word] : *lesson->words) {
                // Matches on the word's own id instead of its map key. A word that is not in the
                // document costs a full scan.
                if (word && word->wordID == wordID) {
                    found = word;
                    return true;
                }
            }
        }
        return false;
    });
    return found;
}

bool LanguageDataManager::isWowWordLesson(const LessonDataModel& lessonData) {
    return titleContains(lessonData, "Wow Word");
}

bool LanguageDataManager::isIdiomLesson(const LessonDataModel& lessonData) { return titleContains(lessonData, "Idiom"); }

bool LanguageDataManager::isReadingLesson(const LessonDataModel& lessonData) {
    // The text stops after the "L", so both "Reading Lesson" and "Reading Level" match.
    return titleContains(lessonData, "Reading L");
}

bool LanguageDataManager::isGrammarLesson(const LessonDataModel& lessonData) {
    // The flag and the title must agree: a lesson titled "Grammar 1" with the flag unset is not a
    // grammar lesson here.
    return lessonData.isGrammarLesson && titleContains(lessonData, "Grammar");
}

bool LanguageDataManager::isFluencyLesson(const LessonDataModel& lessonData) {
    return lessonData.isGrammarLesson && titleContains(lessonData, "Fluency");
}

bool LanguageDataManager::isVocabLesson(const LessonDataModel& lessonData) {
    // Defined by exclusion, so a lesson with an unrecognised title counts as vocabulary.
    return !isReadingLesson(lessonData) && !isGrammarLesson(lessonData);
}

std::shared_ptr<engine::Sprite> LanguageDataManager::getCategorySpriteLocation(
    const std::optional<std::string>& categoryID) const {
    if (auto icon = _contentIcon("ContentIcons/Categories2/", categoryID)) return icon;
    // The category fallback picture sits in the lesson icon folder, so moving that folder affects
    // categories too.
    return engine::Resources::load<engine::Sprite>("ContentIcons/Lessons2/GENERIC_0");
}

std::shared_ptr<engine::Sprite> LanguageDataManager::getLessonSpriteLocation(
    const std::optional<std::string>& lessonIconID) const {
    if (auto icon = _contentIcon("ContentIcons/Lessons2/", lessonIconID)) return icon;
    return engine::Resources::load<engine::Sprite>("ContentIcons/Lessons2/GENERIC_1");
}

std::shared_ptr<engine::Texture> LanguageDataManager::getDefaultCategoryPhoto() const {
    return engine::Resources::load<engine::Texture>("ContentIcons/Categories2/DEFAULT_PHOTO");
}
