/*
 * Shows the learner's categories as tiles grouped by difficulty and opens the one that is picked.
 * awake opens a remembered category at once or builds the list; start then handles a homework jump
 * and fills in the greeting, the flag and the side panels. Picking a tile either opens the
 * category or first downloads its words, in which case update waits for the four download flags
 * before opening it. Collapsing and filtering only change the state of existing tiles. destroy
 * removes what the list created, because the objects it was built into belong to the scene.
 */
#include "app/flows/journey/FSMLearningJourneyStateCategorySelect.h"

#include <algorithm>
#include <stdexcept>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/journey/LessonSelectCategoryIcon.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/flows/social/StreakOverviewComponent.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/ColorToggle.h"
#include "app/ui/ExclusiveObject.h"
#include "app/ui/FlagPicture.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/ui/LayoutAspectRatio.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/core/Resources.h"
#include "engine/text/CaseMapping.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using journey::setShown;
using States = FSMLearningJourneyEnumStates;

namespace {
// The template name is appended directly, so the trailing slash is needed: "Lesson Button" becomes
// "Templates/LearningJourney/Layout/Lesson Button".
constexpr const char* kLayoutFolder = "Templates/LearningJourney/Layout/";

// The content spells the level names with a capital ("Beginner"); the match ignores case.
int32_t difficultyValueOf(const std::string& level) {
    // Gives the sort rank: beginner 0, intermediate 1, and 2 for "advanced" as well as for a name
    // that is not known, including an empty one.
    if (engine::text::CaseMapping::equalsIgnoreCase(level, "beginner")) return 0;
    if (engine::text::CaseMapping::equalsIgnoreCase(level, "intermediate")) return 1;
    return 2;
}

bool isNamedLevel(const std::string& level) {
    // The second test is needed because the value 2 alone does not tell "advanced" from an unknown
    // name.
    return difficultyValueOf(level) < 2 || engine::text::CaseMapping::equalsIgnoreCase(level, "advanced");
}

std::shared_ptr<engine::GameObject> layoutTemplate(const std::string& name) {
    return engine::Resources::load<engine::GameObject>(kLayoutFolder + name);
}

bool desktopMode() {
    return ExclusiveObject::GetCurrentMode() == ExclusiveObject::Mode::Desktop;
}
}  // namespace

// Either condition is enough. The result selects the tile template, the parent of the tiles and
// whether the column layouts are used.
bool FSMLearningJourneyStateCategorySelect::_professional() const {
    auto& user = UserDataManager::instance();
    return user.institutionIsAdultEducation() || user.isSecondaryUI();
}

// Returns null when the option has no tile object or the object has no LessonButton. An option can
// stay without a tile when its template or parent is not available, so callers check the result.
LessonButton* FSMLearningJourneyStateCategorySelect::_tileOf(const CategoryOption& option) const {
    return option.option ? option.option->getComponent<LessonButton>() : nullptr;
}

void FSMLearningJourneyStateCategorySelect::_setSourceTextComponent(engine::Text* obj, const std::string& id,
                                                                    const std::vector<SourceReplaceModel>* replace) {
    _controller->_setSourceTextComponent(obj, id, replace);
}

void FSMLearningJourneyStateCategorySelect::_setCategorySourceText(CategoryOption& categoryOption,
                                                                   const CategoryDataModel& category) {
    LessonButton* tile = _tileOf(categoryOption);
    if (!tile) return;
    const auto& dispatcher = _controller->model().eventsDispatcher();
    // Writes the label and attaches its converter. An existing converter is reused, so binding the
    // same label twice does not leave two of them on it. A null label is skipped, which lets a
    // tile template go without a title or a description.
    auto bind = [&](engine::Text* label, const std::string& text, const std::string& source) {
        if (!label) return;
        label->setText(text);
        auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
        if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
        converter->text = label;
        converter->init(dispatcher, text, source);
    };
    bind(tile->titleText.get(), category.categoryName, category.sourceCategoryName);
    bind(tile->descriptionText.get(), category.categoryDescription, category.sourceCategoryDescription);
}

