/*
 * Lets the user pick a source and a target language, fetches what the choice needs and loads the
 * next scene. In the selecting state, start() builds both option lists, and a new source language
 * sets off a chain: app text, then languages, then a rebuilt target list. Go leads either to
 * object scanning or to a preparation that fetches categories, photos and words in turn, then word
 * icons, audio and videos side by side. Flags record the end of those last downloads, and update()
 * polls them. The exiting state picks the scene from the feature stored in the shared model.
 */
#include "app/flows/startup/FSMSelectLanguageStates.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/ExpandableRect.h"
#include "app/flows/startup/JourneyLanguage.h"
#include "app/services/CacheManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"

namespace {

constexpr const char* sourceOptionTemplate = "Templates/LanguageSelect/SourceLanguageOption";
constexpr const char* targetOptionTemplate = "Templates/LanguageSelect/LanguageOption";
// Height given to the frame around the target list when the source section is hidden.
constexpr float sourceHiddenTargetHeight = 437;

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

// A reply that fails to parse and a reply that parses to null both come back as nullptr, so
// callers need a single test for failure.
template <class T>
std::shared_ptr<T> readReply(const std::string& reply) {
    auto result = engine::json::fromJson<std::shared_ptr<T>>(reply);
    return result.ok() ? result.value() : nullptr;
}

// Returns null when the template cannot be loaded. The list builders then skip that one option and
// carry on with the rest.
engine::GameObject* instantiateTemplate(const char* path) {
    const auto original = engine::Resources::load<engine::GameObject>(path);
    return original ? engine::instantiate(original.get()) : nullptr;
}

// Null when the panel reference is empty or holds no pop-up. Callers look the pop-up up before
// they activate its panel, so the search has to work on a panel that is still hidden.
PopUpDialogControllerStandard* popUpOf(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* go = panel.get();
    return go ? go->getComponentInChildren<PopUpDialogControllerStandard>(true) : nullptr;
}

// Options leave their panel at once, so that a rebuilt list never counts them.
void removeOption(engine::GameObject* option) {
    option->setActive(false);
    option->transform()->setParent(nullptr, false);
    engine::destroy(option);
}

}  // namespace

// ---- listeners ----

LanguageSelectComponent::GoListener FSMSelectLanguageStateSelecting::goListener() {
    // Listener values are built in one place per event, so that the value passed on removal has
    // the same target, method and name as the one that was added.
    return {this, &FSMSelectLanguageStateSelecting::_onGo, "_onGo"};
}
SourceLanguageOptionComponent::SelectListener FSMSelectLanguageStateSelecting::sourceListener() {
    return {this, &FSMSelectLanguageStateSelecting::_onSourceLanguageOptionSelected, "_onSourceLanguageOptionSelected"};
}
LanguageOptionComponent::SelectListener FSMSelectLanguageStateSelecting::targetListener() {
    return {this, &FSMSelectLanguageStateSelecting::_onLanguageOptionSelected, "_onLanguageOptionSelected"};
}
FSMSelectLanguageStateSelecting::PressListener FSMSelectLanguageStateSelecting::errorListener() {
    return {this, &FSMSelectLanguageStateSelecting::_onErrorButton, "_onErrorButton"};
}
FSMSelectLanguageStateSelecting::PressListener FSMSelectLanguageStateSelecting::offlineListener() {
    return {this, &FSMSelectLanguageStateSelecting::_onOfflineButton, "_onOfflineButton"};
}
LoadingPanelComponent::CancelListener FSMSelectLanguageStateSelecting::cancelListener() {
    return {this, &FSMSelectLanguageStateSelecting::_onLoadingPanelQuit, "_onLoadingPanelQuit"};
}

// Before any source language has been resolved, the code stored for the user stands in for the
// selection.
std::string FSMSelectLanguageStateSelecting::_currentSourceCode() const {
    return selectedSourceLanguage ? selectedSourceLanguage->sourceLanguage : UserDataManager::instance().sourceLanguage;
}

// ---- entry ----

