/*
 * Runs one round of the word grid, from the answer handed in to the final state change. init binds
 * the scene objects and buttons, then setupWord asks the generator for a path. Its callback either
 * cancels or leads to StartGame, directly or by way of the tutorial. During play the selection
 * list is the shared state: updateSelection edits it, checkWord judges it, Update may seed it with
 * a hint and _onSkip replaces it with the solution. Right answers, skips and cancels meet in
 * _endRound, which lets the first one through and ignores later ones.
 */
#include "app/games/word/WordSearchGameComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/PauseComponent.h"
#include "app/games/word/FSMWordSearch.h"
#include "app/games/word/WordSearchViews.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Rounding.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using engine::text::CaseMapping;
using engine::text::Utf16;

namespace {

constexpr const char* kTile = "Templates/GameEngine/GameUI/GridTile";
constexpr const char* kTutorial = "wordsearchIntroTutorial";
constexpr const char* kHowToPlay = "Templates/GameEngine/WordSearch-Intro_Mobile";

using C = ColourDataDefs;

void setGroupAlpha(engine::GameObject* object, float alpha) {
    if (auto* group = object->getComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

// A shake along x that dies away, ending where it started.
engine::Tween punchX(engine::RectTransform* rect, float strength, double duration) {
    // The resting place is read once, so every offset is measured from it and rounding cannot make
    // the tile drift.
    const engine::Vector2 origin = rect->anchoredPosition;
    engine::Ref<engine::RectTransform> target(rect);
    return engine::Tweens::value(rect, 0, 1, duration, [target, origin, strength](float t) {
        if (engine::RectTransform* r = target.get()) {
            // sin(6πt) makes three full swings while (1 - t) shrinks them. With strength 50 the
            // first peak, at t = 1/12, is about 46 units; at t = 1 the factor is 0 and x is back
            // at the origin.
            const float offset = strength * (1 - t) * std::sin(t * 6 * std::numbers::pi_v<float>);
            r->anchoredPosition = {origin.x + offset, origin.y};
        }
    });
}

}  // namespace

// Unscaled time, so a changed time scale neither stretches nor freezes the hint clock.
float WordSearchGameComponent::_now() const { return static_cast<float>(engine::Time::unscaledTime()); }

AnswerTileView* WordSearchGameComponent::_answerView() const {
    engine::GameObject* row = answer.get();
    return row ? row->getComponent<AnswerTileView>() : nullptr;
}

// Colours are named by member pointer and read from the colour definitions at each call. A null
// tile is accepted, so callers can pass the result of an expired Ref directly.
void WordSearchGameComponent::paint(GridDataModel* tile, Colour32 C::*stroke, Colour32 C::*fill, Colour32 C::*textColour) {
    if (!tile) return;
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    if (auto* state = tile->getComponent<GridTileState>()) state->updateState(colours.*stroke, colours.*fill, colours.*textColour);
}

// Call this before StartGame, which needs the panel, answer row and text copied here. The
// controller is kept as a plain pointer and is used until the round's last state change, so it has
// to live that long.
void WordSearchGameComponent::init(FSMWordSearchController* controller, int32_t correctSeconds) {
    _controller = controller;
    is_active = true;
    const FSMWordSearchModel& model = controller->model();
    panel = model.grid;
    answer = model.answer;
    text = model.text;
    btn_option = model.skip;
    btn_pause = model.pause;
    time_correct = correctSeconds;
    const auto dispatcher = GameSceneTools::gameTextEvents();
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GWordMatchSearchText", dispatcher);
    GameSceneTools::bindSourceText(model.txt_skip.get(), "GSkip", dispatcher);
    selection.clear();
    engine::Ref<WordSearchGameComponent> self(this);
    if (auto* option = btn_option ? btn_option->getComponent<engine::Button>() : nullptr) {
        engine::Ref<engine::Button> optionRef(option);
        option->onClick.addListener([self, optionRef] {
            WordSearchGameComponent* game = self.get();
            if (!game || game->option_state != STATE_SKIP) return;
            // Disabled before the skip starts, so a second click cannot launch another reveal
            // while the first is still painting tiles.
            if (engine::Button* button = optionRef.get()) button->setEnabled(false);
            game->_onSkip();
        });
    }
    if (auto* pause = btn_pause ? btn_pause->getComponent<engine::Button>() : nullptr) {
        engine::Ref<engine::GameObject> pauseObject = btn_pause;
        pause->onClick.addListener([pauseObject] {
            engine::GameObject* object = pauseObject.get();
            if (!object) return;
            auto* binder = object->getComponent<PauseActionBinder>();
            // The binder is added on the first click and found again on later ones, so repeated
            // pauses do not pile up components.
            if (!binder) binder = object->addComponent<PauseActionBinder>();
            binder->onPause();
        });
    }
    size_x = size_y = 4;
}

// Splits the answer at its last space: "ice cream" puts "cream" in test_word, the part to find in
// the grid, and "ice " with its space in word, which the answer row shows as given. An answer
// without a space is searched for whole and highlighted stays false.
void WordSearchGameComponent::setupWord(const std::string& wordID, const std::string& prompt,
                                        const std::string& answerWord, const std::vector<std::string>& buffers) {
    id = wordID;
    target = prompt;
    word = answerWord;
    test_word = answerWord;
    const std::u16string units = Utf16::fromUtf8(answerWord);
    const size_t space = units.rfind(u' ');
    if (space != std::u16string::npos) {
        test_word = Utf16::toUtf8(units.substr(space + 1));
        word = Utf16::toUtf8(units.substr(0, space + 1));
        highlighted = true;
    }
    if (!GridGenerator::isValid(answerWord, 4, 4)) {
        cancelRound();
        return;
    }
    grid = std::make_shared<GridGenerator>(4, 4);
    engine::Ref<WordSearchGameComponent> self(this);
    // The callbacks are handed over before generate() runs, since it reports through them. They
    // hold a Ref, so a result that comes after this component is gone is dropped.
    grid->init(
        test_word, buffers,
        [self] {
            if (WordSearchGameComponent* game = self.get()) game->_onCancel();
        },
        [self](const std::vector<GridGenerator::Cell>& path) {
            if (WordSearchGameComponent* game = self.get()) game->_onComplete(path);
        });
    grid->generate();
}

void WordSearchGameComponent::_onCancel() { cancelRound(); }

// Keeps the path, then either opens the tutorial or starts play. With the tutorial up the round
// waits, and WordSearchIntroComponent::onContinue calls StartGame later. If the tutorial cannot be
// instantiated, control falls through to StartGame so the round does not hang.
void WordSearchGameComponent::_onComplete(const std::vector<GridGenerator::Cell>& path) {
    positions = path;
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->showGameIntro(kTutorial)) {
        engine::GameObject* content = engine->ui_content.get();
        engine::Transform* parent = content ? content->transform()->parent() : nullptr;
        if (engine::GameObject* intro = GameSceneTools::instantiate(kHowToPlay, parent)) {
            intro->transform()->setSiblingIndex(4);
            GameSceneTools::stretch(intro);
            return;
        }
    }
    StartGame();
}

void WordSearchGameComponent::StartGame() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setGame(2);
    if (!positions.empty()) {
        // The first cell of the path is the first letter of test_word; Update marks this tile as
        // the hint.
        first_row = positions.front()[0];
        first_col = positions.front()[1];
    }
    if (engine::Text* prompt = GameSceneTools::textIn(text.get())) prompt->setText(target);
    if (AnswerTileView* row = _answerView()) {
        row->bindView(Utf16::fromUtf8(test_word), highlighted ? Utf16::fromUtf8(word) : std::u16string());
    }
    _setupGrid();
    if (_controller) _controller->stateChange(FSMWordSearchStates::Play);
    // Stamped after the grid is built, so time spent on the tutorial does not count towards the
    // hints.
    time = _now();
    current_seconds = 0;
    is_active = true;
}

