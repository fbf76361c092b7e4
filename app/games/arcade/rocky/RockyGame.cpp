/*
 * Judges taps on the rocks and keeps the rocks moving. A release during Play becomes a ray, the
 * ray a collider and the collider its rock; a wrong rock costs time, while the right one closes
 * input, blows up the rest and after a short delay sends the flow to Exit. Pausing freezes the
 * bodies, and resuming wakes them unless the right rock has been found. The drifting rocks share
 * the global 2D gravity, which the game component saves and puts back. Smaller components fit the
 * walls, fill the start panel and clear away debris.
 */
#include "app/games/arcade/rocky/RockyGame.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/rocky/FSMRocky.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Seconds from the right tap to the end of the round, enough for the flash, which takes five steps
// of 0.1 s.
constexpr double kGameEnd = 2;
constexpr double kFlashStep = 0.1;
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kGreyLabel{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};

engine::GameObject* childOf(engine::GameObject* object, const std::string& path) { return GameSceneTools::child(object, path); }

template <class T> T* componentOf(engine::GameObject* object) { return object ? object->getComponent<T>() : nullptr; }

bool rockyInPlay() {
    FSMRockyComponent* flow = FSMRockyComponent::find();
    return flow && flow->currentState() == FSMRockyStates::Play;
}

// The rock an object of it belongs to.
engine::GameObject* rockOf(engine::GameObject* object) {
    // Starts at the object itself and climbs, so a collider on a child still leads to its rock;
    // running out of parents gives null.
    for (engine::GameObject* at = object; at; at = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr) {
        if (at->getComponent<RockyDataModel>()) return at;
    }
    return nullptr;
}

bool nothingSelected() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    // A selected object that has been hidden no longer blocks taps, while an active one keeps a
    // press on the interface from reaching a rock.
    return !selected || !selected->activeInHierarchy();
}

}  // namespace

std::string RockyDataModel::toString() const {
    return "[RockyDataModel] id: " + id + " value:" + value + " highlighted:" + (highlighted ? "True" : "False");
}

// Taps and scoring.

void RockyGameComponent::Awake() { _savedGravity = engine::Physics2D::gravity(); }

// The rocks change the gravity of all 2D physics; later games get theirs back.
void RockyGameComponent::OnDestroy() { engine::Physics2D::setGravity(_savedGravity); }

