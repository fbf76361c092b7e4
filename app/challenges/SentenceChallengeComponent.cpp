/*
 * Builds a sentence from word tiles. Setup stores the words and, after a delay, fills the grid;
 * each handled tap then places a copy in the answer line or takes one back. In word data mode the
 * line is checked after every such tap and completes itself once right, and onContinue ends the
 * challenge. In the other mode taps are not judged: they enable continuing, and onContinue submits
 * the line. The attempt count and the list of wrong placements, kept along the way, become the
 * score in onResult.
 */
#include "app/challenges/SentenceChallengeComponent.h"

#include <algorithm>

#include "app/challenges/ChallengeAnimations.h"
#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/LetterTilesChallengeComponent.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kTilesDelay = 1.0;
constexpr double kOpeningAudioDelay = 0.2;
constexpr int32_t kScrollHintFrames = 6;
}  // namespace

void SentenceChallengeOptionPanelComponent::resetMargins() {
    BaseLessonChallengeOptionPanelComponent::resetMargins();
    // Set after the base call so that the base margins cannot overwrite this cell size.
    if (gridLayout) gridLayout->cellSize = {85, 48};
}

void SentenceChallengeOptionPanelComponent::resizeParent() {
    // Caps the container's top anchor at 70 percent of its parent's height and leaves the
    // horizontal anchor alone.
    if (parentContainer) parentContainer->anchorMax = {parentContainer->anchorMax.x, 0.7f};
}

void SentenceChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                    const std::vector<std::string>& audioClips,
                                                    const std::vector<std::string>& icons,
                                                    const std::vector<std::string>& extractID,
                                                    int32_t incorrectCount, bool showInstructionAudio) {
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    _initSentenceChallenge(options, incorrectCount);
}

void SentenceChallengeComponent::initGrammarChallenge(const std::string& targetSentence,
                                                      const std::string& answerSentence,
                                                      const std::vector<std::string>& options, int32_t incorrectCount,
                                                      bool showInstructionAudio) {
    BaseLessonChallengeComponent::initGrammarChallenge(targetSentence, answerSentence, options, incorrectCount,
                                                       showInstructionAudio);
    _initSentenceChallenge(options, incorrectCount);
}

void SentenceChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    // All options but one count as incorrect words: with five options the count is 4, which makes
    // the needed line length 5 - 4 = 1.
    _initSentenceChallenge(initModel.options, static_cast<int32_t>(initModel.options.size()) - 1);
    if (initModel.questionAudio.empty()) {
        _hideAudio();
    } else if (initModel.longAudio) {
        ChallengeSupport::bindLongAudio(longAudioBtnContainer.get(), initModel.contentAudioSource.get(),
                                        initModel.questionAudio);
    } else {
        if (audioButtonContainer) audioButtonContainer->setActive(true);
        startStep(_playAudioAfter(kOpeningAudioDelay));
    }
    _placeAudio();
}

