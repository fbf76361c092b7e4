/*
 * Moves a row of dominoes past the centre line and turns one tap into a win or a loss. Each domino
 * shifts itself by a shared static speed, while VevadComponent picks the tapped domino and
 * compares its two target words with those on the top and bottom pieces. Either result gathers the
 * row, paints and flashes the domino, adjusts the game time and, a second later, asks the flow to
 * exit. Speed and the input flags are static and outlive a round, so both Start methods set them
 * again.
 */
#include "app/games/arcade/vevad/VevadComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/vevad/FSMVevad.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr engine::Color kRightInside{0.10980392f, 0.7647059f, 0.30588236f, 1};
constexpr engine::Color kRightCrease{0.36078432f, 0.9019608f, 0.5254902f, 1};
constexpr engine::Color kWrongInside{0.7647059f, 0.105882354f, 0.105882354f, 1};
constexpr engine::Color kWrongCrease{0.56078434f, 0.105882354f, 0.105882354f, 1};

void paint(engine::GameObject* domino, engine::Color inside, engine::Color crease) {
    for (auto [name, colour] : {std::pair{"ShapeInside", inside}, std::pair{"crease", crease}}) {
        engine::GameObject* part = GameSceneTools::child(domino, name);
        if (auto* sprite = part ? part->getComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colour;
    }
}

// A missing piece, or one without a text mesh, reads as an empty string, so callers can compare
// words without a null check.
std::string shownBy(engine::GameObject* piece) {
    auto* text = piece ? piece->getComponentInChildren<engine::TextMesh>(true) : nullptr;
    return text ? text->text : "";
}

}  // namespace

// The row.

float DomSpeed::rowSpeed() {
    // The minus sign sends the row to the left. Round speed 2 gives -(2 + 1) = -3 units a second;
    // without an engine the round speed counts as 0 and the row still moves, at -1.
    GameEngine* engine = GameEngine::Instance();
    return -static_cast<float>((engine ? engine->round_speed : 0) + 1);
}

// _settle leaves the shared speed at 0, so the dominoes of a new round must set it again or the
// row would stand still.
void DomSpeed::Start() { speed = rowSpeed(); }

void DomSpeed::Update() {
    // A stopped row has gathered round the decided domino: its positions are no longer the row's.
    if (speed == 0) return;
    engine::Vector3 local = transform()->localPosition();
    local.x += speed * static_cast<float>(engine::Time::deltaTime());
    // Off the left end, round to the right end again.
    if (local.x < -30) local.x = 37.7f;
    transform()->setLocalPosition(local);
}

// The tap.

VevadComponent* VevadComponent::find() { return engine::GameObject::findObjectOfType<VevadComponent>(); }

void VevadComponent::Start() {
    topObj = engine::GameObject::find("DominoTop(Clone)");
    bottomObj = engine::GameObject::find("DominoBottom(Clone)");
    invoke("GameCam", 0.3, [this] {
        engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
        gameCam = camera ? camera->getComponent<engine::Camera>() : nullptr;
    });
    FSMVevadStatePlay::gamePlaying = true;
    top = bottom = "";
    linked = false;
    // OnTriggerEnter compares against these stored words, which stay empty until this call runs.
    // _judge reads the pieces afresh, so a tap does not depend on it.
    invoke("Checks", 0.5, [this] {
        bottom = shownBy(bottomObj.get());
        top = shownBy(topObj.get());
    });
    input_active = false;
}

void VevadComponent::Update() {
    timer += static_cast<float>(engine::Time::deltaTime());
    // During the first half second a press picks nothing: target keeps its old value, and with no
    // target Update returns below.
    if (timer > 0.5f) gameStarted = true;
    engine::Vector2 at;
    if (input_active || !ArcadeTap::pressed(at)) return;
    if (gameStarted) target = ArcadeTap::pick(at);
    engine::GameObject* tapped = target.get();
    if (!tapped || !tapped->compareTag("dom")) return;
    _judge(tapped);
}

void VevadComponent::_judge(engine::GameObject* domino) {
    auto* pair = domino->getComponent<DomSpeed>();
    if (!pair) return;
    // Both flags are set before either result runs. _decided keeps the trigger from replacing the
    // domino references, and input_active keeps Update from judging a second tap.
    _decided = true;
    input_active = true;
    correctDom = domino;
    // Each half must match in its own place: with "A" on the top piece and "B" on the bottom one,
    // a domino holding "A" then "B" wins and one holding "B" then "A" loses.
    if (shownBy(topObj.get()) == pair->trgWord1 && shownBy(bottomObj.get()) == pair->trgWord2) {
        if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(pair->wordID);
        _win();
    } else {
        incorrectDom = domino;
        _lose();
    }
}

