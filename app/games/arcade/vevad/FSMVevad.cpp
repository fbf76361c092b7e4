/*
 * Runs a round of Vevad as a chain of states. Initialise fetches words, lays out a row of dominoes
 * showing pairs of source words, and puts the target words of one randomly chosen domino on the
 * top and bottom pieces. Play then attaches the pause handler and runs the timer, while Exit
 * detaches it and scores. Words that cannot be used lead from Initialise to Cancel, which
 * completes the game without scoring. The tuning loaded in Initialise's awake has to be there
 * before its start, which reads the game type from it.
 */
#include "app/games/arcade/vevad/FSMVevad.h"

#include <set>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/vevad/VevadComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"

namespace {

constexpr const char* kScreen = "VevadGame2D_Mobile(Clone)";
constexpr const char* kScene = "VevadGame_Mobile(Clone)";
constexpr const char* kPieces = "Templates/GameEngine/GameUI/Vevad/";

using Text = TranslationTextUtil;

// Gives null both when the child is absent and when it has no TextMesh; show accepts that and does
// nothing.
engine::TextMesh* textOf(engine::GameObject* object, const std::string& child) {
    engine::GameObject* found = GameSceneTools::child(object, child);
    return found ? found->getComponent<engine::TextMesh>() : nullptr;
}

void show(engine::TextMesh* text, const std::string& value, Text::Type type) {
    if (!text) return;
    text->text = value;
    Text::setFont(text, type, "");
}

}  // namespace

// Builds a fresh state object for each change, so the members of Initialise, such as its words and
// dominoes, begin anew with every round. A value without a case gives null.
std::shared_ptr<FSMVevadController::State> FSMVevadController::_stateChange(EnumStates stateCurrent,
                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<ArcadeStateIntro<FSMVevadModel, FSMVevadController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMVevadStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMVevadStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMVevadStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMVevadStateCancel>(this, statePrevious);
    }
    return nullptr;
}

// Both limits allow 12 UTF-16 units, though written differently: a length of 12 passes on either
// side, 13 fails on either side.
bool FSMVevadStateInit::tooLong(const WordDataModel& word) {
    return engine::text::Utf16::length(word.targetWord) > 12 || engine::text::Utf16::length(word.sourceWord) >= 13;
}

// Compares the texts as getText prepares them, not the raw words, because _buildRow compares them
// in that form too. The 12 here must therefore equal words_width. An empty list gives 0 and fails.
bool FSMVevadStateInit::hasTwoTargets(const WordList& words) {
    std::set<std::string> targets;
    for (const auto& word : words) targets.insert(Text::getText(word->targetWord, 12, Text::Type::Target));
    return targets.size() >= 2;
}

void FSMVevadStateInit::awake() { game_data = ArcadeSetUp::loadTuning("Games/DominoGame"); }

// The engine is given its logic and game here as well, since start leaves before its own calls
// when it cancels.
void FSMVevadStateInit::_cancel() {
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->setLogic(game_data.game_type);
        engine->setGame(gameID);
    }
    cancel = true;
    change(ArcadeStates::Cancel);
}

void FSMVevadStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    // This flag is static, so a value left by an earlier round would otherwise carry over.
    VevadComponent::input_active = true;
    // Every pair shows two different target texts: without two of them no row can be made.
    if (!hasTwoTargets(data) || std::any_of(data.begin(), data.end(), [](const auto& word) { return tooLong(*word); })) {
        _cancel();
        return;
    }
    num1 = num2 = 0;
    // The zero-based place of the domino whose words become the ones to find; _buildRow compares
    // it with k - 1.
    tmpNum = Shuffle::random(0, no_words);
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    engine->enableTimer();
    ArcadeSetUp::setGravity3D(engine::Physics::defaultGravity().y);
    ArcadeSetUp::bindHelpPanel("GVevadDesc");
    engine::GameObject* scene = engine::GameObject::find(kScene);
    engine::GameObject* top = GameSceneTools::instantiate(std::string(kPieces) + "DominoTop");
    engine::GameObject* bottom = GameSceneTools::instantiate(std::string(kPieces) + "DominoBottom");
    engine::GameObject* strip = GameSceneTools::instantiate(std::string(kPieces) + "Strip");
    if (!scene || !top || !bottom || !strip) return;
    // Passing false keeps each piece's local position as it was, and the lifts added further down
    // build on that position.
    for (engine::GameObject* piece : {strip, bottom, top}) piece->transform()->setParent(scene->transform(), false);
    _buildRow(scene, top, bottom);
    ArcadeSetUp::render(kScreen);
    for (auto [piece, lift] : {std::pair{top, 11.19f}, std::pair{bottom, -15.0f}, std::pair{strip, 1.5f}}) {
        engine::Vector3 local = piece->transform()->localPosition();
        local.y += lift;
        piece->transform()->setLocalPosition(local);
    }
    change(ArcadeStates::Play);
}

