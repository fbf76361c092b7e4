/*
 * Runs one turn of Toothy, from fetching three words to asking for the score. The component enters
 * Initialise, whose state loads the tuning, lays the first word's letters and some letters of the
 * other two over the monster's teeth, and starts listening for pauses. ToothyTapTeeth then judges
 * the pulls, using the answer, game data and score kept in static members here, and calls finish.
 * That moves the flow to Complete, which undoes the listener and the text binding and asks for the
 * score. Statics outlive a turn, so they are reset on entry or exit.
 */
#include "app/games/arcade/toothy/FSMToothyGame.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/toothy/ToothyTeeth.h"
#include "app/games/arcade/toothy/ToothyTemplates.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/StringUtil.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;
using engine::text::Utf16;

namespace {

constexpr int32_t kGameId = 17;
constexpr const char* kScreen = "ToothyGame2D(Clone)";
constexpr const char* kScene = "ToothyGame(Clone)";

// Adding and removing both go through this function, so the two callbacks are made from the same
// object, method and name and the removal can find what was added.
EventsDispatcher::Callback<GamePauseEvent> pauseListener(FSMToothyPause* pause) {
    return EventsDispatcher::Callback<GamePauseEvent>(pause, &FSMToothyPause::onPause, "onPause");
}

std::u16string upperUnits(const std::string& text) {
    return Utf16::fromUtf8(engine::text::CaseMapping::toUpperInvariant(text));
}

// Needs a pool that is not empty, and relies on Shuffle::random leaving out its upper bound, so
// that the index stays below the size.
char16_t poolLetter(const std::u16string& pool) {
    return pool[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(pool.size())))];
}

// Shows a tooth's letter, or makes it a broken stump that cannot be pulled.
void setTooth(engine::GameObject* tooth, const std::u16string& letter, bool broken) {
    if (!tooth) return;
    if (auto* text = tooth->getComponent<engine::TextMesh>()) {
        // The empty text matters beyond looks: ToothyTapTeeth joins the texts of the remaining
        // teeth, and a stump has to add nothing to that word.
        text->text = broken ? "" : Utf16::toUtf8(letter);
        text->setEnabled(!broken);  // a stump carries no letter
    }
    // Written for both cases, so a tooth that was a stump before becomes tappable again.
    if (auto* collider = tooth->getComponent<engine::BoxCollider>()) collider->setEnabled(!broken);
    if (auto* sprite = tooth->getComponent<engine::SpriteRenderer>()) {
        sprite->sprite = ToothyPictures::tooth(broken);
    }
}

std::vector<engine::GameObject*> teethOf(engine::GameObject* row) {
    std::vector<engine::GameObject*> teeth;
    if (!row) return teeth;
    // The children's order is taken as the column order; MonsterPlan pairs the two rows by this
    // index.
    for (engine::Transform* child : row->transform()->children()) teeth.push_back(child->gameObject());
    return teeth;
}

}  // namespace

std::shared_ptr<FSMToothyGameController::State> FSMToothyGameController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMToothyGameStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMToothyGameStatePlay>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMToothyGameStateComplete>(this, statePrevious);
        case EnumStates::Pause: return nullptr;
    }
    return nullptr;
}

// Keeps what follows the last blank, so "der Hund" becomes "Hund". Trimming comes first, because
// with "Hund " the last blank would be at the end and the result would be empty. A word without
// blanks, or an empty one, comes back as it is.
std::string FSMToothyGameStateInit::FixGapsInWord(const std::string& dirtyWord) {
    // Blanks around the word are no part of it.
    const std::u16string units = Utf16::fromUtf8(StringUtil::trim(dirtyWord));
    const size_t cut = units.find_last_of(u' ');
    return Utf16::toUtf8(cut == std::u16string::npos ? units : units.substr(cut + 1));
}

std::string FSMToothyGameStateInit::MuddleWord(const std::string& crappyWord) {
    const std::u16string units = Utf16::fromUtf8(crappyWord);
    const size_t quarter = units.size() / 4;
    std::u16string muddled = units.substr(quarter, quarter) + units.substr(0, quarter) + units.substr(2 * quarter, quarter) +
                             units.substr(3 * quarter, quarter);
    return FixGapsInWord(Utf16::toUtf8(muddled));
}

// Leaves room for the whole answer: a length of 5 draws from 0 to at most 3, and 3 + 5 still fits
// the eight columns. An answer of 8 fills the mouth and has to start at 0; lengths outside 2 to 7
// do so as well.
int32_t FSMToothyGameStateInit::startColumn(int32_t length) {
    return length >= 2 && length <= 7 ? Shuffle::random(0, maxAnswer - length) : 0;
}

