/*
 * Prepares what the challenge loop consumes, all of it in awake, so that start can move straight
 * on to the intro. The plan is laid down word by word from the filtered challenge list, and the
 * total is set after it. Tips are copied into the model, where the post-challenge state uses them
 * up as words are played.
 */
#include "app/flows/lesson/FSMLessonStateLoadWords.h"

#include "app/data/DataDefsManager.h"
#include "app/flows/lesson/LessonPlan.h"
#include "app/ui/TopPanelComponent.h"

void FSMLessonStateLoadWords::awake() {
    _controller->downloadConversationAudio();
    _controller->downloadAudioInstructions();
    _initLessonVideos();
    _initProgressModel();
    _initTrackingModel();
    _initProgressBar();
    _initTips();
    _initTranslateButton();
}

void FSMLessonStateLoadWords::start() { _controller->stateChange(FSMLessonStates::Intro); }

void FSMLessonStateLoadWords::_initLessonVideos() {
    auto& model = _controller->model();
    const auto& lesson = model.selectedLessonData;
    // True means there is no video left to play. It starts false only for a grammar lesson with a
    // video address, and the pre-challenge state relies on that when it reads the grammar data
    // without a null test.
    model.lessonVideoPlayed = !(lesson && lesson->isGrammarLesson && lesson->grammarLessonData &&
                                !lesson->grammarLessonData->videoURL.empty());
}

void FSMLessonStateLoadWords::_initProgressModel() {
    auto& model = _controller->model();
    const auto& levels = DataDefsManager::instance().lessonChallengeDefs.levelledChallenges;
    const std::vector<int32_t> counts =
        model.selectedLessonData ? model.selectedLessonData->levelledChallengeCount : std::vector<int32_t>{};
    const bool phonics = _controller->isPhonicsCategory();

    engine::json::OrderedMap<int32_t> challengeCount;
    // Every listed challenge starts at zero, so one that no word receives is still in the map when
    // ensureAllChallenges gets it.
    for (const auto& id : model.wordChallengeList) challengeCount.insertOrAssign(id, 0);
    for (const auto& [wordID, word] : *model.words) {
        ProgressMap progress = LessonPlan::newProgressData(levels, model.wordChallengeList, counts, phonics);
        // Counts how many words got each challenge: if two words both get the same id, its count
        // is 2. This has to come before the progress map is moved into the word's record below.
        for (const auto& [id, done] : progress) {
            if (challengeCount.contains(id)) challengeCount.at(id) += 1;
        }
        model.lessonProgress.insertOrAssign(wordID,
                                            std::make_shared<LessonProgressDataModel>(wordID, false, std::move(progress)));
    }
    LessonPlan::ensureAllChallenges(challengeCount, model.wordChallengeList, levels, model.lessonProgress,
                                    model.planPositions);
}

void FSMLessonStateLoadWords::_initTrackingModel() {
    auto& model = _controller->model();
    for (const auto& type : DataDefsManager::instance().lessonChallengeDefs.challengeTrackingTypes) {
        // The judging code adds to existing records and creates none, so a type left out here
        // would not be counted.
        model.challengeTracking.insertOrAssign(type, std::make_shared<LessonChallengeTrackingDataModel>(type));
    }
}

void FSMLessonStateLoadWords::_initProgressBar() { _controller->setTotalChallengeCount(); }

void FSMLessonStateLoadWords::_initTips() {
    auto& model = _controller->model();
    if (!model.selectedLessonData) return;
    for (const auto& tip : model.selectedLessonData->tips) {
        if (!tip) continue;
        // A copy whose list of words can be used up without touching the content.
        auto copy = std::make_shared<LessonTipDataModel>(*tip);
        // A tip without a list of words stays without one and counts as due after the first
        // challenge.
        if (tip->showAfter) copy->showAfter = std::vector<std::string>(*tip->showAfter);
        model.tipsToShow.push_back(std::move(copy));
    }
}

void FSMLessonStateLoadWords::_initTranslateButton() {
    auto& model = _controller->model();
    if (!model.selectedLessonData || !model.topPanelComponent) return;
    const auto& lesson = *model.selectedLessonData;
    // The match is case-sensitive and finds the text anywhere in either title.
    if (lesson.title.find("Wow") != std::string::npos || lesson.sourceTitle.find("Wow") != std::string::npos) {
        model.topPanelComponent->explicitHideFlipButton();
    }
}
