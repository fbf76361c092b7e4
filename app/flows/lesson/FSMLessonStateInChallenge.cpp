/*
 * Runs one challenge from the creation of its screen to its teardown. start() picks the word,
 * super or grammar path; each creates the screen through _createChallenge, fills it from the
 * shared model and then attaches the listeners. From then on the challenge's events drive the
 * state: audio, video and retry events are handled in place, an end event asks for PostChallenge,
 * and a skip returns to PreChallenge through a delayed step. The current challenge is reached
 * through the model's challenge area, so destroy() must finish with it before clearing that
 * reference. Super and grammar challenges read the front entry of their lists, word challenges
 * read currentWordData.
 */
#include "app/flows/lesson/FSMLessonStateInChallenge.h"

#include <algorithm>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/ChallengeAreaComponent.h"
#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/LessonAnswerRules.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/VideoPanelComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Each listener is built from the object, the method and the method's name. _subscribe and
// _unsubscribe build their callbacks separately, so a change to one of these triples has to be
// made in both.
template <class T>
using Listener = TovikLibs::Generic::EventsDispatcher::Callback<T>;

// Matches whole ids exactly, so "CHALLENGE_1" does not match "CHALLENGE_16" or
// "SUPER_CHALLENGE_1".
bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* candidate) { return id == candidate; });
}

// A null tip counts as no tip, and so does one with neither header nor body; one of the two is
// enough.
bool hasTip(const std::shared_ptr<LessonTipDataModel>& tip) { return tip && (tip->header || tip->body); }

// Back to the next challenge choice once the skipped screen has gone; runs on the scene component,
// so it outlives the state that started it.
engine::Step returnToPreChallenge(FSMLessonController* controller) {
    // Waits for the end of eight frames before looking at the state again. If the flow has moved
    // on in the meantime, for instance to PostChallenge, the check below fails and the step ends
    // without a second transition.
    for (int i = 0; i < 8; ++i) co_await engine::endOfFrame();
    if (controller->stateCurrent() == FSMLessonStates::InChallenge) {
        controller->stateChange(FSMLessonStates::PreChallenge);
    }
}

}  // namespace

// Null when there is no challenge area, before a screen has been created, and after destroy() has
// cleared the reference; callers have to test the result.
BaseLessonChallengeComponent* FSMLessonStateInChallenge::_challenge() const {
    auto& area = _controller->model().challengeAreaComponent;
    return area ? area->currentChallengeComponent.get() : nullptr;
}

// Resets the two flags that decide later steps: _forciblySkipped makes destroy() leave the
// challenge object alone, and _promptFlippable lets the prompt be bound to the source-language
// toggle until _getPromptText finds an item with its own question.
void FSMLessonStateInChallenge::awake() {
    _templateLoc = templateFolder;
    _forciblySkipped = false;
    _promptFlippable = true;
}

// Chooses the path in a fixed order: isSuperChallenge is tested before the lesson kind, so a super
// challenge inside a grammar lesson takes the super path, and the grammar path runs only with
// isSuperChallenge false. The chosen path builds the challenge before the challenge screen is
// brought forward.
void FSMLessonStateInChallenge::start() {
    auto& model = _controller->model();
    const auto& lesson = model.selectedLessonData;
    if (model.isSuperChallenge) {
        if (model.showTipsButton && lesson && !lesson->tips.empty()) model.showTipsButton->setActive(true);
        _instantiateSuperChallenge();
    } else if (lesson && lesson->isGrammarLesson) {
        const auto& grammar = lesson->grammarLessonData;
        // In a grammar lesson one source of help is enough for the button: a tip of the
        // non-exception data, a tip of the exception data, or a video. Either data record may be
        // null and then counts as having no tip.
        if (model.showTipsButton && grammar &&
            (hasTip(grammar->nonExceptionData ? grammar->nonExceptionData->grammarTip : nullptr) ||
             hasTip(grammar->exceptionData ? grammar->exceptionData->grammarTip : nullptr) ||
             !grammar->videoURL.empty())) {
            model.showTipsButton->setActive(true);
        }
        _instantiateGrammarChallenge();
    } else {
        _instantiateChallenge();
    }
    // Reached even when the challenge was skipped or could not be created, because the return to
    // PreChallenge waits some frames and so cannot overtake the rest of start().
    if (model.screenController) model.screenController->GoToScreen(FSMLessonModel::challengeScreen);
    if (model.challengeAreaComponent) model.challengeAreaComponent->showLoadingBar(true);
}

