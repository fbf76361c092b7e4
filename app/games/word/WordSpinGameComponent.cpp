/*
 * Runs the WordSpin wheel from its first turn to the end of the round. While active and in the
 * Play state, Update raises the speed in steps and turns wheel and outer ring together. A tap
 * stops it, finds the segment under the pointer from the wrapped angle, eases that segment's
 * middle to the top and dispatches its id. The response sets score, sounds and time, then a flash
 * leads to cleanup and the Complete state. WheelSegmentFactory lays out the slices this lookup
 * relies on, and WheelPointer follows the wheel's angle by itself to animate the ticks.
 */
#include "app/games/word/WordSpinGameComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "app/data/DataDefsManager.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordSpin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/InvariantFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::Image* imageOf(engine::GameObject* object) { return object ? object->getComponent<engine::Image>() : nullptr; }

// Brings an angle into one turn starting at 0. std::fmod keeps the sign of its input, so -30 stays
// -30 and needs the extra 360 to become 330; 725 becomes 5.
float wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Label height factors by segment count: the more slices, the narrower they are and the flatter
// the label. create falls back to 0.5 for other counts.
const std::map<int32_t, float> WheelSegmentFactory::sizes = {{4, 1.0f}, {6, 0.8f}, {8, 0.5f}};

void WordSpinGameComponent::onInit(const std::string& target, int32_t count, float correctSeconds,
                                   float incorrectSeconds, float speed) {
    word_id = target;
    word_count = count;
    incorrect = incorrectSeconds;
    correct = correctSeconds;
    game_speed = speed;
    _applyAngle();
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GWordSpinText", GameSceneTools::gameTextEvents());
}

// Adds to the present values instead of setting them. From the defaults, a game_speed of 50 gives
// an acceleration of 15 and a top speed of 150 degrees a second; the top speed is capped at 250.
void WordSpinGameComponent::onStart() {
    acceleration += game_speed * 0.1f;
    max_velocity = std::min(250.0f, max_velocity + game_speed);
    is_active = true;
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

void WordSpinGameComponent::_applyAngle() {
    for (auto& part : {wheel, outer_wheel}) {
        if (engine::GameObject* object = part.get()) object->transform()->setLocalEulerAngles(angle);
    }
}

bool WordSpinGameComponent::_inPlay() const {
    auto* flow = engine::GameObject::findObjectOfType<FSMWordSpinGameComponent>();
    return flow && flow->currentState() == FSMWordSpinStates::Play;
}

void WordSpinGameComponent::Update() {
    if (!is_active) return;
    if (_inPlay()) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        current_time += dt;
        // The speed grows by one acceleration step per increment_time, at most once a frame, until
        // max_velocity. With 15 per 0.1 seconds it takes ten steps, about a second, to reach 150.
        if (current_time >= increment_time) {
            current_time = 0;
            velocity = std::min(max_velocity, velocity + acceleration);
        }
        current_rotation += velocity * dt;
        angle.z = current_rotation;
        _applyAngle();
    }
    // Counts a lone finger being lifted, and only while no UI object is selected, so a tap that
    // selects a button does not also stop the wheel.
    const bool tapped = engine::Input::touchCount() == 1 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended;
    if (tapped && !engine::EventSystem::currentSelectedGameObject()) _onInteraction();
}

// Wraps the angle first, so negative angles and several turns work: -30 with 6 segments becomes
// 330, and 330 / 60 floors to 5. The clamp keeps a rounding result at the upper edge inside the
// last segment. A count of zero or less gives -1.
int32_t WordSpinGameComponent::segmentAt(float wheelAngle, int32_t count) {
    if (count <= 0) return -1;
    const float b = 360.0f / static_cast<float>(count);
    const float a = wrap360(wheelAngle);
    return std::clamp(static_cast<int32_t>(std::floor(a / b)), 0, count - 1);
}

