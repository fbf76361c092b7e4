/*
 * Puts letters on the blips, judges taps on them and animates the radar. The blips wait until the
 * set-up state has published its word, then get random letters, with the missing ones written over
 * one or two of them. A tap is judged in Update, which fills the puzzle label and colours the
 * result mark; the next Update sees the flags left by that tap, flashes the mark and schedules the
 * end of the game. The visible mark also locks out further taps. Delayed calls hold a Ref and
 * check it, since the component may be gone when they run.
 */
#include "app/games/arcade/radar/RadarGame.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/radar/FSMRadar.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/ui/TextComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;
using Round = FSMRadarStateInit;

namespace {

constexpr const char* kScreen = "RadarGame2D_Mobile(Clone)";
constexpr double kRoundEnd = 1.5;

// Follows the names given by the set-up state when it built the label. It looks the label up on
// every call and returns null when there is none, so callers must check.
TextComponent* puzzleLabel() {
    engine::GameObject* screen = engine::GameObject::find(kScreen);
    engine::GameObject* label = GameSceneTools::child(screen, "Puzzle Word/Letter Clump/Letters");
    return label ? label->getComponent<TextComponent>() : nullptr;
}

bool radarInPlay() {
    FSMRadarComponent* flow = FSMRadarComponent::find();
    return flow && flow->currentState() == FSMRadarStates::Play;
}

std::string upper(std::string_view text) { return engine::text::CaseMapping::toUpperInvariant(text); }

}  // namespace

// Blips.

void RadarComponent::Start() {
    engine::Ref<RadarComponent> self(this);
    invoke("placeLetters", 0.5, [self] {
        if (RadarComponent* radar = self.get()) radar->placeLetters();
    });
}

// Fills every blip with a random letter first and then overwrites the chosen slots; the other
// order could wipe out a missing letter. A random letter may equal a missing one, and as taps are
// judged by letter, that blip counts too.
void RadarComponent::placeLetters() {
    // The set-up may still be on its way on a slow first frame.
    if (Round::word.empty()) {
        engine::Ref<RadarComponent> self(this);
        invoke("placeLetters", 0.1, [self] {
            if (RadarComponent* radar = self.get()) radar->placeLetters();
        });
        return;
    }
    // Three different slots are drawn whatever the mode: one gap uses ran00, two gaps use ran01
    // and ran02. Were the last two equal, the second letter would replace the first and the word
    // could become impossible to finish.
    do {
        ran00 = Shuffle::random(0, 10);
        ran01 = Shuffle::random(0, 10);
        ran02 = Shuffle::random(0, 10);
    } while (ran00 == ran01 || ran00 == ran02 || ran01 == ran02);
    letters.clear();
    for (engine::GameObject* blip : engine::GameObject::findGameObjectsWithTag("letter")) letters.emplace_back(blip);
    auto show = [this](int32_t index, const std::string& letter) {
        // Slots are drawn without looking at how many blips were found, so an index past the end
        // is skipped.
        if (index >= static_cast<int32_t>(letters.size())) return;
        engine::GameObject* blip = letters[static_cast<size_t>(index)].get();
        if (auto* text = blip ? blip->getComponent<engine::TextMesh>() : nullptr) text->text = letter;
    };
    const auto count = static_cast<int32_t>(alphabet.size());
    for (int32_t i = 0; i < static_cast<int32_t>(letters.size()); ++i) {
        show(i, alphabet.substr(static_cast<size_t>(Shuffle::random(0, count)), 1));
    }
    if (Round::easy) {
        show(ran00, Round::tmpStore);
    } else {
        show(ran01, Round::correctLetterA);
        show(ran02, Round::correctLetterB);
    }
}

// Taps and scoring.

void RadarDetection::Awake() {
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) {
        if (!UserDataManager::instance().canPlaySFX()) source->setEnabled(false);
    }
}

// The mark has to start inactive, because a visible mark blocks taps.
void RadarDetection::Start() {
    verdict = false;
    playersAnswer.clear();
    radarGamePlatform = "RadarGame_Mobile(Clone)";
    if (engine::Transform* mark = transform()->find("endingColour")) {
        endingColour = mark->gameObject();
        mark->gameObject()->setActive(false);
        if (engine::Transform* answer = transform()->find("Answer")) answer->gameObject()->setActive(false);
    }
    engine::Ref<RadarDetection> self(this);
    invoke("GameCam", 0.3, [self] {
        if (RadarDetection* detection = self.get()) detection->gameCam = SceneTap::gameCamera();
    });
}

