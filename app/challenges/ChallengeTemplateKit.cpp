/*
 * Builds the object trees that challenge screens are made of: the common screen, option panels,
 * audio and picture parts, and the two option templates. A screen builder creates a root carrying
 * its challenge component, hands the component to `makeScreen`, which wires the base fields and
 * clicks, and then adds its own parts under the same root. Click handlers hold an `engine::Ref`
 * and test it before the call, so a click after the component is gone does nothing. Option
 * templates are registered by path and fetched again through `loadTemplate`.
 */
#include "app/challenges/ChallengeTemplateKit.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/FadeAndAnimateChallenge.h"
#include "app/challenges/MatchIconAnswerOption.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/ui/MediaTemplates.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ChallengeTemplateKit {

namespace {

constexpr float kOptionHeight = 104;
constexpr float kSelectorThicknessScale = 3;

// Anchors a button across the bottom of its parent, `bottom` units up. With anchors stretched from
// side to side, `sizeDelta.x` is added to the parent's width, so minus two margins leaves one free
// on each side.
engine::Button* footerButton(const std::string& name, engine::Transform* parent, const std::string& label,
                             engine::Color fill, engine::Color textColour, float bottom) {
    engine::Button* button = Style::makeButton(name, parent, label, fill, textColour);
    auto* rect = button->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, bottom};
    rect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    return button;
}

engine::GameObject* buildTextOption() {
    auto* root = engine::GameObject::createRect("MatchSourceTargetAnswerOption");
    root->rectTransform()->sizeDelta = {600, kOptionHeight};
    auto* background = root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = Style::colour(&ColourDataDefs::fullWhite);
    // The column panels control the height of their children and do not force them to expand, so
    // this preferred height is what keeps a row 104 units tall there.
    auto* element = root->addComponent<engine::LayoutElement>();
    element->preferredHeightValue = kOptionHeight;
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = background;
    // Options that stop taking taps after the verdict keep their look.
    button->colors.disabledColor = engine::Color::white();
    auto* selector = makeSelector(root->transform());
    auto* label = Style::makeLabel("Text", root->transform(), "", Style::bodySize,
                                   Style::colour(&ColourDataDefs::appDarkGrey), true);
    Style::stretch(label->rectTransform(), Style::gap);
    // The component goes on after the background, selector and label exist, because it keeps
    // pointers to all three and changes them when the option is marked or revealed.
    auto* option = root->addComponent<MatchSourceTargetAnswerOptionComponent>();
    option->backgroundImage = background;
    option->selector = selector;
    option->answerDisplay = label;
    engine::Ref<MatchSourceTargetAnswerOptionComponent> ref(option);
    button->onClick.bind([ref] {
        if (ref) ref->onSelect();
    });
    return root;
}

engine::GameObject* buildIconOption() {
    auto* root = engine::GameObject::createRect("MatchIconAnswerOption");
    root->rectTransform()->sizeDelta = {300, 300};
    auto* background = root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = background;
    // Options that stop taking taps after the verdict keep their look.
    button->colors.disabledColor = engine::Color::white();
    // A photo wider than the option is cut at its edges.
    root->addComponent<engine::RectMask2D>();
    auto* pictureArea = engine::GameObject::createRect("IconArea", root->transform());
    Style::stretch(pictureArea->rectTransform(), Style::margin);
    auto* picture = pictureArea->addComponent<engine::RawImage>();
    picture->color = Style::colour(&ColourDataDefs::fullWhite);
    // With ray casts off, a tap on the picture falls through to the background, which is the
    // button's target graphic.
    picture->raycastTarget = false;
    auto* selector = makeSelector(root->transform());
    auto* option = root->addComponent<MatchIconAnswerOption>();
    option->backgroundImage = background;
    option->selector = selector;
    option->iconImage = picture;
    engine::Ref<MatchIconAnswerOption> ref(option);
    button->onClick.bind([ref] {
        if (ref) ref->onSelect();
    });
    return root;
}

}  // namespace

// Hangs `rect` from the top edge of its parent. `top` counts downwards while y runs upwards, hence
// the minus sign. The question band, with a top of 104 and a height of 96, ends 200 below the edge
// and so leaves 20 units before `kContentTop` at 220.
void placeBand(engine::RectTransform* rect, float top, float height, float sideMargin) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * sideMargin, height};
}

