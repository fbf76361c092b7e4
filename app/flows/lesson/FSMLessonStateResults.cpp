/*
 * Ends a finished lesson: works out its accuracies, shows and saves the result, then waits for the
 * learner to leave. On entry the state listens to the results screen and brings it up, and start()
 * then runs the closing steps once, in a fixed order. The figures from the tracking step are kept
 * in fields that the screen, the saved progress and the analytics all read. Each press of continue
 * uses up one entry of completionList, and the exit is chosen once the list is empty.
 */
#include "app/flows/lesson/FSMLessonStateResults.h"

#include "app/challenges/ChallengeAreaComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/GradudationReportComponent.h"
#include "app/flows/lesson/LessonAccuracy.h"
#include "app/flows/lesson/LessonListeners.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace {

using ExitListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonExitEvent>;

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

}  // namespace

// Clears the figures of an earlier run before anything can read them. The screen and the lesson
// data are each checked for null, so a missing one only skips its own step.
void FSMLessonStateResults::awake() {
    auto& model = _controller->model();
    _languageID = FSMLessonController::journeyLanguageID();
    _lessonAccuracy = 0;
    _topStrengthAccuracy = 0;
    _topStrength.clear();
    if (model.resultsAreaComponent) {
        model.resultsAreaComponent->addListenerOnContinue(
            ExitListener(this, &FSMLessonStateResults::_onContinue, "_onContinue"));
        if (model.selectedLessonData) model.resultsAreaComponent->setIcon(model.selectedLessonData->lessonIcon);
    }
    if (model.screenController) model.screenController->GoToScreen(FSMLessonModel::resultsScreen);
    _initCompletions();
}

// With Lesson as the only entry, the first continue empties the list and goes straight on to the
// exit.
void FSMLessonStateResults::_initCompletions() { completionList = {CompletionTypes::Lesson}; }

// _trackProgress() must come before _showResult(), _saveProgress() and _sendLessonCompleteEvent():
// they read _lessonAccuracy, which is still 0 from awake() until then.
void FSMLessonStateResults::start() {
    _playResultsAudio();
    _trackProgress();
    _showResult();
    _saveProgress();
    _setProgressBar();
    _sendLessonCompleteEvent();
}

void FSMLessonStateResults::_playResultsAudio() {
    auto& model = _controller->model();
    if (model.sfxAudioSource && model.resultsAudioClip) model.sfxAudioSource->playOneShot(model.resultsAudioClip);
}

// One compute() call over the tracked challenges yields both the figures kept here and the data
// handed on for upload, so the two come from the same input.
void FSMLessonStateResults::_trackProgress() {
    auto& model = _controller->model();
    LessonAccuracyResult result = LessonAccuracy::compute(model.challengeTracking);
    _lessonAccuracy = result.lessonAccuracy;
    _topStrength = result.topStrength;
    _topStrengthAccuracy = result.topStrengthAccuracy;
    UserDataManager::instance().onTrackChallenges(_controller->lessonID(), result.upload);
}

void FSMLessonStateResults::_showResult() {
    // Only the front entry counts, and only Lesson has a screen; with another type in front
    // nothing is drawn.
    if (!completionList.empty() && completionList.front() == CompletionTypes::Lesson) _showLessonComplete();
}

