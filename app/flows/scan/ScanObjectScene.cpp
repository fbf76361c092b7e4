/*
 * Builds the object scan's scene in code and registers the builder under the scene's name.
 * buildScene creates the flow component first, then hands it and the canvas to one builder for
 * each part of the screen. The builders store pointers to what they make in the flow, which is the
 * state they share. Their order matters: later siblings are drawn over earlier ones, and some
 * steps read pointers that an earlier builder stored. Parts that should not be seen at the start
 * are left inactive, transparent or outside the screen.
 */
#include "app/flows/scan/ScanObjectScene.h"

#include <cmath>
#include <numbers>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/ScanObjectCameraComponent.h"
#include "app/flows/scan/ScanObjectCaptureFrameComponent.h"
#include "app/flows/scan/SimplifyPanelComponent.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// Positions and sizes are in units of a 750 by 1334 layout. Widths derived from screenWidth assume
// that layout, while rects anchored from 0 to 1 follow the real canvas.
constexpr float screenWidth = 750;
constexpr float screenHeight = 1334;
// Sets the crop window, the frame around it and the scan line's width together. The frame adds 40
// to it, and the fill area and scan end points take 20 back on each side, so those numbers have to
// change as a group.
constexpr float cropSize = 540;
constexpr float takePhotoPanelHeight = 240;
constexpr float cropCentreY = 40;  // above the screen's centre, clear of the shutter
constexpr float topBarHeight = 120;
// Measured from the sheet's top, the rows end at 410 and the word list starts at 420, while the
// buttons are placed from the bottom. A smaller height pushes the two groups into each other.
constexpr float sheetHeight = 640;
constexpr float descriptionHeight = 104;  // two lines of body text, for the longer translations

// The colour is named by a pointer to a member, so a misspelt name fails to compile. When a caller
// gives no alpha, -1 is handed on to Style; callers that want transparency pass a fraction, such
// as 0.25 for the scan fill.
engine::Color colour(Colour32 ColourDataDefs::*name, float alpha = -1) { return Style::colour(name, alpha); }
engine::Color white() { return colour(&ColourDataDefs::fullWhite); }
engine::Color ink() { return colour(&ColourDataDefs::appHeaderGrey); }
engine::Color blue() { return colour(&ColourDataDefs::appBlue); }

// The string is looked up when the scene is built, so a label filled this way keeps the language
// of that moment unless something sets it again.
std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

engine::GameObject* rect(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::createRect(name, parent);
}

engine::GameObject* stretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = rect(name, parent);
    Style::stretch(go->rectTransform());
    return go;
}

// Pinned to the top or bottom edge, full width, `height` tall.
void pinEdge(engine::RectTransform* r, bool top, float height, float offset = 0) {
    // Both anchors share one y, so sizeDelta.y is the real height. In x they span the parent, so
    // sizeDelta.x is the difference from its width: 0 means full width, and a caller that sets -2
    // * margin afterwards insets each side by one margin.
    r->anchorMin = {0, top ? 1.0f : 0.0f};
    r->anchorMax = {1, top ? 1.0f : 0.0f};
    r->pivot = {0.5f, top ? 1.0f : 0.0f};
    // A positive offset moves the rect inwards from its edge, a negative one outwards. With top
    // false, height 600 and offset -600, the lower edge lies 600 below the parent and the upper
    // edge just meets the parent's bottom.
    r->anchoredPosition = {0, top ? -offset : offset};
    r->sizeDelta = {0, height};
}

engine::Text* label(const std::string& name, engine::Transform* parent, const std::string& value, int32_t size,
                    engine::Color tint, bool bold, engine::Vector2 position, engine::Vector2 box,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::Text* t = Style::makeLabel(name, parent, value, size, tint, bold, alignment);
    Style::place(t->rectTransform(), anchor, position, box);
    // A label may lie over a button, and must not take the taps meant for it.
    t->raycastTarget = false;
    return t;
}

// A round icon button.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Color fill,
                           engine::Color tint, float size, engine::Vector2 anchor, engine::Vector2 position) {
    engine::GameObject* go = rect(name, parent);
    Style::place(go->rectTransform(), anchor, position, {size, size});
    auto* disc = go->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = fill;
    auto* button = go->addComponent<engine::Button>();
    // The disc takes the touch and is the graphic the button tints, so the icon on top of it is
    // kept out of raycasts. The glyph fills 0.55 of the disc, which is 82.5 for the 150 shutter.
    button->targetGraphic = disc;
    Style::makeIcon("Icon", go->transform(), glyph, size * 0.55f, tint)->raycastTarget = false;
    return button;
}

