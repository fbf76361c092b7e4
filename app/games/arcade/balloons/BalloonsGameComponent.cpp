/*
 * Runs the matching of pairs: a tap becomes a pick, a second pick becomes an input event on the
 * engine's dispatcher, and the response event either pops both balloons or flashes them and
 * releases them. input_active is the lock for taps: it closes at a pick and opens again once that
 * pick is dealt with. The two selection refs carry the pair from the taps to the answer.
 * word_count has to be set before the answers come, since the round ends when completed_count
 * equals it, and answers reach this component only after listen.
 */
#include "app/games/arcade/balloons/BalloonsGameComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/games/arcade/balloons/BalloonPieces.h"
#include "app/games/arcade/balloons/FSMBalloons.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// These must equal the fill colours given to the balloons at set-up, because the burst is chosen
// by comparing against them.
constexpr engine::Color kSourceBlue{0.49803922f, 0.85882354f, 1, 1};
constexpr engine::Color kTargetOrange{0.99215686f, 0.5882353f, 0.2f, 1};

bool sameColour(engine::Color a, engine::Color b) {
    // Squared distance over the four channels, so the limit of 1e-10 allows a difference of about
    // 0.00001 instead of asking for exact floats.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

engine::SpriteRenderer* fillOf(BalloonDataModel* balloon) {
    engine::GameObject* fill = balloon ? GameSceneTools::child(balloon->gameObject(), "Fill") : nullptr;
    return fill ? fill->getComponent<engine::SpriteRenderer>() : nullptr;
}

Colour32 eightBit(engine::Color c) {
    const auto byte = [](float v) {
        // Clamping first keeps the cast within 0 to 255; 0.49803922 becomes 127.
        return static_cast<uint8_t>(engine::text::roundHalfEven(static_cast<double>(std::clamp(v, 0.0f, 1.0f)) * 255.0));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void BalloonsGameComponent::Start() {
    onTap = [this](BalloonDataModel* model) { onInteraction(model); };
    incorrect = 0;
    engine::GameObject* cameraObject = engine::GameObject::findWithTag("3DGameCamera");
    cam = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    const auto events = GameSceneTools::gameTextEvents();
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GBalloonsMainText2", events);
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText("Text (1)"), "GBalloonsMainText", events);
}

void BalloonsGameComponent::Update() {
    FSMBalloonsComponent* flow = FSMBalloonsComponent::find();
    if (!flow || flow->currentState() != BalloonsStates::Play || !input_active) return;
    engine::Vector2 at;
    if (!ArcadeTap::released(at)) return;
    engine::GameObject* hit = ArcadeTap::pick2D(at);
    auto* balloon = hit ? hit->getComponent<BalloonDataModel>() : nullptr;
    if (!balloon) return;
    if (balloon->highlighted) {
        // The first pick taken back.
        balloon->paint(balloon->unhighlight);
        balloon->highlighted = false;
        first_selected = nullptr;
        return;
    }
    // Locked before onTap: a first pick unlocks again inside onInteraction, a second stays locked
    // until its response is handled.
    input_active = false;
    balloon->highlighted = true;
    if (onTap) onTap(balloon);
}

void BalloonsGameComponent::onInteraction(BalloonDataModel* model) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine || !model) return;
    if (!first_selected) {
        first_selected = model;
        model->paint(model->highlight);
        // The first balloon's id is handed over as the game's target; the second pick then sends
        // only its own id.
        engine->setGameTarget(SceneObjectTargetEvent(model->id, model->value, model->value));
        input_active = true;
        return;
    }
    last_selected = model;
    model->paint(model->highlight);
    InteractionStat stats;
    stats.type = InteractionStat::TYPE::NONE;
    stats.points = 200;
    if (engine->event_dispatcher) {
        engine->event_dispatcher->dispatch(InteractionActionEvent(
            InteractionActionEvent::TYPE::INPUT, std::make_shared<ObjectInteraction>(ObjectTarget(model->id), stats)));
    }
}

void BalloonsGameComponent::onInteractionResponse(const InteractionResponseEvent& e) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // Any type but COMPLETE counts as wrong: time is taken off, and _reset does the rest,
    // including clearing the picks and unlocking the taps.
    if (e.type != InteractionResponseEvent::TYPE::COMPLETE) {
        engine->playSound("Incorrect");
        engine->removeTime(static_cast<float>(time_incorrect));
        startStep(_reset());
        return;
    }
    engine->playSound("Balloon/BalloonPop");
    if (BalloonDataModel* first = first_selected.get()) engine->playWordSound(first->id);
    completed_count += 1;
    engine->addTime(static_cast<float>(time_correct));
    for (BalloonDataModel* balloon : {first_selected.get(), last_selected.get()}) {
        engine::SpriteRenderer* fill = fillOf(balloon);
        if (!fill) continue;
        // The fill tells which half of the pair this is; a fill of another colour pops without a
        // burst.
        const char* burst = sameColour(fill->color, kSourceBlue)      ? "Templates/GameEngine/GameUI/ExplodeBlue"
                            : sameColour(fill->color, kTargetOrange) ? "Templates/GameEngine/GameUI/ExplodeOrange"
                                                                     : nullptr;
        if (burst) {
            if (engine::GameObject* copy = GameSceneTools::instantiate(burst)) copy->transform()->setPosition(balloon->transform()->position());
        }
        engine::destroy(balloon->gameObject());
    }
    first_selected = nullptr;
    last_selected = nullptr;
    // Both counters count pairs, not balloons: with word_count 4 the fourth right answer ends the
    // round.
    if (completed_count == word_count) _endRound();
    input_active = true;
}

