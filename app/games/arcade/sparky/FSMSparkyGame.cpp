/*
 * Runs a round in which words are cut in two, the left halves hang on draggable wires and the
 * right halves wait on the other side. FSMSparkyGameStateInit does nearly all the work: start
 * fetches and cuts the words, builds both sides and shows the scene, then update waits for the
 * end. When the static count equals totalWires, a short pause leads to the Exit state, which asks
 * the engine for the score step. When the words drawn cannot make a round, fireExit completes the
 * game without that step. The component starts the machine at Initialise and destroys its
 * controller on Exit.
 */
#include "app/games/arcade/sparky/FSMSparkyGame.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/letters/SceneTap.h"
#include "app/games/arcade/sparky/SparkyWires.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

namespace {

constexpr int32_t kGameId = 7;
constexpr const char* kScreen = "SparkyGame2D_Mobile(Clone)";
constexpr const char* kPieces = "Templates/GameEngine/GameUI/Sparky/";

engine::Color byte(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

engine::GameObject* childOf(engine::GameObject* object, const std::string& path) { return GameSceneTools::child(object, path); }

// Reaches only the renderers on the object itself, so callers name each child they want ordered.
// Null is ignored, which lets them pass a failed lookup straight in.
void setOrder(engine::GameObject* object, int32_t order) {
    if (!object) return;
    for (auto* renderer : object->getComponents<engine::Renderer>()) renderer->sortingOrder = order;
}

void setSpriteColour(engine::GameObject* object, engine::Color colour) {
    if (auto* sprite = object ? object->getComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colour;
}

engine::TextMesh* textMesh(engine::GameObject* object) { return object ? object->getComponent<engine::TextMesh>() : nullptr; }

}  // namespace

std::shared_ptr<FSMSparkyGameController::State> FSMSparkyGameController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMSparkyGameStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMSparkyGameStateInit>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMSparkyGameStateExit>(this, statePrevious);
        case EnumStates::Play: return nullptr;
    }
    return nullptr;
}

void FSMSparkyGameStateIntro::start() { _controller->stateChange(FSMSparkyGameStates::Initialise); }

// Speed 0 or less gives 2 wires, 1 gives 3, and 2 or more gives 4. start relies on this range when
// it indexes its shift tables with totalWires - 2.
int32_t FSMSparkyGameStateInit::wiresFor(int32_t roundSpeed) { return std::min(2 + std::max(roundSpeed, 0), 4); }

std::string FSMSparkyGameStateInit::cleanWord(const std::string& wrapped) {
    std::u16string best;
    std::u16string part;
    // The added space closes the last part, which would otherwise never be compared.
    const std::u16string units = Utf16::fromUtf8(wrapped) + u" ";
    for (char16_t unit : units) {
        if (unit != u' ') {
            part += unit;
            continue;
        }
        // Sizes are in UTF-16 units. An empty part, as between two spaces, can replace only an
        // empty best. For "the red car" all three parts tie at 3 and "car" is kept.
        if (part.size() >= best.size()) best = part;
        part.clear();
    }
    return Utf16::toUtf8(best);
}

std::array<std::string, 2> FSMSparkyGameStateInit::chop(const std::string& word) {
    const std::u16string units = Utf16::fromUtf8(word);
    // Five units give (5 + 1) / 2 = 3 on the left and 2 on the right. A single unit leaves the
    // right half empty, which unplayable then rejects.
    const size_t left = (units.size() + 1) / 2;
    return {Utf16::toUtf8(units.substr(0, left)), Utf16::toUtf8(units.substr(left))};
}

bool FSMSparkyGameStateInit::unplayable(const std::vector<std::array<std::string, 2>>& chopped) {
    for (size_t i = 0; i < chopped.size(); ++i) {
        if (chopped[i][0].empty() || chopped[i][1].empty()) return true;
        // Each pair is compared once, left with left and right with right, since equal halves on
        // one side would look alike to the player. The same text on opposite sides is allowed.
        for (size_t j = i + 1; j < chopped.size(); ++j) {
            if (chopped[i][0] == chopped[j][0] || chopped[i][1] == chopped[j][1]) return true;
        }
    }
    return false;
}

void FSMSparkyGameStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // wordIDCheck and count are static and outlive this object, so they may still hold the last
    // round's values.
    wordIDCheck.clear();
    count = 0;
    engine->setGame(kGameId);
    totalWires = wiresFor(engine->round_speed);
    // One entry each for 2, 3 and 4 wires: with 2 the camera moves up 4 and "micro" stays, with 4
    // they move up 1 and down 3. The moves are relative, so running them twice on the same objects
    // would add up.
    const float cameraShift[] = {4, 2, 1};
    const float microShift[] = {0, -2, -3};
    if (engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera")) {
        camera->transform()->translate({0, cameraShift[totalWires - 2], 0});
    }
    if (engine::GameObject* micro = engine::GameObject::find("micro")) micro->transform()->translate({0, microShift[totalWires - 2], 0});
    wireColour = {byte(216, 75, 75), byte(20, 176, 233), byte(155, 73, 223), byte(222, 135, 11)};
    // Four rows about 4 units apart, of which the first totalWires are used. The right side sits
    // about 2 lower, so no end is level with a wire.
    positionsL = {{-5.2f, 8.52f}, {-5.2f, 4.52f}, {-5.2f, 0.52f}, {-5.2f, -3.52f}};
    positionsR = {{5.2f, 6.52f}, {5.2f, 2.52f}, {5.2f, -1.52f}, {5.2f, -5.52f}};
    game_data = GameData::load("Games/WordWireGame");
    engine->updateHelpText(game_data.gameText, static_cast<float>(game_data.text_pos_min),
                           static_cast<float>(game_data.text_pos_max));
    // Has to come first: both building loops read data and choppedWords.
    _words();
    for (int32_t k = 0; k < totalWires; ++k) _leftWire(k);
    // The free slots of the right side. Each _rightEnd call takes one out, so there must be one
    // for every wire.
    wordPlacements.clear();
    for (int32_t k = 0; k < totalWires; ++k) wordPlacements.push_back(k);
    for (int32_t k = 0; k < totalWires; ++k) _rightEnd(k);
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    engine->enableTimer();
    if (engine::Text* description = GameSceneTools::descriptionText()) {
        GameSceneTools::bindSourceText(description, "GWordSparkyMainText", GameSceneTools::gameTextEvents());
        description->fontSize = 50;
        description->resizeTextForBestFit = false;
        // The prompt is the panel's only text here: it takes the panel's whole rectangle.
        GameScreenKit::anchor(description->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        if (engine::Text* word = GameSceneTools::descriptionText("Text (1)")) word->gameObject()->setActive(false);
    }
    SceneTap::showScene(kScreen);
    // An unplayable round is still built to the end; update then sees fireExit on its first pass
    // and leaves through the one place that cleans up.
    if (doubleDetected) fireExit = true;
}

void FSMSparkyGameStateInit::_words() {
    data = GameEngine::Instance()->getWordsForGame(true, no_words, words_length, words_width, {u'?', u'\\', u'/', u'\'', u'.', u'-'}, 3);
    // Shuffled before anything is derived from it, because index k must mean the same word in
    // data, cleanWords and choppedWords: a wire takes its ID from the first and its text from the
    // last.
    Shuffle::random(data);
    cleanWords.clear();
    for (const auto& entry : data) {
        const std::string clean = cleanWord(TranslationTextUtil::getText(entry->targetWord, words_length, TranslationTextUtil::Type::Target));
        cleanWords.push_back(clean);
        // If two entries clean to the same text, the later ID replaces the earlier.
        wordIDCheck[clean] = entry->wordID;
    }
    choppedWords.clear();
    // Too few words are made up with empty halves, so choppedWords has an entry for every wire and
    // the builders can index it. unplayable then flags such a round.
    for (wordCount = 0; wordCount < totalWires; ++wordCount) {
        choppedWords.push_back(wordCount < static_cast<int32_t>(cleanWords.size()) ? chop(cleanWords[static_cast<size_t>(wordCount)])
                                                                                   : std::array<std::string, 2>{"", ""});
    }
    if (unplayable(choppedWords)) doubleDetected = true;
}

