/*
 * Builds the learning journey's scene entirely in code. Registration makes the templates known and
 * hands the scene manager a builder function; when that runs, it creates the flow component first
 * and passes it through one function per part of the screen. Each of those creates its objects and
 * stores pointers to them in the flow's fields, which is how the flow reaches the interface later.
 * Taps travel the other way, through callbacks that test a Ref before calling a component. The
 * order in which children are added to the canvas also decides what covers what.
 */
#include "app/flows/journey/JourneyScenes.h"

#include "app/data/AudioDownloadComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/flows/journey/FilterDifficultyOverlayManager.h"
#include "app/flows/journey/JourneyLayout.h"
#include "app/flows/journey/JourneyTemplates.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/LessonResultsIconComponent.h"
#include "app/flows/journey/LessonSelectCategoryIcon.h"
#include "app/flows/lesson/LessonTemplates.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ColorToggle.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/MediaTemplates.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/TextComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "app/ui/VideoPanelComponent.h"
#include "app/services/SourceTextConverter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace JourneyLayout;

namespace {

// The lookup happens at the moment of the call. A label built from the result keeps that string
// until something sets another, so it does not follow a later change of language by itself.
std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }
// These are functions rather than constants so that the palette is read while the scene is being
// built and not during static initialisation.
engine::Color ink() { return colour(&ColourDataDefs::appHeaderGrey); }
engine::Color quiet() { return colour(&ColourDataDefs::appGrey); }
engine::Color white() { return colour(&ColourDataDefs::fullWhite); }
engine::Color blue() { return colour(&ColourDataDefs::appBlue); }

// Sets the task banners' readiness once the learner's tasks have arrived and been listed.
class JourneyTaskBannerTrigger : public engine::Component {
public:
    engine::Ref<UserAssignmentComponent> assignments;
    void Update() override {
        // Compares the pointers, not the contents: a new model object triggers the banners again,
        // while a change made inside the same object goes unnoticed. Until buildScene has set the
        // reference, this returns at once.
        if (!assignments || assignments->model == _seen) return;
        // A model that goes back to null is recorded too, so the next one to arrive counts as new.
        _seen = assignments->model;
        if (_seen) assignments->setIsBannerCheckReady(true);
    }

private:
    // Holding a share keeps the last model's address from being reused, so a different model can
    // never compare equal to it by accident.
    std::shared_ptr<UserTasksDataModel> _seen;
};

// Adds an image, so the object should not have one yet. Slicing keeps the rounded corners at their
// size however far the object is stretched; thin bars raise pixelsPerUnitMultiplier afterwards to
// make those corners smaller.
engine::Image* roundedImage(engine::GameObject* object, engine::Color fill) {
    auto* image = object->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = fill;
    return image;
}

engine::GameObject* buildCanvas() {
    engine::GameObject* go = engine::GameObject::createRect("UICanvas");
    auto* canvas = go->addComponent<engine::Canvas>();
    go->addComponent<engine::CanvasScaler>();
    canvas->fitToScreen();
    // An event system left from another scene is reused. A second one would compete with it for
    // the same input.
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    return go;
}

// Holds each screen's body, the inner object that content goes into, and not the outer object that
// the screen controller moves.
struct Screens {
    engine::GameObject* category;
    engine::GameObject* lessons;
    engine::GameObject* words;
    engine::GameObject* feature;
};

// A screen covers the screens' area; its body leaves `top` units free for the side panel. Every screen
// stays active: the screen controller slides the shown one in and the others out.
engine::GameObject* screenArea(const std::string& name, engine::Transform* parent, float top,
                               ScreenControllerComponent* screens) {
    // Two nested objects are needed: the outer one is handed to the controller and slides, while
    // the inner one carries the margin at the top. Callers get the inner one back and never have
    // to deal with the sliding.
    engine::GameObject* screen = child(name, parent);
    auto* rect = screen->rectTransform();
    Style::stretch(rect);
    // Parks the screen one full width to the right, at x = 750, where the mask of the screens'
    // area hides it until the controller brings it in.
    rect->setLocalPosition({screenWidth, 0, 0});
    // A screen's index in this list is the order in which screenArea was called, so adding or
    // moving a screen shifts the indices of those after it.
    screens->Screens.emplace_back(rect);
    engine::GameObject* body = child("Body", screen->transform());
    Style::stretch(body->rectTransform());
    // With top at 132 the body's upper edge sits 132 units below that of the screen; with 0 it
    // fills the screen.
    body->rectTransform()->setOffsetMax({0, -top});
    return body;
}

// Stores the bar and its buttons in the flow as it goes. The title area spans 0.16 to 0.84 of the
// width, which fits between the back button, ending at 0.15, and the translate button, starting at
// 0.86, so a long title has its own space between the two.
HeaderBarComponent* buildHeader(engine::Transform* canvas, FSMLearningJourneyComponent* flow) {
    engine::GameObject* bar = child("HeaderBar", canvas);
    topBand(bar->rectTransform(), 0, headerHeight);
    auto* background = bar->addComponent<engine::Image>();
    background->color = blue();
    auto* header = bar->addComponent<HeaderBarComponent>();

    // A button of zero alpha: nothing is drawn, but it gives the arrow a much larger tap area,
    // 0.15 of 750 or 112.5 units wide and the full height of the bar.
    engine::Button* back = Style::makeButton("BackButton", bar->transform(), "", engine::Color{1, 1, 1, 0});
    auto* backRect = back->rectTransform();
    backRect->anchorMin = {0, 0};
    backRect->anchorMax = {0.15f, 1};
    backRect->sizeDelta = {0, 0};
    backRect->anchoredPosition = {0, 0};
    engine::Text* arrow = Style::makeIcon("BackGlyph", back->transform(), Style::Icon::back, 48, white());
    arrow->raycastTarget = false;
    engine::GameObject* glyph = child("BackImage", back->transform());
    Style::place(glyph->rectTransform(), {0.5f, 0.5f}, {0, 0}, {64, 46});
    auto* backImage = glyph->addComponent<engine::Image>();
    backImage->preserveAspect = true;
    backImage->raycastTarget = false;
    backImage->color = white();
    // No placeholder is assigned, so this only switches the image itself. Without a sprite the
    // image is disabled instead of being drawn as a white rectangle over the arrow.
    glyph->addComponent<ShowOnlyWithSprite>();
    header->backButton = back;

    engine::GameObject* titleArea = child("TitleArea", bar->transform());
    auto* titleRect = titleArea->rectTransform();
    titleRect->anchorMin = {0.16f, 0};
    titleRect->anchorMax = {0.84f, 1};
    titleRect->sizeDelta = {0, 0};
    TextComponent* title = makeText("HeaderText", titleArea->transform(), text("SLLanguageCourseHeader"), Style::titleSize,
                                    white(), true, engine::TextAnchor::MiddleCenter);
    header->headerText = title;
    // One back control for every screen: each screen's state gives it its own listener.
    flow->selectLanguageButton = back;
    // Six fields of the flow and the header's own field all refer to this one button. Hiding it,
    // disabling it or clearing its listeners through one of them therefore takes effect for every
    // screen.
    flow->selectLanguageSideButton = back;
    flow->lessonSelectSideBackButton = back;
    flow->lessonSelectBackButton = back;
    flow->learnWordBackButton = back;
    flow->featureSelectBackButton = back;
    flow->headerBar = bar;

    engine::Button* translate = Style::makeButton("TranslateButton", bar->transform(), "", engine::Color{1, 1, 1, 0.2f});
    auto* translateRect = translate->rectTransform();
    translateRect->anchorMin = {0.86f, 0.15f};
    translateRect->anchorMax = {0.98f, 0.85f};
    translateRect->sizeDelta = {0, 0};
    Style::makeIcon("Glyph", translate->transform(), Style::Icon::translate, 48, white());
    // The closure keeps a Ref instead of a raw pointer, so a tap that comes after the flow has
    // gone finds the reference empty and does nothing.
    engine::Ref<FSMLearningJourneyComponent> flowRef(flow);
    translate->onClick.bind([flowRef] {
        if (flowRef) flowRef->onSourceTranslate();
    });
    // Hidden from the start; the flow receives the whole object and not just the button, so it can
    // switch the control on where it is wanted.
    translate->gameObject()->setActive(false);
    flow->translateButton = translate->gameObject();
    return header;
}

