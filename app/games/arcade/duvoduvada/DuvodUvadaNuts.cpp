/*
 * Fires lettered nuts from a launcher on a timer that books itself anew, judges the nut under a
 * finger or the mouse, and opens the letter it was carrying in the puzzle word. The parts talk
 * through the static fields of the Init state: the word, its gaps and the missing letters have to
 * be set before CreatePuzzleWord starts, because its tiles are built once from them. A right nut
 * lowers missingLettersTally; at zero gameOver is set, which ends both launching and judging.
 * Right nuts burst into two halves, while wrong ones flash and fly on.
 */
#include "app/games/arcade/duvoduvada/DuvodUvadaNuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaTemplates.h"
#include "app/games/arcade/duvoduvada/FSMDuvodUvada.h"
#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using Init = FSMDuvodUvadaStateInit;

// The running copy of the screen carries the "(Clone)" suffix; the template itself is named
// without it.
constexpr const char* kScreen = "NuttyGame2D_Mobile(Clone)";
// New nuts and halves go in front of the scenery, behind the launcher and the panels.
constexpr int32_t kNutSiblingIndex = 7;

// Null when no such screen is in the scene, which _launchNut tests before it makes a nut.
engine::Transform* screen() {
    engine::GameObject* object = engine::GameObject::find(kScreen);
    return object ? object->transform() : nullptr;
}

