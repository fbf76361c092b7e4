/*
 * Runs the journey's flow: it builds the state objects, records the learner's choices and moves
 * between states in answer to lesson, footer and navigation input. Selections go to
 * `UserDataManager` or the model before `stateChange` is called, so the next state finds them in
 * place. Leaving the journey takes two steps, setting `selectedExit` in the model and then
 * changing to Outro. Saves that must finish first continue in callbacks tied to the life of the
 * parent object. The rest are services for the screens, such as pop-ups, banners and labels that
 * follow the source-text switch.
 */
#include "app/flows/journey/FSMLearningJourneyController.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/flows/journey/FSMLearningJourneyFlowStates.h"
#include "app/flows/journey/FSMLearningJourneyStateCategorySelect.h"
#include "app/flows/journey/FSMLearningJourneyStateFeatureSelect.h"
#include "app/flows/journey/FSMLearningJourneyStateLearnWords.h"
#include "app/flows/journey/FSMLearningJourneyStateLessonSelect.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/JourneyInfoWidgets.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/NavigationBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/net/Request.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using journey::setShown;
using journey::whileAlive;
using States = FSMLearningJourneyEnumStates;

FSMLearningJourneyController::FSMLearningJourneyController() = default;
FSMLearningJourneyController::~FSMLearningJourneyController() = default;

std::string FSMLearningJourneyController::journeyLanguageID() {
    return journey::orEmpty(UserDataManager::instance().journeyLanguageID());
}

// Creates a fresh state object for each change, handing it this controller and the state it comes
// from. A new enumerator needs its own case here.
std::shared_ptr<FSMLearningJourneyController::State> FSMLearningJourneyController::_stateChange(EnumStates stateCurrent,
                                                                                               EnumStates statePrevious) {
    switch (stateCurrent) {
        case States::Intro: return std::make_shared<FSMLearningJourneyStateIntro>(this, statePrevious);
        case States::Initialize: return std::make_shared<FSMLearningJourneyStateInitialize>(this, statePrevious);
        case States::CategorySelect: return std::make_shared<FSMLearningJourneyStateCategorySelect>(this, statePrevious);
        case States::LessonSelect: return std::make_shared<FSMLearningJourneyStateLessonSelect>(this, statePrevious);
        case States::FeatureSelect: return std::make_shared<FSMLearningJourneyStateFeatureSelect>(this, statePrevious);
        case States::LearnWords: return std::make_shared<FSMLearningJourneyStateLearnWords>(this, statePrevious);
        case States::Outro: return std::make_shared<FSMLearningJourneyStateOutro>(this, statePrevious);
        case States::Exiting: return std::make_shared<FSMLearningJourneyStateExiting>(this, statePrevious);
    }
    // Reached only by a value without a case above; the result is then a null state.
    return nullptr;
}

// ---- Flow ----

void FSMLearningJourneyController::onLessonSelect(const std::shared_ptr<LessonDataModel>& lessonData,
                                                  bool goToFlashCards) {
    // Without a lesson both the selection and the current state stay as they were.
    if (!lessonData) return;
    // Stored before the change of state, so the new state can read the selected lesson from the
    // user data.
    setLesson(lessonData->lessonID, lessonData->isCustomLesson);
    stateChange(goToFlashCards ? States::LearnWords : States::FeatureSelect);
}

// The ID and the custom flag describe one lesson and are written together; updating one alone
// would leave the flag of the previous lesson beside the new ID.
void FSMLearningJourneyController::setLesson(const std::string& lessonID, bool isCustomLesson) {
    auto& user = UserDataManager::instance();
    user.selectedLessonID = lessonID;
    user.selectedLessonIsCustom = isCustomLesson;
}

void FSMLearningJourneyController::setJourney(const std::shared_ptr<UserJourneyDataModel>& journey) {
    model().selectedJourney() = journey;
}

// Makes the selected difficulty the learner's level, creates a journey record for it and submits
// that record for saving. The model already holds the new record before the save reports back;
// `callback` is for work that has to wait for it.
void FSMLearningJourneyController::onLevelSelect(std::function<void()> callback) {
    auto& user = UserDataManager::instance();
    user.selectedDifficultyLevel = model().selectedDifficulty();
    auto record = user.createNewUserJourney(user.selectedDifficultyLevel);
    model().selectedJourney() = record;
    // The callback is wrapped with the parent object so that a reply arriving after the scene has
    // gone does not run code against it.
    user.updateLearningJourneyData(record, whileAlive<>(model().parentObject(), std::move(callback)));
}

