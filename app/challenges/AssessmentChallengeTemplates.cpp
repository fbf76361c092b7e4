/*
 * Builds one reordering screen and three picture screens in code and registers each under a
 * template path. A screen builder makes the challenge component first, lets makeScreen build the
 * common parts around it, then adds its own parts and stores them in the component's fields. The
 * picture screens share pictureScreen, and two of them add an enlarged view on top. The reordering
 * screen is built separately and loads its option row by template path, so that path has to be
 * registered before the screen is built.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"
#include "app/challenges/PictureQuestionChallengeComponent.h"
#include "app/challenges/ReorderingChallengeAnswerOption.h"
#include "app/challenges/ReorderingChallengeComponent.h"
#include "app/ui/DragController.h"
#include "app/ui/ReorderingAnswerOptionComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// Used both to register the option row and to load it in buildReordering, so the two cannot drift
// apart.
const std::string kReorderOptionPath = kChallengesRoot + "Options/ReorderingAnswerOption";
constexpr float kPictureHeight = 360;

// Makes one answer row and fills the option component's fields from the parts just made. The
// height of 96 is given twice, in sizeDelta and as the preferred height for a layout, so change
// the two together.
engine::GameObject* buildReorderOption() {
    auto* root = engine::GameObject::createRect("ReorderingAnswerOption");
    root->rectTransform()->sizeDelta = {600, 96};
    auto* background = root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = Style::colour(&ColourDataDefs::fullWhite);
    root->addComponent<engine::LayoutElement>()->preferredHeightValue = 96;
    auto* handle = Style::makeIcon("Handle", root->transform(), Style::Icon::refresh, 40, Style::colour(&ColourDataDefs::appGrey));
    Style::place(handle->rectTransform(), {1, 0.5f}, {-Style::margin - 20, 0}, {48, 48});
    auto* label = Style::makeLabel("Text", root->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appDarkGrey), true);
    // Leaves pointer hits to the row's background instead of the text.
    label->raycastTarget = false;
    auto* option = root->addComponent<ReorderingChallengeAnswerOption>();
    option->backgroundImage = background;
    option->answerDisplay = label;
    option->selector = makeSelector(root->transform());
    root->addComponent<ReorderingAnswerOptionComponent>();
    root->addComponent<DragController>();
    return root;
}

engine::GameObject* buildReordering() {
    auto* challenge = makeRoot<ReorderingChallengeComponent>("ReorderingChallenge");
    Screen screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kReorderOptionPath);
    auto* panel = makeColumnPanel("OptionsPanel", screen.root->transform(), kContentTop, kFooterHeight);
    challenge->optionPanel = panel->addComponent<BaseLessonChallengeOptionPanelComponent>();
    auto* audio = makeAudioButton("AudioButton", screen.root->transform(), challenge);
    Style::place(audio->rectTransform(), {1, 1}, {-Style::margin - 44, -kQuestionTop - 44}, {88, 88});
    // Starts hidden; the field set below keeps the button reachable so that it can be shown later.
    audio->setActive(false);
    challenge->audioButtonObj = audio;
    challenge->longAudioPlayerContainer = makeLongAudioHolder(screen.root->transform(), kQuestionTop, Style::touchTarget);
    // Continue submits the order.
    engine::Ref<ReorderingChallengeComponent> ref(challenge);
    // Drops whatever is already bound to the button, so that a click runs onChallengeReordered and
    // nothing else. The handler captures a Ref and tests it, so a click with no challenge behind
    // it is ignored.
    screen.continueButton->onClick.unbindAll();
    screen.continueButton->onClick.bind([ref] {
        if (ref) ref->onChallengeReordered();
    });
    challenge->uiThemeComponent = screen.root->addComponent<UIThemeComponent>();
    return screen.root;
}

// Builds what the picture screens have in common and gives two results: the challenge as return
// value and the new Screen through `screen`, whose earlier content is overwritten.
// buildEnlargeable uses both, buildDetailedImage just the root.
template <class Challenge>
Challenge* pictureScreen(const std::string& name, Screen& screen) {
    auto* challenge = makeRoot<Challenge>(name);
    screen = makeScreen(challenge);
    challenge->optionTemplate = loadTemplate(kTextOptionPath);
    auto* picture = makePicture("IconImage", screen.root->transform());
    placeBand(picture->rectTransform(), kContentTop, kPictureHeight, 4 * Style::margin);
    challenge->iconImage = picture;
    // The panel begins under the picture: the content top, plus the 360 of the picture, plus one
    // gap. Changing kPictureHeight therefore moves the panel too.
    auto* panel = makeColumnPanel("OptionsPanel", screen.root->transform(), kContentTop + kPictureHeight + Style::gap,
                                  kFooterHeight);
    challenge->optionPanel = panel->addComponent<BaseLessonChallengeOptionPanelComponent>();
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return challenge;
}

// Adds an enlarged view to a picture screen: the picture becomes a button that opens it and the
// dark backdrop a button that closes it. Challenge must offer ToggleEnlargedPanel, enlargedIcon
// and enlargedIconPanel besides the fields pictureScreen fills, or the template does not compile.
template <class Challenge>
engine::GameObject* buildEnlargeable(const std::string& name) {
    Screen screen;
    auto* challenge = pictureScreen<Challenge>(name, screen);
    engine::Ref<Challenge> ref(challenge);
    challenge->iconImage->raycastTarget = true;
    // The keyword `template` is required because the type of iconImage depends on Challenge;
    // without it the `<` would be read as a comparison.
    auto* zoom = challenge->iconImage->gameObject()->template addComponent<engine::Button>();
    zoom->targetGraphic = challenge->iconImage.get();
    zoom->onClick.bind([ref] {
        if (ref) ref->ToggleEnlargedPanel(true);
    });
    auto* enlarged = Style::makeBackdrop("EnlargedIconPanel", screen.root->transform(), engine::Color{0, 0, 0, 0.75f});
    auto* big = engine::GameObject::createRect("EnlargedIcon", enlarged->transform());
    Style::stretch(big->rectTransform(), 2 * Style::margin);
    challenge->enlargedIcon = big->addComponent<engine::Image>();
    challenge->enlargedIcon->preserveAspect = true;
    // Leaves taps to the backdrop, so pressing the big picture closes the view just as pressing
    // beside it does.
    challenge->enlargedIcon->raycastTarget = false;
    auto* close = enlarged->gameObject()->addComponent<engine::Button>();
    close->targetGraphic = enlarged;
    close->onClick.bind([ref] {
        if (ref) ref->ToggleEnlargedPanel(false);
    });
    enlarged->gameObject()->setActive(false);
    challenge->enlargedIconPanel = enlarged->gameObject();
    return screen.root;
}

engine::GameObject* buildDetailedImage() {
    Screen screen;
    pictureScreen<DetailedImageChallengeComponent>("DetailedImageChallenge", screen);
    return screen.root;
}

}  // namespace

void registerAssessmentChallengeTemplates() {
    engine::Templates::registerTemplate(kReorderOptionPath, buildReorderOption);
    engine::Templates::registerTemplate(kChallengesRoot + "Reordering/ReorderingChallenge", buildReordering);
    // A builder takes no arguments, so the lambda supplies the component type and the name.
    engine::Templates::registerTemplate(kChallengesRoot + "MatchIconTarget/MatchIconTargetChallenge", [] {
        return buildEnlargeable<MatchIconTargetComponent>("MatchIconTargetChallenge");
    });
    engine::Templates::registerTemplate(kChallengesRoot + "GapFillIcon/GapFillIconChallenge",
                                        [] { return buildEnlargeable<GapFillIconComponent>("GapFillIconChallenge"); });
    engine::Templates::registerTemplate(kChallengesRoot + "DetailedImage/DetailedImageChallenge", buildDetailedImage);
}
