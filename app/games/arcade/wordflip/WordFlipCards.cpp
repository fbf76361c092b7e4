/*
 * Plays WordFlip with cards on the canvas. The renderer deals a target and a source card per item
 * into free slots, the touch handler turns two taps into one input action, and the animator
 * slides, highlights and flashes the cards. The answer returns as an InteractionResponseEvent, on
 * which the game component counts, changes the time and readies the helpers for the next pair. The
 * helpers share the view: the renderer must run first, because the other two read the card list it
 * stores there. When enough pairs are solved, the score is settled and the flow moves to Complete.
 */
#include "app/games/arcade/wordflip/WordFlipCards.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/wordflip/FSMWordFlip.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/Style.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Backing colour of a card while its pair is shown as right or wrong; it replaces the orange of
// the highlight.
const engine::Color kPale{0.8901961f, 0.9372549f, 0.9843137f, 1};
const engine::Color kReleased{0.827451f, 0.9372549f, 0.99607843f, 1};

// Gives null when the path or its image is missing. paint accepts that, so a card lacking a part
// is merely left unpainted there.
engine::Image* imageAt(engine::GameObject* card, const std::string& path) {
    engine::GameObject* found = GameSceneTools::child(card, path);
    return found ? found->getComponent<engine::Image>() : nullptr;
}

engine::Text* frontText(engine::GameObject* card) {
    engine::GameObject* front = GameSceneTools::child(card, "CardFront");
    return front ? front->getComponentInChildren<engine::Text>(true) : nullptr;
}

void paint(engine::Image* image, engine::Color colour) {
    if (image) image->color = colour;
}

// A slot is free while it has no children. The list is built anew for each card, since the card
// just dealt has taken one.
std::vector<engine::Transform*> freeSlots(engine::GameObject* panel) {
    std::vector<engine::Transform*> slots;
    if (!panel) return slots;
    for (engine::Transform* slot : panel->transform()->children()) {
        if (slot->childCount() == 0) slots.push_back(slot);
    }
    return slots;
}

// The first test keeps an empty reference from matching a null card.
bool sameCard(const engine::Ref<engine::GameObject>& a, const engine::GameObject* b) { return a.get() && a.get() == b; }

}  // namespace

// Renderer.

void WordFlipRenderer::init(const std::vector<GameDataItem>& items, const std::shared_ptr<CardFlipGameView>& view) {
    game_view = view;
    card_slots.clear();
    for (const GameDataItem& item : items) {
        // Two slots are required before an item is started, so a pair is never dealt by half. With
        // five slots, two items are dealt and the third stops the loop with a warning. A missing
        // view counts as no slots, which keeps _build from using a null view.
        if (freeSlots(view ? view->panel.get() : nullptr).size() < 2) {
            engine::Debug::logWarning("WordFlip: no free slots left for the cards of " + item.id);
            break;
        }
        current_item = item;
        _build(true);
        _build(false);
    }
    // Publishes the dealt cards for the touch handler and the animator, which are set up
    // afterwards.
    if (view) view->cards = card_slots;
}

void WordFlipRenderer::_build(bool target) {
    std::vector<engine::Transform*> slots = freeSlots(game_view->panel.get());
    // The upper bound is excluded, so the index is valid as long as one slot is free; init has
    // checked that.
    engine::Transform* slot = slots[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(slots.size())))];
    engine::GameObject* card = GameSceneTools::instantiate(kCard, slot);
    if (!card) return;
    current_card_view = card;
    card->name = current_item.id;
    card->setActive(true);
    auto* rect = card->rectTransform();
    // Equal offsets on both edges shift the card without changing its size. Cards in odd slots
    // start 450 to the right and those in even slots 450 to the left, from where the animator
    // slides them in.
    const float side = slot->siblingIndex() % 2 == 1 ? 450.0f : -450.0f;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->setOffsetMin({side, 0});
    rect->setOffsetMax({side, 0});
    card->transform()->setLocalScale({1, 1, 1});
    if (auto* identity = card->getComponent<InteractionModel>()) {
        // Both cards of an item carry the same id and words; only the text on the front tells
        // target from source.
        identity->setModel(current_item.id, current_item.source, current_item.target);
    }
    if (engine::Text* text = frontText(card)) {
        const auto type = target ? TranslationTextUtil::Type::Target : TranslationTextUtil::Type::Source;
        text->setText(TranslationTextUtil::getText(target ? current_item.target : current_item.source, 10, type));
    }
    card_slots.emplace_back(card);
}