engine::Image* flagImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 position, float size) {
    engine::GameObject* go = rect(name, parent);
    Style::place(go->rectTransform(), anchor, position, {size, size});
    auto* image = go->addComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Stays off while it has no sprite, so no blank square shows. Whoever assigns a flag has to
    // enable the image as well.
    image->setEnabled(false);
    return image;
}

// Synthesises a mono clip, so these sounds need no audio asset. The sample count is cut down to a
// whole number: 0.15 s at 22050 a second is 3307.5 and gives 3307 samples.
std::shared_ptr<engine::AudioClip> tone(const std::string& name, float seconds, float frequency, bool decay) {
    constexpr int32_t rate = 22050;
    const auto frames = static_cast<int32_t>(seconds * rate);
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int32_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        // With decay the loudness falls as exp(-18t), to about 0.07 after 0.15 s, so a short click
        // ends without a hard cut. Without it the loudness swells between 0 and 1 twice a second.
        // A tone of 1 s at 520 Hz then holds whole cycles of both waves, so its end meets its
        // start if it is looped.
        const float envelope = decay ? std::exp(-t * 18) : 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * 2 * t);
        // The factor 0.2 keeps the peaks at a fifth of full scale.
        samples[static_cast<size_t>(i)] = 0.2f * envelope * std::sin(2 * std::numbers::pi_v<float> * frequency * t);
    }
    return std::make_shared<engine::AudioClip>(name, 1, rate, std::move(samples));
}

engine::GameObject* popUp(const std::string& name, engine::Transform* canvas) {
    engine::GameObject* dialog = buildStandardPopUpDialog(name);
    dialog->transform()->setParent(canvas, false);
    // The dialog must carry a PopUpDialogControllerStandard with its OK button set, because the
    // result of getComponent is used without a test.
    popup::setLabel(dialog->getComponent<PopUpDialogControllerStandard>()->uiOKButton, text("ok"));
    dialog->setActive(false);
    return dialog;
}

// The camera picture, filling the screen.
void buildCamera(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    // The camera component sits on the black backdrop and is given the child's RawImage. The
    // picture has a fixed size, so on a canvas of another shape the backdrop is what shows around
    // it.
    engine::Image* backdrop = Style::makeBackdrop("ScanObjectCamera", canvas, colour(&ColourDataDefs::fullBlack));
    engine::GameObject* view = rect("CameraImage", backdrop->transform());
    Style::place(view->rectTransform(), {0.5f, 0.5f}, {0, 0}, {screenWidth, screenHeight});
    auto* picture = view->addComponent<engine::RawImage>();
    picture->raycastTarget = false;
    auto* camera = backdrop->gameObject()->addComponent<ScanObjectCameraComponent>();
    camera->rawImage = picture;
    flow->scanObjectCamera = backdrop->gameObject();
}

