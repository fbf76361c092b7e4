/*
 * Builds the game's screen, nuts, halves, letter tiles and sounds in code, and draws their
 * pictures from simple shapes instead of loading image files. registerDuvodUvadaTemplates ties
 * each builder to the path by which the play code instantiates it, so it has to run before the
 * game opens. Builders set up looks and components, while the components' own Start methods finish
 * the setup, finding some objects by the names given here. Pictures are requested through
 * duvodUvadaPicture, which turns a path into a name for drawPicture.
 */
#include "app/games/arcade/duvoduvada/DuvodUvadaTemplates.h"

#include <algorithm>
#include <vector>

#include "app/games/arcade/duvoduvada/DuvodUvadaNuts.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaScenery.h"
#include "app/games/arcade/duvoduvada/FSMDuvodUvada.h"
#include "app/games/arcade/flow/ArcadePictures.h"
#include "app/games/arcade/flow/ArcadeTemplateKit.h"
#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/arcade/letters/DrawnSprite.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace ArcadePictures;
using GameScreenKit::anchor;

// Prefix of picture paths; duvodUvadaPicture cuts it off again.
constexpr const char* kFolder = "Games/DuvodUvada/";
// Shared by the nut, its letter and the halves. A launched nut is scaled by 2, so it shows 100
// across.
constexpr float kNutSize = 50;
// The sea's top edge and the panels' bottom edge, in reference units from the screen's bottom and top.
constexpr float kHorizon = 300;
constexpr float kPanels = GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight;

// Takes channels of 0 to 255 and gives 0 to 1: an alpha of 90 becomes about 0.35.
engine::Color rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Keeps one side of a shape and gives zero coverage on the other. The line x = 0 belongs to the
// right side only, so two halves never overlap.
Shape clipped(Shape shape, bool right) {
    return [shape = std::move(shape), right](float x, float y) { return (x >= 0) == right ? shape(x, y) : 0.0f; };
}

// The brown and the red nut share these shapes, so swapping them while a wrong nut flashes changes
// nothing but colour.
std::shared_ptr<engine::Sprite> nut(engine::Color shell, engine::Color shine, engine::Color eyes) {
    return paint(0.64f, 0.64f, {{ellipse(0.3f, 0.3f), shell}, {ellipse(0.19f, 0.19f, {-0.06f, 0.06f}), shine},
                                {united({ellipse(0.035f, 0.035f, {-0.07f, 0.05f}), ellipse(0.035f, 0.035f, {0.07f, 0.05f}),
                                         ellipse(0.035f, 0.035f, {0, -0.06f})}),
                                 eyes}});
}

// Same canvas and outer radius as the whole nut, cut down the middle, with the pale flesh inside
// the shell.
std::shared_ptr<engine::Sprite> half(bool right) {
    return paint(0.64f, 0.64f, {{clipped(ellipse(0.3f, 0.3f), right), rgb(140, 84, 38)},
                                {clipped(ellipse(0.23f, 0.23f), right), rgb(250, 246, 232)}});
}

// An unknown name gives null, so a new picture needs its branch here.
std::shared_ptr<engine::Sprite> drawPicture(const std::string& name) {
    if (name == "Whole nut-01") return nut(rgb(140, 84, 38), rgb(170, 110, 56), rgb(70, 40, 18));
    if (name == "Whole nut-01_red") return nut(rgb(225, 62, 52), rgb(255, 110, 96), rgb(120, 24, 20));
    if (name == "r_nut") return half(true);
    if (name == "l_nut") return half(false);
    if (name == "cloud") {
        return draw(2, 1, united({ellipse(0.55f, 0.3f, {-0.35f, -0.1f}), ellipse(0.45f, 0.4f, {0.1f, 0.05f}),
                                  ellipse(0.4f, 0.28f, {0.5f, -0.12f}), roundedRect(1.7f, 0.4f, 0.2f)}));
    }
    // A faint, wider disc forms the glow around the solid one.
    if (name == "sun") return paint(2, 2, {{ellipse(0.98f, 0.98f), rgb(255, 236, 150, 90)}, {ellipse(0.8f, 0.8f), rgb(255, 208, 80)}});
    if (name == "ship") {
        return paint(1.8f, 1.6f, {{polygon({{-0.85f, -0.25f}, {0.85f, -0.25f}, {0.6f, -0.75f}, {-0.6f, -0.75f}}), rgb(92, 54, 34)},
                                  {roundedRect(0.06f, 1.3f, 0.02f), rgb(60, 38, 26)},
                                  {polygon({{-0.05f, 0.55f}, {-0.05f, -0.15f}, {-0.65f, -0.15f}}), rgb(245, 238, 220)},
                                  {polygon({{0.05f, 0.6f}, {0.05f, -0.1f}, {0.55f, -0.1f}}), rgb(245, 238, 220)},
                                  {polygon({{0.03f, 0.78f}, {0.03f, 0.62f}, {0.3f, 0.7f}}), rgb(30, 30, 30)}});
    }
    if (name == "launcher") {
        return paint(1, 1.4f, {{roundedRect(0.4f, 1.1f, 0.08f), rgb(70, 76, 86)},
                               {roundedRect(0.5f, 0.14f, 0.05f), rgb(110, 118, 130)},
                               {ellipse(0.45f, 0.3f, {0, -0.45f}), rgb(120, 78, 44)}});
    }
    if (name == "sky") {
        // The colour depends on y alone, so four pixels of width are enough for a picture that is
        // stretched over the screen; y = 64 is the even mix of both colours.
        return DrawnSprite::draw(4, 128, pixelsPerUnit, [](float, float y) {
            return engine::Color::lerp(rgb(255, 196, 120), rgb(238, 110, 118), y / 128);
        });
    }
    return nullptr;
}

