/*
 * Builds the game session's scene in code and registers the builder under the scene's name. The
 * builder lays out one canvas holding the background and the "Game" rect, then creates separate
 * objects for the engine, the analytics sender and the session flow. Components are wired by
 * storing pointers in their fields, so whatever a component refers to has to be created before it.
 * That is why the engine is set up after the content rect, and the flow after the analytics
 * sender.
 */
#include "app/games/engine/GameEngineScene.h"

#include <algorithm>
#include <memory>

#include "app/data/UserDownloadComponent.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEngineTimer.h"
#include "app/games/engine/GameMusicComponent.h"
#include "app/games/engine/GameScoreComponent.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* makeCanvas() {
    engine::GameObject* root = engine::GameObject::createRect("UI Canvas");
    auto* canvas = root->addComponent<engine::Canvas>();
    root->addComponent<engine::CanvasScaler>();
    // An event system is created only when none is current, so building the scene while one exists
    // does not add a second.
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    canvas->fitToScreen();
    return root;
}

// The overlay's picture: a soft light falling from the top that fades out above the middle, in
// white for the games to tint. Each game's background colour shows through it, so a game whose
// overlay is opaque white still starts its turn on its own colour rather than on a white sheet.
std::shared_ptr<engine::Sprite> overlaySheen() {
    constexpr int32_t height = 64;
    constexpr float strongest = 0.2f;
    constexpr float reach = 0.45f;  // of the height, from the top
    auto texture = std::make_shared<engine::Texture>(2, height);
    texture->filterMode = engine::TextureFilterMode::Bilinear;
    // Rows are sampled at their centres, counting up from the bottom. Row 63 has fromTop = 0.5 /
    // 64, about 0.008, which gives light 0.98 and alpha 0.19. Rows 0 to 34 lie beyond the reach,
    // where max() holds the light at 0.
    for (int32_t y = 0; y < height; ++y) {
        const float fromTop = 1 - (static_cast<float>(y) + 0.5f) / height;
        const float light = std::max(0.0f, 1 - fromTop / reach);
        // Squaring makes the light drop quickly at first and then ease out: halfway down the
        // reach, light 0.5 gives alpha 0.05, a quarter of the strongest. Both columns get the same
        // value, so stretching the picture sideways changes nothing.
        for (int32_t x = 0; x < 2; ++x) texture->setPixel(x, y, {1, 1, 1, strongest * light * light});
    }
    texture->apply();
    auto sprite = engine::Sprite::create(texture);
    sprite->name = "GameOverlay";
    return sprite;
}

// "Background": its first child is the background image, whose first child is the overlay.
void makeBackground(engine::GameObject* canvas) {
    engine::GameObject* background = engine::GameObject::createRect("Background", canvas->transform());
    Style::stretch(background->rectTransform());
    engine::Image* image = Style::makeBackdrop("BackgroundImage", background->transform(), Style::colour(&ColourDataDefs::appBlue));
    image->raycastTarget = false;
    // Alpha 0 keeps the overlay invisible until its colour is changed.
    engine::Image* overlay = Style::makeBackdrop("Overlay", image->transform(), engine::Color{1, 1, 1, 0});
    // A function-local static: the texture is generated on the first build and shared by later
    // ones.
    static const std::shared_ptr<engine::Sprite> sheen = overlaySheen();
    overlay->sprite = sheen;
    overlay->raycastTarget = false;
}

