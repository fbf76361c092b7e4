#pragma once
// WordFlip's card form on the 2D screen: two cards per word (target and source side) slide into
// free slots of a card panel and keep flipping between the word and a face; the learner taps two
// cards and the engine's judge says whether they belong to one word. The renderer builds the
// cards, the touch handler turns taps into judged answers, the animator colours and moves them,
// and each card's controller flips it.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/games/arcade/common/GameSubscription.h"
#include "app/games/engine/GameEvents.h"
#include "app/games/engine/GameSceneData.h"
#include "engine/core/Component.h"
#include "engine/core/Step.h"

class Flip2DComponent;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void init(const std::vector<GameDataItem>& items, const std::shared_ptr<CardFlipGameView>& view) = 0;
};

class ITouch {
public:
    virtual ~ITouch() = default;
    virtual void init(const std::shared_ptr<CardFlipGameView>& view) = 0;
    virtual void onActive() = 0;
    virtual void onInActive() = 0;
    virtual void onTouch(const ITouchEvent& e) = 0;
    virtual void onDestroy() = 0;
};

class IGameViewAnimator {
public:
    virtual ~IGameViewAnimator() = default;
    virtual void init(const std::shared_ptr<CardFlipGameView>& view) = 0;
    virtual void onActive() = 0;
    virtual void onInActive() = 0;
    virtual void onHighlight(const ITouchEvent& e) = 0;
    virtual void onCorrect(const InteractionResponseEvent& e) = 0;
    virtual void onIncorrect(const InteractionResponseEvent& e) = 0;
    virtual void onDestroy() = 0;
};

class WordFlipRenderer : public IRenderer {
public:
    static constexpr const char* kCard = "Templates/GameEngine/GameUI/WordFlip/CardFlip";

    std::vector<engine::Ref<engine::GameObject>> card_slots;
    std::shared_ptr<CardFlipGameView> game_view;
    GameDataItem current_item;
    engine::Ref<engine::GameObject> current_card_view;

    // Builds a target and a source card per item, each in a random free slot of the panel; an item
    // whose two cards no longer fit is refused (logged), so the panel never runs out of slots.
    void init(const std::vector<GameDataItem>& items, const std::shared_ptr<CardFlipGameView>& view) override;

private:
    void _build(bool target);
};

class WordFlipTouchHandler : public ITouch {
public:
    bool is_active = false;
    std::shared_ptr<CardFlipGameView> view;
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Ref<engine::GameObject> previous;
    engine::Ref<engine::GameObject> current;

    void init(const std::shared_ptr<CardFlipGameView>& gameView) override;
    void onActive() override;
    void onInActive() override { is_active = false; }
    void onTouch(const ITouchEvent& e) override;
    void onDestroy() override;

private:
    GameSubscription<ITouchEvent> _touches;
};

class WordFlipGameAnimator : public IGameViewAnimator {
public:
    std::shared_ptr<CardFlipGameView> game_view;
    std::vector<std::string> faces{"IconFace1", "IconFace2", "IconFace3", "IconFace4",
                                   "IconFace5", "IconFace6", "IconFace7", "IconFace8"};
    std::vector<std::string> current_faces;

    void init(const std::shared_ptr<CardFlipGameView>& view) override;
    void onActive() override;
    void onInActive() override { _touches.unsubscribe(); }
    void onHighlight(const ITouchEvent& e) override;
    void onCorrect(const InteractionResponseEvent& e) override;
    void onIncorrect(const InteractionResponseEvent& e) override;
    void onDestroy() override;

    // The card's colours as they are at rest.
    static void resetColours(engine::GameObject* card);

private:
    std::string _drawFace();
    GameSubscription<ITouchEvent> _touches;
    GameSubscription<InteractionResponseEvent> _correct;
    GameSubscription<InteractionResponseEvent> _incorrect;
};

class WordFlipController : public engine::Component {
public:
    engine::Ref<engine::GameObject> image;
    engine::Ref<Flip2DComponent> flip_component;
    bool is_active = false;
    float max_time = 4.75f;
    float min_time = 2.5f;
    float min_inactive_time = 0.25f;
    float max_inactive_time = 3.5f;
    float time = 0;
    float current_time = 0;
    bool card_active = true;

    void Start() override;
    void Update() override;
    void onActive(const std::string& face);
    void onInActive();
    void onFlipComplete();

    // The pair's flash: primary, secondary, ... nine colour changes 0.1 s apart; then the card goes
    // (a right pair) or returns to its resting colours (a wrong one).
    engine::Step flash(engine::Color primary, engine::Color secondary, engine::Color shine, bool remove);

private:
    void _drawTime();
};

class WordFlipGameComponent : public Singleton<WordFlipGameComponent> {
public:
    GameSceneData game_data;
    std::shared_ptr<IRenderer> game_renderer;
    std::shared_ptr<IGameViewAnimator> game_animator;
    std::shared_ptr<ITouch> input;
    int32_t _no_completed = 0;
    int32_t _no_incorrect = 0;

    void onInit(GameSceneData data);
    void onPause(const GamePauseEvent& e);
    void onPlay();
    void onInteractionResponse(const InteractionResponseEvent& e);
    void onComplete();
    std::any getSceneData(GameSceneData::TYPE type) const;
    IGameViewAnimator* getAnimator() const { return game_animator.get(); }
    // The flow's Play state: judged answers and the pause menu.
    void subscribe();

private:
    engine::Step _leave();
    GameSubscription<InteractionResponseEvent> _responses;
    GameSubscription<GamePauseEvent> _pause;
};
