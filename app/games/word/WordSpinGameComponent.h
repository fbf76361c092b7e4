#pragma once
// WordSpin: a wheel of target words that turns ever faster under a pointer; one tap stops it, the
// segment under the pointer is judged, and the game is over.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class WordSpinGameComponent : public Singleton<WordSpinGameComponent> {
public:
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::GameObject> outer_wheel;
    engine::Ref<engine::GameObject> pointer;
    bool is_active = false;
    float incorrect = 0;
    float correct = 0;
    float game_speed = 0;
    std::string word_id = "";
    int32_t word_count = -1;
    int32_t selected_index = -1;
    float current_rotation = 0;
    engine::Vector3 angle{0, 0, 0};
    float velocity = 0;
    float max_velocity = 100;
    float acceleration = 10;
    float current_time = 0;
    float increment_time = 0.1f;

    void onInit(const std::string& target, int32_t count, float correctSeconds, float incorrectSeconds, float speed);
    void onStart();
    void onPause(const GamePauseEvent& e);
    void onInteractionResponse(const InteractionResponseEvent& e);
    void DelayBGChange();

    void Update() override;
    // The segment under the pointer for a wheel angle: c <= angle < c + b with b = 360 / count.
    static int32_t segmentAt(float wheelAngle, int32_t count);
    // Stops the wheel and judges the segment under the pointer.
    void _onInteraction();

private:
    void _applyAngle();
    void _onComplete();
    engine::Step _flash(Colour32 ColourDataDefs::*base, Colour32 ColourDataDefs::*flashing);
    engine::GameObject* _selectedSegment() const;
    bool _inPlay() const;
};

class WheelSegementModel : public engine::Component {
public:
    float segment_angle = 0;
    float segment_index = 0;
};

class WheelSegmentFactory {
public:
    static const std::map<int32_t, float> sizes;
    static engine::GameObject* create(int32_t count, int32_t index, float height, engine::GameObject* parent);
    static engine::GameObject* addBall(int32_t count, int32_t index, engine::GameObject* parent);
};

// Ticks the pointer each time a segment boundary passes under it.
class WheelPointer : public engine::Component {
public:
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::RectTransform> wheel_transform;
    std::vector<float> position_targets;
    bool is_animating = false;

    void Start() override;
    void Update() override;

private:
    engine::Step _tick();
};

class StarShineAnim : public engine::Component {
public:
    void Start() override;
};