void FSMSelectLanguageStateSelecting::awake() {
    // These flags are set before start() runs, because _generateSourceLanguages() reads showSource
    // to decide whether the source section appears.
    showSource = true;
    canSelectSource = true;
    if (LanguageSelectComponent* languages = list()) languages->addListenerOnGo(goListener());
    if (engine::Button* settings = model().settingsButton.get()) {
        // The lambda captures the controller rather than this state. The listener is identified by
        // the pair of this and "onSettings", which destroy() passes again to remove it.
        FSMSelectLanguageController* controller = _controller;
        settings->onClick.addListener(this, "onSettings", [controller] { controller->onSettings(); });
        _settingsListenerAdded = true;
    }
    // A user who already has a journey language gets no back button but may change the source
    // language. Without one it is the reverse: back buttons work and the source section is hidden.
    const bool hasJourneyLanguage = selectedJourneyLanguage()->languageID.has_value();
    for (const auto& back : model().backButtons) {
        engine::Button* button = back.get();
        if (!button) continue;
        if (hasJourneyLanguage) {
            button->gameObject()->setActive(false);
        } else {
            FSMSelectLanguageController* controller = _controller;
            button->onClick.addListener(this, "onBack", [controller] { controller->onBack(); });
        }
    }
    if (!hasJourneyLanguage) showSource = false;
    // May find nothing and leave the selection null. _onSourceLanguageOptionSelected() then treats
    // whatever option is pressed as a change.
    selectedSourceLanguage = LanguageDataManager::instance().getSourceLanguage(UserDataManager::instance().sourceLanguage);
}

void FSMSelectLanguageStateSelecting::start() {
    if (engine::GameObject* error = model().errorPanel.get()) error->setActive(false);
    // Both lists are filled before the layout group is switched off, so the options are added
    // while it can still place them.
    _generateSourceLanguages();
    _generateTargetLanguages();
    if (LanguageSelectComponent* languages = list()) languages->toggleLayoutGroup(false);
}

// Panel 1 holds the source languages and panel 0 the target languages. The same indexes are used
// for addOption(), deselectAllOther() and optionsOf() throughout this state.
void FSMSelectLanguageStateSelecting::_generateSourceLanguages() {
    LanguageSelectComponent* languages = list();
    // The size test also covers the use of panel 0 further down.
    if (!languages || languages->languagesPanels.size() < 2 || !languages->languagesPanels[1]) return;
    engine::Transform* panel = languages->languagesPanels[1].get();
    // The section to show or hide is two levels above the panel, so both parents must exist.
    // Otherwise its visibility is left alone.
    engine::Transform* section = panel->parent() ? panel->parent()->parent() : nullptr;
    if (!showSource) {
        if (section) section->gameObject()->setActive(false);
        // With the source section gone, the frame around the target list takes a fixed height.
        // Both the stored expanded size and the current size are set, so a later expansion keeps
        // the same height.
        if (auto* frame = languages->languagesPanels[0]->gameObject()->getComponentInParent<ExpandableRect>()) {
            frame->expandedDimensions.y = sourceHiddenTargetHeight;
            if (engine::RectTransform* rect = frame->rect.get()) {
                rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, sourceHiddenTargetHeight);
            }
        }
        return;
    }
    if (section) section->gameObject()->setActive(true);
    const auto& stored = LanguageDataManager::instance().sourceLanguagesData();
    if (!stored) return;
    // The option to mark comes from the user's stored source language, not from
    // selectedSourceLanguage, so this works even when awake() could not resolve that language.
    const std::string current = UserDataManager::instance().sourceLanguage;
    for (const auto& language : stored->languages) {
        if (!language) continue;
        engine::GameObject* option = instantiateTemplate(sourceOptionTemplate);
        auto* component = option ? option->getComponent<SourceLanguageOptionComponent>() : nullptr;
        if (!component) continue;
        component->setSourceLanguageData(language);
        // The listener is attached before the option joins the panel. _removeSourceOptions()
        // detaches it again.
        component->addListenerOnSourceLanguageSelect(sourceListener());
        languages->addOption(option, 1);
        if (language->sourceLanguage == current) {
            component->delaySelectorIcon(true);
            languages->deselectAllOther(current, 1);
        }
    }
}