// Returns true when the rules refuse this challenge for the current word; the caller must then
// stop, since no screen has been made. The flag is set before the skip is reported so that the
// later destroy() knows there is nothing to unsubscribe or destroy.
bool FSMLessonStateInChallenge::_forciblySkipChallenge() {
    auto& model = _controller->model();
    if (!LessonAnswerRules::isForciblySkipped(model.selectedChallengeID, *model.currentWordData)) return false;
    _forciblySkipped = true;
    _onChallengeSkip(LessonChallengeSkipEvent(true));
    return true;
}

// Passes the flag for portrait challenges too, so a rotation left by an earlier landscape
// challenge is undone when the next one starts.
void FSMLessonStateInChallenge::_landscapeHandling() {
    if (auto& popUp = _controller->model().quitPopUp) popUp->setRotation(_controller->isLandscapeChallenge());
}

// Loads the template found for selectedChallengeID and places a copy under the challenge area.
// Returns null, with a logged error, if the template, the area or the challenge component is
// missing. Only a complete challenge is stored in currentChallengeComponent, so _challenge() never
// yields a half-made one from here.
BaseLessonChallengeComponent* FSMLessonStateInChallenge::_createChallenge() {
    auto& model = _controller->model();
    const std::string path =
        _templateLoc + DataDefsManager::instance().getLessonChallengeTemplateLocation(model.selectedChallengeID);
    auto source = engine::Resources::load<engine::GameObject>(path);
    auto& area = model.challengeAreaComponent;
    if (!source || !area || !area->challengeArea) {
        engine::Debug::logError("No challenge screen for " + model.selectedChallengeID + " at " + path);
        return nullptr;
    }
    engine::GameObject* made = engine::instantiate(source.get(), area->challengeArea->transform(), false);
    auto* challenge = made->getComponent<BaseLessonChallengeComponent>();
    if (!challenge) {
        engine::Debug::logError("The challenge screen at " + path + " has no challenge component");
        // The copy already hangs under the challenge area at this point; as it is not recorded in
        // currentChallengeComponent, destroy() would not find it, so it has to be removed here.
        engine::destroy(made);
        return nullptr;
    }
    area->currentChallengeComponent = challenge;
    return challenge;
}

// False only when both conditions hold: a phonics category and one of the listed ids. CHALLENGE_6
// in another category is localised, and so is CHALLENGE_1 in a phonics category. The result
// selects the prompt and is also handed to the challenge itself.
bool FSMLessonStateInChallenge::_localiseChallenge() const {
    const std::string& id = _controller->model().selectedChallengeID;
    return !(_controller->isPhonicsCategory() &&
             isOneOf(id, {"CHALLENGE_6", "CHALLENGE_9", "CHALLENGE_10", "CHALLENGE_11", "CHALLENGE_12", "CHALLENGE_13",
                          "CHALLENGE_14", "CHALLENGE_16"}));
}

// Prefers a question carried by the item over the standard prompt for the id. Such a question has
// no prompt id to bind to, so this method also clears _promptFlippable; it must therefore run
// before the callers test that flag.
std::string FSMLessonStateInChallenge::_getPromptText(bool localise) {
    auto& model = _controller->model();
    const std::string& id = model.selectedChallengeID;
    if (model.selectedLessonData && model.selectedLessonData->isGrammarLesson &&
        isOneOf(id, {"GRAMMAR_CHALLENGE_1", "GRAMMAR_CHALLENGE_2", "GRAMMAR_CHALLENGE_3"}) &&
        !model.grammarChallengeList.empty() && !model.grammarChallengeList.front()->challenges.empty()) {
        const auto& item = model.grammarChallengeList.front()->challenges.front();
        std::string question;
        // The item's concrete type, not the challenge id, decides where the question is read. An
        // item of none of the three types, or with an empty question, falls through to the
        // standard prompt.
        if (auto letters = std::dynamic_pointer_cast<LessonSuperChallengeSentenceLetterData>(item)) {
            question = letters->question;
        } else if (auto words = std::dynamic_pointer_cast<LessonSuperChallengeSentenceWordData>(item)) {
            question = words->question;
        } else if (auto sentence = std::dynamic_pointer_cast<LessonSuperChallengeSentenceData>(item)) {
            question = sentence->question;
        }
        if (!question.empty()) {
            _promptFlippable = false;
            return question;
        }
    }
    if (id == "SUPER_CHALLENGE_4" && !model.superChallengeList->sentenceGapFillChallenges.empty()) {
        const auto& item = *model.superChallengeList->sentenceGapFillChallenges.front();
        // A question identical to the displayed sentence would show the same text twice, so that
        // case keeps the standard prompt, which stays bound to the toggle.
        if (!item.question.empty() && item.question != item.displaySentence) {
            _promptFlippable = false;
            return item.question;
        }
    }
    return DataDefsManager::instance().getLessonChallengePromptByID(id, localise);
}

