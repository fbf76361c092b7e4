#pragma once
// The session bar: fill from the model's remaining fraction, red in the last quarter, and a short
// green or red flash whenever time is given or taken.

#include <any>
#include <cstdint>
#include <memory>

#include "app/framework/Observable.h"
#include "app/framework/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameTimeModel;

// Re-notifies a bar's model on request.
class GameProgressController : public Controller {
public:
    static constexpr int32_t MESSAGE_MODEL_CURRENT = 1;

    explicit GameProgressController(std::shared_ptr<GameTimeModel> model) : model(std::move(model)) {}
    const std::shared_ptr<GameTimeModel>& getModel() const { return model; }
    int32_t message(int32_t what, const std::any& data) override;
    void updateCurrent(GameTimeModel& target);

    std::shared_ptr<GameTimeModel> model;
};

class GameProgressView : public OnChangeListener {
public:
    explicit GameProgressView(engine::GameObject* view) : view(view) {}
    void onChange(Observable& model) override;

    engine::Ref<engine::GameObject> view;
};

class GameProgressViewAnimation : public engine::Component {
public:
    void animate(int32_t value);

    int32_t direction = 0;

private:
    engine::Step _flash();
    engine::StepHandle _running;
};

// A stand-alone bar over its own model, which nothing updates.
class GameProgressComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> progress;
    std::shared_ptr<GameTimeModel> model;
    std::shared_ptr<GameProgressView> view;

    void Awake() override;
    void Start() override;
    void removeObserver();
};
