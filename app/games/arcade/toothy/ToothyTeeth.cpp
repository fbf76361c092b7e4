/*
 * Judges a turn of Toothy by the letters that remain in the monster's mouth. A tap starts a
 * tooth's pull animation, which ends by destroying the tooth, and a short delay later the
 * remaining letters are compared with realAnswer. The closing mouth brings a last check through an
 * animation event, and two teeth that meet end the turn as wrong. The static flag `answered` is
 * shared by these paths, so the first result stands, and finishLater then hands the turn back to
 * the flow.
 */
#include "app/games/arcade/toothy/ToothyTeeth.h"

#include <algorithm>
#include <charconv>

#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/toothy/FSMToothyGame.h"
#include "app/games/engine/GameEngine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;
using Init = FSMToothyGameStateInit;

namespace {

// The check after a pull waits for the pull animation to take the tooth out.
constexpr double kCheckDelay = 0.4;
// Gives the raised colliders time to report facing teeth before the letters are compared.
constexpr double kCloseCheckDelay = 0.2;
constexpr double kEndDelay = 3;
constexpr double kFacingEndDelay = 2;
// A height in the tooth's local space, given to the lower checks' colliders so that they can reach
// the teeth of the other row.
constexpr float kRaisedColliderY = 6.25f;

// Accepts a name just when the whole of it is a number: "12" gives 12, while "12b", an empty name
// and a number too large for 32 bits give 0.
int32_t nameValue(const std::string& name) {
    int32_t value = 0;
    const auto result = std::from_chars(name.data(), name.data() + name.size(), value);
    return result.ec == std::errc() && result.ptr == name.data() + name.size() ? value : 0;
}

void finishLater(engine::Component* owner, double delay) {
    owner->invoke("Complete", delay, [] {
        // The flow is looked up when the delay ends, because it may be gone by then. The wait
        // belongs to `owner`, which therefore has to live that long.
        if (FSMToothyGameComponent* flow = FSMToothyGameComponent::find()) flow->finish();
    });
}

// Goes from the object to its child number `child` and returns that jaw's second child, or null
// when either is absent. Reordering the monster's children would break this.
engine::GameObject* grandchild(engine::GameObject* object, int32_t child) {
    if (!object || object->transform()->childCount() <= child) return nullptr;
    engine::Transform* jaw = object->transform()->children()[static_cast<size_t>(child)];
    return jaw->childCount() > 1 ? jaw->children()[1]->gameObject() : nullptr;
}

}  // namespace

// Clears what the previous turn left in the static members. MonsterPlan fills in realAnswer after
// this.
void ToothyTapTeeth::Awake() {
    cantClose = false;
    paused = false;
    realAnswer = "";
    ToothyRemoveTheToothTheWholeTooth::answered = false;
}

void ToothyTapTeeth::Start() {
    engine::Ref<ToothyTapTeeth> self(this);
    invoke("GameCam", 0.3, [self] {
        if (ToothyTapTeeth* teeth = self.get()) teeth->GameCam();
    });
}

void ToothyTapTeeth::GameCam() { gameCam = SceneTap::gameCamera(); }

engine::GameObject* ToothyTapTeeth::rowA() const { return grandchild(gameObject(), 0); }
engine::GameObject* ToothyTapTeeth::rowB() const { return grandchild(gameObject(), 1); }

engine::Animator* ToothyTapTeeth::_animator() const { return gameObject()->getComponent<engine::Animator>(); }

std::string ToothyTapTeeth::upperAnswer() { return engine::text::CaseMapping::toUpperInvariant(realAnswer); }

void ToothyTapTeeth::Update() {
    // Once a result is set, later taps are dropped, so no pull can start during the wait before
    // the turn ends.
    if (paused || ToothyRemoveTheToothTheWholeTooth::answered) return;
    const auto pointer = SceneTap::pointerDown();
    if (!pointer) return;
    engine::GameObject* hit = ReturnClickedObject(*pointer);
    target = hit;
    if (!hit || hit->tag != "tooth") return;
    if (auto* animator = hit->getComponent<engine::Animator>()) animator->setBool("wiggleIt", true);
    // Switched off at once, so the same tooth cannot be tapped again while it is still wiggling.
    if (auto* collider = hit->getComponent<engine::BoxCollider>()) collider->setEnabled(false);
    engine::Ref<ToothyTapTeeth> self(this);
    invoke("CheckWhatsLeft", kCheckDelay, [self] {
        if (ToothyTapTeeth* teeth = self.get()) teeth->CheckWhatsLeft();
    });
}

