/*
 * Sets up a Vururazi round and closes it. The Initialise state loads the tuning and a word,
 * chooses which letters go missing, and writes letters on the crates; the puzzle and the crates
 * then read the result from its static fields. Play has no logic of its own here, because the
 * crates judge the taps and ask for Exit. Since the static fields outlive the state, each start
 * clears them before it can fail or return early for want of words or crates.
 */
#include "app/games/arcade/vururazi/FSMVururazi.h"

#include <algorithm>
#include <numeric>

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/vururazi/VururaziCrates.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene3d/TextMesh.h"

namespace {

constexpr const char* kScreen = "VururaziGame2D_Mobile(Clone)";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::shared_ptr<FSMVururaziController::State> FSMVururaziController::_stateChange(EnumStates stateCurrent,
                                                                                 EnumStates statePrevious) {
    // Play and Cancel get the plain state, which adds no Vururazi behaviour. A value outside the
    // listed ones falls through to the null return.
    switch (stateCurrent) {
        case EnumStates::Intro:
            return std::make_shared<ArcadeStateIntro<FSMVururaziModel, FSMVururaziController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMVururaziStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMVururaziState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMVururaziStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMVururaziState>(this, statePrevious);
    }
    return nullptr;
}

int32_t FSMVururaziStateInit::gapCount(int32_t roundSpeed, int32_t letters, int32_t crates) {
    // The smallest of the three limits wins: round speed 3 allows two gaps, but a word with one
    // letter gets one, and no letters or no crates gives 0, which start() treats as unplayable.
    return std::min({roundSpeed >= 2 ? 2 : 1, letters, crates});
}

std::vector<size_t> FSMVururaziStateInit::letterCrates(int32_t crates) {
    // A negative count becomes an empty list. With five crates the shuffle might give 3, 0, 4, 1,
    // 2, of which 3, 0, 4 are kept; shuffling whole indices is what keeps the three different.
    std::vector<size_t> indices(static_cast<size_t>(std::max(crates, 0)));
    std::iota(indices.begin(), indices.end(), size_t{0});
    Shuffle::random(indices);
    indices.resize(std::min<size_t>(indices.size(), 3));
    return indices;
}

void FSMVururaziStateInit::start() {
    crateManager = engine::GameObject::find("crateManager");
    game_data = ArcadeSetUp::loadTuning("Games/VururaziGame");
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    // The world's gravity is shared: the crates fall as the engine's default says, whatever the
    // game before set.
    ArcadeSetUp::setGravity3D(engine::Physics::defaultGravity().y);
    // This state is cleared before words are requested, so a round that ends early leaves no gaps
    // or letters from the round before.
    counter = 0;
    questionWord.clear();
    gapPositions.clear();
    tmpStore1 = tmpStore2 = "";
    num = num1 = 0;
    correctLetter = correctLetterA = correctLetterB = correctAnswer = " ";
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    if (data.empty()) {
        _endAtOnce();
        return;
    }
    ArcadeSetUp::bindHelpPanel("GVururaziDesc", data[0]->sourceWord);
    model().wordID = data[0]->wordID;
    word = data[0]->targetWord;
    wordToLetters = WordPuzzle::characters(word);
    const std::vector<engine::GameObject*> crates = engine::GameObject::findGameObjectsWithTag("Crate");
    // Spaces are not counted, as they can never become gaps; "AB C" offers three letters, not
    // four.
    const auto letters = static_cast<int32_t>(std::count_if(wordToLetters.begin(), wordToLetters.end(),
                                                            [](const std::string& c) { return c != " "; }));
    const int32_t gaps = gapCount(engine->round_speed, letters, static_cast<int32_t>(crates.size()));
    // No letter to take out, or no crate to carry it: the round cannot be played.
    if (gaps == 0) {
        _endAtOnce();
        return;
    }
    // The gaps come first because _fillCrates reads the missing letters that _makeGaps stores in
    // tmpStore1 and tmpStore2.
    _makeGaps(gaps);
    _fillCrates(crates, gaps);
    ArcadeSetUp::showIcon(kScreen, data[0]->iconURL);
    ArcadeSetUp::render(kScreen);
}

void FSMVururaziStateInit::_makeGaps(int32_t gaps) {
    const auto length = static_cast<int32_t>(wordToLetters.size());
    const auto isLetter = [this](int32_t at) { return wordToLetters[static_cast<size_t>(at)] != " "; };
    // Drawing again until a letter comes up ends only because gapCount guarantees one letter for
    // the first gap and two for the second. Calling this with more gaps than letters would loop
    // forever.
    do {
        num = Shuffle::random(0, length);
    } while (!isLetter(num));
    correctLetter = correctLetterA = WordPuzzle::upper(wordToLetters[static_cast<size_t>(num)]);
    tmpStore1 = correctLetterA;
    gapPositions.push_back(static_cast<size_t>(num));
    if (gaps > 1) {
        do {
            num1 = Shuffle::random(0, length);
        } while (!isLetter(num1) || num1 == num);
        // The places must differ but the letters may not: in "GOOD", places 1 and 2 both give "O",
        // and each still counts as its own gap.
        correctLetterB = WordPuzzle::upper(wordToLetters[static_cast<size_t>(num1)]);
        tmpStore2 = correctLetterB;
        gapPositions.push_back(static_cast<size_t>(num1));
    }
    questionWord = word;
}

void FSMVururaziStateInit::_fillCrates(const std::vector<engine::GameObject*>& crates, int32_t gaps) {
    const std::vector<size_t> carriers = letterCrates(static_cast<int32_t>(crates.size()));
    const std::string alphabet = kAlphabet;
    for (size_t i = 0; i < crates.size(); ++i) {
        // Each crate starts with a random letter, which may happen to be a missing one. That crate
        // is then right as well, because _judge compares the letter shown and not the crate.
        std::string letter(1, alphabet[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(alphabet.size())))]);
        const auto carrier = std::find(carriers.begin(), carriers.end(), i);
        if (carrier != carriers.end()) {
            // The position in carriers decides the letter. With carriers 3, 0, 4 and two gaps,
            // crates 3 and 4 show the first letter and crate 0 the second; with one gap, crate 0
            // keeps its random letter.
            const auto which = carrier - carriers.begin();
            if (which != 1) letter = tmpStore1;
            if (which == 1 && gaps > 1) letter = tmpStore2;
        }
        if (auto* model = crates[i]->getComponent<CrateModel>(); model && model->text()) {
            TranslationTextUtil::setFont(model->text(), TranslationTextUtil::Type::Target, "");
            model->text()->text = letter;
        }
        // Pausing and the final fall both work on the children of crateManager, so a crate left
        // outside it would be missed by them.
        if (engine::GameObject* parent = crateManager.get()) crates[i]->transform()->setParent(parent->transform());
    }
}