// Lays out one item per footer option, each with a tap area, an icon, a highlight bar and a
// caption, and joins them in a FooterBarOptionComponent. The row arranges only the items
// themselves; what lies inside an item is placed by anchors.
void buildFooter(engine::Transform* canvas, FSMLearningJourneyComponent* flow) {
    engine::GameObject* bar = child("FooterBar", canvas);
    bottomBand(bar->rectTransform(), 0, footerHeight);
    auto* background = bar->addComponent<engine::Image>();
    background->color = white();
    auto* row = bar->addComponent<engine::HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = true;
    // Expansion shares the bar equally: four items on a width of 750 get 187.5 units each, and
    // another entry in the table narrows them all.
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    auto* footer = bar->addComponent<FooterBarComponent>();
    footer->highlightColour = DataDefsManager::instance().colourDefs.appBlue;
    struct Option {
        const char* name;
        FooterBarOptions id;
        char32_t glyph;
    };
    // The order here is the order on screen from left to right. The id does double duty: it
    // selects the caption from the data tables and tells the option component which choice it
    // stands for.
    const Option options[] = {
        {"Home", FooterBarOptions::homeScreen, Style::Icon::home},
        {"ScanObject", FooterBarOptions::scanObject, Style::Icon::camera},
        {"ChangeLanguage", FooterBarOptions::changeLanguage, Style::Icon::translate},
        {"Profile", FooterBarOptions::profileButton, Style::Icon::person},
    };
    for (const auto& option : options) {
        engine::GameObject* item = child(option.name, bar->transform());
        auto* hit = item->addComponent<engine::Image>();
        // Transparent, but it gives the button an area to be hit over the whole item and not just
        // on the glyph.
        hit->color = engine::Color{1, 1, 1, 0};
        auto* button = item->addComponent<engine::Button>();
        engine::Text* icon = Style::makeIcon("Icon", item->transform(), option.glyph, 52, quiet());
        Style::place(icon->rectTransform(), {0.5f, 1}, {0, -44}, {80, 64});
        engine::GameObject* marker = child("Highlight", item->transform());
        Style::place(marker->rectTransform(), {0.5f, 1}, {0, -4}, {56, 6});
        auto* markerImage = roundedImage(marker, colour(&ColourDataDefs::footerBarLightGrey));
        // The bar is only 6 units high, so the corners of the sliced sprite are scaled down
        // eightfold to fit into it.
        markerImage->pixelsPerUnitMultiplier = 8;
        const std::string caption = DataDefsManager::instance().getFooterOptionTitle(static_cast<int32_t>(option.id));
        TextComponent* label = makeText("Caption", item->transform(), caption, Style::captionSize - 2, quiet(), false,
                                        engine::TextAnchor::MiddleCenter);
        // makeText stretches a label over its parent, so this narrows it to a strip 34 high that
        // starts 10 units above the bottom edge.
        bottomBand(label->rectTransform(), 10, 34);
        auto* component = item->addComponent<FooterBarOptionComponent>();
        component->optionID = option.id;
        component->highlightOnSelect = true;
        // The icon slot receives the highlight bar and not the glyph, so changes the component
        // makes to its icon image appear on the bar.
        component->iconImage = markerImage;
        component->optionDesc = label;
        component->button = button;
        // Captures the component made in this pass of the loop. The option entry is a local of
        // this function and must not be captured by reference, as taps come long after it has
        // gone.
        engine::Ref<FooterBarOptionComponent> ref(component);
        button->onClick.bind([ref] {
            if (ref) ref->onSelect();
        });
        footer->footerBarOptionComponents.emplace_back(component);
    }
    flow->footerBarComponent = footer;
}

// Makes a banner that fills its parent, with a tappable card holding a heading and a sentence. The
// texts start empty and the card has no tap action yet, so both are handed out through the
// pointers for the caller to pass on. Each out parameter may be null when it is not needed.
engine::GameObject* textBanner(const std::string& name, engine::Transform* parent, engine::Color fill,
                               engine::Text** header, engine::Text** body, engine::GameObject** preset) {
    engine::GameObject* slot = child(name, parent);
    Style::stretch(slot->rectTransform());
    // First child: the caption holder of the task menu.
    engine::GameObject* captionHolder = child("CaptionHolder", slot->transform());
    // A band of zero height: the holder has to exist, because it is looked for as the first child,
    // but it takes up no room in these banners.
    topBand(captionHolder->rectTransform(), 0, 0);
    makeText("Caption", captionHolder->transform(), "", Style::captionSize, quiet());
    engine::GameObject* button = child("PresetButton", slot->transform());
    Style::stretch(button->rectTransform());
    roundedImage(button, fill);
    button->addComponent<engine::Button>();
    TextComponent* title = makeText("Header", button->transform(), "", Style::titleSize - 4, white(), true);
    topBand(title->rectTransform(), 24, 56, Style::margin);
    TextComponent* description = makeText("Body", button->transform(), "", Style::bodySize - 2, white(), false,
                                          engine::TextAnchor::UpperLeft);
    description->rectTransform()->setOffsetMin({Style::margin, 20});
    // The heading occupies 24 to 80 units from the top, so the sentence begins at 88. In a banner
    // area 200 high with 20 free at the bottom it has 92 units left.
    description->rectTransform()->setOffsetMax({-Style::margin, -88});
    // A sentence longer than the banner's two lines (as some languages' are) is set smaller rather than cut.
    description->resizeTextForBestFit = true;
    description->resizeTextMinSize = Style::captionSize - 4;
    // The normal size is the upper limit, so best fit can only shrink the text and a short
    // sentence looks the same as before.
    description->resizeTextMaxSize = description->fontSize;
    if (header) *header = title;
    if (body) *body = description;
    if (preset) *preset = button;
    return slot;
}