void FSMSparkyGameStateInit::_leftWire(int32_t k) {
    engine::GameObject* side = engine::GameObject::find("LeftSide");
    engine::GameObject* wire = GameSceneTools::instantiate(std::string(kPieces) + "wordChopL", side ? side->transform() : nullptr);
    if (!wire) return;
    // Each wire gets its own block of sorting orders. The first starts from -2 and uses -1 to 3,
    // the next starts from 8 and uses 9 to 13, so one wire lies wholly over or under another.
    const int32_t o = order;
    setOrder(wire, o + 5);
    setOrder(childOf(wire, "text"), o + 5);
    setOrder(childOf(wire, "text/Plate"), o + 5);
    engine::GameObject* cap = childOf(wire, "cap");
    if (cap) {
        setOrder(childOf(wire, "Wire-01"), o + 1);
        setOrder(childOf(cap, "BezierManager"), o + 2);
        setOrder(cap, o + 3);
        engine::GameObject* copper = childOf(cap, "sparky-copper-wire-thingy-01");
        setOrder(copper, o + 4);
        if (copper) copper->transform()->setLocalScale({6.36f, 9.65f, 9.65f});
        if (engine::GameObject* p1 = childOf(cap, "p1")) {
            if (auto* storage = p1->getComponent<WordIDStorage>()) {
                // data may hold fewer words than there are wires, hence the bounds check that
                // choppedWords does not need.
                storage->wordIDLeft = k < static_cast<int32_t>(data.size()) ? data[static_cast<size_t>(k)]->wordID : "";
            }
        }
        order += 10;
    }
    wire->addComponent<SceneObjectInstanceDragAndDrop>();
    for (engine::GameObject* label : {wire, childOf(wire, "text")}) {
        if (auto* text = textMesh(label)) text->fontSize = 50;
    }
    TranslationTextUtil::setFont(textMesh(wire), TranslationTextUtil::Type::Target, "");
    if (auto* text = textMesh(childOf(wire, "text"))) text->text = choppedWords[static_cast<size_t>(k)][0];
    // aboveOrder counts down from 0, so the wires get z 0, 1, 2 and 3 and no two share a depth.
    wire->transform()->setLocalPosition({positionsL[static_cast<size_t>(k)].x, positionsL[static_cast<size_t>(k)].y,
                                         static_cast<float>(-aboveOrder)});
    aboveOrder -= 1;
    const engine::Color colour = wireColour[static_cast<size_t>(k)];
    engine::GameObject* body = childOf(wire, "Wire-01");
    setSpriteColour(body, colour);
    if (body && body->transform()->childCount() > 0) setSpriteColour(body->transform()->children().front()->gameObject(), colour);
    setSpriteColour(cap, colour);
    // Both ends of the stretching line take the wire's colour, so body, cap and line look like one
    // piece.
    if (auto* line = cap ? cap->getComponentInChildren<engine::LineRenderer>(true) : nullptr) line->setColors(colour, colour);
}

