/*
 * Runs a Divez round as a set of states. The init state asks for words, puts one fish per word in
 * the aquarium and builds the puzzle twice: as invisible pieces the judge compares with, and as
 * the visible word with gaps. The last word placed is the one to spell, and later steps read the
 * word, size and parts that _placeFish leaves in members, so the order of calls in start matters.
 * Afterwards update only waits for the judge's count, and the exit state calls the engine's
 * scoring. A pause handler hides the fish and silences the bubbles.
 */
#include "app/games/arcade/divez/FSMDivez.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/LetterClump.h"
#include "app/games/arcade/divez/DivezComponent.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/TextComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"
#include "engine/ui/LayoutGroup.h"

using engine::text::Utf16;

namespace {

constexpr const char* kScreen = "DivezGame2D_Mobile(Clone)";
constexpr const char* kScene = "DivezGame_Mobile(Clone)";
constexpr const char* kBubbles = "Games/Divez/BubbleSound";
// A piece this long needs the smaller font to fit on its fish.
constexpr int32_t kLongPiece = 5;
constexpr int32_t kLongPieceFontSize = 65;
constexpr int32_t kPuzzleFontSize = 52;

using Text = TranslationTextUtil;

engine::GameObject* screen() { return engine::GameObject::find(kScreen); }

// A housing of the puzzle's pieces across the top of the screen, its children centred side by side.
void makeHousing(const std::string& name, float spacing) {
    engine::GameObject* parent = screen();
    if (!parent) return;
    engine::GameObject* housing = engine::GameObject::createRect(name, parent->transform());
    auto* row = housing->addComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = spacing;
    GameScreenKit::anchor(housing, {0, 0.79f}, {1, 0.89f}, {0, 0}, {0, 0});
}

// A clump of the puzzle in its housing, its label in the puzzle's font.
TextComponent* makeClump(const std::string& name, const std::string& labelName, engine::Vector2 labelMin,
                         engine::Vector2 labelMax, const std::string& housing) {
    engine::GameObject* parent = GameSceneTools::child(screen(), housing);
    if (!parent) return nullptr;
    TextComponent* label = LetterClump::make(name, parent->transform(), labelName, labelMin, labelMax);
    label->font = engine::Resources::load<engine::Font>("Fonts/ProximaNova-Bold");
    label->overrideTargetFont();
    label->fontSize = kPuzzleFontSize;
    label->alignment = engine::TextAnchor::LowerCenter;
    label->resizeTextForBestFit = false;
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return label;
}

std::string join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    return joined;
}

void showPiece(engine::TextMesh* text, const std::string& piece) {
    // The smaller size is not set back here, so a text that once held a long piece stays at 65.
    // Length is counted in UTF-16 units: "abcd" keeps its size, "abcde" shrinks.
    if (Utf16::length(piece) >= kLongPiece) text->fontSize = kLongPieceFontSize;
    text->text = piece;
}

}  // namespace

std::shared_ptr<FSMDivezController::State> FSMDivezController::_stateChange(EnumStates stateCurrent,
                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<ArcadeStateIntro<FSMDivezModel, FSMDivezController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMDivezStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMDivezState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMDivezStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMDivezState>(this, statePrevious);
    }
    return nullptr;
}

// Fills parts with everything between spaces and returns the longest part for cutting. Empty parts
// are kept: "ab " gives "ab" and "", and an empty word gives one empty part, so parts always has
// an entry afterwards.
std::string FSMDivezStateInit::RemoveSpacing(const std::string& word, std::vector<std::string>& parts) {
    parts.clear();
    size_t from = 0;
    while (from <= word.size()) {
        const size_t end = std::min(word.find(' ', from), word.size());
        parts.push_back(word.substr(from, end - from));
        from = end + 1;
    }
    return ArcadeSetUp::longestPart(word);
}

