/*
 * Runs the lesson list of one category: it fills the side panel, builds lesson tiles under group
 * headers that collapse them, and hands a chosen lesson to the controller. awake prepares panels
 * and listeners; start then sizes the grid and either builds the tiles at once or, for a custom
 * category, first downloads the lessons while a blocker shows a message. The controller's model
 * holds the widgets and the selected category, while the group lists kept here serve collapsing
 * and teardown. The photo and lesson-download callbacks check a shared alive flag, which destroy
 * clears before it removes tiles, headers and listeners.
 */
#include "app/flows/journey/FSMLearningJourneyStateLessonSelect.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/journey/LessonOptionComponent.h"
#include "app/flows/journey/LessonSelectCategoryIcon.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/ui/LayoutAspectRatio.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using journey::setShown;
using TovikLibs::Generic::EventsDispatcher;
using States = FSMLearningJourneyEnumStates;
using State = FSMLearningJourneyStateLessonSelect;

namespace {
// Matches case-sensitively against either title, so a lesson with a translated title is still
// recognised through sourceTitle. The word may sit anywhere: "Punctuation L" is found in
// "Punctuation Lesson 2" but not in "Punctuation 2".
bool titled(const LessonDataModel& lesson, const std::string& word) {
    return lesson.title.find(word) != std::string::npos || lesson.sourceTitle.find(word) != std::string::npos;
}

// Sets the text at once, then gives both wordings to a converter on the same object. An existing
// converter is reused, so binding a label twice does not leave two on it. A null label is ignored,
// which lets callers pass optional widgets unchecked.
void bindDataText(engine::Text* label, const std::string& text, const std::string& source,
                  const std::shared_ptr<EventsDispatcher>& dispatcher) {
    if (!label) return;
    label->setText(text);
    auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->text = label;
    converter->init(dispatcher, text, source);
}

// Makes the photo twice as wide as its parent and lets the fitter derive the height. The anchors
// span -0.5 to 1.5 of the parent's width, so in a parent 300 wide the photo is 600 wide, and an
// 800 by 600 texture gives a ratio of 1.333 and a height of 450. A texture height of zero is
// turned away first because it is the divisor.
void fitPhoto(engine::RawImage* photo, const std::shared_ptr<engine::Texture>& texture) {
    if (!photo || !texture || texture->height() <= 0) return;
    if (auto* fitter = photo->gameObject()->getComponent<engine::AspectRatioFitter>()) {
        fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
        fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    }
    if (auto* rect = photo->rectTransform()) {
        rect->anchorMin = {-0.5f, 0.5f};
        rect->anchorMax = {1.5f, 0.5f};
        // With both offsets at zero the width comes from the anchors alone; leftover offsets would
        // widen or shrink the photo.
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        rect->anchoredPosition = {0.5f, 0.5f};
    }
}

// Gives no colour when the sprite or its texture is absent or the point lies beyond the texture,
// so a caller can keep the colour it has. A 64 by 64 texture sampled at 100, 100 gives none.
// Coordinates must be zero or more.
std::optional<engine::Color> samplePixel(const std::shared_ptr<engine::Sprite>& sprite, int32_t x, int32_t y) {
    if (!sprite || !sprite->texture()) return std::nullopt;
    const auto& texture = *sprite->texture();
    if (x >= texture.width() || y >= texture.height()) return std::nullopt;
    engine::Color c = texture.getPixel(x, y);
    // Alpha is forced to opaque, so a see-through pixel in the picture cannot make the tinted
    // panel transparent.
    c.a = 1;
    return c;
}

// Holds text IDs, not display text: both go through journey::text. The header wording is what the
// label first shows; the english one is the label's source wording and also the key by which a
// header press finds its group.
struct GroupTexts {
    const char* header;
    const char* english;
};
constexpr GroupTexts kVocabulary{"categoryHeaderVocabulary", "categoryHeaderVocabularyUnlocalised"};
constexpr GroupTexts kGrammar{"categoryHeaderGrammar", "categoryHeaderGrammarUnlocalised"};
constexpr GroupTexts kIdioms{"categoryHeaderIdioms", "categoryHeaderIdiomsUnlocalised"};
constexpr GroupTexts kReading{"categoryHeaderReading", "categoryHeaderReadingUnlocalised"};
constexpr GroupTexts kPunctuation{"categoryHeaderPunctuation", "categoryHeaderPunctuationUnlocalised"};
}  // namespace