// The crop window (its pivot at the lower-left corner, so its position is where the photo starts),
// the corner marks just outside it, and the scanning fill and line inside.
void buildCropWindow(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::GameObject* crop = rect("CropWindow", canvas);
    auto* r = crop->rectTransform();
    r->anchorMin = r->anchorMax = {0.5f, 0.5f};
    r->pivot = {0, 0};
    r->sizeDelta = {cropSize, cropSize};
    // With the pivot in the corner, centring takes half the size off each axis: 540 around a
    // centre at y 40 gives (-270, -230), and the window reaches up to 310 above the screen's
    // centre.
    r->anchoredPosition = {-cropSize / 2, cropCentreY - cropSize / 2};
    flow->cropWindow = crop;

    engine::GameObject* shown = stretched("DisplayImage", crop->transform());
    auto* display = shown->addComponent<engine::RawImage>();
    display->raycastTarget = false;
    // Hidden at first, so the live camera picture shows through the window. The flow keeps this
    // object twice: as the image that takes a texture, and as the object to switch on and off.
    shown->setActive(false);
    flow->displayImage = display;
    flow->displayImageBackground = shown;

    engine::GameObject* frame = rect("Frame", canvas);
    // The frame is the window's sibling, not its child, so it has to use cropCentreY too in order
    // to stay around it. It extends 20 beyond the window on each side; the marks are 10 thick,
    // which leaves a gap of 10.
    Style::place(frame->rectTransform(), {0.5f, 0.5f}, {0, cropCentreY}, {cropSize + 40, cropSize + 40});
    constexpr float arm = 90;
    constexpr float thickness = 10;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is lower left, 1 lower right, 2 upper left and 3 upper right. The signs sx and
        // sy point from the corner into the frame: for corner 3 both are -1, so its horizontal arm
        // is centred at (-45, -5) from the corner and runs 90 inwards.
        const engine::Vector2 anchor{corner % 2 == 0 ? 0.0f : 1.0f, corner < 2 ? 0.0f : 1.0f};
        const float sx = anchor.x == 0 ? 1.0f : -1.0f;
        const float sy = anchor.y == 0 ? 1.0f : -1.0f;
        engine::GameObject* across = rect("Corner" + std::to_string(corner) + "A", frame->transform());
        Style::place(across->rectTransform(), anchor, {sx * arm / 2, sy * thickness / 2}, {arm, thickness});
        across->addComponent<engine::Image>()->color = white();
        engine::GameObject* down = rect("Corner" + std::to_string(corner) + "B", frame->transform());
        Style::place(down->rectTransform(), anchor, {sx * thickness / 2, sy * arm / 2}, {thickness, arm});
        down->addComponent<engine::Image>()->color = white();
    }
    // The fill sits in a full-size area of its own, so turning its pivot never moves it.
    engine::GameObject* fillArea = rect("FillArea", frame->transform());
    // The inset of 20 takes back what the frame adds, so this area matches the crop window.
    Style::stretch(fillArea->rectTransform(), 20);
    engine::GameObject* fill = stretched("Fill", fillArea->transform());
    fill->rectTransform()->pivot = {0.5f, 0};
    fill->addComponent<engine::Image>()->color = colour(&ColourDataDefs::appBlue, 0.25f);
    // Starts flattened to no height. As the pivot is on the lower edge, raising the y scale from 0
    // to 1 makes the fill grow upwards from there.
    fill->rectTransform()->setLocalScale({1, 0, 1});
    // Start and end carry no graphic and only mark the path of the line. At 20 in from the frame's
    // edges they lie on the lower and upper edges of the crop window.
    engine::GameObject* start = rect("ScanStart", frame->transform());
    Style::place(start->rectTransform(), {0.5f, 0}, {0, 20}, {10, 10});
    engine::GameObject* end = rect("ScanEnd", frame->transform());
    Style::place(end->rectTransform(), {0.5f, 1}, {0, -20}, {10, 10});
    engine::GameObject* line = rect("ScanLine", frame->transform());
    Style::place(line->rectTransform(), {0.5f, 0}, {0, 20}, {cropSize, 6});
    line->addComponent<engine::Image>()->color = blue();
    line->setActive(false);

    auto* animation = frame->addComponent<ScanObjectCaptureFrameComponent>();
    // This is the very object that carries the component, so hiding it hides the marks, fill and
    // line in one go.
    animation->wholeFrame = frame;
    animation->scanLine = line;
    animation->fillSquare = fill->rectTransform();
    animation->scanStartpoint = start->rectTransform();
    animation->scanEndpoint = end->rectTransform();
    flow->captureViewComponents.captureFrameComponent = animation;
}

// Back, the screen's title and the scan language's flag.
void buildTopBar(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::GameObject* bar = rect("TopBar", canvas);
    pinEdge(bar->rectTransform(), true, topBarHeight, Style::margin);
    // Opaque discs: the camera's picture behind them must not dim their icons.
    flow->backButton = iconButton("BackButton", bar->transform(), Style::Icon::back, white(), ink(), Style::touchTarget,
                                  {0, 0.5f}, {Style::margin + Style::touchTarget / 2, 0});
    flow->originalFlagButton = iconButton("FlagButton", bar->transform(), Style::Icon::translate, white(), blue(),
                                          Style::touchTarget,
                                          {1, 0.5f}, {-(Style::margin + Style::touchTarget / 2), 0});
    // The flag covers the translate icon once the scan language has one.
    flow->originalFlag = flagImage("Flag", flow->originalFlagButton->transform(), {0.5f, 0.5f}, {0, 0}, 60);
    flow->originalFlag->setEnabled(false);
}

