/*
 * Builds the sentence screen and its word tile in code and registers both builders under template
 * paths. buildSentence loads the tile through the same path that buildWordTile is registered
 * under, so the two registrations belong together. The screen puts an answer line above an area of
 * option tiles; both grids come from one helper with the tile's own cell size, so a tile fits in
 * either. Click handlers hold an engine::Ref and test it before use, because a press may come
 * after the component is gone.
 */
#include "app/challenges/ChallengeAnimations.h"
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/SentenceChallengeComponent.h"
#include "app/ui/Style.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

const std::string kWordTilePath = kChallengesRoot + "Options/SentenceChallengeAnswerOption";

// Distances down from the top of the screen. The answer line covers 240 to 240 + 260 = 500 and the
// tile area starts at 540, which leaves 40 units between them. A taller line needs a larger
// kGridTop too, or the two areas overlap.
constexpr float kLineTop = 240;
constexpr float kLineHeight = 260;
constexpr float kGridTop = 540;
constexpr engine::Vector2 kWordCell{160, 72};
// The icon font's "expand more" chevron.
constexpr char32_t kExpandMoreGlyph = 0xE5CF;

engine::GameObject* buildWordTile() {
    auto* root = engine::GameObject::createRect("SentenceChallengeAnswerOption");
    root->rectTransform()->sizeDelta = kWordCell;
    auto* image = root->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = image;
    button->transition = engine::Transition::None;
    auto* label = Style::makeLabel("Text", root->transform(), "", Style::bodySize,
                                   Style::colour(&ColourDataDefs::appDarkGrey), true);
    // The label takes no pointer hits, so a tap lands on the tile's image, which is the button's
    // target graphic.
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = Style::bodySize;
    auto* tile = root->addComponent<SentenceChallengeAnswerOption>();
    // Background and option image are one and the same Image here, so a colour or sprite set
    // through one field also shows through the other.
    tile->backgroundImage = image;
    tile->optionImage = image;
    tile->optionButton = button;
    tile->answerDisplay = label;
    engine::Ref<SentenceChallengeAnswerOption> ref(tile);
    button->onClick.bind([ref] {
        if (ref) ref->onOptionSelect();
    });
    return root;
}

engine::GameObject* wordGrid(const std::string& name, engine::Transform* parent) {
    auto* panel = engine::GameObject::createRect(name, parent);
    auto* grid = panel->addComponent<engine::GridLayoutGroup>();
    grid->cellSize = kWordCell;
    grid->spacing = {Style::gap / 2, Style::gap / 2};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count is fixed, so a fifth tile starts a second row. A full row is 4 x 160 = 640
    // wide plus three gaps of Style::gap / 2.
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return panel;
}

engine::GameObject* buildSentence() {
    auto* challenge = makeRoot<SentenceChallengeComponent>("SentenceChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    challenge->optionTemplate = loadTemplate(kWordTilePath);
    engine::Ref<SentenceChallengeComponent> ref(challenge);
    // Handlers already bound to the button are dropped first, so that a press runs onContinue
    // alone and not a second action beside it.
    screen.continueButton->onClick.unbindAll();
    screen.continueButton->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });

    auto* audio = makeAudioButton("AudioButton", root, challenge);
    auto* audioRect = audio->rectTransform();
    audioRect->anchorMin = audioRect->anchorMax = {0.5f, 1};
    audioRect->pivot = {0.5f, 1};
    audioRect->anchoredPosition = {0, -kQuestionTop};
    audioRect->sizeDelta = {120, 120};
    audio->setActive(false);
    challenge->audioButtonContainer = audio;
    // The speaker bounces each time it is pressed.
    screen.root->addComponent<engine::Animator>()->setController(
        engine::Resources::load<engine::AnimatorController>(ChallengeAnimations::speakerController));
    audio->getComponent<engine::Button>()->onClick.bind([ref] {
        if (ref) ref->PlayAnim();
    });
    challenge->longAudioBtnContainer = makeLongAudioHolder(root, kQuestionTop, Style::touchTarget);

    auto* line = Style::makePanel("AnswerLine", root, Style::colour(&ColourDataDefs::fullWhite));
    placeBand(line->rectTransform(), kLineTop, kLineHeight, Style::margin);
    line->raycastTarget = false;
    auto* answers = wordGrid("AnswersPanel", line->transform());
    Style::stretch(answers->rectTransform(), Style::gap);
    challenge->answersPanel = answers;

    auto* container = engine::GameObject::createRect("OptionContainer", root);
    auto* containerRect = container->rectTransform();
    containerRect->anchorMin = {0, 0};
    containerRect->anchorMax = {1, 1};
    // With the anchors on the parent's corners, the offsets are insets: the area ends above the
    // footer and begins kGridTop below the top edge. The top and right insets are negative because
    // they run inwards from the maximum corner.
    containerRect->setOffsetMin({Style::margin, kFooterHeight});
    containerRect->setOffsetMax({-Style::margin, -kGridTop});
    challenge->optionContainer = containerRect;
    auto* grid = wordGrid("OptionsPanel", container->transform());
    // The grid is as tall as its tiles, so that the hint shows only when they overflow the area.
    placeBand(grid->rectTransform(), 0, 0, 0);
    auto* fitter = grid->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* panel = grid->addComponent<SentenceChallengeOptionPanelComponent>();
    panel->gridLayout = grid->getComponent<engine::GridLayoutGroup>();
    challenge->optionPanel = panel;
    auto* arrow = Style::makeIcon("ScrollArrow", root, kExpandMoreGlyph, Style::iconSize, Style::colour(&ColourDataDefs::appGrey));
    Style::place(arrow->rectTransform(), {0.5f, 0}, {0, kFooterHeight + Style::gap}, {Style::iconSize, Style::iconSize});
    arrow->gameObject()->setActive(false);
    challenge->scrollArrow = arrow->gameObject();

    auto* source = screen.root->addComponent<engine::AudioSource>();
    // The source stays silent until a clip is played on it; showing the screen makes no sound by
    // itself.
    source->playOnAwake = false;
    challenge->challengeAudioSource = source;
    challenge->challengeCorrectClip = tone("SentenceCorrect", {660, 880}, 0.08f);
    challenge->challengeIncorrectClip = tone("SentenceIncorrect", {220, 180}, 0.1f);
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

void registerSentenceChallengeTemplates() {
    engine::Templates::registerTemplate(kWordTilePath, buildWordTile);
    engine::Templates::registerTemplate(kChallengesRoot + "Sentence/SentenceChallenge", buildSentence);
}
