/*
 * Builds the game's objects in code and registers each builder under the path used to instantiate
 * it. buildScreen makes the playing screen with its controller and buttons, while buildScene,
 * buildCard and buildCamera make the 3D part shown inside it. The controller searches by the child
 * names, child order and tags set here, so changing one of them means changing the lookup too.
 * buildIntro makes the separate first-time screen.
 */
#include "app/games/word/WordMatchTemplates.h"

#include <algorithm>
#include <cmath>

#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordMatch.h"
#include "app/games/word/WordMatchGameComponent.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using GameScreenKit::anchor;

// Draws a white rounded rectangle at 100 pixels per unit, so the sprite measures width by height
// in the world and can be tinted by its renderer. Both sides must be at least 0.36 units, twice
// the corner radius, or the clamp ranges below turn inside out.
std::shared_ptr<engine::Sprite> cardSprite(float width, float height) {
    const auto w = static_cast<int32_t>(width * 100), h = static_cast<int32_t>(height * 100);
    const float r = 18;
    auto texture = std::make_shared<engine::Texture>(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the rectangle inset by the radius. Its distance to the pixel is
            // 0 in the middle and grows only toward the rim.
            const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
            // The extra 0.5 gives a soft edge one pixel wide. Pixel (0, 0) is 24.7 from its
            // nearest point and gets alpha 0, pixel (5, 5) is 17.7 away and gets about 0.82.
            texture->setPixel(x, y, {1, 1, 1, std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f)});
        }
    }
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100);
}

engine::Button* answerButton(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Color fill, float x) {
    engine::Button* button = Style::makeButton(name, parent, "", fill);
    // 70 is half the button's height, which leaves one margin below it. At x -150 and 150 the two
    // 260 wide buttons keep a gap of 40.
    Style::place(button->rectTransform(), {0.5f, 0}, {x, Style::margin + 70}, {260, 140});
    Style::makeIcon("Glyph", button->transform(), glyph, 96, engine::Color::white());
    return button;
}

// The CanvasGroup goes on the screen root and the controller on the view's own object, because
// createScene looks for the group among its parents and for the RawImage beside itself.
engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("WordMatchGame2D_Mobile");
    screen->addComponent<engine::CanvasGroup>();
    engine::RawImage* view = GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    GameScreenKit::addDescriptionPanel(screen);
    engine::Button* cross = answerButton("Incorrect", screen->transform(), Style::Icon::close, Style::colour(&ColourDataDefs::appRed), -150);
    engine::Button* tick = answerButton("Correct", screen->transform(), Style::Icon::check, Style::colour(&ColourDataDefs::appGreen), 150);
    // Dark: in play it stands on the light sky (white there is 1.25:1).
    engine::Text* dropZone = Style::makeLabel("DropZone", screen->transform(), "", Style::captionSize,
                                              Style::colour(&ColourDataDefs::appDarkGrey), true);
    // The buttons end at margin + 140, so this 50 high band starts one margin above them.
    anchor(dropZone->gameObject(), {0, 0}, {1, 0}, {Style::margin, 2 * Style::margin + 140}, {-Style::margin, 2 * Style::margin + 190});
    auto* game = view->gameObject()->addComponent<WordMatchGameComponent>();
    game->btn_correct = tick->gameObject();
    game->btn_incorrect = cross->gameObject();
    game->txt_drop_zone = dropZone;
    screen->addComponent<FSMWordMatchGameComponent>();
    // Activated last, once the controller has its buttons and label and the state component is
    // attached.
    screen->setActive(true);
    return screen;
}

// Must have exactly these two children: _frontCard takes index 2 as the first card, and Update
// takes a count of 2 as an empty stack.
engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("WordMatchGame");
    root->tag = "3DGame";
    engine::GameObject::create("env", root->transform());
    // Stands at the same -0.1 that createScene gives the cards as cutoff.
    engine::GameObject::create("DropLine", root->transform())->transform()->setLocalPosition({0, -0.1f, -0.1f});
    return root;
}