void FSMVururaziStateInit::_endAtOnce() {
    ArcadeSetUp::releaseHelpPanel();
    // This completes the round directly in the engine instead of passing through Play and Exit,
    // and the help panel is released first because it may already be bound.
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

void FSMVururaziStateExit::awake() { ArcadeSetUp::releaseHelpPanel(); }

void FSMVururaziStateExit::start() {
    // The pause handler is detached before the score is counted, so it no longer reacts to pause
    // events from here on.
    if (FSMVururaziPause* pause = engine::GameObject::findObjectOfType<FSMVururaziPause>()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMVururaziComponent* FSMVururaziComponent::find() { return engine::GameObject::findObjectOfType<FSMVururaziComponent>(); }

void FSMVururaziPause::Start() { crateManager = engine::GameObject::find("crateManager"); }

void FSMVururaziPause::onPause(const GamePauseEvent& e) {
    if (engine::GameObject* hum = engine::GameObject::find("SpaceShipLOW")) {
        if (auto* source = hum->getComponent<engine::AudioSource>()) {
            source->setEnabled(!e.pause);
            if (!e.pause && UserDataManager::instance().canPlaySFX()) source->play();
        }
    }
    engine::GameObject* manager = crateManager.get();
    if (!manager) return;
    // The crates are switched one by one and the manager itself stays active, so the stored
    // reference still leads to them on resuming.
    for (engine::Transform* crate : manager->transform()->children()) crate->gameObject()->setActive(!e.pause);
}
