/*
 * Splits the results screen into a model with the numbers, a controller that computes them and a
 * view that draws them, held together by ResultStatComponent. Messages go to the controller, which
 * writes the model through setDefaultState; the model then notifies the view through
 * OnChangeListener. The controller and the component share ownership of one model, so both see the
 * same values.
 */
#pragma once
// The results screen: the session score, the XP that the category's high score is worth, the
// leaderboards, the save of the session, Retry and Quit.

#include <any>
#include <cstdint>
#include <memory>

#include "app/framework/Observable.h"
#include "app/framework/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class FSMLeaderboardsComponent;

class ResultStatModel : public Observable {
public:
    // A fresh model holds -1 in each field, which tells "not filled yet" apart from a real result
    // of 0.
    ResultStatModel() = default;
    ResultStatModel(const ResultStatModel& other)
        : Observable(other), points(other.points), highscore(other.highscore), xp(other.xp) {}
    // Returns a separate copy, so later changes to its numbers don't touch the model the view
    // listens to.
    ResultStatModel Clone() const { return *this; }

    void setDefaultState(int32_t value, int32_t high, int32_t reward);
    int32_t GetPoints() const { return points; }
    int32_t GetHighScore() const { return highscore; }
    int32_t GetXpScore() const { return xp; }

    // The fields are public, but writing them directly notifies nobody; a change that should reach
    // the screen has to go through setDefaultState.
    int32_t points = -1;
    int32_t highscore = -1;
    int32_t xp = -1;
};

class ResultController : public Controller {
public:
    static constexpr int32_t MESSAGE_MODEL_POINTS = 0;
    static constexpr int32_t MESSAGE_MODEL_XP = 1;
    static constexpr int32_t MESSAGE_MODEL_UPDATE = 2;

    explicit ResultController(std::shared_ptr<ResultStatModel> model) : model(std::move(model)) {}
    const std::shared_ptr<ResultStatModel>& getModel() const { return model; }
    // Only stores the score. The model keeps its old points until updateXp runs.
    void updatePoints(int32_t value) { userPoints = value; }
    int32_t message(int32_t what, const std::any& data) override;
    void updateXp();

    // Shared with ResultStatComponent and dereferenced without a check in updateXp, so the
    // controller must be built with a model.
    std::shared_ptr<ResultStatModel> model;
    int32_t userPoints = 0;
};

// Has to be added to the model as a listener before it shows any numbers; bindAction wires the
// buttons separately and needs no model.
class ResultView : public engine::Component, public OnChangeListener {
public:
    engine::Ref<engine::GameObject> btn_addfriends;
    engine::Ref<engine::GameObject> ui_friends;
    engine::Ref<engine::GameObject> btn_play;
    engine::Ref<engine::GameObject> btn_exit;
    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::Text> txt_tip;
    engine::Ref<engine::Text> txt_highscore;
    engine::Ref<engine::Text> txt_new_highscore;
    engine::Ref<engine::Text> txt_goButton;
    engine::Ref<engine::Text> txt_resultsHeader;
    engine::Ref<engine::Text> txt_resultsTip;
    engine::Ref<engine::Text> txt_play_again;
    engine::Ref<engine::Text> txt_add_friends;
    engine::Ref<engine::Text> txt_exit;
    engine::Ref<engine::Text> txt_categoryName;
    engine::Ref<engine::Text> txt_web_new_highscore;
    engine::Ref<engine::Text> txt_web_categoryName;
    engine::Ref<FSMLeaderboardsComponent> leaderboardsComponent;
    engine::Ref<engine::Text> userScore;
    engine::Ref<engine::Text> txt_xp;
    engine::Ref<engine::Text> txt_description;
    engine::Ref<engine::Button> desktop_play;
    engine::Ref<engine::Button> desktop_back;

    void bindAction();
    void onChange(Observable& model) override;

private:
    void _update(ResultStatModel& model);
};

class ResultStatComponent : public Singleton<ResultStatComponent> {
public:
    // Model and controller are created in Awake and are null before that, so other code should not
    // use them earlier.
    std::shared_ptr<ResultStatModel> model;
    engine::Ref<ResultView> view;
    std::shared_ptr<ResultController> controller;
    // True while the headline should blink; Update returns at once when it is false.
    bool is_active = false;
    float start_time = 0;
    // Length in seconds of each visible or hidden phase, so a full blink takes about one second.
    float elasped = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
};
