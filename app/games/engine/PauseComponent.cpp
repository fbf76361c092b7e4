/*
 * Opens, runs and closes the pause screen of the running game. PauseActionBinder creates the
 * screen from its template; PauseComponent then halts countdown and sound, shows scores and
 * settings, and undoes the halt on resume or leaves through restart or quit. PauseButtonComponent
 * is a separate pop-up that does not touch the engine itself but reports through a dispatcher of
 * its own. GamePauseEventDispatcher keeps callbacks by name and runs them on request.
 */
#include "app/games/engine/PauseComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/StringUtil.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Takes a pointer to member, so the colour is read from the loaded definitions at each call and
// not fixed at start-up.
engine::Color tableColour(Colour32 ColourDataDefs::*name) { return (DataDefsManager::instance().colourDefs.*name).toColor(); }

// Null when no game flow is present.
std::shared_ptr<EventsDispatcher> pauseTextEvents() {
    FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
    return flow ? flow->controller().model().pauseEventsDispatcher : nullptr;
}

void dispatchOnEngine(const GamePauseEvent& e) {
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->event_dispatcher) engine->event_dispatcher->dispatch(e);
}

void setImageColour(engine::GameObject* object, engine::Color colour) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->color = colour;
}

void setLabel(engine::GameObject* object, const std::string& value) {
    if (engine::Text* label = GameSceneTools::textIn(object)) label->setText(value);
}

// Null when the user data or its profile is absent; callers must provide for that.
const UserProfileDataModel* profile() {
    const auto& data = UserDataManager::instance().userData();
    return data && data->userProfile ? data->userProfile.get() : nullptr;
}

}  // namespace

