/*
 * Implements the results screen's widgets: the grey fade, the word label and the share card. A
 * label shows one language side at a time, and playTargetAudio decides which permission and which
 * stored clip apply. Playing a side without a clip calls audioCallback, whose owner can hand a
 * clip back through setAudioStore for later plays. The bar is driven by Update once the delayed
 * start has fired.
 */
#include "app/flows/scan/ScanObjectResultsViewModel.h"

#include "engine/core/Time.h"

void ScanObjectFadeComponent::fade(bool show) { startStep(_fade(show)); }

engine::Step ScanObjectFadeComponent::_fade(bool show) {
    auto* image = gameObject()->getComponent<engine::Graphic>();
    if (!image) co_return;
    const float alpha = image->fadeTint().a;
    // A nearly clear image starts from 0, while one already at 0.5 fades in from there. Hiding
    // starts from full alpha unless the image is already at 0, which then stays clear.
    if (show && alpha < 0.2f) image->crossFadeAlpha(0, 0, true);
    if (!show && alpha > 0) image->crossFadeAlpha(1, 0, true);
    co_await engine::endOfFrame();
    image->crossFadeAlpha(show ? 1.0f : 0.0f, fadeSeconds, false);
}

// Hides at once; a delay, if wanted, is up to the caller.
void ScanObjectInfoComponent::delayHide() { gameObject()->setActive(false); }

void ScanObjectResultsViewModel::showGreyPanel(bool show) const {
    if (!resultsGreyPanel) return;
    if (auto* fade = resultsGreyPanel->gameObject()->getComponent<ScanObjectFadeComponent>()) fade->fade(show);
}

void ScanObjectLabelOptionComponent::setAudioAvailability(bool targetAllowed, bool sourceAllowed) {
    allowTargetAudio = targetAllowed;
    allowSourceAudio = sourceAllowed;
    // Follows the target side, which is the one showing until the first flipWords.
    if (audioButton) audioButton->interactable = targetAllowed;
}

void ScanObjectLabelOptionComponent::flipWords() {
    // The two text widgets swap contents, so after one flip targetText displays the source word.
    // This flag, not the widget's name, tells which side is showing.
    playTargetAudio = !playTargetAudio;
    if (sourceText && targetText) {
        const std::string source = sourceText->text();
        sourceText->setText(targetText->text());
        targetText->setText(source);
    }
    if (audioButton) audioButton->interactable = playTargetAudio ? allowTargetAudio : allowSourceAudio;
}

// Stores by the side showing at the moment of the call, so call it while the side the clip belongs
// to is displayed.
void ScanObjectLabelOptionComponent::setAudioStore(std::shared_ptr<engine::AudioClip> storedClip) {
    (playTargetAudio ? targetAudioClip : sourceAudioClip) = std::move(storedClip);
}

void ScanObjectLabelOptionComponent::playAudio() {
    const auto& clip = playTargetAudio ? targetAudioClip : sourceAudioClip;
    if (clip && audioSource) {
        audioSource->playOneShot(clip);
        return;
    }
    // Reached when this side has no clip yet, and also when there is no audio source.
    _sendAudioCallback();
}

void ScanObjectLabelOptionComponent::_sendAudioCallback() {
    if (audioCallback) audioCallback(this);
}

void ScanObjectLabelOptionComponent::startFill(float delay, float fillTime, float fillAmount) {
    _timeToFill = fillTime;
    _fillAmount = fillAmount;
    _timeElapsed = 0;
    engine::Ref<ScanObjectLabelOptionComponent> self(this);
    invoke("startFill", delay, [self] {
        if (self) self->_canFill = true;
    });
}

void ScanObjectLabelOptionComponent::_stopFill() { _canFill = false; }

void ScanObjectLabelOptionComponent::Update() {
    if (!_canFill) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    // Linear growth: an amount of 0.8 over 2 seconds stands at 0.4 after 1 second. A fill time of
    // 0 leaves the bar untouched and ends the fill on the first frame.
    if (barFill && _timeToFill > 0) barFill->fillAmount = _fillAmount * _timeElapsed / _timeToFill;
    if (_timeElapsed >= _timeToFill) _stopFill();
}

void ScanObjectShareComponent::initialiseShare(std::shared_ptr<engine::Texture> photo, const std::string& source,
                                               std::shared_ptr<engine::Texture> flag, const std::string& descriptor,
                                               const std::string& target) {
    if (capturedPhoto) capturedPhoto->texture = std::move(photo);
    if (sourceText) sourceText->setText(source);
    if (targetFlag) targetFlag->texture = std::move(flag);
    if (targetDescriptor) targetDescriptor->setText(descriptor);
    if (mainShareText) mainShareText->setText(target);
    if (targetText) targetText->setText(target);
}

// Lets go of the photo and clears the words, so the card keeps nothing from the last scan; flag
// and descriptor go back to their defaults.
void ScanObjectShareComponent::onHide() {
    if (capturedPhoto) capturedPhoto->texture = nullptr;
    if (mainShareText) mainShareText->setText("");
    if (sourceText) sourceText->setText("");
    if (targetText) targetText->setText("");
    if (targetFlag) targetFlag->texture = defaultFlag;
    if (targetDescriptor) targetDescriptor->setText(defaultTargetDescriptor);
}