void SentenceChallengeComponent::_initSentenceChallenge(const std::vector<std::string>& options,
                                                        int32_t incorrectWords) {
    // The step can be started before the fields below are set because it waits a second before it
    // reads them.
    startStep(_delayedStart());
    _incorrectTapsList.clear();
    _attemptCount = 0;
    fullAnswer = options;
    answers.clear();
    _incorrectWords = incorrectWords;
    // From here on setQuestionText may switch between text and audio; earlier calls only reach the
    // base class.
    _isSetUp = true;
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

engine::Step SentenceChallengeComponent::_delayedStart() {
    co_await engine::seconds(kTilesDelay);
    DelayedStart();
}

void SentenceChallengeComponent::DelayedStart() { _initAnswerOptions(); }

void SentenceChallengeComponent::_initAnswerOptions() {
    std::vector<std::string> order = fullAnswer;
    Shuffle::random(order);
    // A shuffle can return the original order, which would show the solution in the grid. Swapping
    // the first two words breaks that up; a single word has nothing to swap with.
    if (order == fullAnswer && order.size() >= 2) std::swap(order[0], order[1]);
    for (const auto& word : order) _createAnswerOption(word);
    startStep(_showScrollHint());
}

engine::Step SentenceChallengeComponent::_showScrollHint() {
    // The wait gives the layout time to size the new tiles, since the heights compared below
    // depend on them.
    for (int32_t i = 0; i < kScrollHintFrames; ++i) co_await engine::endOfFrame();
    if (!scrollArrow || !optionPanel || !optionContainer) co_return;
    // The arrow shows when the panel is at least as tall as its container, equal heights included.
    scrollArrow->setActive(optionPanel->rectTransform()->rect().height >= optionContainer->rect().height);
}

SentenceChallengeAnswerOption* SentenceChallengeComponent::_createAnswerOption(const std::string& word) {
    if (!optionTemplate || !optionPanel) return nullptr;
    auto* object = engine::instantiate(optionTemplate.get(), optionPanel->transform(), false);
    auto* tile = object->getComponent<SentenceChallengeAnswerOption>();
    if (!tile) return nullptr;
    tile->setWordData(word, ParentOptions::OptionPanel);
    // Grid tiles and their copies in the line are both made here, so one handler serves both and
    // tells them apart by locationID.
    tile->addListenerOnOptionSelect({this, &SentenceChallengeComponent::_onOptionSelect});
    return tile;
}

void SentenceChallengeComponent::_onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) {
    if (_answered) return;
    auto* tile = event.answerObject ? event.answerObject->getComponent<SentenceChallengeAnswerOption>() : nullptr;
    if (!tile) return;
    bool placement = false;
    if (tile->locationID == ParentOptions::OptionPanel) {
        tile->showOption(false);
        // The grid tile stays behind as a blank and a new tile goes into the line. Its parent is
        // set before changeLocation, which takes the scale from that parent.
        if (auto* copy = _createAnswerOption(tile->word())) {
            if (answersPanel) copy->transform()->setParent(answersPanel->transform(), false);
            copy->changeLocation(ParentOptions::AnswerPanel);
            answers.emplace_back(copy);
            placement = true;
        }
    } else {
        // Later tiles move up one place, so their verdicts may change and the line is checked
        // again below.
        std::erase_if(answers, [tile](const engine::Ref<SentenceChallengeAnswerOption>& t) { return t.get() == tile; });
        tile->removeListenerOnOptionSelect({this, &SentenceChallengeComponent::_onOptionSelect});
        for (auto* child : optionPanel->transform()->children()) {
            auto* gridTile = child->gameObject()->getComponent<SentenceChallengeAnswerOption>();
            // Matching by word is enough because equal words are interchangeable. Only a blanked
            // tile qualifies, and the break restores just one: if "the" was picked twice, taking
            // one back frees one grid tile and leaves the other blank.
            if (gridTile && gridTile->word() == tile->word() && !gridTile->isSelectable()) {
                gridTile->locationID = ParentOptions::OptionPanel;
                gridTile->showOption(true);
                break;
            }
        }
        engine::GameObject* object = tile->gameObject();
        // The tile leaves the line and is switched off before it is destroyed, so the line's
        // layout does not count it even if destruction takes effect later. This comes last because
        // the search above still reads its word.
        object->transform()->setParent(transform(), false);
        object->setActive(false);
        engine::destroy(object);
    }
    if (!_useWordDataModel) {
        onEnableContinue("");
        return;
    }
    // The check must come before _isSentenceCorrect, which reads the verdicts that the check
    // stores on the tiles. Taking a tile back passes false and so does not count as an attempt.
    _checkSentence(placement);
    if (_isSentenceCorrect()) _onComplete();
}

void SentenceChallengeComponent::_checkSentence(bool counted) {
    bool anyWrong = false;
    for (size_t i = 0; i < answers.size(); ++i) {
        auto* tile = answers[i].get();
        if (!tile) continue;
        // The solution must stand at the front of fullAnswer, with the incorrect words after it,
        // because position i in the line is compared with position i there.
        const bool right = i < fullAnswer.size() && tile->word() == fullAnswer[i];
        if (!right) {
            anyWrong = true;
            // Word and position form the key, so a repeated mistake is listed once. If "cat" is
            // wrongly placed first, taken back and placed there again, the list holds "cat0" once
            // while the attempts rise to 2. The same word wrong in another place adds a new entry.
            const std::string entry = tile->word() + std::to_string(i);
            if (counted && std::find(_incorrectTapsList.begin(), _incorrectTapsList.end(), entry) ==
                               _incorrectTapsList.end()) {
                _incorrectTapsList.push_back(entry);
            }
        }
        tile->setCorrect(right);
    }
    _playChallengeAudio(!anyWrong);
    if (counted) ++_attemptCount;
}

bool SentenceChallengeComponent::_isSentenceCorrect() const {
    // With six options of which two are incorrect, the line needs 6 - 2 = 4 tiles. A shorter line
    // is not complete even if its tiles are all right so far.
    const auto needed = static_cast<int32_t>(fullAnswer.size()) - _incorrectWords;
    if (static_cast<int32_t>(answers.size()) != needed) return false;
    for (const auto& tile : answers) {
        if (!tile || !tile->isCorrect()) return false;
    }
    return true;
}

std::string SentenceChallengeComponent::_lineText() const {
    std::string text;
    for (const auto& tile : answers) {
        if (!tile) continue;
        // The space goes in before a word once there is text, so the line has none at its start or
        // end: "the", "cat" gives "the cat".
        if (!text.empty()) text += " ";
        text += tile->word();
    }
    return text;
}