std::string RockyGameComponent::asOneLine(std::string text) {
    // Breaks become spaces one for one, so a label split as "ice\ncream" equals "ice cream".
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

bool RockyGameComponent::isRoundWord(const RockyDataModel& rock) const {
    // The text test lets a second word with another id but the same spelling count as right, since
    // the player cannot tell the two apart.
    return rock.id == FSMRockyStateInit::descNameID || asOneLine(rock.value) == asOneLine(correctWord);
}

void RockyGameComponent::Update() {
    // Taps count just in Play and while input is open, which a pause or a right answer closes.
    if (!input_active || !rockyInPlay()) return;
    if (!engine::Input::getMouseButtonUp(0) || !nothingSelected()) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const auto ray = SceneTap::rayAt({pointer.x, pointer.y});
    if (!ray) return;
    // The 2D cast uses x and y alone; the ray's depth is dropped.
    const engine::RaycastHit2D hit = engine::Physics2D::raycast({ray->origin.x, ray->origin.y}, {ray->direction.x, ray->direction.y});
    engine::GameObject* rock = hit.collider ? rockOf(hit.collider->gameObject()) : nullptr;
    if (!rock || !childOf(rock, "Word")) return;
    _onRock(rock);
}

void RockyGameComponent::_onRock(engine::GameObject* rock) {
    GameEngine* engine = GameEngine::Instance();
    auto* record = rock->getComponent<RockyDataModel>();
    auto* fill = componentOf<engine::SpriteRenderer>(childOf(rock, "Fill"));
    auto* label = componentOf<engine::TextMesh>(childOf(rock, "Word"));
    if (!engine || !record || !fill || !label) return;
    // Read before the fill is recoloured, because the flash alternates with this colour and a
    // wrong rock ends on it.
    const engine::Color own = fill->color;
    label->color = engine::Color::white();
    if (!isRoundWord(*record)) {
        fill->color = kRed;
        if (engine::GameObject* glow = childOf(rock, "Glow")) glow->setActive(false);
        startStep(FlashingRock(fill, label, own, kRed));
        engine->playSound("Incorrect");
        engine->removeTime(static_cast<float>(time_incorrect));
        // Input stays open here, so the player can go on trying other rocks.
        return;
    }
    // One right rock ends the game: the exploded ones take no more taps.
    input_active = false;
    // Also tells a later resume that the round is won, so it neither reopens input nor sets the
    // bodies moving again.
    rock_selected = record;
    for (auto* collider : rock->getComponentsInChildren<engine::PolygonCollider2D>(true)) collider->setEnabled(false);
    // Holds the right rock in place, while its disabled colliders stop it from being hit or
    // touched.
    if (auto* body = rock->getComponent<engine::Rigidbody2D>()) body->setBodyType(engine::RigidbodyType2D::Static);
    for (engine::GameObject* other : engine::GameObject::findGameObjectsWithTag("Rock")) {
        if (other != rock) _explode(other);
    }
    startStep(FlashingRock(fill, label, own, kGreen));
    // Ends the binding that the set-up made for the description text.
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    completed_count += 1;
    engine->addTime(static_cast<float>(time_correct));
    totalScore += points;
    engine->current_max_score = points;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
    // The lambda holds a reference that can turn null, so a game destroyed within the two seconds
    // is skipped.
    engine::Ref<RockyGameComponent> self(this);
    invoke("GameComplete", kGameEnd, [self] {
        if (RockyGameComponent* game = self.get()) game->GameComplete();
    });
}

// Swaps a rock's visible parts for its pieces and a boom. With five rocks four of these run in the
// same frame, and the audio source of each boom is muted.
void RockyGameComponent::_explode(engine::GameObject* rock) {
    if (auto* body = rock->getComponent<engine::Rigidbody2D>()) body->setBodyType(engine::RigidbodyType2D::Static);
    if (engine::GameObject* boom = GameSceneTools::instantiate("Templates/GameEngine/GameUI/Rocky/Boom", rock->transform())) {
        if (auto* source = boom->getComponent<engine::AudioSource>()) source->mute = true;
    }
    if (engine::GameObject* pieces = childOf(rock, "RockPieces")) pieces->setActive(true);
    for (const char* part : {"Fill", "Word", "Glow"}) {
        if (engine::GameObject* shown = childOf(rock, part)) shown->setActive(false);
    }
}

void RockyGameComponent::GameComplete() {
    if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(FSMRockyStateInit::descNameID);
    FSMRockyStateInit::no_words = 0;
    FSMRockyComponent* flow = FSMRockyComponent::find();
    // The player may have gone back during the delay, so Exit is not requested a second time.
    if (flow && flow->currentState() != FSMRockyStates::Exit) flow->controller().stateChange(FSMRockyStates::Exit);
}

void RockyGameComponent::_setBodies(bool dynamic, bool simulated) {
    for (auto* body : gameObject()->getComponentsInChildren<engine::Rigidbody2D>(true)) {
        body->setBodyType(dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Static);
        body->setSimulated(simulated);
    }
}

// Works in two steps on resume: the bodies are simulated again at once but stay static, and 0.1 s
// later they turn dynamic and input opens.
void RockyGameComponent::onPause(const GamePauseEvent& e) {
    _setBodies(false, !e.pause);
    if (e.pause) {
        input_active = false;
        // Without this, pausing again within 0.1 s of a resume would let the pending call set the
        // rocks moving during the pause.
        cancelInvoke("Resume");
        return;
    }
    engine::Ref<RockyGameComponent> self(this);
    invoke("Resume", 0.1, [self] {
        RockyGameComponent* game = self.get();
        if (!game || game->rock_selected.get()) return;
        game->input_active = true;
        game->_setBodies(true, true);
    });
}

// Runs as a coroutine for about 0.5 s. The sprite and label may be destroyed between steps, so
// they are held as references and tested again after each wait.
engine::Step FlashingRock(engine::Ref<engine::SpriteRenderer> fill, engine::Ref<engine::TextMesh> word, engine::Color own,
                          engine::Color signal) {
    for (const engine::Color& colour : {own, signal, own, signal, own}) {
        if (engine::SpriteRenderer* shown = fill.get()) shown->color = colour;
        co_await engine::seconds(kFlashStep);
    }
    engine::SpriteRenderer* shown = fill.get();
    if (!shown) co_return;
    // The signal colour also picks the ending: green stays on the right rock, while a wrong one
    // gets its own colour back and a grey label.
    if (signal == kGreen) {
        shown->color = kGreen;
    } else {
        shown->color = own;
        if (engine::TextMesh* label = word.get()) label->color = kGreyLabel;
    }
}

// Drifting rocks.

float RockyComponent::getRandomPosition(float max) {
    // Works on a copy, so shuffling leaves the table's own order alone. The table must hold at
    // least one value, as one is read without a check.
    std::vector<float> values(table.begin(), table.end());
    Shuffle::random(values);
    const float value = values[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(values.size())))];
    // Moves the midpoint 0.5 to zero and stretches the result by max: with max = 4, a table value
    // of 0.75 gives 2, 0.5 gives 0 and 0 gives -4.
    return (value - 0.5f) * 2 * max;
}

void RockyComponent::Start() {
    drift();
    engine::Ref<RockyComponent> self(this);
    // The first call above acts at once; the repeats follow after 0.3 s and then every 0.5 s.
    invokeRepeating("Drift", 0.3, 0.5, [self] {
        if (RockyComponent* rock = self.get()) rock->drift();
    });
}