// With an empty path there is no sprite and only the colour is left, as for the sea and the shore.
engine::GameObject* picture(const std::string& name, engine::Transform* parent, const std::string& path,
                            engine::Color colour = engine::Color::white()) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    auto* image = object->addComponent<engine::Image>();
    image->sprite = path.empty() ? nullptr : duvodUvadaPicture(kFolder + path);
    image->color = colour;
    // NuttyPhysics accepts only the frontmost hit, so scenery must not catch rays meant for a nut.
    image->raycastTarget = false;
    return object;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = ArcadeTemplateKit::screen("NuttyGame2D_Mobile");
    engine::Transform* root = screen->transform();
    // The scenery behind the nuts, in drawing order after the (empty) scene picture.
    std::vector<engine::GameObject*> scenery;
    scenery.push_back(picture("Sky", root, "sky"));
    Style::stretch(scenery.back()->rectTransform());
    // NutLauncherComponent finds this object by the name "sun", and the launcher below by
    // "nutLauncher"; renaming either breaks the aim or the launches.
    engine::GameObject* sun = picture("sun", root, "sun");
    Style::place(sun->rectTransform(), {0.5f, 0.5f}, {70, 240}, {200, 200});
    sun->addComponent<SunSetting>();
    scenery.push_back(sun);
    engine::GameObject* clouds = engine::GameObject::createRect("Clouds", root);
    // The clouds' area runs from the horizon up to the lower edge of the panels.
    anchor(clouds, {0, 0}, {1, 1}, {0, kHorizon}, {0, -kPanels});
    clouds->addComponent<CloudManager>();
    scenery.push_back(clouds);
    engine::GameObject* ship = picture("PirateShip", root, "ship");
    Style::place(ship->rectTransform(), {0.5f, 0}, {-120, kHorizon + 40}, {150, 133});
    ship->addComponent<PirateShipProperties>();
    scenery.push_back(ship);
    // Drawn after the sun and the ship, so it hides whatever part of them is below the horizon.
    scenery.push_back(picture("Sea", root, "", rgb(52, 116, 172)));
    anchor(scenery.back(), {0, 0}, {1, 0}, {0, 0}, {0, kHorizon});
    scenery.push_back(picture("Shore", root, "", rgb(236, 206, 146)));
    anchor(scenery.back(), {0, 0}, {1, 0}, {0, 0}, {0, 90});
    // The six pieces take indices 1 to 6, which puts the launcher at 7. That is also
    // kNutSiblingIndex: a nut inserted at 7 moves the launcher to 8 and so lies between scenery
    // and launcher. Adding or removing a piece of scenery means changing that constant too.
    for (size_t i = 0; i < scenery.size(); ++i) scenery[i]->transform()->setSiblingIndex(static_cast<int32_t>(i) + 1);

    // The launcher sits over the nuts (which go in just before it) and under the panels.
    engine::GameObject* launcher = picture("nutLauncher", root, "launcher");
    Style::place(launcher->rectTransform(), {0.5f, 0}, {0, 110}, {80, 112});
    launcher->transform()->setSiblingIndex(static_cast<int32_t>(scenery.size()) + 1);
    launcher->addComponent<NutLauncherComponent>();

    engine::GameObject* panel = root->find("DescriptionPanel")->gameObject();
    // No picture and no source word: the word line shows the puzzle word.
    panel->transform()->find("Icon")->gameObject()->setActive(false);
    engine::Text* puzzle = Style::makeLabel("PuzzleWord", panel->transform(), "", Style::titleSize + 8,
                                            Style::colour(&ColourDataDefs::appDarkGrey), true);
    // The extra 36 at the top leaves a strip of the panel free above the word.
    anchor(puzzle->gameObject(), {0, 0}, {1, 1}, {Style::margin, Style::gap}, {-Style::margin, -Style::margin - 36});
    puzzle->resizeTextForBestFit = true;
    puzzle->resizeTextMaxSize = Style::titleSize + 8;
    // Has to sit on the label itself, since it writes to the text of its own object and puts the
    // letter tiles beneath it.
    puzzle->gameObject()->addComponent<CreatePuzzleWord>();

    screen->addComponent<FSMDuvodUvadaComponent>();
    screen->addComponent<FSMDuvodUvadaPause>();
    // Done last, when the objects that the components look up by name are all in place.
    screen->setActive(true);
    return screen;
}

