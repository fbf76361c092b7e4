/*
 * Builds the motivation pop-up and its supporting pictures in code and registers each under a
 * template path. buildMotivation lays out the card, the masked window with the figure, the heading
 * and the overlay, then hands references to all of them to MotivationController and
 * MotivationAnimationManager on the root. The animation later loads the supporting pictures by the
 * paths listed here. Objects are created in drawing order, back to front, and the figure must be
 * finished before the colour sets are made from it.
 */
#include "app/flows/lesson/MotivationTemplate.h"

#include <cmath>
#include <map>

#include "app/data/ColourDataDefs.h"
#include "app/flows/lesson/FSMLessonStatePostChallenge.h"
#include "app/flows/lesson/LessonMotionComponents.h"
#include "app/flows/lesson/MotivationAnimationManager.h"
#include "app/flows/lesson/MotivationController.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;
using Manager = MotivationAnimationManager;

// kPictures is the folder put before each sprite's file name. The three template paths below are
// used twice, for the registration and in the list the animation loads, so both uses share these
// constants.
constexpr const char* kPictures = "Animations/V2/Motivation/Figure/";
constexpr const char* kStarsTemplate = "Animations/V2/Motivation/Supporting/Stars";
constexpr const char* kCloudsTemplate = "Animations/V2/Motivation/Supporting/Clouds";
constexpr const char* kSparklesTemplate = "Animations/V2/Motivation/Supporting/Sparkles";
// The figure's pictures are 400 x 600; the figure is laid out three times larger and pulses
// around a quarter of that.
constexpr Vector2 kFigureSize{1200, 1800};
// The card has to stay taller than the masked window plus three margins, because the heading's
// band gets what is left.
constexpr Vector2 kCardSize{640, 900};
constexpr float kMaskHeight = 640;

// Takes a pointer to a palette member, so callers name a colour and not its value. The default of
// -1 means that no alpha was asked for.
Color named(Colour32 ColourDataDefs::*colour, float alpha = -1) { return Style::colour(colour, alpha); }
// t is the share of the second colour: 0.35 gives 65 percent of a and 35 percent of b.
Color mix(Colour32 ColourDataDefs::*a, Colour32 ColourDataDefs::*b, float t) {
    return Color::lerp(named(a), named(b), t);
}

engine::GameObject* stretched(const std::string& name, engine::Transform* parent) {
    auto* object = engine::GameObject::createRect(name, parent);
    Style::stretch(object->rectTransform());
    return object;
}