void State::_setSourceTextComponent(engine::Text* text, const std::string& id,
                                    const std::vector<SourceReplaceModel>* replace) {
    _controller->_setSourceTextComponent(text, id, replace);
}

// Sets up what does not depend on the lesson tiles: canvases, side picture, buttons, a remembered
// lesson and the titles. It must run before start, which branches on the _isCustomLesson value
// decided here.
void State::awake() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    for (auto& object : m.categorySelectCanvas) setShown(object, false);
    for (auto& object : m.lessonSelectCanvas) setShown(object, true);
    setShown(m.lessonSelectSidePanel, true);

    const auto& category = m.selectedCategory();
    // The category photo is for students outside the primary UI, and then only if the category has
    // a photo URL. Every other case gets the category icon.
    if (!user.userIsStudent() || user.isPrimaryUI()) {
        _setSideIcon();
    } else {
        setShown(m.lessonSelectSidePanelIcon, false);
        if (!category || category->categoryPhotoURL.empty()) {
            _setSideIcon();
        } else {
            auto photo = m.lessonSelectSidePanelPhoto;
            CacheManager::instance().getImageFromCache(
                category->categoryPhotoURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                CacheManager::getFileNamefromURL(category->categoryPhotoURL),
                [this, alive = _alive, photo](std::shared_ptr<engine::Texture> texture) {
                    // The image may arrive after this state is torn down, so the callback reads
                    // its own copy of the flag before touching any member.
                    if (!*alive || !photo) return;
                    if (engine::Transform* frame = photo->transform()->parent()) frame->gameObject()->setActive(true);
                    photo->texture = texture;
                    // The photo's frame was switched on just above; _setSideIcon switches it off
                    // again and brings back the icon, so a failed load leaves no blank frame.
                    if (!texture) {
                        _setSideIcon();
                        return;
                    }
                    fitPhoto(photo.get(), texture);
                });
        }
    }
    // Without a category this is false, so start takes the plain path, where _populateLessons
    // returns early.
    _isCustomLesson = category && category->isCustomLesson;

    for (auto* button : {m.lessonSelectBackButton.get(), m.lessonSelectSideBackButton.get()}) {
        if (!button) continue;
        // destroy leaves the listeners on these buttons in place, so they are cleared here;
        // otherwise one from an earlier visit would fire along with the new one.
        button->onClick.removeAllListeners();
        button->onClick.addListener(_guard([this] { _onBack(HeaderBarBackButtonEvent()); }));
    }
    // This button's other listeners are kept, so the handle is stored to let destroy remove just
    // this one.
    if (m.gameButton) _gamesListener = m.gameButton->onClick.addListener(_guard([this] { _onGamesZone(); }));
    if (auto* icon = m.lessonCategoryIcon.get()) icon->Setup(m.eventsDispatcher());

    // A lesson ID already in the user data is passed to the controller without waiting for a tap,
    // provided the lesson can still be found in its category.
    if (user.selectedLessonID) {
        auto lesson = content.getLessonByID(journey::orEmpty(user.selectedCategoryID), *user.selectedLessonID,
                                            user.selectedLessonIsCustom);
        if (lesson) {
            // Still alive after the change: the remaining steps only set widgets of this screen.
            auto alive = _alive;
            _controller->onLessonSelect(lesson, !user.selectedLessonIsCustom);
            (void)alive;
        }
    }

    auto shownCategory = content.getCategoryByID(journey::orEmpty(user.selectedCategoryID), user.selectedLessonIsCustom);
    for (auto& title : m.lessonTitles) {
        if (!title || !shownCategory) continue;
        title->setText(shownCategory->categoryName);
        // Only labels that already carry a converter are bound to both wordings; the others keep
        // the plain name set above.
        if (title->gameObject()->getComponent<SourceTextConverter>()) {
            bindDataText(title.get(), shownCategory->categoryName, shownCategory->sourceCategoryName, m.eventsDispatcher());
        }
    }
    // A missing category counts as one that allows games, so the button is shown.
    if (category && category->excludeGames) {
        setShown(m.gameZoneButton, false);
    } else {
        setShown(m.gameZoneButton, true);
        if (m.gameZoneHeader) m.gameZoneHeader->setText(journey::text("GZTitle"));
        if (m.gameZoneBody) m.gameZoneBody->setText(journey::text("gameDescription"));
        _setSourceTextComponent(m.gameZoneHeader.get(), "GZTitle");
        _setSourceTextComponent(m.gameZoneBody.get(), "gameDescription");
    }
    m.viewedLessonSelect = true;
}