engine::GameObject* ToothyTapTeeth::ReturnClickedObject(engine::Vector2 pointer) { return SceneTap::pick3D(pointer); }

std::vector<std::string> ToothyTapTeeth::teethLeft() const {
    std::vector<engine::GameObject*> teeth;
    for (engine::GameObject* row : {rowA(), rowB()}) {
        if (!row) continue;
        for (engine::Transform* child : row->transform()->children()) {
            // A pulled tooth can still be listed under its row after destroy was called, and its
            // letter must no longer count.
            if (!child->gameObject()->isDestroyed()) teeth.push_back(child->gameObject());
        }
    }
    // Merges both rows into one reading order by the numbers in the names: teeth 1 and 3 of one
    // row and 2 of the other read 1, 2, 3. Equal numbers, and names that are no number and count
    // as 0, keep row A before row B.
    std::stable_sort(teeth.begin(), teeth.end(), [](engine::GameObject* a, engine::GameObject* b) {
        return nameValue(a->name) < nameValue(b->name);
    });
    std::vector<std::string> texts;
    for (engine::GameObject* tooth : teeth) {
        auto* text = tooth->getComponent<engine::TextMesh>();
        texts.push_back(text ? text->text : "");
    }
    return texts;
}

// Walks the teeth once and takes the answer's letters in order, skipping the others. For CAT, the
// teeth C, X, A, T give "CAT"; with the A pulled, C, X, T give just "C", because the search still
// waits for the A. A result shorter than the answer means a needed letter is gone.
std::string ToothyTapTeeth::CheckingForIncorrectChoice(const std::vector<std::string>& checkingCurrentTeeth,
                                                       const std::vector<std::string>& answerString) {
    std::string matched;
    size_t next = 0;
    for (const std::string& text : checkingCurrentTeeth) {
        if (next >= answerString.size()) break;
        if (text == answerString[next]) {
            matched += text;
            next += 1;
        }
    }
    return matched;
}

void ToothyTapTeeth::CheckWhatsLeft() {
    const std::vector<std::string> left = teethLeft();
    const std::u16string units = Utf16::fromUtf8(upperAnswer());
    std::vector<std::string> letters;
    // Split into UTF-16 units, because the plan gives a tooth one unit of the answer.
    for (char16_t unit : units) letters.push_back(Utf16::toUtf8(std::u16string(1, unit)));
    // Extra letters are fine at this point; the turn is lost as soon as the answer can no longer
    // be spelled, without waiting for the mouth to close.
    if (CheckingForIncorrectChoice(left, letters) != upperAnswer()) {
        if (!ToothyRemoveTheToothTheWholeTooth::answered) _wrong("teethCantClose");
        return;
    }
    DoWeHaveAnAnswer(left);
}

bool ToothyTapTeeth::DoWeHaveAnAnswer(const std::vector<std::string>& checkingCurrentTeeth) {
    std::string all;
    for (const std::string& text : checkingCurrentTeeth) all += text;
    // Here nothing but the answer may be left. Stumps have empty texts and do not count against
    // it; a mouth with extra letters simply plays on.
    if (all != upperAnswer()) return false;
    _right();
    return true;
}

void ToothyTapTeeth::_right() {
    // A result already decided (a wrong pull, facing teeth) is not overturned.
    if (ToothyRemoveTheToothTheWholeTooth::answered) return;
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    const GameData& tuning = Init::game_data;
    engine->addTime(static_cast<float>(tuning.correct));
    // Added before the round event below, which sends the new total.
    Init::totalScore += tuning.points;
    engine->current_max_score = tuning.points;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(Init::totalScore));
    if (engine::Animator* animator = _animator()) animator->setBool("correct", true);
    engine->playSound("GameCorrect");
    GameComplete();
}