void VevadComponent::_settle(engine::GameObject* domino, const char* sound) {
    // The row gathers round the decided domino, which comes to the centre line.
    for (engine::GameObject* other : engine::GameObject::findGameObjectsWithTag("dom")) {
        // The others become children before the domino moves, so its shift carries them along.
        if (other != domino) other->transform()->setParent(domino->transform(), true);
    }
    // The frame time is used as the share of x that remains, in a single step: at 0.02 s a domino
    // at x = 12 lands at 0.24. The clamp stops a frame longer than a second from pushing it
    // further out.
    const float t = std::clamp(static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
    engine::Vector3 position = domino->transform()->localPosition();
    position.x *= t;
    domino->transform()->setLocalPosition(position);
    if (UserDataManager::instance().canPlaySFX()) {
        GameSceneTools::instantiate("Audio/Games/Domino/dominoSound (1)", domino->transform()->parent());
    }
    DomSpeed::speed = 0;
    // The name is both the label of the delayed call and the choice of sound. Holding it as a
    // std::string makes the comparison one of content, not of pointers.
    invoke(sound, 0.4, [sound = std::string(sound)] {
        if (GameEngine* engine = GameEngine::Instance()) engine->playSound(sound == "CorrectSound" ? "GameCorrect" : "Incorrect");
    });
}

void VevadComponent::_win() {
    engine::GameObject* domino = correctDom.get();
    if (!domino) return;
    _settle(domino, "CorrectSound");
    paint(domino, kRightInside, kRightCrease);
    startStep(_flash(domino, true));
    if (GameEngine* engine = GameEngine::Instance()) {
        const GameData& tuning = FSMVevadStateInit::game_data;
        engine->addTime(static_cast<float>(tuning.correct));
        engine->current_max_score = tuning.points;
        engine->updateScore();
        engine->sendGameRoundCompleteEvent(static_cast<float>(tuning.points));
    }
    // The flash lasts 0.125 s plus five steps of 0.125 s, 0.75 s in all, so its final colours are
    // showing before the round ends here.
    invoke("GameComplete", 1, [this] { _gameComplete(); });
}

void VevadComponent::_lose() {
    engine::GameObject* domino = incorrectDom.get();
    if (!domino) return;
    _settle(domino, "IncorrectSound");
    paint(domino, kWrongInside, kWrongCrease);
    FSMVevadStatePlay::gamePlaying = false;
    if (GameEngine* engine = GameEngine::Instance()) engine->removeTime(static_cast<float>(FSMVevadStateInit::game_data.incorrect));
    startStep(_flash(domino, false));
    invoke("GameComplete", 1, [this] { _gameComplete(); });
}

// The domino is looked up again after each wait, since it may be destroyed meanwhile; painting is
// then skipped. Steps 0, 2 and 4 put the flashing colour inside, while steps 1 and 3 and the last
// paint put the base colour there.
engine::Step VevadComponent::_flash(engine::Ref<engine::GameObject> domino, bool right) {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    const engine::Color flashing = (right ? colours.gameFlashingGreen : colours.gameFlashingRed).toColor();
    const engine::Color base = (right ? colours.gameBaseGreen : colours.gameBaseRed).toColor();
    co_await engine::seconds(0.125);
    for (int32_t step = 0; step < 5; ++step) {
        if (engine::GameObject* shown = domino.get()) {
            if (step % 2 == 0) {
                paint(shown, flashing, base);
            } else {
                paint(shown, base, flashing);
            }
        }
        co_await engine::seconds(0.125);
    }
    if (engine::GameObject* shown = domino.get()) paint(shown, base, flashing);
}

void VevadComponent::_gameComplete() {
    input_active = true;
    if (FSMVevadComponent* flow = FSMVevadComponent::find()) flow->controller().stateChange(ArcadeStates::Exit);
}

void VevadComponent::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    auto* pair = object && object->compareTag("dom") ? object->getComponent<DomSpeed>() : nullptr;
    // Until a tap, the latest domino to enter the zone sets one of the two references and clears
    // the other. Afterwards they belong to the tapped domino, and the gathering row must not
    // change them.
    if (!pair || _decided) return;
    linked = pair->trgWord1 == top && pair->trgWord2 == bottom;
    correctDom = linked ? object : nullptr;
    incorrectDom = linked ? nullptr : object;
}