// Supplies the question line for word and grammar challenges; super challenges get theirs from the
// controller. In a grammar lesson an empty list, an unknown id or an item whose type does not fit
// the id gives an empty string rather than an error.
std::string FSMLessonStateInChallenge::_getChallengeQuestion() const {
    auto& model = _controller->model();
    const std::string& id = model.selectedChallengeID;
    if (model.selectedLessonData && model.selectedLessonData->isGrammarLesson) {
        if (model.grammarChallengeList.empty() || model.grammarChallengeList.front()->challenges.empty()) return "";
        const auto& item = model.grammarChallengeList.front()->challenges.front();
        if (id == "GRAMMAR_CHALLENGE_1") {
            auto letters = std::dynamic_pointer_cast<LessonSuperChallengeSentenceLetterData>(item);
            return letters ? letters->displaySentence : "";
        }
        if (id == "GRAMMAR_CHALLENGE_2") {
            auto words = std::dynamic_pointer_cast<LessonSuperChallengeSentenceWordData>(item);
            return words ? words->displaySentence : "";
        }
        if (id == "GRAMMAR_CHALLENGE_3") {
            auto sentence = std::dynamic_pointer_cast<LessonSuperChallengeSentenceData>(item);
            const std::string source = sentence ? sentence->source.value_or("") : "";
            // A missing or empty source gives a single space, not an empty string, so
            // setQuestionText receives non-empty text for this challenge even when there is
            // nothing to show.
            return source.empty() ? " " : source;
        }
        return "";
    }
    const auto& word = *model.currentWordData;
    // The first group asks with the source word, the second shows no question text, and the
    // remaining ids ask with the target word: CHALLENGE_4 gives sourceWord, CHALLENGE_8 an empty
    // string, CHALLENGE_2 targetWord.
    if (isOneOf(id, {"CHALLENGE_1", "CHALLENGE_4", "CHALLENGE_9"})) return word.sourceWord;
    if (isOneOf(id, {"CHALLENGE_8", "CHALLENGE_11", "CHALLENGE_13", "CHALLENGE_14", "CHALLENGE_18"})) return "";
    return word.targetWord;
}

// Looks the caption up below the button's object. Null if there is no challenge, no continue
// button or no text under it, which _setSourceTextComponent accepts.
engine::Text* FSMLessonStateInChallenge::_continueCaption() const {
    auto* challenge = _challenge();
    if (!challenge || !challenge->continueButton) return nullptr;
    return challenge->continueButton->gameObject()->getComponentInChildren<engine::Text>(true);
}

// The null test lives here so that callers can pass optional captions, such as a skip text the
// template does not have, without checking each one.
void FSMLessonStateInChallenge::_setSourceTextComponent(engine::Text* text, const std::string& id) {
    if (text) _controller->setSourceTextComponent(text, id);
}

