#include "app/games/arcade/rozezuz/FSMRozezuz.h"

#include "app/framework/Shuffle.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/rozezuz/RozezuzPieces.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr const char* kScreen = "RozezuzGame2D_Mobile(Clone)";
constexpr const char* kScene = "RozezuzGame_Mobile(Clone)";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

FSMRozezuzPause* pauseOf() { return engine::GameObject::findObjectOfType<FSMRozezuzPause>(); }

// The hidden letter of gap `index`, or none when the word hides fewer.
const std::string* gapLetter(size_t index) {
    const auto& gaps = FSMRozezuzStateInit::puzzle.gaps;
    return index < gaps.size() ? &gaps[index].letter : nullptr;
}

}  // namespace

std::shared_ptr<FSMRozezuzController::State> FSMRozezuzController::_stateChange(EnumStates stateCurrent,
                                                                               EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<ArcadeStateIntro<FSMRozezuzModel, FSMRozezuzController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMRozezuzStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMRozezuzStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMRozezuzStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMRozezuzState>(this, statePrevious);
    }
    return nullptr;
}

void FSMRozezuzStateInit::awake() {
    if (FSMRozezuzPause* pause = pauseOf()) pause->attach();
    game_data = ArcadeSetUp::loadTuning("Games/RozezuzGame");
}

void FSMRozezuzStateInit::start() {
    counter = 0;
    puzzle = {};
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    // The tins fly on their own: the world's gravity is the engine's default for this game.
    ArcadeSetUp::setGravity3D(engine::Physics::defaultGravity().y);
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    if (!data.empty()) puzzle = RozezuzPuzzle::make(data[0]->targetWord, engine->round_speed);
    // No word, or a word with no letter to hide: the round cannot be won, and is skipped.
    if (puzzle.gaps.empty()) {
        engine->complete();
        return;
    }
    counter = static_cast<int32_t>(puzzle.gaps.size());
    model().wordID = data[0]->wordID;
    ArcadeSetUp::bindHelpPanel("GRozezuzDesc", data[0]->sourceWord);

    // Two of the three tins that carry the hidden letters may coincide, never all three.
    do {
        _k1 = Shuffle::random(0, rowLength);
        _k2 = Shuffle::random(0, rowLength);
        _k3 = Shuffle::random(0, rowLength);
    } while (_k1 == _k2 && _k2 == _k3);
    if (engine::GameObject* scene = engine::GameObject::find(kScene)) {
        _buildRow(scene->transform(), 2.26f, true);
        _buildRow(scene->transform(), -2.72f, false);
    }
    iconName = data[0]->iconURL;
    ArcadeSetUp::showIcon(kScreen, iconName);
    ArcadeSetUp::render(kScreen);
}

void FSMRozezuzStateInit::_buildRow(engine::Transform* scene, float y, bool top) {
    for (int32_t i = 0; i < rowLength; ++i) {
        engine::GameObject* tin = GameSceneTools::instantiate("Templates/GameEngine/GameUI/Rozezuz/Dabrel's little semi-01[211]", scene);
        if (!tin) return;
        std::string letter(1, kAlphabet[Shuffle::random(0, 26)]);
        // The top row carries the first and third hidden letters, the bottom row the first and
        // second: each hidden letter is on a tin.
        if (i == _k1) letter = *gapLetter(0);
        if (top && i == _k3 && gapLetter(2)) letter = *gapLetter(2);
        if (!top && i == _k2 && gapLetter(1)) letter = *gapLetter(1);
        if (engine::TextMesh* text = RozezuzTinComponent::letterText(tin)) {
            if (top) TranslationTextUtil::setFont(text, TranslationTextUtil::Type::Target, "");
            text->text = letter;
        }
        // The rows start left of the view and run 5 units apart.
        const engine::Vector3 at = tin->transform()->localPosition();
        tin->transform()->setLocalPosition({at.x + 5.0f * static_cast<float>(i + 1) - 11, y, at.z + 0.5f});
        (top ? tinCirclesTop : tinCirclesBottom).emplace_back(tin);
    }
}

void FSMRozezuzStateExit::awake() {
    if (FSMRozezuzPause* pause = pauseOf()) pause->detach();
    ArcadeSetUp::releaseHelpPanel();
}

void FSMRozezuzStateExit::start() {
    if (FSMRozezuzPause* pause = pauseOf()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMRozezuzComponent* FSMRozezuzComponent::find() { return engine::GameObject::findObjectOfType<FSMRozezuzComponent>(); }

void FSMRozezuzPause::onPause(const GamePauseEvent& e) {
    engine::GameObject* scene = engine::GameObject::find(kScene);
    if (auto* gun = scene ? scene->getComponent<GunShot>() : nullptr) gun->setEnabled(!e.pause);
    RozezuzHits::active_input = !e.pause;
}