// `button` has to exist when this is called, whereas the challenge may be gone by the time of a
// click.
void bindContinue(engine::Button* button, BaseLessonChallengeComponent* challenge) {
    engine::Ref<BaseLessonChallengeComponent> ref(challenge);
    button->onClick.bind([ref] {
        if (ref) ref->onChallengeEnd();
    });
}

// Expects a component that already sits on a rect object, as `makeRoot` provides. Call it once for
// a root: each call adds another background, set of labels and pair of buttons.
Screen makeScreen(BaseLessonChallengeComponent* challenge) {
    Screen screen;
    screen.root = challenge->gameObject();
    Style::stretch(screen.root->rectTransform());
    auto* background = screen.root->addComponent<engine::Image>();
    background->color = Style::colour(&ColourDataDefs::appBGWhite);
    background->raycastTarget = false;

    screen.prompt = Style::makeLabel("PromptText", screen.root->transform(), "", Style::bodySize,
                                     Style::colour(&ColourDataDefs::appHeaderGrey));
    placeBand(screen.prompt->rectTransform(), kPromptTop, kPromptHeight, Style::margin);
    screen.prompt->raycastTarget = false;
    screen.question = Style::makeLabel("QuestionText", screen.root->transform(), "", Style::titleSize,
                                       Style::colour(&ColourDataDefs::appBlue), true);
    placeBand(screen.question->rectTransform(), kQuestionTop, kQuestionHeight, Style::margin);
    screen.question->raycastTarget = false;

    screen.continueButton = footerButton("ContinueButton", screen.root->transform(), ChallengeSupport::text("unlocalisedContinue"),
                                         Style::colour(&ColourDataDefs::appGrey),
                                         Style::colour(&ColourDataDefs::fullWhite), Style::margin);
    // Skip stands one gap above continue. `kFooterHeight` is worked out for two buttons and three
    // spaces, 2 * 88 + 3 * 16 = 224, so a change to these positions needs a matching change there,
    // or the option panels no longer end where the footer begins.
    engine::Button* skip = footerButton("SkipButton", screen.root->transform(), "",
                                        Style::colour(&ColourDataDefs::fullWhite),
                                        Style::colour(&ColourDataDefs::appGrey), Style::margin + Style::touchTarget + Style::gap);
    screen.skip = skip->gameObject();
    // The label is reached by name and without a null check, so the button made by
    // `Style::makeButton` must have a child "Text" that carries a `Text` component.
    screen.skipText = skip->gameObject()->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    // Skip starts hidden and with an empty label; whatever shows it has to fill in
    // `skipButtonText` as well.
    screen.skip->setActive(false);
    screen.root->addComponent<FadeAndAnimateChallenge>();

    {
        // From here on the component reaches the shared parts through its own fields, while the
        // returned `Screen` serves the builder that goes on adding to the root.
        challenge->promptText = screen.prompt;
        challenge->questionText = screen.question;
        challenge->continueButton = screen.continueButton;
        challenge->skipButton = screen.skip;
        challenge->skipButtonText = screen.skipText;
        bindContinue(screen.continueButton, challenge);
        engine::Ref<BaseLessonChallengeComponent> ref(challenge);
        skip->onClick.bind([ref] {
            if (ref) ref->onSkipChallenge();
        });
    }
    return screen;
}

// Fills the parent except for the side margins and the `top` and `bottom` strips. The anchors lie
// in opposite corners, so the offsets are insets from the edges, and those of the right and top
// edges are negative.
engine::GameObject* makeColumnPanel(const std::string& name, engine::Transform* parent, float top, float bottom) {
    auto* panel = engine::GameObject::createRect(name, parent);
    auto* rect = panel->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->setOffsetMin({Style::margin, bottom});
    rect->setOffsetMax({-Style::margin, -top});
    auto* column = panel->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = Style::gap;
    // Without forced expansion the rows keep their preferred height and gather at the top; with
    // it, two options would be spread over the whole panel.
    column->childForceExpandHeight = false;
    column->childControlHeight = true;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    return panel;
}

engine::GameObject* makeGridPanel(const std::string& name, engine::Transform* parent, float top, float bottom,
                                  float cell, int32_t columns) {
    auto* panel = engine::GameObject::createRect(name, parent);
    auto* rect = panel->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->setOffsetMin({Style::margin, bottom});
    rect->setOffsetMax({-Style::margin, -top});
    auto* grid = panel->addComponent<engine::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {Style::gap, Style::gap};
    // A fixed column count makes the grid grow downwards: five cells in two columns take three
    // rows, the last one half filled.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return panel;
}