// Builds the task banner slot as a chain of row, viewport and content, which the ScrollRect needs
// to scroll sideways. Unlike the other banners it offers no preset button, and its caption strip
// has a height of 36.
engine::GameObject* tasksBanner(engine::Transform* parent, FSMLearningJourneyComponent* flow) {
    engine::GameObject* slot = child("Banner Tasks Scroll View", parent);
    // A size of its own rather than a stretch: the row's viewport takes the slot's rectangle and then sits
    // in the row's layout, which keeps a child's size.
    Style::place(slot->rectTransform(), {0.5f, 0.5f}, {0, 0}, {screenWidth - 2 * Style::margin, 200});
    engine::GameObject* captionHolder = child("CaptionHolder", slot->transform());
    topBand(captionHolder->rectTransform(), 0, 36);
    makeText("Caption", captionHolder->transform(), "", Style::captionSize, quiet(), true);
    engine::GameObject* row = child("Row", slot->transform());
    Style::stretch(row->rectTransform());
    engine::GameObject* viewport = child("Viewport", row->transform());
    Style::stretch(viewport->rectTransform());
    viewport->addComponent<engine::RectMask2D>();
    // A drag or the wheel anywhere over the row reaches it, the gaps between its banners included.
    viewport->addComponent<engine::Image>()->color = colour(&ColourDataDefs::invisible);
    // The banners run off to the right as a row that scrolls sideways.
    engine::GameObject* content = child("Content", viewport->transform());
    auto* contentRect = content->rectTransform();
    contentRect->anchorMin = {0, 0};
    contentRect->anchorMax = {0, 1};
    // Anchored to the left edge with the pivot on it, the content grows to the right only, so the
    // first banner stays in place as more are added.
    contentRect->pivot = {0, 0.5f};
    contentRect->anchoredPosition = {0, 0};
    contentRect->sizeDelta = {0, 0};
    // The width follows from the banners. Two of them at 520 already need 1040 units plus a gap,
    // more than the row can show, and so the row begins to scroll.
    content->addComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = row->addComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->viewport = viewport->rectTransform();
    scroll->content = contentRect;
    auto* line = content->addComponent<engine::HorizontalLayoutGroup>();
    line->spacing = Style::gap;
    // With size control off, each banner keeps its own sizeDelta. Turning it on would let the row
    // replace the 520 by 150 set on the sample.
    line->childControlWidth = line->childControlHeight = false;
    line->childForceExpandWidth = line->childForceExpandHeight = false;
    line->childAlignment = engine::TextAnchor::MiddleLeft;
    engine::GameObject* sample = child("SampleBanner", content->transform());
    sample->rectTransform()->sizeDelta = {520, 150};
    // Every task banner copies this tap action.
    engine::Ref<FSMLearningJourneyComponent> flowRef(flow);
    sample->addComponent<engine::Button>()->onClick.bind([flowRef] {
        if (flowRef) flowRef->onBannerTaskPress();
    });
    // Hides itself before it is returned, so the caller does not have to hide it with the other
    // banners.
    slot->setActive(false);
    return slot;
}