// Sets up a word challenge. The forced skip is tested first, before the canvas is switched or a
// screen created, so a refused challenge leaves nothing behind to undo.
void FSMLessonStateInChallenge::_instantiateChallenge() {
    auto& model = _controller->model();
    if (_forciblySkipChallenge()) return;
    const std::string& id = model.selectedChallengeID;
    // The canvas is switched before the screen is created; destroy() switches it back for every
    // challenge, whichever id was played.
    if (id == "CHALLENGE_37") _controller->toggleCanvasType(true);
    _landscapeHandling();
    auto* challenge = _createChallenge();
    if (!challenge) {
        // Without its screen the challenge cannot be played for this word.
        _forciblySkipped = true;
        _onChallengeSkip(LessonChallengeSkipEvent(true));
        return;
    }
    auto& defs = DataDefsManager::instance();
    const bool localise = _localiseChallenge();
    const std::string promptID = defs.getLessonChallengePromptByTitle(id, localise);
    challenge->setPromptText(_getPromptText(localise));
    challenge->setQuestionText(_getChallengeQuestion());

    const auto& word = *model.currentWordData;
    const bool phonics = _controller->isPhonicsCategory();
    // The screen has to exist by now, because its incorrectOptionCount goes into the choice of
    // options. A null word map is replaced by an empty one; the conditional expression yields a
    // temporary copy of the map, so the lesson's own map is not handed over.
    const auto options = LessonAnswerRules::challengeOptions(id, word, model.words ? *model.words : WordDataMap{},
                                                             challenge->incorrectOptionCount, phonics);
    // Spelling help needs both one of these three ids and the lesson's own setting; other
    // challenges get false even in a lesson that has help turned on.
    const bool help = isOneOf(id, {"CHALLENGE_4", "CHALLENGE_8", "CHALLENGE_13"}) && model.selectedLessonData &&
                      model.selectedLessonData->spellingChallengeHelp;
    // Both the setting and an existing instruction are required. The same value goes to the
    // challenge and decides further down whether the instruction button appears, which keeps the
    // two in agreement.
    const bool showInstructionAudio = _controller->showInstructionAudio() && _controller->audioInstructionExists();
    challenge->initChallenge(options, defs.getChallengeOptionType(id), phonics ? "" : word.iconURL, help,
                             showInstructionAudio, localise);

    _setSourceTextComponent(challenge->skipButtonText.get(), "LChallengeSkip");
    _setSourceTextComponent(_continueCaption(), "LResultsContinue");
    // Listeners are attached after initChallenge, once the screen has its options and captions.
    // False selects the answer handler for ordinary challenges.
    _subscribe(false);
    // The text was already set from _getPromptText; binding it as well lets it follow the toggle.
    // A question taken from the item is left unbound, or the standard prompt could replace it.
    if (_promptFlippable && !promptID.empty()) _setSourceTextComponent(challenge->promptText.get(), promptID);
    // These speaking ids are repeated in _onChallengeEvent, which reports their retries; a new
    // speaking challenge has to be added to both lists.
    if (isOneOf(id, {"CHALLENGE_6", "CHALLENGE_9", "CHALLENGE_42", "CHALLENGE_43", "CHALLENGE_44"}) &&
        model.analyticsComponent) {
        model.analyticsComponent->onLessonSpeakingChallengeShown(FSMLessonController::journeyLanguageID(),
                                                                 FSMLessonController::selectedCategoryID(),
                                                                 _controller->lessonID(), id);
    }
    if (showInstructionAudio && model.categoryInstructionButton) model.categoryInstructionButton->setActive(true);
}