bool RadarDetection::_markShown() const {
    engine::GameObject* mark = endingColour.get();
    return mark && mark->activeSelf();
}

// Handles the outcome of an earlier tap before looking for a new one. Each flag is cleared as it
// is seen, so one outcome starts one flash and one delayed end.
void RadarDetection::Update() {
    engine::Ref<RadarDetection> self(this);
    auto endLater = [&] {
        invoke("GameComplete", kRoundEnd, [self] {
            if (RadarDetection* detection = self.get()) detection->GameComplete();
        });
    };
    if (verdict) {
        verdict = false;
        startStep(GameOver(endingColour.get()));
        endLater();
    }
    // Both gaps of a two-gap word are filled. _checkAnswer() has coloured the mark by now, and
    // GameOver() takes right or wrong from that colour.
    if (num1Complete && num2Complete) {
        num1Complete = num2Complete = false;
        startStep(GameOver(endingColour.get()));
        endLater();
    }
    const auto pointer = SceneTap::pointerDown();
    if (!pointer || !input_active || _markShown() || !radarInPlay()) return;
    engine::GameObject* blip = ReturnClickedObject(*pointer);
    auto* text = blip ? blip->getComponent<engine::TextMesh>() : nullptr;
    // A blip whose letter has not come yet is not an answer.
    if (!text || text->text.empty()) return;
    target = blip;
    _judge(blip, text->text);
}

engine::GameObject* RadarDetection::ReturnClickedObject(engine::Vector2 pointer) { return SceneTap::pick3D(pointer); }

// With one gap, any judged tap settles the round. With two, a right letter fills its own gap and
// play goes on until both are found, while a wrong letter ends the round at once.
void RadarDetection::_judge(engine::GameObject* blip, const std::string& letter) {
    // The label is read at the first judged tap, and from then on this copy collects the filled
    // letters.
    if (questionChar.empty()) {
        if (TextComponent* label = puzzleLabel()) questionChar = Utf16::fromUtf8(label->BaseText());
    }
    playersAnswer = letter;
    if (Round::easy) {
        if (letter == Round::correctLetter) {
            GainMarks();
            _fillGap(letter, true);
        } else {
            _fillGap(letter, false);
            LoseMarks();
        }
        return;
    }
    // The flags let equal letters fill both gaps: for "book" with both O's missing, the first O
    // takes num1 and the second falls through to num2. A flag must be set before _foundLetter(),
    // which tests both to decide whether to score.
    if (letter == Round::correctLetterA && !num1Complete) {
        num1Complete = true;
        _foundLetter(Round::num1, nullptr, letter);
        _checkAnswer();
        blip->setActive(false);
    } else if (letter == Round::correctLetterB && !num2Complete) {
        num2Complete = true;
        _foundLetter(Round::num2, blip, letter);
        _checkAnswer();
    } else {
        LoseMarks();
        _fillGap(letter, false);
    }
}

void RadarDetection::_foundLetter(int32_t index, engine::GameObject* blip, const std::string& letter) {
    const std::u16string units = Utf16::fromUtf8(letter);
    // The index was drawn for the word, and it fits here because the label shows one character,
    // letter or underscore, per unit of the word.
    if (index >= 0 && index < static_cast<int32_t>(questionChar.size()) && !units.empty()) {
        questionChar.replace(static_cast<size_t>(index), 1, units);
    }
    _showPuzzle();
    // Points come with the second letter; the first earns just the sound. GainMarks() plays that
    // same sound itself, hence the else.
    if (num1Complete && num2Complete) {
        GainMarks();
    } else if (GameEngine* engine = GameEngine::Instance()) {
        engine->playSound("GameCorrect");
    }
    if (blip) blip->setActive(false);
}

// Puts the tapped letter, right or wrong, into the leftmost gap: a wrong X turns "_A_" into "XA_".
// Setting `verdict` leaves the flash and the end of the game to the next Update.
void RadarDetection::_fillGap(const std::string& letter, bool right) {
    const size_t gap = questionChar.find(u'_');
    if (gap != std::u16string::npos) questionChar.replace(gap, 1, Utf16::fromUtf8(letter));
    _showPuzzle();
    _showMark(right ? rightBase() : wrongBase());
    verdict = true;
}