// Switches the side panel from photo to icon, both as the normal look and as the fallback when a
// photo cannot be loaded. It hides the photo's parent frame rather than the photo itself. The
// background takes its colour from one pixel of the icon and keeps its present colour when that
// pixel cannot be read.
void State::_setSideIcon() {
    auto& m = _controller->model();
    setShown(m.lessonSelectSidePanelIcon, true);
    if (m.lessonSelectSidePanelPhoto) {
        if (engine::Transform* frame = m.lessonSelectSidePanelPhoto->transform()->parent()) frame->gameObject()->setActive(false);
    }
    const std::string categoryID = m.selectedCategory() ? m.selectedCategory()->categoryID : "";
    auto sprite = LanguageDataManager::instance().getCategorySpriteLocation(categoryID);
    if (m.lessonSelectSidePanelIcon) m.lessonSelectSidePanelIcon->sprite = sprite;
    if (auto colour = samplePixel(sprite, 100, 100)) {
        if (m.lessonSelectSidePanelBG) m.lessonSelectSidePanelBG->color = *colour;
    }
}

// Lessons of an ordinary category are already in the model, so their tiles are built before the
// screen is shown. Custom lessons are only requested here; their tiles are built from the download
// callback.
void State::start() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    if (user.institutionIsAdultEducation()) {
        if (m.lessonInfoPanelButton) m.lessonInfoPanelButton->gameObject()->setActive(false);
        if (auto& pullDown = m.lessonPullDown()) {
            if (auto* rect = pullDown->rectTransform()) rect->anchorMax = {1, 1};
            if (engine::Transform* area = pullDown->transform()->find("PullDownArea")) area->gameObject()->setActive(false);
        }
    }
    if (auto* footer = m.footerBarComponent().get()) footer->showFooterBar(true);
    _initGrid();
    if (_isCustomLesson) {
        _downloadCustomLessons();
    } else {
        _populateLessons();
    }
    // This does not wait for a custom download: the loading panel goes at once, and the blocker's
    // message stands in for the tiles until the reply comes.
    _showScreen();
    const auto languageID = user.journeyLanguageID();
    // All of these conditions must hold, or the button is left as it was. destroy hides it again
    // for students.
    if (user.userIsStudent() && !content.sourceIsTarget(languageID) && content.isEAL(languageID) && m.translateButton()) {
        if (auto* rect = m.translateButton()->rectTransform()) {
            rect->anchorMin = {0.828f, 0.55f};
            rect->anchorMax = {1.002f, 0.65f};
        }
        m.translateButton()->setActive(true);
    }
    // The bar is detached as well as hidden, so the scroll rect no longer refers to it.
    if (m.lessonScrollRect) m.lessonScrollRect->verticalScrollbar = nullptr;
    setShown(m.lessonVerticalScrollBar, false);
}

void State::update() {
    // Polled so that the device's back key takes the same path as the on-screen back buttons.
    if (engine::Input::backKeyDown()) _onBack(HeaderBarBackButtonEvent());
}

// Sizes square cells so that two of them and one gap fill the panel's width. With a width of 1000
// and a spacing of 20 the side is (0.5 - 0.01) * 1000 = 490, and 490 + 20 + 490 is 1000 again. The
// grid's padding is not part of the sum.
void State::_initGrid() {
    auto& panel = _controller->model().challengeSelectLessonPanel();
    if (!panel) return;
    auto* grid = panel->getComponent<engine::GridLayoutGroup>();
    auto* rect = panel->rectTransform();
    if (!grid || !rect) return;
    const float width = rect->rect().width;
    // The width is a divisor below, so a panel that has no size yet keeps the cell size it has.
    if (width <= 0) return;
    const float side = (0.5f - grid->spacing.x * 0.5f / width) * width;
    grid->cellSize = {side, side};
}

void State::_showScreen() {
    auto& m = _controller->model();
    // The screen is switched before the loading panel is hidden, so the panel still covers the
    // change.
    if (auto* screens = m.screenController().get()) screens->GoToScreen(1);
    setShown(m.loadingPanel(), false);
}