// Sorts the languages into started, popular and other groups, creates one option per language in
// that order, and makes sure one option is selected if there is any. Runs from start() and again
// after each successful source language change.
void FSMSelectLanguageStateSelecting::_generateTargetLanguages() {
    LanguageSelectComponent* languages = list();
    if (!languages) return;
    const auto& stored = LanguageDataManager::instance().languagesData();
    // Popular courses that teach English lead their group, in list order.
    std::vector<std::shared_ptr<LanguageDataModel>> started, english, popular, others;
    if (stored && stored->languages) {
        const UserDataManager& user = UserDataManager::instance();
        for (const auto& language : *stored->languages) {
            if (!language) continue;
            // A started course goes in the first group even if it is also popular, so a language
            // appears only once. It needs both a learning journey and an existing journey of this
            // user.
            if (language->learningJourney && user.doesJourneyExist(language->languageID)) {
                started.push_back(language);
            } else if (language->popular) {
                if (language->targetLanguage == "ENG") {
                    english.push_back(language);
                } else {
                    popular.push_back(language);
                }
            } else {
                others.push_back(language);
            }
        }
    }
    // Example: popular languages in the order SPA, ENG (a), FRA, ENG (b) are shown as ENG (a), ENG
    // (b), SPA, FRA.
    popular.insert(popular.begin(), english.begin(), english.end());
    const std::string font =
        LanguageDataManager::instance().getSourceLanguageFont(UserDataManager::instance().getProfileSourceLanguage());
    const auto journeyTarget = selectedJourneyLanguage()->targetLanguage;
    // The order of this table is the order on screen, and the second entry of each pair is the
    // text ID of the description shown under that group's options.
    const std::pair<const std::vector<std::shared_ptr<LanguageDataModel>>*, const char*> groups[] = {
        {&started, "SLFullCourseStartedSingle"}, {&popular, "SLFullCourseSingle"}, {&others, "SLObjectTranslatorOnly"}};
    for (const auto& [group, description] : groups) {
        for (const auto& language : *group) {
            engine::GameObject* option = instantiateTemplate(targetOptionTemplate);
            auto* component = option ? option->getComponent<LanguageOptionComponent>() : nullptr;
            if (!component) continue;
            component->setLanguageData(language, text(description), font);
            component->addListenerOnLanguageSelect(targetListener());
            languages->addOption(option, 0);
            // If several courses share the journey's target language, each match calls
            // _selectTarget(), so selectedLanguage ends up as the last one. Without a journey
            // target nothing matches here.
            if (journeyTarget && language->targetLanguage == journeyTarget) {
                autoSelected = true;
                _selectTarget(component);
            }
        }
    }
    // With no match the first option in the panel is taken, which is a started course if there is
    // one, since that group was added first.
    if (!autoSelected) {
        if (engine::GameObject* first = languages->getFirstTarget()) {
            if (auto* component = first->getComponent<LanguageOptionComponent>()) _selectTarget(component);
        }
    }
    // Counts the entries of the stored list, not the options created. Collapsing only makes sense
    // from two languages up: with 0 or 1 the arrow is hidden, with 2 it is shown and the collapse
    // is scheduled.
    const size_t count = stored && stored->languages ? stored->languages->size() : 0;
    if (engine::GameObject* arrow = model().targetCollapseArrow.get()) arrow->setActive(count >= 2);
    if (count >= 2) languages->onDelayCollapseButton(0);
}

// Uses the same handler as a press by the user, so an automatic choice also reports to analytics,
// clears the other marks and enables the Go button.
void FSMSelectLanguageStateSelecting::_selectTarget(LanguageOptionComponent* option) {
    option->delaySelectorIcon(true);
    _onLanguageOptionSelected(LanguageOptionSelectEvent(option->languageData()));
}

// ---- choices ----

void FSMSelectLanguageStateSelecting::_onLanguageOptionSelected(const LanguageOptionSelectEvent& event) {
    if (!event.language) return;
    // A language without an ID is handled as an empty string here, both for analytics and for the
    // comparison that clears the other options.
    const std::string id = event.language->languageID.value_or("");
    if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) analytics->onLJLanguageSelect(id);
    selectedLanguage = event.language;
    if (LanguageSelectComponent* languages = list()) {
        languages->deselectAllOther(id, 0);
        languages->enableGoButton();
    }
}

