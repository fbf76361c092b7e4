#pragma once
// The report card of a learner who has graduated from a course: the course's flag and name, the
// learner's name and four figures over the whole course. It fills itself when first shown. The
// lesson shows it after the results of the lesson that completes the course.

#include <cstdint>

#include "app/framework/BaseBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GradudationReportComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    engine::Ref<engine::Image> imgFlag;
    engine::Ref<engine::Text> txtGraduation;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCompletion;
    engine::Ref<engine::Text> txtXp, txtXpLabel;
    engine::Ref<engine::Text> txtWords, txtWordsLabel;
    engine::Ref<engine::Text> txtLesson, txtLessonLabel;
    engine::Ref<engine::Text> txtGame, txtGameLabel;
    engine::Ref<engine::Button> btnContinue, btnReplay;
    engine::Ref<engine::Text> btnTxtContinue, btnTxtReplay;

    static int32_t getTotalXp();
    static int32_t getWordLearnt();
    static int32_t getTotalWords();
    static int32_t getTotalLessonsLearnt();
    static int32_t getTotalLessons();
    // Categories whose word games reached the target score (played, high score of 50000 or more).
    static int32_t getGamesPlayed();
    static int32_t getTotalGames();
    // Every lesson of the course is complete.
    static bool hasGraduated();
    // The graduation film over the whole screen until its end or a touch; then the portrait
    // orientation is restored.
    static void replayVideo();

    void fill();

protected:
    void _submStart() override;
};
