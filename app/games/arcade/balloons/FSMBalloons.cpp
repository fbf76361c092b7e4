/*
 * Drives the game through three states: set-up loads the tuning and words and places the balloons,
 * Play starts the timer and opens the taps, and Exit detaches the listeners and asks for the
 * score. The component copies the scene's objects and the measured walls into the controller's
 * model first, because the set-up state reads them there. Set-up moves on to Play itself unless
 * there are no words; BalloonsGameComponent makes the change to Exit when the last pair has
 * popped. Counts and time changes are written to that component during set-up.
 */
#include "app/games/arcade/balloons/FSMBalloons.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/balloons/BalloonPieces.h"
#include "app/games/arcade/balloons/BalloonsGameComponent.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kScreen = "BalloonGame2D_Mobile(Clone)";
// BalloonsGameComponent compares fills with the same two values to choose a burst, so both files
// have to agree.
constexpr engine::Color kSourceBlue{0.49803922f, 0.85882354f, 1, 1};
constexpr engine::Color kTargetOrange{0.99215686f, 0.5882353f, 0.2f, 1};

using Text = TranslationTextUtil;

void showBackground(const std::string& picture) {
    engine::GameObject* background = engine::GameObject::find("Background");
    engine::Transform* first = background && background->transform()->childCount() > 0
                                   ? background->transform()->children().front()
                                   : nullptr;
    auto* image = first ? first->gameObject()->getComponent<engine::Image>() : nullptr;
    if (auto sprite = engine::Resources::load<engine::Sprite>(picture); image && sprite) image->sprite = sprite;
}

}  // namespace

std::shared_ptr<FSMBalloonsController::State> FSMBalloonsController::_stateChange(EnumStates stateCurrent,
                                                                                 EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Initialise: return std::make_shared<FSMBalloonsStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMBalloonsStatePlay>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMBalloonsStateExit>(this, statePrevious);
    }
    return nullptr;
}

// Two places a row, one for each balloon of a pair, as fractions that _addBalloon scales to the
// play area. Row 0 lies at -1.2 and row 2 at -2.3, so further pairs start lower.
std::vector<std::array<float, 2>> FSMBalloonsStateInit::setPositions(int32_t pairs) {
    std::vector<std::array<float, 2>> places;
    for (int32_t k = 0; k < pairs; ++k) {
        const float y = -1.2f - 0.55f * static_cast<float>(k);
        places.push_back({-0.7f, y});
        places.push_back({0.7f, y});
    }
    return places;
}

void FSMBalloonsStateInit::awake() {
    game_data = ArcadeSetUp::loadTuning("Games/WordBalloonGame");
    GameEngine* engine = GameEngine::Instance();
    // At most 7 pairs: a tuning of 5 with a round speed of 3 gives 8 and is cut to 7.
    no_words = std::min(game_data.no_words + (engine ? engine->round_speed : 0), 7);
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    showBackground("Games/Balloons/ballBK");
}

void FSMBalloonsStateInit::start() {
    GameEngine* engine = GameEngine::Instance();
    BalloonsGameComponent* game = BalloonsGameComponent::Instance();
    if (!engine || !game) return;
    // No word, no pair: the game is skipped, from here rather than from awake, where it could be refused.
    if (data.empty()) {
        engine->complete();
        return;
    }
    if (engine::GameObject* host = engine::GameObject::find("Game")) {
        city = GameSceneTools::instantiate("Games/Balloons/cityScape", host->transform());
        if (engine::GameObject* skyline = city.get()) {
            skyline->transform()->setSiblingIndex(0);
            skyline->transform()->setLocalScale({1, 1, 1});
            auto* rect = skyline->rectTransform();
            // Anchors are fractions of the parent, and with both offsets 0 the skyline fills
            // exactly that band, about 0.147 to 0.424 of the height.
            rect->anchorMin = {0.002500057f, 0.1473621f};
            rect->anchorMax = {1.0025f, 0.4240845f};
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
        }
        game->city = city;
    }
    const auto pairs = static_cast<int32_t>(data.size());
    game->word_count = pairs;
    if (auto* entry = model().collision ? model().collision->getComponent<EntryCollisionComponent>() : nullptr) {
        // Two balloons for each pair; the entry edge turns solid at this count.
        entry->no_collisions = 2 * pairs;
    }
    engine->setLogic(game_data.game_type);
    engine->current_max_score = game_data.points;
    game->time_correct = game_data.correct;
    game->time_incorrect = game_data.incorrect + engine->getTimeIncreasePenalty();
    // Filled before the loop, since each balloon uses up one place: 2 * pairs places for 2 * pairs
    // balloons.
    positions = setPositions(pairs);
    // boundary_width is already half the view while boundary_height is all of it, hence the extra
    // 0.5 below. With 3, 10 and an asset_size of 1, e is 2.5 and f 4.5, so the place -0.7, -1.2
    // becomes x -1.75, y -5.4.
    const float e = model().boundary_width - asset_size * 0.5f;
    const float f = model().boundary_height * 0.5f - asset_size * 0.5f;
    for (const auto& word : data) {
        _addBalloon(*word, true, e, f);
        _addBalloon(*word, false, e, f);
    }
    ArcadeSetUp::render(kScreen);
    // Comes last, when the balloons and counts are ready, as Play opens the taps.
    change(BalloonsStates::Play);
}