// Touches.

void WordFlipTouchHandler::init(const std::shared_ptr<CardFlipGameView>& gameView) {
    view = gameView;
    cards = gameView ? gameView->cards : std::vector<engine::Ref<engine::GameObject>>{};
    _touches.subscribe(EventsDispatcher::Callback<ITouchEvent>(this, &WordFlipTouchHandler::onTouch, "onTouch"));
}

// Drops a half-made pair, so after a pause or a response the next tap counts as a first card
// again.
void WordFlipTouchHandler::onActive() {
    previous = nullptr;
    current = nullptr;
    is_active = true;
}

void WordFlipTouchHandler::onTouch(const ITouchEvent& e) {
    engine::GameObject* card = e.scene_object.get();
    GameEngine* engine = GameEngine::Instance();
    if (!is_active || !card || !engine) return;
    auto* identity = card->getComponent<InteractionModel>();
    if (!identity) return;
    // The first tap only remembers the card and announces it as the target; nothing is judged
    // until a second, different card is tapped.
    if (!previous.get()) {
        previous = card;
        engine->setGameTarget(SceneObjectTargetEvent(identity->id, identity->source, identity->source));
        return;
    }
    if (sameCard(previous, card)) {
        // The first card again: released without a judgement.
        if (WordFlipGameComponent* game = WordFlipGameComponent::Instance()) {
            // The animator stopped listening after highlighting the first card, so it has to be
            // started again for the next choice.
            if (IGameViewAnimator* animator = game->getAnimator()) animator->onActive();
        }
        WordFlipGameAnimator::resetColours(card);
        previous = nullptr;
        current = nullptr;
        return;
    }
    current = card;
    // Further taps are ignored while the pair is being judged. The response handler in
    // WordFlipGameComponent switches touches on again through onActive.
    is_active = false;
    InteractionStat stats;
    InteractionActionEvent action(InteractionActionEvent::TYPE::INPUT,
                                  std::make_shared<ObjectInteraction>(ObjectTarget(identity->id), stats));
    // The action carries the second card's id as its target and the two cards in the order they
    // were tapped.
    action.objects.emplace_back(previous.get());
    action.objects.emplace_back(card);
    if (engine->event_dispatcher) engine->event_dispatcher->dispatch(action);
}

void WordFlipTouchHandler::onDestroy() {
    is_active = false;
    _touches.unsubscribe();
}

// Animator.

std::string WordFlipGameAnimator::_drawFace() {
    std::vector<std::string> left;
    for (const std::string& face : faces) {
        if (std::find(current_faces.begin(), current_faces.end(), face) == current_faces.end()) left.push_back(face);
    }
    // Faces do not repeat until the list is used up; after that the first one is given to every
    // further card. The list must hold at least one face.
    if (left.empty()) return faces.front();
    std::string face = left[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(left.size())))];
    current_faces.push_back(face);
    return face;
}