// Fills one long scrolling column. The order in which children are created is their order from top
// to bottom: greeting, profile card, banners, filters, then the education and professional lists.
// Fixed rows get their height from prefer, while the lists grow with their contents.
void buildCategoryScreen(engine::GameObject* screen, engine::Transform* canvas, FSMLearningJourneyComponent* flow) {
    engine::GameObject* content = nullptr;
    engine::ScrollRect* scroll = makeVerticalScroll("CategoryScrollView", screen->transform(), content, Style::gap, Style::margin);
    flow->categoryScrollRect = scroll;
    flow->categoryOptionPanel = content;

    engine::GameObject* student = child("StudentB2CHeader", content->transform());
    prefer(student, 96);
    flow->studentGreeting = makeText("Greeting", student->transform(), "", Style::titleSize, ink(), true);
    flow->studentB2CHeader = student;
    engine::GameObject* adult = child("AdultHeader", content->transform());
    prefer(adult, 96);
    flow->adultGreeting = makeText("Greeting", adult->transform(), "", Style::titleSize, colour(&ColourDataDefs::appAdultBlue), true);
    // The two greetings are separate rows of the column. While one is inactive it takes no space,
    // so the rows below move up; showing both would leave two greetings under each other.
    adult->setActive(false);
    flow->adultHeader = adult;

    engine::GameObject* profileCard = child("ProfileCard", content->transform());
    prefer(profileCard, 388);
    // The card is stretched over a holder of fixed height, so the column deals with a plain row of
    // 388 and does not depend on how the card is laid out inside.
    flow->reportCard = social::makeReportCard("ReportCard", profileCard->transform());
    Style::stretch(flow->reportCard->rectTransform());

    // One banner slot shows at a time, each over the whole area: the task row takes its place from the
    // slots' parent, so that parent is the area itself rather than a cell of the list's layout.
    engine::GameObject* bannerArea = child("BannerArea", content->transform());
    prefer(bannerArea, 200);
    engine::GameObject* banners = child("Banners", bannerArea->transform());
    Style::stretch(banners->rectTransform());
    engine::Text* welcomeHeader = nullptr;
    engine::Text* welcomeBody = nullptr;
    // Four cards for five banners, as the task row has none. The pointers are filled in by
    // textBanner.
    engine::GameObject* presets[4] = {};
    engine::GameObject* welcome =
        textBanner("Banner Welcome Scroll View", banners->transform(), blue(), &welcomeHeader, &welcomeBody, &presets[0]);
    engine::Text* firstHeader = nullptr;
    engine::Text* firstBody = nullptr;
    engine::GameObject* first = textBanner("Banner First Time Welcome Scroll View", banners->transform(),
                                           colour(&ColourDataDefs::appGreen), &firstHeader, &firstBody, &presets[1]);
    engine::Text* noTasksHeader = nullptr;
    engine::Text* noTasksBody = nullptr;
    engine::GameObject* noTasks = textBanner("Banner No Tasks", banners->transform(), colour(&ColourDataDefs::appAdultLight),
                                             &noTasksHeader, &noTasksBody, &presets[2]);
    engine::GameObject* tasks = tasksBanner(banners->transform(), flow);
    engine::Text* completeHeader = nullptr;
    engine::Text* completeBody = nullptr;
    engine::GameObject* complete = textBanner("Banner All Tasks Complete", banners->transform(),
                                              colour(&ColourDataDefs::appOrange), &completeHeader, &completeBody, &presets[3]);
    // Leaves the welcome banner as the only visible one. They all cover the same area, so two
    // active banners would lie on top of each other.
    first->setActive(false);
    noTasks->setActive(false);
    complete->setActive(false);
    // The position in this list identifies a banner, so keep the order.
    flow->categoryBanners = {welcome, first, noTasks, tasks, complete};
    // The indices of this list differ from those of the banners from the fourth on: the task row
    // is banner 3 but has no card, so the card of banner 4, all tasks complete, is number 3 here.
    flow->preSetBannerButton = {presets[0], presets[1], presets[2], presets[3]};
    flow->banner1Header = welcomeHeader;
    flow->banner1Desc = welcomeBody;
    flow->firstVisitWelcomeHeader = firstHeader;
    flow->firstVisitWelcomeBody = firstBody;
    flow->categoryTopNoTasksHeader = noTasksHeader;
    flow->categoryTopNoTasksBody = noTasksBody;
    flow->categoryTopTasksCompleteHeader = completeHeader;
    flow->categoryTopTasksCompleteBody = completeBody;

    engine::GameObject* filters = child("FilterBar", content->transform());
    prefer(filters, Style::touchTarget);
    auto* filterRow = filters->addComponent<engine::HorizontalLayoutGroup>();
    filterRow->spacing = Style::gap;
    filterRow->childControlWidth = filterRow->childControlHeight = true;
    filterRow->childForceExpandWidth = filterRow->childForceExpandHeight = true;
    // Makes a filter button with two looks: state A is blue text on white and state B white text
    // on blue. The toggle is given the image and caption that makeButton created. Capturing by
    // reference is fine here because the lambda is used only while this function runs.
    auto filterButton = [&](const std::string& name, const std::string& label) {
        engine::Button* button = Style::makeButton(name, filters->transform(), label, white(), blue());
        auto* toggle = button->gameObject()->addComponent<ColorToggle>();
        auto* image = button->gameObject()->getComponent<engine::Image>();
        auto* caption = button->gameObject()->getComponentInChildren<engine::Text>(true);
        toggle->stateAImages.push_back({image, white()});
        toggle->stateBImages.push_back({image, blue()});
        toggle->stateAText.push_back({caption, blue()});
        toggle->stateBText.push_back({caption, white()});
        // The list turns the toggle when it applies the filter: a filter it refuses keeps its look.
        return button;
    };
    flow->generalFilterButton = filterButton("GeneralFilter", text("LJCategoryFilterGeneral"));
    const std::string curriculum = text("LJCategoryFilterCurriculum");
    // The text table may give an empty string for this id; the English word then keeps the button
    // from being blank.
    flow->curriculumFilterButton = filterButton("CurriculumFilter", curriculum.empty() ? "Curriculum" : curriculum);

    engine::GameObject* education = child("EducationContent", content->transform());
    makeColumn(education, Style::gap);
    // The inner list measures its own rows, and the outer column takes that height over, so the
    // whole page becomes longer as categories are added.
    education->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    flow->lessonContentEducation = education->transform();

    engine::GameObject* professional = child("ProfessionalArea", content->transform());
    makeColumn(professional, Style::gap);
    professional->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::GameObject* multi = child("ProfessionalMultiLayout", professional->transform());
    auto* layout = multi->addComponent<MultiColumnVerticalLayout>();
    layout->spacing = Style::gap;
    auto* row = multi->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = Style::gap;
    row->childControlWidth = row->childControlHeight = true;
    // Columns share the width equally, but each keeps its own height, so a short column is not
    // stretched to match a long one.
    row->childForceExpandWidth = true;
    row->childForceExpandHeight = false;
    multi->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The column layout starts hidden and the plain holder below starts at height 0, so the
    // professional area shows nothing until one of them is filled.
    multi->setActive(false);
    flow->professionalMultiLayout = layout;
    engine::GameObject* holder = child("ProfessionalContent", professional->transform());
    // Rows placed in this holder do not make it grow, since it has neither a layout group nor a
    // fitter. Whoever adds them must also set its height, or the list below and the scroll range
    // will not allow for them.
    prefer(holder, 0);
    flow->lessonContentProfessional = holder->transform();
    (void)canvas;
}

