#pragma once
// The engine's answer judges. A game tells the judge the round's target and reports each answer as
// an InteractionActionEvent on "GameEngineEvents"; the judge replies there with an
// InteractionResponseEvent before the game's dispatch returns.

#include <cstdint>
#include <memory>
#include <string>

#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/GameEvents.h"
#include "app/games/engine/GameTargets.h"

enum class LogicType : int32_t { OBJECT = 0, MULTI_OBJECT = 1, TAP = 2, SWIPE = 3 };

class IEngineLogic {
public:
    virtual ~IEngineLogic() = default;
    virtual void onInitialise() = 0;
    virtual void onInteraction(const InteractionActionEvent& e) = 0;
    virtual bool onResult(const std::string& value) = 0;
    virtual void onResponse(bool result, const GameObjectRefs& objects) = 0;
    virtual void onComplete() = 0;
};

class BaseGameLogic : public IEngineLogic {
public:
    // Subscribes to InteractionActionEvent on the engine's dispatcher.
    void onInitialise() override;
    // Leaves the dispatcher; a second call changes nothing.
    void onComplete() override;
    virtual void setTarget(const GameTarget* e);
    virtual InteractionResponseEvent::TYPE processInteraction(bool result) const;

    bool isSubscribed() const { return _subscribedTo != nullptr; }

    std::shared_ptr<BaseTarget> target;
    bool result = false;

protected:
    void _dispatch(const InteractionResponseEvent& response) const;

private:
    TovikLibs::Generic::EventsDispatcher::Callback<InteractionActionEvent> _listener();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _subscribedTo;
};

class ObjectLogic : public BaseGameLogic {
public:
    void onInteraction(const InteractionActionEvent& e) override;
    bool onResult(const std::string& value) override;
    void onResponse(bool result, const GameObjectRefs& objects) override;

    std::shared_ptr<ObjectInteraction> interaction;
};

class SwipeLogic : public BaseGameLogic {
public:
    void onInitialise() override;
    void onInteraction(const InteractionActionEvent& e) override;
    bool onResult(const std::string& value) override;
    void onResponse(bool result, const GameObjectRefs& objects) override;

    std::shared_ptr<SwipeInteraction> interaction;
    float range = 100;
};

// Subscribed like every judge, and silent.
class TapLogic : public BaseGameLogic {
public:
    void onInteraction(const InteractionActionEvent&) override {}
    bool onResult(const std::string&) override { return false; }
    void onResponse(bool, const GameObjectRefs&) override {}
};

class LogicFactory {
public:
    // 0 and 1 an object judge, 2 a tap judge, 3 a swipe judge, anything else none; the judge is
    // initialised (subscribed) before it is returned.
    static std::shared_ptr<BaseGameLogic> Get(int32_t type);
};