// Needs a pool of at least as many units as there are columns, which MonsterPlan checks. With the
// answer CAT, start 2, eight columns, speed 0 and `chooserIsA` true throughout, columns 0 and 1
// hold filler in both rows, columns 2 to 4 hold C, A and T in row a facing stumps, and columns 5
// to 7 are stumps in both rows.
std::vector<ToothyColumn> FSMToothyGameStateInit::plan(const std::u16string& answer, const std::u16string& pool,
                                                       const std::vector<bool>& chooserIsA, int32_t start,
                                                       int32_t roundSpeed) {
    const auto columns = static_cast<int32_t>(chooserIsA.size());
    const auto length = static_cast<int32_t>(answer.size());
    std::vector<ToothyColumn> mouth(static_cast<size_t>(columns));
    for (int32_t j = 0; j < columns; ++j) {
        ToothyColumn& column = mouth[static_cast<size_t>(j)];
        column.chooserIsA = chooserIsA[static_cast<size_t>(j)];
        // The filler reverses the pool at every tooth: columns alternate between its two ends.
        const size_t at = (columns + j) % 2 == 0 ? static_cast<size_t>(j) : pool.size() - 1 - static_cast<size_t>(j);
        // Both rows get the same filler letter. Columns before `start` keep it, since the next
        // loop begins at the answer.
        column.a = column.b = pool.substr(at, 1);
    }
    // Below speed 2 some teeth are stumps, which leaves fewer to pull. From 2 on no tooth is
    // broken, and the learner has to clear more letters.
    const bool fast = roundSpeed >= 2;
    for (int32_t i = 0; start + i < columns; ++i) {
        ToothyColumn& column = mouth[static_cast<size_t>(start + i)];
        const auto random = [&] { return std::u16string(1, poolLetter(pool)); };
        column.brokenA = column.brokenB = false;
        if (i < length) {
            const std::u16string letter = answer.substr(static_cast<size_t>(i), 1);
            if (column.chooserIsA) {
                column.a = letter;
                if (fast) {
                    column.b = random();
                } else {
                    column.brokenB = true;
                }
            } else {
                // With the answer in row b, row a gets a random letter at either speed, so this
                // column always has one tooth to pull.
                column.b = letter;
                column.a = random();
            }
        } else if (fast) {
            column.a = random();
            column.b = column.chooserIsA ? random() : column.a;
        } else if (column.chooserIsA) {
            column.brokenA = column.brokenB = true;
        } else {
            column.brokenA = true;
            column.b = random();
        }
        // A broken tooth still holds the filler letter from the first loop, so it is emptied here.
        if (column.brokenA) column.a.clear();
        if (column.brokenB) column.b.clear();
    }
    return mouth;
}

// These members are static and would otherwise carry the last turn's words and score into this
// one. The game data has to be loaded here, before start reads its game type and ToothyTapTeeth
// its points and times.
void FSMToothyGameStateInit::awake() {
    toothyData.clear();
    totalScore = 0;
    game_data = GameData::load("Games/ToothyGame");
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                               static_cast<float>(game_data.text_pos_max));
    }
}

void FSMToothyGameStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(kGameId);
    toothyData = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    Shuffle::random(toothyData);
    // The answer and the two words of the letter pool.
    if (static_cast<int32_t>(toothyData.size()) < 3) {
        engine->complete();
        return;
    }
    if (engine::Text* word = GameSceneTools::descriptionText("Text (1)")) word->setText(toothyData[0]->sourceWord);
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GToothyDesc", GameSceneTools::gameTextEvents());
    // The scene is shown before _fitToScreen and MonsterPlan, which both look up its objects by
    // name.
    SceneTap::showScene(kScreen);
    _fitToScreen();
    if (!MonsterPlan()) {
        // The description was bound above, and this exit does not pass through the Complete state
        // here, so the binding is released by hand.
        GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
        engine->complete();
        return;
    }
    if (engine::GameObject* monster = engine::GameObject::find("Monster")) {
        if (auto* animator = monster->getComponent<engine::Animator>()) {
            const float speeds[] = {1.3f, 1.4f, 1.5f, 1.8f};
            // Speeds 0 to 3 pick from the table and anything outside it gets 2.0. The monster's
            // closing check arrives as an animation event, so a higher speed leaves less time for
            // pulling.
            animator->speed = engine->round_speed >= 0 && engine->round_speed <= 3 ? speeds[engine->round_speed] : 2.0f;
        }
    }
    FSMToothyPause* pause = FSMToothyPause::Instance();
    if (pause && engine->event_dispatcher) engine->event_dispatcher->listenerAdd(pauseListener(pause));
    GameSceneTools::showDescriptionIcon(kScreen, toothyData[0]->iconURL);
}

