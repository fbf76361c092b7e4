/*
 * Runs a radar round as a chain of states: Intro passes straight on to Initialise, which picks a
 * word, takes one or two letters out of it and builds the puzzle on screen; Play then hooks up
 * pausing, and Exit asks the engine for the score step. The word, gap positions and missing
 * letters sit in static fields of the set-up state, where the blips and the tap judge read them.
 * An empty `word` makes the blips wait, and taps count only while the state is Play, so set-up has
 * to finish its fields before it moves on.
 */
#include "app/games/arcade/radar/FSMRadar.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/LetterClump.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/radar/RadarGame.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

using TovikLibs::Generic::EventsDispatcher;
using engine::text::Utf16;

namespace {

constexpr int32_t kGameId = 9;
constexpr const char* kScreen = "RadarGame2D_Mobile(Clone)";

// Play adds this callback and Exit removes it. Building it in one place keeps object, method and
// name identical for both calls.
EventsDispatcher::Callback<GamePauseEvent> pauseListener(RadarPause* pause) {
    return EventsDispatcher::Callback<GamePauseEvent>(pause, &RadarPause::onPause, "onPause");
}

// Takes UTF-16 units and returns UTF-8 capitals, the form in which the blips carry their letters
// and the judge compares them.
std::string upper(const std::u16string& units) {
    return engine::text::CaseMapping::toUpperInvariant(Utf16::toUtf8(units));
}

}  // namespace

std::shared_ptr<FSMRadarController::State> FSMRadarController::_stateChange(EnumStates stateCurrent,
                                                                           EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMRadarStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMRadarStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMRadarStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMRadarStateExit>(this, statePrevious);
    }
    return nullptr;
}

void FSMRadarStateIntro::start() { _controller->stateChange(FSMRadarStates::Initialise); }

// Cuts after the last space or line break: "ice cream" gives "cream", and text without either
// comes back whole. Text that ends in a separator gives an empty result, which start() has to
// catch.
std::u16string FSMRadarStateInit::lastPart(const std::string& wrapped) {
    const std::u16string units = Utf16::fromUtf8(wrapped);
    const size_t cut = units.find_last_of(u" \n");
    return cut == std::u16string::npos ? units : units.substr(cut + 1);
}

// Needs a non-empty `word`, because a gap is written at a drawn index. Speed 1 or lower gives one
// gap; speed 2 with "cat" gives two, for example num1 = 0 and num2 = 2 with the letters "C" and
// "T".
void FSMRadarStateInit::makeGaps(int32_t roundSpeed) {
    const auto length = static_cast<int32_t>(word.size());
    easy = roundSpeed <= 1 || length < 2;
    std::u16string puzzle = word;
    if (easy) {
        num = Shuffle::random(0, length);
        correctLetter = tmpStore = upper(word.substr(static_cast<size_t>(num), 1));
        puzzle[static_cast<size_t>(num)] = u'_';
    } else {
        num2 = Shuffle::random(0, length);
        // Redraws until the gaps differ. This can end because the two-gap branch is reached only
        // with at least two characters. The letters themselves may still be equal, as with both
        // O's of "book".
        do {
            num1 = Shuffle::random(0, length);
        } while (num1 == num2);
        correctLetterA = upper(word.substr(static_cast<size_t>(num1), 1));
        correctLetterB = upper(word.substr(static_cast<size_t>(num2), 1));
        puzzle[static_cast<size_t>(num1)] = u'_';
        puzzle[static_cast<size_t>(num2)] = u'_';
    }
    // One entry per UTF-16 unit, so the gap indexes fit this list as well as `word`.
    wordToletters.clear();
    for (char16_t unit : word) wordToletters.push_back(Utf16::toUtf8(std::u16string(1, unit)));
}

void FSMRadarStateInit::awake() {
    game_data = GameData::load("Games/RadarGame");
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                               static_cast<float>(game_data.text_pos_max));
    }
}

