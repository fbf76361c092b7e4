/*
 * Builds the dialogue screen and its two kinds of bubble in code, and registers the three builders
 * under template paths. Each builder makes its object tree first and then hands the parts to the
 * component that will drive them: a ConversationChallengeAnswerOption for a bubble, the challenge
 * component for the screen. The screen loads both bubble templates while it is being built, so
 * their paths must be registered by then. Left and right bubbles come from one builder that
 * mirrors anchors, offsets and text alignment.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/ConversationChallengeComponent.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// Used both to register the bubbles and to load them for the screen, so the two uses can't drift
// apart.
const std::string kBubbleLPath = kChallengesRoot + "Conversation/ConversationBubbleL";
const std::string kBubbleRPath = kChallengesRoot + "Conversation/ConversationBubbleR";
// Fits the avatar with the name under it: 88 + 28 = 116 of the 120 units.
constexpr float kBubbleHeight = 120;
constexpr float kAvatarSize = 88;

// An offset changed for one side needs its mirror on the other: the left avatar's centre is at +44
// from the left edge, the right one's at -44 from the right edge.
engine::GameObject* buildBubble(ConversationChallengeAnswerOption::Position position) {
    const bool left = position == ConversationChallengeAnswerOption::Position::LEFT;
    auto* root = engine::GameObject::createRect(left ? "ConversationBubbleL" : "ConversationBubbleR");
    root->rectTransform()->sizeDelta = {680, kBubbleHeight};
    // The option keeps this element as mainLayout, so a bubble's height in the column can still be
    // changed after it is built.
    auto* layout = root->addComponent<engine::LayoutElement>();
    layout->preferredHeightValue = kBubbleHeight;

    auto* avatarHolder = engine::GameObject::createRect("Character", root->transform());
    Style::place(avatarHolder->rectTransform(), {left ? 0.0f : 1.0f, 1}, {left ? kAvatarSize / 2 : -kAvatarSize / 2, -kAvatarSize / 2},
                 {kAvatarSize, kAvatarSize});
    auto* avatar = avatarHolder->addComponent<engine::Image>();
    avatar->sprite = Style::circleSprite();
    avatar->color = Style::colour(&ColourDataDefs::appGrey, 0.3f);
    auto* name = Style::makeLabel("Name", avatarHolder->transform(), "", Style::captionSize, Style::colour(&ColourDataDefs::appGrey));
    // Anchored to the avatar's bottom edge with the pivot on top, so the name hangs below the
    // circle. It is 40 wider than the avatar, 128 in all, which gives longer names 20 units of
    // overhang on each side.
    auto* nameRect = name->rectTransform();
    nameRect->anchorMin = {0, 0};
    nameRect->anchorMax = {1, 0};
    nameRect->pivot = {0.5f, 1};
    nameRect->sizeDelta = {40, 28};

    auto* bubbleArea = engine::GameObject::createRect("BubbleContainer", root->transform());
    auto* areaRect = bubbleArea->rectTransform();
    areaRect->anchorMin = {0, 0};
    areaRect->anchorMax = {1, 1};
    // Only the avatar's side is inset, by 88 plus the gap; the far edge stays flush with the root.
    areaRect->setOffsetMin({left ? kAvatarSize + Style::gap : 0, 0});
    areaRect->setOffsetMax({left ? 0 : -(kAvatarSize + Style::gap), 0});
    auto* bubble = Style::makePanel("Bubble", bubbleArea->transform(),
                                    Style::colour(left ? &ColourDataDefs::fullWhite : &ColourDataDefs::appBlue, left ? 1.0f : 0.15f));
    auto* sentence = Style::makeLabel("Sentence", bubble->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appDarkGrey),
                                      false, left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    Style::stretch(sentence->rectTransform(), Style::gap);
    // Room for the replay button at the bubble's far end.
    auto* sentenceRect = sentence->rectTransform();
    // The button is 48 wide with its centre 28 from the edge, so it covers 4 to 52, and an inset
    // of 64 leaves 12 units between it and the text. The y offset is read back to keep the margin
    // that the stretch has set.
    if (left) {
        sentenceRect->setOffsetMax({-64, sentenceRect->offsetMax().y});
    } else {
        sentenceRect->setOffsetMin({64, sentenceRect->offsetMin().y});
    }
    sentence->raycastTarget = false;
    auto* audio = makeAudioButton("AudioButton", bubble->transform(), nullptr);
    // Clears any handler that came with the button, so that a click runs only the one bound below.
    audio->getComponent<engine::Button>()->onClick.unbindAll();
    Style::place(audio->rectTransform(), {left ? 1.0f : 0.0f, 0}, {left ? -28.0f : 28.0f, 28}, {48, 48});

    auto* option = root->addComponent<ConversationChallengeAnswerOption>();
    option->position = position;
    option->answerDisplay = sentence;
    option->nameHolder = name;
    option->characterIcon = avatar;
    option->bubbleRect = bubble->rectTransform();
    option->bubbleIcon = bubble;
    option->mainLayout = layout;
    option->audioButton = audio->getComponent<engine::Button>();
    auto* source = root->addComponent<engine::AudioSource>();
    // Bubbles must appear silently; the clip is started by the option, not by the source waking
    // up.
    source->playOnAwake = false;
    option->audioSource = source;
    // The handler holds a Ref and tests it, so a click that outlives the option does nothing.
    engine::Ref<ConversationChallengeAnswerOption> ref(option);
    option->audioButton->onClick.bind([ref] {
        if (ref) ref->playAudioClip();
    });
    return root;
}

engine::GameObject* buildConversation() {
    auto* challenge = makeRoot<ConversationChallengeComponent>("ConversationChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    challenge->optionTemplate = loadTemplate(kBubbleLPath);
    challenge->altOptionTemplate = loadTemplate(kBubbleRPath);

    auto* scroll = engine::GameObject::createRect("ScrollView", root);
    auto* scrollRect = scroll->rectTransform();
    scrollRect->anchorMin = {0, 0};
    scrollRect->anchorMax = {1, 1};
    // The answer buttons stand on the footer and are one touch target high; the list ends one gap
    // above them.
    scrollRect->setOffsetMin({Style::margin, kFooterHeight + Style::touchTarget + Style::gap});
    scrollRect->setOffsetMax({-Style::margin, -kContentTop});
    scroll->addComponent<engine::RectMask2D>();
    auto* scrollView = scroll->addComponent<engine::ScrollRect>();
    scrollView->horizontal = false;
    auto* panel = engine::GameObject::createRect("OptionsPanel", scroll->transform());
    placeBand(panel->rectTransform(), 0, 0, 0);
    auto* column = panel->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = Style::gap;
    // Bubbles keep their preferred height instead of sharing out spare room. The fitter then sizes
    // the panel to the column's content, and that height is what the scroll view has to scroll:
    // three bubbles of 120 need 360 plus two gaps.
    column->childForceExpandHeight = false;
    auto* fitter = panel->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scrollView->content = panel->rectTransform();
    scrollView->viewport = scrollRect;
    auto* optionPanel = panel->addComponent<ConversationChallengeOptionPanelComponent>();
    optionPanel->scrollRect = scrollView;
    challenge->optionPanel = optionPanel;
    // Keeps the list still while the dialogue plays.
    auto* block = engine::GameObject::createRect("DragBlock", root);
    auto* blockRect = block->rectTransform();
    blockRect->anchorMin = scrollRect->anchorMin;
    blockRect->anchorMax = scrollRect->anchorMax;
    blockRect->setOffsetMin(scrollRect->offsetMin());
    blockRect->setOffsetMax(scrollRect->offsetMax());
    // Created after the scroll view, so it lies over it, and its clear image takes the drags that
    // would otherwise reach the list. Its rectangle is copied once: a later change to the
    // viewport's offsets has to be made here too.
    block->addComponent<engine::Image>()->color = engine::Color::clear();

    auto* buttons = engine::GameObject::createRect("ButtonPanel", root);
    auto* buttonsRect = buttons->rectTransform();
    buttonsRect->anchorMin = {0, 0};
    buttonsRect->anchorMax = {1, 0};
    buttonsRect->pivot = {0.5f, 0};
    buttonsRect->anchoredPosition = {0, kFooterHeight};
    buttonsRect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    // The anchors split the strip by share, not by units: 0 to 0.48 for true and 0.52 to 1 for
    // false, with 4% between them at any screen width.
    for (bool yes : {true, false}) {
        auto* button = Style::makeButton(yes ? "TrueButton" : "FalseButton", buttons->transform(), "",
                                         Style::colour(yes ? &ColourDataDefs::appGreenV2 : &ColourDataDefs::appRedV2));
        auto* rect = button->rectTransform();
        rect->anchorMin = {yes ? 0.0f : 0.52f, 0};
        rect->anchorMax = {yes ? 0.48f : 1.0f, 1};
        rect->sizeDelta = {0, 0};
        (yes ? challenge->trueButton : challenge->falseButton) = button;
    }
    challenge->buttonPanel = buttons;
    auto* toggle = engine::GameObject::createRect("TogglePanel", root);
    // The 44s are half of the 88 square, which puts its right edge on the margin and its top edge
    // at kQuestionTop.
    Style::place(toggle->rectTransform(), {1, 1}, {-Style::margin - 44, -kQuestionTop - 44}, {88, 88});
    auto* toggleButton = Style::makeButton("ToggleLanguageButton", toggle->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    Style::stretch(toggleButton->rectTransform());
    Style::makeIcon("Icon", toggleButton->transform(), Style::Icon::translate, 44, Style::colour(&ColourDataDefs::fullWhite));
    // Hidden from the start; the challenge holds the panel, so it can show the button later.
    toggle->setActive(false);
    challenge->togglePanel = toggle;
    challenge->toggleLanguageButton = toggleButton;

    auto* check = screen.root->addComponent<ConversationChallengeCharacterControls>();
    check->_optionsPanel = panel->transform();
    challenge->characterCheck = check;
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

void registerConversationChallengeTemplates() {
    engine::Templates::registerTemplate(kBubbleLPath, [] { return buildBubble(ConversationChallengeAnswerOption::Position::LEFT); });
    engine::Templates::registerTemplate(kBubbleRPath, [] { return buildBubble(ConversationChallengeAnswerOption::Position::RIGHT); });
    engine::Templates::registerTemplate(kChallengesRoot + "Conversation/ConversationChallenge", buildConversation);
}
