/*
 * Builds the speaking challenge's screen in code and registers the builder under a template path.
 * One function creates the objects, places them and stores them in the challenge component's
 * fields, which the component then works through. Parts for later stages, such as stop, retry,
 * save, playback and results, start inactive and wait for the component to show them. Creation
 * order matters, because later siblings draw over earlier ones and some steps look up children
 * that a helper has just made.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/ui/AudioPlayerComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

constexpr float kRecordSize = 200;
// Centre of the record button, negative because placeTop measures upwards from the top edge. The
// band positions count downwards instead, so the playback bar's top negates it: 700 + 100 + 20 =
// 820.
constexpr float kRecordY = -700;
constexpr float kBubbleWidth = 320;
constexpr float kBubbleHeight = 88;
constexpr float kResultsTop = 330;
constexpr float kResultsHeight = 140;
// Below the record button.
constexpr float kPlaybackBarTop = -kRecordY + kRecordSize / 2 + 20;

// Anchors an object to the middle of its parent's top edge and positions it by its centre, so y
// must be negative to land inside. The record button at -700 with size 200 covers 600 to 800 below
// the top.
engine::RectTransform* placeTop(engine::GameObject* object, float y, engine::Vector2 size, float x = 0) {
    auto* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {x, y};
    rect->sizeDelta = size;
    return rect;
}

// Makes a circular button with a white glyph at 45% of its size, so 90 for a 200 button. The
// circle is the target graphic and takes the touches. Position is left to the caller.
engine::Button* roundButton(const std::string& name, engine::Transform* parent, char32_t icon, Colour32 ColourDataDefs::*fill,
                            float size) {
    auto* object = engine::GameObject::createRect(name, parent);
    object->rectTransform()->sizeDelta = {size, size};
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->color = Style::colour(fill);
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = image;
    auto* glyph = Style::makeIcon("Image", object->transform(), icon, size * 0.45f, Style::colour(&ColourDataDefs::fullWhite));
    glyph->raycastTarget = false;
    return button;
}

// The parts the recording's player slides out with: a track ground under the seek bar, a mask in
// the holder's colour that rests beyond the player's right edge (clipped) and uncovers the track as
// it slides home, and the spot on the play button where the big playback button lands.
void addPlaybackSlideParts(engine::GameObject* player) {
    // Clips the children to the player's rectangle; without it the mask resting past the right
    // edge would be visible.
    player->addComponent<engine::RectMask2D>();
    engine::Transform* slider = player->transform()->find("Slider");
    auto* ground = engine::GameObject::createRect("Background", player->transform());
    // First sibling draws first, so the ground stays beneath the slider and the player's other
    // children.
    ground->transform()->setSiblingIndex(0);
    auto* groundRect = ground->rectTransform();
    // Copies the seek bar's rectangle so that the ground lies exactly under it. Anchors are set
    // before offsets, since offsets are measured from the anchors. A player without a "Slider"
    // child gets a ground over its whole area.
    if (auto* track = slider ? slider->gameObject()->rectTransform() : nullptr) {
        groundRect->anchorMin = track->anchorMin;
        groundRect->anchorMax = track->anchorMax;
        groundRect->setOffsetMin(track->offsetMin());
        groundRect->setOffsetMax(track->offsetMax());
    } else {
        Style::stretch(groundRect);
    }
    auto* groundImage = ground->addComponent<engine::Image>();
    groundImage->sprite = Style::roundedSprite();
    groundImage->type = engine::ImageType::Sliced;
    groundImage->color = Style::colour(&ColourDataDefs::appGrey, 0.12f);
    groundImage->raycastTarget = false;

    auto* mask = engine::GameObject::createRect("Mask", player->transform());
    auto* maskRect = mask->rectTransform();
    // Anchors from 1 to 2 with zero offsets give the mask the player's full size, one width to the
    // right: on a 600 wide player it spans 600 to 1200. The left pivot makes its position that of
    // its left edge.
    maskRect->anchorMin = {1, 0};
    maskRect->anchorMax = {2, 1};
    maskRect->pivot = {0, 0.5f};
    maskRect->setOffsetMin({0, 0});
    maskRect->setOffsetMax({0, 0});
    auto* maskImage = mask->addComponent<engine::Image>();
    maskImage->color = Style::colour(&ColourDataDefs::fullWhite);
    maskImage->raycastTarget = false;

    // A zero-sized marker at the play button's centre, so only its position counts. It is looked
    // up by name, and a player without a "PlayButton" child gets no marker.
    if (engine::Transform* play = player->transform()->find("PlayButton")) {
        auto* spot = engine::GameObject::createRect("Position", play);
        Style::place(spot->rectTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
}

// Assembles the whole screen and returns its root. Click handlers for video and playback are bound
// here; the component's set-up wires record, stop, retry and save.
engine::GameObject* buildSpeaking() {
    auto* challenge = makeRoot<SpeakingChallengeComponent>("SpeakingChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    // Both recognisers are attached because one screen serves lessons, recognised in the cloud,
    // and assessments, recorded on the device.
    challenge->speechRecognitionComponent = screen.root->addComponent<SpeechRecognitionComponent>();
    challenge->nonSpeechRecognitionComponent = screen.root->addComponent<NonSpeechRecognitionComponent>();
    challenge->skipBtn = screen.skip->getComponent<engine::Button>();

    auto* picture = makePicture("QuestionIcon", root);
    placeTop(picture->gameObject(), -320, {220, 220});
    picture->gameObject()->setActive(false);
    challenge->questionIcon = picture;

    auto* media = engine::GameObject::createRect("MediaPanel", root);
    placeBand(media->rectTransform(), kQuestionTop + kQuestionHeight, 120, Style::margin);
    challenge->mediaPanel = media;
    challenge->audioButton = makeAudioButton("AudioButton", media->transform(), challenge);
    // Audio and video sit 70 either side of the centre; at 104 wide each, that leaves 36 between
    // them.
    placeTop(challenge->audioButton.get(), -60, {104, 104}, -70);
    challenge->longAudioPlayerContainer = makeLongAudioHolder(media->transform(), 0, 104);
    auto* video = roundButton("VideoButton", media->transform(), Style::Icon::play, &ColourDataDefs::appBlue, 104);
    placeTop(video->gameObject(), -60, {104, 104}, 70);
    engine::Ref<SpeakingChallengeComponent> ref(challenge);
    // The handler captures a Ref by value and tests it before the call, so a click with no
    // component behind it does nothing.
    video->onClick.bind([ref] {
        if (ref) ref->onPlayVideo();
    });
    challenge->videoButton = video->gameObject();
    media->setActive(false);

    // The result widget: percentage over a filling bar.
    auto* results = Style::makePanel("Results", root, Style::colour(&ColourDataDefs::fullWhite));
    placeBand(results->rectTransform(), kResultsTop, kResultsHeight, 3 * Style::margin);
    auto* widget = results->gameObject()->addComponent<SpeakingChallengeResultsComponent>();
    // The panel itself is the one background that the widget recolours, white or red by result.
    widget->resultsBackgrounds.push_back(engine::Ref<engine::Image>(results));
    auto* percent = Style::makeLabel("Percent", results->transform(), "", Style::titleSize,
                                     Style::colour(&ColourDataDefs::appDarkGrey), true);
    placeBand(percent->rectTransform(), Style::gap, 64, Style::margin);
    widget->percentDisplay = percent;
    auto* barBack = Style::makePanel("Bar", results->transform(), Style::colour(&ColourDataDefs::appGrey, 0.2f));
    auto* barRect = barBack->rectTransform();
    barRect->anchorMin = {0, 0};
    barRect->anchorMax = {1, 0};
    barRect->pivot = {0.5f, 0};
    barRect->anchoredPosition = {0, Style::margin};
    // The width is relative to the stretched anchors, so the negative value leaves one margin free
    // on each side.
    barRect->sizeDelta = {-2 * Style::margin, 24};
    auto* fill = engine::GameObject::createRect("Fill", barBack->transform());
    Style::stretch(fill->rectTransform());
    auto* fillImage = fill->addComponent<engine::Image>();
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    // Starts empty; the loading bar component attached below is given this image to fill.
    fillImage->fillAmount = 0;
    fillImage->color = Style::colour(&ColourDataDefs::spellingGreen);
    auto* bar = fill->addComponent<LoadingBarComponent>();
    bar->fill = fillImage;
    widget->fillComponent = bar;
    challenge->resultsIcon = widget;
    results->gameObject()->setActive(false);

    // The encouraging line in its bubble.
    auto* lineBubble = Style::makePanel("ResultBubble", root, Style::colour(&ColourDataDefs::fullWhite, 0));
    placeBand(lineBubble->rectTransform(), kResultsTop + kResultsHeight + Style::gap, 64, Style::margin);
    lineBubble->raycastTarget = false;
    // The component treats this text's parent as the line's bubble, so the label must stay a
    // direct child of the panel, with no wrapper between them.
    challenge->resultText = Style::makeLabel("ResultText", lineBubble->transform(), "", Style::bodySize,
                                             Style::colour(&ColourDataDefs::appDarkGrey), true);

    auto* analysing = Style::makeIcon("AnalyzingIcon", root, Style::Icon::refresh, 80, Style::colour(&ColourDataDefs::appBlue));
    placeTop(analysing->gameObject(), kRecordY + kRecordSize, {96, 96});
    analysing->gameObject()->setActive(false);
    challenge->analyzingIcon = analysing->gameObject();

    auto* record = roundButton("RecordButton", root, Style::Icon::microphone, &ColourDataDefs::newAppOrange, kRecordSize);
    placeTop(record->gameObject(), kRecordY, {kRecordSize, kRecordSize});
    challenge->recordButton = record;
    auto* stop = roundButton("StopButton", root, Style::Icon::close, &ColourDataDefs::newAppRed, kRecordSize);
    // Same place and size as the record button, so the two can swap without the control moving.
    // Stop starts hidden.
    placeTop(stop->gameObject(), kRecordY, {kRecordSize, kRecordSize});
    stop->gameObject()->setActive(false);
    challenge->stopButton = stop;

    // As a child of the record button the bubble moves, shows and hides with it. Its top edge
    // hangs one gap below the button's bottom edge.
    auto* bubble = Style::makePanel("PromptBubble", record->transform(), Style::colour(&ColourDataDefs::fullWhite));
    auto* bubbleRect = bubble->rectTransform();
    bubbleRect->anchorMin = bubbleRect->anchorMax = {0.5f, 0};
    bubbleRect->pivot = {0.5f, 1};
    bubbleRect->anchoredPosition = {0, -Style::gap};
    bubbleRect->sizeDelta = {kBubbleWidth, kBubbleHeight};
    auto* bubbleButton = bubble->gameObject()->addComponent<engine::Button>();
    bubbleButton->targetGraphic = bubble;
    auto* bubbleIconObject = engine::GameObject::createRect("Icon", bubble->transform());
    auto* bubbleIconRect = bubbleIconObject->rectTransform();
    bubbleIconRect->anchorMin = bubbleIconRect->anchorMax = {0, 0.5f};
    // With a centred pivot the 40 wide icon runs from margin to margin + 40. The text starts at
    // margin + 48, which leaves 8 between them.
    bubbleIconRect->anchoredPosition = {Style::margin + 20, 0};
    bubbleIconRect->sizeDelta = {40, 40};
    auto* bubbleIcon = bubbleIconObject->addComponent<engine::Image>();
    bubbleIcon->sprite = Style::circleSprite();
    bubbleIcon->raycastTarget = false;
    challenge->promptBubbleIcon = bubbleIcon;
    // The two shapes tell the states apart: a circle for record, a rounded square for stop.
    challenge->promptBubbleRecordIcon = Style::circleSprite();
    challenge->promptBubbleStopIcon = Style::roundedSprite();
    auto* bubbleText = Style::makeLabel("Text", bubble->transform(), "", Style::bodySize,
                                        Style::colour(&ColourDataDefs::newAppOrange), true);
    bubbleText->rectTransform()->setOffsetMin({Style::margin + 48, 0});
    bubbleText->raycastTarget = false;
    challenge->promptBubbleText = bubbleText;
    challenge->promptBubble = bubble->gameObject();

    auto* retry = Style::makeButton("RetryButton", root, "", Style::colour(&ColourDataDefs::appOrange));
    // The centre lands at -700 - 100 - 150 = -950, below the record button and the prompt bubble
    // under it.
    placeTop(retry->gameObject(), kRecordY - kRecordSize / 2 - 150, {320, Style::touchTarget});
    retry->gameObject()->setActive(false);
    challenge->retryButton = retry;
    // Relies on makeButton naming its label "Text"; renaming that child there would break this
    // lookup.
    challenge->retryButtonText = retry->transform()->find("Text")->gameObject()->getComponent<engine::Text>();

    auto* save = Style::makeButton("SaveButton", root, "Save", Style::colour(&ColourDataDefs::appBlue));
    auto* saveRect = save->rectTransform();
    saveRect->anchorMin = {0, 0};
    saveRect->anchorMax = {1, 0};
    saveRect->pivot = {0.5f, 0};
    saveRect->anchoredPosition = {0, Style::margin};
    saveRect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    save->gameObject()->setActive(false);
    challenge->saveButton = save;

    auto* playback = roundButton("PlaybackButton", root, Style::Icon::play, &ColourDataDefs::appBlue, 120);
    // Shares the record button's centre but is smaller, 120 against 200. From here it travels to
    // the marker on the player's play button.
    placeTop(playback->gameObject(), kRecordY, {120, 120});
    playback->onClick.bind([ref] {
        if (ref) ref->playRecordedAudio();
    });
    playback->gameObject()->setActive(false);
    challenge->playbackButton = playback;
    // The recording's player: a seek bar, hidden until there is a recording, whose player object plays it.
    auto* playbackBar = makeLongAudioHolder(root, kPlaybackBarTop, Style::touchTarget);
    playbackBar->name = "PlaybackBar";
    // Passing true includes inactive children, so the player is found even while its holder is
    // hidden. The slide parts and the audio source both go on this player object.
    engine::GameObject* player = playbackBar->getComponentInChildren<AudioPlayerComponent>(true)->gameObject();
    addPlaybackSlideParts(player);
    auto* playbackSource = player->addComponent<engine::AudioSource>();
    // Playback has to wait for a recording and a tap, so the source must not start by itself.
    playbackSource->playOnAwake = false;
    challenge->playbackSource = playbackSource;

    auto* recorded = engine::GameObject::createRect("RecordedAudioPlayer", root);
    // The centre is at -700 + 100 + 40 = -560, so this 40 high strip ends 20 above the record
    // button's top edge.
    placeTop(recorded, kRecordY + kRecordSize / 2 + 40, {320, 40});
    challenge->recordedAudioPlayer = recorded;
    // Being a child of the stop button, the clock can be seen only while that button is active,
    // and it must also be activated itself.
    auto* clock = Style::makeLabel("Timer", stop->transform(), "00:00", Style::captionSize,
                                   Style::colour(&ColourDataDefs::appDarkGrey), false, engine::TextAnchor::UpperRight);
    clock->gameObject()->setActive(false);
    challenge->timer = clock;

    // Created after the other controls so that its dark backdrop draws over them; the permission
    // dialog, parented later still, comes above both.
    auto* enlarged = Style::makeBackdrop("EnlargedIconPanel", root, engine::Color{0, 0, 0, 0.75f});
    auto* big = engine::GameObject::createRect("EnlargedIcon", enlarged->transform());
    Style::stretch(big->rectTransform(), 2 * Style::margin);
    challenge->enlargedIcon = big->addComponent<engine::Image>();
    // The image is stretched to nearly the full screen, so keeping its aspect stops pictures of
    // other proportions from being distorted.
    challenge->enlargedIcon->preserveAspect = true;
    enlarged->gameObject()->setActive(false);
    challenge->enlargedIconPanel = enlarged->gameObject();

    auto* dialog = buildStandardPopUpDialog("AndroidPermissionDialog");
    // False keeps the dialog's own local layout instead of preserving its world position under the
    // new parent.
    dialog->transform()->setParent(root, false);
    dialog->setActive(false);
    challenge->androidPermissionDialog = dialog->getComponent<PopUpDialogControllerStandard>();

    auto* animation = record->gameObject()->addComponent<TestSpeechAnimationComponent>();
    challenge->animationComponent = animation;
    // A source of its own on the root, apart from the one on the player, so that cues and the
    // recording don't share one clip or playback state.
    auto* sfx = screen.root->addComponent<engine::AudioSource>();
    sfx->playOnAwake = false;
    challenge->recordingSFXSource = sfx;
    // Start rises from 520 to 780, stop is the same pair reversed, and an error is a single low,
    // longer tone, so the three can be told apart by ear.
    challenge->recordingStart = tone("RecordingStart", {520, 780}, 0.07f);
    challenge->recordingStop = tone("RecordingStop", {780, 520}, 0.07f);
    challenge->recordingError = tone("RecordingError", {200}, 0.2f);

    auto* theme = screen.root->addComponent<UIThemeComponent>();
    // Registers the question as a prompt element, so the theme component can reach it along with
    // its other themed graphics.
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

void registerSpeakingChallengeTemplates() {
    // The path is the key for this screen, so code that loads it must use the same string.
    engine::Templates::registerTemplate(kChallengesRoot + "Speaking/SpeakingChallenge", buildSpeaking);
}