// Builds the strip beneath the header. It hangs on the canvas and not inside a screen, so it stays
// still while screens slide. The three screens that leave 132 units free at the top do so for this
// panel.
void buildSidePanel(engine::Transform* canvas, FSMLearningJourneyComponent* flow) {
    engine::GameObject* panel = child("LessonSelectSidePanel", canvas);
    topBand(panel->rectTransform(), headerHeight, sidePanelHeight);
    auto* background = panel->addComponent<engine::Image>();
    background->color = colour(&ColourDataDefs::appBlue, 1);
    flow->lessonSelectSidePanelBG = background;


    engine::GameObject* iconArea = child("IconArea", panel->transform());
    Style::place(iconArea->rectTransform(), {0, 0.5f}, {Style::margin + 52, 0}, {104, 104});
    // The placeholder gets an area of its own, made before the icon and with the same position and
    // size, so that it lies exactly beneath and can be switched off without touching the icon.
    engine::GameObject* iconPlaceholder = makePlaceholder(iconArea->transform(), 0xE80C, 52);
    engine::GameObject* iconObject = child("Icon", panel->transform());
    Style::place(iconObject->rectTransform(), {0, 0.5f}, {Style::margin + 52, 0}, {104, 104});
    auto* icon = iconObject->addComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    iconObject->addComponent<ShowOnlyWithSprite>()->placeholder = iconPlaceholder;
    flow->lessonSelectSidePanelIcon = icon;
    engine::GameObject* frame = child("PhotoFrame", panel->transform());
    Style::place(frame->rectTransform(), {0, 0.5f}, {Style::margin + 52, 0}, {104, 104});
    // A photo may be fitted to a shape that reaches past its frame; the mask crops it to 104 by
    // 104.
    frame->addComponent<engine::RectMask2D>();
    engine::GameObject* photoObject = child("Photo", frame->transform());
    Style::stretch(photoObject->rectTransform());
    auto* photo = photoObject->addComponent<engine::RawImage>();
    photo->raycastTarget = false;
    photoObject->addComponent<engine::AspectRatioFitter>();
    // The photo and the icon share one place, so the frame starts hidden and only the icon side
    // can show at first.
    frame->setActive(false);
    flow->lessonSelectSidePanelPhoto = photo;

    TextComponent* title = makeText("Title", panel->transform(), "", Style::titleSize - 4, white(), true);
    // Leaves room for the picture on the left: its 104 units and a further 32 of clear space,
    // counted from the margin.
    title->rectTransform()->setOffsetMin({Style::margin + 136, 0});
    title->rectTransform()->setOffsetMax({-Style::margin, 0});
    title->gameObject()->addComponent<SourceTextConverter>();
    flow->lessonTitles = {title};
    // Takes exactly the same place as the first title and starts hidden, since two visible titles
    // would overprint each other. Only the first one goes into lessonTitles and has a
    // SourceTextConverter.
    TextComponent* professionalTitle = makeText("ProfessionalTitle", panel->transform(), "", Style::titleSize - 4, white(), true);
    professionalTitle->rectTransform()->setOffsetMin({Style::margin + 136, 0});
    professionalTitle->rectTransform()->setOffsetMax({-Style::margin, 0});
    professionalTitle->gameObject()->setActive(false);
    engine::GameObject* overlay = child("TopPanelOverlay", panel->transform());
    Style::stretch(overlay->rectTransform());
    auto* overlayImage = overlay->addComponent<engine::Image>();
    // Starts fully transparent. As the last child it lies over the whole panel, so giving it a
    // colour later tints everything beneath; with raycasts off it does not catch taps.
    overlayImage->color = engine::Color{0, 0, 0, 0};
    overlayImage->raycastTarget = false;

    auto* categoryIcon = panel->addComponent<LessonSelectCategoryIcon>();
    categoryIcon->educationIcon = icon;
    categoryIcon->professionalIcon = photo;
    categoryIcon->topPanelOverlay = overlayImage;
    // Both background fields point to the same image, so the one written last decides its colour.
    categoryIcon->educationBG = background;
    categoryIcon->backgroundElementBG = background;
    categoryIcon->educationTitle = title;
    categoryIcon->professionalTitle = professionalTitle;
    flow->lessonCategoryIcon = categoryIcon;
    panel->setActive(false);
    flow->lessonSelectSidePanel = panel;
}

// Builds the lesson list with the games card as its first entry, then the panels that lie over the
// list. The lessons themselves are not created here; the flow receives the content's transform as
// the place to put them.
void buildLessonScreen(engine::GameObject* screen, FSMLearningJourneyComponent* flow) {
    engine::GameObject* content = nullptr;
    engine::ScrollRect* scroll = makeVerticalScroll("LessonScrollView", screen->transform(), content, Style::gap, Style::margin);
    flow->lessonScrollRect = scroll;
    flow->lessonSelectContents = content->transform();

    // The card grows with its description, which may take several lines in the learner's language.
    engine::GameObject* games = child("GameZone", content->transform());
    // Sets just the minimum. The preferred height comes from the column on the same object, so the
    // card is at least 150 high and grows once its texts need more.
    games->addComponent<engine::LayoutElement>()->minHeightValue = 150;
    // The right side gets 80 more than the left, the width of the star, so that lines of text wrap
    // before they reach it.
    makeColumn(games, 4)->padding = {static_cast<int32_t>(Style::margin), static_cast<int32_t>(Style::margin + 80), 20, 24};
    roundedImage(games, colour(&ColourDataDefs::appOrange));
    auto* gameButton = games->addComponent<engine::Button>();
    flow->gameZoneHeader = makeText("Header", games->transform(), "", Style::titleSize - 4, white(), true);
    prefer(flow->gameZoneHeader->gameObject(), 52);
    flow->gameZoneBody = makeText("Body", games->transform(), "", Style::captionSize, white(), false,
                                  engine::TextAnchor::UpperLeft);
    engine::Text* star = Style::makeIcon("Star", games->transform(), Style::Icon::star, 64, white());
    // Without this the column would treat the star as a third row and place it beneath the texts.
    // Ignored by the layout, it keeps the position given on the next line.
    star->gameObject()->addComponent<engine::LayoutElement>()->ignoreLayout = true;
    Style::place(star->rectTransform(), {1, 0.5f}, {-64, 0}, {80, 80});
    flow->gameButton = gameButton;
    // The flow holds the card twice: gameButton is the component that receives taps,
    // gameZoneButton the whole object, which can be hidden so that the list closes up.
    flow->gameZoneButton = games;

    engine::GameObject* grid = child("ChallengeSelectLessonPanel", screen->transform());
    Style::stretch(grid->rectTransform(), Style::margin);
    grid->addComponent<engine::GridLayoutGroup>()->spacing = {Style::gap, Style::gap};
    grid->setActive(false);
    flow->challengeSelectLessonPanel = grid;

    // Comes after the list among the screen's children and therefore covers it. Its image also
    // catches taps, so lessons beneath cannot be opened while it shows.
    engine::GameObject* blockerObject = child("LessonDownloadBlocker", screen->transform());
    Style::stretch(blockerObject->rectTransform());
    auto* shade = blockerObject->addComponent<engine::Image>();
    shade->color = colour(&ColourDataDefs::appBGWhite);
    auto* blocker = blockerObject->addComponent<LessonDownloadBlockerComponent>();
    blocker->headerText = makeText("Header", blockerObject->transform(), "", Style::titleSize, ink(), true,
                                   engine::TextAnchor::MiddleCenter);
    topBand(blocker->headerText->rectTransform(), 240, 120, Style::margin);
    blocker->bodyText = makeText("Body", blockerObject->transform(), "", Style::bodySize, quiet(), false,
                                 engine::TextAnchor::UpperCenter);
    // The heading takes 240 to 360 units from the top, so the message starts at 380, leaving 20
    // between them even if the heading fills its band.
    topBand(blocker->bodyText->rectTransform(), 380, 200, Style::margin);
    blockerObject->setActive(false);
    flow->lessonDownloadBlocker = blocker;

    engine::GameObject* pullDown = child("LessonPullDown", screen->transform());
    // Takes no height of its own; it serves as an anchor at the top edge for the area inside it.
    topBand(pullDown->rectTransform(), 0, 0);
    child("PullDownArea", pullDown->transform());
    flow->lessonPullDown = pullDown;
}

