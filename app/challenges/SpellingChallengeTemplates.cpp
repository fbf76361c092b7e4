/*
 * Builds the spelling screens in code and registers them as templates under their resource paths.
 * The tile and its slot are templates of their own, which each screen loads and hands to its
 * challenge to copy. buildLetterTiles puts a screen together for either challenge class: the
 * picture and audio button first, then the tile panels, the theme and the continue button. Click
 * handlers hold an engine::Ref and test it before the call, so a click does nothing once its
 * target is gone.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/LetterTilesFit.h"
#include "app/challenges/PartialSpellingComponent.h"
#include "app/challenges/SpellingChallengeComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

const std::string kTilePath = kChallengesRoot + "Options/SpellingChallengeAnswerOption";
const std::string kSlotPath = kChallengesRoot + "Options/SpellingContainer";

// Distances are measured down from the top of the screen, and each band starts below the one
// before: the picture ends at 410, the phrase runs from 420 to 484, the answer row from 500 to
// 596, and the grid starts at 640.
constexpr float kPictureTop = 210;
constexpr float kPictureSize = 200;
constexpr float kPhraseTop = 420;
constexpr float kPhraseHeight = 64;
constexpr float kRowTop = 500;
constexpr float kTileWidth = 80;
constexpr float kTileHeight = 96;
constexpr float kGridTop = 640;
constexpr float kGridCell = 96;
// Long words shrink the grid's tiles down to this size.
constexpr float kSmallestGridCell = 60;
constexpr int32_t kGridColumns = 6;

engine::GameObject* buildTile() {
    auto* root = engine::GameObject::createRect("SpellingChallengeAnswerOption");
    // The tile has no size of its own: it fills the slot it is put in, so resizing the slot
    // resizes the tile.
    Style::stretch(root->rectTransform());
    auto* image = root->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* button = root->addComponent<engine::Button>();
    button->targetGraphic = image;
    // SpellingChallengeAnswerOption sets the image's colour itself, so the button must not tint
    // the same image.
    button->transition = engine::Transition::None;
    auto* label = Style::makeLabel("Text", root->transform(), "", Style::titleSize,
                                   Style::colour(&ColourDataDefs::appDarkGrey), true);
    // The letter lets taps through to the button's image behind it.
    label->raycastTarget = false;
    // The tile shrinks with its slot for long words; the letter shrinks with it.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = Style::titleSize;
    label->resizeTextMinSize = Style::bodySize / 2;
    auto* tile = root->addComponent<SpellingChallengeAnswerOption>();
    // One image serves as both the base class's background and the tile's own coloured picture, so
    // a colour set through either shows on the same image.
    tile->backgroundImage = image;
    tile->optionImage = image;
    tile->optionButton = button;
    tile->answerDisplay = label;
    engine::Ref<SpellingChallengeAnswerOption> ref(tile);
    button->onClick.bind([ref] {
        if (ref) ref->onOptionSelect();
    });
    return root;
}

engine::GameObject* buildSlot() {
    auto* root = engine::GameObject::createRect("SpellingContainer");
    root->rectTransform()->sizeDelta = {kTileWidth, kTileHeight};
    auto* image = root->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = Style::colour(&ColourDataDefs::appGrey, 0.15f);
    // The slot is only a faint backing and takes no taps.
    image->raycastTarget = false;
    return root;
}

// The question picture, the enlarged view over the whole screen, and the audio button beside them.
template <class Challenge>
void addPictureAndAudio(Challenge* challenge, const Screen& screen) {
    auto* picture = makePicture("Icon", screen.root->transform());
    auto* rect = picture->rectTransform();
    // Anchor and pivot both sit at the top centre, so the negative offset puts the picture's upper
    // edge 210 below the top of the screen.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -kPictureTop};
    rect->sizeDelta = {kPictureSize, kPictureSize};
    // The picture has to receive taps, because it is the button that opens the enlarged view.
    picture->raycastTarget = true;
    auto* zoom = picture->gameObject()->addComponent<engine::Button>();
    zoom->targetGraphic = picture;
    engine::Ref<Challenge> ref(challenge);
    zoom->onClick.bind([ref] {
        if (ref) ref->EnlargeIcon();
    });
    challenge->icon = picture;

    auto* enlarged = Style::makeBackdrop("EnlargedIconPanel", screen.root->transform(), engine::Color{0, 0, 0, 0.75f});
    auto* big = engine::GameObject::createRect("EnlargedIcon", enlarged->transform());
    Style::stretch(big->rectTransform(), 2 * Style::margin);
    auto* bigImage = big->addComponent<engine::Image>();
    bigImage->preserveAspect = true;
    // A tap on the enlarged picture passes through to the backdrop, so tapping anywhere on the
    // panel closes it.
    bigImage->raycastTarget = false;
    auto* close = enlarged->gameObject()->addComponent<engine::Button>();
    close->targetGraphic = enlarged;
    close->onClick.bind([ref] {
        if (ref) ref->CloseEnlargedIcon();
    });
    // The panel starts hidden and is shown by EnlargeIcon.
    enlarged->gameObject()->setActive(false);
    challenge->enlargedIconPanel = enlarged->gameObject();
    challenge->enlargedIcon = bigImage;

    auto* audio = makeAudioButton("AudioButton", screen.root->transform(), challenge);
    auto* audioRect = audio->rectTransform();
    audioRect->anchorMin = audioRect->anchorMax = {0.5f, 1};
    audioRect->pivot = {0.5f, 1};
    // The button is centred on the height of the picture: (200 - 120) / 2 is 40, so it starts at
    // 250 and ends at 370, inside the picture's 210 to 410.
    audioRect->anchoredPosition = {0, -kPictureTop - (kPictureSize - 120) / 2};
    audioRect->sizeDelta = {120, 120};
    // The button starts hidden, and is switched on elsewhere when there is audio to play.
    audio->setActive(false);
    challenge->audioButtonContainer = audio;
}

// Creates the phrase label, the answer row and the letter grid, and gives the challenge the
// templates, sounds and references it works with. The row and grid layouts also go to
// LetterTilesFit, so they must exist before it is filled in.
template <class Challenge>
void addTilePanels(Challenge* challenge, const Screen& screen) {
    auto* phrase = Style::makeLabel("PartialAnswer", screen.root->transform(), "", Style::titleSize,
                                    Style::colour(&ColourDataDefs::appDarkGrey), true);
    placeBand(phrase->rectTransform(), kPhraseTop, kPhraseHeight, Style::margin);
    phrase->raycastTarget = false;
    challenge->partialAnswersPanel = phrase;

    auto* row = engine::GameObject::createRect("AnswersPanel", screen.root->transform());
    placeBand(row->rectTransform(), kRowTop, kTileHeight, Style::margin);
    auto* rowLayout = row->addComponent<engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 8;
    rowLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The row only spaces and centres its slots. Their size is left to the slots themselves, so
    // the layout does not work against LetterTilesFit.
    rowLayout->childControlWidth = false;
    rowLayout->childControlHeight = false;
    rowLayout->childForceExpandWidth = false;
    rowLayout->childForceExpandHeight = false;
    challenge->answersPanel = row;

    auto* grid = makeGridPanel("OptionsPanel", screen.root->transform(), kGridTop, kFooterHeight, kGridCell,
                               kGridColumns);
    auto* panel = grid->addComponent<SpellingChallengeOptionPanelComponent>();
    // The option panel and the fitting component share the grid layout that makeGridPanel created.
    panel->gridLayout = grid->getComponent<engine::GridLayoutGroup>();
    challenge->optionPanel = panel;

    auto* fit = screen.root->addComponent<LetterTilesFit>();
    fit->answerRow = rowLayout;
    fit->grid = panel->gridLayout;
    // These are the full sizes: 80 x 96 for a slot in the row and 96 for a grid cell, which may go
    // down to 60.
    fit->slotSize = {kTileWidth, kTileHeight};
    fit->fullCell = kGridCell;
    fit->smallestCell = kSmallestGridCell;

    // Both templates are loaded while the screen is being built, so their paths must be registered
    // by then.
    challenge->optionTemplate = loadTemplate(kTilePath);
    challenge->containerTemplate = loadTemplate(kSlotPath);
    auto* source = screen.root->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    challenge->challengeAudioSource = source;
    // The correct sound goes up in pitch and the incorrect one goes down.
    challenge->challengeCorrectClip = tone("SpellingCorrect", {660, 880}, 0.08f);
    challenge->challengeIncorrectClip = tone("SpellingIncorrect", {220, 180}, 0.1f);
    challenge->incorrectOptionCount = 0;
}

// Lists the question text and the audio button's image as the elements the theme may restyle. The
// audio object must not be null, though it may lack an image.
UIThemeComponent* addTheme(const Screen& screen, engine::GameObject* audio) {
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    if (auto* image = audio->getComponent<engine::Image>()) theme->audio_elements.push_back(engine::Ref<engine::Graphic>(image));
    return theme;
}

// The order matters: addTheme reads the audio button that addPictureAndAudio stores in the
// challenge. The template parameter lets the click handlers call the methods of the concrete
// class.
template <class Challenge>
engine::GameObject* buildLetterTiles(const std::string& name) {
    auto* challenge = makeRoot<Challenge>(name);
    Screen screen = makeScreen(challenge);
    addPictureAndAudio(challenge, screen);
    addTilePanels(challenge, screen);
    challenge->uiThemeComponent = addTheme(screen, challenge->audioButtonContainer.get());
    engine::Ref<Challenge> ref(challenge);
    // Handlers already on the button are dropped first, so one tap calls onContinue once.
    screen.continueButton->onClick.unbindAll();
    screen.continueButton->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return screen.root;
}

}  // namespace

// The tile and slot come first because both screens load them by path. The two screens share one
// builder and differ only in challenge class and name.
void registerSpellingChallengeTemplates() {
    engine::Templates::registerTemplate(kTilePath, buildTile);
    engine::Templates::registerTemplate(kSlotPath, buildSlot);
    engine::Templates::registerTemplate(kChallengesRoot + "Spelling/SpellingChallenge",
                                        [] { return buildLetterTiles<SpellingChallengeComponent>("SpellingChallenge"); });
    engine::Templates::registerTemplate(kChallengesRoot + "PartialSpelling/PartialSpellingChallenge", [] {
        return buildLetterTiles<PartialSpellingComponent>("PartialSpellingChallenge");
    });
}
