/*
 * Lets the player halt a game and act from a menu, in two independent forms. PauseActionBinder
 * opens the scene menu run by PauseComponent, which keeps its own switches and handlers.
 * PauseButtonComponent has a pop-up of its own and passes presses on as typed events through
 * _eventsDispatcher, which other code joins with the addListenerOn and removeListenerOn pairs.
 * GamePauseEventDispatcher is a separate route keyed by strings: a subscriber keeps the returned
 * id and hands it back to unsubscribe, where the typed route takes the callback itself.
 */
#pragma once
// The game scene's pause menu: the running game freezes (GamePauseEvent on "GameEngineEvents"),
// the countdown stops, both audio sources fall silent, and the menu offers effects and music
// switches, restart, quit and resume.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
// Forward declarations are enough because the members below hold these types only through Ref,
// shared_ptr or plain pointers. A source file that calls into a Sprite or Text has to include its
// full header.
class Sprite;
class Text;
}  // namespace engine

// On the game screen's pause button: opens the menu.
class PauseActionBinder : public engine::Component {
public:
    void onPause();
};

class PauseComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> score;
    engine::Ref<engine::GameObject> high_score;
    engine::Ref<engine::Text> txt_pause;
    engine::Ref<engine::Text> txt_score_label;
    engine::Ref<engine::Text> txt_audio;
    engine::Ref<engine::Text> txt_music;
    engine::Ref<engine::Text> txt_restart;
    engine::Ref<engine::Text> txt_quit;
    engine::Ref<engine::Text> txt_resume;
    engine::Ref<engine::Text> txt_category;
    engine::Ref<engine::GameObject> btn_audio;
    engine::Ref<engine::GameObject> btn_music;
    engine::Ref<engine::GameObject> btn_restart;
    engine::Ref<engine::GameObject> btn_quit;
    engine::Ref<engine::GameObject> btn_resume;
    engine::Ref<engine::GameObject> btn_translate;
    // These switches belong to this menu alone. PauseButtonComponent keeps _musicIsMuted and
    // _sfxIsMuted for itself, and those start false where these start true, so a change to one
    // pair doesn't reach the other through this header.
    bool mute_play_sfx = true;
    bool mute_play_music = true;

    void Start() override;

    void onAudio();
    void onMusic();
    void _restoreMusic();
    void onResume();
    void onRestart();
    void onQuit();

private:
    std::vector<engine::Text*> _fixedLabels() const;
    void _releaseTexts();
    // The handler is stored in a std::function taken by value, so a lambda's captures are copied
    // with it. A pointer or `this` captured there must still be valid when the button is pressed,
    // not just during this call.
    void _bind(engine::GameObject* object, std::function<void()> handler);

    bool _countdownWasRunning = false;
};

// A pause button with its own pop-up, reporting its presses as events on its own dispatcher.
class PauseButtonComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    engine::Ref<engine::GameObject> pauseScreen;
    // The sprites come in pairs, one pair for each mute button. _showPicture takes the button and
    // the sprite as arguments, so one helper can serve both buttons and both states.
    std::shared_ptr<engine::Sprite> unmutedMusic;
    std::shared_ptr<engine::Sprite> mutedMusic;
    std::shared_ptr<engine::Sprite> unmutedSFX;
    std::shared_ptr<engine::Sprite> mutedSFX;
    bool _musicIsMuted = false;
    bool _sfxIsMuted = false;
    engine::Ref<engine::GameObject> _muteMusicButton;
    engine::Ref<engine::GameObject> _muteSFXButton;
    engine::Ref<engine::GameObject> _restartButton;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _paused = false;

    void onPause();
    void onMuteMusic();
    void onMuteSFX();
    void onRestart();
    void onQuit();

    // Without a dispatcher the call does nothing and gives no sign of it, so a listener added
    // before _eventsDispatcher is set is lost and has to be added again later. The event type T is
    // taken from the callback's own type, and that type picks which events the listener hears.
    template <class T>
    void addListener(const TovikLibs::Generic::EventsDispatcher::Callback<T>& callback) {
        if (_eventsDispatcher) _eventsDispatcher->listenerAdd(callback);
    }
    // Also a quiet no-op without a dispatcher, so teardown code may call it at any stage. It takes
    // a callback rather than an id, so the caller has to be able to supply the same callback
    // again.
    template <class T>
    void removeListener(const TovikLibs::Generic::EventsDispatcher::Callback<T>& callback) {
        if (_eventsDispatcher) _eventsDispatcher->listenerRemove(callback);
    }
    // Each named pair below only fixes T to one event type and forwards to the templates above. A
    // callback for another event won't compile here, which catches a listener attached to the
    // wrong press.
    void addListenerOnPause(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent>& c) { addListener(c); }
    void removeListenerOnPause(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent>& c) { removeListener(c); }
    void addListenerOnPauseQuit(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseQuitEvent>& c) { addListener(c); }
    void removeListenerOnPauseQuit(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseQuitEvent>& c) { removeListener(c); }
    void addListenerOnRestart(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseRestartEvent>& c) { addListener(c); }
    void removeListenerOnRestart(const TovikLibs::Generic::EventsDispatcher::Callback<GamePauseRestartEvent>& c) { removeListener(c); }
    void addListenerOnMuteMusic(const TovikLibs::Generic::EventsDispatcher::Callback<GameMuteMusicEvent>& c) { addListener(c); }
    void removeListenerOnMuteMusic(const TovikLibs::Generic::EventsDispatcher::Callback<GameMuteMusicEvent>& c) { removeListener(c); }
    void addListenerOnMuteSFX(const TovikLibs::Generic::EventsDispatcher::Callback<GameMuteSFXEvent>& c) { addListener(c); }
    void removeListenerOnMuteSFX(const TovikLibs::Generic::EventsDispatcher::Callback<GameMuteSFXEvent>& c) { removeListener(c); }