engine::Step BalloonsGameComponent::_reset() {
    engine::Ref<BalloonDataModel> first = first_selected;
    engine::Ref<BalloonDataModel> last = last_selected;
    // The renderers are looked up afresh after each wait through the two refs instead of being
    // held as raw pointers, and a missing one is skipped.
    const auto fills = [&] {
        return std::vector<engine::SpriteRenderer*>{fillOf(first.get()), fillOf(last.get())};
    };
    std::vector<Colour32> kept;
    // The colours are kept before the first flash overwrites them; a missing fill gets a
    // placeholder so that the indexes still match at the restore.
    for (engine::SpriteRenderer* fill : fills()) kept.push_back(fill ? eightBit(fill->color) : Colour32{});
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    // Four colours 0.125 s apart and one more wait: the kept colours return 0.625 s after the
    // start.
    for (Colour32 colour : {colours.gameBaseRed, colours.gameFlashingRed, colours.gameTileRed, colours.gameFlashingRed}) {
        co_await engine::seconds(0.125);
        for (engine::SpriteRenderer* fill : fills()) {
            if (fill) fill->color = colour.toColor();
        }
    }
    co_await engine::seconds(0.125);
    const auto shown = fills();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) shown[i]->color = kept[i].toColor();
    }
    for (BalloonDataModel* balloon : {first.get(), last.get()}) {
        if (!balloon) continue;
        balloon->paint(balloon->unhighlight);
        balloon->highlighted = false;
    }
    first_selected = nullptr;
    last_selected = nullptr;
    // Unlocked only after both picks are cleared, so the next tap starts a new pair.
    input_active = true;
    incorrect += 1;
}

void BalloonsGameComponent::_endRound() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine || completed_count == 0) return;
    // The cap keeps accuracy from going below 0: 1 miss in 4 pairs gives 0.75 and turns a maximum
    // of 200 into 150, while 6 misses count as 4 and give 0. The test above rules out a division
    // by zero.
    incorrect = std::min(incorrect, completed_count);
    const float accuracy = static_cast<float>(completed_count - incorrect) / static_cast<float>(completed_count);
    engine->current_max_score = static_cast<int32_t>(accuracy * static_cast<float>(engine->current_max_score));
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(accuracy);
    // Captures nothing and looks the background up when it runs, so it relies on no pointer taken
    // half a second earlier.
    invoke("DelayBGChange", 0.5, [] {
        engine::GameObject* background = engine::GameObject::find("Background");
        engine::Transform* first = background && background->transform()->childCount() > 0
                                       ? background->transform()->children().front()
                                       : nullptr;
        auto* image = first ? first->gameObject()->getComponent<engine::Image>() : nullptr;
        if (auto sprite = engine::Resources::load<engine::Sprite>("MiscUI/blankPixel"); image && sprite) image->sprite = sprite;
    });
    // The tag marks the balloons' pivots, which popping leaves behind because they are separate
    // objects.
    for (engine::GameObject* pivot : engine::GameObject::findGameObjectsWithTag("dom")) engine::destroy(pivot);
    if (FSMBalloonsComponent* flow = FSMBalloonsComponent::find()) flow->controller().stateChange(BalloonsStates::Exit);
}

void BalloonsGameComponent::onPause(const GamePauseEvent& e) { startStep(_onGamePause(e.pause)); }

// Pausing locks the taps at once; resuming waits 0.1 s before it unlocks them.
engine::Step BalloonsGameComponent::_onGamePause(bool pause) {
    if (pause) {
        input_active = false;
        co_return;
    }
    co_await engine::seconds(0.1);
    input_active = true;
}

namespace {
// One builder serves both adding and removing, so the removal names the same object, method and
// label as the addition.
EventsDispatcher::Callback<InteractionResponseEvent> responseListener(BalloonsGameComponent* game) {
    return {game, &BalloonsGameComponent::onInteractionResponse, "onInteractionResponse"};
}
EventsDispatcher::Callback<GamePauseEvent> pauseListener(BalloonsGameComponent* game) {
    return {game, &BalloonsGameComponent::onPause, "onPause"};
}
}  // namespace

void BalloonsGameComponent::listen() {
    GameEngine* engine = GameEngine::Instance();
    // Without the flag a second call would add both listeners again, and one answer would be
    // handled twice.
    if (_listening || !engine || !engine->event_dispatcher) return;
    engine->event_dispatcher->listenerAdd(responseListener(this));
    engine->event_dispatcher->listenerAdd(pauseListener(this));
    _listening = true;
}

void BalloonsGameComponent::stopListening() {
    GameEngine* engine = GameEngine::Instance();
    if (!_listening || !engine || !engine->event_dispatcher) return;
    _listening = false;
    auto& events = *engine->event_dispatcher;
    if (listenersOf<InteractionResponseEvent>(events) > 0) events.listenerRemove(responseListener(this));
    if (listenersOf<GamePauseEvent>(events) > 0) events.listenerRemove(pauseListener(this));
}

void BalloonsGameComponent::OnDestroy() {
    // Does nothing once Exit has detached the listeners; needed when the component goes during
    // Play.
    stopListening();
    // The skyline sits outside the game's screens, which the engine removes: it goes with them.
    if (engine::GameObject* skyline = city.get()) engine::destroy(skyline);
}
