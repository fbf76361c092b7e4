/*
 * Presents the outcome of an analysed photo: the recognised text, its translation, flags, titles
 * and spoken audio, with the buttons that go with them. awake prepares the fields and the events
 * dispatcher that start relies on; start then fills the panel and asks for the clips. Clips and
 * new translations arrive later through callbacks, which check the alive token before they touch
 * the state. Picking another language sends what was already recognised for translation again, so
 * no new photo is needed. update runs a short wait before focus input is accepted, and destroy
 * expires the token before it takes the panel down.
 */
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/scan/FSMScanObjectComponent.h"
#include "app/flows/scan/FSMScanObjectStates.h"
#include "app/flows/scan/ScanObjectCaptureFrameComponent.h"
#include "app/flows/scan/ScanObjectLanguageSelection.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/FooterBarComponent.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/platform/Vibration.h"

using States = FSMScanObjectStates;
using TovikLibs::Generic::EventsDispatcher;
using FooterOptions = FooterBarComponent::FooterBarOptions;

namespace {

// Listeners are added under this object and this key, and destroy passes the same pair to remove
// them again.
constexpr const char* resultsKey = "scanResults";

std::string profileSourceLanguage() { return UserDataManager::instance().getProfileSourceLanguage(); }

// Puts the name in place of each token. With "In {LANGUAGE}" and "Welsh" the token is found at 3,
// its 10 characters become 5, and the search resumes at 8, the end of "In Welsh". An empty name
// simply cuts the token out.
std::string replaceLanguage(std::string pattern, const std::string& language) {
    const std::string token = "{LANGUAGE}";
    // The search resumes behind the inserted name, so a name that itself held the token could not
    // keep the loop going for ever.
    for (size_t at = pattern.find(token); at != std::string::npos; at = pattern.find(token, at + language.size())) {
        pattern.replace(at, token.size(), language);
    }
    return pattern;
}

// Labels are optional in the view: a missing one is skipped, so callers need no check of their
// own.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

void FSMScanObjectStateResults::awake() {
    // The listener captures the controller pointer rather than this, so it does not depend on the
    // state object.
    FSMScanObjectController* controller = _controller;
    listenToBack([controller] { controller->onBack(); });
    _isFocussing = false;
    // Matches the grey panel that start switches on; the first accepted call of _focusImage
    // therefore turns it off.
    _focus = true;
    _acceptFocusInput = false;
    _focusTimeElapsed = 0;
    // Must be set before start runs, because _getAudio builds its addresses from it.
    _audioTranslationURL = GameSettingsManager::instance().gameDataSettings().audioTranslationURL;
    eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("SOEvents");
}

void FSMScanObjectStateResults::start() {
    FSMScanObjectModel& m = model();
    ScanObjectResultsViewModel& view = m.resultsViewComponents;
    // The fill is started when Capture ends with a photo taken; it is stopped here now that the
    // result is in.
    if (m.captureViewComponents.captureFrameComponent) m.captureViewComponents.captureFrameComponent->stopFill();
    if (m.captureViewComponents.takePhotoPanel) m.captureViewComponents.takePhotoPanel->setActive(false);
    if (auto* client = engine::GameObject::findObjectOfType<UserDownloadComponent>()) {
        client->trackUserActivity("", "", "", "", "scanObject");
    }
    if (view.resultsPanel) view.resultsPanel->setActive(true);
    view.showGreyPanel(true);
    // An empty model stands in when there is no analysis, so the code below can read result
    // without null checks. It is static because result keeps a reference to it.
    static const PhotoTranslationV1DataModel none;
    const PhotoTranslationV1DataModel* analysed = _controller->analysedResult();
    const PhotoTranslationV1DataModel& result = analysed ? *analysed : none;
    if (m.analyticsComponent) {
        m.analyticsComponent->onSOStateChange("Results");
        m.analyticsComponent->onSOObjectRecognised(result.sourceText);
    }
    // The audio buttons say again what was spoken.
    if (view.resultsAudioButton) {
        auto source = view.translationAudio;
        // The clip is tested when the button is pressed, not when the listener is added: a press
        // before the download has finished plays nothing, and a later one plays whatever clip the
        // source then holds.
        view.resultsAudioButton->onClick.addListener(this, resultsKey, [this, source] {
            onPlayTranslationAudio();
            if (source && source->clip()) _controller->playTranslationAudio(source.get());
        });
    }
    if (view.resultsSourceAudioButton) {
        auto source = view.sourceTranslationAudio;
        view.resultsSourceAudioButton->onClick.addListener(this, resultsKey, [this, source] {
            onPlaySourceAudio();
            if (source && source->clip()) _controller->playTranslationAudio(source.get());
        });
    }
    auto& content = LanguageDataManager::instance();
    showFlagPicture(view.resultsInfoSourceFlag.get(), content.getLanguageSpriteLocation(profileSourceLanguage()));
    engine::Ref<FSMScanObjectComponent> component = m.component;
    if (view.changeLanguageButton) {
        view.changeLanguageButton->onClick.addListener(this, resultsKey, [component] {
            if (component) component->setScreen(1);
        });
    }
    const auto& language = m.selectedLanguage;
    if (language) {
        // The entry in countryFlags only decides whether a flag is shown; the picture itself is
        // looked up by targetLanguage.
        const auto flag = m.countryFlags.find(language->languageID.value_or(""));
        if (flag != m.countryFlags.end() && flag->second) {
            const auto picture = content.getLanguageSpriteLocation(language->targetLanguage);
            showFlagPicture(view.resultsInfoTargetFlag.get(), picture);
            showFlagPicture(view.changeLanguageFlag.get(), picture);
        }
    }
    // Leaving through Initialize lets go of the photo there. Since the chosen language is still in
    // the model, that state can go straight on to Capture without asking for it again.
    FSMScanObjectController* controller = _controller;
    for (const auto& button : view.backButtons) {
        if (!button) continue;
        button->onClick.addListener(this, resultsKey, [component, controller] {
            if (component) component->setScreen(2);
            controller->stateChange(States::Initialize);
        });
    }

    setText(view.resultsResponseSource, result.sourceText);
    setText(view.resultsResponseTarget, result.translatedText);
    // One pattern serves both titles; only the language name put into it differs.
    const std::string title = DataDefsManager::instance().text("scanObjectResultsEntryTitle");
    std::string sourceName;
    std::string targetName;
    std::string targetCode;
    // Without a chosen language the names and the code stay empty, and the titles are shown with
    // the token removed.
    if (language) {
        if (const auto source = content.getSourceLanguage(language->sourceLanguage)) sourceName = source->presentationName;
        if (const auto target = content.getTargetLanguageByID(language->targetLanguage)) {
            targetName = target->presentationName.value_or("");
        }
        targetCode = language->googleTranslateLanguageCode.value_or("");
    }
    setText(view.resultsResponseSourceTitle, replaceLanguage(title, sourceName));
    setText(view.resultsResponseTargetTitle, replaceLanguage(title, targetName));

    // The source clip is loaded but not played (play is false), so that only the translation is
    // spoken on arrival. A source language without scan audio gets no request, and its audio
    // object is hidden instead.
    if (content.sourceLanguageHasScanObjectAudio(profileSourceLanguage())) {
        _getAudio(result.sourceText, content.getSourceLanguageTranslationCode(profileSourceLanguage()),
                  view.sourceTranslationAudio, false);
        if (view.sourceTranslationAudio) view.sourceTranslationAudio->playOnAwake = false;
    } else if (view.sourceTranslationAudio) {
        view.sourceTranslationAudio->gameObject()->setActive(false);
    }
    _getAudio(result.translatedText, targetCode, view.translationAudio, true);
    // Hidden until there is something to hear: the callback in _getAudio switches the object on
    // once a clip with a length above zero has arrived.
    if (view.translationAudio) view.translationAudio->gameObject()->setActive(false);

    // Passing true for isInitial starts the wait for focus input without a change of state.
    _beginFocus(false, true);
    engine::platform::Vibration::vibrate();

    if (view.footerBarComponent) {
        FooterBarComponent& footer = *view.footerBarComponent;
        footer.setDispacther(eventsDispatcher);
        const FooterBarComponent::Listener listener(this, &FSMScanObjectStateResults::_onFooter, "_onFooter");
        footer.addListenerOnHomeScreenSelect(listener);
        footer.addListenerOnLighningBoltSelect(listener);
        footer.addListenerOnScanObjectSelect(listener);
        footer.addListenerOnChangeLanguage(listener);
        footer.addListenerOnProfileSelect(listener);
        footer.addListenerOnClose(listener);
        footer.setOptionHighlighted(FooterOptions::scanObject, true);
    }
}

// Fetches the spoken form of a text and hands the clip to playSource when it arrives; play says
// whether it is also spoken at once. With empty text or no request component nothing is asked for
// and playSource stays as it was.
void FSMScanObjectStateResults::_getAudio(const std::string& translatedText, const std::string& translationCode,
                                          const engine::Ref<engine::AudioSource>& playSource, bool play) {
    ScanObjectComponent* requests = model().requests();
    if (!requests || translatedText.empty()) return;
    const std::string address =
        ScanObjectComponent::translationAudioAddress(_audioTranslationURL, translatedText, translationCode);
    // The download may finish after the state has ended, so the callback holds a weak token and
    // copies of what it needs instead of this.
    std::weak_ptr<int> alive = this->alive();
    engine::Ref<engine::RectTransform> words = model().resultsViewComponents.wordListContainer;
    FSMScanObjectController* controller = _controller;
    requests->getTranslationAudio(address, [alive, playSource, translatedText, play, words,
                                            controller](std::shared_ptr<engine::AudioClip> clip) {
        // The token comes first: once it has expired, neither the controller nor the view is used.
        // A null clip leaves the source with the clip it had.
        if (alive.expired() || !clip || !playSource) return;
        playSource->setClip(clip);
        if (words) {
            // The clip is also kept with the first word label showing the same text. The loop
            // stops there, so a second label with equal text gets no copy from this request.
            for (auto* label : words->gameObject()->getComponentsInChildren<ScanObjectLabelOptionComponent>(true)) {
                if (label->targetText && label->targetText->text() == translatedText) {
                    label->setAudioStore(clip);
                    break;
                }
            }
        }
        if (play) controller->playTranslationAudio(playSource.get());
        // A clip of length 0 has nothing to play, so its audio object is hidden; any other length
        // shows it.
        playSource->gameObject()->setActive(clip->length() != 0);
    });
}

// Restarts the wait during which _focusImage ignores input. The first call, from start, stops at
// that; later ones also send the machine to Determining.
void FSMScanObjectStateResults::_beginFocus(bool /*moveUp*/, bool isInitial) {
    _acceptFocusInput = false;
    _isFocussing = true;
    _focusTimeElapsed = 0;
    if (model().component) model().component->setScreen(3);
    if (!isInitial) _controller->stateChange(States::Determining);
}

void FSMScanObjectStateResults::_focusImage() {
    // Stays false until update has counted a full second since the last _beginFocus, so quick
    // repeated taps count once.
    if (!_acceptFocusInput) return;
    _focus = !_focus;
    model().resultsViewComponents.showGreyPanel(_focus);
    _beginFocus(false, false);
}

void FSMScanObjectStateResults::_onLanguageSelect(const std::shared_ptr<LanguageDataModel>& languageData) {
    FSMScanObjectModel& m = model();
    // Compares ids, not pointers, so a second object for the same language causes no request. Two
    // languages that both lack an id count as equal too.
    if (!languageData || (m.selectedLanguage && m.selectedLanguage->languageID == languageData->languageID)) return;
    // Comes before _resendRequest, which takes the target language from the model and not from an
    // argument.
    _controller->setLanguage(languageData, "onResults");
    const auto flag = m.countryFlags.find(languageData->languageID.value_or(""));
    if (flag != m.countryFlags.end() && flag->second) {
        showFlagPicture(m.resultsViewComponents.resultsInfoTargetFlag.get(), flag->second);
        showFlagPicture(m.originalFlag.get(), flag->second);
        showFlagPicture(m.altOriginalFlag.get(), flag->second);
    }
    _resendRequest(false);
}

// Translates the earlier recognition into the chosen language. Only version v2 takes the first
// branch; any other value, v3 included, uses the V1 request. The matching response must already be
// in photoUploadResponse, because its content is what gets sent.
void FSMScanObjectStateResults::_resendRequest(bool refreshSource) {
    FSMScanObjectModel& m = model();
    ScanObjectComponent* requests = m.requests();
    if (!requests || !m.selectedLanguage) return;
    const auto& settings = GameSettingsManager::instance().gameDataSettings();
    auto& content = LanguageDataManager::instance();
    const std::string code = m.selectedLanguage->googleTranslateLanguageCode.value_or("");
    std::weak_ptr<int> alive = this->alive();
    if (m.scanObjectVersion == DataDefsManager::instance().scanObjectDefs.v2) {
        requests->getV2TranslationOnlyRequest(
            settings.textTranslationURL2, m.photoUploadResponse->translationV2Response->responses,
            content.getSourceLanguageTranslationCode(profileSourceLanguage()), code, [this, alive] {
                // Tested before anything else, since the lines below reach the model through this.
                if (alive.expired()) return;
                const auto& request = model().requests()->webRequestTranslationText;
                // A failed request, an empty body or one that cannot be parsed leaves the previous
                // translation in the model and on the screen.
                if (!request || request->outcome() != engine::net::Outcome::Success || request->text().empty()) return;
                auto reply = engine::json::fromJson<PhotoTranslationV2DataModel>(request->text());
                if (!reply.ok()) return;
                model().photoUploadResponse->translationV2Response =
                    std::make_shared<PhotoTranslationV2DataModel>(std::move(*reply));
                _generateV2Options(false, false);
            });
        return;
    }
    // The callback keeps the language the request was made for, so the audio choice fits this
    // reply even if the selection has changed in the meantime.
    const auto language = m.selectedLanguage;
    requests->getTranslationOnlyRequest(
        settings.textTranslationURL1, m.photoUploadResponse->translationV1Response->sourceText, profileSourceLanguage(),
        code, [this, alive, language, code, refreshSource] {
            if (alive.expired()) return;
            FSMScanObjectModel& m = model();
            const auto& request = m.requests()->webRequestTranslationText;
            if (!request || request->outcome() != engine::net::Outcome::Success || request->text().empty()) return;
            auto reply = engine::json::fromJson<PhotoTranslationV1DataModel>(request->text());
            if (!reply.ok()) return;
            m.photoUploadResponse->translationV1Response = std::make_shared<PhotoTranslationV1DataModel>(std::move(*reply));
            // Refers to the object just stored in the model, which keeps it alive while the view
            // is filled from it.
            const auto& result = *m.photoUploadResponse->translationV1Response;
            ScanObjectResultsViewModel& view = m.resultsViewComponents;
            setText(view.resultsResponseTarget, result.translatedText);
            // A target language without scan audio gets its button disabled and no request;
            // otherwise the new clip is fetched and spoken on arrival.
            if (language->scanObjectAudio) {
                _setAudioButtonInteractable(view.resultsAudioButton, true);
                _getAudio(result.translatedText, code, view.translationAudio, true);
            } else {
                _setAudioButtonInteractable(view.resultsAudioButton, false);
            }
            auto& content = LanguageDataManager::instance();
            // The source button is enabled only if the caller asked for a refresh, the user is a
            // student and the profile language has scan audio. If one of these fails, it is
            // disabled.
            if (refreshSource && UserDataManager::instance().userIsStudent() &&
                content.sourceLanguageHasScanObjectAudio(profileSourceLanguage())) {
                _setAudioButtonInteractable(view.resultsSourceAudioButton, true);
                _getAudio(result.sourceText, content.getSourceLanguageTranslationCode(profileSourceLanguage()),
                          view.sourceTranslationAudio, false);
            } else {
                _setAudioButtonInteractable(view.resultsSourceAudioButton, false);
            }
        });
}

void FSMScanObjectStateResults::_generateV2Options(bool /*allowTargetAudio*/, bool /*allowSourceAudio*/) {
    const auto& words = model().resultsViewComponents.wordListContainer;
    if (!words) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the list as soon as
    // it is destroyed. The index is signed, so an empty container starts at -1 and the loop does
    // not run.
    for (int32_t i = words->childCount() - 1; i >= 0; --i) engine::destroy(words->getChild(i)->gameObject());
}

// The text comes from targetText in both cases; playTargetAudio only picks which language code
// goes with it. Without a chosen language the target code is empty. The clip is played as soon as
// it arrives.
void FSMScanObjectStateResults::_getV2IndividualAudio(ScanObjectLabelOptionComponent* labelOption) {
    if (!labelOption || !labelOption->targetText) return;
    const std::string code =
        labelOption->playTargetAudio
            ? (model().selectedLanguage ? model().selectedLanguage->googleTranslateLanguageCode.value_or("") : "")
            : LanguageDataManager::instance().getSourceLanguageTranslationCode(profileSourceLanguage());
    _getAudio(labelOption->targetText->text(), code, labelOption->audioSource, true);
}

void FSMScanObjectStateResults::_onAudioFlip() {
    const auto& words = model().resultsViewComponents.wordListContainer;
    if (!words) return;
    for (auto* label : words->gameObject()->getComponentsInChildren<ScanObjectLabelOptionComponent>(true)) {
        label->flipWords();
    }
}

void FSMScanObjectStateResults::_setAudioButtonInteractable(const engine::Ref<engine::Button>& button,
                                                            bool interactable) {
    if (button) button->interactable = interactable;
}

void FSMScanObjectStateResults::update() {
    if (!_isFocussing) return;
    // Adds up frame times, so the wait does not depend on the frame rate: with frames of 0.25
    // seconds the fourth one reaches 1 and opens the input.
    _focusTimeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (_focusTimeElapsed >= 1) {
        _acceptFocusInput = true;
        _isFocussing = false;
        _focusTimeElapsed = 0;
    }
}

void FSMScanObjectStateResults::destroy() {
    // Expires the token before anything is taken down, so a reply that arrives later finds it gone
    // and returns.
    end();
    stopListeningToBack();
    FSMScanObjectModel& m = model();
    ScanObjectResultsViewModel& view = m.resultsViewComponents;
    if (m.originalFlagButton) m.originalFlagButton->onClick.removeAllListeners();
    if (view.resultsAudioButton) view.resultsAudioButton->onClick.removeListener(this, resultsKey);
    if (view.resultsSourceAudioButton) view.resultsSourceAudioButton->onClick.removeListener(this, resultsKey);
    if (view.changeLanguageButton) view.changeLanguageButton->onClick.removeListener(this, resultsKey);
    for (const auto& button : view.backButtons) {
        if (button) button->onClick.removeListener(this, resultsKey);
    }
    if (view.footerBarComponent) view.footerBarComponent->setOptionHighlighted(FooterOptions::scanObject, false);
    if (view.resultsPanel) view.resultsPanel->setActive(false);
    view.showGreyPanel(false);
    if (eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(eventsDispatcher);
    // Drops the state's own reference as well, so the destroyed dispatcher cannot be reached from
    // here again.
    eventsDispatcher = nullptr;
}