protected:
    // Set-up and teardown go through the _subm hooks of BaseBehaviour, while PauseComponent, a
    // plain engine::Component, overrides Start directly.
    void _submAwake() override;
    void _submStart() override;
    void _submOnDestroy() override;

private:
    void _showPicture(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& sprite);
    bool _shows(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& sprite) const;
    int64_t _continueListener = 0;
    int64_t _quitListener = 0;
};

// Callbacks by event name.
class GamePauseEventDispatcher {
public:
    using Callback = std::function<void()>;

    // Each on-method fires one event by passing its key to _call. The add and remove methods for
    // that event use the same key member, so the three stay in step when a key's text changes.
    void onGamePauseRestart() { _call(_gamePauseRestartEvent); }
    void onGamePauseQuit() { _call(_gamePauseQuitEvent); }
    void onGameMuteMusic() { _call(_gameMuteMusicEvent); }
    void onGameMuteSFX() { _call(_gameMuteSFXEvent); }

    // Returns an id that removes the callback again.
    int64_t addListenerOnGamePauseRestart(Callback c) { return _add(_gamePauseRestartEvent, std::move(c)); }
    int64_t addListenerOnGamePauseQuitEvent(Callback c) { return _add(_gamePauseQuitEvent, std::move(c)); }
    int64_t addListenerOnGameMuteMusicEvent(Callback c) { return _add(_gameMuteMusicEvent, std::move(c)); }
    int64_t addListenerOnGameMuteSFXEvent(Callback c) { return _add(_gameMuteSFXEvent, std::move(c)); }
    // An id has to go back to the remove method of the event it was added for, because the lookup
    // takes the event's key as well as the id.
    void removeListenerOnGamePauseRestartEvent(int64_t id) { _remove(_gamePauseRestartEvent, id); }
    void removeListenerOnGamePauseQuitEvent(int64_t id) { _remove(_gamePauseQuitEvent, id); }
    void removeListenerOnGameMuteMusicEvent(int64_t id) { _remove(_gameMuteMusicEvent, id); }
    void removeListenerOnGameMuteSFXEvent(int64_t id) { _remove(_gameMuteSFXEvent, id); }

private:
    int64_t _add(const std::string& name, Callback c);
    void _remove(const std::string& name, int64_t id);
    void _call(const std::string& name);

    std::map<std::string, std::vector<std::pair<int64_t, Callback>>> _eventDictionary;
    int64_t _nextId = 0;
    // The texts are private map keys, so their wording matters to no caller, but the four must
    // stay different: two equal keys would share one callback list and fire together. Being const
    // members, they also rule out assigning one dispatcher to another.
    const std::string _gamePauseRestartEvent = "gamePauseRestart";
    const std::string _gamePauseQuitEvent = "gamePauseQuit";
    const std::string _gameMuteMusicEvent = "gameMuteMusic";
    const std::string _gameMuteSFXEvent = "gameSFXMusic";
};
