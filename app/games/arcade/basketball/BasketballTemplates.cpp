/*
 * Builds Basketball's objects in code and registers each builder under the path it is later
 * instantiated by. One builder makes the screen with the rack, one the court with hoop, net and
 * answer checker, and one the ball that each throw copies. The builders also fix what the scene
 * pieces rely on: object names they look up, the net's layer, and sizes that let a ball pass the
 * rim and reach the trigger. Registration has to come before the first instantiation of a path.
 */
#include "app/games/arcade/basketball/BasketballTemplates.h"

#include <cmath>
#include <string>

#include "app/games/arcade/basketball/BasketballPieces.h"
#include "app/games/arcade/basketball/FSMBasketball.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

using ArcadeTemplateKit::sprite;

constexpr engine::Color kOrange{0.95f, 0.5f, 0.15f, 1};
// At full size the ball has 0.64 to spare at the rim: the posts stand at -0.95 and 0.95 and are
// 0.16 thick, which leaves 1.74 between them.
constexpr float kBallDiameter = 1.1f;
constexpr float kRimHalf = 0.95f;
// The layer the net camera draws.
constexpr int32_t kNetLayer = 8;

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("BasketballGame2D");
    screen->addComponent<FSMBasketballComponent>();
    if (engine::Transform* panel = screen->transform()->find("DescriptionPanel")) DescLetters::addGroup(panel->gameObject());
    // The rack of four balls at the foot of the court.
    engine::GameObject* rack = engine::GameObject::createRect("balls", screen->transform());
    GameScreenKit::anchor(rack, {0, 0}, {1, 0}, {Style::margin, 40}, {-Style::margin, 210});
    auto* layout = rack->addComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 24;
    // The layout only places the balls and leaves them their own 150 by 150: four of them with
    // three gaps of 24 are 672 wide.
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // Letters the puzzle replaces, for a pool too small to give every ball one.
    const char* spare[] = {"Q", "X", "Z", "J"};
    // spare needs at least rackSize letters, as the loop reads one for each ball.
    for (int32_t i = 0; i < BasketballPuzzle::rackSize; ++i) {
        // The names must differ: a press passes on only the name, and the thrower finds the rack
        // ball by it.
        engine::GameObject* ball = engine::GameObject::createRect("RackBall" + std::to_string(i), rack->transform());
        ball->rectTransform()->sizeDelta = {150, 150};
        auto* picture = ball->addComponent<engine::Image>();
        picture->sprite = Style::circleSprite();
        picture->color = kOrange;
        ball->addComponent<BasketBallRackButton>();
        // Black: white on the orange stands out only 2.66:1.
        engine::Text* text = Style::makeLabel("Text", ball->transform(), spare[i], Style::titleSize + 16,
                                              Style::colour(&ColourDataDefs::fullBlack), true);
        // Lets a press on the letter reach the ball behind it, which has the button.
        text->raycastTarget = false;
    }
    screen->setActive(true);
    return screen;
}

engine::GameObject* postAt(engine::Transform* hoop, const std::string& name, float x) {
    engine::GameObject* post = engine::GameObject::create(name, hoop);
    post->transform()->setLocalPosition({x, 0, 0});
    // A depth of 2 reaches 1 to each side of the hoop's plane. With the scene at depth 0, that
    // covers both depths of a thrown ball, -0.7 and -0.3.
    post->addComponent<engine::BoxCollider>()->setSize({0.16f, 0.16f, 2});
    post->addComponent<BasketBallHoopSound>();
    return post;
}

