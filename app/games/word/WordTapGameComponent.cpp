/*
 * Runs the rounds of WordTap: it deals the words, picks the target, builds the card scene and
 * reacts to the engine's verdict. Calls are expected as init, then setWords, then populateScene,
 * which needs the words, and start, whose cards look for the camera that populateScene creates.
 * Cards take words with getWord and return them with updateWord, so current_words holds the IDs
 * that are not on a card at the moment. An answer, right or wrong, stops the cards, flashes the
 * tapped one and leads to the next round or to the final score.
 */
#include "app/games/word/WordTapGameComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/word/FSMWordTap.h"
#include "app/games/word/WordTapCard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kScreen = "WordTapGame2D_Mobile(Clone)";
}

void WordTapGameComponent::init(int32_t rounds, int32_t size, int32_t /*points*/, float speed_modifier,
                                int32_t correctSeconds, int32_t incorrectSeconds) {
    time_correct = correctSeconds;
    time_incorrect = incorrectSeconds;
    // Rounds are counted from 1, which _reset relies on to find the next block of words.
    count = total_rounds = rounds;
    current_round = 1;
    grid_size = size;
    GameEngine* engine = GameEngine::Instance();
    speed = static_cast<float>(engine ? engine->round_speed : 0) * speed_modifier;
    test_words.clear();
    // setWords appends to this list, so it has to be emptied here first.
    current_words.clear();
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GTapMainText", GameSceneTools::gameTextEvents());
}

void WordTapGameComponent::setWords(const WordList& models) {
    words = models;
    // The first round gets the first grid_size words, or fewer if the list is shorter. grid_size
    // is -1 until init has run, so init must come first.
    test_words.assign(words.begin(), words.begin() + std::min<std::ptrdiff_t>(grid_size, static_cast<std::ptrdiff_t>(words.size())));
    for (const auto& word : test_words) current_words.push_back(word->wordID);
}

// Picks from current_words, so it has to run before cards start taking words out; _reset calls it
// ahead of start for that reason. If the list is empty, the previous target stays.
void WordTapGameComponent::_drawTarget() {
    if (current_words.empty()) return;
    const std::string& id = current_words[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(current_words.size())))];
    auto found = std::find_if(words.begin(), words.end(), [&](const auto& word) { return word->wordID == id; });
    if (found == words.end()) return;
    target = *found;
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->setGameTarget(SceneObjectTargetEvent(target->wordID, target->sourceWord, target->sourceWord));
    }
}

void WordTapGameComponent::_showTarget() {
    if (!target) return;
    if (engine::Text* word = GameSceneTools::descriptionText("Text (1)")) word->setText(target->sourceWord);
    GameSceneTools::showDescriptionIcon(kScreen, target->iconURL);
}

void WordTapGameComponent::populateScene() {
    _drawTarget();
    _showTarget();
    GameSceneTools::instantiate("Templates/GameEngine/3DGameCameraP");
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    engine::GameObject* cameraObject = engine::GameObject::findWithTag("3DGameCamera");
    auto* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    if (!content || !camera) return;
    const engine::Rect area = content->rectTransform()->rect();
    // The texture has the size of the content area, at least 1 by 1 so that an area without a
    // layout yet still gives a valid size. The camera draws into it and the RawImage on this
    // object shows it.
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int32_t>(area.width)),
                                                           std::max(1, static_cast<int32_t>(area.height)), 16);
    camera->targetTexture = texture;
    if (auto* raw = getComponent<engine::RawImage>()) raw->texture = texture;
}

// Looked up afresh on each call, because the scene and its cards are replaced every round.
std::vector<CardComponent*> WordTapGameComponent::_cards() const {
    engine::GameObject* scene = game.get();
    return scene ? scene->getComponentsInChildren<CardComponent>(true) : std::vector<CardComponent*>{};
}

void WordTapGameComponent::start() {
    engine::GameObject* scene = GameSceneTools::instantiate("Templates/GameEngine/GameUI/WordTapGame");
    game = scene;
    for (CardComponent* card : _cards()) card->init(speed);
}

// Lends a word to a card by taking its ID out of the pool, so two cards do not show the same word
// at once. Returns null when no ID is free, and the card then tries again later.
std::shared_ptr<WordDataModel> WordTapGameComponent::getWord() {
    if (current_words.empty()) return nullptr;
    const auto index = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(current_words.size())));
    // A copy, not a reference: the erase below would leave a reference pointing at another ID or
    // past the end.
    const std::string id = current_words[index];
    current_words.erase(current_words.begin() + static_cast<std::ptrdiff_t>(index));
    auto found = std::find_if(test_words.begin(), test_words.end(), [&](const auto& word) { return word->wordID == id; });
    return found != test_words.end() ? *found : nullptr;
}

// Nothing checks for duplicates, so a word must be returned once per getWord; a second return
// would let two cards show it together.
void WordTapGameComponent::updateWord(const std::string& id) { current_words.push_back(id); }