std::vector<std::string> FSMDivezStateInit::TwoWordChop(int32_t size, const std::u16string& chars) {
    // An odd letter goes to the second piece: "abcdefg" has half 3 and gives "abc" and "defg".
    // Clamping keeps substr inside the word even if size and chars disagree.
    const auto half = static_cast<size_t>(std::max(size / 2, 0));
    return {Utf16::toUtf8(chars.substr(0, std::min(half, chars.size()))), Utf16::toUtf8(chars.substr(std::min(half, chars.size())))};
}

std::vector<std::string> FSMDivezStateInit::ThreeWordChop(int32_t size, const std::u16string& chars) {
    // The remainder goes to the last piece: 8 letters have third 2 and give 2, 2 and 4. Below 3
    // letters third is 0, so the first two pieces are empty and the last holds the whole word.
    const size_t third = std::min(static_cast<size_t>(std::max(size / 3, 0)), chars.size());
    const size_t second = std::min(2 * third, chars.size());
    return {Utf16::toUtf8(chars.substr(0, third)), Utf16::toUtf8(chars.substr(third, second - third)),
            Utf16::toUtf8(chars.substr(second))};
}

std::vector<std::string> FSMDivezStateInit::maskedPieces(const std::vector<std::string>& pieces, bool threePieceMode) {
    std::vector<std::string> shown = pieces;
    // Starting at 1 leaves the first piece readable: in three-piece mode "ab", "cd", "efgh" become
    // "ab", "__", "____". One underscore per UTF-16 unit keeps the length, on which fillPiece's
    // offsets rely.
    for (size_t i = 1; i < shown.size(); ++i) {
        if (!threePieceMode && i != static_cast<size_t>(DivezComponent::twoSplitSelection)) continue;
        shown[i] = std::string(static_cast<size_t>(Utf16::length(shown[i])), '_');
    }
    return shown;
}

void FSMDivezStateInit::awake() {
    // A round the countdown cut short leaves the judge's class-wide state behind.
    DivezComponent::count = 0;
    DivezComponent::gameOver = false;
    game_data = ArcadeSetUp::loadTuning("Games/DivezGame");
}

void FSMDivezStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    const bool threePieceMode = threePieces(engine->round_speed);
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    // Four fish need four words: without them the round cannot be built and the game is skipped.
    if (static_cast<int32_t>(data.size()) < no_words) {
        engine->complete();
        return;
    }
    // Negative spacing lets neighbouring clumps overlap, drawing the pieces closer together than
    // the clumps' own width allows.
    const float spacing = threePieceMode ? -320.0f : -410.0f;
    makeHousing("Puzzle Word", spacing);
    makeHousing("Visible Puzzle Words Parent", spacing);
    // Index 3 is the last of the four words, so its _placeFish call comes last and leaves this
    // word in the members the puzzle is built from.
    const WordDataModel& word = *data[3];
    ArcadeSetUp::bindHelpPanel("GDivezDesc", word.sourceWord);
    ArcadeSetUp::showIcon(kScreen, word.iconURL);
    model().selectedWordID = word.wordID;
    fishGame = engine::GameObject::find(kScene);
    if (!fishGame.get()) return;
    if (UserDataManager::instance().canPlaySFX() && !engine::GameObject::find("BubbleSound(Clone)")) {
        bubbles = GameSceneTools::instantiate(kBubbles, fishGame.get()->transform());
    }
    fishPlacements = {0, 1, 2, 3};
    collectThreeChopped.clear();
    for (int32_t i = 0; i < no_words; ++i) _placeFish(i, threePieceMode);
    if (FSMDivezPause* pause = engine::GameObject::findObjectOfType<FSMDivezPause>()) pause->attach();
    // Dealing waits until all the fish exist, because it finds them by tag and needs the pieces of
    // every word.
    if (threePieceMode) _dealThreePieces();
    _buildPuzzle(threePieceMode);
    ArcadeSetUp::render(kScreen);
    _finalWord();
}