std::string FSMLearningJourneyStateCategorySelect::_getProfileGreeting(const std::string& userName) const {
    // With the greeting "Hola" and the name "Ana" this gives "Hola Ana!". The greeting is drawn at
    // random, so two calls can return different text.
    return LanguageDataManager::instance().getRandomLanguageGreeting(UserDataManager::instance().journeyLanguageID()) +
           " " + userName + "!";
}

void FSMLearningJourneyStateCategorySelect::_togglePopUp(bool show) {
    setShown(_controller->model().categoryOptionPopUp(), show);
}

void FSMLearningJourneyStateCategorySelect::_toggleSavedWordsPopUp(bool show) { _controller->toggleSavedWordsPopUp(show); }

void FSMLearningJourneyStateCategorySelect::_toggleBonusWordsPopUp(bool show) { _controller->toggleBonusWordsPopUp(show); }

void FSMLearningJourneyStateCategorySelect::_clearDownloadFlags() {
    // update opens the category only when these four flags are all true, so they start again from
    // false. The stored words and the word counter are not touched here.
    _wordIconsDownloaded = _wordAudioDownloaded = _wordVideoDownloaded = _lessonPhotosDownloaded = false;
    _categoryDownloadComplete = false;
    _isDownloadingCategory = false;
}

// Decides between opening a category and showing the list. The two early returns leave _built
// unset, and destroy uses that to skip the clean-up that only a built list needs.
void FSMLearningJourneyStateCategorySelect::awake() {
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    auto& m = _controller->model();

    // A category chosen before (and on the device) opens straight away.
    if (user.selectedCategoryID && *user.selectedCategoryID == "CUSTOM") {
        // "CUSTOM" is a reserved ID for the learner's own lessons. It is tested before the word
        // data check, so custom lessons open without one.
        m.selectedCategory() = content.customLessons();
        _controller->setCategory();
        return;
    }
    if (user.selectedCategoryID && content.hasWordData(*user.selectedCategoryID)) {
        m.selectedCategory() = content.getCategoryByID(*user.selectedCategoryID, false);
        _controller->setCategory();
        return;
    }
    _buildList();
}