void FSMBalloonsStateInit::_addBalloon(const WordDataModel& word, bool source, float e, float f) {
    engine::GameObject* balloon = GameSceneTools::instantiate("Templates/GameEngine/GameUI/Balloon");
    engine::GameObject* pivot = GameSceneTools::instantiate("Templates/GameEngine/GameUI/BalloonPiv");
    if (!balloon || !pivot || positions.empty()) return;
    if (auto* joint = pivot->getComponent<engine::HingeJoint2D>()) joint->setConnectedBody(balloon->getComponent<engine::Rigidbody2D>());
    auto* record = balloon->getComponent<BalloonDataModel>();
    // Both balloons of a pair get the same id, which is what makes them a match; the value and the
    // fill colour differ.
    record->id = word.wordID;
    record->value = source ? word.sourceWord : word.targetWord;
    record->highlight = {255, 255, 255, 102};
    record->unhighlight = {255, 255, 255, 0};
    const Text::Type type = source ? Text::Type::Source : Text::Type::Target;
    if (auto* label = GameSceneTools::child(balloon, "Word")) {
        auto* text = label->getComponent<engine::TextMesh>();
        Text::setFont(text, type, "");
        text->text = Text::getText(record->value, words_width, type);
    }
    record->paint({255, 255, 255, 0});
    if (auto* fill = GameSceneTools::child(balloon, "Fill")) {
        fill->getComponent<engine::SpriteRenderer>()->color = source ? kSourceBlue : kTargetOrange;
    }
    if (engine::GameObject* panel = model().panel.get()) {
        balloon->transform()->setParent(panel->transform(), true);
        pivot->transform()->setParent(panel->transform(), true);
    }
    // The upper end of the draw is exclusive, so the index stays within the list. The place is
    // then erased, so no two balloons share one.
    const auto index = static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(positions.size())));
    const auto [px, py] = positions[index];
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    balloon->transform()->setPosition({e * px, f * py, 0});
    pivot->transform()->setPosition({e * px, f * py + 2.757f, 0});
}

void FSMBalloonsStatePlay::awake() {
    if (GameEngine* engine = GameEngine::Instance()) engine->setGame(FSMBalloonsStateInit::gameID);
    // Listening starts in awake, before start opens the taps, so the first pair's answer already
    // has a receiver.
    if (BalloonsGameComponent* game = BalloonsGameComponent::Instance()) game->listen();
}

void FSMBalloonsStatePlay::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
    if (BalloonsGameComponent* game = BalloonsGameComponent::Instance()) game->start();
}

void FSMBalloonsStateExit::awake() {
    // Detached before the score is asked for, so late answers no longer reach the game.
    if (BalloonsGameComponent* game = BalloonsGameComponent::Instance()) game->stopListening();
}

void FSMBalloonsStateExit::start() {
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMBalloonsComponent* FSMBalloonsComponent::find() { return engine::GameObject::findObjectOfType<FSMBalloonsComponent>(); }

void FSMBalloonsComponent::_submStart() {
    controller().model().panel = panel;
    controller().model().collision = collision;
    if (auto* adjuster = boundary ? boundary->getComponent<BoundaryAdjusterComponent>() : nullptr) {
        // init has to run first: it computes the two sizes copied below.
        adjuster->init();
        controller().model().boundary_width = adjuster->updatedWidth;
        controller().model().boundary_height = adjuster->height;
    }
    // Called last, so that the model is filled when the base class goes on with the flow.
    ArcadeFlowComponent::_submStart();
}