// Holds what the launched nuts have in common; position, scale, angle, push and letter are set by
// the launcher for each copy.
engine::GameObject* buildNut() {
    engine::GameObject* nut = engine::GameObject::createRect("nut");
    nut->rectTransform()->sizeDelta = {kNutSize, kNutSize};
    auto* image = nut->addComponent<engine::Image>();
    image->sprite = duvodUvadaPicture("Games/DuvodUvada/Whole nut-01");
    auto* body = nut->addComponent<engine::Rigidbody2D>();
    // In canvas units: up about 900 and down again within the nut's 3 s.
    body->setGravityScale(150);
    nut->addComponent<NuttyPhysics>();
    engine::Text* letter = Style::makeLabel("Text", nut->transform(), "", 50, engine::Color::white(), true);
    letter->rectTransform()->sizeDelta = {kNutSize, kNutSize};
    // The letter lies in front of the nut's picture. If it caught rays, it would be the first hit
    // instead of the nut, and the swipe would not count.
    letter->raycastTarget = false;
    return nut;
}

// Gravity scale, mass and push are left to NutPiece::Start, which draws them anew for each half.
engine::GameObject* buildHalf(const std::string& name) {
    engine::GameObject* piece = engine::GameObject::createRect(name);
    piece->rectTransform()->sizeDelta = {kNutSize, kNutSize};
    auto* image = piece->addComponent<engine::Image>();
    image->sprite = duvodUvadaPicture(kFolder + name);
    // Flying halves must not shield the nuts behind them from a swipe.
    image->raycastTarget = false;
    piece->addComponent<engine::Rigidbody2D>();
    piece->addComponent<NutPiece>();
    return piece;
}

// Each tile gets both components, hidden letter or not, because the tile is made before
// CreatePuzzleWord::Start decides which kind it is.
engine::GameObject* buildLetter() {
    engine::GameObject* tile = engine::GameObject::createRect("targetLetter");
    tile->addComponent<engine::Text>();
    tile->addComponent<NuttyLetterModel>();
    return tile;
}

// The one name serves for the object and for the audio file, so the two have to agree.
engine::GameObject* buildSound(const std::string& name) {
    engine::GameObject* sound = ArcadeTemplateKit::sound(name, "Audio/Games/DuvodUvada/" + name);
    // DestroyAudio plays it when the copy starts.
    sound->getComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<DestroyAudio>();
    return sound;
}

}  // namespace

// Gives null for a path outside the game's folder. "Games/DuvodUvada/cloud" reaches drawPicture as
// "cloud", while drawnOnce is given the full path.
std::shared_ptr<engine::Sprite> duvodUvadaPicture(const std::string& path) {
    if (!path.starts_with(kFolder)) return nullptr;
    return ArcadePictures::drawnOnce(path, [&] { return drawPicture(path.substr(std::string(kFolder).size())); });
}

// These strings must match those passed to GameSceneTools::instantiate and DestroyAudio::play
// letter for letter.
void registerDuvodUvadaTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/NuttyGame2D_Mobile", buildScreen);
    engine::Templates::registerTemplate("Games/DuvodUvada/nut", buildNut);
    engine::Templates::registerTemplate("Games/DuvodUvada/r_nut", [] { return buildHalf("r_nut"); });
    engine::Templates::registerTemplate("Games/DuvodUvada/l_nut", [] { return buildHalf("l_nut"); });
    engine::Templates::registerTemplate("Games/DuvodUvada/targetLetter", buildLetter);
    engine::Templates::registerTemplate("Games/DuvodUvada/CorrectNut", [] { return buildSound("CorrectNut"); });
    engine::Templates::registerTemplate("Games/DuvodUvada/IncorrectNut", [] { return buildSound("IncorrectNut"); });
}