// The numbered screens: instructions (0), the scan-language list (1), scan again (2), results (3).
void buildScreens(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::GameObject* instructions = stretched("InstructionsScreen", canvas);
    // Negative, because the texts hang from the top anchor. It clears the top bar, which is itself
    // one margin down, by 20. The titles are 60 tall and centred 30 lower, so this is their upper
    // edge.
    const float titleY = -(Style::margin + topBarHeight + 20);
    // The screens' texts are created empty and only their pointers are kept, so the flow can fill
    // them in later.
    flow->instructionsTitle = label("Title", instructions->transform(), "", Style::titleSize, white(), true,
                                    {0, titleY - 30}, {screenWidth - 2 * Style::margin, 60},
                                    engine::TextAnchor::MiddleCenter, {0.5f, 1});
    flow->instructionsDesc = label("Description", instructions->transform(), "", Style::bodySize, white(), false,
                                   {0, titleY - 100}, {screenWidth - 4 * Style::margin, descriptionHeight},
                                   engine::TextAnchor::MiddleCenter, {0.5f, 1});

    // The other numbered screens have no background and lie over the camera, hence their white
    // text. This one brings a light backdrop, so its text is in ink.
    engine::Image* select = Style::makeBackdrop("SelectScreen", canvas, colour(&ColourDataDefs::appBGWhite));
    flow->selectTitle = label("Title", select->transform(), "", Style::titleSize, ink(), true, {0, -200},
                              {screenWidth - 2 * Style::margin, 60}, engine::TextAnchor::MiddleCenter, {0.5f, 1});
    flow->selectDesc = label("Description", select->transform(), "", Style::bodySize, ink(), false, {0, -270},
                             {screenWidth - 2 * Style::margin, 80}, engine::TextAnchor::MiddleCenter, {0.5f, 1});
    engine::GameObject* list = rect("LanguageList", select->transform());
    auto* listRect = list->rectTransform();
    listRect->anchorMin = {0, 0};
    listRect->anchorMax = {1, 1};
    // Keeps 400 free below for the confirm button and 340 above for the title and description. At
    // a height of 1334 that leaves 594 for the rows.
    listRect->setOffsetMin({Style::margin, 400});
    listRect->setOffsetMax({-Style::margin, -340});
    auto* layout = list->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    // Rows keep the height they come with, and spare height is not shared out among them.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    flow->languagesPanelInit = list;
    engine::Button* confirm = Style::makeButton("ConfirmButton", select->transform(), "", blue());
    // Above the shutter, which stays on this screen.
    Style::place(confirm->rectTransform(), {0.5f, 0}, {0, 330}, {screenWidth - 2 * Style::margin, Style::touchTarget});
    // Starts disabled, so the button cannot close this screen until something enables it.
    confirm->interactable = false;
    flow->langContinueButton = confirm;
    flow->selectConfirm = popup::labelOf(confirm);
    // The handler keeps a Ref instead of the raw pointer and tests it on each click, so a click
    // that finds the Ref empty does nothing.
    engine::Ref<FSMScanObjectComponent> ref(flow);
    confirm->onClick.bind([ref] {
        if (ref) ref->setScreen(0);
    });
    select->gameObject()->setActive(false);

    engine::GameObject* scanAgain = stretched("ScanNewScreen", canvas);
    flow->instructionsScanNew = label("Title", scanAgain->transform(), "", Style::titleSize, white(), true,
                                      {0, titleY - 30}, {screenWidth - 2 * Style::margin, 60},
                                      engine::TextAnchor::MiddleCenter, {0.5f, 1});
    scanAgain->setActive(false);

    engine::GameObject* results = stretched("ResultsScreen", canvas);
    flow->resultsTitle = label("Title", results->transform(), "", Style::titleSize, white(), true, {0, titleY - 30},
                               {screenWidth - 2 * Style::margin, 60}, engine::TextAnchor::MiddleCenter, {0.5f, 1});
    flow->resultsDesc = label("Description", results->transform(), "", Style::bodySize, white(), false,
                              {0, titleY - 110}, {screenWidth - 2 * Style::margin, descriptionHeight},
                              engine::TextAnchor::MiddleCenter, {0.5f, 1});
    results->setActive(false);
    // The index is the screen's number: the confirm button's setScreen(0) means the instructions,
    // and buildScene takes the language list as screens[1]. Add a new screen at the end, or those
    // numbers point to the wrong one.
    flow->screens = {instructions, select->gameObject(), scanAgain, results};
}

