/*
 * Builds the object trees of two grammar screens and of two small tiles they use, and registers
 * the four builder functions by path. Each screen builder makes its challenge component first,
 * then the common screen, then hangs the panels under that screen's root and stores references to
 * them in the component. The tiles are not children of the screens: the component gets them as
 * templates and copies them when a challenge starts. Parts that depend on the challenge's data or
 * result are built inactive and switched on later by the component.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/GrammarSpellingChallengeComponent.h"
#include "app/challenges/GrammarWordAnswerOptionComponent.h"
#include "app/challenges/GrammarWordChallengeComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// The first two paths are both registered at the end of this file and loaded by the screen
// builders, so the shared constants keep the two sides in step. The letter tile and the slot are
// only loaded here.
const std::string kTranslationTilePath = kChallengesRoot + "Options/GrammarTranslationTile";
const std::string kGrammarWordOptionPath = kChallengesRoot + "Options/GrammarWordAnswerOption";
const std::string kLetterTilePath = kChallengesRoot + "Options/SpellingChallengeAnswerOption";
const std::string kSlotPath = kChallengesRoot + "Options/SpellingContainer";

// translationRow starts at this height and hintBubble counts from it too (-210 - 100 = -310), so
// changing it moves both.
constexpr float kTranslationTop = 210;
constexpr float kTranslationHeight = 56;

// The text itself is the button's target graphic, as the tile has no background. setTile later
// fills in the character and decides whether the underline shows.
engine::GameObject* buildTranslationTile() {
    auto* root = engine::GameObject::createRect("GrammarTranslationTile");
    auto* element = root->addComponent<engine::LayoutElement>();
    // A narrow fixed width keeps the characters close together like running text; the horizontal
    // overflow set below lets a wider glyph draw past the 22 units instead of wrapping.
    element->preferredWidthValue = 22;
    element->preferredHeightValue = kTranslationHeight;
    auto* text = Style::makeLabel("Text", root->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appGrey));
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto* underline = engine::GameObject::createRect("Underline", root->transform());
    auto* rect = underline->rectTransform();
    // Anchored to both bottom corners, so a width delta of 0 means the full tile width, with a bar
    // 4 units high.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, 4};
    underline->addComponent<engine::Image>()->raycastTarget = false;
    underline->setActive(false);
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = text;
    auto* tile = root->addComponent<GrammarSpellingChallengeTranslationTileComponent>();
    tile->displayText = text;
    tile->underScoreLOL = underline;
    // The click handler holds a Ref and tests it, so a click that finds the component gone does
    // nothing.
    engine::Ref<GrammarSpellingChallengeTranslationTileComponent> ref(tile);
    button->onClick.bind([ref] {
        if (ref) ref->onSelect();
    });
    return root;
}

// A full-width text option: the background takes the taps and the selection mark and label lie on
// top of it.
engine::GameObject* buildGrammarWordOption() {
    auto* root = engine::GameObject::createRect("GrammarWordAnswerOption");
    root->rectTransform()->sizeDelta = {600, 96};
    auto* background = root->addComponent<engine::Image>();
    background->sprite = Style::roundedSprite();
    background->type = engine::ImageType::Sliced;
    background->color = Style::colour(&ColourDataDefs::fullWhite);
    root->addComponent<engine::LayoutElement>()->preferredHeightValue = 96;
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = background;
    // White in place of a grey disabled shade, so options do not look dimmed once their buttons
    // are switched off.
    button->colors.disabledColor = engine::Color::white();
    auto* selector = makeSelector(root->transform());
    auto* label = Style::makeLabel("Text", root->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appDarkGrey), true);
    // The label covers the background, so it must let taps through to the button.
    label->raycastTarget = false;
    auto* option = root->addComponent<GrammarWordAnswerOptionComponent>();
    option->backgroundImage = background;
    option->selector = selector;
    option->answerDisplay = label;
    engine::Ref<GrammarWordAnswerOptionComponent> ref(option);
    button->onClick.bind([ref] {
        if (ref) ref->onSelect();
    });
    return root;
}

// The layout sets each tile to its preferred width and does not stretch it, so the characters sit
// side by side in the middle. Seven tiles take 7 * 22 = 154 units, before any spacing.
engine::GameObject* translationRow(engine::Transform* root) {
    auto* row = engine::GameObject::createRect("TranslationPanel", root);
    placeBand(row->rectTransform(), kTranslationTop, kTranslationHeight, Style::margin);
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = true;
    return row;
}

// Starts hidden. The position given here is only a starting point, because GrammarHintBubble moves
// the bubble to the tapped tile whenever it opens it.
engine::GameObject* hintBubble(engine::Transform* root) {
    auto* bubble = Style::makePanel("TranslationHelpPrompt", root, Style::colour(&ColourDataDefs::appDarkGrey));
    Style::place(bubble->rectTransform(), {0.5f, 1}, {0, -kTranslationTop - 100}, {520, 96});
    auto* text = Style::makeLabel("Text", bubble->transform(), "", Style::captionSize, Style::colour(&ColourDataDefs::fullWhite));
    Style::stretch(text->rectTransform(), Style::gap);
    bubble->gameObject()->setActive(false);
    return bubble->gameObject();
}

// The hint bubble is created before the answer row and the letter grid, so it starts out beneath
// them in sibling order; opening it makes it the last sibling.
engine::GameObject* buildGrammarSpelling() {
    auto* challenge = makeRoot<GrammarSpellingChallengeComponent>("GrammarSpellingChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    challenge->optionTemplate = loadTemplate(kLetterTilePath);
    challenge->containerTemplate = loadTemplate(kSlotPath);
    challenge->translationTileTemplate = loadTemplate(kTranslationTilePath);
    challenge->translationPanel = translationRow(root);
    challenge->translationHelpPrompt = hintBubble(root);
    auto* row = engine::GameObject::createRect("AnswersPanel", root);
    // The answer row spans 420 to 516, which leaves 44 units before the letter grid starts at 560.
    // Keep the numbers together when moving either.
    placeBand(row->rectTransform(), 420, 96, Style::margin);
    auto* rowLayout = row->addComponent<engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 8;
    rowLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Unlike the translation row, the slots keep their own size and are not stretched to fill the
    // band.
    rowLayout->childControlWidth = rowLayout->childControlHeight = false;
    rowLayout->childForceExpandWidth = rowLayout->childForceExpandHeight = false;
    challenge->answersPanel = row;
    auto* grid = makeGridPanel("OptionsPanel", root, 560, kFooterHeight, 96, 6);
    auto* panel = grid->addComponent<SpellingChallengeOptionPanelComponent>();
    panel->gridLayout = grid->getComponent<engine::GridLayoutGroup>();
    challenge->optionPanel = panel;
    auto* audio = makeAudioButton("AudioButton", root, challenge);
    Style::place(audio->rectTransform(), {1, 1}, {-Style::margin - 44, -kQuestionTop - 44}, {88, 88});
    // Hidden until onResult switches it on, so the sentence cannot be replayed from here before
    // the answer is in.
    audio->setActive(false);
    challenge->audioButton = audio;
    auto* source = screen.root->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    challenge->challengeAudioSource = source;
    // The two tones differ in direction as well as pitch: rising for a correct answer, falling for
    // an incorrect one.
    challenge->challengeCorrectClip = tone("GrammarCorrect", {660, 880}, 0.08f);
    challenge->challengeIncorrectClip = tone("GrammarIncorrect", {220, 180}, 0.1f);
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    // The question text is what the theme component treats as a prompt element; the challenge
    // passes this component to applyForAdultEducation when it starts.
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

// Shares the translation row, hint bubble, audio button and theme set-up with the spelling screen,
// but offers whole-word options in a column and has room for a picture.
engine::GameObject* buildGrammarWord() {
    auto* challenge = makeRoot<GrammarWordChallengeComponent>("GrammarWordChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    challenge->optionTemplate = loadTemplate(kGrammarWordOptionPath);
    challenge->translationTileTemplate = loadTemplate(kTranslationTilePath);
    challenge->translationPanel = translationRow(root);
    challenge->translationHelpPrompt = hintBubble(root);
    auto* picture = makePicture("Icon", root);
    Style::place(picture->rectTransform(), {0, 1}, {Style::margin + 100, -kQuestionTop - 40}, {200, 200});
    // Stays hidden unless _setIconLayout gets a picture for it.
    picture->gameObject()->setActive(false);
    challenge->icon = picture;
    // The translation row ends at 210 + 56 = 266, so a column starting at 330 leaves 64 units
    // between them.
    auto* panel = makeColumnPanel("OptionsPanel", root, 330, kFooterHeight);
    challenge->optionPanel = panel->addComponent<BaseLessonChallengeOptionPanelComponent>();
    auto* audio = makeAudioButton("AudioButton", root, challenge);
    Style::place(audio->rectTransform(), {1, 1}, {-Style::margin - 44, -kQuestionTop - 44}, {88, 88});
    audio->setActive(false);
    challenge->audioButton = audio;
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

// Has to run before the screens or tiles are loaded by path, since the builders are found through
// these registrations.
void registerGrammarChallengeTemplates() {
    engine::Templates::registerTemplate(kTranslationTilePath, buildTranslationTile);
    engine::Templates::registerTemplate(kGrammarWordOptionPath, buildGrammarWordOption);
    engine::Templates::registerTemplate(kChallengesRoot + "GrammarSpelling/GrammarSpellingChallenge", buildGrammarSpelling);
    engine::Templates::registerTemplate(kChallengesRoot + "GrammarWord/GrammarWordChallenge", buildGrammarWord);
}