// Sets up the front item of the list that belongs to the challenge id. If that list is empty, the
// options, clips and count stay empty or zero and the challenge is still initialised with them.
void FSMLessonStateInChallenge::_instantiateSuperChallenge() {
    auto& model = _controller->model();
    _landscapeHandling();
    auto* challenge = _createChallenge();
    if (!challenge) {
        // The item cannot be shown; it counts as done so that the lesson can end.
        _controller->updateLessonProgress(true);
        if (_controller->stepHost) _controller->stepHost->startStep(returnToPreChallenge(_controller));
        return;
    }
    const std::string& id = model.selectedChallengeID;
    challenge->setPromptText(_getPromptText(true));

    const auto& lists = *model.superChallengeList;
    std::vector<std::string> options, audioClips, icons, extractIDs;
    int32_t incorrectCount = 0;
    // Puts the parts of the target first and the wrong options after them, with incorrectCount
    // giving the length of that tail. A target that splits into three parts, with two incorrect
    // options, gives five options and a count of 2. An absent target is treated as empty text.
    auto sentenceOptions = [&](const auto& list) {
        if (list.empty()) return;
        const auto& item = *list.front();
        options = LessonAnswerRules::splitAtSpaces(item.target.value_or(""));
        options.insert(options.end(), item.incorrectOptions.begin(), item.incorrectOptions.end());
        incorrectCount = static_cast<int32_t>(item.incorrectOptions.size());
    };
    if (id == "SUPER_CHALLENGE_1") {
        sentenceOptions(lists.sentenceChallenges);
    } else if (id == "SUPER_CHALLENGE_3") {
        sentenceOptions(lists.sentenceAudioChallenges);
    } else if (id == "SUPER_CHALLENGE_2" && !lists.conversationChallenges.empty()) {
        options = lists.conversationChallenges.front()->targetConversation;
        audioClips = lists.conversationChallenges.front()->audioURLs;
    } else if (id == "SUPER_CHALLENGE_4" && !lists.sentenceGapFillChallenges.empty()) {
        // The correct answer is placed at index 0 and the extra words follow, so with three extra
        // words there are four options and incorrectCount is 3. The multiple choice and listening
        // cases below keep the same order.
        const auto& item = *lists.sentenceGapFillChallenges.front();
        options.push_back(item.correctAnswer);
        options.insert(options.end(), item.extraWords.begin(), item.extraWords.end());
        icons.push_back(item.iconURL);
        incorrectCount = static_cast<int32_t>(item.extraWords.size());
    } else if (id == "SUPER_CHALLENGE_5" && !lists.multipleChoiceChallenges.empty()) {
        const auto& item = *lists.multipleChoiceChallenges.front();
        options.push_back(item.correctAnswer);
        options.insert(options.end(), item.extraWords.begin(), item.extraWords.end());
        incorrectCount = static_cast<int32_t>(item.extraWords.size());
    } else if (id == "SUPER_CHALLENGE_6" && !lists.writingChallenges.empty()) {
        audioClips.push_back(lists.writingChallenges.front()->audioURL);
    } else if (id == "SUPER_CHALLENGE_7" && !lists.listeningComprehensionChallenges.empty()) {
        const auto& item = *lists.listeningComprehensionChallenges.front();
        options.push_back(item.correctAnswer);
        options.insert(options.end(), item.incorrectOptions.begin(), item.incorrectOptions.end());
        audioClips.push_back(item.audioURL);
        incorrectCount = static_cast<int32_t>(item.incorrectOptions.size());
    }
    if (model.selectedLessonData) {
        // The ids come from the whole lesson, not from the current item, and null entries are
        // passed over, so the list can be shorter than the lesson's extracts.
        for (const auto& extract : model.selectedLessonData->extracts) {
            if (extract) extractIDs.push_back(extract->extractID);
        }
    }
    const bool showInstructionAudio = _controller->showInstructionAudio() && _controller->audioInstructionExists();
    challenge->initSuperChallenge(options, audioClips, icons, extractIDs, incorrectCount, showInstructionAudio);
    challenge->setQuestionText(_controller->getLessonSuperChallengeQuestion());
    _setSourceTextComponent(_continueCaption(), "LResultsContinue");
    const std::string promptID = DataDefsManager::instance().getLessonChallengePromptByTitle(id, true);
    if (_promptFlippable && !promptID.empty()) _setSourceTextComponent(challenge->promptText.get(), promptID);
    _subscribe(true);
}