// The shutter at the bottom of the capture screen.
void buildTakePhotoPanel(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::GameObject* panel = rect("TakePhotoPanel", canvas);
    // Raised by one margin, so the panel's top is at margin + takePhotoPanelHeight.
    // buildAnalyzingPanel computes the same sum to rest its card there.
    pinEdge(panel->rectTransform(), false, takePhotoPanelHeight, Style::margin);
    engine::Button* shutter = iconButton("ShutterButton", panel->transform(), Style::Icon::camera, white(), blue(),
                                         150, {0.5f, 0.5f}, {0, 10});
    engine::Ref<FSMScanObjectComponent> ref(flow);
    shutter->onClick.bind([ref] {
        if (ref) ref->onCapture();
    });
    flow->captureViewComponents.takePhotoPanel = panel;
}

void buildAnalyzingPanel(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::GameObject* info = stretched("AnalyzingInfo", canvas);
    info->addComponent<ScanObjectInfoComponent>();
    engine::GameObject* panel = rect("AnalyzingPanel", info->transform());
    Style::stretch(panel->rectTransform());
    // The card sits above the shutter, which the analysis leaves on the screen.
    const float cardBottom = Style::margin + takePhotoPanelHeight;
    engine::GameObject* card = rect("Card", panel->transform());
    pinEdge(card->rectTransform(), false, 260, cardBottom);
    // Replaces the full width from pinEdge with one that leaves a margin on each side. The height
    // is repeated because sizeDelta is assigned as a whole.
    card->rectTransform()->sizeDelta = {-2 * Style::margin, 260};
    Style::makePanel("Background", card->transform(), white());
    // The texts and the slider are siblings made after the card, so they are drawn over it and are
    // measured from the panel's bottom. The card's base has to be added each time: cardBottom +
    // 190 is 190 up a card of 260.
    engine::Text* state = Style::makeLabel("StateText", panel->transform(), "", Style::titleSize, ink(), true);
    Style::place(state->rectTransform(), {0.5f, 0}, {0, cardBottom + 190}, {screenWidth - 4 * Style::margin, 60});
    engine::Text* descriptor = Style::makeLabel("DescriptorText", panel->transform(), "", Style::bodySize,
                                                colour(&ColourDataDefs::appGrey));
    Style::place(descriptor->rectTransform(), {0.5f, 0}, {0, cardBottom + 125}, {screenWidth - 4 * Style::margin, 70});
    engine::GameObject* slider = rect("Slider", panel->transform());
    // Each nested width gives up two more margins: the card takes 2, the texts 4 and the slider 6,
    // so the slider sits two margins inside the card on either side.
    Style::place(slider->rectTransform(), {0.5f, 0}, {0, cardBottom + 60}, {screenWidth - 6 * Style::margin, 24});
    auto* track = slider->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->color = colour(&ColourDataDefs::anotherBloodyGrey);
    engine::GameObject* fill = stretched("Fill", slider->transform());
    auto* fillImage = fill->addComponent<engine::Image>();
    // A filled image shows just the share given by fillAmount, here from the left, so the bar
    // advances without its rect being resized. At 0 it is empty.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::FillOrigin::Left;
    fillImage->fillAmount = 0;
    fillImage->color = blue();
    auto* bar = slider->addComponent<LoadingBarTimedComponent>();
    bar->_fill = fillImage;
    info->setActive(false);
    flow->analyzingInfo = info;
}

// One language row of the results sheet: flag, "{LANGUAGE} translation", the word and its audio.
struct ResultRow {
    // The scene's objects hold these parts; the struct only carries the pointers until
    // buildResults has copied them into the source or target fields.
    engine::Image* flag;
    engine::Text* title;
    engine::Text* word;
    engine::Button* audioButton;
    engine::AudioSource* audio;
};