void PauseActionBinder::onPause() {
    engine::GameObject* canvas = engine::GameObject::find("UI Canvas");
    // Without the canvas or its "Game" child the screen is created with a null parent.
    engine::Transform* game = canvas ? canvas->transform()->find("Game") : nullptr;
    engine::GameObject* screen = GameSceneTools::instantiate("Templates/GameEngine/Pause", game ? game : nullptr);
    if (!screen) return;
    if (auto* rect = screen->rectTransform()) {
        // With position and size delta at zero and scale at one, the screen fits its anchors
        // whatever the template or its new parent brought along.
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
    screen->transform()->setLocalScale({1, 1, 1});
    // Selects the object this binder sits on, not a button of the new screen.
    engine::EventSystem::setSelectedGameObject(gameObject());
    if (UserDataManager::instance().institutionIsAdultEducation()) {
        // Adult education institutions get the base theme applied again to the new screen.
        if (auto* theme = screen->getComponentInChildren<UIThemeComponent>(true)) {
            theme->updateBaseTheme = true;
            theme->updateTheme();
        }
    }
}

// The order matters: listeners hear of the pause first, then the countdown's state is noted before
// it is stopped, and the learner's sound settings are read before the buttons are coloured and set
// from them.
void PauseComponent::Start() {
    dispatchOnEngine(GamePauseEvent(true));
    GameEngine* engine = GameEngine::Instance();
    // The score count-up stops the countdown too: resuming over it must not start the clock.
    GameEngineTimer* countdown = engine ? engine->timer() : nullptr;
    // Has to be read before disableTimer(), since onResume() relies on it to tell a countdown
    // stopped by the pause from one that was already standing still.
    _countdownWasRunning = countdown && countdown->is_active;
    if (engine) engine->disableTimer();
    const UserProfileDataModel* learner = profile();
    // These two fields hold the profile's audioSFX and audioMusic values as they are, with true
    // when there is no profile. _restoreMusic() passes their inverse to the engine.
    mute_play_sfx = learner ? learner->audioSFX : true;
    mute_play_music = learner ? learner->audioMusic : true;
    if (engine) {
        // Acts on the engine alone for the time of the pause; the learner's stored settings stay
        // as they were.
        engine->toggleSFX(true, false);
        engine->toggleMusic(true, false);
        engine->playSound("Pause");
        setLabel(score.get(), StringUtil::toComma(engine->getScore()));
        setLabel(high_score.get(), DataDefsManager::instance().text("GPauseHighScorePrefix") + " " +
                                       StringUtil::toComma(engine->getHighScore()));
    }
    if (mute_play_sfx) setImageColour(btn_audio.get(), tableColour(&ColourDataDefs::appGrey));
    if (mute_play_music) setImageColour(btn_music.get(), tableColour(&ColourDataDefs::appGrey));

    // One dispatcher serves all the fixed labels, so a source translation can reach them together.
    // Each label bound here must also be in _fixedLabels() to be released on leaving.
    const auto dispatcher = pauseTextEvents();
    GameSceneTools::bindSourceText(txt_pause.get(), "GPausePaused", dispatcher);
    GameSceneTools::bindSourceText(txt_score_label.get(), "GPauseCurrentScoreLabel", dispatcher);
    GameSceneTools::bindSourceText(txt_audio.get(), "GPauseAudioLabel", dispatcher);
    GameSceneTools::bindSourceText(txt_music.get(), "GPauseMusicLabel", dispatcher);
    GameSceneTools::bindSourceText(txt_restart.get(), "GPauseRestartLabel", dispatcher);
    GameSceneTools::bindSourceText(txt_quit.get(), "GPauseQuitLabel", dispatcher);
    GameSceneTools::bindSourceText(txt_resume.get(), "GPauseResumeLabel", dispatcher);
    if (engine::Text* category = txt_category.get()) {
        // No chosen category is looked up as an empty ID; when no record comes back the label
        // keeps its text.
        const auto record = LanguageDataManager::instance().getCategoryByID(
            UserDataManager::instance().selectedCategoryID.value_or(""), false);
        if (record) category->setText(record->categoryName);
    }

    if (engine::GameObject* object = btn_audio.get()) {
        // Brings the slider to the stored setting before the click handlers are added further
        // down.
        if (auto* slider = object->getComponent<SliderButton>()) slider->Toggle(mute_play_sfx);
    }
    if (engine::GameObject* object = btn_music.get()) {
        if (auto* slider = object->getComponent<SliderButton>()) slider->Toggle(mute_play_music);
    }

    // Handlers keep a Ref and look the component up at click time, because resuming destroys this
    // screen.
    engine::Ref<PauseComponent> self(this);
    // Wraps a member function as a click handler, so the buttons that need a single call share the
    // same lifetime check.
    auto call = [self](void (PauseComponent::*method)()) {
        return [self, method] {
            if (PauseComponent* pause = self.get()) (pause->*method)();
        };
    };
    _bind(btn_audio.get(), call(&PauseComponent::onAudio));
    _bind(btn_music.get(), call(&PauseComponent::onMusic));
    _bind(btn_restart.get(), call(&PauseComponent::onRestart));
    _bind(btn_quit.get(), call(&PauseComponent::onQuit));
    // The sound settings go back to the engine before onResume(), which ends with destroying this
    // object.
    _bind(btn_resume.get(), [self] {
        if (PauseComponent* pause = self.get()) {
            pause->_restoreMusic();
            pause->onResume();
        }
    });

    if (engine::GameObject* translate = btn_translate.get()) {
        const auto language = UserDataManager::instance().journeyLanguageID();
        const LanguageDataManager& content = LanguageDataManager::instance();
        // Translation is offered only to students whose language counts as EAL and differs from
        // the one being learnt.
        const bool show = UserDataManager::instance().userIsStudent() && content.isEAL(language) &&
                          !content.sourceIsTarget(language);
        translate->setActive(show);
        if (show) {
            _bind(translate, [] {
                if (FSMGameEngineComponent* flow = FSMGameEngineComponent::find()) flow->controller().onSourceTranslate();
            });
        }
    }
}

// A missing object or one without a Button is passed over, so a template may leave out single
// buttons.
void PauseComponent::_bind(engine::GameObject* object, std::function<void()> handler) {
    if (!object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->onClick.addListener(std::move(handler));
}

// Flips the setting, hands it to the user data and recolours the button: grey for true, red for
// false. The engine's sound stays as the pause set it until the resume handler calls
// _restoreMusic().
void PauseComponent::onAudio() {
    mute_play_sfx = !mute_play_sfx;
    UserDataManager::instance().onToggleSFX(mute_play_sfx, [] {});
    setImageColour(btn_audio.get(), tableColour(mute_play_sfx ? &ColourDataDefs::appGrey : &ColourDataDefs::appRed));
}

// Works like onAudio() for music, with green in place of red.
void PauseComponent::onMusic() {
    mute_play_music = !mute_play_music;
    UserDataManager::instance().onToggleMusic(mute_play_music, [] {});
    setImageColour(btn_music.get(), tableColour(mute_play_music ? &ColourDataDefs::appGrey : &ColourDataDefs::appGreen));
}

// The fields are inverted here, so a setting of true reaches the engine as false, the opposite of
// the true that Start() passes when pausing.
void PauseComponent::_restoreMusic() {
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->toggleSFX(!mute_play_sfx, false);
        engine->toggleMusic(!mute_play_music, false);
    }
}

// Must match the labels bound in Start(). Entries can be null, as a template need not carry all of
// them.
std::vector<engine::Text*> PauseComponent::_fixedLabels() const {
    return {txt_pause.get(), txt_score_label.get(), txt_audio.get(), txt_music.get(),
            txt_restart.get(), txt_quit.get(), txt_resume.get()};
}

void PauseComponent::_releaseTexts() {
    for (engine::Text* label : _fixedLabels()) GameSceneTools::releaseSourceText(label);
}

// Undoes Start() in turn: the labels leave the shared dispatcher, listeners learn that the pause
// is over, and the countdown goes on.
void PauseComponent::onResume() {
    _releaseTexts();
    dispatchOnEngine(GamePauseEvent(false));
    GameEngine* engine = GameEngine::Instance();
    // A pause opened during the score count-up finds the countdown stopped and leaves it stopped.
    if (engine && _countdownWasRunning) engine->enableTimer();
    engine::destroy(gameObject());
}

void PauseComponent::onRestart() {
    // Released before the scene is loaded again, so the flow's dispatcher keeps no binding to
    // labels that go with the old scene.
    _releaseTexts();
    engine::SceneManager::loadScene("Scene_GameEngine");
}

void PauseComponent::onQuit() {
    _releaseTexts();
    // The engine is told to quit before the flow goes back.
    if (GameEngine* engine = GameEngine::Instance()) engine->onQuit();
    if (FSMGameEngineComponent* flow = FSMGameEngineComponent::find()) flow->onBack();
}

// The pop-up pause button.

void PauseButtonComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    // Named after the object, so the name has to be set by the time it awakes. The dispatcher
    // lives until _submOnDestroy().
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void PauseButtonComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    // The handlers test this pointer, so a click that comes after the teardown sends nothing.
    _eventsDispatcher = nullptr;
}