void WordSpinGameComponent::_onInteraction() {
    // Clearing the flag first makes the next Update return early, so the wheel no longer turns on
    // while the snap below runs.
    is_active = false;
    current_rotation = wrap360(current_rotation);
    angle.z = current_rotation;
    engine::GameObject* turning = wheel.get();
    if (!turning || word_count <= 0) return;
    const float b = 360.0f / static_cast<float>(word_count);
    engine::GameObject* chosen = nullptr;
    for (engine::Transform* child : turning->transform()->children()) {
        auto* segment = child->gameObject()->getComponent<WheelSegementModel>();
        if (!segment) continue;
        // Slices are laid clockwise from the top and the wheel turns anticlockwise, so a rotation
        // of c brings the start of the slice at c under the pointer. With 6 segments and a
        // rotation of 130, index 2 covers 120 up to but not including 180. The half-open range
        // gives a boundary to one segment only.
        const float c = b * segment->segment_index;
        if (c <= current_rotation && current_rotation < c + b) {
            chosen = child->gameObject();
            selected_index = static_cast<int32_t>(segment->segment_index);
            break;
        }
    }
    if (!chosen) return;
    // Targets the middle of the chosen slice. For index 2 of 6 that is 120 + 30 = 150, so from 130
    // the tween gets the remaining 20 degrees. The turn is never more than half a slice either
    // way.
    const float snap = b * static_cast<float>(selected_index) + b / 2;
    for (auto& part : {wheel, outer_wheel}) {
        if (engine::GameObject* object = part.get()) {
            engine::Tweens::rotateZ(object->transform(), snap - current_rotation, 0.5).setOwner(this);
        }
    }
    // Right or wrong is not decided here. The segment's id goes out as an INPUT action, and
    // onInteractionResponse acts on the outcome.
    auto* identity = chosen->getComponent<InteractionModel>();
    GameEngine* engine = GameEngine::Instance();
    if (!identity || !engine || !engine->event_dispatcher) return;
    InteractionStat stats;
    stats.time = -1;
    stats.health = -1;
    engine->event_dispatcher->dispatch(InteractionActionEvent(
        InteractionActionEvent::TYPE::INPUT, std::make_shared<ObjectInteraction>(ObjectTarget(identity->id), stats)));
}

// Searches the children again at each call, so no pointer to a segment is held across the waits in
// _flash. Before a selection the index is -1, which matches none of the factory's segments, and
// the result is null.
engine::GameObject* WordSpinGameComponent::_selectedSegment() const {
    engine::GameObject* turning = wheel.get();
    if (!turning) return nullptr;
    for (engine::Transform* child : turning->transform()->children()) {
        auto* segment = child->gameObject()->getComponent<WheelSegementModel>();
        if (segment && static_cast<int32_t>(segment->segment_index) == selected_index) return child->gameObject();
    }
    return nullptr;
}

void WordSpinGameComponent::onInteractionResponse(const InteractionResponseEvent& e) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    using C = ColourDataDefs;
    // Whatever is not marked incorrect is handled as correct. Both branches stop the timer after
    // adjusting the time and end in _flash, which is what moves the round on to _onComplete.
    if (e.isIncorrect()) {
        engine->sendGameRoundCompleteEvent(0);
        engine->playSound("Incorrect");
        engine->removeTime(incorrect);
        engine->disableTimer();
        startStep(_flash(&C::gameBaseRed, &C::gameFlashingRed));
        return;
    }
    engine->sendGameRoundCompleteEvent(1);
    engine->updateScore();
    engine->playWordSound(word_id);
    engine->playSound("GameCorrect");
    engine->addTime(correct);
    engine->disableTimer();
    startStep(_flash(&C::gameBaseGreen, &C::gameFlashingGreen));
}