void FSMDivezStateInit::_placeFish(int32_t i, bool threePieceMode) {
    rawWord = Text::getText(data[static_cast<size_t>(i)]->targetWord, words_length, Text::Type::Target);
    cleanedUpWord = RemoveSpacing(rawWord, choppedWords);
    puzzleWord = Utf16::fromUtf8(cleanedUpWord);
    size = static_cast<int32_t>(puzzleWord.size());
    FSMDivezComponent* flow = FSMDivezComponent::find();
    if (!flow || flow->fishes.empty()) return;
    const auto kinds = static_cast<int32_t>(std::min<size_t>(flow->fishes.size(), 3));
    engine::GameObject* fish = GameSceneTools::instantiate(flow->fishes[static_cast<size_t>(Shuffle::random(0, kinds))],
                                                           fishGame.get()->transform());
    if (!fish) return;
    engine::TextMesh* text = fishText(fish);
    if (text) Text::setFont(text, Text::Type::Target, "");
    const auto entry = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(fishPlacements.size())));
    const engine::Vector2 place = positions[static_cast<size_t>(fishPlacements[entry])];
    fish->transform()->setLocalPosition({place.x, place.y, 2});
    // A used place is removed, so no two fish share one: drawing entry 1 of {0, 1, 2, 3} leaves
    // {0, 2, 3}.
    fishPlacements.erase(fishPlacements.begin() + static_cast<std::ptrdiff_t>(entry));
    if (threePieceMode) {
        // Four words give 12 pieces, with the round's own three at the end, the order
        // _dealThreePieces depends on.
        for (const std::string& piece : ThreeWordChop(size, puzzleWord)) collectThreeChopped.push_back(piece);
    } else if (text) {
        // Both halves are shown in turn and the second overwrites the first, so the fish keeps the
        // second half, which is the one the judge seeks.
        for (const std::string& piece : TwoWordChop(size, puzzleWord)) showPiece(text, piece);
    }
}