// Saves the level first and opens the category from the callback, so the category step does not
// start until the journey update has reported back.
void FSMLearningJourneyController::setCategory() {
    onLevelSelect([this] { setCategoryData(nullptr); });
}

// Opens the lessons of the model's selected category. The argument is ignored, which is why
// `setCategory` can pass null.
void FSMLearningJourneyController::setCategoryData(const std::shared_ptr<CategoryDataModel>& /*categoryModel*/) {
    auto& user = UserDataManager::instance();
    const auto& category = model().selectedCategory();
    if (!category) return;
    user.selectedCategoryID = category->categoryID;
    // A category the learner already has needs no save, so the lesson list opens at once.
    if (user.doesCategoryExist(category->categoryID)) {
        stateChange(States::LessonSelect);
        return;
    }
    // For a category new to the learner a record holding just the ID is submitted, and the lesson
    // list opens from the callback, not before.
    auto record = std::make_shared<UserCategoryDataModel>();
    record->categoryID = category->categoryID;
    user.updateCategoryData(record, whileAlive<>(model().parentObject(), std::function<void()>([this] {
                                                     stateChange(States::LessonSelect);
                                                 })));
}

// Reloading is an exit like the others: it passes through Outro with `reload` as the destination.
void FSMLearningJourneyController::onReload() {
    model().selectedExit = Exits::reload;
    stateChange(States::Outro);
}

// ---- Footer and navigation ----

namespace {
// Reports a footer press together with the flow's `footerBarSourceID`, set to "LearningJourney" at
// start; without an analytics component it does nothing.
void footerAnalytics(FSMLearningJourneyModel& model, const std::string& buttonID) {
    if (auto* analytics = model.analyticsComponent().get()) analytics->onFooterBarButtonPress(buttonID, model.footerBarSourceID);
}
}  // namespace

// Does one of two things. On the category screen it scrolls the list to normalized position 1 and
// stops, with no analytics and no change of state. From another state it reports the press, clears
// the selected category and returns to the category screen.
void FSMLearningJourneyController::onHome(const FooterOptionButtonEvent&) {
    if (stateCurrent() == States::CategorySelect) {
        if (auto& panel = model().categoryOptionPanel()) {
            // The scroll view sits on the panel's parent, not on the panel; a missing parent or
            // scroll view just means no scrolling.
            engine::Transform* parent = panel->transform()->parent();
            auto* scroll = parent ? parent->gameObject()->getComponent<engine::ScrollRect>() : nullptr;
            if (scroll) scroll->setVerticalNormalizedPosition(1);
        }
        return;
    }
    footerAnalytics(model(), "Home");
    // Cleared before the change of state, so the category screen does not start with the old
    // category still selected.
    UserDataManager::instance().selectedCategoryID = std::nullopt;
    stateChange(States::CategorySelect);
}

void FSMLearningJourneyController::onScanObject(const FooterOptionButtonEvent&) {
    footerAnalytics(model(), "ScanObject");
    model().selectedExit = Exits::scanObject;
    stateChange(States::Outro);
}

// Shows a notice and leaves the state and the chosen exit untouched.
void FSMLearningJourneyController::onScanPindlets(const FooterOptionButtonEvent&) {
    _showPopup(journey::text("SPHeader"), journey::text("scanZQUnavailable"));
}

void FSMLearningJourneyController::onChangeLanguage(const FooterOptionButtonEvent&) {
    model().selectedExit = Exits::languageSelect;
    stateChange(States::Outro);
}

// Leads to the `leaderboards` exit, the same one that the navigation bar's Profile item uses.
void FSMLearningJourneyController::onProfileSelect(const FooterOptionButtonEvent&) {
    footerAnalytics(model(), "Profile");
    model().selectedExit = Exits::leaderboards;
    stateChange(States::Outro);
}

// Puts the highlight back on the footer's home option; the state does not change.
void FSMLearningJourneyController::onCloseSelect(const FooterOptionButtonEvent&) {
    if (auto* footer = model().footerBarComponent().get()) footer->setOptionHighlighted(FooterBarOptions::homeScreen, true);
}