// The picture fills its parent. Body parts therefore lie exactly on top of one another, and each
// shows in the place it has within its own picture file. It takes no touches, so it does not block
// what lies behind it.
engine::Image* picture(const std::string& name, const std::string& file, engine::Transform* parent, Color colour) {
    auto* image = stretched(name, parent)->addComponent<engine::Image>();
    image->sprite = engine::Resources::load<engine::Sprite>(std::string(kPictures) + file);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// A move marker: a point in its parent's space, read by the animation.
engine::GameObject* marker(const std::string& name, engine::Transform* parent, Vector2 position) {
    auto* object = stretched(name, parent);
    object->rectTransform()->anchoredPosition = position;
    return object;
}

// The figure: five groups of body parts, back to front; names with "Girl", "Boy" or "Superhero" are
// the variants that the chosen figure shows or hides.
std::map<std::string, engine::Image*> buildFigure(engine::Transform* person) {
    // Parts start out white so that a later tint shows as the exact colour.
    const Color white = Color::white();
    const Color dark = named(&ColourDataDefs::appDarkGrey);
    std::map<std::string, engine::Image*> parts;
    // Every group becomes a direct child of the figure with its parts one level below, which is
    // the depth at which the animation looks for the variants. The part's name is both the
    // object's name and the key in the map.
    auto group = [&](const std::string& name, std::initializer_list<std::pair<const char*, const char*>> list) {
        auto* holder = stretched(name, person);
        for (const auto& [part, file] : list) parts[part] = picture(part, file, holder->transform(), white);
    };
    // The cape and the long hair come first, so the whole body covers them.
    group("Back", {{"Superhero Cape", "Cape"}, {"Girl Hair Back", "GirlHairBack"}});
    group("Legs", {{"Left Upper Leg", "LeftUpperLeg"}, {"Right Upper Leg", "RightUpperLeg"},
                   {"Left Lower Leg", "LeftLowerLeg"}, {"Right Lower Leg", "RightLowerLeg"},
                   {"Left Leg Cuff", "LeftLegCuff"}, {"Right Leg Cuff", "RightLegCuff"},
                   {"Left Ankle", "LeftAnkle"}, {"Right Ankle", "RightAnkle"},
                   {"Left Shoe", "LeftShoe"}, {"Right Shoe", "RightShoe"}});
    // The emblem follows the torso in order to lie on it. Its name contains "Superhero", so both
    // figures show it.
    group("Body", {{"Kneck", "Kneck"}, {"Torso", "Torso"}, {"Hip", "Hip"}, {"Superhero Emblem", "Emblem"}});
    group("Arms", {{"Left Upper Arm", "LeftUpperArm"}, {"Right Upper Arm", "RightUpperArm"},
                   {"Left Lower Arm", "LeftLowerArm"}, {"Right Lower Arm", "RightLowerArm"},
                   {"Left Arm Cuff", "LeftArmCuff"}, {"Right Arm Cuff", "RightArmCuff"},
                   {"Left Wrist", "LeftWrist"}, {"Right Wrist", "RightWrist"},
                   {"Left Hand", "LeftHand"}, {"Thumb", "Thumb"}, {"Right Hand", "RightHand"}});
    // The mask comes after the face and before the eyes, which therefore stay visible on top of
    // it.
    group("Head", {{"Left Ear", "LeftEar"}, {"Right Ear", "RightEar"}, {"Face", "Face"}, {"Cheeks", "Cheeks"},
                   {"Superhero Mask", "Mask"}, {"Eyes", "Eyes"}, {"Mouth", "Mouth"},
                   {"Left Eyebrow", "LeftEyebrow"}, {"Right Eyebrow", "RightEyebrow"},
                   {"Girl Hair", "GirlHair"}, {"Boy Hair", "BoyHair"}});
    // The open left hand is the other pose of the fist; this figure keeps the fist.
    parts["Left Hand Alt"] = picture("Left Hand Alt", "LeftHandAlt", parts["Left Hand"]->transform()->parent(), white);
    // Its name contains none of the variant words, so the animation never switches it on, though
    // the skin tone still tints it.
    parts["Left Hand Alt"]->gameObject()->setActive(false);
    // The eyes, mouth and emblem have no place in a colour set, so the colours given here hold for
    // both figures.
    parts["Eyes"]->color = dark;
    parts["Mouth"]->color = named(&ColourDataDefs::tipRed);
    parts["Superhero Emblem"]->color = named(&ColourDataDefs::appOrange);
    // The hair keeps its own colour; the colour sets tint the eyebrows to match it.
    const Color girlHair = mix(&ColourDataDefs::appBrown, &ColourDataDefs::fullBlack, 0.35f);
    // Front and back hair are separate pictures on either side of the head and need the same
    // colour to look like one piece.
    parts["Girl Hair"]->color = girlHair;
    parts["Girl Hair Back"]->color = girlHair;
    parts["Boy Hair"]->color = named(&ColourDataDefs::appDarkGrey);
    return parts;
}

// Both sets refer to the same pictures and differ only in their colours, so applying one
// overwrites the other. The keys must match the names in buildFigure: a misspelt one adds a null
// entry to the map, and that part is not tinted.
Manager::PersonPartsSet colourSet(std::map<std::string, engine::Image*>& parts, bool female) {
    Manager::PersonPartsSet set;
    set._partUpperBodyColour = named(female ? &ColourDataDefs::newAppRed : &ColourDataDefs::wowBlue);
    // The lower arm shares the upper body's colour, so the sleeve runs down to the cuff.
    set._partLowerArmColour = set._partUpperBodyColour;
    set._partLowerBodyColour = named(female ? &ColourDataDefs::fluencyBlue : &ColourDataDefs::newAppRed);
    set._partArmCuffColour = named(&ColourDataDefs::appOrange);
    set._partLegCuffColour = named(&ColourDataDefs::appOrange);
    set._partShoesColour = named(female ? &ColourDataDefs::newAppRed : &ColourDataDefs::fluencyBlue);
    set._partSuperheroColour = named(female ? &ColourDataDefs::vocabPurple : &ColourDataDefs::appRedV2);
    // A share of 0.62 white gives the female figure a lighter skin than the male one's 0.5. The
    // shadow tone below is the same for both.
    set._skinTone = mix(&ColourDataDefs::appBrown, &ColourDataDefs::fullWhite, female ? 0.62f : 0.5f);
    set._skineToneShadow = mix(&ColourDataDefs::appBrown, &ColourDataDefs::appPink, 0.4f);
    // Read from the finished hair pictures, so buildFigure must have coloured them already.
    set._hairColour = female ? parts["Girl Hair"]->color : parts["Boy Hair"]->color;
    set._balloonColour = named(&ColourDataDefs::gameBalloonOrange);
    set._partTorso = parts["Torso"];
    set._partLeftUpperArm = parts["Left Upper Arm"];
    set._partRightUpperArm = parts["Right Upper Arm"];
    set._partLeftLowerArm = parts["Left Lower Arm"];
    set._partRightLowerArm = parts["Right Lower Arm"];
    set._partLeftUpperLeg = parts["Left Upper Leg"];
    set._partLeftLowerLeg = parts["Left Lower Leg"];
    set._partRightUpperLeg = parts["Right Upper Leg"];
    set._partRightLowerLeg = parts["Right Lower Leg"];
    set._partHip = parts["Hip"];
    set._partLeftArmCuff = parts["Left Arm Cuff"];
    set._partRightArmCuff = parts["Right Arm Cuff"];
    set._partLeftLegCuff = parts["Left Leg Cuff"];
    set._partRightLegCuff = parts["Right Leg Cuff"];
    set._partLeftShoes = parts["Left Shoe"];
    set._partRightShoes = parts["Right Shoe"];
    set._partMask = parts["Superhero Mask"];
    set._partCape = parts["Superhero Cape"];
    set._partFace = parts["Face"];
    set._partLeftEar = parts["Left Ear"];
    set._partRightEar = parts["Right Ear"];
    set._partKneck = parts["Kneck"];
    set._partLeftWrist = parts["Left Wrist"];
    set._partRightWrist = parts["Right Wrist"];
    set._partLeftHand = parts["Left Hand"];
    set._partLeftHandAlt = parts["Left Hand Alt"];
    set._partThumb = parts["Thumb"];
    set._partRightHand = parts["Right Hand"];
    set._partLeftAnkle = parts["Left Ankle"];
    set._partRightAnkle = parts["Right Ankle"];
    set._partCheek = parts["Cheeks"];
    set._partLeftEyebrow = parts["Left Eyebrow"];
    set._partRightEyebrow = parts["Right Eyebrow"];
    return set;
}

// A supporting picture: the animation puts its root at the origin of the part it joins, so the
// picture is placed by an offset of its own.
engine::GameObject* supporting(const std::string& name, const std::string& file, Vector2 size, Vector2 offset,
                               Color colour) {
    // The root is centred and made tall enough to enclose the shifted picture. A height of 200
    // with an offset of -250 gives 200 + 500 = 700, so the root reaches from -350 to 350 and the
    // picture from -350 to -150.
    auto* root = engine::GameObject::createRect(name);
    Style::place(root->rectTransform(), {0.5f, 0.5f}, {0, 0}, {size.x, size.y + 2 * std::abs(offset.y)});
    auto* image = picture(name + "Picture", file, root->transform(), colour);
    // Replaces the full stretch that picture() gave it with a fixed size and the offset.
    Style::place(image->rectTransform(), {0.5f, 0.5f}, offset, size);
    return root;
}

engine::GameObject* buildMotivation() {
    auto* root = stretched("New Motivation", nullptr);
    // Created first, so the dimming lies behind the card.
    Style::makeBackdrop("Backdrop", root->transform(), Color{0, 0, 0, 0.35f});
    auto* card = engine::GameObject::createRect("Card", root->transform());
    Style::place(card->rectTransform(), {0.5f, 0.5f}, {0, 0}, kCardSize);
    Style::makePanel("CardPanel", card->transform(), named(&ColourDataDefs::fullWhite));
    // Made before the window, so it is drawn behind it. The animation moves the heading in here,
    // and the figure can then pass in front of the heading's layer.
    auto* headerParent = stretched("HeaderParent", card->transform());

    // The masked part: the figure slides up into a rounded window at the bottom of the card.
    auto* window = engine::GameObject::createRect("MaskArea", card->transform());
    auto* windowRect = window->rectTransform();
    // Anchored to the card's bottom edge with the pivot at its own bottom, so the window grows
    // upwards from one margin above the edge. The negative width leaves a margin on either side.
    windowRect->anchorMin = {0, 0};
    windowRect->anchorMax = {1, 0};
    windowRect->pivot = {0.5f, 0};
    windowRect->anchoredPosition = {0, Style::margin};
    windowRect->sizeDelta = {-2 * Style::margin, kMaskHeight};
    // This image gives the mask its shape, so it must sit on the same object. Slicing keeps the
    // rounded corners undistorted at this size.
    auto* windowImage = window->addComponent<engine::Image>();
    windowImage->sprite = Style::roundedSprite();
    windowImage->type = engine::ImageType::Sliced;
    windowImage->color = named(&ColourDataDefs::loginLightBlue);
    window->addComponent<engine::Mask>();
    // The wipe: the window's deeper ground behind the figure, filled from the top and wiped away and
    // back while the figure shows in front of it. A plain fill that the window's mask rounds off.
    auto* cover = stretched("Cover", window->transform())->addComponent<engine::Image>();
    cover->color = named(&ColourDataDefs::appBlue);
    cover->type = engine::ImageType::Filled;
    cover->fillMethod = engine::FillMethod::Vertical;
    cover->fillOrigin = engine::FillOrigin::Top;
    // Full, which matches the fill value the animation's first wipe starts from.
    cover->fillAmount = 1;
    cover->raycastTarget = false;
    // Comes after the cover, so everything that slides is drawn in front of the wipe.
    auto* masked = stretched("MaskedUI", window->transform());
    // Below the window, where its slide starts, until the animation takes it up.
    masked->rectTransform()->anchoredPosition = {0, -kMaskHeight};
    auto* rays = picture("Rays", "Rays", masked->transform(), named(&ColourDataDefs::fullWhite, 0.45f));
    Style::place(rays->rectTransform(), {0.5f, 0.5f}, {0, 40}, {900, 900});
    // This Rotate belongs to the rays; the one the animation removes would be on the figure, so
    // the rays go on turning.
    auto* turn = rays->gameObject()->addComponent<Rotate>();
    turn->SetSpeed(20);
    auto* person = engine::GameObject::createRect("Person", masked->transform());
    Style::place(person->rectTransform(), {0.5f, 0.5f}, {0, -40}, kFigureSize);
    // Equals the lower end of the pulse, so the figure does not jump in size when the pulse
    // starts. It appears 1200 / 4 = 300 wide and 1800 / 4 = 450 high.
    person->transform()->setLocalScale({0.25f, 0.25f, 0.25f});
    auto parts = buildFigure(person->transform());
    // The balloon and basket have the size of the scaled figure. The animation hides both for the
    // superhero figures.
    auto* balloon = picture("Balloon", "Balloon", masked->transform(), Color::white());
    Style::place(balloon->rectTransform(), {0.5f, 0.5f}, {0, 0}, {300, 450});
    auto* basket = picture("Basket", "Basket", masked->transform(), named(&ColourDataDefs::appBrown));
    Style::place(basket->rectTransform(), {0.5f, 0.5f}, {0, 0}, {300, 450});
    // Both markers are children of the window, as the masked part is, so their local positions can
    // be used directly as its start and finish. The slide covers the window's full height of 640.
    auto* startMasked = marker("StartMaskedUIMarker", window->transform(), {0, -kMaskHeight});
    auto* finishMasked = marker("FinishMaskedUIMarker", window->transform(), {0, 0});

    // An empty rectangle that only marks where the heading belongs; the animation copies its
    // placement.
    auto* topHeaderPos = engine::GameObject::createRect("TopHeaderPos", card->transform());
    auto* topRect = topHeaderPos->rectTransform();
    topRect->anchorMin = {0, 1};
    topRect->anchorMax = {1, 1};
    // Centred on its band, as the heading block is, so that the block lands on the band.
    const float headerBand = kCardSize.y - kMaskHeight - 3 * Style::margin;
    topRect->pivot = {0.5f, 0.5f};
    // If the margin were 20, the band would be 900 - 640 - 60 = 200 high with its centre 20 + 100
    // = 120 below the card's top. The three margins lie above the band, between band and window,
    // and below the window.
    topRect->anchoredPosition = {0, -Style::margin - headerBand / 2};
    topRect->sizeDelta = {-2 * Style::margin, headerBand};
    // The heading fills the card inside the margin until the animation moves it to the band.
    auto* header = engine::GameObject::createRect("Header", card->transform());
    Style::stretch(header->rectTransform(), Style::margin);

    // The overlay: a streak of stars that crosses the screen while the pop-up shows.
    auto* overlay = engine::GameObject::createRect("OverlayUI", root->transform());
    Style::place(overlay->rectTransform(), {0.5f, 0.5f}, {0, 0}, {640, 200});
    // The markers are 2200 apart at the same height, so the crossing runs level from left to
    // right.
    auto* startOverlay = marker("StartOverlayUIMarker", root->transform(), {-1100, 420});
    auto* finishOverlay = marker("FinishOverlayUIMarker", root->transform(), {1100, 420});

    auto* motivation = root->addComponent<MotivationController>();
    // The label starts empty; show fills in the text and colour for its index.
    motivation->txt_header = Style::makeLabel("Heading", header->transform(), "", 48, named(&ColourDataDefs::appBlue), true);
    // The position in this list is the index given to show, not the number in the ID: index 3
    // shows MOTIVATION_5. The same index picks the clip and the figure, so reordering the entries
    // changes those pairings.
    motivation->items = {{"MOTIVATION_1", ColourDataDefs{}.appOrange},
                         {"MOTIVATION_2", ColourDataDefs{}.appBlue},
                         {"MOTIVATION_3", ColourDataDefs{}.appGreen},
                         {"MOTIVATION_5", ColourDataDefs{}.grammarLessonPurple}};
    auto* sound = root->addComponent<engine::AudioSource>();
    // The source has no sound of its own to start with; show plays the chosen clip through it.
    sound->playOnAwake = false;
    motivation->motivationAudioSource = sound;
    motivation->clip0 = engine::Resources::load<engine::AudioClip>("Audio/Lesson/Motivation0");
    motivation->clip1 = engine::Resources::load<engine::AudioClip>("Audio/Lesson/Motivation1");
    motivation->clip2 = engine::Resources::load<engine::AudioClip>("Audio/Lesson/Motivation2");
    motivation->clip3 = engine::Resources::load<engine::AudioClip>("Audio/Lesson/Motivation3");

    // Must be on the same object as the controller, which finds it with getComponent to start,
    // time and end the animation.
    auto* animation = root->addComponent<Manager>();
    animation->_maskedUIMotivation = masked;
    animation->_overlayUIMotivation = overlay;
    animation->_personParent = person;
    animation->_balloonParent = balloon->gameObject();
    animation->_basketParent = basket->gameObject();
    animation->_header = header;
    // The stars must stay first, because the first picture loaded goes to the overlay and the
    // others into the masked window.
    animation->_SuperHeroMotivation = {kStarsTemplate, kCloudsTemplate, kSparklesTemplate};
    // One set for each figure is enough, as the animation asks for index 0.
    animation->_femaleColourSet = {colourSet(parts, true)};
    animation->_maleColourSet = {colourSet(parts, false)};
    animation->_startMaskedUIMarker = startMasked;
    animation->_finishMaskedUIMarker = finishMasked;
    animation->_startOverlayUIMarker = startOverlay;
    animation->_finishOverlayUIMarker = finishOverlay;
    animation->_coverImage = cover;
    // The cover empties after 0.6 seconds and fills again at 0.6 + 1.6 = 2.2. The last value also
    // sets the pop-up's length, 1.6 plus the buffer of 1, so hiding begins at 2.6 seconds and
    // changing it moves both.
    animation->_firstOverlayPass = 0.6f;
    animation->_secondtOverlayPass = 1.6f;
    animation->_endOfAnimation = 1.6f;
    animation->_maskedUISpeed = 1.6f;
    animation->_overlayUISpeed = 0.5f;
    animation->_topHeaderPos = topRect;
    animation->_behindMaskedUIHeaderPrnt = headerParent;
    return root;
}

}  // namespace

