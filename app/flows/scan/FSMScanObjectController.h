#pragma once
// The object scan's state machine: the factory of its states, back handling, the pop-ups, the
// language panel and the sound effects that the states share.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/flows/scan/FSMScanObjectModel.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/EnumNames.h"
#include "app/ui/PopUpDialogControllers.h"

enum class FSMScanObjectStates : int32_t {
    Determining = 0,
    Intro = 1,
    Initialize = 2,
    Capture = 3,
    Uploading = 4,
    Analyzing = 5,
    Results = 6,
    Outro = 7,
    Exiting = 8
};
TOVIK_ENUM_NAMES(FSMScanObjectStates, Determining, Intro, Initialize, Capture, Uploading, Analyzing, Results, Outro,
                 Exiting)

class FSMScanObjectController
    : public TovikLibs::Generic::BaseFSMController<FSMScanObjectModel, FSMScanObjectController, FSMScanObjectStates> {
public:
    using EnumStates = FSMScanObjectStates;
    using LanguageCallback = std::function<void(std::shared_ptr<LanguageDataModel>)>;
    using StandardPress = PopUpDialogEventButtonPressBase<PopUpStandardButtons>;

    void onBack();
    void onStartOver();
    void setLanguage(const std::shared_ptr<LanguageDataModel>& languageData, const std::string& selectionPoint);
    void showLanguages(LanguageCallback languageSelectCallback, bool showClose);
    void onCloseInitialLanguages();
    void setDisplayImage(std::shared_ptr<engine::Texture> croppedImage);
    void imageCropped();
    void analyzingStateComplete();
    // The recognised word of the service version that answered (the first entry of a version-2
    // reply); none when that reply holds no entry.
    const PhotoTranslationV1DataModel* analysedResult() const;
    void uploadStateComplete();
    void onPhotoCaptured(std::shared_ptr<engine::Texture> texture);
    void showErrorPopUp();
    void showOfflinePopUp();
    void playSFXClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void stopSFXClip();
    void playTranslationAudio(engine::AudioSource* source);

    // Puts the language's flag, when there is one, on both flag images of the capture screen.
    void showLanguageFlag(const std::shared_ptr<LanguageDataModel>& language);
    // Destroys the photo of the last pass and lets go of what nothing uses any more.
    void releasePhoto();

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;

private:
    void _onReset(const StandardPress& eventData);
    void _onOffline(const StandardPress& eventData);
    void _showPopUp(const engine::Ref<engine::GameObject>& popUp, const std::string& header, const std::string& body,
                    void (FSMScanObjectController::*handler)(const StandardPress&), const char* key,
                    bool& listening);
    void _hidePopUp(const engine::Ref<engine::GameObject>& popUp,
                    void (FSMScanObjectController::*handler)(const StandardPress&), const char* key,
                    bool& listening);

    bool _errorShowing = false;
    bool _offlineShowing = false;
    LanguageCallback _languageSelectCallback;
};
