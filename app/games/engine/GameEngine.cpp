/*
 * Runs a session of word games as repeated turns: setup picks a game, begin builds its screens and
 * starts the countdown, and onGameComplete removes them and asks for the next turn.
 * onTimerComplete ends the loop, after which _changeFlow lets through only Results and Exit. Words
 * are drawn from a pool that shrinks as they are completed and is refilled from the untouched
 * original list. initialise has to come first, because it stores the controller that transitions
 * go through and creates the dispatcher, game list and word pool.
 */
#include "app/games/engine/GameEngine.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/FSMGameEngineController.h"
#include "app/games/engine/GameDecorations.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameMusicComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/ScreenOrientation.h"
#include "app/services/SourceTextConverter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

constexpr const char* kScreens = "Templates/GameEngine/GameUI/";

// What one game needs on screen: the two background colours, whether the 3D camera is created, and
// its templates. A 2D template goes under ui_content, a 3D one does not, and clear removes the two
// kinds in different ways.
struct ScreenSetUp {
    engine::Color background;
    std::optional<engine::Color> overlay;  // none: the overlay is hidden
    bool camera;
    std::vector<std::pair<const char*, bool>> screens;  // template, is 2D
};

// Turns byte channels into the 0 to 1 range of engine::Color, opaque unless an alpha is given:
// rgb(255, 76, 132) becomes about (1, 0.30, 0.52, 1).
engine::Color rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Looks a game up by its enum value, without a bounds check. The rows must therefore stay in the
// order of GameList::Game, and a new game needs its own row: GAME_3 reads the third row, the word
// search, which is also the game _setupScreens decorates as such.
const ScreenSetUp& screenSetUp(GameList::Game game) {
    // An overlay with alpha 0 stays active but transparent, while nullopt switches the overlay
    // object off. No row names more than one 3D template, which suits clear, where a single lookup
    // by tag finds the 3D scene.
    static const std::vector<ScreenSetUp> table = {
        {rgb(0, 104, 37), rgb(0, 104, 37, 255), false, {{"WordTapGame2D_Mobile", true}}},
        {rgb(203, 235, 247), rgb(0, 0, 0, 0), false, {{"WordMatchGame2D_Mobile", true}}},
        {rgb(171, 237, 244), rgb(255, 255, 50, 0), false, {{"WordSearchGame_Mobile", true}}},
        {rgb(255, 255, 255), rgb(255, 255, 255, 255), true, {{"BalloonGame_Mobile", false}, {"BalloonGame2D_Mobile", true}}},
        {rgb(255, 76, 132), rgb(255, 255, 0, 255), false, {{"WordSpinGame_Mobile", true}}},
        {rgb(241, 125, 57), rgb(0, 0, 0, 0), true, {{"FlipGame2D_Mobile", true}, {"WordFlipGame_Mobile", false}}},
        {rgb(6, 31, 69), std::nullopt, true, {{"RockyGame_Mobile", false}, {"RockyGame2D_Mobile", true}}},
        {rgb(21, 79, 46), rgb(0, 0, 0, 0), true, {{"SparkyGame2D_Mobile", true}, {"SparkyGame_Mobile", false}}},
        {rgb(135, 66, 178), rgb(255, 255, 255, 255), true, {{"VevadGame2D_Mobile", true}, {"VevadGame_Mobile", false}}},
        {rgb(0, 79, 135), rgb(0, 0, 0, 0), true, {{"RadarGame2D_Mobile", true}, {"RadarGame_Mobile", false}}},
        {rgb(185, 119, 62), rgb(0, 0, 0, 0), true, {{"RozezuzGame2D_Mobile", true}, {"RozezuzGame_Mobile", false}}},
        {rgb(0, 173, 248), rgb(255, 255, 255, 255), true, {{"PlaneGame2D_Mobile", true}, {"PlaneGame_Mobile", false}}},
        {rgb(29, 187, 170), rgb(255, 255, 255, 255), true, {{"DivezGame2D_Mobile", true}, {"DivezGame_Mobile", false}}},
        {rgb(255, 98, 96), rgb(255, 255, 255, 255), true, {{"DevozuGame2D_Mobile", true}, {"DevozuGame_Mobile", false}}},
        {rgb(228, 209, 61), rgb(255, 255, 255, 255), true, {{"VururaziGame2D_Mobile", true}, {"VururaziGame_Mobile", false}}},
        {rgb(230, 111, 112), rgb(0, 0, 0, 0), true, {{"NuttyGame2D_Mobile", true}}},
        {rgb(230, 111, 112), rgb(0, 0, 0, 0), true, {{"BasketballGame2D", true}, {"BasketballGame", false}}},
        {rgb(110, 62, 176), rgb(0, 0, 0, 0), true, {{"ToothyGame", false}, {"ToothyGame2D", true}}},
        {rgb(12, 56, 109), rgb(0, 0, 0, 0), true, {{"StarWordGame", false}, {"StarWordGame2D", true}}},
        {rgb(12, 56, 109), rgb(0, 0, 0, 0), true, {{"Racer", false}, {"Racer2D", true}}},
    };
    return table[static_cast<size_t>(game)];
}