// Has three outcomes: refused because offline data exists, accepted as a new language, or ignored
// with the marks put back.
void FSMSelectLanguageStateSelecting::_onSourceLanguageOptionSelected(const SourceLanguageOptionSelectEvent& event) {
    LanguageSelectComponent* languages = list();
    if (!event.sourceLanguage || !languages) return;
    UserDataManager& user = UserDataManager::instance();
    if (user.containsOfflineData()) {
        // The pressed option may already show as selected, so the mark is returned to the language
        // still in force before the pop-up opens.
        languages->deselectAllOther(_currentSourceCode(), 1);
        if (PopUpDialogControllerStandard* popUp = popUpOf(model().offlinePopup)) {
            model().offlinePopup->setActive(true);
            popUp->setText(text("errorGenericHeader"), text("offlineErrorContentGeneric"));
            // The pop-up can open many times. The flag keeps a single listener on it, and
            // _onOfflineButton() clears the flag when it removes that listener.
            if (!_offlineListenerAdded) {
                _offlineListenerAdded = true;
                popUp->eventsDispatcher()->listenerAdd(offlineListener());
            }
        }
        return;
    }
    const std::string code = event.sourceLanguage->sourceLanguage;
    // Compares codes rather than pointers, so a different object for the same language is not a
    // change.
    const bool differs = !selectedSourceLanguage || selectedSourceLanguage->sourceLanguage != code;
    if (differs && canSelectSource) {
        // Blocks further changes until the languages reply arrives or a download fails, so that
        // two chains never run at once.
        canSelectSource = false;
        selectedSourceLanguage = event.sourceLanguage;
        // The old target belongs to the previous source language. While this is null, Go does
        // nothing, and the rebuilt list sets it again.
        selectedLanguage = nullptr;
        languages->deselectAllOther(code, 1);
        // Stored before the downloads begin, because _onAppTextSuccess() reads the profile's
        // source language to request the matching target languages.
        user.setProfileSourceLanguage(code, false);
        if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) analytics->onSourceLanguageSelect(code);
        if (LanguagesDownloadComponent* content = client()) {
            content->startAppTextDownload(code,
                                          _guard.wrap([this](const std::string& reply) { _onAppTextSuccess(reply); }),
                                          _guard.wrap([this] { _onDownloadFailed(); }));
        }
        languages->onDelayCollapseButton(1);
        return;
    }
    // Reached when the current language is pressed again or a change is still running. The mark
    // goes back to the language already selected.
    if (selectedSourceLanguage) languages->deselectAllOther(selectedSourceLanguage->sourceLanguage, 1);
}

// Second link of the source language chain. It installs the new texts, drops data of the old
// language, and requests the target languages for the new one.
void FSMSelectLanguageStateSelecting::_onAppTextSuccess(const std::string& reply) {
    auto appText = readReply<AppTextDataModel>(reply);
    if (!appText) return _onDownloadFailed();
    LanguageDataManager& content = LanguageDataManager::instance();
    content.setAppText(appText);
    content.clearWordIntructionAudio();
    // The definitions are replaced before setText() and before the target list is rebuilt, because
    // the option descriptions are read through DataDefsManager. A reply without definitions keeps
    // the present ones.
    if (appText->stringDefs) DataDefsManager::instance().stringDefs = appText->stringDefs;
    _controller->setText();
    content.clearLanguageAndCategoryData();
    if (LanguagesDownloadComponent* downloads = client()) {
        downloads->startLanguagesDownload(
            UserDataManager::instance().getProfileSourceLanguage(), storedProfileUserID().value_or(""),
            _guard.wrap([this](const std::string& languages) { _onTargetLanguageDownloadSuccess(languages); }),
            _guard.wrap([this] { _onDownloadFailed(); }));
    }
}

void FSMSelectLanguageStateSelecting::_onTargetLanguageDownloadSuccess(const std::string& reply) {
    // The change is finished whether or not the reply can be read, so the source list is unlocked
    // before parsing.
    canSelectSource = true;
    auto languages = readLanguagesDataModel(reply);
    if (!languages.ok() || !languages.value()) return _onDownloadFailed();
    LanguageDataManager::instance().setLanguages(languages.value());
    // The old options must be gone before the new ones are added, otherwise getFirstTarget() could
    // return an option of the previous list.
    _removeTargetOptions();
    // Must be reset, or a match from the earlier list would suppress the fallback to the first
    // option and leave selectedLanguage null when nothing matches the journey.
    autoSelected = false;
    _generateTargetLanguages();
}

void FSMSelectLanguageStateSelecting::_removeTargetOptions() {
    LanguageSelectComponent* languages = list();
    if (!languages) return;
    for (engine::GameObject* option : languages->optionsOf(0)) {
        // The listener is detached while the option still exists, so a late press on it cannot
        // reach this state.
        if (auto* component = option->getComponent<LanguageOptionComponent>()) {
            component->removeListenerOnLanguageSelect(targetListener());
        }
        removeOption(option);
    }
}

void FSMSelectLanguageStateSelecting::_removeSourceOptions() {
    LanguageSelectComponent* languages = list();
    if (!languages) return;
    for (engine::GameObject* option : languages->optionsOf(1)) {
        if (auto* component = option->getComponent<SourceLanguageOptionComponent>()) {
            component->removeListenerOnSourceLanguageSelect(sourceListener());
        }
        removeOption(option);
    }
}

// ---- Go ----

void FSMSelectLanguageStateSelecting::_onGo(const DownloadAppTextEvent& /*event*/) {
    if (!selectedLanguage) return;
    // Languages without a learning journey offer object scanning only, so they need no download
    // and leave this state directly.
    if (!selectedLanguage->learningJourney) return _onScanObjectSelect();
    model().selectedFeature = LanguageFeatureOptions::LearningJourney;
    if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) {
        analytics->onLanguageFeatureSelect(selectedLanguage->languageID, std::string("LearningJourney"));
    }
    _prepareLanguage();
}