// Only answers whether a category gets group headers; it builds nothing. Lessons of the two
// categories named here are still sorted into groups, but their tiles follow one another without
// headings.
bool State::_populateLessonHeaders(const std::string& categoryID) {
    return categoryID != "ALPHABET_BEGINNER" && categoryID != "HW_WORDS_BEGINNER";
}

// A category with "Punctuation" in either name claims all of its lessons, whatever their titles;
// otherwise the lesson's own title decides. _populateLessons asks this first, so no lesson of such
// a category reaches another group.
bool State::_isPunctuationLesson(const LessonDataModel& lesson) const {
    const auto& category = _controller->model().selectedCategory();
    if (category && (category->categoryName.find("Punctuation") != std::string::npos ||
                     category->sourceCategoryName.find("Punctuation") != std::string::npos)) {
        return true;
    }
    return titled(lesson, "Punctuation L");
}

bool State::_isReadingLesson(const LessonDataModel& lesson) { return titled(lesson, "Reading L"); }
bool State::_isIdiomLesson(const LessonDataModel& lesson) { return titled(lesson, "Idiom"); }
// The flag and the title must agree. A flagged lesson with neither "Grammar" nor "Fluency" in its
// titles lands among the vocabulary lessons unless an earlier test claims it.
bool State::_isGrammarLesson(const LessonDataModel& lesson) { return lesson.isGrammarLesson && titled(lesson, "Grammar"); }
bool State::_isFluencyBoostLesson(const LessonDataModel& lesson) {
    return lesson.isGrammarLesson && titled(lesson, "Fluency");
}

// Sorts the lessons into five groups, then builds group after group, each header ahead of its
// tiles. The custom download also ends here, possibly much later than start, hence the check that
// lesson selection is still the current state.
void State::_populateLessons() {
    if (_controller->stateCurrent() != States::LessonSelect) return;
    auto& m = _controller->model();
    const auto& category = m.selectedCategory();
    if (!category || !category->lessons) return;
    const bool withHeaders = _populateLessonHeaders(category->categoryID);
    for (const auto& [lessonID, lesson] : *category->lessons) {
        if (!lesson) continue;
        // The tile does not exist yet, so the full list and the group each receive a copy with an
        // empty option, filled in further down.
        LessonOption option{nullptr, lesson};
        lessons.push_back(option);
        // The first match wins, so the order of these tests matters: "Reading Lesson 2: Idioms"
        // goes to reading, not to idioms. Whatever matches none of them is vocabulary.
        if (_isPunctuationLesson(*lesson)) {
            punctuationLessons.push_back(option);
        } else if (_isReadingLesson(*lesson)) {
            readingLessons.push_back(option);
        } else if (_isIdiomLesson(*lesson)) {
            idiomLessons.push_back(option);
        } else if (_isGrammarLesson(*lesson) || _isFluencyBoostLesson(*lesson)) {
            grammarLessons.push_back(option);
        } else {
            vocabLessons.push_back(option);
        }
    }
    const std::pair<std::vector<LessonOption>*, GroupTexts> groups[] = {
        {&vocabLessons, kVocabulary}, {&grammarLessons, kGrammar}, {&idiomLessons, kIdioms},
        {&readingLessons, kReading},  {&punctuationLessons, kPunctuation}};
    for (const auto& [group, texts] : groups) {
        for (size_t i = 0; i < group->size(); ++i) {
            // Reached only for a group that has a lesson, so an empty group gets no header.
            if (i == 0 && withHeaders) _populateLessonHeader(journey::text(texts.header), journey::text(texts.english));
            LessonOption& option = (*group)[i];
            option.option = _populateLesson(static_cast<int32_t>(i), option);
            // The full list holds its own copies, so the new tile has to be written there too; the
            // shared model pointer tells which entry belongs to it.
            for (auto& all : lessons) {
                if (all.model == option.model) all.option = option.option;
            }
        }
    }
    _resetContentFitting();
}

// Adds the refresh component only when none is present, so repeated calls do not stack several on
// the contents object.
void State::_resetContentFitting() {
    auto& contents = _controller->model().lessonSelectContents;
    if (contents && !contents->gameObject()->getComponent<ContentSizeRefresh>()) {
        contents->gameObject()->addComponent<ContentSizeRefresh>();
    }
}

