/*
 * Creates the widgets of the assessment's screens and stores pointers to them in the public fields
 * of the components that run them. Each screen builder takes a bare screen, adds a component to it
 * or to a child, fills its fields, binds presses where there are buttons, and returns the
 * component for the scene to wire. The discipline tile is different: its builder is only
 * registered under a key, which the home screen keeps so that tiles can be made later. Button
 * lambdas hold a Ref and test it before calling, so a press on an empty reference does nothing.
 */
#include "app/flows/assessment/AssessmentScreenBuilders.h"

#include "app/data/ColourDataDefs.h"
#include "app/data/DataDefsManager.h"
#include "app/flows/assessment/AssessmentDisciplineOptionComponent.h"
#include "app/flows/assessment/AssessmentLoadingComponent.h"
#include "app/flows/assessment/AssessmentResultsComponent.h"
#include "app/flows/assessment/DownloadZoneComponent.h"
#include "app/flows/assessment/InChallengeComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/flows/assessment/TestZoneComponent.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace assessment_screens {
namespace {

using engine::Vector2;

engine::Color named(Colour32 ColourDataDefs::*colour, float alpha = -1) { return Style::colour(colour, alpha); }

// Turns a challenge id into a template path through the data definitions. The lookup runs while
// the practice screen is being built, so the definitions have to be loaded before the scene.
std::string challengeTemplate(const std::string& challengeID) {
    return "Templates/LearningJourney/Lessons/Challenges/" +
           DataDefsManager::instance().getLessonChallengeTemplateLocation(challengeID);
}

// A fixed-height row of a vertical layout.
engine::GameObject* row(const std::string& name, engine::Transform* parent, float height) {
    auto* go = engine::GameObject::createRect(name, parent);
    auto* element = go->addComponent<engine::LayoutElement>();
    // Minimum equals preferred, so a crowded column cannot squeeze the row below its height, and
    // without forced expansion spare room does not stretch it.
    element->minHeightValue = height;
    element->preferredHeightValue = height;
    return go;
}

engine::Text* rowLabel(const std::string& name, engine::Transform* parent, const std::string& text, int32_t size,
                       float height, engine::Color colour, bool bold) {
    auto* holder = row(name, parent, height);
    return Style::makeLabel("Text", holder->transform(), text, size, colour, bold);
}

// The upper or lower half of a parent, edge to edge.
engine::GameObject* half(const std::string& name, engine::Transform* parent, bool upper) {
    auto* go = engine::GameObject::createRect(name, parent);
    auto* rect = go->rectTransform();
    // Anchors at the middle line and zero offsets make the half follow its parent's size. In the
    // 148 high discipline tile each half is 74 high, in the 168 high practice row 84.
    rect->anchorMin = {0, upper ? 0.5f : 0.0f};
    rect->anchorMax = {1, upper ? 1.0f : 0.5f};
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    return go;
}

// Lays children out top to bottom with the same padding on all four sides. The group sets the
// children's sizes but does not spread spare height among them, so rows keep what their
// LayoutElement asks for.
engine::VerticalLayoutGroup* column(engine::GameObject* go, float spacing, int32_t padding) {
    auto* layout = go->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {padding, padding, padding, padding};
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    return layout;
}

// The marks of a tile share one place at its right edge, so they would cover each other if several
// were active. Each starts hidden, and the tile's component gets the holder to switch on.
engine::GameObject* mark(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Color colour) {
    auto* holder = engine::GameObject::createRect(name, parent);
    Style::place(holder->rectTransform(), {1, 0.5f}, {-(Style::margin + Style::touchTarget / 2), 0},
                 {Style::touchTarget, Style::touchTarget});
    Style::makeIcon("Glyph", holder->transform(), glyph, Style::iconSize, colour);
    holder->setActive(false);
    return holder;
}

// Builds one tile: a full-size button with an icon on the left, two lines of text in the middle
// and four overlapping status marks on the right. The component gets its pointers here, but its
// texts and state come from the init call made for each discipline.
engine::GameObject* buildDisciplineOption() {
    auto* tile = engine::GameObject::createRect("AssessmentDisciplineOption");
    tile->rectTransform()->sizeDelta = {0, 148};
    auto* element = tile->addComponent<engine::LayoutElement>();
    element->minHeightValue = 148;
    element->preferredHeightValue = 148;
    auto* button = Style::makeButton("Button", tile->transform(), "", named(&ColourDataDefs::fullWhite));
    Style::stretch(button->rectTransform());
    // The tile brings its own two labels, so the button's caption is switched off; it would lie
    // across them.
    if (auto* label = button->gameObject()->getComponentInChildren<engine::Text>(true)) label->gameObject()->setActive(false);
    auto* option = tile->addComponent<AssessmentDisciplineOptionComponent>();

    auto* iconHolder = engine::GameObject::createRect("Icon", button->transform());
    Style::place(iconHolder->rectTransform(), {0, 0.5f}, {Style::margin + 48, 0}, {96, 96});
    auto* icon = Style::makePanel("Picture", iconHolder->transform(), named(&ColourDataDefs::appBlue, 0.15f));
    Style::makeIcon("Glyph", iconHolder->transform(), Style::Icon::star, Style::iconSize, named(&ColourDataDefs::appBlue));
    option->icon = icon;

    auto* texts = engine::GameObject::createRect("Texts", button->transform());
    Style::stretch(texts->rectTransform());
    // The icon covers the range from margin to margin + 96, and two gaps follow before the text.
    // On the right the inset equals the margin plus a mark's width, so the text area ends where
    // the marks begin.
    texts->rectTransform()->setOffsetMin({Style::margin + 96 + Style::gap * 2, 0});
    texts->rectTransform()->setOffsetMax({-(Style::margin + Style::touchTarget), 0});
    auto* nameHolder = half("Name", texts->transform(), true);
    option->displayText = Style::makeLabel("Text", nameHolder->transform(), "", Style::bodySize,
                                           named(&ColourDataDefs::appHeaderGrey), true, engine::TextAnchor::MiddleLeft);
    auto* secondaryHolder = half("Secondary", texts->transform(), false);
    option->secondaryText = Style::makeLabel("Text", secondaryHolder->transform(), "", Style::captionSize,
                                             named(&ColourDataDefs::appGrey), false, engine::TextAnchor::MiddleLeft);
    // A long line shrinks to fit rather than losing its end (the tile's number).
    option->secondaryText->resizeTextForBestFit = true;
    option->secondaryText->resizeTextMinSize = 16;
    option->secondaryText->resizeTextMaxSize = Style::captionSize;

    option->beginIcon = mark("BeginIcon", button->transform(), Style::Icon::play, named(&ColourDataDefs::appBlue));
    option->doneIcon = mark("DoneIcon", button->transform(), Style::Icon::check, named(&ColourDataDefs::appGreen));
    option->lockedIcon = mark("LockedIcon", button->transform(), Style::Icon::lock, named(&ColourDataDefs::appGrey));
    option->resumeIcon = mark("ResumeIcon", button->transform(), Style::Icon::refresh, named(&ColourDataDefs::newAppOrange));

    engine::Ref<AssessmentDisciplineOptionComponent> ref(option);
    button->onClick.bind([ref] {
        if (ref) ref->onDisciplineSelect();
    });
    return tile;
}

}  // namespace