ResultRow buildResultRow(const std::string& name, engine::Transform* sheet, float top) {
    engine::GameObject* row = rect(name, sheet);
    pinEdge(row->rectTransform(), true, 150, top);
    ResultRow parts{};
    // The flag spans from margin to margin + 72, so the texts start one margin further on, at 2 *
    // margin + 72.
    parts.flag = flagImage("Flag", row->transform(), {0, 0.5f}, {Style::margin + 36, 0}, 72);
    parts.title = label("Title", row->transform(), "", Style::captionSize, colour(&ColourDataDefs::appGrey), false,
                        {2 * Style::margin + 72, -30}, {420, 40}, engine::TextAnchor::MiddleLeft, {0, 1});
    // Set after label has placed the box. With the pivot on the left edge, the x given above is
    // where the text begins, so both lines of the row share one left edge.
    parts.title->rectTransform()->pivot = {0, 0.5f};
    parts.word = label("Word", row->transform(), "", Style::titleSize, ink(), true, {2 * Style::margin + 72, -90},
                       {460, 70}, engine::TextAnchor::MiddleLeft, {0, 1});
    parts.word->rectTransform()->pivot = {0, 0.5f};
    parts.audioButton = iconButton("AudioButton", row->transform(), Style::Icon::volume, blue(), white(),
                                   Style::touchTarget, {1, 0.5f}, {-(Style::margin + Style::touchTarget / 2), 0});
    parts.audio = parts.audioButton->gameObject()->addComponent<engine::AudioSource>();
    // The clip must sound when asked for, not as soon as the object comes alive.
    parts.audio->playOnAwake = false;
    return parts;
}

void buildResults(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    // Has to be a reference: the assignments below must reach the flow, and a copy would lose
    // them.
    ScanObjectResultsViewModel& view = flow->resultsViewComponents;
    engine::Image* sheetImage = Style::makePanel("ResultsPanel", canvas, white());
    engine::GameObject* sheet = sheetImage->gameObject();
    // Sunk by the corner radius, so the rounded lower corners lie below the screen and the sheet
    // looks joined to its edge. That leaves 640 less the radius in sight.
    pinEdge(sheet->rectTransform(), false, sheetHeight, -Style::cornerRadius);
    view.resultsPanel = sheet;

    engine::GameObject* header = rect("Header", sheet->transform());
    pinEdge(header->rectTransform(), true, 90, 10);
    view.resultsPanelHeader = header->rectTransform();
    view.resultsPanelHeaderText = label("HeaderText", header->transform(), text("SOResultsHeaderText"), Style::bodySize,
                                        colour(&ColourDataDefs::appGrey), true, {0, 0}, {screenWidth, 60});

    // The last argument is the distance from the sheet's top. The source row takes 100 to 250, the
    // divider 255 to 257 and the target row 260 to 410.
    const ResultRow source = buildResultRow("SourceRow", sheet->transform(), 100);
    const ResultRow target = buildResultRow("TargetRow", sheet->transform(), 260);
    view.resultsInfoSourceFlag = source.flag;
    view.resultsResponseSourceTitle = source.title;
    view.resultsResponseSource = source.word;
    view.resultsSourceAudioButton = source.audioButton;
    view.sourceTranslationAudio = source.audio;
    view.resultsInfoTargetFlag = target.flag;
    view.resultsResponseTargetTitle = target.title;
    view.resultsResponseTarget = target.word;
    view.resultsAudioButton = target.audioButton;
    view.translationAudio = target.audio;

    engine::GameObject* divider = rect("Divider", sheet->transform());
    pinEdge(divider->rectTransform(), true, 2, 255);
    divider->rectTransform()->sizeDelta = {-2 * Style::margin, 2};
    divider->addComponent<engine::Image>()->color = colour(&ColourDataDefs::anotherBloodyGrey);

    // The corner radius is added because that much of the sheet is below the screen; the buttons
    // then end one margin above the screen's edge.
    const float buttonY = Style::cornerRadius + Style::margin + Style::touchTarget / 2;
    // The two buttons share the width with three margins: left, between them and right.
    const float half = (screenWidth - 3 * Style::margin) / 2;
    engine::Button* change = Style::makeButton("ChangeLanguageButton", sheet->transform(), text("SOResultsLanguageText"),
                                               colour(&ColourDataDefs::appBGWhite), blue());
    Style::place(change->rectTransform(), {0, 0}, {Style::margin + half / 2, buttonY}, {half, Style::touchTarget});
    view.changeLanguageButton = change;
    view.changeLanguageFlag = flagImage("Flag", change->transform(), {0, 0.5f}, {Style::margin + 20, 0}, 44);
    engine::Button* scanNew = Style::makeButton("ScanNewButton", sheet->transform(), "", blue());
    Style::place(scanNew->rectTransform(), {1, 0}, {-(Style::margin + half / 2), buttonY}, {half, Style::touchTarget});
    flow->resultsScanNew = popup::labelOf(scanNew);
    view.backButtons = {scanNew};

    engine::GameObject* words = rect("WordList", sheet->transform());
    // Only place and width are fixed here. The height is 0 and there is no layout group, so
    // whoever adds words has to position them, downwards from 420.
    pinEdge(words->rectTransform(), true, 0, 420);
    view.wordListContainer = words->rectTransform();
    // Reads what buildCropWindow stored, so that builder must have run before this one.
    view.displayImageRect = flow->cropWindow->rectTransform();
    sheet->setActive(false);
}