// Accepts null, as firstChild does, so that lookups can be chained and tested once at the end.
engine::Image* imageOf(engine::Transform* transform) {
    return transform ? transform->gameObject()->getComponent<engine::Image>() : nullptr;
}

engine::Transform* firstChild(engine::Transform* transform) {
    return transform && transform->childCount() > 0 ? transform->children().front() : nullptr;
}

// Builds an image whose second dimension follows from the picture's own proportions. The mountain,
// drawn 8 by 4, has a ratio of 2, so under WidthControlsHeight a width of 800 gives a height of
// 400.
engine::GameObject* decoration(const std::string& name, engine::Transform* parent, const std::string& picture,
                               engine::AspectRatioFitter::AspectMode mode) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    auto* image = object->addComponent<engine::Image>();
    image->sprite = GameDecorations::picture(picture);
    // Without its picture a decoration would draw as a plain block.
    image->setEnabled(image->sprite != nullptr);
    image->preserveAspect = true;
    // Decorations must not catch touches meant for the game.
    image->raycastTarget = false;
    auto* fitter = object->addComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = mode;
    // The height test avoids a division by zero; without a usable picture the fitter keeps its own
    // default ratio.
    if (image->sprite && image->sprite->rect().height > 0) {
        fitter->aspectRatio = image->sprite->rect().width / image->sprite->rect().height;
    }
    return object;
}

// The returned pointer is borrowed from the model, which keeps ownership. It is null without a
// controller or a component, so callers test it before sending.
MixpanelAnalyticsComponent* analytics(FSMGameEngineController* controller) {
    return controller ? controller->model().analyticsComponent.get() : nullptr;
}

std::string selectedCategory() { return UserDataManager::instance().selectedCategoryID.value_or(""); }

}  // namespace

// Created on first use and kept until the process ends. The limits written by one getWordsForGame
// call therefore stay in force until the next call overwrites them.
GameWordFilter& GameEngine::wordFilter() {
    static GameWordFilter filter;
    return filter;
}

// Flow operations.

void GameEngine::initialise(FSMGameEngineController* flow) {
    // The controller has to be stored before _init, which reads the session's model through it and
    // ends by requesting a transition.
    controller = flow;
    _init();
}

