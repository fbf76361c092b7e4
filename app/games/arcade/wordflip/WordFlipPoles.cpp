/*
 * Turns the poles, takes the taps on them and judges the pairs. A pole flips its own animator bool
 * on a repeating timer until it is selected. Update turns a click into a tapped pole, _tap toggles
 * its selection, and the second selected pole leads to _judge, which compares the two targets and
 * starts CorrectAnswer or InCorrectAnswer as a step spread over several frames. The selected and
 * ignore flags link the two components: they decide what is judged and when the turning stops.
 * Rail and board colours are state too, since Update and the final tally read them back.
 */
#include "app/games/arcade/wordflip/WordFlipPoles.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/wordflip/FSMWordFlip.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace {

engine::Renderer* rendererOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Renderer>() : nullptr;
}

// Only the upper bound is checked, so index must not be negative. A pole with too few children
// gives null, which rendererOf passes on and the colour helpers skip.
engine::GameObject* childAt(const WordFlipPoleProperties* pole, int32_t index) {
    engine::Transform* t = pole->transform();
    return index < t->childCount() ? t->children()[static_cast<size_t>(index)]->gameObject() : nullptr;
}

void setColliderEnabled(WordFlipPoleProperties* pole, bool enabled) {
    if (auto* collider = pole->getComponent<engine::Collider>()) collider->setEnabled(enabled);
}

int32_t roundSpeed() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->round_speed : 0;
}

}  // namespace

// Poles.

void WordFlipPoleProperties::Start() {
    // The animator's bool is named like the pole's object, so renaming the object before this runs
    // would leave the timer setting a parameter the controller lacks.
    boolName = gameObject()->name;
    // Adds to the animator's own speed: round speed 2 adds 2.5, while a missing engine counts as
    // round speed 0 and adds 0.5.
    if (auto* animator = getComponent<engine::Animator>()) animator->speed += static_cast<float>(roundSpeed()) + 0.5f;
    invoke("ForceStart", 0.5, [this] { ForceStart(); });
    invoke("DelayStart", 0.6, [this] { DelayStart(); });
}

void WordFlipPoleProperties::ForceStart() {
    // Twenty is even, so an unselected pole's turn0 goes from true back to true and the bool is
    // left on, which starts the first turn. An odd count would leave it off.
    for (int32_t i = 0; i < 20; ++i) RandomNumber();
}

void WordFlipPoleProperties::DelayStart() {
    const int32_t speed = roundSpeed();
    // Delay and interval are drawn separately for each pole, so the poles fall out of step. Round
    // speed moves the bounds: 1 and 3 at speed 0, 3 and 5 at speed 2.
    const auto first = static_cast<double>(Shuffle::random(speed + 1, speed + 3));
    const auto every = static_cast<double>(Shuffle::random(speed + 1, speed + 3));
    invokeRepeating("RandomNumber", first, every, [this] { RandomNumber(); });
}

void WordFlipPoleProperties::RandomNumber() {
    auto* animator = getComponent<engine::Animator>();
    if (selected) {
        // With the bool off, a turned pole swings on to its front and stays there. turn0 is left
        // alone, so flipping resumes from the same value once the pole is deselected.
        if (animator) animator->setBool(boolName, false);
        return;
    }
    turn0 = !turn0;
    if (animator) animator->setBool(boolName, turn0);
}

// The scene's taps.

void WordFlipComp::Start() {
    // The flag is static and a finished round leaves it false, so a new scene has to switch taps
    // on again.
    input_active = true;
    if (engine::Camera* camera = SceneView::camera()) gameCam = camera->gameObject();
}

void WordFlipComp::setHighlight(WordFlipPoleProperties* pole, engine::Color colour) {
    for (int32_t index : {1, 2}) {
        if (engine::Renderer* renderer = rendererOf(childAt(pole, index))) renderer->material()->color = colour;
    }
}

engine::Color WordFlipComp::highlightOf(const WordFlipPoleProperties* pole) {
    engine::Renderer* renderer = rendererOf(childAt(pole, 1));
    return renderer ? renderer->drawMaterial().color : engine::Color::white();
}

void WordFlipComp::setPoleColour(WordFlipPoleProperties* pole, engine::Color colour) {
    if (engine::Renderer* renderer = rendererOf(pole->gameObject())) renderer->material()->color = colour;
}

engine::Color WordFlipComp::poleColour(const WordFlipPoleProperties* pole) {
    engine::Renderer* renderer = rendererOf(pole->gameObject());
    return renderer ? renderer->drawMaterial().color : engine::Color::white();
}

void WordFlipComp::Update() {
    // At most one pole stays highlighted between frames: a pair is judged as its second pole is tapped.
    countingSigns = 0;
    for (engine::GameObject* sign : engine::GameObject::findGameObjectsWithTag("Sign")) {
        auto* pole = sign->getComponent<WordFlipPoleProperties>();
        if (!pole || highlightOf(pole) != kHighlight) continue;
        if (++countingSigns > 1) {
            setHighlight(pole, engine::Color::white());
            pole->selected = false;
            signCount = 0;
        }
    }
    // The highlight pass above runs even while input is off; only the taps stop here.
    if (!engine::Input::getMouseButtonDown(0) || !input_active) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* hit = ReturnClickedObject({pointer.x, pointer.y});
    target = hit;
    auto* pole = hit ? hit->getComponent<WordFlipPoleProperties>() : nullptr;
    if (pole) _tap(pole);
}