void registerAssessmentTemplates() {
    // Nothing is built yet: the key is tied to the function, and initDownloadScreen loads it by
    // the same constant through the zone's disciplineOption field.
    engine::Templates::registerTemplate(disciplineOptionTemplate, [] { return buildDisciplineOption(); });
}

// The screen object itself carries the component, and ChallengeArea is the full-size parent handed
// to it for the challenge. Both the marker and the continue button start inactive, so at first the
// screen shows nothing of its own.
InChallengeComponent* buildQuestionScreen(engine::RectTransform* screen) {
    auto* frame = screen->gameObject()->addComponent<InChallengeComponent>();
    auto* area = engine::GameObject::createRect("ChallengeArea", screen);
    Style::stretch(area->rectTransform());
    frame->challengeArea = area->transform();
    auto* marker = engine::GameObject::createRect("TEMP_TEXT", screen);
    Style::place(marker->rectTransform(), {0.5f, 0}, {0, 24}, {400, 40});
    Style::makeLabel("Text", marker->transform(), "", Style::captionSize, named(&ColourDataDefs::appGrey));
    marker->setActive(false);
    auto* next = Style::makeButton("ContinueButton", screen, "", named(&ColourDataDefs::appBlue));
    Style::place(next->rectTransform(), {0.5f, 0}, {0, Style::margin + Style::touchTarget / 2}, {400, Style::touchTarget});
    next->gameObject()->setActive(false);
    engine::Ref<InChallengeComponent> ref(frame);
    next->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return frame;
}

