#pragma once
// WordTap's cards: each pops up at a random moment showing a word of the round on a monster hand,
// stays up for a random time and drops again; a tap on a card that is up sends its word to the
// engine's judge. Model, view and controller on the app's observer classes, driven by CardComponent.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/framework/Observable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

class CardModel : public Observable {
public:
    CardModel() = default;
    CardModel(const CardModel& other)
        : Observable(other), state(other.state), speed(other.speed), id(other.id), value(other.value) {}
    CardModel Clone() const { return *this; }

    const std::string& GetId() const { return id; }
    const std::string& GetValue() const { return value; }
    int32_t GetState() const { return state; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    void SetValue(std::string v) { value = std::move(v); }
    void SetState(int32_t v) { state = v; }
    // Copies the four fields (the model itself may be given) and notifies.
    void Update(const CardModel& model);

    int32_t state = 0;
    float speed = 0;
    std::string id = "";
    std::string value = "";
};

class CardView : public OnChangeListener {
public:
    void registerController(engine::GameObject* holder) { card = holder; }
    void onChange(Observable& model) override;

    engine::Ref<engine::GameObject> card;

private:
    void _updateText(const std::string& value);
    void _updateAnimation(const CardModel& model);
};

class CardController : public Controller {
public:
    static constexpr int32_t MESSAGE_MODEL_STATE = 1;
    static constexpr int32_t MESSAGE_MODEL_ANIMATION_COMPLETE = 2;
    static constexpr int32_t MESSAGE_MODEL_RESET = 3;

    CardController(std::shared_ptr<CardModel> model, engine::GameObject* cardObject);

    void setSpeed(float speed);
    const std::shared_ptr<CardModel>& getModel() const { return model; }
    void update(const CardModel& other) { model->Update(other); }
    int32_t message(int32_t what, const std::any& data) override;
    void onUpdate(float time);

    engine::Ref<engine::GameObject> card;
    std::shared_ptr<CardModel> model;
    std::shared_ptr<WordDataModel> data;
    float inactive_min = 0.5f;
    float inactive_max = 3;
    float active_min = 0.25f;
    float active_max = 5;
    float current_time = 0;
    float current_speed = 0;
    bool animation_active = true;
    engine::Ref<engine::Camera> camera;

private:
    void assignSpeed(float min, float max);
    void onActive();
    void onInactive();
    void onHide();
    void _onCard();
};

class CardComponent : public engine::Component {
public:
    void init(float speed);
    const std::shared_ptr<CardModel>& getModel() const { return model; }
    void setActive() { active = true; }
    void setInactive() { active = false; }
    void setSpeed(float /*speed*/) {}
    void resetCard();
    void onAnimationComplete();
    void Update() override;

    int32_t id = -1;
    std::shared_ptr<CardModel> model;
    std::shared_ptr<CardView> view;
    std::shared_ptr<CardController> controller;
    bool active = false;
};

// On a card's holder: the end of a flip.
class CardStateComponent : public engine::Component {
public:
    void onComplete();

    // The holder's turn about x, kept here rather than read back from its rotation; 90 lies flat.
    float angleX = 90;
};

class HandFactory {
public:
    static const std::vector<std::string> items;
    static const std::vector<std::string> special_items;
    static std::string Get();
};

// Resets a whole set of cards; nothing in WordTap uses it.
class CardAnimator : public engine::Component {
public:
    void animate();
    void onAnimationComplete();

    std::vector<engine::Ref<CardComponent>> cards;
    std::function<void()> onComplete;
    int32_t index = 0;
    int32_t count = 0;
};

class CardActionBinder : public engine::Component {
public:
    void OnPointerClick() {}
};

// Turns a card's holder about its x axis by `degrees` over `seconds`, then calls `done`.
void rotateAboutX(CardStateComponent* holder, float degrees, double seconds, std::function<void()> done);
