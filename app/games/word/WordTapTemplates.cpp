/*
 * Builds WordTap's screen, its scene of four cards and its two cameras in code, and registers the
 * builders under the paths they are loaded by. buildScreen places the game component on the scene
 * view and the state machine on the screen itself. buildScene calls buildCard once for each grid
 * position, and the cards share sprites that roundedCard paints pixel by pixel. The two camera
 * templates come from one builder and differ in name and projection.
 */
#include "app/games/word/WordTapTemplates.h"

#include <algorithm>
#include <cmath>

#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/SceneTextFit.h"
#include "app/games/word/FSMWordTap.h"
#include "app/games/word/WordTapCard.h"
#include "app/games/word/WordTapGameComponent.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kCardWidth = 2.4f;
constexpr float kCardHeight = 3.2f;

// A white rounded rectangle of a given size in scene units, drawn at 100 pixels per unit.
std::shared_ptr<engine::Sprite> roundedCard(float width, float height, float radius) {
    // The radius may be at most half the shorter side, since std::clamp below needs r to be no
    // greater than w - r and h - r. A 2.4 by 3.2 card becomes 240 by 320 pixels with a 24 pixel
    // corner.
    const auto w = static_cast<int32_t>(width * kPixelsPerUnit);
    const auto h = static_cast<int32_t>(height * kPixelsPerUnit);
    const float r = radius * kPixelsPerUnit;
    auto texture = std::make_shared<engine::Texture>(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the rectangle inset by r. Inside that rectangle the distance is
            // 0, so the pixel is opaque; near a corner the distance is measured from the corner
            // circle's centre.
            const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
            // The half pixel gives a soft edge one pixel wide: with r = 24, a distance of 23.5
            // gives alpha 1, 24 gives 0.5 and 24.5 gives 0.
            const float alpha = std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
            texture->setPixel(x, y, {1, 1, 1, alpha});
        }
    }
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, kPixelsPerUnit);
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("WordTapGame2D_Mobile");
    engine::RawImage* view = GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    engine::GameObject* description = GameScreenKit::addDescriptionPanel(screen);
    // The component sits on the view's own object, not on the screen root, and needs the
    // description panel built above. The screen is activated last, when both components and that
    // reference are in place.
    auto* game = view->gameObject()->addComponent<WordTapGameComponent>();
    game->desciption = description;
    screen->addComponent<FSMWordTapGameComponent>();
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildCard(engine::Transform* parent, const std::string& name, engine::Vector3 position) {
    // Function statics, so both textures are painted for the first card and shared by later ones.
    // The face is 0.24 smaller each way, which leaves a frame 0.12 wide on every side.
    static const auto frame = roundedCard(kCardWidth, kCardHeight, 0.24f);
    static const auto face = roundedCard(kCardWidth - 0.24f, kCardHeight - 0.24f, 0.18f);
    engine::GameObject* holder = engine::GameObject::create(name, parent);
    holder->transform()->setLocalPosition(position);
    // A quarter turn about x lays the card edge-on to a camera looking along z. Turning the holder
    // back to 0 stands it up.
    holder->transform()->setLocalEulerAngles({90, 0, 0});
    holder->addComponent<CardStateComponent>();

    engine::GameObject* card = engine::GameObject::create("Card", holder->transform());
    // Raised by half its height, the card has its bottom edge at the holder's origin, so turning
    // the holder swings it about that edge and not about its middle.
    card->transform()->setLocalPosition({0, kCardHeight / 2, 0});
    auto* cardSprite = card->addComponent<engine::SpriteRenderer>();
    cardSprite->sprite = frame;
    cardSprite->color = Style::colour(&ColourDataDefs::fullWhite, 0);
    auto* collider = card->addComponent<engine::BoxCollider>();
    collider->setSize({kCardWidth, kCardHeight, 0.1f});
    card->addComponent<CardComponent>();

    engine::GameObject* fill = engine::GameObject::create("Fill", card->transform());
    // The cameras stand at z = -10, so on an upright card a negative z is nearer to them. The
    // sorting orders 1 and 2 stack the face, then the text and hand, in the same sense.
    fill->transform()->setLocalPosition({0, 0, -0.01f});
    auto* fillSprite = fill->addComponent<engine::SpriteRenderer>();
    fillSprite->sprite = face;
    fillSprite->color = Style::colour(&ColourDataDefs::gameTileBlueBorder, 0);
    fillSprite->sortingOrder = 1;
    engine::GameObject* label = engine::GameObject::create("Text", fill->transform());
    // Text 1.6 high centred here runs from -0.2 to 1.4, below the face's top edge at 1.48, and
    // leaves the lower part of the card to the hand.
    label->transform()->setLocalPosition({0, 0.6f, -0.02f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 48;
    text->characterSize = 0.1f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey, 0);
    text->sortingOrder = 2;
    // The face above the hand: a long word draws smaller rather than run past the card's edges.
    label->addComponent<SceneTextFit>()->box = {kCardWidth - 0.44f, 1.6f};

    engine::GameObject* hand = engine::GameObject::create("Hand", card->transform());
    hand->transform()->setLocalPosition({0, -0.7f, -0.02f});
    hand->addComponent<engine::SpriteRenderer>()->sortingOrder = 2;
    return holder;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("WordTapGame");
    root->tag = "3DGame";
    // Columns 2.7 apart leave 0.3 between cards 2.4 wide. The rows give bottom edges: upright
    // cards span -0.9 to 2.3 and -4.7 to -1.5, a gap of 0.6.
    const float columns[] = {-1.35f, 1.35f};
    const float rows[] = {-0.9f, -4.7f};
    int32_t index = 0;
    for (float y : rows) {
        // The index is raised before use, so the names run from CardHolder1 at the top left to
        // CardHolder4 at the bottom right.
        for (float x : columns) buildCard(root->transform(), "CardHolder" + std::to_string(++index), {x, y, 0});
    }
    return root;
}

engine::GameObject* buildCamera(const std::string& name, bool orthographic) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->tag = "3DGameCamera";
    object->transform()->setLocalPosition({0, 0, -10});
    auto* camera = object->addComponent<engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 5.77f;
    camera->fieldOfView = 60;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0};
    return object;
}

}  // namespace

void registerWordTapTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordTapGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordTapGame", buildScene);
    // buildCamera takes arguments, so a lambda fixes the name and projection for each path; the
    // one ending in P is the perspective camera.
    engine::Templates::registerTemplate("Templates/GameEngine/3DGameCameraP", [] { return buildCamera("3DGameCameraP", false); });
    engine::Templates::registerTemplate("Templates/GameEngine/3DGameCamera", [] { return buildCamera("3DGameCamera", true); });
}