// Starts the preparation for selectedLanguage. Called from Go and again from the error pop-up's
// button, so everything set up here has to tolerate repeated calls.
void FSMSelectLanguageStateSelecting::_prepareLanguage() {
    if (!selectedLanguage) return;
    LanguageDataManager& content = LanguageDataManager::instance();
    const UserDataManager& user = UserDataManager::instance();
    const auto& languageID = selectedLanguage->languageID;
    // Skips the download only if the loaded categories are for this language, it is the current
    // journey language, and the user has a journey in it. If one of these fails, everything is
    // fetched afresh.
    if (content.categoriesData() && content.categoriesDataIsLanguage(languageID) &&
        languageID == selectedJourneyLanguage()->languageID && user.doesJourneyExist(languageID)) {
        _controller->loaded();
        return;
    }
    content.clearWordIntructionAudio();
    if (engine::GameObject* panel = model().loadingPanel.get()) {
        panel->setActive(true);
        if (auto* loading = panel->getComponent<LoadingPanelComponent>()) {
            // The same panel serves each attempt, so without the flag a retry would register a
            // second cancel listener.
            if (!cancelListenerAdded) {
                cancelListenerAdded = true;
                loading->addListenerOnCancel(cancelListener());
            }
            loading->setText(text("LChallenge46LoadingHeader"));
        }
    }
    LanguagesDownloadComponent* downloads = client();
    if (!downloads) return;
    // The callback holds its own pointer, so the reply is matched to the language it was requested
    // for even if selectedLanguage changes meanwhile.
    auto language = selectedLanguage;
    downloads->startCategoriesDownload(
        languageID.value_or(""),
        _guard.wrap([this, language](const std::string& reply) {
            // The controller turns the raw reply into categories and hands them back, and
            // _onCategoriesDownloaded() continues from there.
            _controller->onLanguageSelect(language, reply,
                                          _guard.wrap([this](std::shared_ptr<CategoriesDataModel> categories) {
                                              _onCategoriesDownloaded(std::move(categories));
                                          }));
        }),
        _guard.wrap([this] { _onDownloadFailed(); }));
}

// Adds up the progress steps and, on the way, collects the photo addresses to download. Either
// output vector may be null when only the number is wanted. Example: no photos, 10 words, no
// phonics and no lessons give 1 + 10 * 2 = 21; with phonics it is 1 + 10 * 3 = 31.
int32_t FSMSelectLanguageStateSelecting::precacheMaximum(const CategoriesDataModel& categories,
                                                         const CategoryDataModel& first, bool collectPhotos,
                                                         std::vector<std::string>* categoryPhotos,
                                                         std::vector<std::string>* lessonPhotos) {
    // Starts at 1 for the step that _onCategoriesDownloaded() reports itself.
    int32_t max = 1;
    if (collectPhotos) {
        for (const auto& level : categories.levelCategories) {
            for (const auto& category : level->categories) {
                if (!category || category->categoryPhotoURL.empty()) continue;
                max += 1;
                if (categoryPhotos) categoryPhotos->push_back(category->categoryPhotoURL);
            }
        }
    }
    const bool phonics = LanguageDataManager::instance().isPhonicsCategory(first.categoryID) || first.phonicsContent;
    max += first.wordCount * (phonics ? 3 : 2);
    // The categories reply may carry no lessons. The total then covers just the photos and the
    // word count.
    if (!first.lessons) return max;
    for (const auto& [lessonID, lesson] : *first.lessons) {
        if (!lesson) continue;
        if (const auto& super = lesson->superChallengeData) {
            max += static_cast<int32_t>(super->sentenceChallenges.size() + super->sentenceAudioChallenges.size() +
                                        super->sentenceGapFillChallenges.size() + super->writingChallenges.size() +
                                        super->listeningComprehensionChallenges.size());
        }
        for (const auto& tip : lesson->tips) {
            if (tip && !tip->iconURL.empty()) max += 1;
        }
        if (lesson->isGrammarLesson && lesson->grammarLessonData) {
            // The exception and non-exception parts of a grammar lesson are counted alike, and
            // either may be absent.
            for (const auto& part : {lesson->grammarLessonData->nonExceptionData, lesson->grammarLessonData->exceptionData}) {
                if (!part) continue;
                max += static_cast<int32_t>(part->lettersSentenceChallenges.size() + part->wordsSentenceChallenges.size() +
                                            part->regularSentenceChallenges.size());
            }
            if (!lesson->grammarLessonData->videoURL.empty()) max += 1;
        }
        // Lesson photos follow the same switch as category photos, so the total and the collected
        // addresses stay in step.
        if (collectPhotos && !lesson->lessonPhoto.empty()) {
            max += 1;
            if (lessonPhotos) lessonPhotos->push_back(lesson->lessonPhoto);
        }
    }
    return max;
}