// Appends to categories, headers and contentAreas without emptying them first, so it relies on
// starting with empty containers, as destroy leaves them. The options have to be complete and
// sorted before the tile loop, because headers are placed where the difficulty changes and clicks
// refer to an option by index.
void FSMLearningJourneyStateCategorySelect::_buildList() {
    _built = true;
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    auto& m = _controller->model();

    for (auto& object : m.categorySelectCanvas) setShown(object, true);
    for (auto& object : m.lessonSelectCanvas) setShown(object, false);
    setShown(m.lessonSelectSidePanel, false);
    for (auto* button : {m.selectLanguageButton.get(), m.selectLanguageSideButton.get()}) {
        if (!button) continue;
        // The buttons belong to the scene and outlive this state. Without the removal, each
        // further visit would add another back handler and one press would run several.
        button->onClick.removeAllListeners();
        button->onClick.addListener(_guard([this] { _onBack(HeaderBarBackButtonEvent()); }));
    }
    _loadingCancelListenerAdded = false;
    _togglePopUp(false);
    _toggleSavedWordsPopUp(false);
    _toggleBonusWordsPopUp(false);
    levelCategories = m.categoriesData();
    setShown(m.categoryPullDown(), !user.institutionIsAdultEducation());
    // Detached before it is hidden, so the scroll rect no longer refers to the hidden bar.
    if (m.categoryScrollRect) m.categoryScrollRect->verticalScrollbar = nullptr;
    setShown(m.categoryVerticalScrollBar, false);

    // One option per category, beginner first, then intermediate, then every other level.
    if (levelCategories) {
        for (const auto& level : levelCategories->levelCategories) {
            if (!level) continue;
            // Restarts for each level and counts only categories that exist: the entries A, null,
            // B give A index 0 and B index 1.
            int32_t index = 0;
            for (const auto& category : level->categories) {
                if (!category) continue;
                CategoryOption option;
                option.difficultyValue = difficultyValueOf(level->level);
                option.difficulty = level->level;
                option.general = !category->curriculumContent;
                option.categoryIndex = index++;
                option.model = category;
                categories.push_back(std::move(option));
            }
        }
    }
    // Orders by rank first and by position within the level second. If the content lists
    // Intermediate before Beginner, the beginner categories (rank 0) still come first. Options
    // equal in both keep the order in which they were loaded.
    std::stable_sort(categories.begin(), categories.end(), [](const CategoryOption& a, const CategoryOption& b) {
        if (a.difficultyValue != b.difficultyValue) return a.difficultyValue < b.difficultyValue;
        return a.categoryIndex < b.categoryIndex;
    });

    const bool professional = _professional();
    MultiColumnVerticalLayout* current = nullptr;
    if (auto* layout = m.professionalMultiLayout.get()) {
        // The copy is filled instead of the scene's own layout, and contentAreas remembers it so
        // that destroy can remove it.
        engine::GameObject* copy =
            engine::instantiate(layout->gameObject(), layout->transform()->parent(), false);
        copy->setActive(true);
        contentAreas.emplace_back(copy);
        current = copy->getComponent<MultiColumnVerticalLayout>();
        // Three columns on a tablet or in desktop mode, otherwise two. The areas made in the loop
        // are cloned from this one, so the count is set before the loop starts.
        if (professional && current) current->setColumns(ExclusiveObject::unsafeIsTablet() || desktopMode() ? 3 : 2);
        if (!professional) copy->setActive(false);
    }

    auto headerTemplate = layoutTemplate("Category Header");
    // One slot for each result of difficultyValueOf, 0 to 2. Slots without a header stay null.
    std::vector<engine::Ref<engine::GameObject>> groupHeaders(3);
    auto tileTemplate = layoutTemplate(professional ? "Professional Lesson Button" : "Lesson Button");
    engine::Transform* tileParent = professional ? m.lessonContentProfessional.get() : m.lessonContentEducation.get();
    for (size_t i = 0; i < categories.size(); ++i) {
        CategoryOption& option = categories[i];
        // The test for i == 0 opens the first group and also keeps categories[i - 1] from being
        // read before the start of the vector.
        if (i == 0 || option.difficulty != categories[i - 1].difficulty) {
            if (headerTemplate && m.lessonContentEducation) {
                engine::GameObject* header = engine::instantiate(headerTemplate.get(), m.lessonContentEducation.get(), false);
                headers.emplace_back(header);
                std::string title;
                // A level outside the three known names gets a header with an empty title and
                // takes no slot, although its value is 2 as well.
                if (isNamedLevel(option.difficulty)) {
                    const int32_t value = difficultyValueOf(option.difficulty);
                    title = DataDefsManager::instance().getCategoryDifficultyByID(value);
                    // The shortcuts reach a named group's header by its value, whichever groups exist.
                    groupHeaders[static_cast<size_t>(value)] = header;
                }
                if (auto* label = header->getComponentInChildren<engine::Text>(true)) label->setText(title);
                if (auto* button = header->getComponentInChildren<engine::Button>(true)) {
                    // A copy of the name, because the click comes long after option, a reference
                    // into the vector, has gone out of scope.
                    const std::string level = option.difficulty;
                    button->onClick.addListener(_guard([this, level] { _toggleCollapsed(level); }));
                }
            }
            if (current) {
                engine::GameObject* copy = engine::instantiate(current->gameObject(), current->transform()->parent(), false);
                contentAreas.emplace_back(copy);
                current = copy->getComponent<MultiColumnVerticalLayout>();
                if (current) {
                    // The clone comes from the previous group's area and may carry that group's
                    // items, so it is emptied before this group's tiles are added.
                    current->Clear();
                    current->Load();
                }
                if (!professional) copy->setActive(false);
            }
        }
        // Without a template or a parent the option stays in the list with no tile. Collapsing,
        // filtering and destroy all allow for that.
        if (!tileTemplate || !tileParent) continue;
        engine::GameObject* tileObject = engine::instantiate(tileTemplate.get(), tileParent, false);
        option.option = tileObject;
        const auto& category = *option.model;
        // Kept as a float so that the division below is not an integer one: 3 completed lessons
        // out of 12 give 0.25, not 0. A category without lessons gets 0 and avoids a division by
        // zero.
        const float lessonCount = static_cast<float>(category.lessons ? category.lessons->size() : 0);
        float progress = lessonCount > 0
                             ? static_cast<float>(user.getLessonsCompleteCount(category.categoryID, false)) / lessonCount
                             : 0.0f;
        // The completed count is kept apart from the lesson list and could exceed it: 5 completed
        // out of 4 would give 1.25 and is cut to 1.
        progress = std::clamp(progress, 0.0f, 1.0f);
        if (auto* tile = tileObject->getComponent<LessonButton>()) {
            // The click keeps an index rather than a pointer into the vector. That works because
            // categories is not reordered after the sort, and the bounds test makes a click do
            // nothing once the vector has been emptied.
            const size_t index = i;
            tile->SetupCategory(
                _guard([this, index] {
                    if (index < categories.size()) _onCategorySelect(categories[index].model, categories[index].difficulty, false);
                }),
                category.categoryName, category.categoryDescription, category.categoryPhotoURL, category.categoryIconURL,
                category.categoryID, content.hasWordData(category.categoryID), professional, false, progress);
        }
        _setCategorySourceText(option, category);
        if (professional && current) current->AddItem(tileObject->rectTransform());
    }
    _rebuildLayouts();

    if (user.userIsStudent()) {
        for (auto* button : {m.generalFilterButton.get(), m.curriculumFilterButton.get()}) {
            if (!button) continue;
            if (auto* toggle = button->gameObject()->getComponent<ColorToggle>()) {
                // Puts the button back to its unfiltered look. _showFilterLook compares against
                // state, so a stale true here would make it skip the next change.
                toggle->Reset();
                toggle->state = false;
            }
        }
        // Keyed, so a later visit of the list replaces this visit's listener.
        if (m.generalFilterButton) {
            m.generalFilterButton->onClick.addListener(m.generalFilterButton.get(), "journeyFilter",
                                                       _guard([this] { _toggleFiltered(false); }));
        }
        if (m.curriculumFilterButton) {
            m.curriculumFilterButton->onClick.addListener(m.curriculumFilterButton.get(), "journeyFilter",
                                                          _guard([this] { _toggleFiltered(true); }));
        }
    } else if (m.generalFilterButton) {
        // Users who are not students get no filters, so the bar around the button is switched off
        // as a whole.
        if (engine::Transform* bar = m.generalFilterButton->transform()->parent()) bar->gameObject()->setActive(false);
    }

    _bannerTexts();

    _clearDownloadFlags();
    user.categoryScreenCount += 1;
    // The footer highlight is set only outside WebGL and desktop mode.
    if (!GameSettingsManager::instance().isWebGL() && !desktopMode()) {
        if (auto* footer = m.footerBarComponent().get()) footer->setOptionHighlighted(FooterBarOptions::homeScreen, true);
    }
    if (auto* icon = m.lessonCategoryIcon.get()) {
        if (!user.userIsStudent() || user.isPrimaryUI()) icon->resetBG();
        if (icon->topPanelOverlay) icon->topPanelOverlay->setEnabled(true);
    }
    m.headers = groupHeaders;
}