void PauseButtonComponent::_submStart() {
    BaseBehaviour::_submStart();
    _paused = _musicIsMuted = _sfxIsMuted = false;
    engine::Ref<PauseButtonComponent> self(this);
    auto call = [self](void (PauseButtonComponent::*method)()) {
        return [self, method] {
            if (PauseButtonComponent* button = self.get()) (button->*method)();
        };
    };
    if (auto* own = getComponent<engine::Button>()) own->onClick.addListener(call(&PauseButtonComponent::onPause));
    engine::GameObject* screen = pauseScreen.get();
    // Finds a button below the pop-up, stores it in the given field for later picture changes and
    // adds the handler. A path that isn't found leaves the field null and adds no listener.
    auto wire = [&](const char* path, engine::Ref<engine::GameObject>& field, void (PauseButtonComponent::*method)()) {
        engine::GameObject* object = GameSceneTools::child(screen, path);
        field = object;
        if (auto* button = object ? object->getComponent<engine::Button>() : nullptr) button->onClick.addListener(call(method));
    };
    wire("PausePopUp/MusicButton", _muteMusicButton, &PauseButtonComponent::onMuteMusic);
    wire("PausePopUp/SFXButton", _muteSFXButton, &PauseButtonComponent::onMuteSFX);
    wire("PausePopUp/RestartButton", _restartButton, &PauseButtonComponent::onRestart);
}

