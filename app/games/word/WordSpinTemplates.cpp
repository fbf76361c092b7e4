/*
 * Builds the WordSpin objects in code and registers the builders under the paths used to
 * instantiate them. The screen builder stacks the discs and the pointer, then wires them into the
 * flow, game and pointer components. The segment and ball builders leave out what depends on the
 * wheel, and WheelSegmentFactory fills in size, position and rotation for each one it creates. The
 * segment's fill direction and child order are therefore shared rules between this code and that
 * factory.
 */
#include "app/games/word/WordSpinTemplates.h"

#include <algorithm>
#include <cmath>

#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordSpin.h"
#include "app/games/word/WordSpinGameComponent.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The wheel's diameter in layout units; the outer ring, the shadow, the play area's width and the
// pointer's position all derive from it.
constexpr float kWheelSide = 620;

// A downward-pointing triangle, white with soft edges.
std::shared_ptr<engine::Sprite> pointerSprite() {
    // The function-local static draws the texture on the first call only; later calls share the
    // same sprite.
    static std::shared_ptr<engine::Sprite> sprite = [] {
        const int32_t side = 96;
        auto texture = std::make_shared<engine::Texture>(side, side);
        texture->name = "WordSpinPointer";
        for (int32_t y = 0; y < side; ++y) {
            // Rows counted from the bottom: the tip is at the bottom.
            const float half = (static_cast<float>(y) + 0.5f) / side * (side / 2.0f);
            for (int32_t x = 0; x < side; ++x) {
                // The half width grows from 0.25 in the bottom row to 47.75 in the top one. Alpha
                // falls from 1 to 0 over one pixel around that edge: in row 47 the half width is
                // 23.75, so a pixel 22.5 from the centre line is opaque, one at 23.5 gets 0.75 and
                // one at 24.5 gets 0.
                const float distance = std::fabs(x + 0.5f - side / 2.0f);
                const float alpha = std::clamp(half - distance + 0.5f, 0.0f, 1.0f);
                texture->setPixel(x, y, {1, 1, 1, alpha});
            }
        }
        texture->apply();
        return engine::Sprite::create(texture);
    }();
    return sprite;
}

// Makes a centred circle that does not take part in raycasts, so the decoration cannot catch a
// tap. Callers add the discs from back to front.
engine::Image* disc(const std::string& name, engine::Transform* parent, engine::Color colour, float side) {
    engine::GameObject* object = engine::GameObject::createRect(name, parent);
    Style::place(object->rectTransform(), {0.5f, 0.5f}, {0, 0}, {side, side});
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("WordSpinGame_Mobile");
    GameScreenKit::addTopBar(screen);
    engine::GameObject* description = GameScreenKit::addDescriptionPanel(screen);
    const float top = GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight + Style::margin;
    engine::GameObject* area = GameScreenKit::addPlayArea(screen, "WheelArea", top);
    // As wide as the wheel, so that the wheel keeps its size under the pointer.
    const float side = (750 - kWheelSide) / 2;
    // Insets of (750 - 620) / 2 = 65 on both sides leave 620 of a 750 wide layout.
    area->rectTransform()->setOffsetMin({side, 2 * Style::margin});
    area->rectTransform()->setOffsetMax({-side, -(top + 60)});

    engine::Image* shadow = disc("Shadow", area->transform(), engine::Color{0, 0, 0, 0.25f}, kWheelSide + 2);
    shadow->rectTransform()->anchoredPosition = {0, -10};
    engine::Image* outer = disc("OuterCircle", area->transform(), engine::Color::white(), kWheelSide + 2);
    // Fully transparent: it serves as the turning parent of the segments, which bring their own
    // images. The hub and the pointer belong to the area instead, because WheelPointer spaces its
    // ticks by the wheel's child count and they must not turn with it.
    engine::Image* wheel = disc("Wheel", area->transform(), engine::Color{1, 1, 1, 0}, kWheelSide);
    disc("Hub", area->transform(), engine::Color::white(), 70);

    engine::GameObject* pointer = engine::GameObject::createRect("Pointer", area->transform());
    // The centre lies 330 above the wheel's centre, 20 beyond the rim. With a centred pivot the 72
    // high pointer reaches down to 294, so its tip overlaps the wheel by 16.
    Style::place(pointer->rectTransform(), {0.5f, 0.5f}, {0, kWheelSide / 2 + 20}, {72, 72});
    auto* pointerImage = pointer->addComponent<engine::Image>();
    pointerImage->sprite = pointerSprite();
    pointerImage->raycastTarget = false;
    auto* tick = pointer->addComponent<WheelPointer>();
    tick->wheel = wheel->gameObject();

    auto* flow = screen->addComponent<FSMWordSpinGameComponent>();
    // The lookup is used without a null check, so the description panel must contain a child with
    // exactly this name.
    flow->txt_word = description->transform()->find("Text (1)")->gameObject()->getComponent<engine::Text>();
    flow->container = wheel->gameObject();
    flow->shadow = shadow->gameObject();
    flow->outer_circle = outer->gameObject();
    auto* game = screen->addComponent<WordSpinGameComponent>();
    game->wheel = wheel->gameObject();
    game->outer_wheel = outer->gameObject();
    game->pointer = pointer;
    // Comes last, so code that runs on activation finds the references above already set.
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildSegment() {
    engine::GameObject* segment = engine::GameObject::createRect("WheelSegment");
    auto* image = segment->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    // The fill starts at the top and runs clockwise. Both the factory's rotation and the angle
    // test in _onInteraction depend on that; changing it here would make the wheel report a
    // different slice from the one under the pointer.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->fillOrigin = engine::FillOrigin::Radial360Top;
    image->fillClockwise = true;
    image->raycastTarget = false;
    segment->addComponent<WheelSegementModel>();
    // Carries the id that a tap dispatches; without this component _onInteraction stops the wheel
    // but sends nothing.
    segment->addComponent<InteractionModel>();
    // Has to stay the segment's first child, since the factory takes the front child as the label.
    // The size given here is only a start and is replaced there to suit the wheel.
    engine::GameObject* label = engine::GameObject::createRect("Label", segment->transform());
    Style::place(label->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 48});
    // Black reads on both of the segments' blues; white does not on the lighter one (1.96:1).
    engine::Text* text = Style::makeLabel("Text", label->transform(), "", Style::bodySize,
                                          Style::colour(&ColourDataDefs::fullBlack), true);
    // Long words shrink to as little as 14 to fit the label, and short ones may grow 4 above the
    // body size.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = Style::bodySize + 4;
    text->raycastTarget = false;
    return segment;
}

// Sets no size or place; addBall does both from the parent's dimensions.
engine::GameObject* buildBall() {
    engine::GameObject* ball = engine::GameObject::createRect("WheelBall");
    auto* image = ball->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->color = Style::colour(&ColourDataDefs::appOrange);
    image->raycastTarget = false;
    return ball;
}

}  // namespace

// Has to run before a WordSpin screen, segment or ball is instantiated. The segment and ball paths
// must match the strings in WheelSegmentFactory exactly; the ball's has an additional WordSpin
// level.
void registerWordSpinTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordSpinGame_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WheelSegment", buildSegment);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordSpin/WheelBall", buildBall);
}