// Maps two navigation items to exits: Tasks to `homework` and Profile to `leaderboards`. For
// another item it returns before `stateChange`, so the learner stays where they are.
void FSMLearningJourneyController::onNavigationSelect(NavItems item) {
    if (item == NavItems::Tasks) {
        model().selectedExit = Exits::homework;
    } else if (item == NavItems::Profile) {
        model().selectedExit = Exits::leaderboards;
    } else {
        return;
    }
    stateChange(States::Outro);
}

void FSMLearningJourneyController::_showPopup(const std::string& header, const std::string& footer) {
    if (auto& canvas = model().uiCanvasObject()) showStandardPopUp(canvas->transform(), header, footer);
}

// ---- Screen services ----

SourceTextConverter* FSMLearningJourneyController::_setSourceTextComponent(engine::Text* text, const std::string& id,
                                                                          const std::vector<SourceReplaceModel>* replace) {
    // Callers may pass a label the scene lacks; they get null back, so a result that is used must
    // be tested.
    if (!text) return nullptr;
    auto* converter = text->gameObject()->getComponent<SourceTextConverter>();
    // An existing converter is reused, so setting up the same label again changes its settings and
    // does not stack a second component on it.
    if (!converter) converter = text->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = text;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->sourceMode = false;
    if (replace) {
        converter->replace = *replace;
    } else {
        // Clears the replacements left by an earlier use of the same label; otherwise the old
        // values would be applied to the new text.
        converter->replace = std::nullopt;
    }
    // Comes after the fields are set, so that the converter starts with its new ID and
    // replacements. The dispatcher passed here is the one on which `onSourceTranslate` sends its
    // event.
    converter->init(model().eventsDispatcher());
    return converter;
}

void FSMLearningJourneyController::toggleSavedWordsPopUp(bool show) { setShown(model().savedWordsPopUp(), show); }

void FSMLearningJourneyController::toggleBonusWordsPopUp(bool show) { setShown(model().bonusWordsPopUp(), show); }

// Marks streaks as showing, retitles the header and then instantiates the streak panel. The first
// two happen even when the template or the category panel is missing, in which case no panel is
// made.
void FSMLearningJourneyController::onStreak() {
    auto& m = model();
    m.isStreakshowing = true;
    if (auto* header = m.headerBarComponent().get()) {
        header->setBackButtonSprite(false, false);
        header->setHeaderText(journey::text("streaks"), false);
        // Takes the same text ID as the line above, so the title keeps its meaning when the source
        // text is switched.
        _setSourceTextComponent(header->headerText.get(), "streaks");
    }
    auto streakTemplate = engine::Resources::load<engine::GameObject>("Templates/Streaks/StreakPanel");
    auto& panel = m.categoryOptionPanel();
    if (!streakTemplate || !panel) return;
    // Climbs two levels, so the streak panel is placed beside the category panel's parent and not
    // inside it.
    engine::Transform* parent = panel->transform()->parent();
    parent = parent ? parent->parent() : nullptr;
    if (!parent) return;
    m.streakPanel() = engine::instantiate(streakTemplate.get(), parent, false);
}

// Reads the lesson map out of the finished words request. Callers must tell two results apart: an
// empty map when there is no client or request, and null when a reply came but could not be
// parsed.
std::shared_ptr<LessonDataMap> FSMLearningJourneyController::onCategorySelect() {
    auto* client = model().languagesDownloadComponent().get();
    if (!client || !client->webRequestWords) return std::make_shared<LessonDataMap>();
    auto parsed = engine::json::fromJson<LessonDataMap>(client->webRequestWords->text());
    // A reply that is not a lesson map is no download at all.
    if (!parsed) return nullptr;
    return std::make_shared<LessonDataMap>(std::move(parsed).value());
}

// Shows the banners whose object name contains `showBanner` and hides the rest. As a substring
// test it can match several: "Banner1" would also show an object named "Banner10".
void FSMLearningJourneyController::onShowCorrectBanner(const std::string& showBanner,
                                                       const std::vector<engine::Ref<engine::GameObject>>& banners) {
    for (const auto& banner : banners) {
        if (banner) banner->setActive(banner->name.find(showBanner) != std::string::npos);
    }
}

// An empty ID means no selection and is stored as `nullopt`, not as an empty string.
void FSMLearningJourneyController::forceSetSelectedScarouselItem(const std::string& wordID) {
    UserDataManager::instance().setSelectedWordID(wordID.empty() ? std::nullopt : std::optional<std::string>(wordID));
}