// Resets the session from the model and falls back to empty lists and zero statistics where there
// is none. The request for Pre_Game comes last, so the next state finds the dispatcher, the words
// and the game list ready.
void GameEngine::_init() {
    Screen::setOrientation(ScreenOrientation::Portrait);
    const auto& profile = UserDataManager::instance().userData() ? UserDataManager::instance().userData()->userProfile
                                                                 : nullptr;
    // Without a loaded profile both sound effects and music count as switched on.
    const bool sfxOn = profile ? profile->audioSFX : true;
    const bool musicOn = profile ? profile->audioMusic : true;
    if (!sfxOn) {
        if (auto* source = audio.get()) source->mute = true;
        if (auto* source = audio_word.get()) source->mute = true;
    }
    if (!musicOn) {
        if (GameMusicComponent* player = music()) player->toggle(true);
    }
    event_dispatcher = EventsDispatcher::eventsDispatcherCreate("GameEngineEvents");
    // The default test reads the shared filter at the time of each call, so it follows whatever
    // limits the latest request has set. Code that assigns another function here replaces the test
    // for all later draws.
    filter = [](const WordDataModel& word) { return wordFilter()._filterWord(word); };
    const FSMGameEngineModel* model = controller ? &controller->model() : nullptr;
    // original_words stays complete as the source for refills, while words is the copy that
    // shrinks during play.
    original_words = model ? model->words : WordList{};
    words = original_words;
    completed_words.clear();
    games = std::make_unique<GameList>(model ? model->games : nullptr);
    const auto& record = model ? model->game_data : nullptr;
    stats = record ? GameStats(record->highScore, record->playCount, record->recordStreak) : GameStats(0, 0, 0);
    current_game.reset();
    logic_component = nullptr;
    _changeFlow(static_cast<int32_t>(FSMGameEngineStates::Pre_Game));
}

void GameEngine::setup() {
    if (GameMusicComponent* player = music()) player->setActive();
    // Cleared first so that a rotation with nothing to offer, or an id that toGame does not know,
    // leaves no game set. begin then skips the turn instead of replaying the previous game.
    current_game.reset();
    if (games) {
        if (auto id = games->getGame()) current_game = GameList::toGame(*id);
    }
    _changeFlow(static_cast<int32_t>(FSMGameEngineStates::In_Game));
}

void GameEngine::begin() {
    // A game without screens in this build would never end its turn nor start the countdown: it is
    // skipped at once, and a session with no game left to play ends now instead of on an empty screen.
    if (!_canPlayAny()) {
        _endSession();
        return;
    }
    if (!current_game || !_hasScreens(*current_game)) {
        complete();
        return;
    }
    // Counted after the checks above, so a skipped game does not bring the next speed step closer.
    // The counter starts at 1: the first turn makes it 2, and the sixth makes it 7, where (7 - 1)
    // % 6 is 0 and the speed rises to 1. The next rise comes on the twelfth turn.
    no_rounds += 1;
    if ((no_rounds - 1) % 6 == 0) {
        round_speed += 1;
        if (GameMusicComponent* player = music()) player->addTempo();
    }
    _setupScreens(*current_game);
    if (GameEngineTimer* countdown = timer()) {
        // The progress object is looked up and assigned before init, so the timer already has it
        // when it starts.
        countdown->progress = engine::GameObject::find("GE-Timer");
        countdown->init();
    }
}

// A game counts as playable only when every template in its row exists; one with its 2D half but
// not its 3D half is skipped.
bool GameEngine::_hasScreens(GameList::Game game) {
    const auto& screens = screenSetUp(game).screens;
    return std::all_of(screens.begin(), screens.end(),
                       [](const auto& screen) { return engine::Templates::hasTemplate(kScreens + std::string(screen.first)); });
}

// Looks at the games already played as well as those still in the rotation, so a session does not
// end merely because the playable games are all among the previous ones. Ids that toGame cannot
// map count as unplayable.
bool GameEngine::_canPlayAny() const {
    if (!games) return false;
    const auto playable = [](int32_t id) {
        const auto game = GameList::toGame(id);
        return game && _hasScreens(*game);
    };
    return std::any_of(games->rotation().begin(), games->rotation().end(), playable) ||
           std::any_of(games->previousGames().begin(), games->previousGames().end(), playable);
}

void GameEngine::_endSession() {
    // The timer is switched off by hand because the session ends here without the countdown having
    // run out.
    disableTimer();
    onTimerComplete();
}

// The finished game is taken down before the next turn is requested, so its screens are gone when
// another game is set up. After the session's end _changeFlow drops the request, and only the
// clearing takes effect.
void GameEngine::onGameComplete() {
    clear();
    _changeFlow(static_cast<int32_t>(FSMGameEngineStates::Pre_Game));
}

void GameEngine::onTimerComplete() {
    if (GameMusicComponent* player = music()) player->stop();
    clear();
    if (MixpanelAnalyticsComponent* sender = analytics(controller)) sender->onGameResults(selectedCategory(), getScore());
    // Set before Results is requested, so that a late score() or complete() from the ended game is
    // ignored from here on.
    _sessionOver = true;
    if (controller) controller->requestStateChange(FSMGameEngineStates::Results);
}

