/*
 * Declares the states that carry the language selection from its opening to the next scene. Intro
 * and Initialize pass straight on to Selecting, which does the real work, and Outro passes on to
 * Exiting, which loads a scene. The states share the controller and its model, so a choice made in
 * one is read from the model by a later one. Selecting also keeps its own download progress and
 * listener flags, which its callbacks change and its update() and destroy() read.
 */
#pragma once
// The states of the target-language flow.

#include <memory>
#include <string>
#include <vector>

#include "app/flows/startup/CallbackGuard.h"
#include "app/flows/startup/FSMSelectLanguageController.h"
#include "app/flows/startup/LanguageOptionComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/framework/BaseFSMState.h"
#include "app/ui/LoadingPanelComponent.h"
#include "app/ui/PopUpDialogControllers.h"

using FSMSelectLanguageState =
    TovikLibs::Generic::BaseFSMState<FSMSelectLanguageModel, FSMSelectLanguageController, FSMSelectLanguageStates>;

// Does no work of its own: start() moves on to Initialize at once.
class FSMSelectLanguageStateIntro : public FSMSelectLanguageState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override { _controller->stateChange(FSMSelectLanguageStates::Initialize); }
    void update() override {}
    void destroy() override {}
};

// Another pass-through step, which leads to Selecting.
class FSMSelectLanguageStateInitialize : public FSMSelectLanguageState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override { _controller->stateChange(FSMSelectLanguageStates::Selecting); }
    void update() override {}
    void destroy() override {}
};

// The two lists, the choices, and the preparation of the chosen language behind the loading panel.
class FSMSelectLanguageStateSelecting : public FSMSelectLanguageState {
public:
    using PressEvent = PopUpDialogControllerStandard::PressEvent;
    using PressListener = TovikLibs::Generic::EventsDispatcher::Callback<PressEvent>;

    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    // Null until a language is resolved or chosen. selectedLanguage is also cleared on a source
    // language change, which makes Go ineffective until the target list is rebuilt.
    std::shared_ptr<SourceLanguageDataModel> selectedSourceLanguage;
    std::shared_ptr<LanguageDataModel> selectedLanguage;
    // First category of the first level. Its words are the ones fetched during the preparation.
    std::shared_ptr<CategoryDataModel> firstCategory;
    std::vector<std::string> categoryPhotoURLs;
    std::vector<std::string> lessonPhotoURLs;
    // Progress steps finished so far, measured against precacheMaximum().
    int32_t categoryIconsLoaded = 0;
    // Each flag is set by its own download, in no fixed order. update() finishes the preparation
    // once all three are true.
    bool iconsDownloaded = false;
    bool audioDownloaded = false;
    bool videosDownloaded = false;
    // Keeps update() from finishing the preparation more than once.
    bool downloadCompleted = false;
    bool cancelListenerAdded = false;
    bool showSource = true;
    // False while a source language change is being downloaded, so a second change cannot start.
    bool canSelectSource = true;
    // True once a target matching the journey language was selected while building the list, which
    // turns off the fallback to the first option.
    bool autoSelected = false;

    // The progress maximum of preparing a language whose first category is `first`.
    static int32_t precacheMaximum(const CategoriesDataModel& categories, const CategoryDataModel& first,
                                   bool collectPhotos, std::vector<std::string>* categoryPhotos,
                                   std::vector<std::string>* lessonPhotos);

private:
    // Fetched from the controller on each call. The component getters below can return null, so
    // callers test the result before use.
    FSMSelectLanguageModel& model() const { return _controller->model(); }
    LanguageSelectComponent* list() const { return model().languageSelectComponent.get(); }
    LanguagesDownloadComponent* client() const { return model().languageDownloadComponent.get(); }
    LanguageSelectComponent::GoListener goListener();
    SourceLanguageOptionComponent::SelectListener sourceListener();
    LanguageOptionComponent::SelectListener targetListener();
    PressListener errorListener();
    PressListener offlineListener();
    LoadingPanelComponent::CancelListener cancelListener();

    void _generateSourceLanguages();
    void _generateTargetLanguages();
    void _removeTargetOptions();
    void _removeSourceOptions();
    void _selectTarget(LanguageOptionComponent* option);
    void _onLanguageOptionSelected(const LanguageOptionSelectEvent& event);
    void _onSourceLanguageOptionSelected(const SourceLanguageOptionSelectEvent& event);
    void _onAppTextSuccess(const std::string& reply);
    void _onTargetLanguageDownloadSuccess(const std::string& reply);
    void _onGo(const DownloadAppTextEvent& event);
    void _prepareLanguage();
    void _onCategoriesDownloaded(std::shared_ptr<CategoriesDataModel> categories);
    void _downloadPhotos();
    void _downloadWords();
    void _onWordsDownloaded(const std::string& reply);
    void _downloadGrammarVideos(const LessonDataMap& lessons);
    void _advanceProgress();
    void _onScanObjectSelect();
    void _onDownloadFailed();
    void _onErrorButton(const PressEvent& event);
    void _onOfflineButton(const PressEvent& event);
    void _onLoadingPanelQuit(const LoadingCancelEvent& event);
    std::string _currentSourceCode() const;

    // Record which listeners are attached, so that none is added twice and destroy() removes only
    // those that were added.
    bool _errorListenerAdded = false;
    bool _offlineListenerAdded = false;
    bool _settingsListenerAdded = false;
    // Wraps the callbacks that capture this state. destroy() revokes it because downloads can
    // outlast the state.
    CallbackGuard _guard;
};

// Forwards to Exiting, with the chosen feature already stored in the model.
class FSMSelectLanguageStateOutro : public FSMSelectLanguageState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override {}
    void start() override { _controller->stateChange(FSMSelectLanguageStates::Exiting); }
    void update() override {}
    void destroy() override {}
};

// Last state of the flow: awake() clears old selections, then start() loads the scene for the
// chosen feature.
class FSMSelectLanguageStateExiting : public FSMSelectLanguageState {
public:
    using BaseFSMState::BaseFSMState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}
};