void WordSearchGameComponent::_setupGrid() {
    setGroupAlpha(gameObject(), 1);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x) _setupTile(x, y);
    }
}

engine::GameObject* WordSearchGameComponent::_setupTile(int32_t x, int32_t y) {
    engine::GameObject* container = panel.get();
    engine::GameObject* tile = GameSceneTools::instantiate(kTile, container ? container->transform() : nullptr);
    if (!tile) return nullptr;
    auto* rect = tile->rectTransform();
    // Anchors are fractions of the panel, with y counted down from the top, and 0.005 is left as a
    // gap. Tile x = 1, y = 0 spans 0.25 to 0.495 across and 0.755 to 1 up. With a zero sizeDelta
    // the tile fills exactly that area and follows the panel's size.
    rect->anchorMin = {x / 4.0f, 1 - (y + 1) / 4.0f + 0.005f};
    rect->anchorMax = {(x + 1) / 4.0f - 0.005f, 1 - y / 4.0f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    tile->transform()->setLocalScale({1, 1, 1});
    _setupItem(tile, x, y, grid ? grid->getWord(x, y) : "");
    return tile;
}

void WordSearchGameComponent::_setupItem(engine::GameObject* obj, int32_t x, int32_t y, const std::string& value) {
    auto* model = obj->getComponent<GridDataModel>();
    if (model) {
        // Here row holds x, the position across, and col holds y, the position down. tileAt and
        // the path cells use the same order, so swapping it in one place would mirror the
        // solution.
        model->row = x;
        model->col = y;
        model->value = value;
    }
    // Just the display is upper case. The model keeps the letter as generated, and checkWord
    // ignores case when comparing.
    if (auto* view = obj->getComponent<GridValueView>()) view->bindView(CaseMapping::toUpperInvariant(value));
    paint(model, &C::gameTileSnowBlue, &C::gameTileSnowBlue, &C::gameTileWhiteText);
}

// Looks through the panel's direct children, so a tile that has flown into an answer slot is no
// longer found. Returns null when nothing matches.
GridDataModel* WordSearchGameComponent::tileAt(int32_t row, int32_t col) const {
    engine::GameObject* container = panel.get();
    if (!container) return nullptr;
    for (engine::Transform* child : container->transform()->children()) {
        auto* model = child->gameObject()->getComponent<GridDataModel>();
        if (model && model->row == row && model->col == col) return model;
    }
    return nullptr;
}

// Mode 0 appends the tile unless an equal one is already selected, so a letter cannot be used
// twice; mode 1 takes back the last tile, and does nothing on an empty list. The order of the list
// is the order in which checkWord reads the letters.
void WordSearchGameComponent::updateSelection(int32_t mode, GridDataModel* model) {
    if (mode == 0) {
        const bool present = std::any_of(selection.begin(), selection.end(),
                                         [&](const auto& entry) { return entry && model && *entry == *model; });
        if (!present && model) selection.emplace_back(model);
    } else if (mode == 1 && !selection.empty()) {
        selection.pop_back();
    }
    seconds = current_seconds = 0;
    if (GameEngine* engine = GameEngine::Instance()) engine->playSound("WordSearch/TileMove");
}

// Joins the selected letters and compares them with test_word. A miss shakes the tiles red and
// leaves the clearing to onStateChange; a hit stops the hints, flashes the tiles and lets them fly
// to the answer row. An empty selection counts as a miss with nothing to shake.
void WordSearchGameComponent::checkWord() {
    if (_ended) return;
    index = 0;
    std::string joined;
    for (const auto& entry : selection) {
        if (entry) joined += entry->value;
    }
    GameEngine* engine = GameEngine::Instance();
    if (joined.empty() || !CaseMapping::equalsIgnoreCase(joined, test_word)) {
        time = _now();
        seconds = current_seconds = 0;
        if (engine) engine->playSound("Incorrect");
        engine::Ref<WordSearchGameComponent> self(this);
        for (const auto& entry : selection) {
            GridDataModel* tile = entry.get();
            if (!tile) continue;
            paint(tile, &C::gameTileRedBorder, &C::gameBaseRed, &C::fullWhite);
            punchX(tile->rectTransform(), 50, 0.25).setOnComplete([self] {
                if (WordSearchGameComponent* game = self.get()) game->onStateChange();
            });
            // Counts the shaking tiles, which onStateChange compares with the selection size when
            // a shake ends.
            index += 1;
        }
        return;
    }
    // Stops the hint and the reveal from firing while the winning tiles are still moving.
    is_timer_active = false;
    if (engine) {
        engine->playSound("GameCorrect");
        engine->playWordSound(id);
    }
    // A skip during the animation would replace the selection that onCompleteState counts against.
    if (auto* option = btn_option ? btn_option->getComponent<engine::Button>() : nullptr) option->interactable = false;
    if (engine) engine->updateCompletedWords(id);
    int32_t order = 0;
    for (const auto& entry : selection) {
        GridDataModel* tile = entry.get();
        if (!tile) continue;
        paint(tile, &C::gameTileGreenBorder, &C::gameBaseGreen, &C::fullWhite);
        // The order number picks the answer slot, so the tiles must be started in selection order.
        startStep(_tileAnimation(entry, order++));
    }
    // After a reveal the answer row already holds copies of the letters, so the tiles stay in the
    // grid and the round ends here instead of in onCompleteState.
    if (is_revealed) {
        if (engine) {
            engine->addTime(static_cast<float>(time_correct));
            engine->disableTimer();
            engine->updateScore();
        }
        _endRound(RoundEnd::RightAfterReveal);
    }
}

void WordSearchGameComponent::onStateChange() {
    // Makes the reset happen once although every shaken tile calls in. With three tiles index is
    // 3: the first call matches the size and empties the list, and the other two find 3 against 0
    // and leave.
    if (index != static_cast<int32_t>(selection.size())) return;
    _resetGrid();
    is_highlighted = false;
    selection.clear();
}

void WordSearchGameComponent::_resetGrid() {
    engine::GameObject* container = panel.get();
    if (!container) return;
    for (engine::Transform* child : container->transform()->children()) {
        auto* model = child->gameObject()->getComponent<GridDataModel>();
        if (!model) continue;
        paint(model, &C::gameTileSnowBlue, &C::gameTileSnowBlue, &C::gameTileWhiteText);
        model->highlighted = false;
        model->rehighlighted = false;
    }
}

// Flashes a tile for 0.1 + 4 × 0.1 + 3 × 0.1 = 0.8 s, then flies it to its slot in another 0.5 s.
// The Ref is taken by value because the coroutine outlives the caller's loop, and it is resolved
// again after the waits.
engine::Step WordSearchGameComponent::_tileAnimation(engine::Ref<GridDataModel> tile, int32_t order) {
    co_await engine::seconds(0.1);
    for (int32_t flash = 0; flash < 4; ++flash) {
        paint(tile.get(), &C::gameTileGreenBorder, &C::gameFlashingGreen, &C::fullWhite);
        co_await engine::seconds(0.1);
        paint(tile.get(), &C::gameTileGreenBorder, &C::gameBaseGreen, &C::fullWhite);
        if (flash < 3) co_await engine::seconds(0.1);
    }
    if (is_revealed) co_return;
    AnswerTileView* row = _answerView();
    GridDataModel* model = tile.get();
    engine::GameObject* slot = row ? row->getTilePosition(order) : nullptr;
    if (!model || !slot) co_return;
    auto* rect = model->rectTransform();
    // Measured before the move: the tile's size comes from its parent's size through the anchors
    // and would change under the slot.
    const float width = rect->rect().width;
    const float height = rect->rect().height;
    model->transform()->setParent(slot->transform(), true);
    // Centred on the slot with its on-screen size, then moved and shrunk into it.
    const engine::Vector3 local = rect->localPosition();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {width, height};
    rect->anchoredPosition = {local.x, local.y};
    // Brings the tile's width to the row's tile_size: a width of 147 and a tile_size of 49 give
    // 1/3. A width of 0 keeps scale 1 instead of dividing by zero.
    const float scale = width > 0 ? row->tile_size / width : 1;
    engine::Tweens::scale(rect, {scale, scale, 1}, 0.5).setEase("easeOutQuad");
    engine::Ref<WordSearchGameComponent> self(this);
    // Both tweens last 0.5 s, so the end of the move stands for the end of the flight.
    engine::Tweens::moveAnchored(rect, {0, 0}, 0.5).setEase("easeOutQuad").setOnComplete([self, order] {
        if (WordSearchGameComponent* game = self.get()) game->onCompleteState(order);
    });
}

void WordSearchGameComponent::onCompleteState(int32_t value) {
    // Lets just the last tile finish the round: with five letters, value 4 gives 4 + 1 = 5.
    if (value + 1 != static_cast<int32_t>(selection.size())) return;
    if (!has_skipped) {
        if (GameEngine* engine = GameEngine::Instance()) {
            engine->addTime(static_cast<float>(time_correct));
            engine->disableTimer();
            engine->updateScore();
            // Full score is reported here, which is why _finish sends no event for
            // RoundEnd::Right.
            engine->sendGameRoundCompleteEvent(1);
        }
    }
    _endRound(RoundEnd::Right);
}

void WordSearchGameComponent::Update() {
    if (!is_active) return;
    // Whole seconds since the last stamp, added to the base in seconds. With a base of -1, 5.6 s
    // rounds to 6 and gives 5.
    current_seconds = seconds + engine::text::roundHalfEvenToInt32(_now() - time);
    if (!is_timer_active) return;
    // The value 5 lasts for many frames; the test for an empty selection keeps the hint from being
    // added in each of them. The marked tile becomes a real selection entry, the first letter of
    // the word.
    if (current_seconds == 5 && selection.empty()) {
        is_highlighted = true;
        if (GridDataModel* first = tileAt(first_row, first_col)) {
            selection.emplace_back(first);
            paint(first, &C::gameTileBlueBorder, &C::gameTileBlue, &C::fullWhite);
        }
    }
    if (current_seconds == 10) {
        if (!is_revealed) _onReveal();
        // The new stamp moves the clock off 10 at once, and is_revealed keeps a later pass from
        // copying the letters again.
        time = _now();
        seconds = current_seconds = -1;
    }
}

void WordSearchGameComponent::_onReveal() {
    if (GameEngine* engine = GameEngine::Instance()) engine->playSound("WordSearch/Reveal");
    // Set before the answer row is looked up, so the round counts as revealed even if there is no
    // row to fill.
    is_revealed = true;
    AnswerTileView* row = _answerView();
    if (!row) return;
    int32_t slotIndex = 0;
    for (const GridGenerator::Cell& cell : positions) {
        GridDataModel* tile = tileAt(cell[0], cell[1]);
        // The slot number advances even when a tile is missing, leaving a gap rather than shifting
        // the later letters.
        engine::GameObject* slot = row->getTilePosition(slotIndex++);
        if (!tile || !slot) continue;
        engine::GameObject* copy = engine::instantiate(tile->gameObject(), slot->transform());
        if (auto* model = copy->getComponent<GridDataModel>()) {
            // Painting goes through the model to reach the tile's state, so it must come before
            // the model is removed. Without its model the copy is just a picture of the letter.
            paint(model, &C::gameTileGreenBorder, &C::gameBaseGreen, &C::fullWhite);
            engine::destroyImmediate(model);
        }
        GameSceneTools::stretch(copy);
        if (engine::Text* letter = GameSceneTools::text(copy, "Text")) {
            letter->resizeTextForBestFit = true;
            letter->resizeTextMaxSize = 38;
        }
    }
}

void WordSearchGameComponent::onPause(const GamePauseEvent& e) {
    if (e.pause) {
        is_active = false;
        return;
    }
    // Restarts the count from the base in seconds, so neither the pause nor the time counted
    // before it carries over.
    time = _now();
    setGroupAlpha(gameObject(), 1);
    is_active = true;
}

void WordSearchGameComponent::resetTimer() {
    time = _now();
    seconds = current_seconds = -1;
}

void WordSearchGameComponent::_onSkip() {
    if (_ended) return;
    if (GameEngine* engine = GameEngine::Instance()) engine->disableTimer();
    has_skipped = true;
    selection.clear();
    // The path replaces whatever the player had selected, in letter order, for _skipReveal to
    // paint.
    for (const GridGenerator::Cell& cell : positions) {
        if (GridDataModel* tile = tileAt(cell[0], cell[1])) selection.emplace_back(tile);
    }
    startStep(_skipReveal());
}

engine::Step WordSearchGameComponent::_skipReveal() {
    // A copy, because the selection can change during the waits. Five tiles take 4 × 0.33 = 1.32
    // s, as there is no wait before the first.
    const auto tiles = selection;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0) co_await engine::seconds(0.33);
        paint(tiles[i].get(), &C::gameTileGreenBorder, &C::gameBaseGreen, &C::fullWhite);
        if (GameEngine* engine = GameEngine::Instance()) engine->playSound("WordSearch/TileReveal");
    }
    _endRound(RoundEnd::Skipped);
}