void WordFlipGameAnimator::init(const std::shared_ptr<CardFlipGameView>& view) {
    game_view = view;
    for (const auto& ref : view ? view->cards : std::vector<engine::Ref<engine::GameObject>>{}) {
        engine::GameObject* card = ref.get();
        if (!card) continue;
        const bool odd = card->transform()->parent() && card->transform()->parent()->siblingIndex() % 2 == 1;
        auto* rect = card->rectTransform();
        // The starting offset is captured by value because the callback overwrites the rectangle
        // it came from. From 450, a progress of 0.5 gives 450 * (1 - 0.5) = 225, and the end is
        // always 0. Cards in even slots set off a quarter of a second before those in odd ones.
        engine::Tweens::value(card, 0, 1, 0.4, [rect, from = rect->offsetMin().x](float t) {
            rect->setOffsetMin({from * (1 - t), 0});
            rect->setOffsetMax({from * (1 - t), 0});
        }).setDelay(odd ? 0.75 : 0.5).setEase("easeOutExpo");
        // Gives the card its picture and starts its flip timer.
        if (auto* controller = card->getComponent<WordFlipController>()) controller->onActive(_drawFace());
    }
    onActive();
    _correct.subscribe(EventsDispatcher::Callback<InteractionResponseEvent>(this, &WordFlipGameAnimator::onCorrect, "onCorrect"));
    _incorrect.subscribe(
        EventsDispatcher::Callback<InteractionResponseEvent>(this, &WordFlipGameAnimator::onIncorrect, "onIncorrect"));
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

void WordFlipGameAnimator::onActive() {
    // Listening is renewed for each new pair, since onHighlight gives it up after one card.
    _touches.subscribe(EventsDispatcher::Callback<ITouchEvent>(this, &WordFlipGameAnimator::onHighlight, "onHighlight"));
}

void WordFlipGameAnimator::onHighlight(const ITouchEvent& e) {
    engine::GameObject* card = e.scene_object.get();
    if (!card) return;
    const engine::Color orange = Style::colour(&ColourDataDefs::appOrange);
    paint(imageAt(card, "CardBackground"), orange);
    if (engine::Text* text = frontText(card)) text->color = orange;
    // Only the first card of a pair is highlighted.
    _touches.unsubscribe();
}

void WordFlipGameAnimator::onCorrect(const InteractionResponseEvent& e) {
    if (e.type != InteractionResponseEvent::TYPE::COMPLETE) return;
    for (const auto& ref : e.objects) {
        engine::GameObject* card = ref.get();
        auto* controller = card ? card->getComponent<WordFlipController>() : nullptr;
        if (!controller) continue;
        // The card stays on screen for the length of the flash, so its button is switched off
        // first. The flash then removes the card.
        if (auto* button = card->getComponent<engine::Button>()) button->interactable = false;
        paint(imageAt(card, "CardBackground"), kPale);
        controller->startStep(controller->flash(rgb(80, 210, 80), rgb(65, 205, 65), {0.8627451f, 0.9411765f, 0.62352943f, 1}, true));
    }
}

void WordFlipGameAnimator::onIncorrect(const InteractionResponseEvent& e) {
    if (e.type != InteractionResponseEvent::TYPE::INCORRECT) return;
    for (const auto& ref : e.objects) {
        engine::GameObject* card = ref.get();
        auto* controller = card ? card->getComponent<WordFlipController>() : nullptr;
        if (!controller) continue;
        paint(imageAt(card, "CardBackground"), kPale);
        controller->startStep(controller->flash(rgb(255, 0, 75), rgb(230, 0, 68), {0.9529412f, 0.6745098f, 0.6745098f, 1}, false));
    }
}

void WordFlipGameAnimator::onDestroy() {
    _touches.unsubscribe();
    _correct.unsubscribe();
    _incorrect.unsubscribe();
}

// Undoes both the tap highlight and the flash: it covers the four images and the text that those
// two paint.
void WordFlipGameAnimator::resetColours(engine::GameObject* card) {
    paint(imageAt(card, "CardBackground/Background"), engine::Color::white());
    paint(imageAt(card, "CardBackground"), engine::Color::white());
    paint(imageAt(card, "CardFront/Background"), {0, 0.69411767f, 0.972549f, 1});
    paint(imageAt(card, "CardFront/Shine"), {0.26666668f, 0.73333335f, 0.9411765f, 1});
    if (engine::Text* text = frontText(card)) text->color = engine::Color::white();
}

// Card flipping.

void WordFlipController::Start() {
    if (auto* flip = getComponent<Flip2DComponent>()) {
        flip_component = flip;
        // The callback reports the end of a turn, which restarts the timer. It holds this
        // controller's pointer, and the flip component sits on the same object.
        flip->onAnimationComplete = [this] { onFlipComplete(); };
    }
    if (GameEngine* engine = GameEngine::Instance()) {
        engine::GameObject* canvas = engine->ui_canvas.get();
        if (engine::Text* text = GameSceneTools::text(canvas, "Game-Text/Text")) text->setText("");
    }
}

void WordFlipController::_drawTime() {
    // The two sides have separate ranges, so card_active must already name the side now showing
    // when this is called.
    time = card_active ? Shuffle::random(min_time, max_time, 10) : Shuffle::random(min_inactive_time, max_inactive_time, 10);
}

void WordFlipController::onActive(const std::string& face) {
    float speed = 0;
    if (WordFlipGameComponent* game = WordFlipGameComponent::Instance()) {
        // The cast throws unless the stored value is exactly a float, so game_data.speed has to
        // keep that type.
        speed = std::any_cast<float>(game->getSceneData(GameSceneData::TYPE::GAME_SPEED));
    }
    GameEngine* engine = GameEngine::Instance();
    // Later rounds turn faster: with a speed of 0.5 and a round_speed of 2, the limits changed
    // below drop by 1 second. They are changed in place, so another call on the same card would
    // shorten them again.
    const float a = speed * static_cast<float>(engine ? engine->round_speed : 0);
    max_time -= a;
    min_time = std::max(min_time - a, 1.0f);
    max_inactive_time = std::max(max_inactive_time - a, 1.0f);
    _drawTime();
    if (auto* picture = image.get() ? image->getComponent<engine::Image>() : nullptr) {
        picture->sprite = engine::Resources::load<engine::Sprite>("Characters/" + face);
    }
    is_active = true;
}

void WordFlipController::Update() {
    if (!is_active) {
        // The timer is held at zero during a turn, so the turn itself does not count towards the
        // next waiting time.
        current_time = 0;
        return;
    }
    current_time += static_cast<float>(engine::Time::deltaTime());
    if (current_time < time) return;
    is_active = false;
    // Changed before the turn begins, so that onFlipComplete draws its time from the range of the
    // new side.
    card_active = !card_active;
    if (Flip2DComponent* flip = flip_component.get()) {
        flip->flipNote();
    } else {
        // Without a flip component no callback would come and the timer would stay stopped, so the
        // turn is ended at once.
        onFlipComplete();
    }
}

void WordFlipController::onFlipComplete() {
    current_time = 0;
    _drawTime();
    is_active = true;
}

void WordFlipController::onInActive() {
    is_active = false;
    // A solved card that is face down is turned to its front, so its word can be seen while it
    // flashes.
    if (!card_active) {
        card_active = true;
        if (Flip2DComponent* flip = flip_component.get()) flip->setFlip(Flip2DComponent::NoteFlipSides::Front, 0.1f);
    }
}

// The colours are taken by value because the step outlives its caller across the waits. Nine
// paints 0.1 s apart last 0.8 s: the first comes without a wait, even ones use the primary colour,
// and so the flash begins and ends on it.
engine::Step WordFlipController::flash(engine::Color primary, engine::Color secondary, engine::Color shine, bool remove) {
    engine::GameObject* card = gameObject();
    if (engine::Text* text = frontText(card)) text->color = engine::Color::white();
    paint(imageAt(card, "CardFront/Shine"), shine);
    for (int32_t i = 0; i < 9; ++i) {
        if (i > 0) co_await engine::seconds(0.1);
        const engine::Color colour = i % 2 == 0 ? primary : secondary;
        paint(imageAt(card, "CardBackground/Background"), colour);
        paint(imageAt(card, "CardFront/Background"), colour);
    }
    if (remove) {
        engine::destroy(card);
    } else {
        WordFlipGameAnimator::resetColours(card);
    }
}

// The card form.

void WordFlipGameComponent::onInit(GameSceneData data) {
    game_data = std::move(data);
    // Gives null for a view of another type. The three helpers accept that: no cards are dealt,
    // and the other two work with an empty list.
    auto view = std::dynamic_pointer_cast<CardFlipGameView>(game_data.game_view);
    game_renderer = std::make_shared<WordFlipRenderer>();
    game_renderer->init(game_data.items, view);
    input = std::make_shared<WordFlipTouchHandler>();
    input->init(view);
    game_animator = std::make_shared<WordFlipGameAnimator>();
    game_animator->init(view);
}

void WordFlipGameComponent::subscribe() {
    _responses.subscribe(EventsDispatcher::Callback<InteractionResponseEvent>(
        this, &WordFlipGameComponent::onInteractionResponse, "onInteractionResponse"));
    _pause.subscribe(EventsDispatcher::Callback<GamePauseEvent>(this, &WordFlipGameComponent::onPause, "onPause"));
}

void WordFlipGameComponent::onPause(const GamePauseEvent& e) {
    // A pause can arrive before onInit has made the helpers.
    if (!input || !game_animator) return;
    if (e.pause) {
        input->onInActive();
        game_animator->onInActive();
    } else {
        input->onActive();
        game_animator->onActive();
    }
}

void WordFlipGameComponent::onPlay() {
    if (input) input->onActive();
}

void WordFlipGameComponent::onInteractionResponse(const InteractionResponseEvent& e) {
    // Both helpers are readied before the result is counted. The last pair leads to onComplete,
    // which unsubscribes them; done the other way round, they would be listening again after the
    // round had ended.
    if (game_animator) game_animator->onActive();
    if (input) input->onActive();
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    if (e.type == InteractionResponseEvent::TYPE::COMPLETE) {
        engine->addTime(static_cast<float>(game_data.time_increase));
        engine->playSound("GameCorrect");
        _no_completed += 1;
        for (const auto& ref : e.objects) {
            // Stops the flip timers of the solved pair, so the cards do not turn while they flash.
            if (auto* controller = ref.get() ? ref->getComponent<WordFlipController>() : nullptr) controller->onInActive();
        }
    } else {
        engine->removeTime(static_cast<float>(game_data.time_decrease));
        engine->playSound("Incorrect");
        _no_incorrect += 1;
    }
    if (_no_completed >= game_data.item_count) onComplete();
}

void WordFlipGameComponent::onComplete() {
    GameEngine* engine = GameEngine::Instance();
    // Besides a missing engine this stops an item count of zero, which would be divided by below.
    if (!engine || game_data.item_count <= 0) return;
    engine->disableTimer();
    // Wrong tries are capped at the item count, so accuracy never falls below 0. With 4 items, 1
    // wrong try gives 3 / 4 = 0.75 and a maximum of 100 becomes 75; 6 wrong tries count as 4 and
    // give 0.
    const int32_t wrong = std::min(_no_incorrect, game_data.item_count);
    const float accuracy = static_cast<float>(game_data.item_count - wrong) / static_cast<float>(game_data.item_count);
    // The maximum is scaled before updateScore, so the score settled there is based on the reduced
    // value. The conversion drops any fraction.
    engine->current_max_score = static_cast<int32_t>(accuracy * static_cast<float>(engine->current_max_score));
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(accuracy);
    // Ends touches and responses for good, so no further pair can be judged during the delay in
    // _leave.
    if (input) input->onDestroy();
    if (game_animator) game_animator->onDestroy();
    startStep(_leave());
}

// The short wait lets the last pair's flash be seen before the flow changes state. The flow is
// looked up only after the wait, and nothing happens if it is no longer there.
engine::Step WordFlipGameComponent::_leave() {
    co_await engine::seconds(0.75);
    if (FSMWordFlipGameComponent* flow = FSMWordFlipGameComponent::find()) {
        flow->controller().stateChange(FSMWordFlipGameStates::Complete);
    }
}

std::any WordFlipGameComponent::getSceneData(GameSceneData::TYPE type) const {
    switch (type) {
        case GameSceneData::TYPE::GAME_SPEED: return game_data.speed;
        case GameSceneData::TYPE::GAME_ITEMS: return game_data.items;
    }
    // A type not handled above yields an empty value, on which a caller's any_cast to a value type
    // throws.
    return {};
}