// Fills the row from left to right and, on reaching tmpNum, labels the top and bottom pieces. It
// relies on the checks in start: the list is not empty, and two target texts differ, without which
// the drawing loop would never end.
void FSMVevadStateInit::_buildRow(engine::GameObject* scene, engine::GameObject* top, engine::GameObject* bottom) {
    const auto count = static_cast<int32_t>(data.size());
    for (int32_t k = 1; k <= no_words; ++k) {
        engine::GameObject* domino = GameSceneTools::instantiate(std::string(kPieces) + "DominoCentre");
        if (!domino) return;
        auto* pair = domino->getComponent<DomSpeed>();
        // Drawn until the two halves differ; two different target texts exist (checked above).
        do {
            // Used directly as an index, so the draw has to stay below count. Words are not
            // removed once drawn and may turn up again in other dominoes.
            num1 = Shuffle::random(0, count);
            pair->trgWord1 = Text::getText(data[static_cast<size_t>(num1)]->targetWord, words_width, Text::Type::Target);
            pair->srcWord1 = Text::getText(data[static_cast<size_t>(num1)]->sourceWord, words_width, Text::Type::Source);
            pair->wordID = data[static_cast<size_t>(num1)]->wordID;
            num2 = Shuffle::random(0, count);
            pair->trgWord2 = Text::getText(data[static_cast<size_t>(num2)]->targetWord, words_width, Text::Type::Target);
            pair->srcWord2 = Text::getText(data[static_cast<size_t>(num2)]->sourceWord, words_width, Text::Type::Source);
        } while (pair->trgWord1 == pair->trgWord2);
        // The domino shows the source words, while the target words go on the top and bottom
        // pieces; matching the two is the puzzle.
        show(textOf(domino, "word1"), pair->srcWord1, Text::Type::Source);
        show(textOf(domino, "word2"), pair->srcWord2, Text::Type::Source);
        dominos.emplace_back(domino);
        // The dominoes stand 6.8 apart, the row starting left of the centre.
        const engine::Vector3 p = domino->transform()->localPosition();
        domino->transform()->setParent(scene->transform(), false);
        // With a piece whose own position is 0, the first domino lands at 6.8 - 11 = -4.2, the
        // second at 2.6 and the tenth at 57.
        domino->transform()->setLocalPosition({2 * p.x + 6.8f * static_cast<float>(k) - 11, 2 * p.y + 1.5f, 2 * p.z});
        // Has to happen in this pass, while num1 and num2 still hold this domino's draw; the next
        // pass overwrites them.
        if (k - 1 == tmpNum) {
            show(textOf(top, "wordIncoming"), Text::getText(data[static_cast<size_t>(num1)]->targetWord, 12, Text::Type::Target),
                 Text::Type::Target);
            show(textOf(bottom, "wordIncoming"),
                 Text::getText(data[static_cast<size_t>(num2)]->targetWord, 12, Text::Type::Target), Text::Type::Target);
        }
    }
}

void FSMVevadStatePlay::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setGame(FSMVevadStateInit::gameID);
    // Pausing is hooked up only now, so the handler cannot start the row while it is still being
    // laid out.
    if (FSMVevadPause* pause = engine::GameObject::findObjectOfType<FSMVevadPause>()) pause->attach();
}

void FSMVevadStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

// Counterpart of the bindHelpPanel call in Initialise.
void FSMVevadStateExit::awake() { ArcadeSetUp::releaseHelpPanel(); }

void FSMVevadStateExit::start() {
    // Detached before scoring, so a pause during the count-up no longer reaches the row.
    if (FSMVevadPause* pause = engine::GameObject::findObjectOfType<FSMVevadPause>()) pause->detachAll();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

void FSMVevadStateCancel::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

FSMVevadComponent* FSMVevadComponent::find() { return engine::GameObject::findObjectOfType<FSMVevadComponent>(); }

void FSMVevadPause::onPause(const GamePauseEvent& e) {
    VevadComponent* game = VevadComponent::find();
    // A decided round keeps its stopped row and its closed taps.
    if (game && game->decided()) return;
    // Resuming asks for the row's speed anew instead of restoring a remembered one. The early
    // return above matters here: without it, resuming after the deciding tap would set the stopped
    // row moving again.
    speed = e.pause ? 0 : DomSpeed::rowSpeed();
    DomSpeed::speed = speed;
    VevadComponent::input_active = e.pause;
}