// Flips every tile whose difficulty has exactly this text; the header's click passes the same
// string that was stored in the options. Tiles are flipped one by one from their own state rather
// than set to a common value.
void FSMLearningJourneyStateCategorySelect::_toggleCollapsed(const std::string& level) {
    for (auto& option : categories) {
        if (option.difficulty != level) continue;
        if (auto* tile = _tileOf(option)) tile->setCollapsed(!tile->Collapsed());
    }
    _rebuildLayouts();
}

// Each filter hides its own kind: false hides general categories, true hides curriculum ones. With
// the general filter on, pressing curriculum finds no visible general tile and is refused, so the
// two filters cannot hide the whole list between them.
void FSMLearningJourneyStateCategorySelect::_toggleFiltered(bool curriculum) {
    bool& filtering = curriculum ? _curriculumFiltered : _generalFiltered;
    // Only switching a filter on is checked; switching it off brings tiles back and is always
    // allowed.
    if (!filtering) {
        // The tiles left are those of the other kind that the other filter does not hide; with
        // none the learner would face an empty list, so the filter is not applied.
        const bool anyLeft = std::any_of(categories.begin(), categories.end(), [&](const CategoryOption& option) {
            const LessonButton* tile = _tileOf(option);
            return tile && option.general == curriculum && !tile->Filtered();
        });
        // Leaves before the flag, the tiles or the button look have changed, so a refused press
        // has no visible effect.
        if (!anyLeft) return;
    }
    filtering = !filtering;
    for (auto& option : categories) {
        // Skips the kind that this filter leaves alone. For the general filter curriculum is
        // false, so options with general false are passed over and the general ones are changed.
        if (option.general == curriculum) continue;
        if (auto* tile = _tileOf(option)) tile->setFiltered(filtering);
    }
    auto& m = _controller->model();
    _showFilterLook(curriculum ? m.curriculumFilterButton.get() : m.generalFilterButton.get(), filtering);
    _rebuildLayouts();
}

