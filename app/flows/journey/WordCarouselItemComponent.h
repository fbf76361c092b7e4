/*
 * Declares the card component and the event it sends. An owner fills the card with initWord,
 * registers a listener and receives one event type for both buttons, told apart by its option and
 * language. The card keeps the availability flags of both languages, so a flip can change the
 * buttons without asking the owner.
 */
#pragma once
// The word card: the word on a flip note, an audio and a video button for the side in front, a still
// preview instead for a video flash-card word; presses are reported for the owner to play.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
// Forward declarations are enough here because these types appear only inside Ref and shared_ptr;
// a source file that calls into them includes their headers.
struct WordDataModel;
class NoteGeneratorComponent;
class VideoPlayerComponent;
class VideoPanelComponent;

// Declared early because the Listener alias names it. Its definition has to follow the card, whose
// nested enums it stores.
class WordCarouselItemButtonPressEvent;

class WordCarouselItemComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    enum class WordButtonOptions : int32_t { PlayVideo = 0, PlayAudio = 1 };
    TOVIK_NESTED_ENUM_NAMES(WordButtonOptions, PlayVideo, PlayAudio)
    enum class LanguageOptions : int32_t { SOURCE = 0, TARGET = 1 };
    TOVIK_NESTED_ENUM_NAMES(LanguageOptions, SOURCE, TARGET)

    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<WordCarouselItemButtonPressEvent>;

    // Replaced by each initWord call, possibly with null, and shared with every event sent.
    std::shared_ptr<WordDataModel> wordData;
    engine::Ref<NoteGeneratorComponent> noteGenerator;
    engine::Ref<engine::Button> playVideoButton;
    engine::Ref<engine::Button> playAudioButton;
    engine::Ref<engine::Text> playVideoButtonText;
    engine::Ref<engine::Text> playAudioButtonText;
    engine::Ref<engine::GameObject> videoFlashCard;
    // While this is active, _setMediaButtons leaves the normal buttons alone.
    engine::Ref<engine::GameObject> altMediaPanel;
    engine::Ref<engine::GameObject> mediaPanel;
    // Hidden only for a student who is not on the primary UI.
    engine::Ref<engine::GameObject> mediaPanelCharacter;

    // Mind the order of the flags: video comes before audio in each pair here, while
    // _setMediaButtons takes audio first. Swapped arguments would still compile, as all of them
    // are bool.
    void initWord(std::shared_ptr<WordDataModel> word, int32_t wordIndex, bool canHaveSourceMedia,
                  bool targetVideoEnabled, bool targetAudioEnabled, bool sourceVideoEnabled, bool sourceAudioEnabled,
                  bool startOnReverseSide, engine::Ref<VideoPlayerComponent> videoPlayer,
                  engine::Ref<VideoPanelComponent> standaloneVideoPlayer, std::function<void(bool)> canvasToggle);
    void onFlip();
    void onPlayAudio();
    void onPlayVideo();
    void showLandscapeMediaPanel();
    void addListenerOnWordButtonPress(const Listener& listener);
    void removeListenerOnWordButtonPress(const Listener& listener);

    int32_t wordIndex() const { return _wordIndex; }
    bool mediaPanelHorizontal() const { return _mediaPanelHorizontal; }

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _setMediaButtons(bool audioEnabled, bool videoEnabled);
    engine::Step _setMediaButtonsHorizontal();
    void _setText();
    void _generateNote();
    void _onWordButtonPress(WordButtonOptions optionID, engine::Button* optionButton);
    void _playVideoFlashCard(const std::string& path);

    // When false, the reverse side keeps the target-language buttons whatever the two source flags
    // say.
    bool _canHaveSourceMedia = false;
    bool _targetAudioAvailable = false;
    bool _targetVideoAvailable = false;
    bool _sourceAudioAvailable = false;
    bool _sourceVideoAvailable = false;
    // Set by the end-of-frame step, so the row is built once however often the buttons are
    // refreshed.
    bool _mediaPanelHorizontal = false;
    int32_t _wordIndex = 0;
    // Optional; its onVideo is called once full-screen playback of a video flash card has been
    // requested.
    engine::Ref<VideoPlayerComponent> _videoPlayer;
    // The desktop video panel; the card only keeps it.
    engine::Ref<VideoPanelComponent> _standaloneVideoPlayer;
    // Null before awake and after destruction, so each use tests it first.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};

// Carries what a listener needs to play the right media: which button, which language and which
// word.
class WordCarouselItemButtonPressEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("WordCarouselItemButtonPressEvent")
    WordCarouselItemButtonPressEvent() : EventDataBase(false) {}
    WordCarouselItemButtonPressEvent(WordCarouselItemComponent::WordButtonOptions optionID, engine::Button* optionButton,
                                     WordCarouselItemComponent::LanguageOptions languageOption,
                                     std::shared_ptr<WordDataModel> wordData)
        : EventDataBase(false),
          optionID(optionID),
          languageOption(languageOption),
          optionButton(optionButton),
          wordData(std::move(wordData)) {}

    WordCarouselItemComponent::WordButtonOptions optionID = WordCarouselItemComponent::WordButtonOptions::PlayVideo;
    WordCarouselItemComponent::LanguageOptions languageOption = WordCarouselItemComponent::LanguageOptions::TARGET;
    // May be null. Unlike a Ref, a plain pointer cannot show that the button has been destroyed,
    // so use it while handling the event and do not store it.
    engine::Button* optionButton = nullptr;
    std::shared_ptr<WordDataModel> wordData;
};