void FSMSparkyGameStateInit::_rightEnd(int32_t k) {
    engine::GameObject* side = engine::GameObject::find("RightSide");
    engine::GameObject* end = GameSceneTools::instantiate(std::string(kPieces) + "wordChopR", side ? side->transform() : nullptr);
    if (!end) return;
    // Four left wires reach order 33 at most (28 + 5), so the ends at 200 and their wires at 100
    // draw over them.
    setOrder(end, 200);
    setOrder(childOf(end, "text"), 200);
    setOrder(childOf(end, "text/Plate"), 200);
    auto* storage = end->getComponent<WordIDStorage>();
    // End k carries the same word's ID as left wire k; only the slot it is placed in is random.
    if (storage) storage->wordIDRight = k < static_cast<int32_t>(data.size()) ? data[static_cast<size_t>(k)]->wordID : "";
    for (engine::GameObject* label : {end, childOf(end, "text")}) {
        if (auto* text = textMesh(label)) text->fontSize = 50;
    }
    TranslationTextUtil::setFont(textMesh(childOf(end, "text")), TranslationTextUtil::Type::Target, "");
    if (auto* text = textMesh(childOf(end, "text"))) text->text = choppedWords[static_cast<size_t>(k)][1];
    // Drawing a slot and erasing it keeps two ends from landing on one place: from 0, 1, 2 with
    // index 1, slot 1 is used and 0 and 2 remain.
    const auto index = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(wordPlacements.size())));
    const int32_t slot = wordPlacements[index];
    wordPlacements.erase(wordPlacements.begin() + static_cast<std::ptrdiff_t>(index));
    const engine::Vector2 at = positionsR[static_cast<size_t>(slot)];
    end->transform()->setLocalPosition({at.x, at.y, 0});
    // The position is kept beside the ID in the local units of the right side, the same values
    // given to setLocalPosition.
    if (storage) {
        storage->x = at.x;
        storage->y = at.y;
    }
    engine::GameObject* wire = GameSceneTools::instantiate(std::string(kPieces) + "Wire-02", end->transform());
    if (!wire) return;
    // The right wire runs from its plug, left of the end's label, to the end; the plug sits where a
    // cap placed 3 units left of the end meets it.
    setSpriteColour(wire, byte(224, 224, 224));
    wire->transform()->setLocalPosition({-1.2f, 0, 0});
    setOrder(wire, 100);
    engine::GameObject* copper = GameSceneTools::instantiate(std::string(kPieces) + "sparky-copper-wire-thingy-02", wire->transform());
    if (!copper) return;
    // Relative to the wire, which is itself at -1.2, so with the wire unscaled the plug lies 2.2
    // left of the end.
    copper->transform()->setLocalPosition({-1.0f, 0, 0});
    // The negative x mirrors the plug.
    copper->transform()->setLocalScale({-1, 1, 1});
    // Lower than the lowest order of a left wire, -1, so a left wire brought here covers the plug.
    setOrder(copper, -13);
}

void FSMSparkyGameStateInit::update() {
    // Keeps either ending from running again should update be called after it.
    if (_ended) return;
    if (count != totalWires && !fireExit) return;
    // Time adds up only once the round is over, so timer measures the pause and not the play.
    timer += static_cast<float>(engine::Time::deltaTime());
    GameEngine* engine = GameEngine::Instance();
    // Checked before the pause, so an unplayable round ends at once.
    if (fireExit) {
        fireExit = false;
        _ended = true;
        // Undoes the binding made in start; both endings do this before they leave.
        GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
        if (engine::GameObject* host = engine::GameObject::find("Engine")) {
            for (auto* source : host->getComponents<engine::AudioSource>()) {
                if (source->clip() && source->clip()->name() == "GameBG1") source->setVolume(1);
            }
        }
        if (engine) engine->complete();
        return;
    }
    // A little over a second passes so that the last join can be seen.
    if (timer > 1) {
        _ended = true;
        GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
        _controller->stateChange(FSMSparkyGameStates::Exit);
    }
}

void FSMSparkyGameStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMSparkyGameComponent* FSMSparkyGameComponent::find() { return engine::GameObject::findObjectOfType<FSMSparkyGameComponent>(); }

void FSMSparkyGameComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    // Goes straight to Initialise and so skips Intro, which would only lead there.
    controller().stateChange(FSMSparkyGameStates::Initialise);
}

void FSMSparkyGameComponent::_onStateChanged(const EventStateChanged& eventData) {
    // The base class handles the change first, while the controller still exists.
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMSparkyGameStates::Exit) controller().destroy();
}