void FSMLearningJourneyStateCategorySelect::_showFilterLook(engine::Button* button, bool filtering) {
    auto* toggle = button ? button->gameObject()->getComponent<ColorToggle>() : nullptr;
    // Toggle flips the look, so it is called only when the look and the filter disagree. Calling
    // this twice with the same value therefore changes nothing the second time.
    if (toggle && toggle->state != filtering) toggle->Toggle();
}

// Asks for a new layout by adding a ContentSizeRefresh to each column layout found and to the
// option panel. An object that still has one is left alone, so several calls in a row do not pile
// up components.
void FSMLearningJourneyStateCategorySelect::_rebuildLayouts() {
    for (auto* layout : engine::GameObject::findObjectsOfType<MultiColumnVerticalLayout>(true)) {
        if (!layout->gameObject()->getComponent<ContentSizeRefresh>()) layout->gameObject()->addComponent<ContentSizeRefresh>();
    }
    auto& panel = _controller->model().categoryOptionPanel();
    if (panel && !panel->getComponent<ContentSizeRefresh>()) panel->addComponent<ContentSizeRefresh>();
}

// Handles a pending homework jump, or else sets up the footer, the back button and the flag. The
// greeting, the side panels and the streak strip are filled in on both paths.
void FSMLearningJourneyStateCategorySelect::start() {
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    auto& m = _controller->model();
    if (user.getHomeworkFlag()) {
        const std::string categoryID = journey::orEmpty(user.getHomeworkCategory());
        user.selectedCategoryID = categoryID;
        auto category = content.getCategoryByID(categoryID, user.selectedLessonIsCustom);
        // Cleared before the category is opened and even when the lookup found nothing, so the
        // same homework does not trigger a second jump on the next visit.
        user.setHomeworkFlag(false, std::nullopt);
        if (category) {
            // The true asks for an automatic download, so words that are not on the device are
            // fetched without the confirmation dialog.
            _onCategorySelect(category, "0", true);
        }
    } else {
        if (auto* footer = m.footerBarComponent().get()) footer->showFooterBar(true);
        if (auto* header = m.headerBarComponent().get()) header->setBackButtonToFlag();
        const auto& profile = user.userData() ? user.userData()->userProfile : nullptr;
        // Every link down to the journey language can be null, so the whole chain is tested before
        // the flag is looked up.
        if (m.flag && profile && profile->selectedLanguage && profile->selectedLanguage->learningJourneyLanguage) {
            showFlagPicture(m.flag.get(), content.getLanguageSpriteLocation(
                                              profile->selectedLanguage->learningJourneyLanguage->targetLanguage));
        }
    }
    const auto languageID = user.journeyLanguageID();
    // All three conditions must hold: the user is a student, the source language differs from the
    // target, and isEAL accepts the journey language.
    const bool translate = user.userIsStudent() && !content.sourceIsTarget(languageID) && content.isEAL(languageID);
    setShown(m.translateButton(), translate);
    if (translate && m.translateButton()) {
        if (auto* rect = m.translateButton()->rectTransform()) {
            rect->anchorMin = {0.828f, 0.55f};
            rect->anchorMax = {1.002f, 0.65f};
        }
    }
    const bool adult = user.institutionIsAdultEducation();
    setShown(m.studentB2CHeader, !adult);
    setShown(m.adultHeader, adult);
    // Falls back to an empty name when there is no user data, profile or first name.
    const std::string firstName =
        user.userData() && user.userData()->userProfile ? journey::orEmpty(user.userData()->userProfile->firstName) : "";
    if (m.studentGreeting) m.studentGreeting->setText(_getProfileGreeting(firstName));
    if (m.adultGreeting) m.adultGreeting->setText(_getProfileGreeting(firstName));
    if (auto* stats = m.sidePanelStats.get()) stats->initLeaderBoardStats(m.eventsDispatcher());
    if (auto* card = m.reportCard.get()) card->updateText(m.eventsDispatcher());
    if (auto* screens = m.screenController().get()) screens->GoToScreen(0);
    _createStreak();
}