void FSMSelectLanguageStateSelecting::_onCategoriesDownloaded(std::shared_ptr<CategoriesDataModel> categories) {
    // Checks down to the first level's category list, because the first category there is the one
    // whose words are fetched.
    if (!categories || categories->levelCategories.empty() || !categories->levelCategories[0] ||
        categories->levelCategories[0]->categories.empty()) {
        return _onDownloadFailed();
    }
    firstCategory = categories->levelCategories[0]->categories[0];
    const UserDataManager& user = UserDataManager::instance();
    const bool collectPhotos = user.institutionIsAdultEducation() || user.isSecondaryUI();
    // precacheMaximum() appends to these vectors, so without clearing them a retry would download
    // each photo twice. The counter also restarts, to match the new maximum.
    categoryPhotoURLs.clear();
    lessonPhotoURLs.clear();
    categoryIconsLoaded = 0;
    const int32_t max = precacheMaximum(*categories, *firstCategory, collectPhotos, &categoryPhotoURLs, &lessonPhotoURLs);
    LanguagesDownloadComponent* downloads = client();
    if (!downloads) return;
    downloads->webRequestCategories.reset();
    if (engine::GameObject* panel = model().loadingPanel.get()) {
        // The maximum is set before the photo downloads start, so progress reports are measured
        // against the right total.
        if (auto* loading = panel->getComponent<LoadingPanelComponent>()) loading->setMax(static_cast<float>(max));
    }
    const auto& data = user.userData();
    // The logo is an extra for students of an institution that has one. It is not part of the
    // maximum, and no later step waits for it.
    if (user.userIsStudent() && user.userHasInstitutionLogo() && data && data->userInstitution) {
        downloads->startInstitutionLogoDownload(data->userInstitution->institutionLogoURL);
    }
    _downloadPhotos();
    // Accounts for the 1 that precacheMaximum() starts from.
    _advanceProgress();
}

void FSMSelectLanguageStateSelecting::_advanceProgress() {
    // Counts finished steps of several kinds, not just category icons. The panel receives the
    // running total, not an increment.
    categoryIconsLoaded += 1;
    if (engine::GameObject* panel = model().loadingPanel.get()) {
        if (auto* loading = panel->getComponent<LoadingPanelComponent>()) {
            loading->updateProgress(static_cast<float>(categoryIconsLoaded));
        }
    }
}

// Runs the photo stages one after another: category photos, then lesson photos, then words. An
// empty list skips its stage, so with no photos at all the words are requested at once.
void FSMSelectLanguageStateSelecting::_downloadPhotos() {
    LanguagesDownloadComponent* downloads = client();
    if (!downloads) return;
    auto advance = _guard.wrap([this] { _advanceProgress(); });
    // Kept as a lambda because it is needed twice: called directly when there are no category
    // photos, or as the completion step of their download.
    auto lessons = [this, advance] {
        if (lessonPhotoURLs.empty()) return _downloadWords();
        client()->startCategoryPhotosDownload(lessonPhotoURLs, advance, _guard.wrap([this] { _downloadWords(); }),
                                              nullptr);
    };
    if (categoryPhotoURLs.empty()) return lessons();
    downloads->startCategoryPhotosDownload(categoryPhotoURLs, advance, _guard.wrap(lessons), nullptr);
}

// Requests words for the first category only, identified by the source and target codes of the
// chosen language and the category ID.
void FSMSelectLanguageStateSelecting::_downloadWords() {
    LanguagesDownloadComponent* downloads = client();
    if (!downloads || !selectedLanguage || !firstCategory) return;
    downloads->startWordsDownload(selectedLanguage->sourceLanguage.value_or(""),
                                  selectedLanguage->targetLanguage.value_or(""), firstCategory->categoryID,
                                  _guard.wrap([this](const std::string& reply) { _onWordsDownloaded(reply); }),
                                  _guard.wrap([this] { _onDownloadFailed(); }),
                                  _guard.wrap([this] { _onDownloadFailed(); }));
}