void registerMotivationTemplates() {
    engine::Templates::registerTemplate(kStarsTemplate, [] {
        // Transparent until the animation starts its crossing.
        auto* stars = engine::GameObject::createRect("Stars");
        Style::place(stars->rectTransform(), {0.5f, 0.5f}, {0, 0}, {640, 200});
        // The image is on the root itself, unlike in the other two pictures, because the animation
        // looks for it on the overlay's first child and raises its alpha there.
        auto* image = stars->addComponent<engine::Image>();
        image->sprite = engine::Resources::load<engine::Sprite>(std::string(kPictures) + "Stars");
        image->color = named(&ColourDataDefs::appOrange, 0);
        image->raycastTarget = false;
        return stars;
    });
    engine::Templates::registerTemplate(kCloudsTemplate, [] {
        // The offset is -320 + 70 = -250, which puts the clouds 70 above the bottom edge of the
        // window's height, measured to their centre.
        return supporting("Clouds", "Clouds", {640, 200}, {0, -kMaskHeight / 2 + 70}, named(&ColourDataDefs::fullWhite));
    });
    engine::Templates::registerTemplate(kSparklesTemplate, [] {
        // The offset is 320 - 110 = 210, near the top of the window. The stars' picture is used
        // again here, smaller and nearly white.
        auto* sparkles = supporting("Sparkles", "Stars", {520, 160}, {0, kMaskHeight / 2 - 110},
                                    named(&ColourDataDefs::fullWhite, 0.85f));
        // The picture twinkles, not the root, whose scale the animation sets on a large screen.
        auto* twinkle = sparkles->transform()->getChild(0)->gameObject()->addComponent<ScalePingPong>();
        twinkle->SetSpeed(1.5f);
        // The scale swings 8 percent either side of the natural size.
        twinkle->SetMinSize(0.92f);
        twinkle->SetMaxSize(1.08f);
        twinkle->SetAllAxisPingPong(true);
        return sparkles;
    });
    // Registered under the path the lesson state declares, so a change of that constant applies
    // here as well.
    engine::Templates::registerTemplate(FSMLessonStatePostChallenge::motivationTemplate, [] { return buildMotivation(); });
}