engine::GameObject* WordFlipComp::ReturnClickedObject(engine::Vector2 pointer) {
    engine::Collider* collider = SceneView::pick(pointer);
    return collider ? collider->gameObject() : nullptr;
}

void WordFlipComp::_tap(WordFlipPoleProperties* pole) {
    // Tapping a selected pole again takes the selection back, and the count is held at zero or
    // above.
    if (pole->selected || pole->ignore) {
        pole->selected = false;
        pole->ignore = false;
        setHighlight(pole, engine::Color::white());
        signCount = std::max(0, signCount - 1);
        return;
    }
    pole->selected = true;
    setHighlight(pole, kHighlight);
    if (++signCount < 2) return;
    // Reset before judging, so the next tap counts as the first of a new pair even while this pair
    // is still flashing.
    signCount = 0;
    _judge();
}

void WordFlipComp::_judge() {
    std::vector<WordFlipPoleProperties*> pair;
    for (WordFlipPoleProperties* sign : FSMWordFlipGameStateInit::signsInOrder()) {
        // A solved pole keeps selected set, so ignore is what keeps it out of later pairs.
        if (sign->selected && !sign->ignore) pair.push_back(sign);
        if (pair.size() == 2) break;
    }
    if (pair.size() < 2) return;
    if (pair[0]->target == pair[1]->target) {
        if (firedCorrect) return;
        firedCorrect = true;
        // The flag stays up until this zero-delay call clears it; a right pair judged before then
        // is dropped.
        invoke("TurnOffFiredCorrect", 0, [this] { TurnOffFiredCorrect(); });
        startStep(CorrectAnswer(pair[0], pair[1]));
        return;
    }
    if (firedIncorrect) return;
    firedIncorrect = true;
    invoke("TurnOffFiredIncorrect", 0, [this] { TurnOffFiredIncorrect(); });
    startStep(InCorrectAnswer(pair[0], pair[1]));
}

void WordFlipComp::GainMarks() {
    const GameData& tuning = FSMWordFlipGameStateInit::game_data;
    ArcadeScore::gain(static_cast<float>(tuning.correct), tuning.points, totalScore);
}

void WordFlipComp::LoseMarks() { ArcadeScore::lose(static_cast<float>(FSMWordFlipGameStateInit::game_data.incorrect)); }

engine::Step WordFlipComp::CorrectAnswer(WordFlipPoleProperties* a, WordFlipPoleProperties* b) {
    // The refs are checked after each wait because a pole may be gone by then; the raw pointers
    // are used only before the first wait.
    engine::Ref<WordFlipPoleProperties> first(a), second(b);
    if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(a->wordID);
    GainMarks();
    for (WordFlipPoleProperties* pole : {a, b}) {
        setColliderEnabled(pole, false);
        // selected stays true, so RandomNumber keeps holding the solved pole at its front.
        pole->ignore = true;
        setHighlight(pole, engine::Color::white());
    }
    const engine::Color green = Style::colour(&ColourDataDefs::gameBaseGreen);
    const engine::Color flash = Style::colour(&ColourDataDefs::gameFlashingGreen);
    // Six colours 0.125 s apart take 0.625 s. The last must be exactly the base green, because the
    // tally below compares colours.
    const engine::Color steps[] = {green, flash, green, green, green, green};
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) co_await engine::seconds(0.125);
        for (WordFlipPoleProperties* pole : {first.get(), second.get()}) {
            if (pole) setPoleColour(pole, steps[i]);
        }
    }
    correctTally = 0;
    for (WordFlipPoleProperties* sign : FSMWordFlipGameStateInit::signsInOrder()) {
        if (poleColour(sign) == green) ++correctTally;
    }
    if (correctTally <= 5) co_return;
    input_active = false;
    // Pairs solved close together can both count six green poles; gameOver lets only one of them
    // start the completion.
    if (gameOver) co_return;
    gameOver = true;
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    startStep(GameComplete());
}

engine::Step WordFlipComp::InCorrectAnswer(WordFlipPoleProperties* a, WordFlipPoleProperties* b) {
    engine::Ref<WordFlipPoleProperties> first(a), second(b);
    for (WordFlipPoleProperties* pole : {a, b}) {
        setColliderEnabled(pole, false);
        // Cleared before the flash, so the timers may turn both poles again while their colliders
        // are still off.
        pole->selected = false;
        pole->ignore = false;
    }
    LoseMarks();
    for (WordFlipPoleProperties* pole : {a, b}) setHighlight(pole, engine::Color::white());
    const engine::Color red = Style::colour(&ColourDataDefs::gameBaseRed);
    const engine::Color flash = Style::colour(&ColourDataDefs::gameFlashingRed);
    // Seven colours take 0.75 s and end on the colour the board is built with.
    const engine::Color steps[] = {red, flash, red, flash, red, flash, kAfterWrong};
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) co_await engine::seconds(0.125);
        for (WordFlipPoleProperties* pole : {first.get(), second.get()}) {
            if (pole) setPoleColour(pole, steps[i]);
        }
    }
    for (WordFlipPoleProperties* pole : {first.get(), second.get()}) {
        if (!pole) continue;
        pole->selected = false;
        pole->ignore = false;
        setColliderEnabled(pole, true);
    }
}

engine::Step WordFlipComp::GameComplete() {
    co_await engine::seconds(1);
    // The flow may be gone after the wait; then no state is changed.
    if (FSMWordFlipGameComponent* flow = FSMWordFlipGameComponent::find()) {
        flow->controller().stateChange(FSMWordFlipGameStates::Complete);
    }
}