void WordTapGameComponent::onInteractionResponse(const InteractionResponseEvent& e) {
    // Cards stop before anything else, so neither a second tap nor a timed drop gets in while the
    // answer is shown.
    for (CardComponent* card : _cards()) card->setInactive();
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    using C = ColourDataDefs;
    if (e.isIncorrect()) {
        engine->playSound("Incorrect");
        engine->removeTime(static_cast<float>(time_incorrect));
        // A wrong answer uses up the round as well: the same step goes on to the next one, just
        // without raising `correct`.
        startStep(_SetAnswerState(&C::gameBaseRed, &C::gameFlashingRed));
        return;
    }
    if (target) engine->playWordSound(target->wordID);
    correct += 1;
    engine->playSound("GameCorrect");
    engine->addTime(static_cast<float>(time_correct));
    startStep(_SetAnswerState(&C::gameBaseGreen, &C::gameFlashingGreen));
}

engine::Step WordTapGameComponent::_SetAnswerState(Colour32 ColourDataDefs::*base, Colour32 ColourDataDefs::*flashing) {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    auto paint = [&](Colour32 ColourDataDefs::*name) {
        engine::GameObject* card = selected.get();
        engine::Transform* fill = card ? card->transform()->find("Fill") : nullptr;
        if (auto* sprite = fill ? fill->gameObject()->getComponent<engine::SpriteRenderer>() : nullptr) {
            sprite->color = (colours.*name).toColor();
        }
    };
    // One pause and four colours of 0.125 seconds each make 0.625 seconds before the game moves
    // on.
    co_await engine::seconds(0.125);
    for (auto name : {base, flashing, base, flashing}) {
        paint(name);
        co_await engine::seconds(0.125);
    }
    // With three rounds, answers one and two build a new scene and the third goes on to the score.
    if (current_round < total_rounds) {
        startStep(_ResetState());
        // The old scene must go before start, which overwrites `game`, the handle to it. _reset
        // also has to precede start, so that new cards draw from the new words.
        if (engine::GameObject* scene = game.get()) engine::destroy(scene);
        _reset();
        start();
        co_return;
    }
    GameEngine* engine = GameEngine::Instance();
    if (!engine) co_return;
    const float accuracy = static_cast<float>(correct) / static_cast<float>(total_rounds);
    // The maximum is scaled down to the score reached and the fraction dropped: 3 of 4 right with
    // a maximum of 50 gives 37.5, stored as 37.
    engine->current_max_score = static_cast<int32_t>(accuracy * static_cast<float>(engine->current_max_score));
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(accuracy);
    if (FSMWordTapGameComponent* flow = FSMWordTapGameComponent::find()) flow->controller().stateChange(FSMWordTapStates::Complete);
}

void WordTapGameComponent::_reset() {
    test_words.clear();
    current_words.clear();
    // Uses the round just finished, so it must be read before the increment below: with grid_size
    // 4, leaving round 1 starts at index 4 and takes words 4 to 7. Near the end of the list the
    // round gets what is left.
    const size_t from = static_cast<size_t>(current_round * grid_size);
    for (size_t i = from; i < std::min(words.size(), from + static_cast<size_t>(grid_size)); ++i) {
        test_words.push_back(words[i]);
        current_words.push_back(words[i]->wordID);
    }
    current_round += 1;
    _drawTarget();
    _showTarget();
}

// Blinks the description panel four times in 1.6 seconds, alongside the new round that has already
// begun. It ends on the remembered colour.
engine::Step WordTapGameComponent::_ResetState() {
    engine::GameObject* panel = desciption.get();
    auto* image = panel ? panel->getComponent<engine::Image>() : nullptr;
    if (!image) co_return;
    engine::Color remembered = image->color;
    // Snaps the colour to whole steps of 1/255, with halves going to the even number: 0.5 becomes
    // 127.5, then 128, and is restored as about 0.502.
    for (float* channel : {&remembered.r, &remembered.g, &remembered.b, &remembered.a}) {
        *channel = static_cast<float>(engine::text::roundHalfEven(*channel * 255.0) / 255.0);
    }
    const engine::Color light{225 / 255.0f, 227 / 255.0f, 210 / 255.0f, 1};
    engine::Ref<engine::Image> ref(image);
    for (int32_t i = 0; i < 4; ++i) {
        co_await engine::seconds(0.2);
        if (engine::Image* shown = ref.get()) shown->color = light;
        co_await engine::seconds(0.2);
        if (engine::Image* shown = ref.get()) shown->color = remembered;
    }
}

// Stops or resumes the cards' timers and taps; turns already under way are not touched here.
void WordTapGameComponent::onPause(const GamePauseEvent& e) {
    if (!game) return;
    for (CardComponent* card : _cards()) {
        if (e.pause) {
            card->setInactive();
        } else {
            card->setActive();
        }
    }
}
