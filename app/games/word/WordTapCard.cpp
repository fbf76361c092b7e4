/*
 * Runs a card as a loop between lying flat and standing up. CardComponent::Update feeds frame time
 * to CardController, which waits out a random delay and then changes the CardModel; that notifies
 * CardView, which turns the holder. The end of the turn comes back through
 * CardStateComponent::onComplete to the controller, which starts timing the next phase. A word is
 * borrowed from WordTapGameComponent while the card is up and handed back when it drops. In the
 * Play state, a tap that hits a standing card goes to the engine as an interaction.
 * CardComponent::init has to run first, as it builds and links the parts.
 */
#include "app/games/word/WordTapCard.h"

#include <algorithm>
#include <random>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/word/FSMWordTap.h"
#include "app/games/word/WordTapGameComponent.h"
#include "app/games/word/WordTapHands.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/Style.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace {

engine::GameObject* childOf(engine::GameObject* object, const std::string& path) {
    if (!object) return nullptr;
    engine::Transform* found = object->transform()->find(path);
    return found ? found->gameObject() : nullptr;
}

void setAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* sprite = object->getComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* text = object->getComponent<engine::TextMesh>()) text->color.a = alpha;
}

// With no state machine found this counts as not in play, so taps are ignored.
bool wordTapInPlay() {
    FSMWordTapGameComponent* flow = FSMWordTapGameComponent::find();
    return flow && flow->currentState() == FSMWordTapStates::Play;
}

}  // namespace

// The angle is computed from the start value and the fraction t, not added up step by step: from
// 90 by -90, t = 0.5 gives 45 and t = 1 gives 0, which is upright. With a null holder nothing
// turns and `done` is not called, so a caller waiting for it would keep waiting.
void rotateAboutX(CardStateComponent* holder, float degrees, double seconds, std::function<void()> done) {
    if (!holder) return;
    engine::Ref<CardStateComponent> target(holder);
    const float start = holder->angleX;
    auto tween = engine::Tweens::value(holder, 0, 1, seconds, [target, start, degrees](float t) {
        if (CardStateComponent* h = target.get()) {
            h->angleX = start + degrees * t;
            h->transform()->setLocalEulerAngles({h->angleX, 0, 0});
        }
    });
    if (done) tween.setOnComplete(std::move(done));
}

void CardModel::Update(const CardModel& model) {
    const CardModel copy(model);
    id = copy.id;
    value = copy.value;
    state = copy.state;
    speed = copy.speed;
    // Old and new values are not compared, so an Update that repeats the current state still goes
    // out to the listeners.
    _notifyObservers(*this);
}

void CardView::onChange(Observable& observable) {
    auto* model = dynamic_cast<CardModel*>(&observable);
    if (!model) return;
    // A card turning down keeps its word until it is hidden; the model's word is already cleared.
    if (model->state != 0) _updateText(model->value);
    _updateAnimation(*model);
}

void CardView::_updateText(const std::string& value) {
    engine::GameObject* label = childOf(card.get(), "Card/Fill/Text");
    auto* text = label ? label->getComponent<engine::TextMesh>() : nullptr;
    if (!text) return;
    text->text = TranslationTextUtil::getText(value, 10, TranslationTextUtil::Type::Target);
}

// State 0 turns the holder by +90 to lie flat, other states by -90 to stand up; model.speed is the
// duration in seconds, not a rate. The controller stays idle until `done` reports the end of the
// turn.
void CardView::_updateAnimation(const CardModel& model) {
    engine::GameObject* holder = card.get();
    if (!holder) return;
    engine::Ref<engine::GameObject> ref(holder);
    // The holder is fetched again through the Ref when the turn ends, because a new round destroys
    // the scene and may do so while cards are still turning.
    auto done = [ref] {
        if (engine::GameObject* h = ref.get()) {
            if (auto* state = h->getComponent<CardStateComponent>()) state->onComplete();
        }
    };
    if (model.state != 0) {
        if (GameEngine* engine = GameEngine::Instance()) engine->playSound("WordTap/WordTapHand");
        // The hand is drawn anew for each rise. If no picture comes back, the sprite already on
        // the card stays.
        if (engine::GameObject* hand = childOf(holder, "Card/Hand")) {
            if (auto* sprite = hand->getComponent<engine::SpriteRenderer>()) {
                if (auto picture = WordTapHands::picture("Games/WordTap/" + HandFactory::Get())) sprite->sprite = picture;
            }
        }
        rotateAboutX(holder->getComponent<CardStateComponent>(), -90, model.speed, done);
        // Three levels below the holder become fully opaque again.
        for (engine::GameObject* object : holder->subtree()) setAlpha(object, 1);
        return;
    }
    rotateAboutX(holder->getComponent<CardStateComponent>(), 90, model.speed, done);
}

