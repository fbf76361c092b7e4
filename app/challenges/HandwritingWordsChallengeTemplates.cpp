/*
 * Builds the objects of the handwriting challenge in code and registers the two builder functions
 * under resource paths. The writing stage is a template of its own: buildWords loads it and stores
 * it in the challenge component instead of placing it on the screen. The results stage is built
 * once, parked below the visible area, and the component gets references to its texts, images,
 * buttons and dialog. Labels start out empty, so their wording has to be set at run time.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/HandwritingWordsChallengeComponent.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/Style.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// Serves both the registration and the lookup in buildWords, which have to use the same string.
const std::string kStagePath = kChallengesRoot + "Handwriting/HandwritingWordsStage";
// The paper runs from 260 to 540 below the stage's top edge; the audio button's place is derived
// from the same two values and moves with them.
constexpr float kAreaTop = 260;
constexpr float kAreaHeight = 280;

// The x anchors sit on the parent's sides, so the width is the parent's width plus sizeDelta.x:
// with a parent 400 wide and a margin of 20, 400 - 40 = 360. The pivot is on the lower edge, which
// makes `bottom` the gap beneath the button.
engine::Button* bottomButton(const std::string& name, engine::Transform* parent, engine::Color fill, float bottom) {
    auto* button = Style::makeButton(name, parent, "", fill);
    auto* rect = button->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, bottom};
    rect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    return button;
}

engine::Text* band(const std::string& name, engine::Transform* parent, float top, float height, int32_t size,
                   Colour32 ColourDataDefs::*colour, bool bold = false) {
    auto* text = Style::makeLabel(name, parent, "", size, Style::colour(colour), bold);
    placeBand(text->rectTransform(), top, height, Style::margin);
    // Lets touches pass through the label to whatever lies beneath it.
    text->raycastTarget = false;
    return text;
}

engine::GameObject* buildStage() {
    auto* root = engine::GameObject::createRect("HandwritingWordsStage");
    Style::stretch(root->rectTransform());
    root->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appBGWhite);
    band("Instruction", root->transform(), Style::margin, 72, Style::bodySize, &ColourDataDefs::appDarkGrey, true);
    auto* area = Style::makePanel("WritingArea", root->transform(), Style::colour(&ColourDataDefs::fullWhite));
    placeBand(area->rectTransform(), kAreaTop, kAreaHeight, Style::margin);
    auto* tracing = Style::makeLabel("TracingText", area->transform(), "", 96, Style::colour(&ColourDataDefs::appGrey, 0.35f), false);
    // This label ends up above the drawing surface, so it must not take raycasts; otherwise
    // strokes begun on the letters would hit the label and not the DrawComponent.
    tracing->raycastTarget = false;
    auto* surfaceObject = engine::GameObject::createRect("DrawingImage", area->transform());
    Style::stretch(surfaceObject->rectTransform());
    auto* surfaceImage = surfaceObject->addComponent<engine::RawImage>();
    // The paper is the area's own; the drawing shows its ink over the traced word.
    surfaceImage->color = engine::Color{1, 1, 1, 0.6f};
    auto* surface = surfaceObject->addComponent<DrawComponent>();
    surface->tracingText = tracing;
    // The traced word shows over the faint paper.
    tracing->transform()->setAsLastSibling();
    auto* audio = makeAudioButton("AudioButton", root->transform(), nullptr);
    // Drops whatever makeAudioButton bound, so a press runs only handlers bound after this point.
    audio->getComponent<engine::Button>()->onClick.unbindAll();
    // The y value is -260 - 280 - 80 = -620 from the stage's top centre, which is 80 below the
    // paper's lower edge.
    Style::place(audio->rectTransform(), {0.5f, 1}, {0, -kAreaTop - kAreaHeight - 80}, {104, 104});
    surface->audioBtn = audio->getComponent<engine::Button>();
    bottomButton("ContinueButton", root->transform(), Style::colour(&ColourDataDefs::appBlue), Style::margin);
    return root;
}

engine::GameObject* buildWords() {
    auto* challenge = makeRoot<HandwritingWordsChallengeComponent>("HandwritingWordsChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    // The learner writes the word and picks from no list, so no wrong options are asked for.
    challenge->incorrectOptionCount = 0;
    challenge->traceStageTemplate = loadTemplate(kStagePath);

    auto* results = engine::GameObject::createRect("ResultsStage", root);
    auto* resultsRect = results->rectTransform();
    // The anchors span exactly one parent height, with the top edge a tenth of that height below
    // the parent's bottom. In a parent 1000 high the stage covers -1100 to -100, so it is out of
    // view until its anchors are moved up.
    resultsRect->anchorMin = {0, -1.1f};
    resultsRect->anchorMax = {1, -0.1f};
    resultsRect->sizeDelta = {0, 0};
    results->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appBGWhite);
    challenge->resultsStage = results;

    auto* loading = engine::GameObject::createRect("Loading", results->transform());
    Style::stretch(loading->rectTransform());
    challenge->loadingHeaderText = band("LoadingHeader", loading->transform(), 400, 64, Style::titleSize, &ColourDataDefs::appDarkGrey, true);
    challenge->loadingBodyText = band("LoadingBody", loading->transform(), 470, 64, Style::bodySize, &ColourDataDefs::appGrey);
    // Loading starts hidden while Results starts active; the component holds both so that it can
    // switch between them.
    loading->setActive(false);
    challenge->loadingObject = loading;

    auto* shown = engine::GameObject::createRect("Results", results->transform());
    Style::stretch(shown->rectTransform());
    challenge->resultsObject = shown;
    auto* good = engine::GameObject::createRect("ResultGood", shown->transform());
    Style::stretch(good->rectTransform());
    challenge->goodResultUpperText = band("GoodUpper", good->transform(), Style::margin, 64, Style::titleSize, &ColourDataDefs::appGreenV2, true);
    challenge->greatWorkText = band("GreatWork", good->transform(), 100, 48, Style::bodySize, &ColourDataDefs::appDarkGrey);
    challenge->resultAccuracyText = band("Accuracy", good->transform(), 150, 48, Style::bodySize, &ColourDataDefs::appGrey);
    challenge->resultGood = good;
    // Uses the same top bands as ResultGood, so only one of the two may be active at a time; the
    // good one is the initial state.
    auto* bad = engine::GameObject::createRect("ResultBad", shown->transform());
    Style::stretch(bad->rectTransform());
    challenge->badResultUpperText = band("BadUpper", bad->transform(), Style::margin, 64, Style::bodySize, &ColourDataDefs::appRedV2, true);
    challenge->badResultLowerText = band("BadLower", bad->transform(), 100, 48, Style::bodySize, &ColourDataDefs::appGrey);
    bad->setActive(false);
    challenge->resultBad = bad;

    // A child of the results stage and not of Results, so hiding Results leaves this panel in
    // place; it has to be switched through its own reference.
    auto* reference = Style::makePanel("ReferenceImage", results->transform(), Style::colour(&ColourDataDefs::fullWhite));
    placeBand(reference->rectTransform(), 220, 160, Style::margin);
    challenge->resultTargetText = Style::makeLabel("Target", reference->transform(), "", 72, Style::colour(&ColourDataDefs::appDarkGrey), true);
    challenge->referenceImage = reference->gameObject();
    auto* written = makePicture("ResultWrittenImage", results->transform());
    // Spans 400 to 600, starting 20 below the reference panel. The loading lines lie in the same
    // range, so the two overlap if shown together.
    placeBand(written->rectTransform(), 400, 200, Style::margin);
    challenge->resultWrittenImage = written;

    challenge->retryText = nullptr;
    // The offset leaves room for a button of touch height standing on the margin, plus a gap. With
    // a margin of 20, a height of 60 and a gap of 10, this button would start at 90.
    auto* retry = bottomButton("RetryButton", results->transform(), Style::colour(&ColourDataDefs::appOrange),
                               Style::margin + Style::touchTarget + Style::gap);
    // Depends on makeButton naming its label child "Text"; a rename there breaks this lookup.
    challenge->retryText = retry->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    engine::Ref<HandwritingWordsChallengeComponent> ref(challenge);
    // The handler keeps a Ref and tests it on each press, so it does nothing once the challenge is
    // gone.
    retry->onClick.bind([ref] {
        if (ref) ref->Retry();
    });
    challenge->retryButton = retry;
    auto* finalContinue = screen.continueButton;
    // The screen's own continue button is reused here: its earlier handlers are removed, then it
    // moves under the results stage so that it slides in with it.
    finalContinue->onClick.unbindAll();
    finalContinue->transform()->setParent(results->transform(), false);
    challenge->finalContinueBtn = finalContinue;

    auto* dialog = buildStandardPopUpDialog("HandwritingWordsPopUp");
    // Attached to the screen root, so the dialog does not travel with the results stage.
    dialog->transform()->setParent(root, false);
    dialog->setActive(false);
    challenge->popUp = dialog->getComponent<PopUpDialogControllerStandard>();
    auto* theme = screen.root->addComponent<UIThemeComponent>();
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

// Has to run before either path is loaded. The two entries belong together, since buildWords
// itself loads the stage path.
void registerHandwritingWordsChallengeTemplates() {
    engine::Templates::registerTemplate(kStagePath, buildStage);
    engine::Templates::registerTemplate(kChallengesRoot + "Handwriting/HandwritingWordsChallenge", buildWords);
}