void WordSearchGameComponent::cancelRound() { _endRound(RoundEnd::Cancelled); }

void WordSearchGameComponent::_endRound(RoundEnd how) {
    if (_ended) return;
    _ended = true;
    // A cancel without a controller can come before init has bound these texts, so there is
    // nothing to release then.
    if (how != RoundEnd::Cancelled || _controller) {
        GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
        if (_controller) GameSceneTools::releaseSourceText(_controller->model().txt_skip.get());
    }
    if (how == RoundEnd::Cancelled) {
        RemoveBackGroundAssets();
        FSMWordSearchController* flow = _controller;
        // A round cancelled before init has no controller of its own and looks for one in the
        // scene, so the flow still leaves this round.
        if (!flow) {
            if (auto* component = engine::GameObject::findObjectOfType<FSMWordSearchComponent>()) flow = &component->controller();
        }
        if (flow) flow->stateChange(FSMWordSearchStates::Cancel);
        return;
    }
    startStep(_finish(how));
}

// Reports the result that has not been sent yet, 0.5 after a reveal and 0 after a skip, then waits
// so the player can see the answer before the flow moves on.
engine::Step WordSearchGameComponent::_finish(RoundEnd how) {
    GameEngine* engine = GameEngine::Instance();
    double wait = 0.75;
    if (how == RoundEnd::RightAfterReveal) {
        if (engine) engine->sendGameRoundCompleteEvent(0.5f);
        wait = 1.5;
    } else if (how == RoundEnd::Skipped) {
        if (engine) engine->sendGameRoundCompleteEvent(0);
        wait = 0.5;
    }
    co_await engine::seconds(wait);
    RemoveBackGroundAssets();
    if (_controller) _controller->stateChange(FSMWordSearchStates::Complete);
}

void WordSearchGameComponent::RemoveBackGroundAssets() {
    for (const char* name : {"snow", "mountain", "lTree", "rTree"}) {
        if (engine::GameObject* object = engine::GameObject::find(name)) engine::destroy(object);
    }
}
