/*
 * Plays one passage and shows its progress on a track with a draggable handle. Init binds the
 * source and canvas, then starts a step that waits for the clip and plays it. From then on the
 * source's time is the single shared state: Update draws handle and fill from it each frame, while
 * a drag only writes the time and lets Update move the handle. AudioPlayerHandle turns pointer
 * presses and releases into ToggleDrag calls.
 */
#include "app/ui/AudioPlayerComponent.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace {
constexpr double kClipLookInterval = 0.25;
constexpr float kMaxFraction = 0.99f;
constexpr float kHandleWidth = 0.1f;
constexpr float kReadjustedAspect = 2.5f;
constexpr const char* kStandaloneScene = "Scene_PoorMansAudioPlayer";
}  // namespace

void AudioPlayerComponent::Init(engine::AudioSource* audioSource, engine::Canvas* canvas, const std::string& audioURL,
                                bool canReadjust) {
    _audioSource = audioSource;
    _audioURL = audioURL;
    _webGLAudioPaused = false;
    // Must come before the first _slide, which overwrites the handle anchor that is read here as
    // the track's start.
    _takeTrackPlace();
    if (canvas) {
        _isCanvasScaled = canvas->getComponent<engine::CanvasScaler>() != nullptr;
        renderMode = canvas->renderMode;
        _canvas = canvas->gameObject()->rectTransform();
    }
    auto* parent = transform()->parent();
    if (canReadjust && _isCanvasScaled && renderMode == engine::RenderMode::ScreenSpaceOverlay && parent) {
        if (auto* rect = parent->gameObject()->rectTransform()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = 1;
        }
        auto* fitter = parent->gameObject()->getComponent<engine::AspectRatioFitter>();
        // An existing fitter is reused, so binding again does not add another.
        if (!fitter) fitter = parent->gameObject()->addComponent<engine::AspectRatioFitter>();
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
        fitter->aspectRatio = kReadjustedAspect;
    }
    if (webButtons) webButtons->setActive(false);
    _slide(0);
    startStep(_playAfterDelay());
}

void AudioPlayerComponent::_takeTrackPlace() {
    if (handle) _minX = handle->anchorMin.x;
    // The rectangle's x is measured from the bar's pivot, so the sum is the bar's left edge. It is
    // stored once, and _pointerFraction relies on it for an unscaled overlay.
    if (bar) _barMinWorldX = bar->position().x + bar->rect().x;
}

void AudioPlayerComponent::Start() {
    // The stand-alone player scene has no screen to bind it.
    const auto* scene = engine::SceneManager::activeScene();
    // In other scenes the binding is left to Init. Here the source comes from the same object, and
    // no playback is started.
    if (!scene || scene->name() != kStandaloneScene) return;
    _takeTrackPlace();
    _audioSource = getComponent<engine::AudioSource>();
}

// The source can be bound before its clip has arrived, so this looks again every quarter second
// until both are there.
engine::Step AudioPlayerComponent::_playAfterDelay() {
    while (!_audioSource || !_audioSource->clip()) co_await engine::seconds(kClipLookInterval);
    _audioSource->setTime(0);
    if (!_audioSource->isPlaying()) _audioSource->play();
}

void AudioPlayerComponent::Update() {
    if (!_audioSource || !_audioSource->clip()) return;
    const float length = _audioSource->clip()->length();
    // A clip 80 seconds long at second 20 gives 0.25. The length test keeps an empty clip from
    // dividing by zero.
    if (length > 0) _slide(_audioSource->time() / length);
}

void AudioPlayerComponent::ClampFraction(float& fraction) { fraction = std::clamp(fraction, 0.0f, kMaxFraction); }

void AudioPlayerComponent::_slide(float fraction) {
    ClampFraction(fraction);
    if (handle) {
        // Works in anchor units: with _minX 0.05, barLength 0.8 and fraction 0.5, the handle spans
        // 0.45 to 0.55.
        handle->anchorMin.x = _minX + fraction * barLength;
        handle->anchorMax.x = handle->anchorMin.x + kHandleWidth;
    }
    if (fill) fill->fillAmount = fraction;
}

void AudioPlayerComponent::ToggleAudio() {
    if (!_audioSource) return;
    if (_audioSource->isPlaying()) {
        _audioSource->pause();
        return;
    }
    // A paused passage goes on where it was; a stopped or finished one plays again.
    _audioSource->unPause();
    // Still silent after unPause means there was nothing to resume, so the clip is started
    // instead.
    if (!_audioSource->isPlaying()) _audioSource->play();
}

void AudioPlayerComponent::ToggleDrag(bool isDragged) {
    _isDragged = isDragged;
    // Whether the audio was playing is read before _drag stops it; afterwards the answer would be
    // lost.
    if (isDragged) startStep(_drag(_audioSource && _audioSource->isPlaying()));
}

// Where the pointer is along the track, 0 at its left edge and 1 at its right. The result can lie
// outside that range, so the caller clamps it.
float AudioPlayerComponent::_pointerFraction() const {
    if (!bar) return 0;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 pointer{mouse.x, mouse.y};
    const engine::Rect track = bar->rect();
    if (track.width <= 0) return 0;
    if (renderMode == engine::RenderMode::WorldSpace) {
        engine::Debug::logError(worldSpaceError);
        return 0;
    }
    if (renderMode == engine::RenderMode::ScreenSpaceOverlay && !_isCanvasScaled) {
        // Without scaling, track units are screen pixels: a left edge at 100, a width of 400 and a
        // pointer at 300 give 0.5.
        return (pointer.x - _barMinWorldX) / track.width;
    }
    // Through the canvas's own camera (none for an overlay), onto the track's plane.
    engine::Vector2 local;
    if (!engine::screenPointToLocalPointInRectangle(bar.get(), pointer, local)) return 0;
    // The local point is measured from the pivot, as track.x is: for a centred track 400 wide, x
    // is -200 and a local 0 gives 0.5.
    return (local.x - track.x) / track.width;
}

engine::Step AudioPlayerComponent::_drag(bool wasAudioPlaying) {
    if (_audioSource) _audioSource->stop();
    while (_isDragged) {
        float fraction = _pointerFraction();
        ClampFraction(fraction);
        if (_audioSource && _audioSource->clip()) _audioSource->setTime(fraction * _audioSource->clip()->length());
        // Hands the frame back between passes; without this wait the loop would never let the
        // release arrive.
        co_await engine::endOfFrame();
    }
    if (wasAudioPlaying && _audioSource) _audioSource->play();
}

void AudioPlayerHandle::OnPointerDown(engine::PointerEventData&) {
    if (player) player->ToggleDrag(true);
}

void AudioPlayerHandle::OnPointerUp(engine::PointerEventData&) {
    // Only clears the flag. The running _drag step sees it when it next resumes, and restarts the
    // audio if it was playing before.
    if (player) player->ToggleDrag(false);
}