void FSMLearningJourneyStateCategorySelect::_createStreak() {
    auto& user = UserDataManager::instance();
    auto& panel = _controller->model().categoryOptionPanel();
    // No strip is added before the learner has attempted a lesson, or while there is offline data.
    if (!panel || !user.isAnyLessonAttempted() || user.containsOfflineData()) return;
    auto overviewTemplate = engine::Resources::load<engine::GameObject>("Templates/Streaks/StreakOverview");
    if (!overviewTemplate) return;
    engine::GameObject* overview = engine::instantiate(overviewTemplate.get(), panel->transform(), false);
    // The strip is created as the last child of the panel, so it is moved to the front to stand
    // above the rest of the list.
    overview->transform()->setAsFirstSibling();
    _streakOverview = overview;
    auto* strip = overview->getComponent<StreakOverviewComponent>();
    if (!strip) return;
    if (strip->btnContinue) {
        // The listener captures the controller instead of this, so a press does not reach into a
        // state that has already been left.
        FSMLearningJourneyController* journeyController = _controller;
        strip->btnContinue->onClick.addListener([journeyController] { journeyController->onStreak(); });
    }
    strip->init();
}

void FSMLearningJourneyStateCategorySelect::update() {
    // Download completion first, then the banner check.
    if (_isDownloadingCategory && !_categoryDownloadComplete && _wordIconsDownloaded && _wordAudioDownloaded &&
        _lessonPhotosDownloaded && _wordVideoDownloaded) {
        // Set before setCategory so that this block cannot run again for the same download.
        _categoryDownloadComplete = true;
        auto& category = _controller->model().selectedCategory();
        // The words are stored before setCategory is called, so the category has its word data
        // when it opens.
        if (category) LanguageDataManager::instance().setWords(category->categoryID, _downloadedWords);
        _controller->setCategory();
        return;
    }
    if (auto* assignments = _controller->model().userAssignmentComponent().get()) {
        if (assignments->isBannerCheckReady()) {
            _CheckForTaskUpdate();
            // Reset after the check, so one ready signal leads to one banner update rather than
            // one in every frame.
            assignments->setIsBannerCheckReady(false);
        }
    }
}

// Opens the category, starts its download or asks first. Custom lessons and categories whose words
// are on the device open at once. Otherwise autodownload, WebGL and desktop mode start the
// download directly, and the remaining cases show a dialog whose answer goes to
// onCategoryDownloadOK.
void FSMLearningJourneyStateCategorySelect::_onCategorySelect(const std::shared_ptr<CategoryDataModel>& category,
                                                              const std::string& difficultyLevel, bool autodownload) {
    if (!category) return;
    auto& m = _controller->model();
    if (auto* analytics = m.analyticsComponent().get()) {
        analytics->onLJCategorySelect(UserDataManager::instance().journeyLanguageID(), category->categoryID);
    }
    _wordsDownloaded = 0;
    // Difficulty and category are stored before a download can start, because update reads
    // selectedCategory when the download is complete.
    m.selectedDifficulty() = difficultyLevel;
    m.selectedCategory() = category;
    if (!category->isCustomLesson && !LanguageDataManager::instance().hasWordData(category->categoryID)) {
        if (autodownload || GameSettingsManager::instance().isWebGL() || desktopMode()) {
            _downloadWords();
            return;
        }
        _togglePopUp(true);
        if (auto& popUp = m.categoryOptionPopUp()) {
            if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerOption>(true)) {
                dialog->setText(category->categoryName, journey::text("LJCategoryDownloadPrompt"));
                journey::listen(dialog->eventsDispatcher(), TovikLibs::Generic::EventsDispatcher::Callback<
                                                        PopUpDialogControllerOption::PressEvent>(
                    this, &FSMLearningJourneyStateCategorySelect::onCategoryDownloadOK, "onCategoryDownloadOK"));
            }
        }
        // Nothing is opened yet; the flow goes on from the dialog's callback.
        return;
    }
    _controller->setCategory();
}

