/*
 * Runs a yes/no picture question by turning the reply into a list of word ids that the base class
 * judges. initChallenge draws the pictured word at random; onAnswerSelect later compares it with
 * the first two words held in _options, read as the wrong word and the lesson word in that order.
 * IconResultComponent is a second way to answer, which sends the pictured word's id through the
 * listener bound in initChallenge. RadialFillAmount is a separate rectangle animation that shares
 * no state with the question.
 */
#include "app/challenges/IconComponent.h"

#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "app/services/CacheManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace {
constexpr double kSnapDelay = 0.18;

// Gives null for an empty URL or when no texture is delivered. The callback fills a local
// variable, so it has to run before getImageFromCache returns.
std::shared_ptr<engine::Texture> cachedPicture(const std::string& url) {
    std::shared_ptr<engine::Texture> picture;
    if (url.empty()) return picture;
    CacheManager::instance().getImageFromCache(url, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(url),
                                               [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    return picture;
}
}  // namespace

void IconComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                                  const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    if (auto* result = gameObject()->getComponentInChildren<IconResultComponent>(true)) {
        result->addListenerOnSelect({static_cast<BaseLessonChallengeComponent*>(this), &BaseLessonChallengeComponent::onAnswer});
    }
    if (!options.empty()) {
        // Either word can come up: two options give index 0 or 1, which relies on random leaving
        // out its upper bound. With no options correctAnswer stays null, and later uses test for
        // that.
        correctAnswer = options[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(options.size())))];
        _options.emplace_back(correctAnswer);
    }
    icon = engine::GameObject::find("IconImage(Clone)");
    _showPicture(correctAnswer);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// Without a word, an image component or a cached texture, the present picture stays.
void IconComponent::_showPicture(const std::shared_ptr<WordDataModel>& word) {
    if (!word || !iconImage) return;
    if (auto picture = cachedPicture(word->iconURL)) iconImage->texture = picture;
}

// Position decides the role: entry 0 is the wrong word, entry 1 the lesson word. Option entries of
// another type are skipped, and a missing word gives an empty id.
void IconComponent::_collectAnswerWords() {
    for (const auto& option : _options) {
        if (const auto* word = std::get_if<std::shared_ptr<WordDataModel>>(&option)) answerWord.push_back(*word);
    }
    wrongAnswer = !answerWord.empty() && answerWord[0] ? answerWord[0]->wordID : std::string{};
    rightAnswer = answerWord.size() > 1 && answerWord[1] ? answerWord[1]->wordID : std::string{};
}

// Builds the event for the pictured word and returns it without passing it to onAnswer.
LessonChallengeAnswerEvent IconComponent::AnswerToPass() {
    _collectAnswerWords();
    if (correctAnswer) answerWordIDs.push_back(correctAnswer->wordID);
    return LessonChallengeAnswerEvent(answerWordIDs, 0, 1);
}

// With wrong word "w" and lesson word "l", yes sends the pictured id: {l} is right, {w} is wrong.
// No to a picture of "w" is correct, so it sends {l}. No to a picture of "l" sends kNoMatchID,
// which cannot match, and the picture needs no change.
void IconComponent::onAnswerSelect(bool answer) {
    _collectAnswerWords();
    const std::string pictured = correctAnswer ? correctAnswer->wordID : std::string{};
    const auto lessonWord = answerWord.size() > 1 ? answerWord[1] : nullptr;
    auto showLessonWord = [this, &lessonWord] {
        _showPicture(lessonWord);
        if (icon && iconImage) {
            if (auto* raw = icon->getComponent<engine::RawImage>()) raw->texture = iconImage->texture;
        }
    };
    if (answer) {
        answerWordIDs.push_back(pictured);
        showLessonWord();
    } else if (pictured == wrongAnswer) {
        showLessonWord();
        answerWordIDs = {rightAnswer};
    } else {
        answerWordIDs = {kNoMatchID};
    }
    onAnswer(LessonChallengeAnswerEvent(answerWordIDs, 0, 1));
}

void IconComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    _selectedWord = eventData.answerWordIDs.empty() ? std::string{} : eventData.answerWordIDs.front();
    BaseLessonChallengeComponent::onAnswer(eventData);
    // Set last, so the base handler still sees the flag as it was before this answer.
    _answered = true;
}

void IconComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    if (optionPanel) ChoiceChallengeOptions::disableButtons(optionPanel->transform());
}

// Expects to sit exactly two levels below the object with the IconComponent; elsewhere only the
// base selection runs. The answer is sent before the challenge is ended.
void IconResultComponent::onSelect() {
    BaseLessonChallengeAnswerOptionComponent::onSelect();
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandParent = parent ? parent->parent() : nullptr;
    auto* challenge = grandParent ? grandParent->gameObject()->getComponent<IconComponent>() : nullptr;
    if (!challenge) return;
    _sendSelectEvent(challenge->correctAnswer ? challenge->correctAnswer->wordID : std::string{});
    challenge->onChallengeEnd();
}

void RadialFillAmount::Update() {
    auto* rect = rectTransform();
    if (!rect) return;
    // Since growing starts true, the first frame skips this branch and schedules the snap. At 60
    // frames a second each later step widens every side by 4/60, about 0.067, so anchors starting
    // at 0.5 pass the edges after 8 steps, about 0.13 seconds.
    if (rect->anchorMin.x > 0 && !growing && rect->offsetMax().x < 0.8f) {
        rect->anchorMin = {rect->anchorMin.x - timer1, rect->anchorMin.y - timer1};
        rect->anchorMax = {rect->anchorMax.x + timer1, rect->anchorMax.y + timer1};
    } else {
        growing = false;
        engine::Ref<RadialFillAmount> self(this);
        invoke("CorrectShonkyScale", kSnapDelay, [self] {
            if (self) self->CorrectShonkyScale();
        });
    }
    timer1 = static_cast<float>(engine::Time::deltaTime()) * 4;
    // Zero offsets make the rectangle match its anchors exactly.
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
}

// Removes the overshoot of the last growth step by setting the anchors to the parent's exact
// corners.
void RadialFillAmount::CorrectShonkyScale() {
    auto* rect = rectTransform();
    if (!rect) return;
    rect->anchorMax = {1, 1};
    rect->anchorMin = {0, 0};
}