// Stacks the word screen at fixed distances from the top: heading, carousel from 84 to 724,
// markers from 726 to 774, and from 784 down the panel with the details of a word. A change to one
// height has to be carried through to the offsets below it.
void buildWordsScreen(engine::GameObject* screen, FSMLearningJourneyComponent* flow) {
    TextComponent* header = makeText("FlashcardHeader", screen->transform(), "", Style::titleSize, ink(), true,
                                     engine::TextAnchor::MiddleCenter);
    topBand(header->rectTransform(), Style::gap, 60, Style::margin);
    flow->flashcardheader = header;

    engine::GameObject* carousel = child("Carousel", screen->transform());
    topBand(carousel->rectTransform(), 84, 640);
    // Cards beside the one in front reach past the carousel's edges and are cut off here.
    carousel->addComponent<engine::RectMask2D>();
    engine::GameObject* items = child("CarouselItemsPanel", carousel->transform());
    auto* itemsRect = items->rectTransform();
    // Anchored to the centre with no width of its own, so the position of a card inside is counted
    // from the middle of the carousel.
    itemsRect->anchorMin = itemsRect->anchorMax = {0.5f, 0.5f};
    itemsRect->sizeDelta = {0, 620};
    items->addComponent<CarouselItemsController>();
    flow->carouselItemsPanel = items;

    // The markers sit on a dark pill that hugs them: the pale, half-clear markers of the cards not in
    // front would not show on the screen's light ground.
    engine::GameObject* markers = child("CarouselProgressPanel", screen->transform());
    auto* markersRect = markers->rectTransform();
    markersRect->anchorMin = markersRect->anchorMax = {0.5f, 1};
    markersRect->pivot = {0.5f, 1};
    markersRect->anchoredPosition = {0, -726};
    markersRect->sizeDelta = {0, 48};
    roundedImage(markers, colour(&ColourDataDefs::appDarkGrey));
    auto* markerRow = markers->addComponent<engine::HorizontalLayoutGroup>();
    markerRow->spacing = 12;
    // The padding matches the markers: 13 + 22 + 13 makes the pill's height of 48. With three
    // markers its width comes to 16 + 3 * 22 + 2 * 12 + 16 = 122.
    markerRow->padding = {16, 16, 13, 13};
    markerRow->childAlignment = engine::TextAnchor::MiddleCenter;
    markerRow->childControlWidth = markerRow->childControlHeight = false;
    markerRow->childForceExpandWidth = markerRow->childForceExpandHeight = false;
    markers->addComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    flow->carouselProgressPanel = markers->transform();
    // An inactive pattern for the markers. It is a child of the screen and not of the pill, so it
    // can never be counted among the real markers or widen the row.
    engine::GameObject* marker = child("CarouselProgressItem", screen->transform());
    marker->rectTransform()->sizeDelta = {22, 22};
    auto* dot = marker->addComponent<engine::Image>();
    dot->sprite = Style::circleSprite();
    dot->color = engine::Color{241 / 255.0f, 241 / 255.0f, 248 / 255.0f, 102 / 255.0f};
    marker->setActive(false);
    flow->carouselProgressPanelItem = marker;

    engine::GameObject* data = child("CarouselDataPanel", screen->transform());
    auto* dataRect = data->rectTransform();
    Style::stretch(dataRect, 0);
    // Stretches first and then lowers the top edge by 784, so the panel takes whatever height the
    // screen has left. The order matters, as stretching again would undo the offset.
    dataRect->setOffsetMax({0, -784});
    auto* panels = data->addComponent<CarouselDataPanelComponent>();

    engine::GameObject* info = child("InfoPanel", data->transform());
    Style::stretch(info->rectTransform(), Style::margin / 2);
    roundedImage(info, white());
    auto* infoPanel = info->addComponent<InfoPanelComponent>();
    engine::GameObject* infoHeaderArea = child("HeaderArea", info->transform());
    topBand(infoHeaderArea->rectTransform(), Style::gap, 48);
    // Overrides the band's full width: the header is kept to the middle 30 per cent of the panel,
    // from 0.35 to 0.65.
    infoHeaderArea->rectTransform()->anchorMin.x = 0.35f;
    infoHeaderArea->rectTransform()->anchorMax.x = 0.65f;
    infoPanel->headerText = makeText("HeaderText", infoHeaderArea->transform(), "", Style::bodySize, ink(), true,
                                     engine::TextAnchor::MiddleCenter);
    engine::GameObject* rows = nullptr;
    engine::ScrollRect* rowsScroll = makeVerticalScroll("Rows", info->transform(), rows, 4, Style::gap);
    // Lowers the top of the list so that rows scroll beneath the header's strip without running
    // through it.
    rowsScroll->rectTransform()->setOffsetMax({0, -72});
    infoPanel->contentArea = rows->transform();
    engine::GameObject* border = child("Border", rows->transform());
    // The border is a child of the same column as the rows, so it needs a layout height; 0 keeps
    // it from adding one, though the column's spacing still applies to it.
    prefer(border, 0);
    infoPanel->border = border->transform();
    info->setActive(false);

    engine::GameObject* grammar = child("GrammarPanel", data->transform());
    Style::stretch(grammar->rectTransform(), Style::margin / 2);
    auto* grammarPanel = grammar->addComponent<GrammarTipsComponent>();
    // The templates are looked up while the scene is being built, so they have to be registered by
    // then.
    grammarPanel->lessonTip = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/Lessons/LessonTip");
    grammarPanel->lessonVideoContainer = engine::Resources::load<engine::GameObject>(grammarVideoContainerTemplate);
    grammarPanel->lessonVideo = engine::Resources::load<engine::GameObject>(lessonTipVideoPlayerTemplate);
    engine::GameObject* tipContent = nullptr;
    // The scroll view needs no further setting, so the returned pointer is dropped and only its
    // content is kept, as the place for the tips.
    makeVerticalScroll("Tips", grammar->transform(), tipContent, Style::gap, 0);
    grammarPanel->contentArea = tipContent->transform();
    // Both detail panels cover the same area and start hidden, so whichever is shown has the area
    // to itself as long as the other stays off.
    grammar->setActive(false);

    panels->infoPanel = infoPanel;
    panels->grammarPanel = grammarPanel;
    flow->carouselDataPanel = panels;
}