// The launcher's aim: its up axis turned by `degrees` about z.
engine::Vector2 aimOf(float degrees) {
    // 0 degrees gives (0, 1), straight up; 90 gives (-1, 0), so positive angles lean left.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

// The puzzle word.

void CreatePuzzleWord::reveal(const std::string& letter) {
    // Open tiles keep an empty answerLetter, so a real letter matches hidden tiles only; two tiles
    // waiting for the same letter both open.
    for (NuttyLetterModel* tile : engine::GameObject::findObjectsOfType<NuttyLetterModel>()) {
        if (tile->answerLetter != letter) continue;
        if (auto* text = tile->getComponent<engine::Text>()) text->setText(tile->answerLetter);
    }
}

// The tiles hold the word's state and the label only mirrors them.
void CreatePuzzleWord::Start() {
    letters.clear();
    for (size_t i = 0; i < Init::puzzleLetters.size(); ++i) {
        engine::GameObject* tile = GameSceneTools::instantiate("Games/DuvodUvada/targetLetter", transform());
        auto* text = tile ? tile->getComponent<engine::Text>() : nullptr;
        if (!text) continue;
        tile->transform()->setLocalScale({1, 1, 1});
        tile->transform()->setLocalPosition({0, 0, 0});
        // The first entry of missingPositions waits for missingLetter01 and any other for
        // missingLetter02: with {1, 3}, tile 1 gets the first letter and tile 3 the second.
        const auto gap = std::find(Init::missingPositions.begin(), Init::missingPositions.end(), i);
        if (gap == Init::missingPositions.end()) {
            text->setText(Init::puzzleLetters[i]);
        } else {
            text->setText("_");
            tile->getComponent<NuttyLetterModel>()->answerLetter =
                gap == Init::missingPositions.begin() ? Init::missingLetter01 : Init::missingLetter02;
        }
        // The tile's own text is not drawn; it stays readable, and Update copies it into the
        // label.
        text->setEnabled(false);
        letters.emplace_back(text);
    }
}

// Rebuilt each frame, so reveal has only to change a tile's text. Tiles "k", "_", "t" join to "k _
// t " before upper is applied.
void CreatePuzzleWord::Update() {
    std::string shown;
    for (const auto& letter : letters) {
        if (engine::Text* text = letter.get()) shown += text->text() + " ";
    }
    if (auto* label = getComponent<engine::Text>()) label->setText(WordPuzzle::upper(shown));
}

// The launcher.

double NutLauncherComponent::launchInterval(int32_t roundSpeed) {
    // Speed 0 or below gives 1 s, 3 gives 0.7 s, and 5 or above stays at 0.5 s.
    return 1.0 - 0.1 * std::clamp(roundSpeed, 0, 5);
}

void NutLauncherComponent::Start() {
    // Read before the new gravity is set, so that OnDestroy can put it back.
    _previousGravity = engine::Physics2D::gravity();
    _gravitySet = true;
    engine::Physics2D::setGravity({1, -10});
    engine::Transform* parent = transform()->parent();
    auto* area = parent ? parent->gameObject()->rectTransform() : nullptr;
    // The slide reaches this far to each side of the centre: a parent 460 wide gives 200, a little
    // short of its edge at 230.
    ampHoz = area ? area->rect().width / 2.3f : 0;
    sun = engine::GameObject::find("sun");
    nutLauncher = engine::GameObject::find("nutLauncher");
    // The centre of the slide, from which _moveBackAndForth works out each position.
    tempPos = transform()->localPosition();
    nutPwr.clear();
    // Launch powers from 1500 to 1900 in steps of 25.
    for (int32_t i = 0; i < 17; ++i) nutPwr.push_back(1500 + 25 * static_cast<float>(i));
    invoke("LaunchNut", 0.3, [this] { _launchNut(); });
}

// The flag covers a launcher destroyed before its Start ran, when there is no saved gravity to
// restore.
void NutLauncherComponent::OnDestroy() {
    // The 2D gravity is every scene's: the next game finds it as it was.
    if (_gravitySet) engine::Physics2D::setGravity(_previousGravity);
}

void NutLauncherComponent::Update() {
    _lookAtTheSun();
    _moveBackAndForth();
}

// Turns towards the sun at no more than one radian (about 57.3 degrees) a second, so the aim lags
// behind rather than jumping.
void NutLauncherComponent::_lookAtTheSun() {
    engine::GameObject* target = sun.get();
    if (!target) return;
    const engine::Vector3 to = target->transform()->position() - transform()->position();
    // With the sun right on the launcher there is no direction to turn to.
    if (std::abs(to.x) < 1e-4f && std::abs(to.y) < 1e-4f) return;
    const float current = transform()->localEulerAngles().z;
    // The inverse of aimOf: a sun up and to the right by equal amounts gives -45.
    const float wanted = std::atan2(-to.x, to.y) * 180 / std::numbers::pi_v<float>;
    // Brings the difference into -180 to 180, so the launcher takes the short way round: from 350
    // to 10 is a turn of 20, not -340.
    float turn = std::remainder(wanted - current, 360.0f);
    const float most = static_cast<float>(engine::Time::deltaTime()) * 180 / std::numbers::pi_v<float>;
    turn = std::clamp(turn, -most, most);
    transform()->setLocalEulerAngles({0, 0, current + turn});
}

// Computed from the fixed centre and the total time, so rounding does not push the launcher off
// its track. At hozSpeed 3 a full swing takes about 2.1 s.
void NutLauncherComponent::_moveBackAndForth() {
    time += static_cast<float>(engine::Time::deltaTime());
    sineHoz = std::sin(time * hozSpeed);
    transform()->setLocalPosition({tempPos.x + ampHoz * sineHoz, tempPos.y, tempPos.z});
}

void NutLauncherComponent::_launchNut() {
    const auto& pool = SpareLettersModel::spareLetters;
    engine::GameObject* launcher = nutLauncher.get();
    engine::Transform* parent = screen();
    // Leaving here also ends the chain of launches, as the next one is booked only at the end of
    // this method.
    if (Init::gameOver || pool.empty() || !launcher || !parent) return;
    if (engine::GameObject* nut = GameSceneTools::instantiate("Games/DuvodUvada/nut", parent)) {
        nut->transform()->setLocalScale({2, 2, 1});
        nut->transform()->setPosition(launcher->transform()->position());
        const float angle = launcher->transform()->localEulerAngles().z;
        nut->transform()->setLocalEulerAngles({0, 0, angle});
        nut->transform()->setSiblingIndex(kNutSiblingIndex);
        // The index relies on Shuffle::random leaving out its upper bound, here and for the letter
        // below.
        const float power = nutPwr[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(nutPwr.size())))];
        if (auto* body = nut->getComponent<engine::Rigidbody2D>()) {
            body->addForce(aimOf(angle) * power, engine::ForceMode2D::Impulse);
        }
        if (engine::Text* text = GameSceneTools::textIn(nut)) {
            // Half size undoes the nut's scale of 2, so the letter is drawn at its own size.
            text->transform()->setLocalScale({0.5f, 0.5f, 1});
            text->setText(WordPuzzle::upper(pool[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(pool.size())))]));
            text->resizeTextForBestFit = true;
            text->resizeTextMaxSize = 50;
        }
    }
    GameEngine* engine = GameEngine::Instance();
    // Booked even if no nut could be made. The round speed is read at each launch, so a change
    // counts from the next interval on.
    invoke("LaunchNut", launchInterval(engine ? engine->round_speed : 0), [this] { _launchNut(); });
}

// A nut.

void NuttyPhysics::FixedUpdate() {
    // Spin and lifetime run on the physics step: 100 degrees a second, which makes 300 in the
    // nut's 3 s.
    const auto step = static_cast<float>(engine::Time::fixedDeltaTime());
    transform()->setLocalEulerAngles({0, 0, transform()->localEulerAngles().z + 100 * step});
    deathTimer += step;
    if (deathTimer >= 3) engine::destroy(gameObject());
}