// Sets neither size nor position; the caller has to place the returned object.
engine::GameObject* makeAudioButton(const std::string& name, engine::Transform* parent,
                                    BaseLessonChallengeComponent* challenge) {
    auto* object = engine::GameObject::createRect(name, parent);
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->color = Style::colour(&ColourDataDefs::appOrange);
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = image;
    Style::makeIcon("Icon", object->transform(), Style::Icon::volume, Style::iconSize,
                    Style::colour(&ColourDataDefs::fullWhite));
    engine::Ref<BaseLessonChallengeComponent> ref(challenge);
    button->onClick.bind([ref] {
        if (ref) ref->onPlayAudio();
    });
    return object;
}

engine::GameObject* makeLongAudioHolder(engine::Transform* parent, float top, float height) {
    auto* holder = Style::makePanel("LongAudioPlayer", parent, Style::colour(&ColourDataDefs::fullWhite));
    placeBand(holder->rectTransform(), top, height, Style::margin);
    MediaTemplates::makeAudioPlayer(holder->transform());
    // The holder is hidden only after its player is in place. `ChallengeSupport::bindLongAudio`
    // later shows it again and finds the player among its children.
    holder->gameObject()->setActive(false);
    return holder->gameObject();
}

engine::GameObject* makeSelector(engine::Transform* parent) {
    auto* selector = engine::GameObject::createRect("Selector", parent);
    // The negative inset lets the frame reach 4 units beyond the option on each side, so it
    // surrounds the option instead of covering its edge.
    Style::stretch(selector->rectTransform(), -4);
    auto* frame = selector->addComponent<engine::Image>();
    frame->sprite = Style::roundedSprite();
    frame->type = engine::ImageType::Sliced;
    // The open centre keeps the option's content visible through the frame, and with ray casts off
    // the frame does not swallow the option's taps.
    frame->fillCenter = false;
    frame->pixelsPerUnitMultiplier = kSelectorThicknessScale;
    frame->raycastTarget = false;
    selector->setActive(false);
    return selector;
}

// Leaves the rectangle as `createRect` makes it and the object active; size, place and visibility
// are up to the caller.
engine::RawImage* makePicture(const std::string& name, engine::Transform* parent) {
    auto* object = engine::GameObject::createRect(name, parent);
    auto* picture = object->addComponent<engine::RawImage>();
    picture->raycastTarget = false;
    return picture;
}

// Renders the notes as one channel of sine samples at 22050 a second. Each note starts at a
// quarter of full volume and falls off linearly to almost nothing, which avoids a hard cut where
// the next one begins. Three notes of 0.2 s give 3 * 4410 = 13230 samples, or 0.6 s of sound.
std::shared_ptr<engine::AudioClip> tone(const std::string& name, const std::vector<float>& notesHz,
                                        float noteSeconds) {
    constexpr int32_t kRate = 22050;
    constexpr float kVolume = 0.25f;
    constexpr float kTwoPi = 6.2831853f;
    // The cast drops a started frame. A duration shorter than one frame, or an empty list of
    // notes, gives a clip without samples.
    const auto noteFrames = static_cast<int32_t>(noteSeconds * kRate);
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(noteFrames) * notesHz.size());
    for (float hz : notesHz) {
        for (int32_t i = 0; i < noteFrames; ++i) {
            // Time counts from the start of the note, not of the clip, so every note begins at
            // phase zero, where the sine is silent.
            const float t = static_cast<float>(i) / kRate;
            const float envelope = 1.0f - static_cast<float>(i) / static_cast<float>(noteFrames);
            samples.push_back(kVolume * envelope * std::sin(kTwoPi * hz * t));
        }
    }
    return std::make_shared<engine::AudioClip>(name, 1, kRate, std::move(samples));
}

// Has to run before a screen builder loads either path; `registerChallengeScenes` therefore calls
// it first.
void registerOptionTemplates() {
    engine::Templates::registerTemplate(kTextOptionPath, buildTextOption);
    engine::Templates::registerTemplate(kIconOptionPath, buildIconOption);
}

// The local handle ends with the call, so the returned pointer does not own the template. It is
// the shared original: copy it with `engine::instantiate` before changing it.
engine::GameObject* loadTemplate(const std::string& path) {
    auto original = engine::Resources::load<engine::GameObject>(path);
    return original.get();
}

}  // namespace ChallengeTemplateKit