// Takes colours as pointers to members, so one coroutine serves both outcomes. It paints the base
// colour, then four changes 0.125 seconds apart, ending on the base after half a second, as long
// as the snap tween lasts. A null segment or pointer is skipped and does not hold up completion.
engine::Step WordSpinGameComponent::_flash(Colour32 ColourDataDefs::*base, Colour32 ColourDataDefs::*flashing) {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    auto paint = [&](Colour32 ColourDataDefs::*name) {
        for (engine::GameObject* object : {_selectedSegment(), pointer.get()}) {
            if (engine::Image* image = imageOf(object)) image->color = (colours.*name).toColor();
        }
    };
    paint(base);
    for (auto name : {flashing, base, flashing, base}) {
        co_await engine::seconds(0.125);
        paint(name);
    }
    _onComplete();
}

void WordSpinGameComponent::_onComplete() {
    if (engine::GameObject* host = engine::GameObject::find("Engine")) {
        for (auto* source : host->getComponents<engine::AudioSource>()) {
            if (source->clip() && source->clip()->name() == "GameBG1") source->setVolume(1);
        }
    }
    // The delayed call holds a Ref and checks it when it runs, because the component may be gone
    // by then.
    engine::Ref<WordSpinGameComponent> self(this);
    invoke("DelayBGChange", 0.5, [self] {
        if (WordSpinGameComponent* game = self.get()) game->DelayBGChange();
    });
    // Pairs with bindSourceText in onInit.
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    if (auto* flow = engine::GameObject::findObjectOfType<FSMWordSpinGameComponent>()) {
        flow->controller().stateChange(FSMWordSpinStates::Complete);
    }
}

void WordSpinGameComponent::DelayBGChange() {
    if (engine::GameObject* background = engine::GameObject::find("background")) engine::destroy(background);
}

void WordSpinGameComponent::onPause(const GamePauseEvent& e) { is_active = !e.pause; }

// Builds slice number index of count; count must be positive, as it divides the circle. The height
// argument acts as the disc's radius: the segment is a square of twice that side, centred on the
// parent, and the fill amount cuts its slice out. Rotating by minus b times index sets the slices
// clockwise, the order _onInteraction expects.
engine::GameObject* WheelSegmentFactory::create(int32_t count, int32_t index, float height, engine::GameObject* parent) {
    if (!parent) return nullptr;
    const auto found = sizes.find(count);
    const float w = found != sizes.end() ? found->second : 0.5f;
    engine::GameObject* segment = GameSceneTools::instantiate("Templates/GameEngine/GameUI/WheelSegment", parent->transform());
    if (!segment) return nullptr;
    const float b = 360.0f / static_cast<float>(count);
    if (engine::Image* image = imageOf(segment)) {
        image->color = index % 2 == 0 ? engine::Color{110 / 255.0f, 195 / 255.0f, 238 / 255.0f, 1}
                                      : engine::Color{40 / 255.0f, 150 / 255.0f, 211 / 255.0f, 1};
        // The segment's own slice of the disc: from its axis, clockwise, one segment wide.
        image->fillAmount = 1.0f / static_cast<float>(count);
    }
    auto* rect = segment->rectTransform();
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {2 * height, 2 * height};
    segment->transform()->setLocalScale({1, 1, 1});
    segment->transform()->setLocalEulerAngles({0, 0, -(b * static_cast<float>(index))});
    if (segment->transform()->childCount() > 0) {
        // The label lies along the middle of the slice, reading outwards.
        engine::GameObject* label = segment->transform()->children().front()->gameObject();
        // Half a slice, in radians, clockwise from the top; hence sine for x and cosine for y.
        // With 6 slices and height 310 the middle is 30 degrees and the radius 179.8, placing the
        // label near (90, 156), turned by 60 degrees. Index plays no part, because the segment's
        // own rotation carries the label along.
        const float middle = (b / 2) * std::numbers::pi_v<float> / 180.0f;
        const float radius = height * 0.58f;
        auto* labelRect = label->rectTransform();
        labelRect->anchoredPosition = {radius * std::sin(middle), radius * std::cos(middle)};
        labelRect->sizeDelta = {height * 0.8f, std::max(44.0f, height * w * 0.45f)};
        label->transform()->setLocalEulerAngles({0, 0, 90 - b / 2});
    }
    // _onInteraction and _selectedSegment find a slice by this index and pass over children
    // without the model.
    if (auto* model = segment->getComponent<WheelSegementModel>()) {
        model->segment_angle = b * static_cast<float>(index);
        model->segment_index = static_cast<float>(index);
    }
    return segment;
}

