/*
 * Builds WordFlip's screen, 3D scene, poles and cards in code and registers them under the paths
 * they are loaded by. registerWordFlipTemplates hands over the builders and one turning controller
 * per pole; buildScene then makes the poles, and each pole loads its controller by a path derived
 * from its name. That name is also the controller's bool, so object, path and parameter must
 * agree. The screen carries the flow components and a hidden slot panel for the card form.
 */
#include "app/games/arcade/wordflip/WordFlipTemplates.h"

#include <memory>
#include <string>
#include <tuple>

#include "app/games/arcade/wordflip/FSMWordFlip.h"
#include "app/games/arcade/wordflip/WordFlipCards.h"
#include "app/games/arcade/wordflip/WordFlipPoles.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/engine/OnObjectClick.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/Style.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Sets how many turning controllers are registered. buildScene places its poles from its own rows
// and columns, three by two, so both have to change together.
constexpr int32_t kPoles = 6;
// An item takes two cards, so eight slots hold four words.
constexpr int32_t kSlots = 8;

// Turns a zero-based index into a one-based name: 0 gives Sign1 and 5 gives Sign6.
std::string poleName(int32_t index) { return "Sign" + std::to_string(index + 1); }
std::string animationOf(const std::string& pole) { return "Animations/WordFlip/" + pole; }

engine::GameObject* part(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                         engine::Vector3 position, engine::Vector3 scale, engine::Color colour) {
    engine::GameObject* object = engine::createPrimitive(type, parent);
    object->name = name;
    object->transform()->setLocalPosition(position);
    object->transform()->setLocalScale(scale);
    // Each part gets a material of its own, so highlighting one pole's rails leaves the other
    // poles' rails as they are.
    auto material = std::make_shared<engine::Material>();
    material->color = colour;
    object->getComponent<engine::MeshRenderer>()->setMaterial(material);
    return object;
}