bool FSMToothyGameStateInit::MonsterPlan() {
    const std::u16string answer = upperUnits(FixGapsInWord(toothyData[0]->targetWord));
    const std::string u = FixGapsInWord(toothyData[1]->targetWord);
    const std::string v = FixGapsInWord(toothyData[2]->targetWord);
    // Repeats the two words to get enough letters: CAT and DOG as entries 1 and 2 give
    // DOGCATCATDOGCATCAT, 18 units. Two words of one letter give just 6, too few for eight
    // columns, and the check below refuses them.
    const std::u16string pool = upperUnits(FixGapsInWord(v + u + u + v + u + u));

    engine::GameObject* monster = engine::GameObject::find("Monster");
    auto* teeth = monster ? monster->getComponent<ToothyTapTeeth>() : nullptr;
    const std::vector<engine::GameObject*> rowA = teethOf(teeth ? teeth->rowA() : nullptr);
    const std::vector<engine::GameObject*> rowB = teethOf(teeth ? teeth->rowB() : nullptr);
    // A column needs a tooth in both rows, so surplus teeth of the longer row are left untouched.
    const size_t columns = std::min(rowA.size(), rowB.size());
    // A mouth that cannot hold the answer, or a pool that cannot fill every column, is no game.
    if (answer.empty() || static_cast<int32_t>(answer.size()) > maxAnswer || columns == 0 || pool.size() < columns) {
        return false;
    }
    // ToothyTapTeeth::Awake empties this, so it has to be set after the monster has woken; an
    // answer set earlier would be lost.
    ToothyTapTeeth::realAnswer = Utf16::toUtf8(answer);
    std::vector<bool> chooser;
    // Two draws from 0 and 1 are equal half the time, so either row is as likely to hold a
    // column's answer letter.
    for (size_t j = 0; j < columns; ++j) chooser.push_back(Shuffle::random(0, 2) == Shuffle::random(0, 2));
    const auto mouth = plan(answer, pool, chooser, startColumn(static_cast<int32_t>(answer.size())),
                            GameEngine::Instance()->round_speed);
    for (size_t j = 0; j < columns; ++j) {
        const ToothyColumn& column = mouth[j];
        setTooth(rowA[j], column.a, column.brokenA);
        setTooth(rowB[j], column.b, column.brokenB);
        // The two teeth of a column get opposite values, so exactly one of them is marked true.
        if (auto* tooth = rowA[j]->getComponent<ToothyRemoveTheToothTheWholeTooth>()) tooth->binaryLetterChoice = column.chooserIsA;
        if (auto* tooth = rowB[j]->getComponent<ToothyRemoveTheToothTheWholeTooth>()) tooth->binaryLetterChoice = !column.chooserIsA;
    }
    return true;
}

void FSMToothyGameStateInit::_fitToScreen() {
    engine::GameObject* scene = engine::GameObject::find(kScene);
    engine::GameObject* object = engine::GameObject::findWithTag("3DGameCamera");
    auto* camera = object ? object->getComponent<engine::Camera>() : nullptr;
    if (!scene || !camera) return;
    const float r = camera->aspect();
    float scale = 0;
    // The tests run from wide to narrow and a later one overrides an earlier one, so their order
    // matters: an aspect of 0.7 gives 0.65, 0.6 gives 0.85 and 0.46 gives 0.65 again. From 0.75 up
    // the scale stays 0 and the scene is left as it is.
    if (r < 0.75f) scale = 0.65f;
    if (r < 0.67f) scale = 0.85f;
    if (r < 0.49f) scale = 0.65f;
    if (scale > 0) scene->transform()->setLocalScale({scale, scale, scale});
}

void FSMToothyGameStateComplete::awake() {
    // Taps are ignored while this static flag is set, so it is cleared before the next turn.
    ToothyRemoveTheToothTheWholeTooth::answered = false;
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    GameEngine* engine = GameEngine::Instance();
    FSMToothyPause* pause = FSMToothyPause::Instance();
    if (!engine || !pause || !engine->event_dispatcher || engine->event_dispatcher->eventsCount() == 0) return;
    engine->event_dispatcher->listenerRemove(pauseListener(pause));
}

void FSMToothyGameStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMToothyGameComponent* FSMToothyGameComponent::find() { return engine::GameObject::findObjectOfType<FSMToothyGameComponent>(); }

void FSMToothyGameComponent::finish() {
    // The mouth's result and a back action can both ask; the turn ends once.
    if (currentState() == FSMToothyGameStates::Complete) return;
    controller().stateChange(FSMToothyGameStates::Complete);
}

void FSMToothyGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMToothyGameStates::Initialise);
}

void FSMToothyGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Complete is the last state, so the controller is torn down once the change is reported,
    // after the base class has handled the event.
    if (eventData.stateCurrent == FSMToothyGameStates::Complete) controller().destroy();
}

// Takes the monster's speed at the start, so that a resume has a value to restore.
void FSMToothyPause::Start() {
    engine::GameObject* monster = engine::GameObject::find("Monster");
    if (auto* animator = monster ? monster->getComponent<engine::Animator>() : nullptr) pauseSpeed = animator->speed;
}

void FSMToothyPause::onPause(const GamePauseEvent& e) {
    engine::GameObject* monster = engine::GameObject::find("Monster");
    auto* animator = monster ? monster->getComponent<engine::Animator>() : nullptr;
    // Set before the animator is checked, so taps stop even when there is no monster to freeze.
    ToothyTapTeeth::paused = e.pause;
    if (!animator) return;
    if (e.pause) {
        // The speed set by the round is the one to come back to.
        pauseSpeed = animator->speed;
        // Speed 0 also holds back the animation events, so the mouth cannot reach its closing
        // check during a pause.
        animator->speed = 0;
    } else {
        animator->speed = pauseSpeed;
    }
}