void buildNet(engine::Transform* hoop) {
    engine::GameObject* net = engine::GameObject::create("net", hoop);
    net->layer = kNetLayer;
    auto* cloth = net->addComponent<engine::Cloth>();
    // The net starts at 0.9, just inside the rim, and narrows to 0.55, the radius of a ball at
    // full size. By then a ball has usually shrunk towards three quarters of that.
    cloth->topRadius = kRimHalf - 0.05f;
    cloth->bottomRadius = 0.55f;
    cloth->height = 1.1f;
    auto* lines = net->addComponent<BasketBallNetLines>();
    const auto line = [&](const std::string& name, bool loop) {
        engine::GameObject* string = engine::GameObject::create(name, net->transform());
        // The net camera chooses by each object's own layer, and a child does not take over its
        // parent's, so every line needs it set.
        string->layer = kNetLayer;
        auto* renderer = string->addComponent<engine::LineRenderer>();
        renderer->loop = loop;
        renderer->setWidth(0.04f, 0.04f);
        // Above the ball's picture at 4 and its letter at 5, below the rim at 7, so the ball shows
        // behind the strings.
        renderer->sortingOrder = 6;
        return renderer;
    };
    for (int32_t ring = 1; ring < cloth->rings; ++ring) lines->rings.emplace_back(line("Ring" + std::to_string(ring), true));
    // One strand per segment: strand k runs through node k of each ring, the way
    // BasketBallNetLines fills it.
    for (int32_t k = 0; k < cloth->segments; ++k) lines->strands.emplace_back(line("Strand" + std::to_string(k), false));
}

engine::GameObject* buildScene() {
    using namespace ArcadePictures;
    engine::GameObject* root = engine::GameObject::create("BasketballGame");
    root->tag = "3DGame";
    root->addComponent<BasketBallComponent>();
    root->addComponent<FSMBasketballPause>();

    engine::GameObject* hoop = engine::GameObject::create("basketMain", root->transform());
    hoop->transform()->setLocalPosition({0, 0.5f, 0});
    // The hoop is moved by its swing: its colliders go with it.
    auto* carrier = hoop->addComponent<engine::Rigidbody>();
    // Kinematic, so a ball that hits the hoop does not push it away.
    carrier->setIsKinematic(true);
    carrier->setUseGravity(false);
    // The pictures are static: they are drawn on the first build and reused by later ones.
    static const auto board = draw(2.8f, 1.8f, roundedRect(2.8f, 1.8f, 0.12f));
    // An outline 0.06 thick: the outer edge is at 0.5 by 0.35 from the centre, the inner one at
    // 0.44 by 0.29. The point (0.47, 0) is drawn, while (0.3, 0.1) is inside the line and stays
    // clear.
    static const auto square = draw(1.1f, 0.8f, [](float x, float y) {
        const bool inside = std::abs(x) < 0.5f && std::abs(y) < 0.35f;
        const bool line = std::abs(x) > 0.44f || std::abs(y) > 0.29f;
        return inside && line ? 1.0f : 0.0f;
    });
    static const auto rim = draw(2 * kRimHalf + 0.1f, 0.14f, roundedRect(2 * kRimHalf + 0.1f, 0.14f, 0.07f));
    sprite("Board", hoop->transform(), board, {0, 0.8f, 0.4f}, engine::Color::white(), 0);
    sprite("BoardSquare", hoop->transform(), square, {0, 0.55f, 0.35f}, kOrange, 1);
    sprite("Rim", hoop->transform(), rim, {0, 0, -0.1f}, {0.85f, 0.25f, 0.1f, 1}, 7);
    postAt(hoop->transform(), "RimLeft", -kRimHalf);
    postAt(hoop->transform(), "RimRight", kRimHalf);
    buildNet(hoop->transform());

    // AddLetterToWord finds this object by name and switches off the boxes below it when the word
    // is complete.
    engine::GameObject* checker = engine::GameObject::create("AnswerChecker", hoop->transform());
    engine::GameObject* check = engine::GameObject::create("check01", checker->transform());
    check->transform()->setLocalPosition({0, -0.35f, 0});
    // A trigger has no share in the hoop's body: its own goes along with the swing.
    auto* follower = check->addComponent<engine::Rigidbody>();
    follower->setIsKinematic(true);
    follower->setUseGravity(false);
    auto* trigger = check->addComponent<engine::BoxCollider>();
    // 1.6 wide, a little less than the 1.74 between the posts, and centred 0.35 below the rim, so
    // a ball has to come down through the rim to be judged from above.
    trigger->setSize({2 * kRimHalf - 0.3f, 0.3f, 2});
    trigger->setIsTrigger(true);
    auto* judge = check->addComponent<BasketballCheckAnswer>();
    static const auto tickPicture = draw(1, 0.8f, polygon({{-0.5f, 0}, {-0.3f, 0.2f}, {-0.1f, 0}, {0.35f, 0.4f}, {0.5f, 0.25f}, {-0.1f, -0.35f}}));
    static const auto crossPicture = draw(0.8f, 0.8f, united({polygon({{-0.4f, 0.3f}, {-0.3f, 0.4f}, {0.4f, -0.3f}, {0.3f, -0.4f}}),
                                                              polygon({{0.3f, 0.4f}, {0.4f, 0.3f}, {-0.3f, -0.4f}, {-0.4f, -0.3f}})}));
    engine::GameObject* tick = sprite("tick", hoop->transform(), tickPicture, {0, 0.8f, -0.2f}, {0.2f, 0.75f, 0.25f, 1}, 8);
    engine::GameObject* cross = sprite("cross", hoop->transform(), crossPicture, {0, 0.8f, -0.2f}, {0.9f, 0.15f, 0.15f, 1}, 8);
    // Both start hidden in the same place; the checker shows one of them for half a second after a
    // judged ball.
    tick->setActive(false);
    cross->setActive(false);
    judge->tick = tick;
    judge->cross = cross;
    return root;
}

