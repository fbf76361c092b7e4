/*
 * Judges a game's answers against the round's target and sends the verdict back over the engine's
 * dispatcher. LogicFactory::Get picks a judge and subscribes it, and setTarget stores what counts
 * as right. In the object and swipe judges an input action then runs through onInteraction,
 * onResult, onResponse and _dispatch. An action that arrives before setTarget finds no target,
 * which the object judge answers as incorrect and the swipe judge ignores.
 */
#include "app/games/engine/BaseGameLogic.h"

#include <cmath>

#include "app/games/engine/GameEngine.h"
#include "app/ui/SwipeGestureSystem.h"
#include "engine/core/GameObject.h"

using TovikLibs::Generic::EventsDispatcher;

EventsDispatcher::Callback<InteractionActionEvent> BaseGameLogic::_listener() {
    // Adding and removing both build their callback here, so the two carry the same object, method
    // and name. The pointer is a plain one: onComplete has to run before the judge is freed.
    return EventsDispatcher::Callback<InteractionActionEvent>(static_cast<IEngineLogic*>(this),
                                                              &IEngineLogic::onInteraction, "onInteraction");
}

void BaseGameLogic::onInitialise() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine || !engine->event_dispatcher) return;
    _subscribedTo = engine->event_dispatcher;
    _subscribedTo->listenerAdd(_listener());
}

void BaseGameLogic::onComplete() {
    if (!_subscribedTo) return;
    // With the member cleared first, isSubscribed turns false and a second call does nothing,
    // while the local pointer keeps the dispatcher alive during the removal.
    auto dispatcher = std::move(_subscribedTo);
    _subscribedTo = nullptr;
    // A dispatcher destroyed since (the engine's exit) has dropped its listeners already.
    if (dispatcher->eventsCount() > 0) dispatcher->listenerRemove(_listener());
}

void BaseGameLogic::setTarget(const GameTarget* e) {
    if (!e) return;
    // An event of neither kind leaves the previous target in place, as null does.
    if (const auto* object = dynamic_cast<const SceneObjectTargetEvent*>(e)) {
        target = std::make_shared<ObjectTarget>(object->word_id);
    } else if (const auto* global = dynamic_cast<const GameGlobalTargetEvent*>(e)) {
        target = std::make_shared<GlobalTarget>(global->pos_x, global->pos_y, global->end_x, global->end_y);
    }
}

InteractionResponseEvent::TYPE BaseGameLogic::processInteraction(bool isRight) const {
    return isRight ? InteractionResponseEvent::TYPE::COMPLETE : InteractionResponseEvent::TYPE::INCORRECT;
}

void BaseGameLogic::_dispatch(const InteractionResponseEvent& response) const {
    GameEngine* engine = GameEngine::Instance();
    if (engine && engine->event_dispatcher) engine->event_dispatcher->dispatch(response);
}

void ObjectLogic::onInteraction(const InteractionActionEvent& e) {
    if (e.type == InteractionActionEvent::TYPE::INPUT) {
        interaction = std::dynamic_pointer_cast<ObjectInteraction>(e.interaction);
        // Not an object answer: judged like an answer with no word.
        onResponse(onResult(interaction ? interaction->target.value : std::string()), e.objects);
        return;
    }
    // An action type other than INPUT counts as incorrect without a look at the target.
    InteractionResponseEvent response(InteractionResponseEvent::TYPE::INCORRECT);
    response.objects = e.objects;
    _dispatch(response);
}

bool ObjectLogic::onResult(const std::string& value) {
    const auto* object = dynamic_cast<const ObjectTarget*>(target.get());
    if (!object || !object->equals(value)) return false;
    // Only a matching word is recorded, and before the reply goes out.
    if (GameEngine* engine = GameEngine::Instance()) engine->updateCompletedWords(value);
    return true;
}

void ObjectLogic::onResponse(bool isRight, const GameObjectRefs& objects) {
    InteractionResponseEvent response(processInteraction(isRight));
    response.objects = objects;
    _dispatch(response);
}

void SwipeLogic::onInitialise() {
    BaseGameLogic::onInitialise();
    if (engine::GameObject* host = engine::GameObject::find("Engine")) {
        // A gesture system already on the host is reused, so a second swipe judge adds no
        // duplicate.
        if (!host->getComponent<SwipeGestureSystem>()) host->addComponent<SwipeGestureSystem>();
    }
}

void SwipeLogic::onInteraction(const InteractionActionEvent& e) {
    if (e.type != InteractionActionEvent::TYPE::INPUT) return;
    interaction = std::dynamic_pointer_cast<SwipeInteraction>(e.interaction);
    const auto* global = dynamic_cast<const GlobalTarget*>(target.get());
    if (!interaction || !global) return;
    // The start is tested per axis, with the range the swipe itself carries. With a target at 200,
    // 300 and a range of 100, a start at 290, 210 passes, being 90 off on both axes; one at 301,
    // 300 gets no reply at all.
    if (std::fabs(interaction->start_x - global->pos_x) <= interaction->range &&
        std::fabs(interaction->start_y - global->pos_y) <= interaction->range) {
        onResponse(onResult(""), e.objects);
    }
}

bool SwipeLogic::onResult(const std::string& /*value*/) {
    const auto* global = dynamic_cast<const GlobalTarget*>(target.get());
    if (!interaction || !global) return false;
    // The end is held to the judge's own range, bounds included; a miss here is answered as
    // incorrect.
    return std::fabs(interaction->end_x - global->end_x) <= range && std::fabs(interaction->end_y - global->end_y) <= range;
}

void SwipeLogic::onResponse(bool isRight, const GameObjectRefs& /*objects*/) {
    _dispatch(InteractionResponseEvent(processInteraction(isRight)));
}

std::shared_ptr<BaseGameLogic> LogicFactory::Get(int32_t type) {
    std::shared_ptr<BaseGameLogic> logic;
    switch (type) {
        case 0:
        case 1: logic = std::make_shared<ObjectLogic>(); break;
        case 2: logic = std::make_shared<TapLogic>(); break;
        case 3: logic = std::make_shared<SwipeLogic>(); break;
        default: return nullptr;
    }
    logic->onInitialise();
    return logic;
}