// Sets up the front challenge of the front grammar group. The item's concrete type decides what
// each text means, and an item that matches no type leaves all texts empty and the count at zero.
void FSMLessonStateInChallenge::_instantiateGrammarChallenge() {
    auto& model = _controller->model();
    _landscapeHandling();
    auto* challenge = _createChallenge();
    if (!challenge) {
        // Same fallback as for a super challenge: the item counts as done and the flow goes back
        // to the next choice. No skip is reported here, unlike for a word challenge without a
        // screen.
        _controller->updateLessonProgress(true);
        if (_controller->stepHost) _controller->stepHost->startStep(returnToPreChallenge(_controller));
        return;
    }
    const std::string& id = model.selectedChallengeID;
    challenge->setPromptText(_getPromptText(true));
    challenge->setQuestionText(_getChallengeQuestion());

    std::string translation, hint, targetSentence, answerSentence;
    std::vector<std::string> focusWords, options;
    int32_t incorrectCount = 0;
    if (!model.grammarChallengeList.empty() && !model.grammarChallengeList.front()->challenges.empty()) {
        const auto& item = model.grammarChallengeList.front()->challenges.front();
        if (auto letters = std::dynamic_pointer_cast<LessonSuperChallengeSentenceLetterData>(item)) {
            translation = letters->sourceSentence;
            focusWords = letters->sourceHelp;
            hint = letters->targetHelp;
            targetSentence = letters->targetSentence;
            // Needed for termination: an empty search text matches at every position, and each
            // replacement would then insert one more "_", so the loop would never reach the end.
            if (!letters->lettersToRemove.empty()) {
                // Turns every occurrence into one "_", whatever its length. With "the cat sat" and
                // "at", the first match at 5 gives "the c_ sat" and the next at 8 gives "the c_
                // s_". Searching on from at + 1 steps over the inserted mark.
                for (size_t at = targetSentence.find(letters->lettersToRemove); at != std::string::npos;
                     at = targetSentence.find(letters->lettersToRemove, at + 1)) {
                    targetSentence.replace(at, letters->lettersToRemove.size(), "_");
                }
            }
            answerSentence = letters->lettersToRemove;
            options = letters->extraLetters;
            incorrectCount = static_cast<int32_t>(letters->extraLetters.size());
        } else if (auto words = std::dynamic_pointer_cast<LessonSuperChallengeSentenceWordData>(item)) {
            translation = words->sourceSentence;
            focusWords = words->sourceHelp;
            hint = words->targetHelp;
            // Here the displayed sentence is used as it stands, whereas the letter variant above
            // builds its gaps from the full target sentence.
            targetSentence = words->displaySentence;
            answerSentence = words->correctAnswer;
            options = words->extraWords;
            incorrectCount = static_cast<int32_t>(words->extraWords.size());
        } else if (auto sentence = std::dynamic_pointer_cast<LessonSuperChallengeSentenceData>(item)) {
            // In this variant the source text travels as answerSentence while the target supplies
            // the options, followed by the incorrect ones. Translation, focus words, hint and
            // target sentence stay empty.
            answerSentence = sentence->source.value_or("");
            options = LessonAnswerRules::splitAtSpaces(sentence->target.value_or(""));
            options.insert(options.end(), sentence->incorrectOptions.begin(), sentence->incorrectOptions.end());
            incorrectCount = static_cast<int32_t>(sentence->incorrectOptions.size());
        }
    }
    challenge->setTranslationText(translation, focusWords, hint);
    const bool showInstructionAudio = _controller->showInstructionAudio() && _controller->audioInstructionExists();
    challenge->initGrammarChallenge(targetSentence, answerSentence, options, incorrectCount, showInstructionAudio);
    _setSourceTextComponent(_continueCaption(), "LResultsContinue");
    // True is passed, yet _subscribe also requires isSuperChallenge, which is false on this path;
    // grammar answers therefore go to _onChallengeAnswer.
    _subscribe(true);
    const std::string promptID = DataDefsManager::instance().getLessonChallengePromptByTitle(id, true);
    if (_promptFlippable && !promptID.empty()) _setSourceTextComponent(challenge->promptText.get(), promptID);
}

// Does nothing without a challenge or its dispatcher, and then leaves _subscribed false so that
// _unsubscribe has nothing to take back.
void FSMLessonStateInChallenge::_subscribe(bool superChallenge) {
    auto* challenge = _challenge();
    if (!challenge || !challenge->eventsDispatcher()) return;
    // Remembered in a field because _unsubscribe must remove the same answer handler that was
    // added, even if isSuperChallenge in the model has changed by then.
    _superListeners = superChallenge && _controller->model().isSuperChallenge;
    challenge->addListenerOnSkipChallenge(
        Listener<LessonChallengeSkipEvent>(this, &FSMLessonStateInChallenge::_onChallengeSkip, "_onChallengeSkip"));
    if (_superListeners) {
        challenge->addListenerOnAnswer(Listener<LessonChallengeAnswerEvent>(
            this, &FSMLessonStateInChallenge::_onSuperChallengeAnswer, "_onSuperChallengeAnswer"));
    } else {
        challenge->addListenerOnAnswer(Listener<LessonChallengeAnswerEvent>(
            this, &FSMLessonStateInChallenge::_onChallengeAnswer, "_onChallengeAnswer"));
    }
    challenge->addListenerOnReportScore(
        Listener<LessonChallengeReportScoreEvent>(this, &FSMLessonStateInChallenge::_onReportScore, "_onReportScore"));
    challenge->addListenerOnPlayAudio(
        Listener<LessonPlayAudioEvent>(this, &FSMLessonStateInChallenge::_onPlayWordAudio, "_onPlayWordAudio"));
    challenge->addListenerOnPlayVideo(
        Listener<LessonPlayVideoEvent>(this, &FSMLessonStateInChallenge::_onPlayWordVideo, "_onPlayWordVideo"));
    challenge->addListenerOnChallengeEnd(
        Listener<LessonStartEvent>(this, &FSMLessonStateInChallenge::_onChallengeEnd, "_onChallengeEnd"));
    challenge->addListenerOnChallengeEvent(
        Listener<LessonChallengeEvent>(this, &FSMLessonStateInChallenge::_onChallengeEvent, "_onChallengeEvent"));
    _subscribed = true;
}