// Builds the screen on which a lesson offers its two ways in. The parts are bands at fixed
// distances: picture 48 to 428, title 452 to 524, description 536 to 686, buttons from 710. A
// longer description therefore does not push the buttons down.
void buildFeatureScreen(engine::GameObject* screen, FSMLearningJourneyComponent* flow) {
    engine::GameObject* panelObject = child("LessonFeatureSelectPanel", screen->transform());
    Style::stretch(panelObject->rectTransform());
    auto* panel = panelObject->addComponent<LessonFeaturesComponent>();

    engine::GameObject* pictureBG = child("PictureBG", panelObject->transform());
    topBand(pictureBG->rectTransform(), 48, 380, Style::margin);
    auto* pictureBGImage = roundedImage(pictureBG, colour(&ColourDataDefs::altLessonSelector));
    panel->featureBGItems = {pictureBGImage};
    engine::GameObject* picture = child("LessonPicture", pictureBG->transform());
    Style::stretch(picture->rectTransform(), Style::margin);
    auto* icon = picture->addComponent<LessonResultsIconComponent>();
    // The placeholder is made before the icon and the photo, so it lies beneath both.
    engine::GameObject* picturePlaceholder = makePlaceholder(picture->transform(), 0xE80C, 140);
    engine::GameObject* spriteObject = child("Icon", picture->transform());
    Style::stretch(spriteObject->rectTransform());
    auto* sprite = spriteObject->addComponent<engine::Image>();
    sprite->preserveAspect = true;
    spriteObject->addComponent<ShowOnlyWithSprite>()->placeholder = picturePlaceholder;
    icon->lessonSprite = sprite;
    engine::GameObject* textureHolder = child("PhotoContainer", picture->transform());
    Style::stretch(textureHolder->rectTransform());
    textureHolder->addComponent<engine::RectMask2D>();
    engine::GameObject* textureObject = child("Photo", textureHolder->transform());
    Style::stretch(textureObject->rectTransform());
    icon->lessonTexture = textureObject->addComponent<engine::RawImage>();
    icon->lessonTextureRatioFitter = textureObject->addComponent<engine::AspectRatioFitter>();
    icon->lessonTextureContainer = textureHolder;
    // The photo's container lies over the icon, so it stays off until there is a photo to show.
    // Switching the container rather than the photo takes the mask along.
    textureHolder->setActive(false);
    panel->lessonIconComponent = icon;

    TextComponent* title = makeText("LessonTitle", panelObject->transform(), "", Style::titleSize + 4, ink(), true,
                                    engine::TextAnchor::MiddleCenter);
    topBand(title->rectTransform(), 452, 72, Style::margin);
    panel->lessonTitle = title;
    TextComponent* description = makeText("LessonDescription", panelObject->transform(), "", Style::bodySize, quiet(), false,
                                          engine::TextAnchor::UpperCenter);
    topBand(description->rectTransform(), 536, 150, Style::margin);
    panel->lessonDescription = description;

    engine::GameObject* buttons = child("Buttons", panelObject->transform());
    topBand(buttons->rectTransform(), 710, 2 * Style::touchTarget + Style::gap, Style::margin * 2);
    auto* column = makeColumn(buttons, Style::gap);
    // The band is two touch targets and one gap high, so with expansion each of the two buttons
    // comes out at exactly one touch target.
    column->childForceExpandHeight = true;
    auto makeFeatureButton = [&](const std::string& name) {
        engine::GameObject* object = child(name, buttons->transform());
        prefer(object, Style::touchTarget);
        // A white fill leaves a sprite's own colours unchanged when the two are multiplied. The
        // look can thus be changed by swapping the sprite alone, which is what the two button
        // sprites below are for.
        roundedImage(object, white());
        auto* button = object->addComponent<engine::Button>();
        makeText("Label", object->transform(), "", Style::bodySize, white(), true, engine::TextAnchor::MiddleCenter);
        return button;
    };
    panel->lessonButton = makeFeatureButton("LessonButton");
    panel->flashCardsButton = makeFeatureButton("FlashCardsButton");
    panel->primaryButtonSprite = Style::roundedSprite();
    panel->secondaryButtonSprite = tintedRoundedSprite(blue());
    // One reference serves both callbacks; each closure copies it, so neither depends on this
    // local variable after the function has returned.
    engine::Ref<LessonFeaturesComponent> ref(panel);
    panel->lessonButton->onClick.bind([ref] {
        if (ref) ref->onLessonSelect();
    });
    panel->flashCardsButton->onClick.bind([ref] {
        if (ref) ref->onFlashCardsSelect();
    });
    flow->lessonFeatureSelectPanel = panel;
}

// Puts a finished dialog under the canvas, labels its buttons and hides it. Either kind of
// controller is accepted: the standard one has its OK button labelled, the option one also its
// cancel button, and a dialog with neither is just attached and hidden.
engine::GameObject* dialogUnder(engine::Transform* canvas, engine::GameObject* dialog, const std::string& okText) {
    // Passing false keeps the dialog's local layout, so it is placed relative to the canvas and
    // does not hold on to its former position in the world.
    dialog->transform()->setParent(canvas, false);
    if (auto* standard = dialog->getComponent<PopUpDialogControllerStandard>()) popup::setLabel(standard->uiOKButton, okText);
    if (auto* option = dialog->getComponent<PopUpDialogControllerOption>()) {
        popup::setLabel(option->uiOKButton, okText);
        popup::setLabel(option->uiCancelButton, text("cancel"));
    }
    dialog->setActive(false);
    return dialog;
}

// Builds the full-screen panel shown while something loads, with a heading, a progress bar and a
// cancel button. The button passes the tap to the panel's own component, not directly to the flow.
void buildLoadingPanel(engine::Transform* canvas, FSMLearningJourneyComponent* flow) {
    engine::Image* backdrop = Style::makeBackdrop("LoadingPanel", canvas, blue());
    engine::GameObject* panel = backdrop->gameObject();
    auto* loading = panel->addComponent<LoadingPanelComponent>();
    TextComponent* header = makeText("Header", panel->transform(), text("LChallenge46LoadingHeader"), Style::titleSize,
                                     white(), true, engine::TextAnchor::MiddleCenter);
    topBand(header->rectTransform(), 480, 80, Style::margin);
    loading->headerTexts = {header};
    engine::GameObject* barHolder = child("Bars", panel->transform());
    topBand(barHolder->rectTransform(), 600, 24, Style::margin * 3);
    engine::GameObject* track = child("Track", barHolder->transform());
    Style::stretch(track->rectTransform());
    // The track is only 24 units high, so its corners are scaled down fourfold to suit.
    roundedImage(track, engine::Color{1, 1, 1, 0.3f})->pixelsPerUnitMultiplier = 4;
    engine::GameObject* fillObject = child("Fill", track->transform());
    Style::stretch(fillObject->rectTransform());
    auto* fill = fillObject->addComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    // A filled image shows the given share of its width, from 0 to 1: 0.25 would draw the left or
    // right quarter of the track. It starts empty, so no progress shows before the first update.
    fill->fillAmount = 0;
    fill->color = white();
    auto* bar = track->addComponent<LoadingBarComponent>();
    bar->fill = fill;
    loading->loadingBarComponents = {bar};
    engine::Button* cancel = Style::makeButton("CancelButton", panel->transform(), text("cancel"), white(), blue());
    Style::place(cancel->rectTransform(), {0.5f, 0}, {0, 220}, {320, Style::touchTarget});
    engine::Ref<LoadingPanelComponent> ref(loading);
    cancel->onClick.bind([ref] {
        if (ref) ref->onCancel();
    });
    panel->setActive(false);
    flow->loadingPanel = panel;
}

