/*
 * Works out a learner's figures for the whole course and writes them on the report card. The
 * static getters keep no state: each call walks the categories in the language data through one
 * shared visitor and asks the user data about each, so a figure is as current as those two stores.
 * Starting the component runs the fill step, which sets the captions, flag and figures and then
 * binds the two buttons. The graduation test compares the same lesson counts that the card prints,
 * so a change to either count alters both.
 */
#include "app/flows/lesson/GradudationReportComponent.h"

#include <string>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "app/services/StringUtil.h"
#include "app/ui/FlagPicture.h"
#include "app/ui/SmallToggles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// The bound is inclusive: a high score of 50000 counts and 49999 does not.
constexpr int32_t targetGameScore = 50000;
constexpr const char* graduationVideo = "Video/GraduationVideo";

// Calls the visitor once for each category of each level. Null levels and categories are skipped
// here, so visitors take a reference and need no check of their own. While no categories data is
// loaded the visitor is never called, and the sums built on it come out as 0.
template <class Visit>
void forEachCategory(Visit visit) {
    const auto& content = LanguageDataManager::instance().categoriesData();
    if (!content) return;
    for (const auto& level : content->levelCategories) {
        if (!level) continue;
        for (const auto& category : level->categories) {
            if (category) visit(*category);
        }
    }
}

// Gives an empty id when no journey language is set, and the lookups below are then made with
// that.
std::string languageID() { return UserDataManager::instance().journeyLanguageID().value_or(""); }

// Label references may be unset, and such a label is passed over, so a layout can leave some out.
void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->setText(value);
}

}  // namespace

int32_t GradudationReportComponent::getTotalXp() { return UserDataManager::instance().getJourneyXP(); }

int32_t GradudationReportComponent::getWordLearnt() {
    return UserDataManager::instance().getJourneyKnownWordCount(languageID());
}

// Uses the word count stored on the category itself, so the total does not depend on its lesson
// list being present.
int32_t GradudationReportComponent::getTotalWords() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel& category) { total += category.wordCount; });
    return total;
}

int32_t GradudationReportComponent::getTotalLessonsLearnt() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel& category) {
        total += UserDataManager::instance().getLessonsCompleteCount(category.categoryID, false);
    });
    return total;
}

// A category without a lesson list adds 0, so this total covers the lessons known so far and can
// grow as more lists arrive. That is why hasGraduated does not rely on the total alone.
int32_t GradudationReportComponent::getTotalLessons() {
    int32_t total = 0;
    forEachCategory([&](const CategoryDataModel& category) {
        total += category.lessons ? static_cast<int32_t>(category.lessons->size()) : 0;
    });
    return total;
}

// Needs at least one recorded play as well as the score; a category without game data is not
// counted.
int32_t GradudationReportComponent::getGamesPlayed() {
    int32_t count = 0;
    // Every category that reached the target counts, wherever it stands in its level.
    forEachCategory([&](const CategoryDataModel& category) {
        auto games = UserDataManager::instance().getGameData(category.categoryID);
        if (games && games->playCount >= 1 && games->highScore >= targetGameScore) ++count;
    });
    return count;
}

// Counts one game per category, played or not, as the figure that getGamesPlayed is set against.
int32_t GradudationReportComponent::getTotalGames() {
    int32_t count = 0;
    forEachCategory([&](const CategoryDataModel&) { ++count; });
    return count;
}

bool GradudationReportComponent::hasGraduated() {
    // A category's lessons come with its words, so a course is known whole only once every category
    // has been downloaded; before that, finishing the known lessons is not the end of the course.
    bool everyCategoryKnown = true;
    // With two categories, one holding 10 finished lessons and one without a list, the counts
    // alone would say 10 of 10; the flag turns false at the second category and stops that.
    forEachCategory([&](const CategoryDataModel& category) {
        everyCategoryKnown = everyCategoryKnown && category.lessons && !category.lessons->empty();
    });
    const int32_t lessons = getTotalLessons();
    // The test for more than 0 lessons covers a course with no categories: the flag then keeps its
    // starting value of true, and 0 >= 0 would pass as graduated.
    return everyCategoryKnown && lessons > 0 && getTotalLessonsLearnt() >= lessons;
}

// Static, so it can run without a report card; a missing film logs a warning and plays nothing.
void GradudationReportComponent::replayVideo() {
    const auto file = engine::Resources::findFile(graduationVideo, {".mp4"});
    if (!file) {
        engine::Debug::logWarning("The graduation video is missing");
        return;
    }
    engine::FullScreenMovie::play("file://" + file->string(), UserDataManager::instance().getVideoBGColour().toColor(),
                                  engine::FullScreenMovieControlMode::CancelOnInput, [] {
                                      // The player is looked up when the film has ended, not
                                      // before it starts, so no pointer is held during playback
                                      // and a scene without a player is simply skipped.
                                      auto* player = engine::GameObject::findObjectOfType<VideoPlayerComponent>();
                                      if (player) player->onVideo();
                                  });
}

void GradudationReportComponent::_submStart() {
    BaseBehaviour::_submStart();
    fill();
}

void GradudationReportComponent::fill() {
    auto& defs = DataDefsManager::instance();
    auto& content = LanguageDataManager::instance();
    const std::string language = languageID();
    setText(txtGraduation, defs.text("LGraduationHeader"));
    setText(txtTitle, content.getLanguagePresentationName(language) + " " + defs.text("LGraduationReportCard"));
    // A missing profile or first name leaves the name blank.
    const auto& profile = UserDataManager::instance().userData()->userProfile;
    setText(txtName, profile ? profile->firstName.value_or("") : "");
    setText(txtCompletion, defs.text("LGraduationCompletionLabel"));
    setText(txtXpLabel, defs.text("LGraduationXPLabel"));
    setText(txtWordsLabel, defs.text("LGraduationWordsLabel"));
    setText(txtLessonLabel, defs.text("LGraduationLessonsLabel"));
    setText(txtGameLabel, defs.text("LGraduationGamesLabel"));
    setText(btnTxtContinue, defs.text("LGraduationContinue"));
    setText(btnTxtReplay, defs.text("LGraduationReplay"));
    if (imgFlag) {
        // A language without a record still reaches the flag lookup, with no target language
        // given.
        auto record = content.getLanguageByID(language);
        showFlagPicture(imgFlag.get(), content.getLanguageSpriteLocation(record ? record->targetLanguage : std::nullopt));
    }
    setText(txtXp, StringUtil::toComma(getTotalXp()));
    setText(txtWords, StringUtil::toComma(getWordLearnt()) + "/" + StringUtil::toComma(getTotalWords()));
    setText(txtLesson, std::to_string(getTotalLessonsLearnt()) + "/" + std::to_string(getTotalLessons()));
    setText(txtGame, std::to_string(getGamesPlayed()) + "/" + std::to_string(getTotalGames()));
    if (btnReplay) {
        btnReplay->onClick.bind([] { replayVideo(); });
    }
    if (btnContinue) {
        // Captures nothing and finds the lesson flow at the time of the click; in a scene without
        // one the press does nothing.
        btnContinue->onClick.bind([] {
            if (auto* flow = engine::GameObject::findObjectOfType<FSMLessonComponent>()) flow->controller().onExit();
        });
    }
}