// Clears the shared fields before anything can return early, so a set-up that finds no word leaves
// no letters of the previous round behind.
void FSMRadarStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    RadarDetection::input_active = true;
    word.clear();
    wordToletters.clear();
    correctLetter = correctLetterA = correctLetterB = tmpStore = correctAnswer = "";
    num = num1 = num2 = 0;
    easy = true;
    engine->setLogic(game_data.game_type);
    engine->setGame(kGameId);

    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), "GRadarDesc", GameSceneTools::gameTextEvents());

    data = engine->getWordsForGame(false, no_words, words_length, words_width, {}, 0);
    Shuffle::random(data);
    if (data.empty() || !data.front()) {
        engine->complete();
        return;
    }
    const auto& chosen = data.front();
    const std::string wrapped = TranslationTextUtil::getText(chosen->targetWord, words_width, TranslationTextUtil::Type::Target);
    // The full text is kept for the result display, while the puzzle uses just its last part.
    correctAnswer = engine::text::CaseMapping::toUpperInvariant(wrapped);
    word = lastPart(wrapped);
    if (word.empty()) {
        engine->complete();
        return;
    }
    makeGaps(engine->round_speed);
    // Puts the gaps into the display text: "cat" with gaps 0 and 2 becomes "_a_", shown later as
    // "_A_".
    questionWord.clear();
    for (size_t i = 0; i < word.size(); ++i) {
        const bool gap = easy ? static_cast<int32_t>(i) == num : static_cast<int32_t>(i) == num1 || static_cast<int32_t>(i) == num2;
        questionWord += gap ? std::string("_") : wordToletters[i];
    }

    _buildPuzzleWord();
    if (engine::Text* prompt = GameSceneTools::descriptionText("Text (1)")) prompt->setText(chosen->sourceWord);
    GameSceneTools::showDescriptionIcon(kScreen, chosen->iconURL);
    SceneTap::showScene(kScreen);
    // The ID must be in the model before the round can end, since the judge reads it to play the
    // word's sound. Entering Play comes last because it opens the radar for taps.
    _controller->model().wordID = chosen->wordID;
    _controller->stateChange(FSMRadarStates::Play);
}

// Builds the label that the tap judge later finds by path, so the object names "Puzzle Word",
// "Letter Clump" and "Letters" must stay in step with that lookup. The scene's own text object is
// hidden and serves as the source of the font.
void FSMRadarStateInit::_buildPuzzleWord() {
    engine::GameObject* scene = engine::GameObject::findWithTag("3DGame");
    engine::GameObject* hidden = GameSceneTools::child(scene, "Text");
    auto* hiddenText = hidden ? hidden->getComponent<engine::TextMesh>() : nullptr;
    if (hidden) hidden->setActive(false);
    engine::GameObject* screen = engine::GameObject::find(kScreen);
    if (!screen) return;

    engine::GameObject* puzzle = engine::GameObject::createRect("Puzzle Word", screen->transform());
    auto* row = puzzle->addComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::UpperCenter;
    auto* rect = puzzle->rectTransform();
    rect->setLocalScale({1, 1, 1});
    // With the offsets at zero the row fills exactly its anchors: 10 to 90 percent of the parent's
    // width and 20 to 28 percent of its height.
    rect->anchorMin = {0.1f, 0.2f};
    rect->anchorMax = {0.9f, 0.28f};
    rect->anchoredPosition = {0, 0};
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});

    TextComponent* text = LetterClump::make("Letter Clump", puzzle->transform(), "Letters", {0.23f, 0.2f}, {0.77f, 1});
    text->isSource = false;
    if (hiddenText) text->font = hiddenText->font;
    text->overrideTargetFont();
    text->fontSize = 80;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 80;
    text->color = engine::Color::white();
    text->raycastTarget = false;
    text->setText(engine::text::CaseMapping::toUpperInvariant(questionWord));
}

void FSMRadarStatePlay::awake() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->setGame(kGameId);
    RadarPause* pause = RadarPause::Instance();
    if (pause && engine->event_dispatcher) engine->event_dispatcher->listenerAdd(pauseListener(pause));
}

void FSMRadarStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
}

// Undoes the text binding made in set-up and the pause listener added by Play. Exit can also come
// from onBack(), so the dispatcher may hold no events, and the removal is then skipped.
void FSMRadarStateExit::awake() {
    GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
    GameEngine* engine = GameEngine::Instance();
    RadarPause* pause = RadarPause::Instance();
    if (!engine || !pause || !engine->event_dispatcher || engine->event_dispatcher->eventsCount() == 0) return;
    engine->event_dispatcher->listenerRemove(pauseListener(pause));
}

void FSMRadarStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMRadarComponent* FSMRadarComponent::find() { return engine::GameObject::findObjectOfType<FSMRadarComponent>(); }

void FSMRadarComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    controller().stateChange(FSMRadarStates::Intro);
}

// The base class handles the change first; the controller is destroyed after that, so code that
// needs the model must read it before asking for Exit.
void FSMRadarComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMRadarStates::Exit) controller().destroy();
}

// Writes the flag shared by every tap judge. Set-up turns it back on, so a pause from an earlier
// round does not carry over.
void RadarPause::onPause(const GamePauseEvent& e) { RadarDetection::input_active = !e.pause; }