// Builds one header, records it so that destroy can remove it, and wires its press. The press
// handler receives engTitle, not the displayed title, because that is the text by which the group
// is found.
void State::_populateLessonHeader(const std::string& headerTitle, const std::string& engTitle) {
    auto& m = _controller->model();
    auto headerTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/Layout/Category Header");
    if (!headerTemplate || !m.lessonSelectContents) return;
    engine::GameObject* header = engine::instantiate(headerTemplate.get(), m.lessonSelectContents.get(), false);
    headers.emplace_back(headerTitle, header);
    if (auto* label = header->getComponentInChildren<engine::Text>(true)) {
        bindDataText(label, headerTitle, engTitle, m.eventsDispatcher());
    }
    if (auto* button = header->getComponentInChildren<engine::Button>(true)) {
        button->onClick.addListener(_guard([this, engTitle] { _onLessonHeaderSelect(engTitle); }));
    }
}

// Compares against the same looked-up texts that _populateLessons handed to the headers, so both
// places must go on using the same IDs. Text that matches none of the four tests selects
// vocabulary, the starting value.
void State::_onLessonHeaderSelect(const std::string& headerTitle) {
    std::vector<LessonOption>* group = &vocabLessons;
    if (headerTitle == journey::text(kGrammar.english)) {
        group = &grammarLessons;
    } else if (headerTitle == journey::text(kIdioms.english)) {
        group = &idiomLessons;
    } else if (headerTitle == journey::text(kReading.english)) {
        group = &readingLessons;
    } else if (headerTitle == journey::text(kPunctuation.english)) {
        group = &punctuationLessons;
    }
    for (auto& option : *group) {
        if (!option.option) continue;
        // Each tile flips from its own state. A group with one tile open and one collapsed
        // therefore swaps them instead of lining them up.
        if (auto* tile = option.option->getComponent<LessonButton>()) tile->setCollapsed(!tile->Collapsed());
    }
    _resetContentFitting();
}

// Returns null when the template, the parent or the model is absent, and the bare object when it
// carries no LessonButton. Code that walks the options therefore tests both the tile and its
// component.
engine::GameObject* State::_populateLesson(int32_t /*i*/, LessonOption& lesson) {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto tileTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/Layout/Lesson Button");
    if (!tileTemplate || !m.lessonSelectContents || !lesson.model) return nullptr;
    engine::GameObject* tileObject = engine::instantiate(tileTemplate.get(), m.lessonSelectContents.get(), false);
    auto* tile = tileObject->getComponent<LessonButton>();
    if (!tile) return tileObject;
    const LessonDataModel& data = *lesson.model;
    // The photo look needs a photo as well as the right institution or UI; otherwise the tile gets
    // the lesson icon, even where a photo exists.
    const bool photoLook = (user.institutionIsAdultEducation() || user.isSecondaryUI()) && !data.lessonPhoto.empty();
    const std::string categoryID = m.selectedCategory() ? m.selectedCategory()->categoryID : "";
    // Progress is all or nothing here: a lesson begun but not completed still shows 0.
    const float progress = user.isLessonComplete(categoryID, data.lessonID) ? 1.0f : 0.0f;
    // The press handler keeps its own shared pointer, so it does not depend on the option lists,
    // which destroy clears.
    auto lessonData = lesson.model;
    tile->SetupLesson(_guard([this, lessonData] { _onLessonSelect(LessonOptionSelectEvent(lessonData)); }), data.title,
                      data.description, photoLook ? data.lessonPhoto : data.lessonIcon, data.lessonID, photoLook,
                      progress);
    bindDataText(tile->titleText.get(), data.title, data.sourceTitle, m.eventsDispatcher());
    bindDataText(tile->descriptionText.get(), data.description, data.sourceDescription, m.eventsDispatcher());
    return tileObject;
}

