/*
 * Shows one line of a conversation, fetches its audio and reports back when the line has had its
 * time. setText stores the audio address and the callback, so it has to run before revealOption,
 * which starts the fetch. Whether the clip arrives, the download fails or there is no address,
 * _finishAfter runs the callback after a wait, and the owner uses that to move on to the next
 * bubble. updateSize is separate: it fits the bubble to its text and needs a layout that already
 * has a width.
 */
#include "app/challenges/ConversationChallengeAnswerOption.h"

#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kFailedAudioWait = 2.0;
}  // namespace

void ConversationChallengeAnswerOption::_submAwake() {
    BaseLessonChallengeAnswerOptionComponent::_submAwake();
    // The button stays off until _fetchAudio has a clip for it to play.
    _activateAudioButton(false);
}

void ConversationChallengeAnswerOption::_activateAudioButton(bool activate) {
    if (audioButton) audioButton->interactable = activate;
}

void ConversationChallengeAnswerOption::toggleLanguage(const std::string& conversationText) {
    if (answerDisplay) answerDisplay->setText(conversationText);
}

void ConversationChallengeAnswerOption::setText(const std::string& name, const std::string& sentence,
                                                const std::string& audioURL, std::function<void()> callback) {
    if (nameHolder) nameHolder->setText(name);
    if (answerDisplay) answerDisplay->setText(sentence);
    _audioURL = audioURL;
    _callback = std::move(callback);
}

void ConversationChallengeAnswerOption::setImage(const std::string& icon) {
    // The name is kept even when there is no image or the sprite isn't found, because the avatar
    // check compares names, not sprites. A sprite that isn't found leaves the present picture in
    // place.
    _iconName = icon;
    if (!characterIcon) return;
    if (auto sprite = engine::Resources::load<engine::Sprite>(std::string(kAvatarFolder) + icon)) characterIcon->sprite = sprite;
}

void ConversationChallengeAnswerOption::revealOption(bool playAudio) {
    revealed = true;
    gameObject()->setActive(true);
    if (playAudio) {
        // Passing false still loads a clip that is missing, so the audio button becomes usable,
        // but the line isn't spoken.
        _fetchAudio(true);
    } else if (!_audioClip) {
        _fetchAudio(false);
    } else if (audioSource && audioSource->isPlaying()) {
        audioSource->stop();
    }
}

void ConversationChallengeAnswerOption::_fetchAudio(bool play) {
    // A call during a download is dropped together with its play flag; the flag of the call that
    // began the download decides.
    if (_fetching) return;
    // The media cache never answers an empty address: such a line waits as a failed download does,
    // so that the reveal goes on.
    if (_audioURL.empty()) {
        startStep(_finishAfter(kFailedAudioWait));
        return;
    }
    _fetching = true;
    engine::Ref<ConversationChallengeAnswerOption> self(this);
    startStep(CacheManager::instance().downloadAudio(
        _audioURL, DataDefsManager::instance().cacheDefs.wordAudioCache, CacheManager::getFileNamefromURL(_audioURL),
        [self, play](std::shared_ptr<engine::AudioClip> clip) {
            if (!self) return;
            self->_fetching = false;
            // The wait follows the clip whether or not it is played: a 3.2 second clip runs the
            // callback after 3.2 seconds, a failed download after 2.
            double wait = kFailedAudioWait;
            if (clip) {
                self->_activateAudioButton(true);
                self->_audioClip = clip;
                if (play) self->playAudioClip();
                wait = clip->length();
            }
            self->startStep(self->_finishAfter(wait));
        }));
}

engine::Step ConversationChallengeAnswerOption::_finishAfter(double seconds) {
    co_await engine::seconds(seconds);
    if (_callback) _callback();
}

void ConversationChallengeAnswerOption::playAudioClip() {
    if (!audioSource || !_audioClip || audioSource->isPlaying()) return;
    audioSource->setClip(_audioClip);
    audioSource->play();
}

void ConversationChallengeAnswerOption::highlightOption(bool isCorrect) {
    if (bubbleIcon) bubbleIcon->color = Style::colour(isCorrect ? &ColourDataDefs::appGreenV2 : &ColourDataDefs::appRedV2);
    if (answerDisplay) answerDisplay->color = Style::colour(&ColourDataDefs::fullWhite);
}

// Narrows the bubble to its text by moving the anchor on its free side. With a width of 300, text
// of 130 and 20 of padding, the fraction is 150 / 300 = 0.5: a left bubble then ends at 0.5 and a
// right one starts there. The width is the bubble's present one, so the anchors must span 0 to 1
// beforehand; measured again at 150, the same text would give 1 and widen the bubble.
void ConversationChallengeAnswerOption::updateSize() {
    if (!bubbleRect || !answerDisplay) return;
    const float widthThreshold = bubbleRect->rect().width;
    // Before layout the width can be zero, and the division below would have no meaning.
    if (widthThreshold <= 0) return;
    auto* textRect = answerDisplay->rectTransform();
    const float paddingX = textRect->offsetMin().x + std::abs(textRect->offsetMax().x);
    float paddingY = textRect->offsetMin().y + std::abs(textRect->offsetMax().y);
    const float fraction = std::min((answerDisplay->preferredWidth() + paddingX) / widthThreshold, 1.0f);
    if (position == Position::RIGHT) {
        bubbleRect->anchorMin = {1 - fraction, bubbleRect->anchorMin.y};
    } else {
        bubbleRect->anchorMax = {fraction, bubbleRect->anchorMax.y};
    }
    // Read after the anchors have moved, since the narrower width decides how the text wraps. With
    // the default threshold of 43, a height of 40 plus 10 of padding is too tall: the insets
    // become 12 each and the layout height 24 + 40 = 64.
    const float preferredHeight = answerDisplay->preferredHeight();
    if (preferredHeight + paddingY > heightThreshold) {
        textRect->setOffsetMin({textRect->offsetMin().x, 12});
        textRect->setOffsetMax({textRect->offsetMax().x, -12});
        paddingY = 24;
        if (mainLayout) {
            mainLayout->minHeightValue = paddingY + preferredHeight;
            mainLayout->preferredHeightValue = paddingY + preferredHeight;
        }
    }
}
