/*
 * Builds the seven choice screens and registers each builder under its resource path. A builder
 * makes a root with its challenge component, lets `makeScreen` add the common parts, and then sets
 * the remaining fields: theme, option panel and, where the screen has them, option template,
 * picture, audio button, passage player or text extract. Positions count down from the top of the
 * challenge area and start from the shared band constants, so moving a band moves what hangs below
 * it. The icon screen alone sets no option template, as its two answer buttons are built into the
 * screen.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/IconComponent.h"
#include "app/challenges/ListeningChallengeComponent.h"
#include "app/challenges/ReadingChallengeComponent.h"
#include "app/challenges/ListeningIconComponent.h"
#include "app/challenges/MatchIconChallengeOptionPanelComponent.h"
#include "app/challenges/MatchIconComponent.h"
#include "app/challenges/MatchSourceTargetComponent.h"
#include "app/challenges/MatchTargetSourceComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

constexpr float kHintPictureSize = 160;

// Gives the theme the question as a prompt element; `addAudioTheme` extends the same component for
// the screens with sound.
UIThemeComponent* addTheme(const Screen& screen) {
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    return theme;
}

// The column reaches from `top` down to 224 units (`kFooterHeight`) above the bottom edge, so it
// shrinks when `top` grows and stays clear of the footer.
BaseLessonChallengeOptionPanelComponent* addColumn(const Screen& screen, float top) {
    auto* panel = makeColumnPanel("OptionsPanel", screen.root->transform(), top, kFooterHeight);
    return panel->addComponent<BaseLessonChallengeOptionPanelComponent>();
}

engine::GameObject* buildMatchSourceTarget() {
    auto* challenge = makeRoot<MatchSourceTargetComponent>("MatchSourceTargetChallenge");
    Screen screen = makeScreen(challenge);
    // The text option must be registered before this runs, because the challenge copies its
    // options from this template and creates none without it.
    challenge->optionTemplate = loadTemplate(kTextOptionPath);
    challenge->uiThemeComponent = addTheme(screen);
    // The word's picture, when it has one, under the question; the column then starts below it.
    auto* picture = makePicture("IconImage", screen.root->transform());
    auto* pictureRect = picture->rectTransform();
    // Both anchors are the same point, the middle of the top edge, so `sizeDelta` is the real size
    // here: 160 by 160, from 220 to 380 below the top.
    pictureRect->anchorMin = pictureRect->anchorMax = {0.5f, 1};
    pictureRect->pivot = {0.5f, 1};
    pictureRect->anchoredPosition = {0, -kContentTop};
    pictureRect->sizeDelta = {kHintPictureSize, kHintPictureSize};
    challenge->iconImage = picture;
    challenge->optionPanel = addColumn(screen, kContentTop);
    return screen.root;
}

engine::GameObject* buildMatchTargetSource() {
    auto* challenge = makeRoot<MatchTargetSourceComponent>("MatchTargetSourceChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kTextOptionPath);
    challenge->uiThemeComponent = addTheme(screen);
    challenge->optionPanel = addColumn(screen, kContentTop);
    return screen.root;
}

constexpr float kAudioButtonSize = 140;
// Where the listening screen's layout shift puts its question and its passage player.
constexpr float kQuestionShift = 30;
constexpr float kPlayerShift = 70;
constexpr float kPictureCell = 300;

engine::GameObject* addAudioButton(BaseLessonChallengeComponent* challenge, const Screen& screen, float top) {
    auto* audio = makeAudioButton("AudioButton", screen.root->transform(), challenge);
    auto* rect = audio->rectTransform();
    // `makeAudioButton` leaves placement to the caller. One anchor point at the top centre keeps
    // the button 140 units wide on any screen width.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {kAudioButtonSize, kAudioButtonSize};
    return audio;
}

// The holder of the long-audio player: a bar with a play control.
UIThemeComponent* addAudioTheme(const Screen& screen, engine::GameObject* audio) {
    auto* theme = addTheme(screen);
    // The image is the button's round background and not the white icon on it, so the theme
    // reaches only the circle. Without an image the theme keeps the question alone.
    if (auto* image = audio->getComponent<engine::Image>()) theme->audio_elements.push_back(engine::Ref<engine::Graphic>(image));
    return theme;
}

MatchIconChallengeOptionPanelComponent* addPictureGrid(const Screen& screen, float top) {
    auto* grid = makeGridPanel("OptionsPanel", screen.root->transform(), top, kFooterHeight, kPictureCell, 2);
    auto* panel = grid->addComponent<MatchIconChallengeOptionPanelComponent>();
    // `makeGridPanel` has put the layout on this same object, so the look-up finds it; the panel
    // component gets it together with the cell size that the grid starts with.
    panel->gridLayout = grid->getComponent<engine::GridLayoutGroup>();
    panel->largestCell = kPictureCell;
    return panel;
}

engine::GameObject* buildMatchIcon() {
    auto* challenge = makeRoot<MatchIconComponent>("MatchIconChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kIconOptionPath);
    challenge->uiThemeComponent = addTheme(screen);
    challenge->optionPanel = addPictureGrid(screen, kContentTop);
    return screen.root;
}

engine::GameObject* buildListeningIcon() {
    auto* challenge = makeRoot<ListeningIconComponent>("ListeningIconChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kIconOptionPath);
    // The button and the passage player below share one top, 104 + 96 = 200, and would overlap if
    // both were shown. Both start hidden, which leaves the choice to the challenge component.
    auto* audio = addAudioButton(challenge, screen, kQuestionTop + kQuestionHeight);
    audio->setActive(false);
    challenge->audioButton = audio;
    challenge->audioIconPulseComponent = audio->addComponent<PulseComponent>();
    challenge->audioIconPulseComponent->animate = false;
    challenge->longAudioPlayerContainer = makeLongAudioHolder(screen.root->transform(), kQuestionTop + kQuestionHeight, Style::touchTarget + Style::gap);
    challenge->uiThemeComponent = addAudioTheme(screen, audio);
    // The grid starts at 220 + 140 = 360, which is 20 below the button's lower edge at 200 + 140 =
    // 340.
    challenge->optionPanel = addPictureGrid(screen, kContentTop + kAudioButtonSize);
    return screen.root;
}

// A band of the screen whose middle lies `below` over where its one child is meant to sit.
engine::RectTransform* shiftBand(const std::string& name, engine::Transform* parent, float top, float height, float below,
                                 engine::RectTransform* child) {
    // The band is raised by `below` and the child lowered by the same amount inside it, so the
    // child appears exactly at `top`. For the question, 104 - 30 puts the band at 74 to 170, and
    // the offset of -30 brings the label back to 104 to 200.
    auto* band = engine::GameObject::createRect(name, parent)->rectTransform();
    placeBand(band, top - below, height, Style::margin);
    // The child may have been placed under another parent before. The anchors, pivot and size set
    // next replace that placement and make it fill the band.
    child->transform()->setParent(band->transform(), false);
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->pivot = {0.5f, 0.5f};
    child->sizeDelta = {0, 0};
    child->anchoredPosition = {0, -below};
    return band;
}

engine::GameObject* buildListening() {
    auto* challenge = makeRoot<ListeningChallengeComponent>("ListeningChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kTextOptionPath);
    // The button starts level with the question, at 104, and reaches down to 244. It is hidden
    // here, and the component holds it in `audioButtonObj` to show it.
    auto* audio = addAudioButton(challenge, screen, kQuestionTop);
    audio->setActive(false);
    challenge->audioButtonObj = audio;
    // The layout shift puts the question 30 and the passage player 70 below the middles of their parents:
    // each sits in a band of its own, already at that place, so that the two stay one under the other.
    auto* root = screen.root->transform();
    // The top of 0 is provisional, since `shiftBand` anchors the holder anew below. The player's
    // band then starts at 200 - 70 = 130, and the holder inside it appears at 200, right under the
    // question.
    auto* holder = makeLongAudioHolder(root, 0, Style::touchTarget + Style::gap);
    shiftBand("QuestionBand", root, kQuestionTop, kQuestionHeight, kQuestionShift, screen.question->rectTransform());
    shiftBand("PlayerBand", root, kQuestionTop + kQuestionHeight, Style::touchTarget + Style::gap, kPlayerShift,
              holder->rectTransform());
    challenge->longAudioPlayerContainer = holder;
    challenge->uiThemeComponent = addAudioTheme(screen, audio);
    challenge->testAudioClip = tone("ListeningPractice", {440, 550, 660}, 0.2f);
    challenge->optionPanel = addColumn(screen, kContentTop + kAudioButtonSize);
    return screen.root;
}

engine::GameObject* buildReading() {
    auto* challenge = makeRoot<ReadingChallengeComponent>("ReadingChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kTextOptionPath);
    auto* extract = Style::makePanel("TextExtract", screen.root->transform(), Style::colour(&ColourDataDefs::fullWhite));
    // The extract covers 220 to 640, and the options start at 220 + 440 = 660. Changing its height
    // of 420 means changing that 440 too.
    placeBand(extract->rectTransform(), kContentTop, 420, Style::margin);
    challenge->scrollRectImage = extract;
    auto* extractComponent = extract->gameObject()->addComponent<LessonTextExtractComponent>();
    // `top` runs down inside the extract: each label is placed at it and then pushes it on by its
    // own height and half a gap, so a changed height moves the labels beneath.
    float top = Style::gap;
    for (const char* part : {"Header", "Body", "Footer"}) {
        // The conversion to `std::string` makes this compare characters; comparing two `const
        // char*` would compare addresses.
        const bool body = std::string(part) == "Body";
        auto* text = Style::makeLabel(part, extract->transform(), "", body ? Style::captionSize : Style::bodySize,
                                      Style::colour(&ColourDataDefs::appDarkGrey), !body, engine::TextAnchor::UpperLeft);
        const float height = body ? 300 : 48;
        placeBand(text->rectTransform(), top, height, Style::gap);
        text->raycastTarget = false;
        top += height + Style::gap / 2;
        if (std::string(part) == "Header") extractComponent->headerText = text;
        if (body) extractComponent->bodyText = text;
        if (std::string(part) == "Footer") extractComponent->footerText = text;
    }
    // The screen gets only the extract component and reaches the three labels through it, so they
    // have to be assigned in the loop above.
    challenge->textExtractComponent = extractComponent;
    challenge->uiThemeComponent = addTheme(screen);
    challenge->optionPanel = addColumn(screen, kContentTop + 440);
    return screen.root;
}

engine::GameObject* buildIcon() {
    auto* challenge = makeRoot<IconComponent>("IconChallenge");
    Screen screen = makeScreen(challenge);
    auto* frame = engine::GameObject::createRect("IconFrame", screen.root->transform());
    // Six margins on each side narrow the frame, and the picture is stretched over it. The frame
    // ends at 640, and the answer buttons follow 40 units lower, at 680.
    placeBand(frame->rectTransform(), kContentTop, 420, 6 * Style::margin);
    auto* picture = makePicture("IconImage", frame->transform());
    Style::stretch(picture->rectTransform());
    challenge->iconImage = picture;
    auto* panel = engine::GameObject::createRect("OptionsPanel", screen.root->transform());
    placeBand(panel->rectTransform(), kContentTop + 460, Style::touchTarget, Style::margin);
    challenge->optionPanel = panel->addComponent<BaseLessonChallengeOptionPanelComponent>();
    engine::Ref<IconComponent> ref(challenge);
    for (bool yes : {true, false}) {
        auto* button = Style::makeButton(yes ? "YesButton" : "NoButton", panel->transform(), yes ? "Yes" : "No",
                                         Style::colour(yes ? &ColourDataDefs::appGreenV2 : &ColourDataDefs::appRedV2));
        auto* rect = button->rectTransform();
        // Yes takes the left 48 % of the panel and no the right 48 %, from 0.52 to 1, with 4 %
        // left free between them. The zero `sizeDelta` makes each button fill its share exactly.
        rect->anchorMin = {yes ? 0.0f : 0.52f, 0};
        rect->anchorMax = {yes ? 0.48f : 1.0f, 1};
        rect->sizeDelta = {0, 0};
        // `yes` is captured by value because the loop variable is gone by the time of a click.
        button->onClick.bind([ref, yes] {
            if (ref) ref->onAnswerSelect(yes);
        });
    }
    challenge->uiThemeComponent = addTheme(screen);
    // With only yes and no to choose from, exactly one answer is wrong.
    challenge->incorrectOptionCount = 1;
    return screen.root;
}

}  // namespace

// The builders are handed over as functions and not called here. The paths are the keys under
// which the screens are looked up, so a changed path has to be changed wherever it is loaded.
void registerChoiceChallengeTemplates() {
    engine::Templates::registerTemplate(kChallengesRoot + "Reading/ReadingChallenge", buildReading);
    engine::Templates::registerTemplate(kChallengesRoot + "Icon/IconChallenge", buildIcon);
    engine::Templates::registerTemplate(kChallengesRoot + "MatchIcon/MatchIconChallenge", buildMatchIcon);
    engine::Templates::registerTemplate(kChallengesRoot + "ListeningIcon/ListeningIconChallenge", buildListeningIcon);
    engine::Templates::registerTemplate(kChallengesRoot + "Listening/ListeningChallenge", buildListening);
    engine::Templates::registerTemplate(kChallengesRoot + "MatchSourceTarget/MatchSourceTargetChallenge",
                                        buildMatchSourceTarget);
    engine::Templates::registerTemplate(kChallengesRoot + "MatchTargetSource/MatchTargetSourceChallenge",
                                        buildMatchTargetSource);
}