// Looks at where a pointer is now, not at where it went down, so a finger dragged across a nut
// hits it.
void NuttyPhysics::Update() {
    if (alreadyChecked) return;
    std::vector<engine::Vector2> held;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) held.push_back(touch.position);
    }
    if (engine::Input::getMouseButton(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        held.push_back({mouse.x, mouse.y});
    }
    for (engine::Vector2 at : held) {
        // A wrong nut's picture stops catching rays, and a nut behind another is not under the finger.
        const auto hits = engine::UiSystem::raycastAll(at);
        if (!hits.empty() && hits.front().gameObject == gameObject()) {
            checkAnswer();
            // One judgement is enough, and a right nut has just been destroyed.
            return;
        }
    }
}

void NuttyPhysics::checkAnswer() {
    // Nothing counts while paused, after the word is complete, or once the round has been put away.
    if (Init::gamePaused || Init::gameOver || alreadyChecked || Init::missingLettersTally == 0) return;
    engine::Text* text = GameSceneTools::textIn(gameObject());
    const std::vector<std::string> shown = WordPuzzle::characters(text ? text->text() : "");
    // The nut's letter went through upper at launch, and the comparisons below are exact, so the
    // missing letters must be held in that same form.
    const std::string c = shown.empty() ? "" : shown.front();
    bool match = false;
    if (c == Init::missingLetter01 && !Init::missingLetter1Checked && !Init::donCheckLetter01) {
        Init::missingLetter1Checked = true;
        CreatePuzzleWord::reveal(c);
        Init::donCheckLetter02 = true;
        Init::missingLettersTally -= 1;
        match = true;
    }
    // A nut without text gives an empty c, which would equal an empty missingLetter02; the empty
    // test keeps that from counting as a find.
    if (!match && !Init::missingLetter02.empty() && c == Init::missingLetter02 && !Init::missingLetter2Checked &&
        !Init::donCheckLetter02) {
        Init::missingLetter2Checked = true;
        CreatePuzzleWord::reveal(c);
        Init::donCheckLetter01 = true;
        Init::missingLettersTally -= 1;
        match = true;
    }
    // Set for wrong nuts too, since they stay in flight and could be swiped again.
    alreadyChecked = true;
    if (!match) {
        _incorrect();
        return;
    }
    if (Init::missingLettersTally == 0) {
        if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(Init::completeAnswer);
        Init::gameOver = true;
    }
    _correct();
}

void NuttyPhysics::_correct() {
    ArcadeScore::gain(static_cast<float>(Init::game_data.correct), Init::game_data.points, Init::totalScore);
    engine::Transform* parent = screen();
    DestroyAudio::play("Games/DuvodUvada/CorrectNut", parent);
    for (const char* half : {"Games/DuvodUvada/r_nut", "Games/DuvodUvada/l_nut"}) {
        engine::GameObject* piece = GameSceneTools::instantiate(half, parent);
        if (!piece) continue;
        piece->transform()->setPosition(transform()->position());
        piece->transform()->setLocalScale({1, 1, 1});
        piece->transform()->setSiblingIndex(kNutSiblingIndex);
    }
    // The nut goes last, because the halves take their position from it.
    engine::destroy(gameObject());
}

// The nut is not removed here: it flashes and keeps falling until its 3 s are up.
void NuttyPhysics::_incorrect() {
    if (auto* image = getComponent<engine::Image>()) image->raycastTarget = false;
    ArcadeScore::lose(static_cast<float>(Init::game_data.incorrect));
    DestroyAudio::play("Games/DuvodUvada/IncorrectNut", screen());
    startStep(_redFlashingCoconut());
}

engine::Step NuttyPhysics::_redFlashingCoconut() {
    auto* image = getComponent<engine::Image>();
    if (!image) co_return;
    const auto red = duvodUvadaPicture("Games/DuvodUvada/Whole nut-01_red");
    const auto own = image->sprite;
    // Even turns are red and odd ones restore the nut's picture, so the eighth turn leaves it as
    // it was, after 1.2 s in all.
    for (int32_t flash = 0; flash < 8; ++flash) {
        image->sprite = flash % 2 == 0 ? red : own;
        co_await engine::seconds(0.15);
    }
}

// A half.

void NutPiece::Start() {
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        body->setGravityScale(static_cast<float>(Shuffle::random(150, 200)));
        body->setMass(6);
        // One strength for both axes, multiplied by a separate draw for each: c = 50 with draws of
        // -100 and 200 pushes by (-5000, 10000), and c = 0 gives no push.
        const auto c = static_cast<float>(Shuffle::random(0, 400));
        const engine::Vector2 push{static_cast<float>(Shuffle::random(-360, 360)) * c,
                                   static_cast<float>(Shuffle::random(-360, 360)) * c};
        body->addForce(push);
    }
}

void NutPiece::Update() {
    deathTimer += static_cast<float>(engine::Time::deltaTime());
    if (deathTimer > 2) engine::destroy(gameObject());
}