// Works in two steps: with the streak panel open, a press only closes it and restores the header;
// the next press leaves through Outro.
void FSMLearningJourneyStateCategorySelect::_onBack(const HeaderBarBackButtonEvent&) {
    auto& m = _controller->model();
    if (m.isStreakshowing) {
        m.isStreakshowing = false;
        if (auto& panel = m.streakPanel()) {
            if (auto* streaks = panel->getComponent<StreaksComponent>()) {
                // A panel with a StreaksComponent is closed by that component, and one without it
                // is destroyed directly.
                streaks->Delete();
            } else {
                engine::destroy(panel.get());
            }
        }
        if (auto* header = m.headerBarComponent().get()) {
            header->setHeaderText(journey::text("SLLanguageCourseHeader"), false);
            if (header->headerText) {
                if (auto* converter = header->headerText->gameObject()->getComponent<SourceTextConverter>()) {
                    // The converter's id is changed along with the visible text, so it no longer
                    // refers to the header of the streak panel.
                    converter->id = "SLLanguageCourseHeader";
                }
            }
        }
        return;
    }
    _controller->stateChange(States::Outro);
}

// Undoes the work of awake, start and the dialogs. The created objects and dialog callbacks are
// dealt with in every case, while the steps after the _built test apply only when the list was
// shown.
void FSMLearningJourneyStateCategorySelect::destroy() {
    *_alive = false;
    auto& m = _controller->model();
    if (auto& canvas = m.uiCanvasObject()) {
        // Covers the whole canvas, so converters on labels outside the category tiles are
        // destroyed as well.
        for (auto* converter : canvas->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
    }
    for (auto& option : categories) {
        if (option.option) engine::destroy(option.option.get());
    }
    // Emptied after the tiles are destroyed, so no option is left pointing at a destroyed object.
    categories.clear();
    for (auto& header : headers) {
        if (header) engine::destroy(header.get());
    }
    headers.clear();
    for (auto& area : contentAreas) {
        if (area) engine::destroy(area.get());
    }
    contentAreas.clear();
    if (_streakOverview) engine::destroy(_streakOverview.get());
    // Dialogs left open must not call back into this state.
    using TovikLibs::Generic::EventsDispatcher;
    // The callback may never have been registered, for example when no download dialog was opened.
    // An invalid_argument from the removal is ignored so that the rest of the clean-up still runs;
    // other exceptions pass through.
    auto quietly = [](auto&& remove) {
        try {
            remove();
        } catch (const std::invalid_argument&) {
        }
    };
    if (auto& popUp = m.categoryOptionPopUp()) {
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerOption>(true)) {
            quietly([&] {
                // Built from the same object, method and name as in _onCategorySelect, so that it
                // describes the callback registered there.
                journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerOption::PressEvent>(
                    this, &FSMLearningJourneyStateCategorySelect::onCategoryDownloadOK, "onCategoryDownloadOK"));
            });
        }
    }
    if (auto& popUp = m.categoryOfflinePopUp) {
        if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
            quietly([&] {
                journey::unlisten(dialog->eventsDispatcher(), EventsDispatcher::Callback<PopUpDialogControllerStandard::PressEvent>(
                    this, &FSMLearningJourneyStateCategorySelect::_onOfflinePopUpResponse, "_onOfflinePopUpResponse"));
            });
        }
    }
    if (!_built) return;
    setShown(m.categoryPullDown(), false);
    // The flag records whether the cancel listener was added, so the removal is attempted only
    // when there is one.
    if (_loadingCancelListenerAdded) {
        if (auto& panel = m.loadingPanel()) {
            if (auto* loading = panel->getComponent<LoadingPanelComponent>()) {
                loading->removeListenerOnCancel(LoadingPanelComponent::CancelListener(
                    this, &FSMLearningJourneyStateCategorySelect::_onDownloadCancel, "_onDownloadCancel"));
            }
        }
        _loadingCancelListenerAdded = false;
    }
    // start shows this button only to students, so only their visit has to hide it again.
    if (UserDataManager::instance().userIsStudent()) setShown(m.translateButton(), false);
}