CardController::CardController(std::shared_ptr<CardModel> cardModel, engine::GameObject* cardObject)
    : card(cardObject), model(std::move(cardModel)) {
    // The camera is looked up just once, so it must exist before the cards are initialised;
    // without it _onCard returns early and the card cannot be tapped.
    if (engine::GameObject* cameraObject = engine::GameObject::findWithTag("3DGameCamera")) {
        camera = cameraObject->getComponent<engine::Camera>();
    }
}

// Shortens the longest waits: with speed 0.5 a flat card waits at most 2.5 instead of 3, a
// standing one at most 4.5 instead of 5. The floors 1.0 and 0.3 stay above the minimums 0.5 and
// 0.25, so the ranges never turn inside out. Calls add up, since the reduced values are stored.
void CardController::setSpeed(float speed) {
    inactive_max = std::max(1.0f, inactive_max - speed);
    active_max = std::max(0.3f, active_max - speed);
}

int32_t CardController::message(int32_t what, const std::any& payload) {
    switch (what) {
        case MESSAGE_MODEL_STATE:
            // A payload of another type makes any_cast give null; the message is then dropped but
            // still reported as handled.
            if (const auto* other = std::any_cast<CardModel>(&payload)) model->Update(*other);
            return 1;
        case MESSAGE_MODEL_ANIMATION_COMPLETE:
            // Zero tells assignSpeed to draw a fresh delay for the phase that starts now. Hiding
            // waits until this point so that the word stays visible during the drop.
            current_speed = 0;
            if (model->state == 0) onHide();
            animation_active = true;
            return 1;
        case MESSAGE_MODEL_RESET:
            animation_active = true;
            current_time = 0;
            current_speed = 0;
            model->state = 0;
            model->Update(*model);
            return 1;
        default: return 0;
    }
}

void CardController::assignSpeed(float min, float max) {
    // Draws once per phase and keeps the result, although it is called on each update; drawing
    // every frame would move the deadline all the time.
    if (current_speed == 0) current_speed = Shuffle::random(min, max, 10);
}

// animation_active means that a phase is being timed, not that a turn is running. During a turn it
// is false and the clock is held at zero, so the next phase does not inherit old time.
void CardController::onUpdate(float time) {
    if (animation_active) {
        current_time += time;
        if (model->state != 0) {
            onActive();
        } else {
            onInactive();
        }
    } else {
        current_time = 0;
    }
    // Just the tap depends on Play; the timers above run whenever the component is active.
    if (!wordTapInPlay()) return;
    const bool tapped = engine::Input::touchCount() == 1 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended;
    if (tapped) _onCard();
}

void CardController::onInactive() {
    assignSpeed(inactive_min, inactive_max);
    if (current_time < current_speed) return;
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    auto word = game ? game->getWord() : nullptr;
    // With all words of the round on other cards there is nothing to show. The clock is left
    // running, so the card asks again on the next update until a word is free.
    if (!word) return;
    animation_active = false;
    // Kept for as long as the card is up: its ID is what a tap sends and what onActive hands back.
    data = word;
    CardModel next(*model);
    next.value = word->targetWord;
    next.state = 1;
    next.speed = Shuffle::random(0.5f, 1.0f, 10);
    model->Update(next);
}

void CardController::onActive() {
    assignSpeed(active_min, active_max);
    if (current_time < current_speed) return;
    if (WordTapGameComponent* game = WordTapGameComponent::Instance()) {
        // Returns the word to the pool before the card forgets it; without this the round would
        // run out of words to show.
        if (data) game->updateWord(data->wordID);
    }
    data = nullptr;
    CardModel next(*model);
    next.value = "";
    next.state = 0;
    // The drop takes about a tenth of a second, against 0.5 to 1 second for the rise.
    next.speed = 0.099f;
    model->Update(next);
    animation_active = false;
}

void CardController::onHide() {
    engine::GameObject* cardObject = card.get();
    // Paths start at the card itself here, while CardView starts at the holder and therefore needs
    // the "Card/" prefix. A child that is not found gives null, which setAlpha skips.
    for (engine::GameObject* object : {cardObject, childOf(cardObject, "Fill"), childOf(cardObject, "Fill/Text"),
                                       childOf(cardObject, "Hand")}) {
        setAlpha(object, 0);
    }
}