void SentenceChallengeComponent::_onComplete() {
    if (_answered) return;
    onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_lineText()), 0, 1));
    if (_useWordDataModel) {
        // Set after onAnswer has sent the line. From then on taps and a second completion are
        // ignored; the hidden grid leaves the finished sentence in view until onContinue.
        _answered = true;
        if (optionPanel) optionPanel->gameObject()->setActive(false);
    } else {
        onChallengeEnd();
    }
}

void SentenceChallengeComponent::onContinue() {
    if (_useWordDataModel) {
        onChallengeEnd();
    } else {
        _onComplete();
    }
}

void SentenceChallengeComponent::_playChallengeAudio(bool correct) {
    if (!UserDataManager::instance().canPlaySFX() || !challengeAudioSource) return;
    // A quick second tap cuts off the earlier sound so that the feedback belongs to the latest
    // placement.
    if (challengeAudioSource->isPlaying()) challengeAudioSource->stop();
    challengeAudioSource->setClip(correct ? challengeCorrectClip : challengeIncorrectClip);
    challengeAudioSource->play();
}

void SentenceChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                          bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    onEnableContinue(correctWord);
    // A text question had its audio button hidden by _hideAudio. Showing it now puts it beside the
    // text, so the positions are worked out again.
    if (!_isAudioChallenge && audioButtonContainer) audioButtonContainer->setActive(true);
    _placeAudio();
    // The score depends on counted placements and on distinct wrong ones, both gathered by
    // _checkSentence; tiles taken back play no part.
    LessonChallengeReportScoreEvent score(LetterTilesChallengeComponent::spellingScore(
        _attemptCount, static_cast<int32_t>(_incorrectTapsList.size())));
    onReportScore(score);
}

void SentenceChallengeComponent::onPlayAudio() { BaseLessonChallengeComponent::onPlayAudio(); }

void SentenceChallengeComponent::PlayAnim() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(ChallengeAnimations::speakerTrigger);
}
void SentenceChallengeComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

engine::Step SentenceChallengeComponent::_playAudioAfter(double seconds) {
    co_await engine::seconds(seconds);
    onPlayAudio();
}

void SentenceChallengeComponent::_hideAudio() {
    _isAudioChallenge = false;
    if (audioButtonContainer) audioButtonContainer->setActive(false);
    if (longAudioBtnContainer) longAudioBtnContainer->setActive(false);
    if (questionText) questionText->gameObject()->setActive(true);
    _placeAudio();
}

void SentenceChallengeComponent::_placeAudio() {
    if (!audioButtonContainer || !questionText) return;
    auto* audio = audioButtonContainer->rectTransform();
    auto* question = questionText->rectTransform();
    if (!audio || !question) return;
    if (!_audioPlace) {
        // The scene's own layout is saved on the first call that finds both parts. Later calls
        // start from it, so the text is not narrowed further each time.
        _audioPlace = AudioPlace{audio->anchoredPosition, audio->sizeDelta, question->offsetMin(), question->offsetMax()};
    }
    const AudioPlace& place = *_audioPlace;
    question->setOffsetMin(place.questionMin);
    question->setOffsetMax(place.questionMax);
    // If either part is hidden they cannot overlap, and the saved layout is enough.
    if (!audioButtonContainer->activeSelf() || !questionText->gameObject()->activeSelf()) {
        audio->anchoredPosition = place.position;
        audio->sizeDelta = place.size;
        return;
    }
    const float size = Style::touchTarget;
    const float clear = size + Style::gap;
    // The text gives up the same width on both sides and so stays centred. With a size of 44 and a
    // gap of 8, clear is 52: offsets of 10 and -10 become 62 and -62.
    question->setOffsetMin({place.questionMin.x + clear, place.questionMin.y});
    question->setOffsetMax({place.questionMax.x - clear, place.questionMax.y});
    const float bandHeight = place.questionMax.y - place.questionMin.y;
    audio->sizeDelta = {size, size};
    // The width is read after the text was narrowed, so the button lands a gap beyond its new
    // edge. Vertically it drops by half the spare height: a band of 64 and a size of 44 move it
    // down by 10.
    audio->anchoredPosition = {question->rect().width / 2 + Style::gap + size / 2,
                               place.position.y - (bandHeight - size) / 2};
}

void SentenceChallengeComponent::setQuestionText(const std::string& question) {
    BaseLessonChallengeComponent::setQuestionText(question);
    if (!_isSetUp || !_useWordDataModel) return;
    // An empty question means the audio is the question: the text is hidden, the button shown and
    // the clip started after a short wait. Otherwise the text is shown and the audio stays hidden
    // until the result.
    if (question.empty()) {
        _isAudioChallenge = true;
        if (questionText) questionText->gameObject()->setActive(false);
        if (audioButtonContainer) audioButtonContainer->setActive(true);
        startStep(_playAudioAfter(kOpeningAudioDelay));
    } else {
        _hideAudio();
    }
    _placeAudio();
}