// Puts the component on the LoadingAnimation holder and not on the screen, and returns it with
// that holder inactive. Showing the animation therefore means activating the component's own
// object.
AssessmentLoadingComponent* buildLoadingScreen(engine::RectTransform* screen) {
    auto* holder = engine::GameObject::createRect("LoadingAnimation", screen);
    Style::place(holder->rectTransform(), {0.5f, 0.5f}, {0, 0}, {360, 120});
    auto* loading = holder->addComponent<AssessmentLoadingComponent>();
    // Pointers to the three separate Ref fields, so that the loop can fill them by index.
    engine::Ref<engine::GameObject>* circles[] = {&loading->circle1, &loading->circle2, &loading->circle3};
    for (int32_t i = 0; i < 3; ++i) {
        auto* circle = engine::GameObject::createRect("Circle" + std::to_string(i + 1), holder->transform());
        // Centres the row on the holder: i = 0, 1, 2 gives x = -120, 0, 120. With circles 72 wide
        // that leaves 48 between neighbours, and the outer edges, 156 from the middle, stay within
        // the holder's half width of 180.
        Style::place(circle->rectTransform(), {0.5f, 0.5f}, {(i - 1) * 120.0f, 0}, {72, 72});
        auto* image = circle->addComponent<engine::Image>();
        image->sprite = Style::circleSprite();
        image->color = named(&ColourDataDefs::appBlue);
        *circles[i] = circle;
    }
    holder->setActive(false);
    return loading;
}

AssessmentResultsComponent* buildResultsScreen(engine::RectTransform* screen) {
    auto* results = screen->gameObject()->addComponent<AssessmentResultsComponent>();
    Style::makeBackdrop("Background", screen, named(&ColourDataDefs::appBlue));
    auto* star = engine::GameObject::createRect("Star", screen);
    Style::place(star->rectTransform(), {0.5f, 0.5f}, {0, 260}, {220, 220});
    Style::makeIcon("Glyph", star->transform(), Style::Icon::star, 200, named(&ColourDataDefs::fullWhite));
    auto* banner = engine::GameObject::createRect("Banner", screen);
    // With positions as centres, the star spans 150 to 370 above the middle, the banner 20 to 100
    // and the title -50 to 10. A taller banner soon meets its neighbours, above all the title just
    // 10 units below.
    Style::place(banner->rectTransform(), {0.5f, 0.5f}, {0, 60}, {686, 80});
    results->bannerText = Style::makeLabel("Text", banner->transform(), "", Style::titleSize + 8,
                                           named(&ColourDataDefs::fullWhite), true);
    auto* title = engine::GameObject::createRect("Title", screen);
    Style::place(title->rectTransform(), {0.5f, 0.5f}, {0, -20}, {686, 60});
    results->titleText = Style::makeLabel("Text", title->transform(), "", Style::bodySize, named(&ColourDataDefs::fullWhite));
    auto* finish = Style::makeButton("FinishButton", screen, "", named(&ColourDataDefs::fullWhite),
                                     named(&ColourDataDefs::appBlue));
    Style::place(finish->rectTransform(), {0.5f, 0}, {0, Style::margin * 3 + Style::touchTarget / 2},
                 {750 - 4 * Style::margin, Style::touchTarget});
    results->continueText = finish->gameObject()->getComponentInChildren<engine::Text>(true);
    engine::Ref<AssessmentResultsComponent> ref(results);
    finish->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return results;
}

TestZoneComponent* buildPracticeScreen(engine::RectTransform* screen) {
    // The zone is a stretched child of the screen, while the camera area and the help button are
    // its siblings, so switching the zone object off does not hide them.
    auto* zoneObject = engine::GameObject::createRect("TestZone", screen);
    Style::stretch(zoneObject->rectTransform());
    auto* zone = zoneObject->addComponent<TestZoneComponent>();
    // Each stage pairs a video name with the template path of the challenge that goes with it. The
    // paths are resolved once, here, so later changes to the definitions do not reach these
    // stages.
    zone->stages = {{"AssessmentPracticeListeningPrimary.mp4", challengeTemplate("CHALLENGE_5")},
                    {"AssessmentPracticeSpellingPrimary.mp4", challengeTemplate("CHALLENGE_4")},
                    {"AssessmentPracticeWritingPrimary.mp4", challengeTemplate("CHALLENGE_20")},
                    {"AssessmentPracticeSpeakingPrimary.mp4", challengeTemplate("CHALLENGE_6")}};
    auto* camera = engine::GameObject::createRect("WritingCamera", screen);
    Style::stretch(camera->rectTransform());
    camera->setActive(false);
    zone->cameraObj = camera;
    auto* help = Style::makeButton("HelpButton", screen, "", named(&ColourDataDefs::appBlue));
    // Anchored to the top right corner, so both offsets are negative to bring the button inside:
    // its right edge is one margin from the side and its top edge one gap from the top.
    Style::place(help->rectTransform(), {1, 1}, {-(Style::margin + Style::touchTarget / 2), -(Style::touchTarget / 2 + Style::gap)},
                 {Style::touchTarget, Style::touchTarget});
    if (auto* label = help->gameObject()->getComponentInChildren<engine::Text>(true)) {
        label->font = Style::iconFont();
        label->fontSize = static_cast<int32_t>(Style::iconSize);
        label->setText(Style::glyph(Style::Icon::play));
    }
    zone->helpButton = help;
    engine::Ref<TestZoneComponent> ref(zone);
    help->onClick.bind([ref] {
        if (ref) ref->startHelpVideo();
    });
    return zone;
}