// Takes down the current game: first its judge, then its 2D screens under ui_content, then the 3D
// scene and camera. The isSubscribed test keeps a judge that has already finished from being
// completed twice. The session's words, score and rotation are left alone.
void GameEngine::clear() {
    if (logic_component && logic_component->isSubscribed()) logic_component->onComplete();
    if (engine::GameObject* content = ui_content.get()) {
        // A converter keeps its dispatcher's listener until released: a game removed before its own
        // end (the countdown running out) must not leave its labels listening.
        for (auto* converter : content->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
        for (engine::Transform* child : content->transform()->children()) engine::destroy(child->gameObject());
    }
    // 3D screens do not sit under ui_content, so they are found by tag; a 3D template without the
    // tag 3DGame would stay in the scene after its turn.
    if (engine::GameObject* scene3D = engine::GameObject::findWithTag("3DGame")) engine::destroy(scene3D);
    if (engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera")) engine::destroy(camera);
}

// Ends the judge before the dispatcher is destroyed, so that it can unsubscribe while the
// dispatcher still exists. Each pointer is emptied afterwards, which makes a second call harmless:
// OnDestroy may follow an exit that has already run.
void GameEngine::exit() {
    if (logic_component && logic_component->isSubscribed()) logic_component->onComplete();
    if (event_dispatcher) EventsDispatcher::eventsDispatcherDestroy(event_dispatcher);
    event_dispatcher = nullptr;
    games.reset();
    words.clear();
    completed_words.clear();
    current_game.reset();
    logic_component = nullptr;
}

void GameEngine::OnDestroy() { exit(); }

void GameEngine::results() {
    if (controller) controller->requestStateChange(FSMGameEngineStates::Exit);
}

// The gate for the turn-by-turn transitions. Without a controller a request is dropped silently.
// onTimerComplete and results go to the controller directly, as their targets are the two states
// that remain open after the session's end.
void GameEngine::_changeFlow(int32_t state) {
    if (!controller) return;
    // Once the countdown has ended, a game that is still winding down cannot start another turn.
    const auto next = static_cast<FSMGameEngineStates>(state);
    if (_sessionOver && next != FSMGameEngineStates::Results && next != FSMGameEngineStates::Exit) return;
    controller->requestStateChange(next);
}

// Screens.

void GameEngine::_setupScreens(GameList::Game game) {
    const ScreenSetUp& setUp = screenSetUp(game);
    engine::GameObject* background = engine::GameObject::find("Background");
    engine::Transform* backgroundImage = background ? firstChild(background->transform()) : nullptr;
    // The overlay is looked up before any decoration joins the same parent, so the first child is
    // still the overlay. A missing background gives null at each step, and the matching part is
    // left out.
    engine::Transform* overlay = firstChild(backgroundImage);
    if (game == GameList::Game::GAME_3 && backgroundImage) _decorateWordSearch(backgroundImage->gameObject());
    if (game == GameList::Game::GAME_5 && backgroundImage) _decorateWordSpin(backgroundImage->gameObject());
    if (engine::Image* image = imageOf(backgroundImage)) {
        if (game == GameList::Game::GAME_4) image->sprite = engine::Resources::load<engine::Sprite>("Games/Balloons/ballBK");
        image->color = setUp.background;
    }
    if (overlay) {
        if (!setUp.overlay) {
            overlay->gameObject()->setActive(false);
        } else if (engine::Image* image = imageOf(overlay)) {
            image->color = *setUp.overlay;
        }
    }
    if (setUp.camera) GameSceneTools::instantiate("Templates/GameEngine/3DGameCamera");
    // Templates are created in the order of the row, which decides the order of the 2D screens
    // within ui_content.
    for (const auto& [name, is2D] : setUp.screens) _createScreen(name, is2D);
}

// Creates one template and returns null if that fails. Only a 2D screen is stretched, since it has
// to fill the content area it is placed in.
engine::GameObject* GameEngine::_createScreen(const std::string& name, bool is2D) {
    if (!is2D) return GameSceneTools::instantiate(kScreens + name);
    engine::GameObject* content = ui_content.get();
    engine::GameObject* screen = GameSceneTools::instantiate(kScreens + name, content ? content->transform() : nullptr);
    if (screen) GameSceneTools::stretch(screen);
    return screen;
}

void GameEngine::_decorateWordSearch(engine::GameObject* backgroundImage) {
    using Mode = engine::AspectRatioFitter::AspectMode;
    struct Piece {
        const char* name;
        const char* picture;
        engine::Vector3 position;
        float size;
        bool mirrored;
    };
    const Piece pieces[] = {
        {"mountain", "Games/Searchy/Word_Search_Background-01", {-3.051758f, 85, 0}, 800, false},
        {"snow", "Games/Searchy/Word_Search_Snow-01", {-5, 10, 0}, 849, false},
        {"lTree", "Games/Searchy/Word_Search_Tree_Left", {-329, 134, 0}, 287, false},
        {"rTree", "Games/Searchy/Word_Search_Tree_Left", {317, 118, 0}, 287, true},
    };
    for (const Piece& piece : pieces) {
        engine::GameObject* object =
            decoration(piece.name, backgroundImage->transform(), piece.picture, Mode::WidthControlsHeight);
        auto* rect = object->rectTransform();
        // Both anchors share one point, so sizeDelta is the piece's actual size rather than a
        // margin. The fitter then replaces the height: a tree drawn 2.8 by 4 and set 287 wide
        // becomes 410 high.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.8411237f};
        rect->sizeDelta = {piece.size, piece.size};
        rect->setLocalPosition(piece.position);
        // The right tree is the left tree's picture flipped by a negative x scale.
        rect->setLocalScale(piece.mirrored ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
    }
    // Siblings draw in order, so this puts both trees behind the snow. Starting from overlay,
    // mountain, snow, lTree, rTree, the first move gives overlay, mountain, lTree, snow, rTree and
    // the second gives overlay, mountain, rTree, lTree, snow.
    for (const char* tree : {"lTree", "rTree"}) {
        if (engine::Transform* found = backgroundImage->transform()->find(tree)) found->setSiblingIndex(2);
    }
}

void GameEngine::_decorateWordSpin(engine::GameObject* backgroundImage) {
    engine::GameObject* object = decoration("background", backgroundImage->transform(), "Games/WordSpin/Background-01",
                                            engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    // The rays fill the height of the background, and the fitter derives the width from the
    // picture, so they are not distorted on a screen of another shape.
    GameSceneTools::stretch(object);
    object->transform()->setLocalScale({1, 1, 0});
}

// Game operations.

void GameEngine::setLogic(int32_t id) {
    // A judge left subscribed would keep answering beside its successor.
    if (logic_component && logic_component->isSubscribed()) logic_component->onComplete();
    // The id -1, the default game_type of GameData, means the game has no judge; setGameTarget
    // then does nothing.
    logic_component = id == -1 ? nullptr : LogicFactory::Get(id);
}

void GameEngine::setGameTarget(const GameTarget& target) {
    if (logic_component) logic_component->setTarget(&target);
}

void GameEngine::setGame(int32_t id) {
    if (games) games->setGame(id);
}

// Draws up to no_words words that meet the given limits. The limits must be in the shared filter
// before _getWords runs, since the filter is consulted there, and the pool is refilled first if it
// has become too small. A caller must be ready for fewer words than it asked for.
WordList GameEngine::getWordsForGame(bool target_only, int32_t no_words, int32_t char_length, int32_t max_width,
                                     const std::vector<char16_t>& invalid_char, int32_t min_wordlength) {
    GameWordFilter& request = wordFilter();
    request.is_target = target_only;
    request.num_words = no_words;
    request.max_word_width = max_width;
    request.min_word_width = min_wordlength;
    request.max_char_length = char_length;
    request.invalid_char = invalid_char;
    _resetPool(no_words);
    return _getWords(no_words);
}

// Compares the request with all the words left, not with those that would pass the filter. With 20
// original words and 12 completed, a request for 8 leaves the pool alone, while a request for 10
// restores all 20 and forgets the completed ones.
void GameEngine::_resetPool(int32_t no_words) {
    if (words.empty() || static_cast<int32_t>(words.size()) < no_words) {
        words = original_words;
        completed_words.clear();
    }
}

// Prefers words not yet completed and falls back on completed ones only for the shortfall. Drawing
// does not remove anything from the pool: a word leaves it through updateCompletedWords or
// updateWords, so until then it can be drawn again.
WordList GameEngine::_getWords(int32_t no_words) {
    if (no_words <= 0) return {};
    const auto wanted = static_cast<size_t>(no_words);
    const auto passes = [this](const std::shared_ptr<WordDataModel>& word) {
        // Null entries are rejected here, which lets the filter take a reference.
        return word && (filter ? filter(*word) : wordFilter()._filterWord(*word));
    };
    // Shuffles a copy, so that cutting the matches down to the wanted number picks at random while
    // the pool keeps its order.
    WordList shuffled = words;
    Shuffle::random(shuffled);
    WordList matches;
    std::copy_if(shuffled.begin(), shuffled.end(), std::back_inserter(matches), passes);
    if (matches.size() >= wanted) {
        matches.resize(wanted);
        return Shuffle::random(matches);
    }
    WordList completed;
    std::copy_if(completed_words.begin(), completed_words.end(), std::back_inserter(completed), passes);
    if (completed.empty()) return {};
    Shuffle::random(completed);
    // Fewer completed words than the shortfall: the list comes back shorter, never longer.
    const size_t topUp = std::min(completed.size(), wanted - matches.size());
    matches.insert(matches.end(), completed.begin(), completed.begin() + static_cast<std::ptrdiff_t>(topUp));
    // Shuffled once more so that the completed words do not all stand at the end.
    return Shuffle::random(matches);
}

// Moves a word from the pool to the completed list. An id that is not in the pool, such as one
// already completed, is ignored, so repeating a call adds no second entry.
void GameEngine::updateCompletedWords(const std::string& wordID) {
    auto found = std::find_if(words.begin(), words.end(), [&](const auto& word) { return word && word->wordID == wordID; });
    if (found == words.end()) return;
    // Copied before the erase in updateWords, which invalidates the iterator.
    completed_words.push_back(*found);
    updateWords(static_cast<int32_t>(found - words.begin()));
}

// Called directly, this drops a word without listing it as completed, so it cannot be used as a
// top-up and returns only when the pool is refilled. An index out of range is ignored.
void GameEngine::updateWords(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(words.size())) return;
    words.erase(words.begin() + index);
}

// All effects share one source, so a new sound cuts off the one before it. If the clip is missing,
// the source is left stopped.
void GameEngine::playSound(const std::string& name) {
    engine::AudioSource* source = audio.get();
    if (!source) return;
    auto clip = engine::Resources::load<engine::AudioClip>("Audio/Games/" + name);
    source->stop();
    source->setClip(clip);
    if (clip) source->play();
}

// Plays a word's recording for students only, and only if the language check passes and the word
// has an audio address. Otherwise it returns silently.
void GameEngine::playWordSound(const std::string& wordID) {
    if (!UserDataManager::instance().userIsStudent()) return;
    if (!LanguageDataManager::instance().sourceIsTarget(UserDataManager::instance().journeyLanguageID())) return;
    const auto word = LanguageDataManager::instance().getWordByID(selectedCategory(), wordID);
    if (!word || word->audioURL.empty()) return;
    // The callback holds a Ref to the source instead of this engine, and resolves it when the
    // download ends, because the scene may be gone by then.
    engine::Ref<engine::AudioSource> target = audio_word;
    startStep(CacheManager::instance().downloadAudio(
        word->audioURL, DataDefsManager::instance().cacheDefs.wordAudioCache,
        CacheManager::getFileNamefromURL(word->audioURL), [target](std::shared_ptr<engine::AudioClip> clip) {
            engine::AudioSource* source = target.get();
            if (!source || !clip) return;
            source->setClip(std::move(clip));
            source->play();
        }));
}

// Shows the text and moves its panel vertically: pos_min and pos_max replace the y anchors, and
// the x anchors stay as the scene set them. Without the panel nothing happens.
void GameEngine::updateHelpText(const std::string& text, float pos_min, float pos_max) {
    engine::GameObject* canvas = ui_canvas.get();
    engine::Transform* panel = canvas ? canvas->transform()->find("Game-Text") : nullptr;
    if (!panel) return;
    if (engine::Transform* label = panel->find("Text")) {
        if (auto* widget = label->gameObject()->getComponent<engine::Text>()) {
            widget->setText(text);
            widget->color = engine::Color::white();
        }
    }
    if (auto* rect = panel->gameObject()->rectTransform()) {
        rect->anchorMin = {rect->anchorMin.x, pos_min};
        rect->anchorMax = {rect->anchorMax.x, pos_max};
    }
}

void GameEngine::enableTimer() {
    if (GameEngineTimer* countdown = timer()) countdown->enable();
}

void GameEngine::disableTimer() {
    if (GameEngineTimer* countdown = timer()) countdown->disable();
}

void GameEngine::addTime(float seconds) {
    if (GameEngineTimer* countdown = timer()) countdown->addTime(seconds);
}

void GameEngine::removeTime(float seconds) {
    if (GameEngineTimer* countdown = timer()) countdown->removeTime(seconds);
}

// Extra seconds a game adds to its own penalty for a wrong answer. It is 0 at speed 0, then jumps
// to 2 at speed 1 and grows by one per step until it reaches the cap of 10 at speed 9.
int32_t GameEngine::getTimeIncreasePenalty() const { return round_speed == 0 ? 0 : std::min(round_speed + 1, 10); }

// Scores with the current game's maximum, which the game must have set beforehand; it is -1 until
// the first one does.
void GameEngine::updateScore() { stats.updateScore(current_max_score); }

void GameEngine::sendGameRoundCompleteEvent(float value) {
    if (MixpanelAnalyticsComponent* sender = analytics(controller)) sender->onGameRoundComplete(currentGameName(), value);
}

void GameEngine::score() { _changeFlow(static_cast<int32_t>(FSMGameEngineStates::Score)); }

void GameEngine::complete() { _changeFlow(static_cast<int32_t>(FSMGameEngineStates::End_Game)); }

bool GameEngine::showGameIntro(const std::string& tutorialID) const {
    return !UserDataManager::instance().isTutorialComplete(tutorialID);
}

// The engine's own screens.

void GameEngine::toggleSFX(bool mute, bool save) {
    if (auto* source = audio.get()) source->mute = mute;
    if (auto* source = audio_word.get()) source->mute = mute;
    if (save) UserDataManager::instance().onToggleSFX(!mute, [] {});
}

void GameEngine::toggleMusic(bool mute, bool save) {
    if (GameMusicComponent* player = music()) player->toggle(mute);
    if (save) UserDataManager::instance().onToggleMusic(!mute, [] {});
}

// Only reports the quit; it neither clears the game nor changes the state.
void GameEngine::onQuit() {
    if (MixpanelAnalyticsComponent* sender = analytics(controller)) {
        sender->onGameQuit(selectedCategory(), getScore(), currentGameName());
    }
}

void GameEngine::onResultsButtonPress(const std::string& buttonID) {
    if (MixpanelAnalyticsComponent* sender = analytics(controller)) {
        sender->onGameResultsButtonPress(selectedCategory(), buttonID);
    }
}

// Hands the session's best streak and score to the user data under the category the session was
// started with, falling back on the current selection when there is no controller. The callback is
// moved on to that call and is not run here.
void GameEngine::updateGameData(std::function<void()> callback) {
    const std::string category = controller ? controller->model().current_category : selectedCategory();
    UserDataManager::instance().updateGameData(category, stats.getHighSteak(), stats.getScore(), std::move(callback));
}

std::string GameEngine::currentGameName() const { return current_game ? GameList::gameName(*current_game) : "None"; }

// Looked up on each call and null if the component is absent, which is why callers test the
// result, as they do with music().
GameEngineTimer* GameEngine::timer() const { return getComponent<GameEngineTimer>(); }

GameMusicComponent* GameEngine::music() const { return getComponent<GameMusicComponent>(); }