// Reports the choice, starts fetching a custom lesson's media, and hands the lesson over last, so
// the downloads are requested and the picture is recorded before the controller acts on it.
void State::_onLessonSelect(const LessonOptionSelectEvent& eventData) {
    auto& m = _controller->model();
    if (!eventData.lessonData) return;
    const std::string categoryID = m.selectedCategory() ? m.selectedCategory()->categoryID : "";
    if (auto* analytics = m.analyticsComponent().get()) {
        analytics->onLJLessonSelect(UserDataManager::instance().journeyLanguageID(), categoryID,
                                    eventData.lessonData->lessonID);
    }
    if (_isCustomLesson) {
        const auto& lesson = eventData.lessonData;
        // The download calls take a map, so the lesson is wrapped in a map of its own; passing the
        // category's map would request media for the whole custom list. With null callbacks,
        // nothing here waits for the files.
        auto single = std::make_shared<LessonDataMap>();
        (*single)[lesson->lessonID] = lesson;
        if (auto* client = m.languagesDownloadComponent().get()) {
            client->startWordIconsDownload(single, nullptr, nullptr);
            client->startWordAudioDownload(single, nullptr, nullptr, false);
        }
        // The icon takes precedence over the photo. A lesson with neither leaves both model fields
        // as they were.
        if (!lesson->lessonIcon.empty()) {
            m.lastCustomLessonIcon = lesson->lessonIcon;
        } else if (!lesson->lessonPhoto.empty()) {
            m.lastCustomLessonPhoto = lesson->lessonPhoto;
        }
    }
    _controller->onLessonSelect(eventData.lessonData, false);
}

// More than one completed lesson is needed: a count of 1 keeps the games locked and 2 opens them.
// No selected category counts as locked.
bool State::_canAccessGames() const {
    const auto& category = _controller->model().selectedCategory();
    return category && UserDataManager::instance().getLessonsCompleteCount(category->categoryID, true) > 1;
}

void State::_onGamesZone() {
    auto& m = _controller->model();
    const bool canAccess = _canAccessGames();
    const std::string categoryID = m.selectedCategory() ? m.selectedCategory()->categoryID : "";
    // Logged ahead of the branch, so refused attempts are recorded too, with canAccess telling the
    // two apart.
    if (auto* analytics = m.analyticsComponent().get()) {
        analytics->onLJChallengeSelect(UserDataManager::instance().journeyLanguageID(), categoryID, "GameZone", canAccess);
    }
    if (canAccess) {
        // Written before the state change, so the chosen exit is already in the model when Outro
        // takes over.
        m.selectedExit = FSMLearningJourneyModel::LearningJourneyExits::gamezone;
        _controller->stateChange(States::Outro);
        return;
    }
    setShown(m.lockedChallengePopUp, true);
    _onLockedChallengeSelect();
}

// Fills the pop-up and registers for its button press. The press handler undoes the registration,
// or destroy does if the pop-up is left open. All three places build the callback from the same
// object, method and name, so keep them in step.
void State::_onLockedChallengeSelect() {
    auto& popUp = _controller->model().lockedChallengePopUp;
    auto* dialog = popUp ? popUp->getComponentInChildren<PopUpDialogControllerStandard>(true) : nullptr;
    if (!dialog) return;
    dialog->setText(journey::text("LJLessonLocked"), journey::text("LJCategoryChallengeLockedBody"));
    journey::listen(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
        this, &State::_onLockedChallengePopUpButtonPress, "_onLockedChallengePopUpButtonPress"));
}

void State::_onLockedChallengePopUpButtonPress(const PopUpDialogControllerStandard::PressEvent&) {
    auto& popUp = _controller->model().lockedChallengePopUp;
    if (!popUp) return;
    if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
        // The registration is dropped with each dismissal, so the next opening registers afresh
        // instead of adding a second one.
        journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
            this, &State::_onLockedChallengePopUpButtonPress, "_onLockedChallengePopUpButtonPress"));
    }
    popUp->setActive(false);
}

// The event's content is not used, so the back key and the plain buttons can pass a default one.
// The stored category ID is cleared before the change, so CategorySelect does not start with the
// old selection.
void State::_onBack(const HeaderBarBackButtonEvent&) {
    UserDataManager::instance().selectedCategoryID = std::nullopt;
    _controller->stateChange(States::CategorySelect);
}