// Mirrors _subscribe and has to run while the challenge is still reachable through _challenge().
// Clearing _subscribed makes a second call harmless.
void FSMLessonStateInChallenge::_unsubscribe() {
    auto* challenge = _challenge();
    if (!_subscribed || !challenge || !challenge->eventsDispatcher()) return;
    _subscribed = false;
    challenge->removeListenerOnSkipChallenge(
        Listener<LessonChallengeSkipEvent>(this, &FSMLessonStateInChallenge::_onChallengeSkip, "_onChallengeSkip"));
    if (_superListeners) {
        challenge->removeListenerOnAnswer(Listener<LessonChallengeAnswerEvent>(
            this, &FSMLessonStateInChallenge::_onSuperChallengeAnswer, "_onSuperChallengeAnswer"));
    } else {
        challenge->removeListenerOnAnswer(Listener<LessonChallengeAnswerEvent>(
            this, &FSMLessonStateInChallenge::_onChallengeAnswer, "_onChallengeAnswer"));
    }
    challenge->removeListenerOnReportScore(
        Listener<LessonChallengeReportScoreEvent>(this, &FSMLessonStateInChallenge::_onReportScore, "_onReportScore"));
    challenge->removeListenerOnPlayAudio(
        Listener<LessonPlayAudioEvent>(this, &FSMLessonStateInChallenge::_onPlayWordAudio, "_onPlayWordAudio"));
    challenge->removeListenerOnPlayVideo(
        Listener<LessonPlayVideoEvent>(this, &FSMLessonStateInChallenge::_onPlayWordVideo, "_onPlayWordVideo"));
    challenge->removeListenerOnChallengeEnd(
        Listener<LessonStartEvent>(this, &FSMLessonStateInChallenge::_onChallengeEnd, "_onChallengeEnd"));
    challenge->removeListenerOnChallengeEvent(
        Listener<LessonChallengeEvent>(this, &FSMLessonStateInChallenge::_onChallengeEvent, "_onChallengeEvent"));
}

// Serves the challenge's own skip event as well as the skips this state triggers itself. It
// records the skip at once but leaves the state change to the delayed step, so a skip raised
// inside start() does not change state halfway through it.
void FSMLessonStateInChallenge::_onChallengeSkip(const LessonChallengeSkipEvent& eventData) {
    _controller->onChallengeSkip(_controller->model().selectedChallengeID, eventData.removeOnceOnly);
    if (_controller->stepHost) _controller->stepHost->startStep(returnToPreChallenge(_controller));
}

void FSMLessonStateInChallenge::_onChallengeEnd(const LessonStartEvent&) {
    _controller->stateChange(FSMLessonStates::PostChallenge);
}

void FSMLessonStateInChallenge::_onPlayWordAudio(const LessonPlayAudioEvent&) { _playWordAudio(); }

void FSMLessonStateInChallenge::_playWordAudio() {
    auto& model = _controller->model();
    auto& source = model.contentAudioSource;
    if (!source) return;
    const std::string& id = model.selectedChallengeID;
    // These ids play the source-language recording; CHALLENGE_16 does so only in a phonics
    // category. If the word has no source recording, or there is no download component, the clip
    // already on the audio source is played instead.
    const bool sourceSide = isOneOf(id, {"CHALLENGE_8", "CHALLENGE_9", "CHALLENGE_11"}) ||
                            (id == "CHALLENGE_16" && _controller->isPhonicsCategory());
    const std::string& sourceAudio = model.currentWordData->sourceAudioURL;
    if (sourceSide && !sourceAudio.empty() && model.audioDownloadComponent) {
        // The callback holds its own reference to the audio source and nothing of this state,
        // which may have ended before the clip arrives. The reference is therefore tested again,
        // and a failed download, seen as a null clip, plays nothing.
        engine::Ref<engine::AudioSource> target = source;
        model.audioDownloadComponent->downloadAudio(sourceAudio, DataDefsManager::instance().cacheDefs.wordAudioCache,
                                                    [target](std::shared_ptr<engine::AudioClip> clip) {
                                                        if (!target) return;
                                                        target->setClip(clip);
                                                        if (clip) target->playOneShot(clip);
                                                    });
        return;
    }
    if (source->clip()) source->playOneShot(source->clip());
}