void CardController::_onCard() {
    engine::Camera* view = camera.get();
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!view || !panel || !panel->rectTransform()) return;
    // The pointer as a point of the camera's image, which covers the panel.
    const engine::Rect bounds = engine::UiSystem::screenBounds(panel->rectTransform());
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const engine::Vector2 pointer = engine::Input::getTouch(0).position;
    const engine::Vector2 target = view->targetSize();
    // Scales the pointer from the panel to the camera's image: for a panel starting at x = 100 and
    // 400 wide, a pointer at 300 is halfway across, which is 400 in an image 800 wide. The size
    // check above prevents a division by zero.
    const engine::Vector3 screenPoint{(pointer.x - bounds.x) / bounds.width * target.x,
                                      (pointer.y - bounds.y) / bounds.height * target.y, 0};
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(view->screenPointToRay(screenPoint), hit)) return;
    // Every active card casts its own ray for the same tap, so the hit must be this card. State 1
    // is set when the rise begins, so a card can be tapped while still turning up, but not while
    // dropping.
    if (!hit.collider || hit.collider->gameObject() != card.get() || model->state != 1 || !data) return;
    WordTapGameComponent* game = WordTapGameComponent::Instance();
    GameEngine* engine = GameEngine::Instance();
    if (!game || !engine || !engine->event_dispatcher) return;
    // Set before the dispatch because the answer colours are painted on the selected card.
    game->selected = card.get();
    InteractionStat stats;
    stats.time = -1;
    stats.health = -1;
    engine->event_dispatcher->dispatch(InteractionActionEvent(
        InteractionActionEvent::TYPE::INPUT, std::make_shared<ObjectInteraction>(ObjectTarget(data->wordID), stats)));
}

void CardComponent::init(float speed) {
    model = std::make_shared<CardModel>();
    view = std::make_shared<CardView>();
    controller = std::make_shared<CardController>(model, gameObject());
    controller->setSpeed(speed);
    engine::Transform* parent = transform()->parent();
    // The view turns the parent, the holder that carries CardStateComponent, and not the card
    // itself.
    view->registerController(parent ? parent->gameObject() : gameObject());
    // The model gets a plain pointer; the component's own `view` member keeps the view alive.
    model->addListener(view.get());
    active = true;
}

void CardComponent::resetCard() {
    if (controller) controller->message(CardController::MESSAGE_MODEL_RESET, {});
}

void CardComponent::onAnimationComplete() {
    if (controller) controller->message(CardController::MESSAGE_MODEL_ANIMATION_COMPLETE, {});
}

void CardComponent::Update() {
    if (active && controller) controller->onUpdate(static_cast<float>(engine::Time::deltaTime()));
}

void CardStateComponent::onComplete() {
    // The holder finds its card by the child name "Card", so renaming that child would stop the
    // loop after the first turn.
    engine::Transform* cardObject = transform()->find("Card");
    auto* component = cardObject ? cardObject->gameObject()->getComponent<CardComponent>() : nullptr;
    if (component) component->onAnimationComplete();
}

const std::vector<std::string> HandFactory::items = {"Werewolf_Hand-01", "Zombie_Bandage_Hand_V2-01",
                                                     "Green_Zombie_Hand-01"};
const std::vector<std::string> HandFactory::special_items = {"Zombie_Bandage_Hand_V1-01"};

std::string HandFactory::Get() {
    std::mt19937 generator(std::random_device{}());
    const float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    // About one draw in ten takes the special list. The names must match those known to
    // WordTapHands, or no picture is found.
    const auto& list = draw <= 0.1f ? special_items : items;
    return list[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(list.size())))];
}

void CardAnimator::animate() {
    index = 0;
    // Set before the loop, because cards that need no turn are counted at once. With three cards
    // of which one is up, two bring index to 2 and the last one, when its turn ends, makes it 3
    // and fires onComplete.
    count = static_cast<int32_t>(cards.size());
    engine::Ref<CardAnimator> self(this);
    for (auto& entry : cards) {
        CardComponent* card = entry.get();
        if (!card || !card->controller) {
            onAnimationComplete();
            continue;
        }
        engine::Transform* holder = card->transform()->parent();
        // Read before resetCard, which sets the state to 0.
        const bool wasUp = card->model && card->model->state != 0;
        card->resetCard();
        auto* state = holder ? holder->gameObject()->getComponent<CardStateComponent>() : nullptr;
        if (wasUp && state) {
            rotateAboutX(state, 90 - state->angleX, 0.5, [self] {
                if (CardAnimator* animator = self.get()) animator->onAnimationComplete();
            });
        } else {
            onAnimationComplete();
        }
    }
}

void CardAnimator::onAnimationComplete() {
    index += 1;
    if (index == count && onComplete) onComplete();
}
