/*
 * Declares plain bundles of scene references next to components that hold their own state. The
 * results bundle acts on its scene in one place, showGreyPanel, which finds the fade component on
 * the grey panel's object. The word label has the most state: a permission and a clip for each
 * side, a flag for the side showing, and the progress of its bar.
 */
#pragma once
// The scene references of the capture and results screens, and the small widgets of the results
// screen: the grey fade, the analysing panel, a word label of the word list and the share card.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/FooterBarComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// A declaration is enough here, since this header only names the type inside a Ref.
class ScanObjectCaptureFrameComponent;

struct ScanObjectCaptureViewModel {
    engine::Ref<engine::GameObject> takePhotoPanel;
    engine::Ref<ScanObjectCaptureFrameComponent> captureFrameComponent;
};

// Fades the image it sits on in or out.
class ScanObjectFadeComponent : public engine::Component {
public:
    static constexpr double fadeSeconds = 0.75;
    void fade(bool show);

private:
    engine::Step _fade(bool show);
};

// The analysing panel.
class ScanObjectInfoComponent : public engine::Component {
public:
    void delayHide();
};

struct ScanObjectResultsViewModel {
    engine::Ref<engine::GameObject> resultsPanel;
    // Its object must also carry a ScanObjectFadeComponent, or showGreyPanel does nothing.
    engine::Ref<engine::Image> resultsGreyPanel;
    engine::Ref<engine::AudioSource> sourceTranslationAudio;
    engine::Ref<engine::AudioSource> translationAudio;
    engine::Ref<engine::RectTransform> resultsPanelHeader;
    engine::Ref<engine::Text> resultsPanelHeaderText;
    engine::Ref<engine::Image> resultsInfoSourceFlag;
    engine::Ref<engine::Text> resultsResponseSource;
    engine::Ref<engine::Text> resultsResponseSourceTitle;
    engine::Ref<engine::Image> resultsInfoTargetFlag;
    engine::Ref<engine::Text> resultsResponseTarget;
    engine::Ref<engine::Text> resultsResponseTargetTitle;
    engine::Ref<engine::Button> resultsAudioButton;
    engine::Ref<engine::Button> resultsSourceAudioButton;
    engine::Ref<engine::Button> changeLanguageButton;
    engine::Ref<engine::Image> changeLanguageFlag;
    std::vector<engine::Ref<engine::Button>> backButtons;
    engine::Ref<engine::RectTransform> displayImageRect;
    engine::Ref<engine::RectTransform> wordListContainer;
    engine::Ref<FooterBarComponent> footerBarComponent;

    void showGreyPanel(bool show) const;
};

// One word of the version-2 word list, showing one side (target or source) at a time.
class ScanObjectLabelOptionComponent : public engine::Component {
public:
    // Names the side shown at first; each flipWords exchanges its content with sourceText.
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Text> sourceText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> barFill;
    // Permission is kept per side, so that flipWords can set the button again without asking the
    // owner.
    bool allowTargetAudio = false;
    bool allowSourceAudio = false;
    engine::Ref<engine::Button> audioButton;
    engine::Ref<engine::AudioSource> audioSource;
    // Receives the label itself, so one handler can serve many labels and store the clip on the
    // right one. May be left empty.
    std::function<void(ScanObjectLabelOptionComponent*)> audioCallback;
    // Both clips stay null until setAudioStore fills the side showing; after that playAudio reuses
    // them.
    std::shared_ptr<engine::AudioClip> targetAudioClip;
    std::shared_ptr<engine::AudioClip> sourceAudioClip;
    // True while the target word is showing. Changing it without flipWords would part the audio
    // from the words.
    bool playTargetAudio = true;
    // The value barFill is heading for, reached after _timeToFill seconds.
    float _fillAmount = 0;
    // Seconds counted only while _canFill is set, so the start delay is not part of it.
    float _timeElapsed = 0;
    float _timeToFill = 2;
    // Set by the delayed call from startFill and cleared when the time is up; while false, Update
    // leaves the bar alone.
    bool _canFill = false;

    void Update() override;
    void setAudioAvailability(bool targetAllowed, bool sourceAllowed);
    void startFill(float delay, float fillTime, float fillAmount);
    void playAudio();
    void flipWords();
    void setAudioStore(std::shared_ptr<engine::AudioClip> storedClip);

private:
    void _stopFill();
    void _sendAudioCallback();
};

// The share card: initialiseShare fills it for one scan and onHide empties it again. Each
// reference may be unset, in which case that part is skipped.
class ScanObjectShareComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> capturedPhoto;
    engine::Ref<engine::Text> mainShareText;
    engine::Ref<engine::Text> sourceText;
    engine::Ref<engine::RawImage> targetFlag;
    engine::Ref<engine::Text> targetDescriptor;
    engine::Ref<engine::Text> targetText;
    // Both defaults need to be set before onHide runs, because it copies them as they are: unset,
    // they leave the card with no flag texture and a blank descriptor.
    std::shared_ptr<engine::Texture> defaultFlag;
    std::string defaultTargetDescriptor;

    // The target word is written to both mainShareText and targetText.
    void initialiseShare(std::shared_ptr<engine::Texture> photo, const std::string& source,
                         std::shared_ptr<engine::Texture> flag, const std::string& descriptor,
                         const std::string& target);
    void onHide();
};