void RockyComponent::drift() {
    // Gravity is global, so each rock's drift replaces the direction for all of them and the
    // latest call counts. Rocks still differ through their own gravity scale, which can be
    // negative and send them the opposite way.
    engine::Physics2D::setGravity({getRandomPosition(forceX), getRandomPosition(forceY)});
    // A negative mainForce opens a range, -3 giving -3 to 3, while a positive one gives the same
    // value at both ends.
    const float low = std::min(std::abs(mainForce), mainForce), high = std::max(std::abs(mainForce), mainForce);
    if (auto* body = gameObject()->getComponent<engine::Rigidbody2D>()) {
        body->setGravityScale(getRandomPosition(Shuffle::random(low, high, 100)));
    }
}

void RockyComponent::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    countBang += 1;
    // Counts hits and acts on each one that reaches rockBreak; were that 3, hits 3, 6 and 9 would
    // chip the rock.
    if (countBang < rockBreak) return;
    countBang = 0;
    const int32_t k = Shuffle::random(0, 4);
    // With k from 0 to 3, both 0 and 3 fall through to the small rock, so it comes up half the
    // time.
    const char* piece = k == 1 ? "RockPiece1" : k == 2 ? "RockPiece0" : "SmallRock";
    if (engine::GameObject* made = GameSceneTools::instantiate(std::string("Templates/GameEngine/GameUI/Rocky/") + piece, transform())) {
        const float s = Shuffle::random(0.1f, 0.3f, 20);
        made->transform()->setLocalScale({s, s, s});
    }
    Boom();
}

void RockyComponent::Boom() {
    const auto j = static_cast<float>(Shuffle::random(-2, 2));
    engine::GameObject* scene = engine::GameObject::findWithTag("3DGame");
    // Hung under the scene, not the rock, so the smoke stays put while the rock drifts on.
    engine::GameObject* smoke = GameSceneTools::instantiate("Templates/GameEngine/GameUI/Rocky/SmBoom", scene ? scene->transform() : nullptr);
    if (!smoke) return;
    // One number serves both axes, so the smoke shifts along a diagonal.
    smoke->transform()->setPosition(transform()->position() + engine::Vector3{j, j, 0});
    const float s = Shuffle::random(0.1f, 0.2f, 20);
    smoke->transform()->setLocalScale({s, s, s});
}

// Walls.

void RockyBoundaryAdjusterComponent::init() {
    // Falls back to a height of 5 and an aspect of 9:16 when the camera or panel cannot be
    // measured, which gives a width of 2.8125.
    if (!cameraSize(height)) height = 5;
    if (!panelAspect(currentAspect)) currentAspect = 9.0f / 16.0f;
    currentWidth = height * currentAspect;
    // Read by the flow component right after init.
    updatedWidth = currentWidth;
    updateSize();
}

void RockyBoundaryAdjusterComponent::updateSize() { fitEdges(currentWidth); }

// Start panel and small pieces.

void RockyIntroComponent::Start() {
    const std::pair<engine::GameObject*, const char*> texts[] = {
        {subText1.get(), "GWordRockIntroText1"}, {subText2.get(), "GWordRockIntroText2"}, {prompt.get(), "GWordRockIntroPrompt"}};
    for (const auto& [object, id] : texts) {
        // A missing object or text component is passed over, and the other texts are still filled.
        if (auto* text = componentOf<engine::Text>(object)) text->setText(DataDefsManager::instance().text(id));
    }
}

void RockPiecesDirectionComponent::Start() {
    // A piece that is not found keeps its entry, so the indexes still line up with the speeds in
    // Update.
    for (const char* name : {"Meteor (s1)-01", "Meteor (s2)-01", "Meteor (s3)-01"}) _pieces.emplace_back(childOf(gameObject(), name));
}

void RockPiecesDirectionComponent::Update() {
    // Units per second, paired with the pieces by position: after half a second the first has
    // moved by (-20, 20). A further piece needs a speed here too, or the loop reads past the
    // array.
    const engine::Vector3 speeds[] = {{-40, 40, 0}, {-10, -40, 0}, {40, 40, 0}};
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    for (size_t i = 0; i < _pieces.size(); ++i) {
        // In the pieces' own units: the template sizes them within the rock.
        if (engine::GameObject* piece = _pieces[i].get()) piece->transform()->setLocalPosition(piece->transform()->localPosition() + speeds[i] * dt);
    }
}

// Removes the whole object with its pieces once it leaves the view.
void RockPiecesDirectionComponent::OnBecameInvisible() { engine::destroy(gameObject()); }

void DestroySmoke::Start() {
    engine::Ref<engine::GameObject> self(gameObject());
    // Smoke lives for half a second; the reference guards against its being destroyed earlier by
    // other means.
    invoke("Remove", 0.5, [self] {
        if (engine::GameObject* object = self.get()) engine::destroy(object);
    });
}

void RockEntryCollisionComponent::Start() {
    // Turns the edge into a solid wall that rocks bounce against instead of passing through.
    if (auto* edge = gameObject()->getComponent<engine::EdgeCollider2D>()) edge->setIsTrigger(false);
}

void SatelliteComponent::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    const engine::Vector3 at = transform()->localPosition();
    // Moves up and to the right at 1 / delay units per second, so a delay of 4 gives 0.25 on each
    // axis. The delay must not be 0, and z is put back to 0 every frame.
    transform()->setLocalPosition({at.x + dt / delay, at.y + dt / delay, 0});
}