PostDisciplineComponent* buildDisciplineEndScreen(engine::RectTransform* screen) {
    auto* post = screen->gameObject()->addComponent<PostDisciplineComponent>();
    post->backgroundImage = Style::makeBackdrop("Background", screen, named(&ColourDataDefs::appBlue));
    auto* iconHolder = engine::GameObject::createRect("DisciplineIcon", screen);
    Style::place(iconHolder->rectTransform(), {0.5f, 0.5f}, {0, 300}, {240, 240});
    post->disciplineIcon = Style::makePanel("Picture", iconHolder->transform(), named(&ColourDataDefs::fullWhite, 0.2f));
    Style::makeIcon("Glyph", iconHolder->transform(), Style::Icon::check, 160, named(&ColourDataDefs::fullWhite));
    auto* name = engine::GameObject::createRect("DisciplineName", screen);
    Style::place(name->rectTransform(), {0.5f, 0.5f}, {0, 100}, {686, 80});
    post->disciplineName = Style::makeLabel("Text", name->transform(), "", Style::titleSize + 8,
                                            named(&ColourDataDefs::fullWhite), true);
    auto* praise = engine::GameObject::createRect("CompletedText", screen);
    Style::place(praise->rectTransform(), {0.5f, 0.5f}, {0, 20}, {686, 60});
    post->completedText = Style::makeLabel("Text", praise->transform(), "", Style::bodySize, named(&ColourDataDefs::fullWhite));

    const float buttonWidth = 750 - 4 * Style::margin;
    auto* next = Style::makeButton("NextAssessmentButton", screen, "", named(&ColourDataDefs::fullWhite),
                                   named(&ColourDataDefs::appBlue));
    // Sits exactly one button height and one gap above the continue button, whose centre is at
    // margin * 3 + touchTarget / 2. Change both sums together, or the buttons overlap or drift
    // apart.
    Style::place(next->rectTransform(), {0.5f, 0}, {0, Style::margin * 3 + Style::touchTarget * 1.5f + Style::gap},
                 {buttonWidth, Style::touchTarget});
    post->nextAssessmentBtnText = next->gameObject()->getComponentInChildren<engine::Text>(true);
    auto* proceed = Style::makeButton("ContinueButton", screen, "", named(&ColourDataDefs::fullWhite, 0.25f));
    Style::place(proceed->rectTransform(), {0.5f, 0}, {0, Style::margin * 3 + Style::touchTarget / 2},
                 {buttonWidth, Style::touchTarget});
    post->continueBtnText = proceed->gameObject()->getComponentInChildren<engine::Text>(true);

    // The position in this list becomes the skillIndex, from 0 for READING to 6 for GRAMMAR, so a
    // new entry in the middle renumbers those after it. appBlue and appGreen occur twice, so a
    // colour does not identify a discipline.
    const std::pair<const char*, Colour32 ColourDataDefs::*> disciplines[] = {
        {"READING", &ColourDataDefs::appBlue},      {"LISTENING", &ColourDataDefs::appGreen},
        {"SPEAKING", &ColourDataDefs::newAppOrange}, {"WRITING", &ColourDataDefs::appOrange},
        {"SPELLING", &ColourDataDefs::appGreenV2},  {"VOCABULARY", &ColourDataDefs::appBlue},
        {"GRAMMAR", &ColourDataDefs::appGreen}};
    int32_t index = 0;
    for (const auto& [id, colour] : disciplines) {
        PostDisciplineComponent::DisciplineScreenData data;
        data.skillIndex = index++;
        data.disciplineID = id;
        data.colour = named(colour);
        post->disciplineScreenData.push_back(data);
    }

    engine::Ref<PostDisciplineComponent> ref(post);
    next->onClick.bind([ref] {
        if (ref) ref->onNextAssessment();
    });
    proceed->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    return post;
}

