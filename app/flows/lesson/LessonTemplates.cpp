/*
 * Builds the lesson's screens, cards and templates as trees of UI objects in code. Each builder
 * creates the objects with the small layout helpers below, adds the component that runs them, and
 * stores the labels, images and panels in that component's fields. Most labels start empty, and
 * what is not wanted at first is switched off. Later siblings are drawn over earlier ones, so the
 * order of creation is part of the layout. Presses reach the components through handlers that hold
 * a Ref and test it first. The flash card and results builders fill a transform they are given,
 * while the others that return a game object create their own root.
 */
#include "app/flows/lesson/LessonTemplates.h"

#include "app/data/ColourDataDefs.h"
#include "app/data/DataDefsManager.h"
#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/flows/lesson/GradudationReportComponent.h"
#include "app/flows/lesson/LessonFlashCardAreaComponent.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/LessonVideoPreviewComponent.h"
#include "app/flows/lesson/MotivationTemplate.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::Vector2;

// Takes a pointer to a member of ColourDataDefs, so a misspelt colour name fails to compile. The
// default alpha of -1 is no real opacity and goes to Style::colour unchanged; a caller that wants
// a see-through colour passes its own, such as 0.25.
engine::Color named(Colour32 ColourDataDefs::*colour, float alpha = -1) { return Style::colour(colour, alpha); }

// Anchors are fractions of the parent and offsets are units measured from those anchors, so the
// anchors and the pivot are set before the offsets. A positive offsetMin and a negative offsetMax
// both shrink the rectangle: {margin, 0} with {-margin, 0} insets it at the left and right only.
engine::RectTransform* span(engine::GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {0, 0},
                            Vector2 offsetMax = {0, 0}) {
    auto* rect = object->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->setOffsetMin(offsetMin);
    rect->setOffsetMax(offsetMax);
    return rect;
}

// The new object fills its parent until told otherwise. Callers that want less follow it with
// span(), which overwrites the anchors and offsets set here.
engine::GameObject* rect(const std::string& name, engine::Transform* parent) {
    auto* object = engine::GameObject::createRect(name, parent);
    Style::stretch(object->rectTransform());
    return object;
}

// A label in a band of its parent, from `bottom` to `top` (fractions of the parent's height).
engine::Text* band(const std::string& name, engine::Transform* parent, const std::string& text, float bottom, float top,
                   int32_t size, engine::Color colour, bool bold = false) {
    auto* holder = rect(name + "Holder", parent);
    // Only the sides get the margin, so the vertical fractions hold exactly: 0.82 to 0.95 in a
    // parent 1000 units tall is the band from 820 to 950. The label sits in a holder of its own,
    // which carries the position.
    span(holder, {0, bottom}, {1, top}, {Style::margin, 0}, {-Style::margin, 0});
    return Style::makeLabel(name, holder->transform(), text, size, colour, bold);
}

// A label in a strip `height` tall, `top` below its parent's top edge.
engine::Text* strip(const std::string& name, engine::Transform* parent, const std::string& text, float top, float height,
                    int32_t size, engine::Color colour, bool bold = false) {
    auto* holder = rect(name + "Holder", parent);
    // Both anchors lie on the top edge, so the offsets count downwards as negative numbers. With
    // top 64 and height 64 the strip runs from -64 to -128, whatever the height of the parent.
    span(holder, {0, 1}, {1, 1}, {Style::margin, -top - height}, {-Style::margin, -top});
    return Style::makeLabel(name, holder->transform(), text, size, colour, bold);
}

// The tip card's reverse: its caption and header above the body, its buttons below: the row of
// audio and link buttons over the continue button.
constexpr float kTipBodyTop = 136;
// The strips and buttons on the reverse have fixed heights, so in a list the body gets what is
// left: 520 - 136 = 384, less kTipButtonsTop and one more gap. Making any of those larger takes
// the room from the text.
constexpr float kTipListCardHeight = 520;
// Counted up from the bottom edge: a gap, the continue button, a gap, then the row of audio and
// link buttons, whose upper edge this is. The continue button on the reverse must therefore sit at
// Style::gap and not at bottomButton's default margin.
constexpr float kTipButtonsTop = Style::gap + 2 * Style::touchTarget + Style::gap;