// Stores the words, then starts their icons, audio and videos without waiting between them. Each
// completion sets its own flag, and update() acts when all three are set.
void FSMSelectLanguageStateSelecting::_onWordsDownloaded(const std::string& reply) {
    auto lessons = readReply<LessonDataMap>(reply);
    LanguagesDownloadComponent* downloads = client();
    if (!lessons || !downloads || !firstCategory) return _onDownloadFailed();
    LanguageDataManager& content = LanguageDataManager::instance();
    content.setWords(firstCategory->categoryID, lessons);
    // Also attached to the category itself, so code that reads firstCategory sees the same lessons
    // as the store.
    firstCategory->lessons = lessons;
    // The categories reply may come without lessons; the words reply always has them.
    _downloadGrammarVideos(*lessons);
    auto advance = _guard.wrap([this] { _advanceProgress(); });
    downloads->startWordIconsDownload(lessons, _guard.wrap([this] { iconsDownloaded = true; }), advance);
    downloads->startWordAudioDownload(lessons, _guard.wrap([this] { audioDownloaded = true; }), advance,
                                      content.isPhonicsCategory(firstCategory->categoryID));
    // Gathers the words with a video flash card from all lessons into one temporary lesson.
    // Entries are keyed by word ID, so a word found in two lessons is downloaded once.
    auto videoLesson = std::make_shared<LessonDataModel>();
    for (const auto& [lessonID, lesson] : *lessons) {
        if (!lesson || !lesson->words) continue;
        for (const auto& [wordID, word] : *lesson->words) {
            if (word && word->videoFlashCard) videoLesson->words->insertOrAssign(wordID, word);
        }
    }
    if (videoLesson->words->empty()) {
        // No download will report back in this case, so the flag is set here. Otherwise update()
        // would wait forever.
        videosDownloaded = true;
        return;
    }
    // The video download takes a map of lessons, so the temporary lesson is wrapped in a map with
    // a single placeholder key.
    auto videoLessons = std::make_shared<LessonDataMap>();
    videoLessons->insertOrAssign("TEMP", videoLesson);
    downloads->startWordVideoDownload(videoLessons, _guard.wrap([this] { videosDownloaded = true; }), advance);
}

// Starts one download per grammar lesson that has a video. No completion callback is passed and no
// flag is set, so these videos do not hold up the end of the preparation.
void FSMSelectLanguageStateSelecting::_downloadGrammarVideos(const LessonDataMap& lessons) {
    LanguagesDownloadComponent* downloads = client();
    if (!downloads) return;
    for (const auto& [lessonID, lesson] : lessons) {
        if (!lesson || !lesson->isGrammarLesson || !lesson->grammarLessonData ||
            lesson->grammarLessonData->videoURL.empty()) {
            continue;
        }
        const std::string& url = lesson->grammarLessonData->videoURL;
        downloads->startDownloadVideo(url, DataDefsManager::instance().cacheDefs.wordVideoCache,
                                      CacheManager::getFileNamefromURL(url), nullptr);
    }
}

void FSMSelectLanguageStateSelecting::update() {
    // downloadCompleted acts as a latch: the flags stay true on later frames, and without it the
    // controller would be called on each of them.
    if (downloadCompleted || !iconsDownloaded || !audioDownloaded || !videosDownloaded) return;
    downloadCompleted = true;
    _controller->setCategoryIcons();
}

void FSMSelectLanguageStateSelecting::_onScanObjectSelect() {
    if (!selectedLanguage) return;
    const std::string id = selectedLanguage->languageID.value_or("");
    if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) {
        analytics->onLanguageFeatureSelect(id, std::string("ScanObject"));
    }
    // The callback is empty, so the state change below does not wait for this call to finish.
    UserDataManager::instance().setScanPindletsLanguage(id, [] {});
    // Set before the state change, because the exiting state reads it to choose the scene.
    model().selectedFeature = LanguageFeatureOptions::ScanObject;
    _controller->stateChange(FSMSelectLanguageStates::Outro);
}

// ---- failures, pop-ups, cancel ----

void FSMSelectLanguageStateSelecting::_onDownloadFailed() {
    // Unlocked before the pop-up is looked up, so the source list becomes usable again even when
    // no pop-up is available.
    canSelectSource = true;
    PopUpDialogControllerStandard* popUp = popUpOf(model().errorPanel);
    if (!popUp) return;
    model().errorPanel->setActive(true);
    popUp->setText(text("errorGenericHeader"), text("offlineErrorContentGeneric"));
    // This listener stays attached until destroy(), unlike the offline one, which is removed on
    // each press.
    if (_errorListenerAdded) return;
    _errorListenerAdded = true;
    popUp->eventsDispatcher()->listenerAdd(errorListener());
}