// Builds the fixed frame of the home screen: a header, a time row, a practice button and a
// container for the discipline tiles. Texts, visibility and tiles come later from
// initDownloadScreen, which works through the pointers stored here.
DownloadZoneComponent* buildHomeScreen(engine::RectTransform* screen) {
    auto* zone = screen->gameObject()->addComponent<DownloadZoneComponent>();
    zone->disciplineOption = disciplineOptionTemplate;
    Style::makeBackdrop("Background", screen, named(&ColourDataDefs::appBGWhite));

    // The scene finds MiddlePanel, ContainerPanel and BottomPanel by these names and this nesting,
    // so keep both.
    auto* middle = engine::GameObject::createRect("MiddlePanel", screen);
    Style::stretch(middle->rectTransform());
    auto* container = engine::GameObject::createRect("ContainerPanel", middle->transform());
    Style::stretch(container->rectTransform());
    column(container, Style::gap, static_cast<int32_t>(Style::margin));
    auto* fitter = container->addComponent<engine::ContentSizeFitter>();
    // The container keeps the height it gets from its stretched anchors and does not grow or
    // shrink with its rows.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;

    zone->headerText = rowLabel("Header", container->transform(), "", Style::titleSize, 64,
                                named(&ColourDataDefs::appHeaderGrey), true);
    // One label serves both fields. initDownloadScreen writes the assessment's name first and the
    // header last, so the header is what stays.
    zone->assessmentName = zone->headerText;
    auto* time = row("TimeContainer", container->transform(), 40);
    zone->timeText = Style::makeLabel("Text", time->transform(), "", Style::captionSize, named(&ColourDataDefs::appGrey));
    zone->timeContainer = time;

    auto* practice = row("PracticeZonePanel", container->transform(), 168);
    auto* practiceButton = Style::makeButton("Button", practice->transform(), "", named(&ColourDataDefs::appBlue));
    Style::stretch(practiceButton->rectTransform());
    if (auto* label = practiceButton->gameObject()->getComponentInChildren<engine::Text>(true)) {
        label->gameObject()->setActive(false);
    }
    // The zone's picture in two looks, one shown at a time: a bare icon for primary-school learners,
    // the same icon on a panel for everyone else.
    auto picture = [&](const std::string& name, bool onPanel) {
        auto* holder = engine::GameObject::createRect(name, practiceButton->transform());
        Style::place(holder->rectTransform(), {0, 0.5f}, {Style::margin + 48, 0}, {96, 96});
        if (onPanel) Style::makePanel("Panel", holder->transform(), named(&ColourDataDefs::fullWhite, 0.25f));
        Style::makeIcon("Glyph", holder->transform(), Style::Icon::bolt, onPanel ? 64.0f : 72.0f,
                        named(&ColourDataDefs::fullWhite));
        return holder;
    };
    zone->icon = picture("Icon", false);
    zone->photo = picture("Photo", true);
    auto* practiceTexts = engine::GameObject::createRect("Texts", practiceButton->transform());
    Style::stretch(practiceTexts->rectTransform());
    practiceTexts->rectTransform()->setOffsetMin({Style::margin + 96 + Style::gap * 3, 0});
    practiceTexts->rectTransform()->setOffsetMax({-Style::margin, 0});
    auto* practiceHeader = half("Header", practiceTexts->transform(), true);
    zone->practiceZoneHeaderText = Style::makeLabel("Text", practiceHeader->transform(), "", Style::bodySize,
                                                    named(&ColourDataDefs::fullWhite), true, engine::TextAnchor::MiddleLeft);
    auto* practiceBody = half("Body", practiceTexts->transform(), false);
    zone->practiceZoneBodyText = Style::makeLabel("Text", practiceBody->transform(), "", Style::captionSize,
                                                  named(&ColourDataDefs::fullWhite), false, engine::TextAnchor::MiddleLeft);
    zone->practiceZonePanel = practice;

    auto* tiles = engine::GameObject::createRect("DisciplinePanelsContainer", container->transform());
    column(tiles, Style::gap, 0);
    auto* tilesFitter = tiles->addComponent<engine::ContentSizeFitter>();
    // Grows with the tiles: three of 148 make 444 plus two gaps. The column's padding is 0 because
    // the container already keeps the margin.
    tilesFitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    zone->disciplinePanelsContainer = tiles->transform();

    auto* bottom = engine::GameObject::createRect("BottomPanel", container->transform());
    bottom->addComponent<engine::LayoutElement>();

    engine::Ref<DownloadZoneComponent> ref(zone);
    practiceButton->onClick.bind([ref] {
        if (ref) ref->onPractice();
    });
    return zone;
}

}  // namespace assessment_screens
