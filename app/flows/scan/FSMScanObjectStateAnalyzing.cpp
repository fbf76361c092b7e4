/*
 * Sends the captured photo for analysis and waits for the reply behind the analyzing panel.
 * awake() finds the widgets and clears the flags, then start() shows the panel and sends the
 * request, at once for v2 and after a delay otherwise. Both routes meet in _onAnalysed(), which
 * parses the reply into the model and lets the controller choose between results and error.
 * Meanwhile update() counts towards the time limit. The flags for cancelled, timed out and
 * answered decide which of these still counts, so that a late event can't disturb a pass that has
 * ended.
 */
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/scan/FSMScanObjectStates.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/LoadingBarComponent.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"

using States = FSMScanObjectStates;

namespace {

engine::Text* textAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root ? root->transform()->find(path) : nullptr;
    return found ? found->gameObject()->getComponent<engine::Text>() : nullptr;
}

std::string profileSourceLanguage() { return UserDataManager::instance().getProfileSourceLanguage(); }

}  // namespace

void FSMScanObjectStateAnalyzing::awake() {
    _cancelled = false;
    listenToBack([this] { _onBack(); });
    FSMScanObjectModel& m = model();
    _analyzingInfo = m.analyzingInfo;
    if (_analyzingInfo) {
        // The bar is searched for inside the panel, so without AnalyzingPanel there is no loading
        // bar either; the code below tests each widget on its own.
        if (engine::Transform* panel = _analyzingInfo->transform()->find("AnalyzingPanel")) {
            _analyzingPanel = panel->gameObject();
            if (engine::Transform* slider = panel->find("Slider")) {
                _loadingBar = slider->gameObject()->getComponent<LoadingBarTimedComponent>();
            }
        }
        _analyzingStateText = textAt(_analyzingInfo.get(), "AnalyzingPanel/StateText");
        _analyzingDescriptorText = textAt(_analyzingInfo.get(), "AnalyzingPanel/DescriptorText");
    }
    _photoAnalysisURL = DataDefsManager::instance().scanObjectDefs.getAnalyseURLFromVersion(m.scanObjectVersion);
    _analyzingDelay = static_cast<float>(GameSettingsManager::instance().gameDataSettings().photoAnalysisDelay);
    _haveResponse = false;
    _timeElapsed = 0;
    _timedOut = false;
    if (_loadingBar) _loadingBar->showBar(true);
}

void FSMScanObjectStateAnalyzing::start() {
    FSMScanObjectModel& m = model();
    m.resultsViewComponents.showGreyPanel(true);
    if (m.analyticsComponent) m.analyticsComponent->onSOStateChange("Analyzing");
    _controller->playSFXClip(m.analyzingClip, true);
    if (_analyzingInfo) _analyzingInfo->setActive(true);
    if (_analyzingPanel) {
        _analyzingPanel->setActive(true);
        if (auto* rect = _analyzingPanel->rectTransform()) {
            // Zero offsets put the panel's edges on its anchors, whatever position it was left in.
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
        }
    }
    if (_analyzingStateText) _analyzingStateText->setText(DataDefsManager::instance().text("SOAnalyzingState"));
    if (_analyzingDescriptorText) {
        _analyzingDescriptorText->setText(DataDefsManager::instance().getRandomAnalyzingString());
    }
    if (m.scanObjectVersion == DataDefsManager::instance().scanObjectDefs.v2) {
        // The v2 request needs no timer and goes out during start().
        _getV2PhotoAnalysis();
    } else if (ScanObjectComponent* requests = m.requests()) {
        // The timer can fire after this state is gone. The callback holds a bare this, so it
        // checks the token before touching the object; the request callbacks below do the same.
        std::weak_ptr<int> alive = this->alive();
        requests->startAnalyzingTimer(_analyzingDelay, [this, alive] {
            if (!alive.expired()) _getV3PhotoAnalysis();
        });
    }
    if (_loadingBar) _loadingBar->setTimeDelay(loadingBarSeconds);
}

void FSMScanObjectStateAnalyzing::_getV2PhotoAnalysis() {
    if (_cancelled) return;
    FSMScanObjectModel& m = model();
    ScanObjectComponent* requests = m.requests();
    // Anything missing is reported now, without waiting for the time limit.
    if (!requests || !m.capturedPhoto || !m.selectedLanguage) {
        _showError();
        return;
    }
    const std::string jpeg = m.capturedPhoto->encodeToJPG(75);
    std::weak_ptr<int> alive = this->alive();
    requests->getV2PhotoAnalysis(
        _photoAnalysisURL, std::vector<uint8_t>(jpeg.begin(), jpeg.end()),
        LanguageDataManager::instance().getSourceLanguageTranslationCode(profileSourceLanguage()),
        m.selectedLanguage->googleTranslateLanguageCode.value_or(""), [this, alive] {
            if (!alive.expired()) _onAnalysed(true);
        });
}