// Sets balls anticlockwise from the right-hand side, unlike the slices, which run clockwise from
// the top. The radius stays 12 inside the parent's edge: for a parent 622 high it is 299, and ball
// 1 of 4 lands at the top, (0, 299). The half scale shows the 20 unit ball at 10.
engine::GameObject* WheelSegmentFactory::addBall(int32_t count, int32_t index, engine::GameObject* parent) {
    if (!parent) return nullptr;
    engine::GameObject* ball = GameSceneTools::instantiate("Templates/GameEngine/GameUI/WordSpin/WheelBall", parent->transform());
    if (!ball) return nullptr;
    const float r = parent->rectTransform()->sizeDelta.y / 2 - 12;
    const float theta = 360.0f / static_cast<float>(count) * static_cast<float>(index) * std::numbers::pi_v<float> / 180.0f;
    auto* rect = ball->rectTransform();
    rect->anchoredPosition = {r * std::cos(theta), r * std::sin(theta)};
    rect->sizeDelta = {20, 20};
    ball->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    return ball;
}

void WheelPointer::Start() {
    if (engine::GameObject* turning = wheel.get()) wheel_transform = turning->rectTransform();
}

void WheelPointer::Update() {
    engine::GameObject* turning = wheel.get();
    if (!turning || turning->transform()->childCount() == 0) return;
    // Waits until the wheel has children, then stores one boundary angle per child, 0, 60 up to
    // 300 for six. The list is filled once, so the segments have to be in place together before
    // this first runs.
    if (position_targets.empty()) {
        const int32_t n = turning->transform()->childCount();
        for (int32_t i = 0; i < n; ++i) position_targets.push_back(360.0f / static_cast<float>(n) * static_cast<float>(i));
    }
    const float z = wrap360(turning->transform()->localEulerAngles().z);
    for (float t : position_targets) {
        // Fires within the 5 degrees after a boundary rather than on an exact match, which a frame
        // would usually step over. At 250 degrees a second and 60 frames a second a frame turns
        // about 4.2 degrees and still lands in the window. The flag prevents a second tick from
        // starting during the first.
        if (z - t >= 0 && z - t <= 5 && !is_animating) {
            is_animating = true;
            startStep(_tick());
        }
    }
}

// Tilts the pointer from 358 down to 350 degrees, then back from 352 to 360, which is upright
// again. Each half slows down as its waits grow from 0.01 to 0.05 seconds, 0.3 seconds in all. The
// flag is cleared last, so the next boundary can tick only once the pointer is back.
engine::Step WheelPointer::_tick() {
    const double waits[] = {0.01, 0.02, 0.03, 0.04, 0.05};
    for (int32_t i = 0; i < 5; ++i) {
        co_await engine::seconds(waits[i]);
        transform()->setLocalEulerAngles({0, 0, 358.0f - 2.0f * static_cast<float>(i)});
    }
    for (int32_t i = 0; i < 5; ++i) {
        co_await engine::seconds(waits[i]);
        transform()->setLocalEulerAngles({0, 0, 352.0f + 2.0f * static_cast<float>(i)});
    }
    is_animating = false;
}

void StarShineAnim::Start() {
    std::mt19937 generator(std::random_device{}());
    // Picks one scale between 0 and 1.2 for all three axes, so the shape keeps its proportions. It
    // is set once and not animated here.
    const float v = std::uniform_real_distribution<float>(0.0f, 1.2f)(generator);
    transform()->setLocalScale({v, v, v});
    engine::Debug::log(gameObject()->name + " " + engine::text::InvariantFormat::general(v));
}