// Takes down what this state built and registered. The alive flag is cleared first, so a late
// photo or lesson reply returns without touching the widgets removed below.
void State::destroy() {
    *_alive = false;
    auto& m = _controller->model();
    for (auto* group : {&lessons, &vocabLessons, &grammarLessons, &idiomLessons, &readingLessons, &punctuationLessons}) {
        for (auto& option : *group) {
            if (option.option) engine::destroy(option.option.get());
        }
        group->clear();
    }
    for (auto& [title, header] : headers) {
        if (header) engine::destroy(header.get());
    }
    headers.clear();
    if (auto& canvas = m.uiCanvasObject()) {
        // Covers the whole canvas, inactive objects included, and so reaches more than the labels
        // bound by this state.
        for (auto* converter : canvas->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
    }
    if (auto& panel = m.challengeSelectLessonPanel()) {
        for (engine::Transform* child : panel->transform()->children()) {
            // Only children that carry a LessonOptionComponent are removed; anything else in the
            // panel stays.
            if (child->gameObject()->getComponent<LessonOptionComponent>()) engine::destroy(child->gameObject());
        }
    }
    if (UserDataManager::instance().userIsStudent()) setShown(m.translateButton(), false);
    if (m.lessonDownloadBlocker) m.lessonDownloadBlocker->gameObject()->setActive(false);
    if (m.gameButton && _gamesListener) m.gameButton->onClick.removeListener(_gamesListener);
    // A locked pop-up left open must not call back into this state.
    if (auto& popUp = m.lockedChallengePopUp) {
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
            // The handler may not be registered now, for instance when the pop-up was never opened
            // or has already been dismissed. An invalid_argument from the removal is swallowed so
            // that teardown can finish.
            try {
                journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
                    this, &State::_onLockedChallengePopUpButtonPress, "_onLockedChallengePopUpButtonPress"));
            } catch (const std::invalid_argument&) {
            }
        }
    }
}

// ---- Custom lessons ----

void State::_setBlocker(const std::string& headerID, const std::string& bodyID) {
    auto* blocker = _controller->model().lessonDownloadBlocker.get();
    if (!blocker) return;
    blocker->gameObject()->setActive(true);
    // One panel serves progress, an empty list and both kinds of failure. Each call replaces the
    // previous message, so the latest outcome is the one on show.
    blocker->setText(journey::text(headerID), bodyID.empty() ? "" : journey::text(bodyID));
}

void State::_showDownloadingBlocker() { _setBlocker("LJDownloadingCustomLessons", ""); }

// Puts up the progress message before the request, so that any outcome can then replace it. A
// missing client is handled like a failed download; otherwise the screen would stay on the
// progress message.
void State::_downloadCustomLessons() {
    _showDownloadingBlocker();
    auto* client = _controller->model().languagesDownloadComponent().get();
    if (!client) {
        _onCustomLessonsError();
        return;
    }
    client->startCustomLessonsDownload(
        journey::orEmpty(UserDataManager::instance().journeyLanguageID()),
        [this, alive = _alive](const std::string& reply) {
            // The reply can come after this state has ended, so the copied flag is read before the
            // member call.
            if (*alive) _onCustomLessonsDownloaded(reply);
        },
        _guard([this] { _onCustomLessonsError(); }), _guard([this] { _onCustomLessonsOffline(); }));
}

// Parses the reply, stores the lessons, and only then decides between tiles and a message.
void State::_onCustomLessonsDownloaded(const std::string& replyText) {
    auto parsed = engine::json::fromJson<LessonDataMap>(replyText);
    // A reply that is not a lesson map is a failed download: the earlier list stays in the store.
    if (!parsed) {
        engine::Debug::logWarning("The custom lessons reply is not a lesson map");
        _onCustomLessonsError();
        return;
    }
    auto map = std::make_shared<LessonDataMap>(std::move(parsed).value());
    auto& m = _controller->model();
    // The custom store and the selected category share one map, so they cannot drift apart.
    // _populateLessons reads the lessons through the category, so this has to come before that
    // call.
    if (auto& custom = LanguageDataManager::instance().customLessons()) custom->lessons = map;
    if (m.selectedCategory()) m.selectedCategory()->lessons = map;
    // Only a list with lessons lifts the blocker. An empty one is stored as well, but the blocker
    // stays up and says so.
    if (!map->empty()) {
        if (m.lessonDownloadBlocker) m.lessonDownloadBlocker->gameObject()->setActive(false);
        _populateLessons();
        return;
    }
    _setBlocker("LJNoCustomLessons", "");
    if (m.lessonDownloadBlocker) _setSourceTextComponent(m.lessonDownloadBlocker->headerText.get(), "LJNoCustomLessons");
}

// Serves failed requests, a missing client and unreadable replies alike. Nothing here retries, so
// the message stays until destroy hides the blocker.
void State::_onCustomLessonsError() { _setBlocker("errorGenericHeader", "errorGenericBody"); }

// Kept apart from the general error so that the message can name the lost connection as the cause.
void State::_onCustomLessonsOffline() { _setBlocker("offlineHeader", "offlineErrorContent"); }
