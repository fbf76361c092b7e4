/*
 * Drives a WordFlip round as a chain of states. Initialise fetches three words and writes each on
 * two poles, the target word on a randomly drawn pole and the source word on one left blank; if
 * words or poles do not suffice, it ends the turn. Play connects the card form to its events, and
 * Complete and Exit ask GameEngine for the score. The controller makes a new state object for
 * every change, while the component enters Initialise at its start and destroys the controller
 * once Complete is reached.
 */
#include "app/games/arcade/wordflip/FSMWordFlip.h"

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/SceneView.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/wordflip/WordFlipCards.h"
#include "app/games/arcade/wordflip/WordFlipPoles.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

constexpr const char* kScreen = "FlipGame2D_Mobile(Clone)";

// A filled label also marks the pole as taken: the second pass in Initialise looks for poles whose
// label is still empty.
void showOnPole(WordFlipPoleProperties* pole, const std::string& text, bool target) {
    auto* label = pole->getComponentInChildren<engine::TextMesh>(true);
    if (!label) return;
    label->text = text;
    // Target words in white, source words in a pale yellow, both clear on the blue boards.
    label->color = target ? engine::Color::white() : engine::Color{1, 0.9f, 0.55f, 1};
}

}  // namespace

std::shared_ptr<FSMWordFlipGameController::State> FSMWordFlipGameController::_stateChange(EnumStates stateCurrent,
                                                                                         EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMWordFlipGameStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMWordFlipGameStatePlay>(this, statePrevious);
        case EnumStates::Complete: return std::make_shared<FSMWordFlipGameStateComplete>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMWordFlipGameStateExit>(this, statePrevious);
    }
    return nullptr;
}

// Loaded in awake because start reads game_type from it.
void FSMWordFlipGameStateInit::awake() { game_data = GameData::load("Games/WordFlipGame"); }

std::string FSMWordFlipGameStateInit::RemoveSpacing(const std::string& word) {
    return WordPuzzle::longestPart(word, &answers);
}

std::array<int32_t, 3> FSMWordFlipGameStateInit::drawSelection() {
    std::array<int32_t, 3> picked{};
    do {
        // The upper bound is excluded, so the indices run from 0 to 4 and the sixth pole never
        // receives a target word. A draw such as {2, 2, 4} is thrown away whole and all three are
        // drawn again.
        for (int32_t& index : picked) index = Shuffle::random(0, 5);
    } while (picked[0] == picked[1] || picked[0] == picked[2] || picked[1] == picked[2]);
    return picked;
}

std::vector<WordFlipPoleProperties*> FSMWordFlipGameStateInit::signsInOrder() {
    std::vector<WordFlipPoleProperties*> poles;
    for (engine::GameObject* sign : engine::GameObject::findGameObjectsWithTag("Sign")) {
        // Objects with the tag but without pole properties are left out, so the list may be
        // shorter than the number of tagged signs.
        if (auto* pole = sign->getComponent<WordFlipPoleProperties>()) poles.push_back(pole);
    }
    return poles;
}

// The game cannot be played: the description stops following the source switch and the turn ends
// unscored.
void FSMWordFlipGameStateInit::_stop() {
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    if (GameEngine* engine = GameEngine::Instance()) engine->onGameComplete();
}

void FSMWordFlipGameStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(5);
    engine::Text* help = GameSceneTools::descriptionText();
    GameSceneTools::bindSourceText(help, "GWordFlipText", GameSceneTools::gameTextEvents());
    if (help) Style::stretch(help->rectTransform());

    data = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    Shuffle::random(data);
    // Both passes below index data[0] to data[2], so fewer words must end the turn here.
    if (data.size() < 3) {
        _stop();
        return;
    }
    signs = signsInOrder();
    // Three words need six poles, and this check also keeps the drawn indices inside the list.
    if (signs.size() < 6) {
        _stop();
        return;
    }
    selection = drawSelection();
    for (size_t i = 0; i < 3; ++i) {
        WordFlipPoleProperties* pole = signs[static_cast<size_t>(selection[i])];
        rawWord = TranslationTextUtil::getText(data[i]->targetWord, 10, TranslationTextUtil::Type::Target);
        cleanedUpWord = RemoveSpacing(rawWord);
        // A pole holds eight characters: a longer word cannot be shown, so the game cannot be played.
        if (engine::text::Utf16::length(cleanedUpWord) > 8) {
            _stop();
            return;
        }
        showOnPole(pole, cleanedUpWord, true);
        pole->target = cleanedUpWord;
        pole->source = RemoveSpacing(TranslationTextUtil::getText(data[i]->sourceWord, 10, TranslationTextUtil::Type::Source));
        // Both poles of a word receive the same wordID, which ties the pair together although
        // their labels differ.
        pole->wordID = data[i]->wordID;
    }
    size_t next = 0;
    for (WordFlipPoleProperties* pole : signs) {
        auto* label = pole->getComponentInChildren<engine::TextMesh>(true);
        // Poles labelled in the first pass are passed over. With selection {2, 0, 4}, words 0, 1
        // and 2 stand on poles 2, 0 and 4, and their source words go to poles 1, 3 and 5 in that
        // order. This relies on the labels being blank when the scene loads.
        if (!label || !label->text.empty() || next >= 3) continue;
        const auto& word = data[next++];
        pole->source = TranslationTextUtil::getText(word->sourceWord, 10, TranslationTextUtil::Type::Source);
        showOnPole(pole, pole->source, false);
        pole->target = RemoveSpacing(TranslationTextUtil::getText(word->targetWord, 10, TranslationTextUtil::Type::Target));
        pole->wordID = word->wordID;
    }
    SceneView::attach(kScreen);
}

// The subscription is made here so that the card form already hears responses when start lets it
// take touches. Without a card form both steps do nothing.
void FSMWordFlipGameStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->setGame(5);
    if (WordFlipGameComponent* cards = WordFlipGameComponent::Instance()) cards->subscribe();
}

void FSMWordFlipGameStatePlay::start() {
    if (WordFlipGameComponent* cards = WordFlipGameComponent::Instance()) cards->onPlay();
}

void FSMWordFlipGameStateComplete::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

void FSMWordFlipGameStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMWordFlipGameComponent* FSMWordFlipGameComponent::find() {
    return engine::GameObject::findObjectOfType<FSMWordFlipGameComponent>();
}

void FSMWordFlipGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMWordFlipGameStates::Initialise);
}

void FSMWordFlipGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // The base handler runs first, since the controller is gone afterwards. Exit does not destroy
    // it.
    if (eventData.stateCurrent == FSMWordFlipGameStates::Complete) controller().destroy();
}

void FSMWordFlipPause::Start() {
    _listener.subscribe(EventsDispatcher::Callback<GamePauseEvent>(this, &FSMWordFlipPause::onPause, "onPause"));
}

void FSMWordFlipPause::onPause(const GamePauseEvent& e) { WordFlipComp::input_active = !e.pause; }