// A pole turns half a turn about its post while its bool is on, and back while it is off.
std::shared_ptr<engine::AnimatorController> buildTurning(const std::string& pole) {
    auto turn = [](const char* name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        // The empty path addresses the object that holds the animator, so board, rails, post and
        // word turn together in 0.6 s at normal speed.
        clip->tracks.push_back(engine::AnimationTrack::vectors(
            "", engine::AnimatedProperty::LocalEulerAngles, {{0, {0, from, 0}}, {0.6f, {0, to, 0}}}));
        clip->fitLength();
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = pole;
    controller->addParameter(pole, engine::AnimatorParameterType::Bool);
    controller->addState("Still");
    controller->addState("Turned", turn("Turn", 0, 180));
    // Goes on from 180 to 360 instead of returning to 0, so the pole keeps turning the same way.
    // 360 looks like 0, so the next Turn starts without a jump.
    controller->addState("Back", turn("TurnBack", 180, 360));
    // Still has no transition leading back to it: on gives Turned, off gives Back, on again gives
    // Turned. Setting the bool off while in Still changes nothing.
    for (const auto& [from, to, on] : {std::tuple{"Still", "Turned", true}, std::tuple{"Turned", "Back", false},
                                      std::tuple{"Back", "Turned", true}}) {
        auto& transition = controller->addTransition(from, to);
        transition.conditions.push_back({on ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot, pole, 0});
    }
    return controller;
}

// The pole's board carries the pole's colour; children 1 and 2 (the rails above and below the
// board) show the selection; the word stands on the board's face.
engine::GameObject* buildPole(engine::Transform* parent, int32_t index, engine::Vector3 position) {
    const std::string name = poleName(index);
    engine::GameObject* pole = engine::GameObject::create(name, parent);
    pole->tag = "Sign";
    pole->transform()->setLocalPosition(position);
    // The board's own mesh is sized, so that the rails and the word below it keep their sizes.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::primitive(engine::PrimitiveType::Cube));
    // Works on a copy, so the shared cube primitive keeps its shape. A corner at (0.5, 0.5, 0.5)
    // moves to (1.45, 0.6, 0.1).
    for (auto& vertex : mesh->vertices) vertex = {vertex.x * 2.9f, vertex.y * 1.2f, vertex.z * 0.2f};
    mesh->recalculateBounds();
    pole->addComponent<engine::MeshFilter>()->mesh = mesh;
    auto board = std::make_shared<engine::Material>();
    // The same colour a wrong pair ends on, so a missed pole looks untouched again.
    board->color = WordFlipComp::kAfterWrong;
    board->lit = false;
    pole->addComponent<engine::MeshRenderer>()->setMaterial(board);
    // The transform stays unscaled, so the collider needs the board's size given explicitly; it
    // has to follow the factors used on the mesh.
    pole->addComponent<engine::BoxCollider>()->setSize({2.9f, 1.2f, 0.2f});

    // The order of creation matters: the post becomes child 0 and the rails children 1 and 2,
    // which WordFlipComp addresses by index. A part added before the rails would shift the
    // highlight onto the wrong objects.
    part(engine::PrimitiveType::Cylinder, "Post", pole->transform(), {0, -1.2f, 0.15f}, {0.16f, 0.6f, 0.16f},
         Style::colour(&ColourDataDefs::appGrey));
    part(engine::PrimitiveType::Cube, "RailTop", pole->transform(), {0, 0.68f, 0}, {3.0f, 0.14f, 0.26f},
         engine::Color::white());
    part(engine::PrimitiveType::Cube, "RailBottom", pole->transform(), {0, -0.68f, 0}, {3.0f, 0.14f, 0.26f},
         engine::Color::white());
    engine::GameObject* label = engine::GameObject::create("Text", pole->transform());
    // The board is 0.2 deep, so its face lies at -0.1 and the word floats 0.02 in front of it,
    // clear of the surface.
    label->transform()->setLocalPosition({0, 0, -0.12f});
    auto* text = label->addComponent<engine::TextMesh>();
    text->font = Style::boldFont();
    text->fontSize = 48;
    text->characterSize = 0.09f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->color = Style::colour(&ColourDataDefs::appDarkGrey);
    text->sortingOrder = 1;

    pole->addComponent<WordFlipPoleProperties>();
    // Finds the controller by the pole's name, so registerWordFlipTemplates must have run before a
    // pole is built.
    pole->addComponent<engine::Animator>()->setController(engine::Resources::load<engine::AnimatorController>(animationOf(name)));
    return pole;
}

engine::GameObject* buildScene() {
    engine::GameObject* root = engine::GameObject::create("WordFlipGame_Mobile");
    root->tag = "3DGame";
    root->addComponent<WordFlipComp>();
    const float rows[] = {1.3f, -1.3f, -3.9f};
    int32_t index = 0;
    for (float y : rows) {
        // Fills row by row, left then right: Sign1 stands at (-1.65, 1.3), Sign2 at (1.65, 1.3)
        // and Sign6 at (1.65, -3.9).
        for (float x : {-1.65f, 1.65f}) buildPole(root->transform(), index++, {x, y, 0});
    }
    return root;
}

engine::GameObject* buildCard() {
    engine::GameObject* card = engine::GameObject::createRect("CardFlip");
    // Switched off before the components are added, and returned that way.
    card->setActive(false);
    engine::GameObject* back = Style::makePanel("CardBackground", card->transform(), engine::Color::white())->gameObject();
    Style::makePanel("Background", back->transform(), engine::Color::white());
    engine::GameObject* faceObject = engine::GameObject::createRect("Face", back->transform());
    Style::stretch(faceObject->rectTransform(), 24);
    auto* face = faceObject->addComponent<engine::Image>();
    face->preserveAspect = true;
    face->raycastTarget = false;
    engine::GameObject* front = Style::makePanel("CardFront", card->transform(), engine::Color::white())->gameObject();
    Style::makePanel("Background", front->transform(), {0, 0.69411767f, 0.972549f, 1});
    engine::Image* shine = Style::makePanel("Shine", front->transform(), {0.26666668f, 0.73333335f, 0.9411765f, 1});
    Style::stretch(shine->rectTransform(), 10);
    engine::Text* text = Style::makeLabel("Text", front->transform(), "", Style::bodySize, engine::Color::white(), true);
    Style::stretch(text->rectTransform(), 12);
    // Runs before the card gets its own image below, so the decorative images let touches through
    // and the card's image stays the one that receives them. Moving it further down could switch
    // that one off as well.
    for (engine::Image* image : card->getComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;

    // The card itself is the button the touch events name.
    auto* cardImage = card->addComponent<engine::Image>();
    // Fully transparent: the image is there to catch touches, not to be seen.
    cardImage->color = {1, 1, 1, 0};
    card->addComponent<engine::Button>();
    card->addComponent<OnObjectClick>();
    card->addComponent<InteractionModel>();
    auto* flip = card->addComponent<Flip2DComponent>();
    // The front side carries the word and the reverse side the face picture, which the controller
    // also gets as its image.
    flip->frontSide = front;
    flip->reverseSide = back;
    auto* controller = card->addComponent<WordFlipController>();
    controller->image = faceObject;
    return card;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("FlipGame2D_Mobile");
    engine::RawImage* view = GameScreenKit::addSceneView(screen, "SceneView");
    GameScreenKit::addTopBar(screen);
    engine::GameObject* description = GameScreenKit::addDescriptionPanel(screen, GameScreenKit::descriptionHeight / 2);
    // These children of the shared description panel are not wanted here; one that is not found is
    // skipped.
    for (const char* unused : {"Text (1)", "Icon"}) {
        if (engine::Transform* child = description->transform()->find(unused)) child->gameObject()->setActive(false);
    }
    // The card form's panel: eight slots, hidden while the poles are played.
    engine::GameObject* panel = GameScreenKit::addPlayArea(screen, "CardPanel",
                                                           GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight);
    auto* grid = panel->addComponent<engine::GridLayoutGroup>();
    // Two columns put the eight slots in four rows, which take 2 * 300 + 24 = 624 by 4 * 220 + 3 *
    // 24 = 952 units.
    grid->cellSize = {300, 220};
    grid->spacing = {24, 24};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    for (int32_t i = 0; i < kSlots; ++i) engine::GameObject::createRect("Slot" + std::to_string(i + 1), panel->transform());
    panel->setActive(false);
    // Sits on the scene view and not on the card panel, so hiding the panel does not switch the
    // component off.
    view->gameObject()->addComponent<WordFlipGameComponent>();
    screen->addComponent<FSMWordFlipGameComponent>();
    screen->addComponent<FSMWordFlipPause>();
    // Activated last, once the flow and pause components are attached.
    screen->setActive(true);
    return screen;
}

}  // namespace

void registerWordFlipTemplates() {
    for (int32_t i = 0; i < kPoles; ++i) {
        const std::string name = poleName(i);
        // The lambda copies name, because the loop's string is gone by the time a later load runs
        // the builder.
        engine::AnimatorController::registerController(animationOf(name), [name] { return buildTurning(name); });
    }
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/FlipGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordFlipGame_Mobile", buildScene);
    engine::Templates::registerTemplate(WordFlipRenderer::kCard, buildCard);
}