void FSMScanObjectStateAnalyzing::_getV3PhotoAnalysis() {
    // Time passes between start() and this call, so the user may have gone back or the limit may
    // have run out. If the delay were longer than _timeOutLimit, the error would already be
    // showing, and a request would be pointless.
    if (_cancelled || _timedOut) return;
    FSMScanObjectModel& m = model();
    ScanObjectComponent* requests = m.requests();
    if (!requests || !m.capturedPhoto || !m.selectedLanguage) {
        _showError();
        return;
    }
    const std::string jpeg = m.capturedPhoto->encodeToJPG(75);
    std::weak_ptr<int> alive = this->alive();
    requests->getV3PhotoAnalysis(_photoAnalysisURL, std::vector<uint8_t>(jpeg.begin(), jpeg.end()),
                                 profileSourceLanguage(), m.selectedLanguage->googleTranslateLanguageCode.value_or(""),
                                 [this, alive] {
                                     if (!alive.expired()) _onAnalysed(false);
                                 });
}

// versionTwo tells which model to parse into. The reply to the V3 request has the V1 shape. If
// parsing fails, the model keeps what it held before.
void FSMScanObjectStateAnalyzing::_onAnalysed(bool versionTwo) {
    // The time-out has already said so; a late reply changes nothing.
    if (_timedOut || _cancelled) return;
    FSMScanObjectModel& m = model();
    const auto& request = m.requests() ? m.requests()->webRequestAnalysis : nullptr;
    // The callback also runs for failed requests, so the outcome is checked here; a success with
    // an empty body counts as an error too.
    if (!request || !request->isDone() || request->outcome() != engine::net::Outcome::Success ||
        request->text().empty()) {
        _showError();
        return;
    }
    // Set before parsing, so update() stops counting even if the text turns out to be unreadable.
    _haveResponse = true;
    if (versionTwo) {
        auto reply = engine::json::fromJson<PhotoTranslationV2DataModel>(request->text());
        if (!reply.ok()) {
            _showError();
            return;
        }
        // Just this version's member is replaced. An older reply in the other one does no harm,
        // because analysedResult() chooses by scanObjectVersion.
        m.photoUploadResponse->translationV2Response = std::make_shared<PhotoTranslationV2DataModel>(std::move(*reply));
    } else {
        auto reply = engine::json::fromJson<PhotoTranslationV1DataModel>(request->text());
        if (!reply.ok()) {
            _showError();
            return;
        }
        m.photoUploadResponse->translationV1Response = std::make_shared<PhotoTranslationV1DataModel>(std::move(*reply));
    }
    // A parsed reply may still hold no translation, so the controller makes the final choice.
    _controller->analyzingStateComplete();
}

// Adds up frame times until a reply, a cancel or the limit ends the count. The waiting time before
// a delayed request is included.
void FSMScanObjectStateAnalyzing::update() {
    if (_timedOut || _haveResponse || _cancelled) return;
    _timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (_timeElapsed >= _timeOutLimit) {
        _timedOut = true;
        _showError();
    }
}

// Can be reached twice in one pass: when the request can't be sent, update() goes on counting and
// calls this again at the limit. _errorShown makes the second call do nothing, and since each
// entry gets a new state object, the next pass can show its own error.
void FSMScanObjectStateAnalyzing::_showError() {
    if (_errorShown) return;
    _errorShown = true;
    _controller->showErrorPopUp();
    if (_analyzingInfo) {
        if (auto* info = _analyzingInfo->getComponent<ScanObjectInfoComponent>()) info->stopAllSteps();
    }
    if (_analyzingPanel) _analyzingPanel->setActive(false);
}

void FSMScanObjectStateAnalyzing::_onBack() {
    // Set before the controller changes state, so a reply or timer that arrives during the change
    // is ignored.
    _cancelled = true;
    _controller->onBack();
}

void FSMScanObjectStateAnalyzing::_reset() {
    _haveResponse = false;
    _timeElapsed = 0;
    _timedOut = false;
}

void FSMScanObjectStateAnalyzing::destroy() {
    end();
    stopListeningToBack();
    if (_analyzingInfo) {
        if (auto* info = _analyzingInfo->getComponent<ScanObjectInfoComponent>()) info->delayHide();
    }
    // Ends the analyzing clip, which start() plays in a loop and which would not end by itself.
    _controller->stopSFXClip();
    if (_loadingBar) {
        _loadingBar->resetTimer();
        _loadingBar->showBar(false);
    }
}
