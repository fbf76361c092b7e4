#pragma once
// The seek-bar player of long audio passages: it starts its clip once the clip has arrived, moves its
// handle and fill with the playing time, and lets the learner drag the handle to seek. The screens
// that play a passage bind it with `Init` once their audio source exists.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Step.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class AudioPlayerComponent : public engine::Component {
public:
    // Handle travel over the whole clip, in anchor units of the handle's parent.
    float barLength = 0.3f;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::Image> fill;
    // The pause, rewind and forward buttons of web builds; hidden here.
    engine::Ref<engine::GameObject> webButtons;
    bool _isCanvasScaled = false;
    engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceOverlay;
    bool _isDragged = false;
    float _minX = 0;
    float _barMinWorldX = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::RectTransform> _canvas;
    std::string _audioURL;
    bool _webGLAudioPaused = false;

    static constexpr const char* worldSpaceError =
        "AudioPlayerComponent hasn't been set up to work with the WorldSpace RenderMode";

    void Init(engine::AudioSource* audioSource, engine::Canvas* canvas, const std::string& audioURL, bool canReadjust);
    void ToggleAudio();
    void ToggleDrag(bool isDragged);
    static void ClampFraction(float& fraction);

    void WebAudioPauseAudio() {}
    void WebAudioRewindAudio() {}
    void WebAudioForwardAudio() {}

    void Start() override;
    void Update() override;

    void _slide(float fraction);

private:
    void _takeTrackPlace();
    float _pointerFraction() const;
    engine::Step _playAfterDelay();
    engine::Step _drag(bool wasAudioPlaying);
};

// On the handle: its press starts a drag of the player and its release ends it.
class AudioPlayerHandle : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    engine::Ref<AudioPlayerComponent> player;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};