// Does not look at `answered` itself; both callers check it first, so that time is taken off once.
void ToothyTapTeeth::_wrong(const char* animatorBool) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->removeTime(static_cast<float>(Init::game_data.incorrect));
    if (engine::Animator* animator = _animator()) animator->setBool(animatorBool, true);
    engine->playSound("Incorrect");
    GameComplete();
}

void ToothyTapTeeth::OnAnimationEvent(const std::string& name) {
    if (name == "EndGameCheck") EndGameCheck();
}

void ToothyTapTeeth::EndGameCheck() {
    // The colliders have to be raised before the wait starts, so that OnTriggerEnter can set
    // cantClose in the meantime.
    CanMouthClose();
    engine::Ref<ToothyTapTeeth> self(this);
    invoke("DelayCheckLetters", kCloseCheckDelay, [self] {
        if (ToothyTapTeeth* teeth = self.get()) teeth->DelayCheckLetters();
    });
}

void ToothyTapTeeth::CanMouthClose() {
    engine::GameObject* row = rowB();
    if (!row) return;
    for (engine::Transform* child : row->transform()->children()) {
        if (auto* collider = child->gameObject()->getComponent<engine::BoxCollider>()) {
            const engine::Vector3 centre = collider->center();
            collider->setCenter({centre.x, kRaisedColliderY, centre.z});
        }
    }
}

void ToothyTapTeeth::DelayCheckLetters() {
    // Facing teeth have already ended the turn, with their own sound and time penalty.
    if (cantClose) return;
    CheckAnswer(PreparingAnswer());
}

std::vector<std::string> ToothyTapTeeth::PreparingAnswer() { return teethLeft(); }

void ToothyTapTeeth::CheckAnswer(const std::vector<std::string>& totalTeeth) {
    std::string all;
    for (const std::string& text : totalTeeth) all += text;
    // Stricter than the check after a pull: with C, X, A, T left for CAT the turn could go on
    // before, but once the mouth closes the extra X makes it wrong.
    if (all == upperAnswer()) {
        _right();
    } else if (!ToothyRemoveTheToothTheWholeTooth::answered) {
        _wrong("incorrect");
    }
}

void ToothyTapTeeth::GameComplete() {
    if (engine::GameObject* row = rowB()) {
        for (engine::Transform* child : row->transform()->children()) {
            if (auto* collider = child->gameObject()->getComponent<engine::BoxCollider>()) collider->setEnabled(false);
        }
    }
    // Blocks further taps and results during the three seconds before the flow moves to Complete.
    ToothyRemoveTheToothTheWholeTooth::answered = true;
    finishLater(this, kEndDelay);
}

void ToothyRemoveTheToothTheWholeTooth::Start() { answered = false; }

void ToothyRemoveTheToothTheWholeTooth::OnAnimationEvent(const std::string& name) {
    if (name == "HideTheTooth") HideTheTooth();
}

// Called from the end of the pull animation; from then on teethLeft leaves this tooth out.
void ToothyRemoveTheToothTheWholeTooth::HideTheTooth() { engine::destroy(gameObject()); }

void ToothyRemoveTheToothTheWholeTooth::OnTriggerEnter(engine::Collider* other) {
    // Both teeth of a meeting pair can get this call. The first one sets the two static flags
    // below, so the second returns here and time is taken off once.
    if (!other || other->gameObject()->tag != "tooth" || answered || ToothyTapTeeth::cantClose) return;
    answered = true;
    // Tells DelayCheckLetters to skip its comparison, as the turn is already lost.
    ToothyTapTeeth::cantClose = true;
    if (engine::GameObject* monster = engine::GameObject::find("Monster")) {
        if (auto* animator = monster->getComponent<engine::Animator>()) animator->setBool("teethCantClose", true);
    }
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->playSound("Incorrect");
        engine->removeTime(static_cast<float>(FSMToothyGameStateInit::game_data.incorrect));
    }
    // The flow outlives a tooth; the monster carries the wait.
    engine::GameObject* monster = engine::GameObject::find("Monster");
    finishLater(monster ? static_cast<engine::Component*>(monster->getComponent<ToothyTapTeeth>()) : this, kFacingEndDelay);
}