// Plays the word's video once it has been downloaded. CHALLENGE_9 prefers the source-language
// video and falls back to the ordinary one; with no address at all the request is ignored.
void FSMLessonStateInChallenge::_onPlayWordVideo(const LessonPlayVideoEvent&) {
    auto& model = _controller->model();
    std::string address = model.currentWordData->videoURL;
    if (model.selectedChallengeID == "CHALLENGE_9" && !model.currentWordData->sourceVideoURL.empty()) {
        address = model.currentWordData->sourceVideoURL;
    }
    if (address.empty() || !model.languagesDownloadComponent) return;
    const std::string& folder = DataDefsManager::instance().cacheDefs.wordVideoCache;
    const std::string fileName = CacheManager::getFileNamefromURL(address);
    // Built from the same folder and file name as the download request, since the callback plays
    // the file at this path and uses the bytes only to see whether the download succeeded.
    const std::string localPath = FSMLessonController::cachePath(folder, fileName);
    // Copied now, because the callback may run when currentWordData already belongs to another
    // word.
    const bool videoFlashCard = model.currentWordData->videoFlashCard;
    engine::Ref<VideoPanelComponent> panel = model.standaloneVideoPlayer;
    model.languagesDownloadComponent->startDownloadVideo(
        address, folder, fileName, [localPath, videoFlashCard, panel](std::shared_ptr<std::vector<uint8_t>> bytes) {
            if (!bytes || bytes->empty()) return;
            // Desktop builds show the word's video in the lesson's own panel instead.
            if (GameSettingsManager::instance().isStandalone() && panel) {
                panel->showVideo("file://" + localPath, false);
                return;
            }
            FSMLessonController::playFullScreenVideo("file://" + localPath, videoFlashCard);
        });
}

// Passes retries on to analytics. Both the challenge id and the event's analyticsID must fit, so a
// handwriting retry event from a speaking challenge is dropped, as is any other event.
void FSMLessonStateInChallenge::_onChallengeEvent(const LessonChallengeEvent& eventData) {
    auto& model = _controller->model();
    if (!model.analyticsComponent) return;
    const std::string& id = model.selectedChallengeID;
    const auto& analytics = DataDefsManager::instance().analyticsDefs.mixpanel;
    if (isOneOf(id, {"CHALLENGE_6", "CHALLENGE_9", "CHALLENGE_42", "CHALLENGE_43", "CHALLENGE_44"}) &&
        eventData.analyticsID == analytics.lessonSpeakingChallengeRetryEvent) {
        model.analyticsComponent->onLessonSpeakingChallengeRetry(FSMLessonController::journeyLanguageID(),
                                                                 FSMLessonController::selectedCategoryID(),
                                                                 _controller->lessonID(), id);
    } else if (isOneOf(id, {"CHALLENGE_37", "CHALLENGE_46"}) &&
               eventData.analyticsID == analytics.lessonHandwritingChallengeRetryEvent) {
        model.analyticsComponent->onLessonHandwritingChallengeRetry(
            FSMLessonController::journeyLanguageID(), FSMLessonController::selectedCategoryID(),
            _controller->lessonID(), model.currentWordData->wordID, id);
    }
}

// Undoes what start() set up. The listeners go first, then the screen, and only then the
// reference: clearing it earlier would make _challenge() return null, and both earlier steps would
// be passed over.
void FSMLessonStateInChallenge::destroy() {
    auto& model = _controller->model();
    _controller->toggleCanvasType(false);
    if (model.showHelpButton) model.showHelpButton->setActive(false);
    // After a forced skip this state has made no challenge object and attached no listeners, so
    // both steps are left out. When a super or grammar screen could not be created the flag stays
    // false, and the null checks inside cover that case.
    if (!_forciblySkipped) {
        _unsubscribe();
        if (auto* challenge = _challenge()) engine::destroy(challenge->gameObject());
    }
    if (model.challengeAreaComponent) model.challengeAreaComponent->currentChallengeComponent = nullptr;
    if (model.contentAudioSource) model.contentAudioSource->stop();
    if (model.instructionAudioSource) model.instructionAudioSource->stop();
    if (model.categoryInstructionButton) model.categoryInstructionButton->setActive(false);
    if (model.screenController) model.screenController->GoToScreen(FSMLessonModel::challengeEndScreen);
}