void buildLanguagePanel(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    // Its pivot on the right edge is where the sliding part waits, just off the screen.
    engine::GameObject* panel = stretched("LanguagePanel", canvas);
    panel->rectTransform()->pivot = {1, 0.5f};
    engine::Image* grey = Style::makeBackdrop("GreyScreen", panel->transform(), colour(&ColourDataDefs::fullBlack, 0.5f));
    // The grey backdrop works as one large button. It is created before the sliding area and lies
    // beneath it, so it gets the taps that fall beside the list.
    auto* clickOff = grey->gameObject()->addComponent<engine::Button>();
    clickOff->targetGraphic = grey;

    // Waits off the right edge; the slide brings it in by its own width.
    engine::GameObject* area = rect("LanguageSelectArea", panel->transform());
    auto* areaRect = area->rectTransform();
    // Both x anchors are on the panel's right edge and the pivot is on the area's left side, so
    // the area begins where the screen ends. Moved in by its own width of 750 - 2 * margin, it
    // leaves a strip two margins wide on the left where a tap reaches the grey button.
    areaRect->anchorMin = {1, 0};
    areaRect->anchorMax = {1, 1};
    areaRect->pivot = {0, 0.5f};
    areaRect->sizeDelta = {screenWidth - 2 * Style::margin, 0};
    auto* background = area->addComponent<engine::Image>();
    background->color = colour(&ColourDataDefs::appBGWhite);
    auto* slide = area->addComponent<ScanObjectLanguageAnimationComponent>();
    slide->clickOffButton = clickOff;
    slide->greyScreen = grey;

    engine::GameObject* head = rect("Panel", area->transform());
    pinEdge(head->rectTransform(), true, 200, 0);
    // Narrowed by one touch target and moved left by half of one, the title keeps its left edge
    // one margin in, level with the description, and its right edge stops where the close button
    // begins.
    label("Title", head->transform(), text("scanObjectSelectTitle"), Style::titleSize, ink(), true,
          {-Style::touchTarget / 2, -80},
          {screenWidth - 4 * Style::margin - Style::touchTarget, 60}, engine::TextAnchor::MiddleLeft, {0.5f, 1});
    label("Description", head->transform(), text("scanObjectSelectDesc"), Style::captionSize,
          colour(&ColourDataDefs::appGrey), false, {0, -140}, {screenWidth - 4 * Style::margin, 50},
          engine::TextAnchor::MiddleLeft, {0.5f, 1});
    iconButton("CloseButton", head->transform(), Style::Icon::close, white(), ink(), Style::touchTarget, {1, 1},
               {-(Style::margin + Style::touchTarget / 2), -80});

    engine::GameObject* container = rect("LanguageContainer", area->transform());
    auto* containerRect = container->rectTransform();
    containerRect->anchorMin = {0, 0};
    containerRect->anchorMax = {1, 1};
    containerRect->setOffsetMin({Style::margin, Style::margin});
    // The heading is 200 tall, so the rows start 20 below it.
    containerRect->setOffsetMax({-Style::margin, -220});
    engine::GameObject* content = stretched("LanguageSelectContent", container->transform());
    auto* layout = content->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;

    panel->setActive(false);
    flow->initialLanguageSelectPanel = panel;
    flow->initialLanguageSelectComponent = slide;
}

