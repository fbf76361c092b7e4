/*
 * Builds the handwriting challenge's screen in code and registers it, with the stroke object it
 * copies, under template names. The screen is one masked panel holding three sections side by
 * side: video, tracing and drawing. The builder creates each object, lays it out and stores it in
 * a field of the challenge component, which is how the component reaches its parts later. The
 * texts are left empty here, and the result pictures, the pop-up and the trail objects start
 * hidden or inactive. Order matters in places, since a child made later lies over its earlier
 * siblings.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/HandwritingChallengeComponent.h"
#include "app/ui/MediaTemplates.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// These two insets bound the panel that holds the sections. The bottom one keeps a margin plus two
// rows, each a touch target and a gap, free below it.
constexpr float kSectionsTop = kContentTop;
constexpr float kSectionsBottom = Style::margin + 2 * (Style::touchTarget + Style::gap);
constexpr float kSurfaceSide = 480;
// The writing paper in the section's middle: on the lesson's screen that leaves it clear of both the
// instruction above and the continue button below.
constexpr float kPaperCentre = 0;
// The learner's drawing and the example side by side, a little above the section's middle.
constexpr float kResultPanelSide = 300;
// The result bar is placed from this value too, so moving the pictures moves the bar with them.
constexpr float kResultPanelCentre = 40;
// The distance from one section to the next: with indices 0, 1 and 2 they start 0, 750 and 1500
// units along.
constexpr float kReferenceWidth = 750;
constexpr const char* kTrailTemplate = "Templates/Challenges/Handwriting/HandwritingTrail";
// The trail surface's capture is laid out on a 512-unit square.
constexpr int32_t kCaptureSide = 512;

// An empty instruction line in the top 64 units of a section. It takes no raycasts, so it can't
// catch a press meant for something under it.
engine::Text* taskText(const std::string& name, engine::Transform* section) {
    auto* holder = engine::GameObject::createRect(name + "Task", section);
    placeBand(holder->rectTransform(), 0, 64, Style::margin);
    auto* text = Style::makeLabel(name, holder->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appDarkGrey), true);
    text->raycastTarget = false;
    return text;
}

// A full-width button on the section's bottom edge. The anchors span the parent's width, so the
// negative width in sizeDelta is an inset: the button is the section's width less one margin on
// each side.
engine::Button* sectionButton(const std::string& name, engine::Transform* section) {
    auto* button = Style::makeButton(name, section, "", Style::colour(&ColourDataDefs::appBlue));
    auto* rect = button->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    return button;
}

// Makes a section that fills the panel and then moves it right by whole steps of kReferenceWidth.
// The shift is added to the position that stretching gave it, so the stretch has to come first.
engine::GameObject* section(const std::string& name, engine::Transform* panel, int32_t index) {
    auto* object = engine::GameObject::createRect(name, panel);
    Style::stretch(object->rectTransform());
    const auto p = object->transform()->localPosition();
    object->transform()->setLocalPosition({p.x + static_cast<float>(index) * kReferenceWidth, p.y, p.z});
    return object;
}

// Both anchors sit on the parent's centre, so sizeDelta is the real size and y is an offset from
// the middle; left out, it puts the square 40 units low. The rect is returned so that a caller can
// still move the square sideways.
engine::RectTransform* centreSquare(engine::GameObject* object, float side, float y = -40) {
    auto* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {0, y};
    rect->sizeDelta = {side, side};
    return rect;
}

// The white paper with a drawing surface over it.
DrawPortraitComponent* surface(engine::GameObject* parent) {
    // The surface gets a child object of its own, stretched over the paper, so its image stays
    // apart from whatever image the paper itself carries.
    auto* image = engine::GameObject::createRect("DrawingImage", parent->transform());
    Style::stretch(image->rectTransform());
    image->addComponent<engine::RawImage>();
    return image->addComponent<DrawPortraitComponent>();
}

// Returns the root of the finished screen. The sections are built from left to right, and the
// pop-up and the trail objects hang from the root, outside the masked panel.
engine::GameObject* buildHandwriting() {
    auto* challenge = makeRoot<HandwritingChallengeComponent>("HandwritingChallenge");
    Screen screen = makeScreen(challenge);
    // Each section carries its own instruction; the screen's one prompt would name the video on all three.
    screen.prompt->gameObject()->setActive(false);
    auto* root = screen.root->transform();
    challenge->incorrectOptionCount = 0;
    challenge->btnInteractableColour = Style::colour(&ColourDataDefs::appBlue);
    challenge->btnNonInteractableColour = Style::colour(&ColourDataDefs::appGrey);

    auto* panel = engine::GameObject::createRect("Aspect-Fit Panel", root);
    auto* panelRect = panel->rectTransform();
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 1};
    // With the anchors on the parent's corners, the offsets are plain insets: positive at the
    // bottom, negative at the top.
    panelRect->setOffsetMin({0, kSectionsBottom});
    panelRect->setOffsetMax({0, -kSectionsTop});
    // Sections 1 and 2 lie to the right of the panel's area at first; the mask clips them there
    // until they are brought into view.
    panel->addComponent<engine::RectMask2D>();
    challenge->aspectFitPanel = panelRect;

    // Video.
    auto* video = section("Video", panel->transform(), 0);
    challenge->videoContainer = video;
    challenge->videoTaskText = taskText("VideoTaskText", video->transform());
    auto* play = engine::GameObject::createRect("PlayVideoButton", video->transform());
    // Uses the default offset, so the 200-unit button sits 40 units below the middle, away from
    // the instruction band.
    centreSquare(play, 200);
    auto* playImage = play->addComponent<engine::Image>();
    playImage->sprite = Style::circleSprite();
    playImage->color = Style::colour(&ColourDataDefs::appOrange);
    auto* playButton = play->addComponent<engine::Button>();
    // The button tints this circle on a press; the icon is a separate child and keeps its own
    // colour.
    playButton->targetGraphic = playImage;
    Style::makeIcon("Icon", play->transform(), Style::Icon::play, 96, Style::colour(&ColourDataDefs::fullWhite));
    // The handler captures a Ref and tests it at the press, instead of keeping the bare pointer.
    engine::Ref<HandwritingChallengeComponent> ref(challenge);
    playButton->onClick.bind([ref] {
        if (ref) ref->PlayVideo();
    });
    challenge->playVideoBtn = play;
    challenge->videoContinueBtn = sectionButton("VideoContinueButton", video->transform());
    // Made last in the section, so the video panel lies over the play button and the continue
    // button.
    challenge->videoPlayer = MediaTemplates::makeVideoPanel(video->transform());

    // Trace: the guide over the surface.
    auto* tracing = section("Tracing", panel->transform(), 1);
    challenge->tracingContainer = tracing;
    challenge->tracingTaskText = taskText("TracingTaskText", tracing->transform());
    auto* tracePaper = engine::GameObject::createRect("TracingPanel", tracing->transform());
    centreSquare(tracePaper, kSurfaceSide, kPaperCentre);
    // The surface must be made before the guide: as the later sibling, the guide then lies on top
    // of the strokes.
    surface(tracePaper);
    auto* guide = makePicture("TracingImage", tracePaper->transform());
    Style::stretch(guide->rectTransform());
    // Clear until a guide picture arrives, so that the learner's strokes show through.
    guide->color = engine::Color::clear();
    challenge->tracingImg = guide;
    challenge->tracingContinueBtn = sectionButton("TracingContinueButton", tracing->transform());
    auto* traceAudio = makeAudioButton("TracingAudioButton", tracing->transform(), challenge);
    // Anchored to the section's top right corner. The 44 is half of the 88-unit side, and -32 is
    // the middle of the 64-unit instruction band, so the button lines up with the instruction.
    Style::place(traceAudio->rectTransform(), {1, 1}, {-Style::margin - 44, -32}, {88, 88});

    // Draw, with the result beside it.
    auto* drawing = section("Drawing", panel->transform(), 2);
    challenge->drawingContainer = drawing;
    challenge->drawingTaskText = taskText("DrawingTaskText", drawing->transform());
    auto* drawPaper = engine::GameObject::createRect("DrawingPanel", drawing->transform());
    centreSquare(drawPaper, kSurfaceSide, kPaperCentre);
    // This image belongs to the paper itself, while the strokes go to the child that surface()
    // adds.
    challenge->drawingPanelImg = drawPaper->addComponent<engine::RawImage>();
    surface(drawPaper);
    auto* tryAgain = Style::makeLabel("TryAgainText", drawing->transform(), "", Style::captionSize,
                                      Style::colour(&ColourDataDefs::appGrey));
    // Starts at 64, where the instruction band ends, so both lines can be shown together.
    placeBand(tryAgain->rectTransform(), 64, 40, Style::margin);
    tryAgain->gameObject()->setActive(false);
    auto* drawAudio = makeAudioButton("DrawingAudioButton", drawing->transform(), challenge);
    Style::place(drawAudio->rectTransform(), {1, 1}, {-Style::margin - 44, -32}, {88, 88});
    // The tracing button comes first and the drawing button second, in the order of their
    // sections.
    challenge->audioBtns = {traceAudio->getComponent<engine::Button>(), drawAudio->getComponent<engine::Button>()};

    auto* drawnPanel = engine::GameObject::createRect("DrawnImgPanel", drawing->transform());
    // The square is first centred and then moved sideways. At 300 units wide, the two panels cover
    // -320 to -20 and 20 to 320, which leaves 40 units between them and fits a 750-unit section.
    centreSquare(drawnPanel, kResultPanelSide, kResultPanelCentre)->anchoredPosition = {-170, kResultPanelCentre};
    // A scale of zero hides the panel while it stays active. The challenge is handed the panel's
    // transform, so growing the panel brings the picture inside along with it.
    drawnPanel->transform()->setLocalScale({0, 0, 0});
    challenge->drawnImg = makePicture("DrawnImg", drawnPanel->transform());
    Style::stretch(challenge->drawnImg->rectTransform());
    challenge->drawnImgPanel = drawnPanel->transform();
    auto* examplePanel = engine::GameObject::createRect("ExampleImgPanel", drawing->transform());
    centreSquare(examplePanel, kResultPanelSide, kResultPanelCentre)->anchoredPosition = {170, kResultPanelCentre};
    examplePanel->transform()->setLocalScale({0, 0, 0});
    // The example gets a white backing of its own, as its picture lies over the panel and not over
    // a paper.
    auto* exampleBack = examplePanel->addComponent<engine::Image>();
    exampleBack->color = Style::colour(&ColourDataDefs::fullWhite);
    challenge->exampleImg = makePicture("ExampleImg", examplePanel->transform());
    Style::stretch(challenge->exampleImg->rectTransform());
    challenge->exampleImgPanel = examplePanel->transform();

    // The result bar just under the two pictures, and its two lines in the instruction's band, which
    // the result hides: a short screen leaves no room below the pictures for all three.
    auto* results = engine::GameObject::createRect("Results", drawing->transform());
    auto* resultsRect = results->rectTransform();
    resultsRect->anchorMin = {0, 0.5f};
    resultsRect->anchorMax = {1, 0.5f};
    resultsRect->pivot = {0.5f, 1};
    // The pivot is the bar's top edge, so this is where the top goes. The pictures end at 40 - 150
    // = -110, and the bar starts one gap below that.
    resultsRect->anchoredPosition = {0, kResultPanelCentre - kResultPanelSide / 2 - Style::gap};
    // Four margins are left free on each side, which makes room for the icon that stands past the
    // bar's right end.
    resultsRect->sizeDelta = {-8 * Style::margin, 48};
    auto* bar = Style::makePanel("Bar", results->transform(), Style::colour(&ColourDataDefs::appGrey, 0.2f));
    auto* fill = engine::GameObject::createRect("Fill", bar->transform());
    Style::stretch(fill->rectTransform());
    auto* fillImage = fill->addComponent<engine::Image>();
    // Only a Filled image is cut off by fillAmount. It starts at 0, so the bar is empty until the
    // loading component, which gets this image as its fill, moves it.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    fillImage->color = Style::colour(&ColourDataDefs::spellingGreen);
    auto* loading = fill->addComponent<LoadingBarComponent>();
    loading->fill = fillImage;
    auto* resultsComp = results->addComponent<HandwritingChallengeResultsComponent>();
    resultsComp->fillComponent = loading;
    auto* right = Style::makeIcon("CorrectDisplay", results->transform(), Style::Icon::check, 48, Style::colour(&ColourDataDefs::appGreenV2));
    // Both icons take the same spot just past the bar's right end. They can share it because
    // showing a result turns one on and the other off.
    Style::place(right->rectTransform(), {1, 0.5f}, {40, 0}, {48, 48});
    auto* wrong = Style::makeIcon("IncorrectDisplay", results->transform(), Style::Icon::close, 48, Style::colour(&ColourDataDefs::appRedV2));
    Style::place(wrong->rectTransform(), {1, 0.5f}, {40, 0}, {48, 48});
    resultsComp->correctDisplay = right->gameObject();
    resultsComp->incorrectDisplay = wrong->gameObject();
    challenge->resultsComp = resultsComp;
    challenge->resultsText1 = Style::makeLabel("ResultsText1", drawing->transform(), "", Style::titleSize,
                                               Style::colour(&ColourDataDefs::appDarkGrey), true);
    placeBand(challenge->resultsText1->rectTransform(), 0, 56, Style::margin);
    challenge->resultsText2 = Style::makeLabel("ResultsText2", drawing->transform(), "", Style::bodySize,
                                               Style::colour(&ColourDataDefs::appGrey));
    placeBand(challenge->resultsText2->rectTransform(), 56, 48, Style::margin);

    // The screen's continue button is the drawing section's.
    auto* drawContinue = screen.continueButton;
    // Handlers already bound to the shared button are dropped, so a press does only what the
    // challenge binds to it afterwards.
    drawContinue->onClick.unbindAll();
    // Passing false keeps the button's local layout values under the new parent. The position is
    // then zeroed to set it on the section's bottom edge.
    drawContinue->transform()->setParent(drawing->transform(), false);
    auto* rect = drawContinue->rectTransform();
    rect->anchoredPosition = {0, 0};
    challenge->drawingContinueBtn = drawContinue;

    auto* dialog = buildOptionPopUpDialog("HandwritingPopUp");
    // The pop-up goes under the root and not under the panel, since the panel's mask would clip
    // it.
    dialog->transform()->setParent(root, false);
    dialog->setActive(false);
    challenge->popUp = dialog->getComponent<PopUpDialogControllerOption>();

    // The trail surface, inert: nothing in the challenge starts it.
    challenge->tracingPanelComponent = tracePaper->addComponent<HandwritingPanelComponent>();
    // The pointer flags sit on the papers. The controller's own panelComponent is left unset here,
    // and without it no stroke can start.
    challenge->drawingPanelComponent = drawPaper->addComponent<HandwritingPanelComponent>();
    auto* trails = engine::GameObject::create("TrailsController", root);
    challenge->trailsController = trails->addComponent<HandwritingTrailsController>();
    // Loaded by the same constant that the registration below uses, so the two can't drift apart.
    // That registration has to have run before this screen is built.
    challenge->trailsController->trailTemplate = engine::Resources::load<engine::GameObject>(kTrailTemplate);
    trails->setActive(false);
    auto* captureCamera = engine::GameObject::create("ScreenCaptureCamera", root);
    auto* camera = captureCamera->addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::white();
    // The controller doesn't own this texture's creation: initTrails takes it from the camera's
    // targetTexture, so a capture camera without one ends in the results error when an image is
    // saved.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(kCaptureSide, kCaptureSide);
    // Kept inactive so that it doesn't draw every frame; initTrails switches it on, and the
    // capture plane too.
    captureCamera->setActive(false);
    challenge->screenCaptureCamera = captureCamera;
    auto* capturePlane = engine::GameObject::create("ScreenCapturePlane", root);
    capturePlane->setActive(false);
    challenge->screenCapturePlane = capturePlane;

    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

// Registers two builders; nothing is built until a template is asked for. The challenge's builder
// loads the trail by name, so both registrations belong together.
void registerHandwritingChallengeTemplates() {
    engine::Templates::registerTemplate(kTrailTemplate, [] {
        auto* trail = engine::GameObject::create("HandwritingTrail");
        // The stroke script looks for the LineRenderer on its own object and does nothing without
        // one, so the two components must stay on the same object.
        auto* line = trail->addComponent<engine::LineRenderer>();
        // The same width at both ends gives an even stroke. Black has a lightness of 0, well under
        // the 0.175 limit of the capture's clean-up, so strokes survive it.
        line->setWidth(0.12f, 0.12f);
        line->setColors(engine::Color::black(), engine::Color::black());
        trail->addComponent<HandwritingTrail>();
        return trail;
    });
    engine::Templates::registerTemplate(kChallengesRoot + "Handwriting/HandwritingChallenge", buildHandwriting);
}