// A button along the bottom of its parent.
engine::Button* bottomButton(const std::string& name, engine::Transform* parent, const std::string& label,
                             engine::Color fill, float bottom = Style::margin) {
    engine::Button* button = Style::makeButton(name, parent, label, fill);
    auto* r = button->rectTransform();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 0};
    // With the pivot on the lower edge, `bottom` is the distance from the parent's bottom to the
    // button's bottom, and not to its centre.
    r->pivot = {0.5f, 0};
    r->anchoredPosition = {0, bottom};
    // The anchors span the parent's full width, so the x size is a difference from that width:
    // minus two margins leaves one margin at each side. The y size is the real height, because
    // both anchors lie at the bottom.
    r->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    return button;
}

// Callers use the result without a null check, so the button has to carry a Text child even when
// it was made with an empty caption, as most are here.
engine::Text* buttonLabel(engine::Button* button) {
    return button->gameObject()->getComponentInChildren<engine::Text>(true);
}

}  // namespace

// Adds the component to the holder's own object, so a caller can find it on the object it passed
// in. The layers go in from back to front: frame, video, still, play button. The holder's size is
// left to the caller, and everything inside follows it.
LessonVideoPreviewComponent* buildVideoPreview(engine::Transform* holder) {
    // Only the play button takes presses: the rest falls through to what lies under the preview
    // (a word card's swipe area, a scrolling list).
    Style::makePanel("Frame", holder, named(&ColourDataDefs::fullBlack))->raycastTarget = false;
    auto* preview = holder->gameObject()->addComponent<LessonVideoPreviewComponent>();
    // The player draws the video here while the still is read, so the panel shows the video from
    // its first picture on; the still then lies over it.
    auto* screen = rect("Screen", holder);
    // The screen and the still share the same inset of 8, so that the still covers the area the
    // video plays in and the frame shows as a rim around both.
    Style::stretch(screen->rectTransform(), 8);
    auto* player = engine::GameObject::createRect("Player", screen->transform());
    auto* picture = player->addComponent<engine::RawImage>();
    // Clear, so that an image with no picture yet does not paint a blank box over the black frame.
    // Nothing of the video can be seen until this colour is changed.
    picture->color = engine::Color::clear();
    picture->raycastTarget = false;
    // The fitter sizes the object it sits on, which is why the player is a child of the screen:
    // the screen keeps its inset while the player shrinks within it to keep the video's
    // proportions.
    player->addComponent<engine::AspectRatioFitter>()->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    preview->videoPlayer = player->addComponent<engine::VideoPlayer>();
    auto* still = rect("Still", holder);
    Style::stretch(still->rectTransform(), 8);
    preview->previewImage = still->addComponent<engine::Image>();
    preview->previewImage->preserveAspect = true;
    preview->previewImage->color = engine::Color::clear();
    preview->previewImage->raycastTarget = false;
    engine::Button* play = Style::makeButton("PlayButton", holder, "", named(&ColourDataDefs::appBlue));
    Style::place(play->rectTransform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    // The caption is a glyph of the icon font, so the font has to change along with the text; in
    // the ordinary label font the glyph could not be relied on to show.
    buttonLabel(play)->font = Style::iconFont();
    buttonLabel(play)->fontSize = static_cast<int32_t>(Style::iconSize);
    buttonLabel(play)->setText(Style::glyph(Style::Icon::play));
    engine::Ref<LessonVideoPreviewComponent> ref(preview);
    play->onClick.bind([ref] {
        if (ref) ref->onPlay();
    });
    return preview;
}

// Builds a card with two faces that fill the same rectangle. The front has one button, which flips
// the card; continue, audio and link are on the reverse, so the reader turns the card before going
// on. The parent may be null, as it is for the template. The card is returned active, and a caller
// that wants it hidden must switch it off.
engine::GameObject* buildLessonTipCard(const std::string& name, engine::Transform* parent) {
    auto* root = engine::GameObject::createRect(name, parent);
    root->tag = "Card";
    Style::stretch(root->rectTransform(), Style::margin);
    // As one card of a list (the journey's tip panel) it is this tall; alone it fills its screen.
    auto* inList = root->addComponent<engine::LayoutElement>();
    // The minimum equals the preferred height, so a crowded list cannot squeeze the card below
    // 520, where the fixed strips would eat up the body.
    inList->preferredHeightValue = inList->minHeightValue = kTipListCardHeight;
    auto* card = root->addComponent<LessonTipAreaComponent>();

    // The reverse face is turned half a turn so that it reads the right way once the card has turned.
    auto* reverse = rect("Reverse", root->transform());
    reverse->transform()->setLocalEulerAngles({0, 180, 0});
    Style::makePanel("ReverseBorder", reverse->transform(), named(&ColourDataDefs::footerBarLightGrey));
    // Inset by 4 on top of the grey panel, which leaves a 4 unit border showing around the white.
    Style::stretch(Style::makePanel("ReversePanel", reverse->transform(), named(&ColourDataDefs::fullWhite))->rectTransform(), 4);
    // Fixed strips from the top and the bottom, so that the card reads the same on a whole screen and
    // as one card of a list; the body takes what lies between.
    card->tipTypeText3 = strip("ReverseCaption", reverse->transform(), "", 24, 40, Style::captionSize,
                               named(&ColourDataDefs::grammarOrange), true);
    // This strip ends at 64 + 64 = 128, and the body starts at kTipBodyTop, 136, which leaves 8
    // units clear. Moving or enlarging the header means raising that constant too.
    card->headerText = strip("Header", reverse->transform(), "", 64, 64, Style::titleSize,
                             named(&ColourDataDefs::appHeaderGrey), true);
    card->tipCountText = strip("Counter", reverse->transform(), "", 24, 40, Style::captionSize,
                               named(&ColourDataDefs::appGrey));
    // The counter uses the same strip as the caption, from 24 to 64 below the top, so it is pushed
    // to the right end to keep out of the caption's way.
    card->tipCountText->alignment = engine::TextAnchor::MiddleRight;

    auto* main = rect("MainContainer", reverse->transform());
    // The lower offset clears both rows of buttons and adds a gap; the upper one is negative
    // because it counts down from the top edge. This is the fixed space available to the text,
    // while the container inside it holds the texts themselves.
    span(main, {0, 0}, {1, 1}, {Style::margin, kTipButtonsTop + Style::gap}, {-Style::margin, -kTipBodyTop});
    card->mainContainer = main->rectTransform();
    auto* body = rect("BodyTextContainer", main->transform());
    auto* layout = body->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    // Without this the layout would share out the spare height between the two texts, and the
    // footer would drift away from the body instead of following it after one gap.
    layout->childForceExpandHeight = false;
    card->bodyTextContainer = body->rectTransform();
    // Each text is as tall as its lines; every line is laid out, so that a long tip can pick a larger card.
    auto* bodyLabel = Style::makeLabel("Body", body->transform(), "", Style::bodySize, named(&ColourDataDefs::appGrey),
                                       false, engine::TextAnchor::UpperLeft);
    bodyLabel->verticalOverflow = engine::VerticalWrapMode::Overflow;
    card->bodyText = bodyLabel;
    auto* footer = Style::makeLabel("Footer", body->transform(), "", Style::captionSize,
                                    named(&ColourDataDefs::appGrey), false, engine::TextAnchor::UpperLeft);
    footer->verticalOverflow = engine::VerticalWrapMode::Overflow;
    card->footerText = footer;

    auto* buttons = engine::GameObject::createRect("ButtonRow", reverse->transform());
    // The row is one touch target tall and ends at kTipButtonsTop, so it starts at two gaps plus
    // one touch target. The continue button ends at one gap plus one touch target, which leaves
    // exactly one gap between them.
    span(buttons, {0, 0}, {1, 0}, {Style::margin, kTipButtonsTop - Style::touchTarget}, {-Style::margin, kTipButtonsTop});
    auto* row = buttons->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = Style::gap;
    engine::Button* audio = Style::makeButton("AudioButton", buttons->transform(), "", named(&ColourDataDefs::appBlue));
    card->audioButton = audio;
    card->audioButtonText = buttonLabel(audio);
    engine::Button* link = Style::makeButton("VisitButton", buttons->transform(), "", named(&ColourDataDefs::appOrange));
    card->externalURLButton = link;
    // Audio and link are both off to begin with, as a tip may have neither. An inactive child
    // takes no place in the row's layout, so showing just one leaves no hole for the other.
    audio->gameObject()->setActive(false);
    link->gameObject()->setActive(false);

    engine::Button* go = bottomButton("ContinueButton", reverse->transform(), "", named(&ColourDataDefs::appGreen), Style::gap);
    card->goButtonText = buttonLabel(go);

    // The front: the kind's colour, its caption and the header in white.
    auto* front = rect("Front", root->transform());
    // This panel is the whole background of the front, not a small icon. Orange is only its
    // starting colour, and the component can recolour it through this field.
    card->tipBannerIcon = Style::makePanel("Banner", front->transform(), named(&ColourDataDefs::grammarOrange));
    card->tipTypeText = band("Caption", front->transform(), "", 0.82f, 0.95f, Style::bodySize,
                             named(&ColourDataDefs::fullWhite), true);
    auto* icon = engine::GameObject::createRect("KindIcon", front->transform());
    Style::place(icon->rectTransform(), {0.5f, 0.62f}, {0, 0}, {160, 160});
    card->tipTypeIcon = icon->addComponent<engine::Image>();
    card->tipTypeIcon->sprite = social::glyphSprite(Style::Icon::info);
    card->tipTypeIcon->preserveAspect = true;
    card->tipTypeText2 = band("Caption2", front->transform(), "", 0.45f, 0.52f, Style::captionSize,
                              named(&ColourDataDefs::fullWhite));
    card->headerText2 = band("Header2", front->transform(), "", 0.25f, 0.45f, Style::titleSize,
                             named(&ColourDataDefs::fullWhite), true);
    // White at a quarter opacity lets the banner colour through, so the button suits whichever
    // colour the front has.
    engine::Button* turn = bottomButton("TurnButton", front->transform(), "", named(&ColourDataDefs::fullWhite, 0.25f));
    buttonLabel(turn)->setText(Style::glyph(Style::Icon::refresh));
    buttonLabel(turn)->font = Style::iconFont();
    buttonLabel(turn)->fontSize = static_cast<int32_t>(Style::iconSize);

    card->frontSide = front;
    card->reverseSide = reverse;
    // All seven kinds share the one info glyph, so choosing an icon by kind gives the same picture
    // for each. The sprite is read back from tipTypeIcon, so this must stay below the line that
    // sets it.
    card->grammarIcon = card->cultureIcon = card->wowIcon = card->fluencyIcon = card->phonicsIcon = card->vocabIcon =
        card->idiomIcon = card->tipTypeIcon->sprite;

    engine::Ref<LessonTipAreaComponent> ref(card);
    go->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    turn->onClick.bind([ref] {
        if (ref) ref->flipTip();
    });
    audio->onClick.bind([ref] {
        if (ref) ref->onAudio();
    });
    link->onClick.bind([ref] {
        if (ref) ref->onExternalURLVisit();
    });
    return root;
}

// Adds the component to the screen's own object and hangs the parts beneath it, so a second call
// on the same screen would double everything. At first only the word card and the upright continue
// button are active. The video preview and the landscape picture overlap the card's area, so they
// are meant to replace the card rather than join it.
engine::GameObject* buildFlashCardScreen(engine::Transform* screen) {
    auto* area = screen->gameObject()->addComponent<LessonFlashCardAreaComponent>();
    auto* header = rect("NewWordHeader", screen);
    span(header, {0, 0.86f}, {1, 0.98f});
    area->headerText = Style::makeLabel("Header", header->transform(), "", Style::titleSize,
                                        named(&ColourDataDefs::appHeaderGrey), true);
    area->newWordHeader = header;
    header->setActive(false);

    auto* panel = rect("FlashCard", screen);
    span(panel, {0, 0.2f}, {1, 0.84f}, {Style::margin, 0}, {-Style::margin, 0});
    Style::makePanel("Shadow", panel->transform(), named(&ColourDataDefs::footerBarLightGrey));
    auto* face = Style::makePanel("Face", panel->transform(), named(&ColourDataDefs::fullWhite));
    Style::stretch(face->rectTransform(), 4);
    // These fractions are of the card's face, not of the screen. The card covers 0.2 to 0.84 of
    // the screen, so 0.48 to 0.7 comes out at about 0.51 to 0.65 of the screen's height.
    area->flashCardTargetText = band("TargetWord", face->transform(), "", 0.48f, 0.7f, 64,
                                     named(&ColourDataDefs::appBlue), true);
    area->flashCardSourceText = band("SourceWord", face->transform(), "", 0.32f, 0.46f, Style::bodySize,
                                     named(&ColourDataDefs::appGrey));
    area->flashCardPanel = panel;

    auto* prompt = rect("VideoPrompt", screen);
    span(prompt, {0, 0.12f}, {1, 0.19f}, {Style::margin, 0}, {-Style::margin, 0});
    area->flashCardVideoPromptText = Style::makeLabel("Text", prompt->transform(), "", Style::captionSize,
                                                      named(&ColourDataDefs::appGrey));
    area->flashCardVideoPrompt = prompt;
    prompt->setActive(false);

    engine::Button* go = bottomButton("ContinueButton", screen, "", named(&ColourDataDefs::appGreen));
    area->continueButton = go->rectTransform();
    area->goButtonText = buttonLabel(go);
    // Made in the same place as the upright button and left inactive, so the two never show at
    // once at the start. The area keeps the rectangles of both, and can place and switch them
    // separately.
    engine::Button* goLandscape = bottomButton("LandscapeContinueButton", screen, "", named(&ColourDataDefs::appGreen));
    area->landscapeContinueButton = goLandscape->rectTransform();
    area->goButtonText2 = buttonLabel(goLandscape);
    goLandscape->gameObject()->setActive(false);
    auto* media = rect("AltMediaPanel", screen);
    span(media, {0.1f, 0.3f}, {0.9f, 0.8f});
    auto* icon = rect("LandscapeIcon", media->transform());
    area->landscapeFlashCardIcon = icon->addComponent<engine::RawImage>();
    area->altMediaPanel = media;
    media->setActive(false);

    // The still of a grammar lesson's video, with its play button.
    auto* video = rect("VideoPreview", screen);
    span(video, {0, 0.25f}, {1, 0.8f}, {Style::margin, 0}, {-Style::margin, 0});
    // The preview's component lands on the "VideoPreview" object, the one switched off just below,
    // so activating that object brings back picture, button and component together.
    auto* preview = buildVideoPreview(video->transform());
    area->videoPreviewComponent = preview;
    video->setActive(false);

    auto* tip = buildLessonTipCard("GrammarTip", screen);
    // The builder returns the card active. It was added last and covers the screen up to its
    // margins, so left on it would hide the word card and the continue button. Its own buttons are
    // already bound to its own component.
    tip->setActive(false);
    area->grammarTipArea = tip->getComponent<LessonTipAreaComponent>();

    engine::Ref<LessonFlashCardAreaComponent> ref(area);
    // Both buttons run the same handler, so whichever is showing moves the lesson on in the same
    // way. Each closure copies the Ref and does not depend on the loop variable.
    for (engine::Button* button : {go, goLandscape}) {
        button->onClick.bind([ref] {
            if (ref) ref->onContinue();
        });
    }
    return screen->gameObject();
}

// Fills the screen with three parts: a heading with a character, a report card of four rows, and a
// prompt about games that lies over both and starts hidden. Like the flash card screen it puts its
// component on the screen's own object, so it should run once for each screen.
engine::GameObject* buildResultsScreen(engine::Transform* screen) {
    auto* results = screen->gameObject()->addComponent<ResultsAreaComponent>();
    auto* top = rect("TopPanel", screen);
    span(top, {0, 0.72f}, {1, 1});
    results->topPanel = top->addComponent<engine::LayoutElement>();
    auto* character = engine::GameObject::createRect("PrimaryCharacter", top->transform());
    Style::place(character->rectTransform(), {0.5f, 0.72f}, {0, 0}, {140, 140});
    auto* star = character->addComponent<engine::Image>();
    star->sprite = social::glyphSprite(Style::Icon::star);
    star->color = named(&ColourDataDefs::newAppOrange);
    star->preserveAspect = true;
    results->primaryCharacter = character;
    auto* secondary = engine::GameObject::createRect("SecondaryCharacter", top->transform());
    // The same spot and size as the first character, so the two must take turns; with both active
    // this one would be drawn over the other. It starts inactive.
    Style::place(secondary->rectTransform(), {0.5f, 0.72f}, {0, 0}, {140, 140});
    auto* trophy = secondary->addComponent<engine::Image>();
    trophy->sprite = social::glyphSprite(Style::Icon::bolt);
    trophy->color = named(&ColourDataDefs::appAdultBlue);
    trophy->preserveAspect = true;
    secondary->setActive(false);
    results->secondaryCharacter = secondary;
    results->headerText = band("Header", top->transform(), "", 0.3f, 0.5f, Style::titleSize,
                               named(&ColourDataDefs::appHeaderGrey), true);
    results->descriptorText = band("Descriptor", top->transform(), "", 0.12f, 0.3f, Style::bodySize,
                                   named(&ColourDataDefs::appGrey));

    auto* card = rect("ReportCard", screen);
    span(card, {0, 0.2f}, {1, 0.7f}, {Style::margin, 0}, {-Style::margin, 0});
    Style::makePanel("Shadow", card->transform(), named(&ColourDataDefs::footerBarLightGrey));
    auto* face = Style::makePanel("Face", card->transform(), named(&ColourDataDefs::fullWhite));
    Style::stretch(face->rectTransform(), 4);
    const engine::Color caption = named(&ColourDataDefs::appGrey);
    const engine::Color value = named(&ColourDataDefs::appBlue);
    // Makes one row of the report between two fractions of the face's height and writes the new
    // label straight into the component's field, through the reference. `shown` may be null for a
    // row whose value is not a text. The right-hand holder is returned in either case, so that the
    // caller can fill it.
    auto row = [&](const std::string& name, float bottom, float top, engine::Ref<engine::Text>& prompt,
                   engine::Ref<engine::Text>* shown) {
        auto* line = rect(name, face->transform());
        span(line, {0, bottom}, {1, top}, {Style::margin, 0}, {-Style::margin, 0});
        auto* left = rect("PromptHolder", line->transform());
        span(left, {0, 0}, {0.55f, 1});
        prompt = Style::makeLabel("Prompt", left->transform(), "", Style::bodySize, caption, false,
                                  engine::TextAnchor::MiddleLeft);
        auto* right = rect("ValueHolder", line->transform());
        span(right, {0.55f, 0}, {1, 1});
        if (shown) {
            *shown = Style::makeLabel("Value", right->transform(), "", Style::bodySize, value, true,
                                      engine::TextAnchor::MiddleRight);
        }
        return right;
    };
    row("Score", 0.76f, 0.96f, results->scorePointsPrompt, &results->scorePoints);
    // Null asks for no value label, and the stars go into the returned holder instead.
    auto* stars = row("Accuracy", 0.53f, 0.73f, results->accuracyPromptText, nullptr);
    auto* starRow = stars->addComponent<engine::HorizontalLayoutGroup>();
    starRow->spacing = 4;
    starRow->childAlignment = engine::TextAnchor::MiddleRight;
    // Without forced expansion the stars keep their own width and gather at the right edge, in
    // line with the values of the other rows. Together they take 5 x 52 + 4 x 4 = 276 units.
    starRow->childForceExpandWidth = false;
    // Appended from left to right, so accuracyStars[0] is the leftmost star. They all start grey,
    // as for a score of none, and colouring the first n of them shows n stars.
    for (int i = 0; i < 5; ++i) {
        auto* starObject = engine::GameObject::createRect("Star" + std::to_string(i + 1), stars->transform());
        auto* image = starObject->addComponent<engine::Image>();
        image->sprite = social::glyphSprite(Style::Icon::star);
        image->color = named(&ColourDataDefs::footerBarLightGrey);
        image->preserveAspect = true;
        starObject->addComponent<engine::LayoutElement>()->preferredWidthValue = 52;
        results->accuracyStars.emplace_back(image);
    }
    row("Strength", 0.3f, 0.5f, results->strengthPromptText, &results->strengthText);
    row("Words", 0.06f, 0.26f, results->wordsPromptText, &results->wordsLearnedText);

    engine::Button* go = bottomButton("ContinueButton", screen, "", named(&ColourDataDefs::appGreen));
    results->continueButton = buttonLabel(go);

    // Created after the report card and the continue button, so its dark backdrop is drawn over
    // them. Anything added to this screen later on would show on top of the prompt.
    auto* prompt = rect("GamePrompt", screen);
    Style::makeBackdrop("Backdrop", prompt->transform(), engine::Color{0, 0, 0, 0.55f});
    auto* promptPanel = Style::makePanel("Panel", prompt->transform(), named(&ColourDataDefs::fullWhite));
    span(promptPanel->gameObject(), {0, 0.3f}, {1, 0.7f}, {Style::margin, 0}, {-Style::margin, 0});
    results->gamePromptHeader = band("Header", promptPanel->transform(), "", 0.72f, 0.92f, Style::titleSize,
                                     named(&ColourDataDefs::appHeaderGrey), true);
    results->gamePromptBody = band("Body", promptPanel->transform(), "", 0.5f, 0.7f, Style::bodySize, caption);
    // Raised by one button and a gap above the default margin, which is where the quit button
    // below it sits.
    engine::Button* play = bottomButton("PlayButton", promptPanel->transform(), "", named(&ColourDataDefs::appGreen),
                                        Style::margin + Style::touchTarget + Style::gap);
    engine::Button* later = bottomButton("QuitButton", promptPanel->transform(), "",
                                         named(&ColourDataDefs::anotherBloodyGrey));
    results->gamePromptPlay = buttonLabel(play);
    results->gamePromptQuit = buttonLabel(later);
    // Dark on the light grey, as the quit dialog's grey button: white there cannot be read.
    results->gamePromptQuit->color = named(&ColourDataDefs::appHeaderGrey);
    results->gamePrompt = prompt;
    prompt->setActive(false);

    engine::Ref<ResultsAreaComponent> ref(results);
    go->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    play->onClick.bind([ref] {
        if (ref) ref->onGoToGames();
    });
    // Turning the games down runs the same handler as the main continue button, so that handler is
    // reached both with the prompt open and without it.
    later->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return screen->gameObject();
}

// Builds the report under its own root, with an opaque backdrop to hide what lies behind, and
// returns it inactive. Unlike the other builders it binds no presses: the two buttons themselves
// are stored in btnReplay and btnContinue, and a handler has to be bound through those fields.
engine::GameObject* buildGraduationReport(engine::Transform* parent) {
    auto* root = rect("GraduationReport", parent);
    Style::makeBackdrop("Background", root->transform(), named(&ColourDataDefs::appBGWhite));
    auto* report = root->addComponent<GradudationReportComponent>();
    const engine::Color title = named(&ColourDataDefs::appHeaderGrey);
    const engine::Color caption = named(&ColourDataDefs::appGrey);
    const engine::Color value = named(&ColourDataDefs::appBlue);
    report->txtGraduation = band("Graduation", root->transform(), "", 0.9f, 0.96f, Style::titleSize,
                                 named(&ColourDataDefs::newAppOrange), true);
    auto* flag = engine::GameObject::createRect("Flag", root->transform());
    // The flag has a fixed size of 140 while the bands above and below it scale with the screen's
    // height, so a larger flag needs checking on a short screen.
    Style::place(flag->rectTransform(), {0.5f, 0.82f}, {0, 0}, {140, 140});
    report->imgFlag = flag->addComponent<engine::Image>();
    report->imgFlag->preserveAspect = true;
    report->txtTitle = band("Title", root->transform(), "", 0.7f, 0.76f, Style::titleSize, title, true);
    report->txtName = band("Name", root->transform(), "", 0.645f, 0.7f, Style::bodySize, caption);

    auto* card = rect("ReportCard", root->transform());
    span(card, {0, 0.22f}, {1, 0.63f}, {Style::margin, 0}, {-Style::margin, 0});
    Style::makePanel("Shadow", card->transform(), named(&ColourDataDefs::footerBarLightGrey));
    auto* face = Style::makePanel("Face", card->transform(), named(&ColourDataDefs::fullWhite));
    Style::stretch(face->rectTransform(), 4);
    report->txtCompletion = band("Completion", face->transform(), "", 0.82f, 0.97f, Style::bodySize, title, true);
    // Like the row on the results screen, but with a figure in every row and a split at 0.6, which
    // leaves more width for the labels. Each row below is 0.18 of the face's height with 0.02
    // between rows, and they fill the space under the completion line, which starts at 0.82.
    auto row = [&](const std::string& name, float bottom, float top, engine::Ref<engine::Text>& label,
                   engine::Ref<engine::Text>& figure) {
        auto* line = rect(name, face->transform());
        span(line, {0, bottom}, {1, top}, {Style::margin, 0}, {-Style::margin, 0});
        auto* left = rect("LabelHolder", line->transform());
        span(left, {0, 0}, {0.6f, 1});
        label = Style::makeLabel("Label", left->transform(), "", Style::bodySize, caption, false,
                                 engine::TextAnchor::MiddleLeft);
        auto* right = rect("FigureHolder", line->transform());
        span(right, {0.6f, 0}, {1, 1});
        figure = Style::makeLabel("Figure", right->transform(), "", Style::bodySize, value, true,
                                  engine::TextAnchor::MiddleRight);
    };
    row("Xp", 0.62f, 0.8f, report->txtXpLabel, report->txtXp);
    row("Words", 0.42f, 0.6f, report->txtWordsLabel, report->txtWords);
    row("Lessons", 0.22f, 0.4f, report->txtLessonLabel, report->txtLesson);
    row("Games", 0.02f, 0.2f, report->txtGameLabel, report->txtGame);

    engine::Button* replay = bottomButton("ReplayButton", root->transform(), "", named(&ColourDataDefs::appBlue),
                                          Style::margin + Style::touchTarget + Style::gap);
    engine::Button* go = bottomButton("ContinueButton", root->transform(), "", named(&ColourDataDefs::appGreen));
    report->btnReplay = replay;
    report->btnTxtReplay = buttonLabel(replay);
    report->btnContinue = go;
    report->btnTxtContinue = buttonLabel(go);
    root->setActive(false);
    return root;
}

// A white page for a tip's video, with a continue button that starts hidden, so the reader cannot
// go on until something activates it through the continueButton field. That field holds the
// button's object and not the Button, because showing and hiding is done on the object.
static engine::GameObject* buildTipVideoContainer() {
    auto* root = engine::GameObject::createRect("GrammarPanelContainer");
    Style::stretch(root->rectTransform());
    Style::makePanel("Panel", root->transform(), named(&ColourDataDefs::fullWhite));
    auto* panel = root->addComponent<GrammarPanelContainerComponent>();
    engine::Button* go = bottomButton("ContinueButton", root->transform(), "", named(&ColourDataDefs::appGreen));
    panel->continueButton = go->gameObject();
    panel->continueButtonText = buttonLabel(go);
    // The text is looked up while the page is being built, so the texts must be loaded by then,
    // and a later change of language does not reach this label by itself.
    buttonLabel(go)->setText(DataDefsManager::instance().text("LTipNext"));
    go->gameObject()->setActive(false);
    engine::Ref<GrammarPanelContainerComponent> ref(panel);
    go->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return root;
}

// Wraps the shared video preview in a root of its own. The preview's component sits on that root,
// so it can be fetched from the object the template yields. The root starts inactive and has to be
// switched on before anything shows.
static engine::GameObject* buildTipVideoPlayer() {
    auto* root = engine::GameObject::createRect("GrammarVideoPlayer");
    Style::stretch(root->rectTransform());
    buildVideoPreview(root->transform());
    root->setActive(false);
    return root;
}

// Hands over builders rather than finished objects, so this has to run before one of these names
// is asked for. The tip card gets a null parent, because it has no place in a scene yet. The
// motivation templates are registered from here too, which makes this one call enough for both
// sets.
void registerLessonTemplates() {
    engine::Templates::registerTemplate(lessonTipVideoContainerTemplate, [] { return buildTipVideoContainer(); });
    engine::Templates::registerTemplate(lessonTipVideoPlayerTemplate, [] { return buildTipVideoPlayer(); });
    engine::Templates::registerTemplate(lessonTipTemplate, [] { return buildLessonTipCard("LessonTip", nullptr); });
    registerMotivationTemplates();
}