// Puts the scene together from the bottom layer up. The flow component comes first because the
// other builders write into it, and the canvas before everything that hangs on it. Later children
// cover earlier ones, so the calls follow the intended layers: background, screens, fixed bars,
// dialogs and finally the loading panel.
void buildScene() {
    engine::GameObject* flowObject = engine::GameObject::create("FSMController");
    auto* flow = flowObject->addComponent<FSMLearningJourneyComponent>();
    flow->languagesDownloadComponent = flowObject->addComponent<LanguagesDownloadComponent>();
    flow->analyticsComponent = flowObject->addComponent<MixpanelAnalyticsComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();
    flowObject->addComponent<UserDownloadComponent>();
    flow->videoPlayer = flowObject->addComponent<VideoPlayerComponent>();

    engine::GameObject* audioObject = engine::GameObject::create("AudioSource");
    auto* source = audioObject->addComponent<engine::AudioSource>();
    // The source is shared by whatever the flow plays, so it must stay silent until it is told to
    // start.
    source->playOnAwake = false;
    audioObject->addComponent<AudioDownloadComponent>();
    flow->audioSource = source;

    engine::GameObject* canvasObject = buildCanvas();
    engine::Transform* canvas = canvasObject->transform();
    flow->uiCanvas = canvasObject->getComponent<engine::Canvas>();
    flow->UICanvasObject = canvasObject;
    Style::makeBackdrop("Background", canvas, colour(&ColourDataDefs::appBGWhite));

    engine::GameObject* screensObject = child("Screens", canvas);
    Style::stretch(screensObject->rectTransform());
    // The screens' area ends where the footer begins and starts below the header, so screens need
    // to allow only for the side panel and not for the two bars.
    screensObject->rectTransform()->setOffsetMin({0, footerHeight});
    screensObject->rectTransform()->setOffsetMax({0, -headerHeight});
    // Screens out of view are still active and lie beside this area; the mask is what keeps them
    // from being drawn there, also during a slide.
    screensObject->addComponent<engine::RectMask2D>();
    auto* screens = screensObject->addComponent<ScreenControllerComponent>();
    // Elements of a braced list are evaluated from left to right, so the controller's list is sure
    // to hold category, lessons, words and features in this order. Plain function arguments would
    // give no such guarantee. The category screen passes 0, as it leaves no room for a side panel.
    Screens built{screenArea("CategoryScreen", screensObject->transform(), 0, screens),
                  screenArea("LessonScreen", screensObject->transform(), sidePanelHeight, screens),
                  screenArea("LearnWordsScreen", screensObject->transform(), sidePanelHeight, screens),
                  screenArea("FeatureScreen", screensObject->transform(), sidePanelHeight, screens)};
    flow->screenController = screens;
    buildCategoryScreen(built.category, canvas, flow);
    buildLessonScreen(built.lessons, flow);
    buildWordsScreen(built.words, flow);
    buildFeatureScreen(built.feature, flow);
    // The screens are parts of one canvas and have none of their own, so these fields stay empty
    // and code that uses them has to allow for that.
    flow->categorySelectCanvas = {};
    flow->lessonSelectCanvas = {};

    // Added to the canvas after the screens, so the panel lies over the strip that their bodies
    // leave free.
    buildSidePanel(canvas, flow);
    buildHeader(canvas, flow);
    buildFooter(canvas, flow);

    engine::GameObject* stats = child("SidePanelStats", canvas);
    // The holder is inactive, so the statistics panel inside exists and can be filled by the flow
    // without being drawn.
    stats->setActive(false);
    flow->sidePanelStats = social::makeStatsPanel("Stats", stats->transform(), true);

    // The component stays active so that it fetches the learner's tasks; its list stays hidden, as
    // the category screen shows the tasks as banners.
    engine::GameObject* tasks = child("UserAssignments", canvas);
    auto* assignments = tasks->addComponent<UserAssignmentComponent>();
    engine::GameObject* taskList = child("TaskList", tasks->transform());
    taskList->setActive(false);
    // The component is given the hidden list, not its own object: the list can stay out of sight
    // while the component goes on running.
    assignments->scroll = taskList;
    flow->userAssignmentComponent = assignments;
    // The trigger sits on the flow's object and watches the component from there, so the two do
    // not need to know of each other.
    flowObject->addComponent<JourneyTaskBannerTrigger>()->assignments = assignments;

    // The dialogs are made after the screens and bars and so lie above them. Their button texts
    // are read now, while the scene is built. Only this first one offers a choice and has a cancel
    // button; the other two are simple messages.
    flow->categoryOptionPopUp = dialogUnder(canvas, buildOptionPopUpDialog("CategoryOptionPopUp"), text("ok"));
    flow->categoryOfflinePopUp = dialogUnder(canvas, buildStandardPopUpDialog("CategoryOfflinePopUp"), text("ok"));
    flow->lockedChallengePopUp = dialogUnder(canvas, buildStandardPopUpDialog("LockedChallengePopUp"), text("ok"));
    flow->standaloneVideoPlayer = MediaTemplates::makeVideoPanel(canvas);
    // Built last so that, when shown, it covers the dialogs and the video panel too.
    buildLoadingPanel(canvas, flow);
}

}  // namespace

void registerJourneyScenes() {
    // The templates are registered before the scene, because building the scene loads some of them
    // by name. Registering only stores the builder: no object of the scene exists until the scene
    // manager runs it.
    registerJourneyTemplates();
    engine::SceneManager::registerScene("Scene_LearningJourney", buildScene);
}