// Closes the offline pop-up after its button was pressed. The object is hidden, not destroyed, so
// its dispatcher lives on and the listener has to be removed here; otherwise listeners would pile
// up with repeated showings.
void FSMLearningJourneyController::_onOfflineOK(const PopUpDialogControllerStandard::PressEvent&) {
    auto& popUp = model().categoryOfflinePopUp;
    if (!popUp) return;
    if (auto* dialog = popUp->getComponentInChildren<PopUpDialogControllerStandard>(true)) {
        journey::unlisten(dialog->eventsDispatcher(), TovikLibs::Generic::EventsDispatcher::Callback<
                                                   PopUpDialogControllerStandard::PressEvent>(
            this, &FSMLearningJourneyController::_onOfflineOK, "_onOfflineOK"));
    }
    popUp->setActive(false);
}

void FSMLearningJourneyController::showLBPrompt() {
    auto& user = UserDataManager::instance();
    const std::string& id = DataDefsManager::instance().tutorialDefs.lightningBoltButtonPrompt;
    // Waits for the second visit: with a count of 0 or 1 it returns, and from 2 on it continues,
    // provided the tutorial is not yet complete.
    if (user.isTutorialComplete(id) || user.categoryScreenCount <= 1) return;
    // Records the tutorial as complete, which makes later calls stop at the check above.
    user.onTutorialComplete(id, [] {}, true, false);
}

// ---- Lesson start ----

void FSMLearningJourneyController::toLesson() {
    // Reports the choice, registers the lesson as started and leaves through Outro with the
    // `toLesson` exit.
    auto& user = UserDataManager::instance();
    // Without a selected category the ID is empty, and the analytics and the completion lookup
    // below run with that.
    const std::string categoryID = model().selectedCategory() ? model().selectedCategory()->categoryID : "";
    const std::string lessonID = journey::orEmpty(user.selectedLessonID);
    if (auto* analytics = model().analyticsComponent().get()) {
        // Sent before `onLessonUpdate`, so the completion flag reports how the lesson stood before
        // this start.
        analytics->onLJFeatureSelect(user.journeyLanguageID(), categoryID, lessonID, "Lesson",
                                     user.isLessonComplete(categoryID, lessonID));
    }
    // Registers the lesson with `false`, 0 and an empty word map; the empty callback means the
    // flow does not wait for the update.
    user.onLessonUpdate(lessonID, false, 0, UserDataManager::WordMap{}, [] {});
    user.lessonsStartedCount += 1;
    model().selectedExit = Exits::toLesson;
    stateChange(States::Outro);
}

// Unlike `toLesson`, this stays within the journey: it sets no exit, submits no lesson update and
// leaves `lessonsStartedCount` alone. Only the analytics call is alike, with "FlashCards" as the
// feature.
void FSMLearningJourneyController::toLearnWords() {
    auto& user = UserDataManager::instance();
    const std::string categoryID = model().selectedCategory() ? model().selectedCategory()->categoryID : "";
    const std::string lessonID = journey::orEmpty(user.selectedLessonID);
    if (auto* analytics = model().analyticsComponent().get()) {
        analytics->onLJFeatureSelect(user.journeyLanguageID(), categoryID, lessonID, "FlashCards",
                                     user.isLessonComplete(categoryID, lessonID));
    }
    stateChange(States::LearnWords);
}

// ---- Graduation information ----

void FSMLearningJourneyController::onShowGraduationInfo() {
    // Shows the graduation panel and binds its four labels to their text IDs. The panel is made
    // visible first and stays so even if it holds no `GraduationInfoComponent`; then its labels
    // are left as they are.
    auto& panel = model().graduationInfo;
    if (!panel) return;
    panel->setActive(true);
    auto* info = panel->getComponentInChildren<GraduationInfoComponent>(true);
    if (!info) return;
    // Runs before the labels are bound, so the converters set up below have the last word on the
    // four texts.
    info->setGraduationText();
    _setSourceTextComponent(info->topHeader.get(), "LJGraduationInfoTopHeader");
    _setSourceTextComponent(info->messageHeader.get(), "LJGraduationInfoHeader");
    _setSourceTextComponent(info->messageBody.get(), "LJGraduationInfoBody");
    _setSourceTextComponent(info->goButtonText.get(), "LGraduationContinue");
}

// Hides the panel only; the converters stay on its labels and are reused at the next showing.
void FSMLearningJourneyController::onHideGraduationInfo() { setShown(model().graduationInfo, false); }