void buildSimplifyPanel(FSMScanObjectComponent* flow, engine::Transform* canvas) {
    engine::Image* panelImage = Style::makePanel("SimplifyPanel", canvas, white());
    engine::GameObject* panel = panelImage->gameObject();
    // Rests below the screen; showing it moves it up by its height.
    pinEdge(panel->rectTransform(), false, 600, -600);
    engine::Text* header = label("Header", panel->transform(), "", Style::titleSize, ink(), true, {0, -60},
                                 {screenWidth - 2 * Style::margin, 60}, engine::TextAnchor::MiddleCenter, {0.5f, 1});
    engine::Text* description = label("Description", panel->transform(), "", Style::bodySize,
                                      colour(&ColourDataDefs::appGrey), false, {0, -120},
                                      {screenWidth - 2 * Style::margin, 50}, engine::TextAnchor::MiddleCenter, {0.5f, 1});
    engine::GameObject* area = rect("ScrollArea", panel->transform());
    auto* areaRect = area->rectTransform();
    areaRect->anchorMin = {0, 0};
    areaRect->anchorMax = {1, 1};
    areaRect->setOffsetMin({Style::margin, Style::margin});
    areaRect->setOffsetMax({-Style::margin, -170});
    engine::GameObject* content = rect("Content", area->transform());
    // Pinned by its top with no height. The fitter below raises the height to what the rows need,
    // so the content grows downwards and the first row stays where it is.
    pinEdge(content->rectTransform(), true, 0, 0);
    auto* layout = content->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* more = Style::makeIcon("ScrollIndicator", panel->transform(), 0xE5CF, Style::iconSize, ink());
    Style::place(more->rectTransform(), {0.5f, 0}, {0, Style::margin}, {Style::iconSize, Style::iconSize});
    more->gameObject()->setActive(false);

    auto* simplify = panel->addComponent<SimplifyPanelComponent>();
    simplify->simplifyDescription = description;
    simplify->simplifyButonText = header;
    simplify->scrollIndicator = more->gameObject();
    simplify->scrollArea = areaRect;
    simplify->contentPanel = content;
    flow->simplifyPanel = panel;
    flow->simplifyPanelComponent = simplify;
}

void buildScene() {
    engine::GameObject* flowObject = engine::GameObject::create("ScanObject");
    // Comes before the builders, since they all write into it. It sits on an object of its own,
    // outside the canvas.
    auto* flow = flowObject->addComponent<FSMScanObjectComponent>();
    flow->analyticsComponent = flowObject->addComponent<MixpanelAnalyticsComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();
    flowObject->addComponent<UserDownloadComponent>();
    auto* sfx = flowObject->addComponent<engine::AudioSource>();
    sfx->playOnAwake = false;
    flow->sfxAudioSource = sfx;
    flow->captureClip = tone("Shutter", 0.15f, 1400, true);
    flow->analyzingClip = tone("Analyzing", 1.0f, 520, false);

    engine::GameObject* canvas = rect("Canvas", nullptr);
    canvas->addComponent<engine::Canvas>()->fitToScreen();
    canvas->addComponent<engine::CanvasScaler>();
    // An event system that is already current is kept, so that input is not handled by two.
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    flow->uiCanvas = canvas;
    engine::Transform* root = canvas->transform();

    buildCamera(flow, root);
    buildCropWindow(flow, root);
    // Created after the camera and the crop window but before the screens, the shutter and the
    // panels, so it dims just the first two. Taps pass through it.
    engine::Image* grey = Style::makeBackdrop("ResultsGreyPanel", root, colour(&ColourDataDefs::fullBlack, 0.6f));
    grey->raycastTarget = false;
    grey->gameObject()->addComponent<ScanObjectFadeComponent>();
    // A duration of 0 brings the alpha to 0 at once: the panel is active from the start but unseen
    // until it is faded in.
    grey->crossFadeAlpha(0, 0, true);
    flow->resultsViewComponents.resultsGreyPanel = grey;
    buildScreens(flow, root);
    buildTakePhotoPanel(flow, root);
    // The language screen covers the whole screen, the shutter included: no photo is taken behind it.
    flow->screens[1]->transform()->setAsLastSibling();
    buildTopBar(flow, root);
    buildAnalyzingPanel(flow, root);
    buildResults(flow, root);
    buildSimplifyPanel(flow, root);
    buildLanguagePanel(flow, root);

    // Active from the start and made after the panels, so it hides them. The pop-ups are created
    // later still and can appear above it.
    engine::Image* blocker = Style::makeBackdrop("BlockerScreen", root, blue());
    Style::makeIcon("Icon", blocker->transform(), Style::Icon::camera, 160, white());
    flow->blockerScreen = blocker->gameObject();

    flow->errorPopUp = popUp("ErrorPopUp", root);
    flow->offlinePopUp = popUp("OfflinePopUp", root);
    // Here the flow keeps the dialog's controller, where the two above keep the object itself.
    flow->androidPermissionDialog = popUp("AndroidPermissionDialog", root)->getComponent<PopUpDialogControllerStandard>();
}

}  // namespace

// The builder is passed, not called, so this creates no objects.
void registerScanObjectScene() { engine::SceneManager::registerScene("Scene_ScanObject", buildScene); }