// The Fill/Text nesting is fixed, since dealing, tinting and fading find the parts by that path.
// The body keeps the default colour here; setCardActive tints it when the card comes to the front.
engine::GameObject* buildCard() {
    // Made once, on the first card, and shared by later ones. The face is 0.2 smaller each way,
    // which leaves a rim of 0.1 around it.
    static const auto body = cardSprite(3.2f, 1.2f);
    static const auto face = cardSprite(3.0f, 1.0f);
    engine::GameObject* card = engine::GameObject::create("card-ligh");
    auto* sprite = card->addComponent<engine::SpriteRenderer>();
    sprite->sprite = body;
    card->addComponent<WordInteractionModel>();
    card->addComponent<CardAnimation>();
    engine::GameObject* fill = engine::GameObject::create("Fill", card->transform());
    fill->transform()->setLocalPosition({0, 0, -0.002f});
    auto* fillSprite = fill->addComponent<engine::SpriteRenderer>();
    fillSprite->sprite = face;
    fillSprite->color = Style::colour(&ColourDataDefs::fullWhite);
    fillSprite->sortingOrder = 1;
    engine::GameObject* label = engine::GameObject::create("Text", fill->transform());
    // Relative to Fill, so the label lies 0.006 in front of the body, nearer the camera at
    // negative z.
    label->transform()->setLocalPosition({0, 0, -0.004f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 44;
    text->characterSize = 0.1f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    return card;
}

engine::GameObject* buildCamera() {
    engine::GameObject* object = engine::GameObject::create("WordMatchCamera");
    // createScene finds the camera by this tag and gives it the texture to draw into.
    object->tag = "3DGameCamera";
    object->transform()->setLocalPosition({0, 3.4f, -7});
    object->transform()->setLocalEulerAngles({12, 0, 0});
    auto* camera = object->addComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Zero alpha keeps the texture clear wherever no card is drawn, so the screen behind shows
    // through.
    camera->backgroundColor = {0, 0, 0, 0};
    return object;
}

// The labels stay empty here; WordMatchIntroComponent::Start fills them with the translated texts.
engine::GameObject* buildIntro() {
    engine::GameObject* root = GameScreenKit::makeScreen("WordMatch-Intro_Mobile");
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.6f});
    auto* intro = root->addComponent<WordMatchIntroComponent>();
    intro->txt_header = Style::makeLabel("Header", root->transform(), "", Style::titleSize, engine::Color::white(), true);
    anchor(intro->txt_header->gameObject(), {0, 1}, {1, 1}, {Style::margin, -420}, {-Style::margin, -240});
    intro->txt_prompt = Style::makeLabel("Prompt", root->transform(), "", Style::bodySize, engine::Color::white());
    anchor(intro->txt_prompt->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -40}, {-Style::margin, 40});
    // These two only show what the game's buttons look like. The intro adds no click handler to
    // them, so a tap here is just a lifted finger, which starts the game.
    engine::Button* cross = answerButton("Incorrect", root->transform(), Style::Icon::close, Style::colour(&ColourDataDefs::appRed), -150);
    engine::Button* tick = answerButton("Correct", root->transform(), Style::Icon::check, Style::colour(&ColourDataDefs::appGreen), 150);
    intro->btn_incorrect = cross;
    intro->btn_correct = tick;
    intro->txt_drop_zone = Style::makeLabel("DropZone", root->transform(), "", Style::captionSize, engine::Color::white(), true);
    anchor(intro->txt_drop_zone->gameObject(), {0, 0}, {1, 0}, {Style::margin, 2 * Style::margin + 140}, {-Style::margin, 2 * Style::margin + 190});
    engine::Button* play = Style::makeButton("PlayButton", root->transform(), "", Style::colour(&ColourDataDefs::appOrange));
    Style::place(play->rectTransform(), {0.5f, 0.5f}, {0, -200}, {420, Style::touchTarget});
    intro->btn_play = play;
    // Relies on makeButton giving the button a child named Text.
    intro->txt_continue = play->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    root->setActive(true);
    return root;
}

}  // namespace

// Must run before a round is set up, because init and createScene instantiate by these exact
// paths. It only stores the builders; no object is made yet.
void registerWordMatchTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordMatchGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordMatchGame", buildScene);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/card-ligh", buildCard);
    engine::Templates::registerTemplate("Templates/GameEngine/WordMatchCamera", buildCamera);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordDrop/WordMatch-Intro_Mobile", buildIntro);
}