// The panel starts hidden in two different ways. The dimming image is merely disabled, which
// leaves its object active because GameScoreComponent lives on it; the box is a child object of
// its own and can be deactivated whole.
GameScoreComponent* makeScorePanel(engine::GameObject* game) {
    engine::Image* dim = Style::makeBackdrop("ScorePanel", game->transform(), engine::Color{0, 0, 0, 0.45f});
    auto* score = dim->gameObject()->addComponent<GameScoreComponent>();
    engine::Image* box = Style::makePanel("ScoreBox", dim->transform(), Style::colour(&ColourDataDefs::fullWhite));
    Style::place(box->rectTransform(), {0.5f, 0.5f}, {0, 0}, {520, 300});
    engine::Text* header = Style::makeLabel("Header", box->transform(), "", Style::bodySize,
                                            Style::colour(&ColourDataDefs::appGrey), true);
    GameScreenKit::anchor(header->gameObject(), {0, 1}, {1, 1}, {Style::margin, -100}, {-Style::margin, -Style::margin});
    engine::Text* number = Style::makeLabel("Score", box->transform(), "", 96, Style::colour(&ColourDataDefs::appOrange), true);
    // The top 100 units of the box belong to the header; the number fills the rest, inside the
    // margins.
    GameScreenKit::anchor(number->gameObject(), {0, 0}, {1, 1}, {Style::margin, Style::margin}, {-Style::margin, -100});
    score->text = number;
    score->txt_score = header;
    score->elements = {engine::Ref<engine::GameObject>(box->gameObject())};
    dim->setEnabled(false);
    box->gameObject()->setActive(false);
    return score;
}

// `canvas` is given the "Game" rect by the caller, not the root canvas object. Effects and word
// audio get a source each, so playing or stopping one leaves the other alone.
void makeEngine(engine::GameObject* canvas, engine::GameObject* content) {
    engine::GameObject* host = engine::GameObject::create("Engine");
    auto* effects = host->addComponent<engine::AudioSource>();
    effects->playOnAwake = false;
    auto* wordAudio = host->addComponent<engine::AudioSource>();
    wordAudio->playOnAwake = false;
    auto* engineComponent = host->addComponent<GameEngine>();
    engineComponent->ui_canvas = canvas;
    engineComponent->ui_content = content;
    engineComponent->audio = effects;
    engineComponent->audio_word = wordAudio;
    host->addComponent<GameEngineTimer>();
    auto* music = host->addComponent<GameMusicComponent>();
    for (const char* track : {"Audio/Games/GameBG1", "Audio/Games/GameBG2"}) {
        // A track that fails to load is left out, so the list holds no null clip but may end up
        // empty.
        if (auto clip = engine::Resources::load<engine::AudioClip>(track)) music->music.push_back(clip);
    }
}

void buildGameEngineScene() {
    engine::GameObject* canvas = makeCanvas();
    makeBackground(canvas);
    engine::GameObject* game = engine::GameObject::createRect("Game", canvas->transform());
    Style::stretch(game->rectTransform());
    engine::GameObject* content = engine::GameObject::createRect("Content", game->transform());
    Style::stretch(content->rectTransform());
    content->tag = "Main Panel";

    engine::GameObject* help = engine::GameObject::createRect("Game-Text", game->transform());
    // The help line spans 90% to 95% of the height, measured from the bottom. No component built
    // here is given the label, so its object names are the way to reach it.
    GameScreenKit::anchor(help, {0, 0.9f}, {1, 0.95f}, {Style::margin, 0}, {-Style::margin, 0});
    engine::Text* helpText = Style::makeLabel("Text", help->transform(), "", Style::bodySize, engine::Color::white(), true);
    helpText->raycastTarget = false;
    makeScorePanel(game);

    makeEngine(game, content);

    engine::GameObject* analytics = engine::GameObject::create("Analytics");
    auto* sender = analytics->addComponent<MixpanelAnalyticsComponent>();
    engine::GameObject* flowObject = engine::GameObject::create("GameEngineFlow");
    auto* flow = flowObject->addComponent<FSMGameEngineComponent>();
    flow->analyticsComponent = sender;
    // The session's result, its points and the tutorials seen here reach the app server as every
    // other change of the learner's data does.
    flowObject->addComponent<UserDownloadComponent>();
}

}  // namespace

// Hands over the builder itself; nothing is created at registration.
void registerGameEngineScene() { engine::SceneManager::registerScene("Scene_GameEngine", buildGameEngineScene); }