// Both sides are capitalised because the word keeps its own case while the label is in capitals.
// After one of two letters "CA_" does not match "CAT", so the mark stays hidden until the second.
void RadarDetection::_checkAnswer() {
    if (upper(Utf16::toUtf8(questionChar)) == upper(Utf16::toUtf8(Round::word))) _showMark(rightBase());
}

// Shows the mark together with the whole answer, which may be longer than the puzzle's last word,
// and hides the letters object.
void RadarDetection::_showMark(engine::Color colour) {
    if (engine::GameObject* mark = endingColour.get()) {
        if (auto* sprite = mark->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
        mark->setActive(true);
    }
    if (engine::GameObject* letters = engine::GameObject::find("AddLetters")) letters->setActive(false);
    if (engine::Transform* answer = transform()->find("Answer")) {
        if (auto* text = answer->gameObject()->getComponent<engine::TextMesh>()) text->text = Round::correctAnswer;
        answer->gameObject()->setActive(true);
    }
}

void RadarDetection::_showPuzzle() {
    if (TextComponent* label = puzzleLabel()) label->setText(Utf16::toUtf8(questionChar));
}

void RadarDetection::GainMarks() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    const GameData& tuning = Round::game_data;
    engine->addTime(static_cast<float>(tuning.correct));
    engine->playSound("GameCorrect");
    totalScore += tuning.points;
    engine->current_max_score = tuning.points;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
}

// A wrong tap costs time and leaves the score as it is.
void RadarDetection::LoseMarks() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->removeTime(static_cast<float>(Round::game_data.incorrect));
    engine->playSound("Incorrect");
}

void RadarDetection::GameComplete() {
    // A second delayed call does nothing, so the word sound and the change to Exit happen once.
    if (_ended) return;
    _ended = true;
    FSMRadarComponent* flow = FSMRadarComponent::find();
    if (!flow) return;
    // The word ID is read before the change to Exit, as the flow destroys its controller on that
    // state.
    if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(flow->controller().model().wordID);
    flow->controller().stateChange(FSMRadarStates::Exit);
}

// Flashes the mark six times at 0.09 seconds, about 0.54 in all, which fits inside the 1.5 seconds
// before the game ends. Without a sprite it stops early, and the end still comes because Update
// schedules it separately.
engine::Step RadarDetection::GameOver(engine::GameObject* mark) {
    verdict = false;
    auto* sprite = mark ? mark->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) co_return;
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    mark->transform()->setLocalScale({2.0042f, 2.0042f, -3});
    // Has to be read before the loop starts changing the colour.
    const bool right = sprite->color == rightBase();
    const engine::Color base = right ? rightBase() : wrongBase();
    const engine::Color flash = right ? rightFlash() : wrongFlash();
    for (const engine::Color& colour : {flash, base, flash, base, flash, base}) {
        // The sprite may be destroyed during a wait, so it is fetched again for each colour. The
        // list ends on the base colour, which is what stays visible.
        engine::SpriteRenderer* shown = ref.get();
        if (!shown) co_return;
        shown->color = colour;
        co_await engine::seconds(0.09);
    }
}

// Sweep, disc and squeeze.

float RadarRotation::speedFor(int32_t roundSpeed) {
    const float speed = static_cast<float>(roundSpeed) * 0.8f;
    return speed == 0 ? 1.0f : std::min(speed, 2.0f);
}

void RadarRotation::Start() {
    engine::Ref<RadarRotation> self(this);
    invoke("SetSpeed", 0.1, [self] {
        RadarRotation* sweep = self.get();
        GameEngine* engine = GameEngine::Instance();
        if (sweep && engine) sweep->gameSpeed = speedFor(engine->round_speed);
    });
}

void RadarRotation::Update() {
    // Scaling by frame time and 60 makes gameSpeed the turn per sixtieth of a second, whatever the
    // frame rate: 1.6 over a 0.02 second frame turns by 1.92. Until the delayed call in Start()
    // sets the speed, it is zero and the sweep stands still.
    transform()->rotate({0, 0, gameSpeed * static_cast<float>(engine::Time::deltaTime()) * 60});
}

void RadarMesh::Awake() {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = 1;
}

// Shrinks from 160 to 70 at 120 per second, which takes about 0.75 seconds. The last step may
// overshoot, so the size is set to 70 before the scale is written, and later calls return at once.
void Squeeze::FixedUpdate() {
    if (!squeezing) return;
    size -= 120 * static_cast<float>(engine::Time::fixedDeltaTime());
    if (size < 70) {
        squeezing = false;
        size = 70;
    }
    transform()->setLocalScale({size, size, 1200});
}