void FSMSelectLanguageStateSelecting::_onErrorButton(const PressEvent& /*event*/) {
    if (engine::GameObject* panel = model().errorPanel.get()) panel->setActive(false);
    // Acts as a retry that starts the preparation from the beginning. After a failed source
    // language change selectedLanguage may be null, and then the panel just closes.
    if (selectedLanguage) _prepareLanguage();
}

void FSMSelectLanguageStateSelecting::_onOfflineButton(const PressEvent& /*event*/) {
    if (PopUpDialogControllerStandard* popUp = popUpOf(model().offlinePopup)) {
        // Clearing the flag together with the listener lets the next refused source change
        // register it anew.
        if (_offlineListenerAdded) {
            _offlineListenerAdded = false;
            popUp->eventsDispatcher()->listenerRemove(offlineListener());
        }
    }
    if (engine::GameObject* panel = model().offlinePopup.get()) panel->setActive(false);
}

// Stops the running steps before hiding the panel. selectedLanguage is kept, so pressing Go can
// start the preparation again.
void FSMSelectLanguageStateSelecting::_onLoadingPanelQuit(const LoadingCancelEvent& /*event*/) {
    if (LanguagesDownloadComponent* downloads = client()) downloads->stopAllSteps();
    if (engine::GameObject* panel = model().loadingPanel.get()) panel->setActive(false);
}

void FSMSelectLanguageStateSelecting::destroy() {
    // Revoked first, so that replies arriving during or after the clean-up are cut off from this
    // state.
    _guard.revoke();
    if (LanguageSelectComponent* languages = list()) languages->removeListenerOnGo(goListener());
    if (engine::Button* settings = model().settingsButton.get(); settings && _settingsListenerAdded) {
        settings->onClick.removeListener(this, "onSettings");
    }
    for (const auto& back : model().backButtons) {
        if (engine::Button* button = back.get(); button && button->gameObject()->activeInHierarchy()) {
            button->onClick.removeListener(this, "onBack");
        }
    }
    _removeSourceOptions();
    _removeTargetOptions();
    // The flags tell which listeners were added, so only those are removed.
    if (cancelListenerAdded) {
        if (engine::GameObject* panel = model().loadingPanel.get()) {
            if (auto* loading = panel->getComponent<LoadingPanelComponent>()) loading->removeListenerOnCancel(cancelListener());
        }
    }
    if (PopUpDialogControllerStandard* popUp = popUpOf(model().errorPanel); popUp && _errorListenerAdded) {
        popUp->eventsDispatcher()->listenerRemove(errorListener());
    }
    if (PopUpDialogControllerStandard* popUp = popUpOf(model().offlinePopup); popUp && _offlineListenerAdded) {
        popUp->eventsDispatcher()->listenerRemove(offlineListener());
    }
}

// ---- Exiting ----

void FSMSelectLanguageStateExiting::awake() {
    UserDataManager& user = UserDataManager::instance();
    user.selectedCategoryID = std::nullopt;
    user.setSelectedWordID(std::nullopt);
    user.selectedWordFileName = std::nullopt;
}

void FSMSelectLanguageStateExiting::start() {
    FSMSelectLanguageModel& model = _controller->model();
    UserDataManager& user = UserDataManager::instance();
    // Both conditions are needed. A learning journey without languageSelected falls through to the
    // default case below and returns to source selection.
    if (model.languageSelected && model.selectedFeature == LanguageFeatureOptions::LearningJourney) {
        if (LanguageSelectComponent* languages = model.languageSelectComponent.get()) {
            // Covers the source and target panels alike, so no option is left when the new scene
            // loads.
            for (size_t panel = 0; panel < languages->languagesPanels.size(); ++panel) {
                for (engine::GameObject* option : languages->optionsOf(static_cast<int32_t>(panel))) {
                    engine::destroy(option);
                }
            }
        }
        // The user flags are set before loadScene(), so the next scene can read them from its
        // start.
        user.canExitFromLanguageSelect = true;
        engine::SceneManager::loadScene("Scene_LearningJourney");
        return;
    }
    switch (model.selectedFeature) {
        case LanguageFeatureOptions::ScanObject: engine::SceneManager::loadScene("Scene_ScanObject"); return;
        case LanguageFeatureOptions::Settings: engine::SceneManager::loadScene("Scene_Settings"); return;
        // Also handles leaving without a chosen feature. backToSourceSelect marks that source
        // selection was reached by going back.
        default:
            user.canExitFromLanguageSelect = true;
            user.backToSourceSelect = true;
            engine::SceneManager::loadScene("Scene_SourceSelect");
            return;
    }
}