engine::GameObject* buildBall() {
    using namespace ArcadePictures;
    // Picture and collider share this radius, so the ball bounces where its edge is seen.
    static const float r = kBallDiameter / 2;
    static const auto picture = draw(kBallDiameter, kBallDiameter, [](float x, float y) {
        const float d = std::sqrt(x * x + y * y);
        return d < r ? 1.0f : 0.0f;
    });
    engine::GameObject* ball = engine::GameObject::create("BasketballTemplate");
    auto* body = ball->addComponent<engine::Rigidbody>();
    // The ball hangs still until MakeBall turns physics on for the copy it throws.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    ball->addComponent<engine::SphereCollider>()->setRadius(r);
    auto* shot = ball->addComponent<BasketBallShootComponent>();
    // Strong enough to lift a ball of the body's mass from the rack over the rim.
    shot->shootForce = 28000;
    sprite("Picture", ball->transform(), picture, {0, 0, 0}, kOrange, 4);
    engine::GameObject* label = engine::GameObject::create("Letter", ball->transform());
    // Slightly in front of the picture and one sorting step above it, so the letter is not hidden
    // by the ball.
    label->transform()->setLocalPosition({0, 0, -0.05f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 64;
    text->characterSize = 0.12f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = engine::Color::white();
    text->sortingOrder = 5;
    return ball;
}

}  // namespace

void registerBasketballTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/BasketballGame2D", buildScreen);
    // MakeBall looks for the instantiated court as "BasketballGame(Clone)", so the root's name in
    // buildScene belongs to this contract.
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/BasketballGame", buildScene);
    engine::Templates::registerTemplate("Games/Basketball/BasketballTemplate", buildBall);
    engine::Templates::registerTemplate("Games/Basketball/DescLetter", [] { return DescLetters::buildLetter("DescLetter"); });
    // bounce is captured by value because the builder runs long after the loop variable is gone.
    // The first pass registers "Games/Basketball/basketball_01_sound", one of the two names
    // BasketBallHoopSound plays.
    for (const std::string bounce : {"basketball_01", "basketball_02"}) {
        engine::Templates::registerTemplate("Games/Basketball/" + bounce + "_sound", [bounce] {
            return ArcadeTemplateKit::oneShotSound(bounce + "_sound", "Audio/Games/Basketball/" + bounce);
        });
    }
}