void FSMLessonStateResults::_showLessonComplete() {
    auto& model = _controller->model();
    auto& screen = model.resultsAreaComponent;
    if (!screen || !model.selectedLessonData) return;
    const bool localise = _controller->localiseLesson();
    // Suffix that picks the text variant: without localisation "LResultsScorePrompt" becomes
    // "LResultsScorePromptUnlocalised", otherwise the id is used as it stands. Each id joined with
    // it needs both entries in the text definitions.
    const std::string twin = localise ? "" : "Unlocalised";
    const auto& lesson = *model.selectedLessonData;
    auto category = LanguageDataManager::instance().getCategoryByID(FSMLessonController::selectedCategoryID(),
                                                                   UserDataManager::instance().selectedLessonIsCustom);
    auto& defs = DataDefsManager::instance();
    // The arguments are positional and many are strings, so a swapped pair would still compile. A
    // null word map counts as 0 words, and a null category as one that does not exclude games.
    screen->intResultsScreen(text("LResultsLessonComplete" + twin), text("LResultsLessonCompleteDescriptor" + twin),
                             lesson.description, text("LResultsScorePrompt" + twin),
                             text("LResultsAccuracyPrompt" + twin), text("LResultsStrengthPrompt" + twin),
                             defs.getStrengthDisplayName(_topStrength), text("LResultsWordsPrompt" + twin),
                             std::to_string(model.words ? model.words->size() : 0), lesson.xpReward, _lessonAccuracy,
                             text("LResultsContinue" + twin), category && category->excludeGames, localise);

    // The source texts take the plain ids, without the suffix, whichever variant is on screen.
    _setSourceTextComponent(screen->headerText.get(), "LResultsLessonComplete");
    _setSourceTextComponent(screen->descriptorText.get(), "LResultsLessonCompleteDescriptor");
    _setSourceTextComponent(screen->scorePointsPrompt.get(), "LResultsScorePrompt");
    _setSourceTextComponent(screen->accuracyPromptText.get(), "LResultsAccuracyPrompt");
    _setSourceTextComponent(screen->strengthPromptText.get(), "LResultsStrengthPrompt");
    const std::string strengthID = defs.getStrengthID(_topStrength);
    // A top strength without an id gets no source text, rather than a lookup with an empty id.
    if (!strengthID.empty()) _setSourceTextComponent(screen->strengthText.get(), strengthID);
    _setSourceTextComponent(screen->wordsPromptText.get(), "LResultsWordsPrompt");
    _setSourceTextComponent(screen->gamePromptHeader.get(), "LGamePromptHeader");
    _setSourceTextComponent(screen->gamePromptBody.get(), "LGamePromptBody");
    _setSourceTextComponent(screen->gamePromptPlay.get(), "LGamePromptPlay");
    _setSourceTextComponent(screen->gamePromptQuit.get(), "LGamePromptQuit");
    _setSourceTextComponent(screen->continueButton.get(), "LResultsContinue");
}

SourceTextConverter* FSMLessonStateResults::_setSourceTextComponent(engine::Text* obj, const std::string& id) {
    return _controller->setSourceTextComponent(obj, id);
}

void FSMLessonStateResults::_saveProgress() {
    auto& model = _controller->model();
    const WordDataMap words = model.words ? *model.words : WordDataMap{};
    // Has to be read before onLessonUpdate(), as graduation is detected by comparing the two sides
    // of that call. False before and true after sets _graduatedNow; a learner who had already
    // graduated gives true on both sides, so replaying a lesson does not bring up the report
    // again.
    const bool graduatedBefore = GradudationReportComponent::hasGraduated();
    UserDataManager::instance().onLessonUpdate(_controller->lessonID(), true, _lessonAccuracy, words, [] {});
    _graduatedNow = !graduatedBefore && GradudationReportComponent::hasGraduated();
}

void FSMLessonStateResults::_setProgressBar() {
    if (auto& area = _controller->model().challengeAreaComponent) area->updateLoadingBar(100);
}

void FSMLessonStateResults::_sendLessonCompleteEvent() {
    if (auto& analytics = _controller->model().analyticsComponent) {
        analytics->onLessonComplete(_languageID, FSMLessonController::selectedCategoryID(), _controller->lessonID(),
                                    _lessonAccuracy);
    }
}

void FSMLessonStateResults::_onContinue(const LessonExitEvent& eventData) {
    // The check matters because erasing from an empty vector is undefined, and continue can arrive
    // again after the list has run out.
    if (!completionList.empty()) completionList.erase(completionList.begin());
    if (!completionList.empty()) {
        _showResult();
        return;
    }
    if (eventData.fromGamePrompt) {
        if (auto& analytics = _controller->model().analyticsComponent) {
            analytics->onGamesPromptAfterLesson(TovikLibs::Generic::enumName(eventData.exitType));
        }
    }
    // Games takes precedence over graduation: a learner who picks games goes there even if this
    // lesson completed the course.
    if (eventData.exitType == LessonExitEvent::ExitTypes::Games) {
        _controller->goToGames();
    } else if (_graduatedNow && _controller->model().graduationReport) {
        // The report's own continue leaves the lesson.
        _graduatedNow = false;
        // The lesson is not left here. With the flag already cleared, another continue reaching
        // this state would go to onExit() instead of opening the report again.
        _controller->model().graduationReport->setActive(true);
    } else {
        _controller->onExit();
    }
}

void FSMLessonStateResults::destroy() {
    auto& model = _controller->model();
    _controller->toggleCanvasType(false);
    if (model.resultsAreaComponent) {
        // Built from the same object, method and name as the callback added in awake(); change
        // both together so that the removal still matches.
        model.resultsAreaComponent->removeListenerOnContinue(
            ExitListener(this, &FSMLessonStateResults::_onContinue, "_onContinue"));
    }
}