// Works as a toggle: the pause button opens the pop-up, and the continue button calls this same
// method to close it. The continue and quit listeners exist only while the pop-up is open.
void PauseButtonComponent::onPause() {
    engine::GameObject* screen = pauseScreen.get();
    auto* continueButton = GameSceneTools::child(screen, "PausePopUp/ContinueButton");
    auto* quitButton = GameSceneTools::child(screen, "PausePopUp/QuitButton");
    auto* continueClick = continueButton ? continueButton->getComponent<engine::Button>() : nullptr;
    auto* quitClick = quitButton ? quitButton->getComponent<engine::Button>() : nullptr;
    if (_paused) {
        _paused = false;
        // Removed by the stored ID; otherwise each opening would add another listener, and one
        // click on continue would toggle several times.
        if (continueClick) continueClick->onClick.removeListener(_continueListener);
        if (quitClick) quitClick->onClick.removeListener(_quitListener);
        if (screen) screen->setActive(false);
    } else {
        _paused = true;
        if (screen) screen->setActive(true);
        engine::Ref<PauseButtonComponent> self(this);
        if (continueClick) {
            _continueListener = continueClick->onClick.addListener([self] {
                if (PauseButtonComponent* button = self.get()) button->onPause();
            });
        }
        if (quitClick) {
            _quitListener = quitClick->onClick.addListener([self] {
                if (PauseButtonComponent* button = self.get()) button->onQuit();
            });
        }
        const UserProfileDataModel* learner = profile();
        // Carries a profile with music off over to the picture. It works in this direction only: a
        // button already marked as muted is left alone, and nothing is unmuted here.
        if (learner && !learner->audioMusic && !_musicIsMuted) {
            _musicIsMuted = true;
            _showPicture(_muteMusicButton.get(), mutedMusic);
        }
        if (learner && !learner->audioSFX && !_sfxIsMuted) {
            _sfxIsMuted = true;
            _showPicture(_muteSFXButton.get(), mutedSFX);
        }
    }
    // Sent for opening and closing alike, after the state has changed, so the event carries the
    // new value.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(GamePauseEvent(_paused));
}

// The picture on the button decides: if it shows the unmuted sprite, the click mutes, otherwise it
// unmutes. The flag follows the picture, and the event itself carries no value.
void PauseButtonComponent::onMuteMusic() {
    const bool showsUnmuted = _shows(_muteMusicButton.get(), unmutedMusic);
    _showPicture(_muteMusicButton.get(), showsUnmuted ? mutedMusic : unmutedMusic);
    _musicIsMuted = showsUnmuted;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(GameMuteMusicEvent());
}

// The same exchange for sound effects, with its own sprites and flag.
void PauseButtonComponent::onMuteSFX() {
    const bool showsUnmuted = _shows(_muteSFXButton.get(), unmutedSFX);
    _showPicture(_muteSFXButton.get(), showsUnmuted ? mutedSFX : unmutedSFX);
    _sfxIsMuted = showsUnmuted;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(GameMuteSFXEvent());
}

// Only reports the wish; neither this nor onQuit() closes the pop-up or changes `_paused`.
void PauseButtonComponent::onRestart() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(GamePauseRestartEvent());
}

void PauseButtonComponent::onQuit() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(GamePauseQuitEvent());
}

void PauseButtonComponent::_showPicture(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = button ? button->getComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

// Compares sprite pointers, not image content, so the button must hold the very sprite object
// stored in the field. A missing button or image counts as not showing it.
bool PauseButtonComponent::_shows(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& sprite) const {
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    return image && image->sprite == sprite;
}

// IDs come from one counter for all names, so an ID is never shared by two callbacks. The caller
// needs both the name and the ID to remove one.
int64_t GamePauseEventDispatcher::_add(const std::string& name, Callback c) {
    _eventDictionary[name].emplace_back(++_nextId, std::move(c));
    return _nextId;
}

// An unknown name or ID changes nothing.
void GamePauseEventDispatcher::_remove(const std::string& name, int64_t id) {
    auto found = _eventDictionary.find(name);
    if (found == _eventDictionary.end()) return;
    std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
}

void GamePauseEventDispatcher::_call(const std::string& name) {
    auto found = _eventDictionary.find(name);
    if (found == _eventDictionary.end()) return;
    // Runs over a copy, so a callback may add or remove entries without upsetting the loop. One
    // removed during the round is still called in it, and one added waits for the next.
    const auto callbacks = found->second;
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback();
    }
}