// The round's word was chopped last: its third piece goes to the second fish found and its second
// piece to the third; the other fish carry pieces of any word.
void FSMDivezStateInit::_dealThreePieces() {
    const std::vector<engine::GameObject*> school = engine::GameObject::findGameObjectsWithTag("Player");
    if (school.size() > 1) {
        if (engine::TextMesh* second = fishText(school[1])) std::erase(collectThreeChopped, second->text);
    }
    for (size_t j = 0; j < school.size() && !collectThreeChopped.empty(); ++j) {
        // With 12 pieces, if the first fish draws index 4, the second takes index 10 and the third
        // index 9, the round's third and second pieces. If the first fish already drew one of
        // those, the end of the list still supplies the other, so with three fish or more both are
        // dealt.
        const size_t index = j == 1 || j == 2 ? collectThreeChopped.size() - 1
                                              : static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(collectThreeChopped.size())));
        if (engine::TextMesh* text = fishText(school[j])) {
            text->text = "";
            showPiece(text, collectThreeChopped[index]);
        }
        collectThreeChopped.erase(collectThreeChopped.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void FSMDivezStateInit::_buildPuzzle(bool threePieceMode) {
    // Only the longest part is cut, once, even where another part spells the same.
    ptrdiff_t part = -1;
    for (size_t k = 0; k < choppedWords.size(); ++k) {
        if (choppedWords[k] == cleanedUpWord) part = static_cast<ptrdiff_t>(k);
    }
    if (part >= 0) {
        const std::vector<std::string> pieces = threePieceMode ? ThreeWordChop(size, puzzleWord) : TwoWordChop(size, puzzleWord);
        for (const std::string& piece : pieces) {
            TextComponent* letters = makeClump("Letter Clump", "Letters", {0.23f, 0.2f}, {0.73f, 1}, "Puzzle Word");
            if (!letters) continue;
            letters->setText(piece);
            // Alpha 0 hides the piece but leaves its text in place for the judge to compare with
            // the tapped one.
            letters->color.a = 0;
        }
        // In two-piece mode "ocean" turns into "oc___"; the other parts of a phrase stay as they
        // are.
        choppedWords[static_cast<size_t>(part)] = join(maskedPieces(pieces, threePieceMode));
    }
    TextComponent* guess = makeClump("Visible Puzzle Words Clump", "Guess Words", {0, 0.2f}, {1, 1},
                                      "Visible Puzzle Words Parent");
    if (!guess) return;
    guess->color = {0.9f, 0.9f, 0.9f, 1};
    std::string shown;
    // Each part ends in a space, the same form fillPiece returns, so the judge can fill the shown
    // text a second time.
    for (const std::string& each : choppedWords) shown += each + " ";
    guess->setText(shown);
}

void FSMDivezStateInit::_finalWord() {
    engine::GameObject* parent = screen();
    // The screen keeps the word hidden until the round is won.
    finalWord = GameSceneTools::child(parent, "lastWord");
    engine::GameObject* last = finalWord.get();
    if (!last || !parent) return;
    last->transform()->setParent(parent->transform(), false);
    last->transform()->setLocalScale({1, 1, 1});
    GameScreenKit::anchor(last, {0, 0.77885f}, {1, 0.89f}, {0, 0}, {0, 0});
    if (auto* text = last->getComponent<engine::Text>()) {
        text->fontSize = kPuzzleFontSize;
        // rawWord still holds the last placed word with its spaces, not just the part that was
        // cut.
        text->setText(rawWord);
    }
    last->setActive(false);
}

void FSMDivezStateInit::update() {
    // _shownEnd makes this happen once, although count stays above 1 until the judge resets it
    // about 2 s later.
    if (_shownEnd || DivezComponent::count <= 1) return;
    _shownEnd = endOfGame = true;
    for (engine::GameObject* clump : engine::GameObject::findGameObjectsWithTag("Clump")) clump->setActive(false);
    if (engine::GameObject* last = finalWord.get()) last->setActive(true);
}

void FSMDivezStateExit::awake() {
    if (FSMDivezPause* pause = engine::GameObject::findObjectOfType<FSMDivezPause>()) pause->detach();
    // A round left early stops the help text following the source switch here.
    ArcadeSetUp::releaseHelpPanel();
}

void FSMDivezStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMDivezComponent* FSMDivezComponent::find() { return engine::GameObject::findObjectOfType<FSMDivezComponent>(); }

void FSMDivezPause::Start() {
    invoke("CountThoseFishes", 0.4, [this] {
        fishes.clear();
        // Keeping references lets a resume reach the same fish that the pause switched off.
        for (engine::GameObject* fish : engine::GameObject::findGameObjectsWithTag("Player")) fishes.emplace_back(fish);
    });
}

void FSMDivezPause::onPause(const GamePauseEvent& e) {
    // Read afresh for each event, so a bubble loop missing at the start is made here once sound is
    // switched on.
    const bool sound = UserDataManager::instance().canPlaySFX();
    engine::GameObject* scene = engine::GameObject::find(kScene);
    if (sound) {
        engine::GameObject* bubbles = engine::GameObject::find("BubbleSound(Clone)");
        // A sound made here belongs to the scene, which the engine removes with the game.
        if (!bubbles && scene) bubbles = GameSceneTools::instantiate(kBubbles, scene->transform());
        if (auto* source = bubbles ? bubbles->getComponent<engine::AudioSource>() : nullptr) source->setEnabled(!e.pause);
    }
    // A pause before the fish were counted still hides them.
    if (fishes.empty()) {
        for (engine::GameObject* fish : engine::GameObject::findGameObjectsWithTag("Player")) fishes.emplace_back(fish);
    }
    // Only the tagged child is switched off; the root with the animator stays active. A destroyed
    // fish gives null and is skipped.
    for (const auto& fish : fishes) {
        if (engine::GameObject* alive = fish.get()) alive->setActive(!e.pause);
    }
}
