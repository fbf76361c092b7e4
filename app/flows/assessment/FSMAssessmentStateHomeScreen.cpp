/*
 * Fills the home screen from the selected assessment and turns a feature choice into the next
 * state. start() subscribes to the download zone, then shows the screen, and may select a due
 * discipline itself when postDisciplineGoToHome is false. A choice arrives in
 * _onAssessmentFeatureSelect(), which leads either to TestZone for practice or, through
 * _onContinue(), to PreChallenge with the start reported to the server. Both ways collapse the
 * home layout first, and destroy() unsubscribes and removes the discipline tiles.
 */
#include "app/flows/assessment/FSMAssessmentStateHomeScreen.h"

#include <vector>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/assessment/DownloadZoneComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using Options = LessonFeaturesComponent::LessonFeatureOptions;

namespace {

// Minimum height the bottom panel keeps while the home screen is shown; it drops to 0 when the
// screen is left.
constexpr float homeBottomPanelHeight = 800;

}  // namespace

void FSMAssessmentStateHomeScreen::start() {
    // Listening begins before the screen is built, because _goToScreen() may select a discipline
    // at once and a choice raised from that would otherwise go unheard.
    _listen(true);
    auto& model = _controller->model();
    if (model.middlePanel) model.middlePanel->setActive(true);
    _goToScreen();
}

void FSMAssessmentStateHomeScreen::_listen(bool listen) {
    auto& zone = _controller->model().downloadZoneComponent;
    // The flag makes repeated calls harmless: a second start does not subscribe twice, and an end
    // without a start does nothing. Without a zone the flag stays as it was.
    if (!zone || listen == _listening) return;
    // Built the same way for adding and removing, from the same object, method and name.
    DownloadZoneComponent::Listener listener(this, &FSMAssessmentStateHomeScreen::_onAssessmentFeatureSelect,
                                             "_onAssessmentFeatureSelect");
    if (listen) {
        zone->addListenerOnAssessmentFeatureSelect(listener);
    } else {
        zone->removeListenerOnAssessmentFeatureSelect(listener);
    }
    _listening = listen;
}

void FSMAssessmentStateHomeScreen::_goToScreen() {
    auto& model = _controller->model();
    if (model.rightPanelIcon) {
        // The parent is switched off rather than the icon, so whatever surrounds the icon
        // disappears with it.
        if (auto* parent = model.rightPanelIcon->transform()->parent()) parent->gameObject()->setActive(false);
    }
    if (model.rightPanelText) model.rightPanelText->setText(model.assessment->name);
    // Adult education institutions keep the colour the panel already has.
    if (!UserDataManager::instance().institutionIsAdultEducation() && model.rightPanelBG) {
        model.rightPanelBG->color = DataDefsManager::instance().colourDefs.newAppOrange.toColor();
    }
    if (model.downloadZoneComponent) {
        model.downloadZoneComponent->initDownloadScreen(model.assessment->name, "", *model.assessment, model.progressModel);
    }
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::homeScreen);
    _toggleHomeScreen(true);
    // The learner is to choose, so the screen stays as it is now.
    if (model.postDisciplineGoToHome) return;
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::homeScreen);
    if (model.downloadZoneComponent && model.downloadZoneComponent->practiceZonePanel) {
        model.downloadZoneComponent->practiceZonePanel->setActive(false);
    }
    // Selects just the first due discipline in the map's order. With disciplines A (completed), B
    // and C (both due), B is selected and C waits for a later visit; with none due the loop ends
    // and the home screen stays open.
    for (const auto& [id, discipline] : model.assessment->disciplines) {
        if (!_controller->isDisciplineDue(id)) continue;
        if (model.downloadZoneComponent) model.downloadZoneComponent->OnDisciplineSelect(id);
        return;
    }
}

void FSMAssessmentStateHomeScreen::_toggleHomeScreen(bool show) {
    auto& model = _controller->model();
    if (model.containerPanel) {
        // The fitter is switched off before the offsets are zeroed, since an enabled fitter would
        // go on sizing the container itself. With zero offsets the container's edges lie on its
        // anchors.
        if (auto* fitter = model.containerPanel->getComponent<engine::ContentSizeFitter>()) fitter->setEnabled(show);
        if (!show) {
            if (auto* rect = model.containerPanel->rectTransform()) {
                rect->setOffsetMin({0, 0});
                rect->setOffsetMax({0, 0});
            }
        }
    }
    if (model.bottomPanel) {
        if (auto* element = model.bottomPanel->getComponent<engine::LayoutElement>()) {
            element->minHeightValue = show ? homeBottomPanelHeight : 0;
        }
    }
}

void FSMAssessmentStateHomeScreen::_onAssessmentFeatureSelect(const LessonFeatureSelectEvent& eventData) {
    auto& model = _controller->model();
    if (model.middlePanel) {
        model.middlePanel->setActive(false);
        // Only x survives: a panel scrolled to (40, 300, 0) goes back to (40, 0, 0), so it is at
        // its starting height when start() shows it again.
        auto position = model.middlePanel->transform()->localPosition();
        model.middlePanel->transform()->setLocalPosition({position.x, 0, 0});
    }
    if (model.analyticsComponent) {
        model.analyticsComponent->onAssessmentFeatureSelect(_controller->assessmentID(), TovikLibs::Generic::enumName(eventData.featureID));
    }
    // Any feature other than the assessment itself counts as practice and leaves the chosen
    // discipline untouched.
    if (eventData.featureID != Options::Assessment) {
        _goToPractice();
        return;
    }
    // Has to be stored before _onContinue(), which reports the start of currentDiscipline() to the
    // server.
    model.nextChallengeDiscipline = eventData.disciplineID;
    if (model.postDisciplineComponent) {
        model.postDisciplineComponent->init(eventData.disciplineID, _controller->countProgressDisciplinesRemaining());
    }
    _onContinue();
}

void FSMAssessmentStateHomeScreen::_onContinue() {
    auto& model = _controller->model();
    auto* uploader = engine::GameObject::findObjectOfType<UserDownloadComponent>();
    const std::string unique = _controller->uniqueAssessmentID();
    // The assessment as a whole starts only while no discipline is completed, and its start is
    // sent with an empty discipline. When a second discipline is begun after the first is
    // completed, the start time stays and only the discipline start below is sent.
    if (!_controller->anyProgressDisciplinesCompleted()) {
        model.startTime = UserDataManager::getEpochTime();
        if (uploader) uploader->syncAssessmentStartToServer(std::make_shared<UserAssessmentStartData>(unique, ""));
    }
    if (uploader) {
        uploader->syncAssessmentDisciplineStartToServer(
            std::make_shared<UserAssessmentStartData>(unique, _controller->currentDiscipline()), nullptr, nullptr);
    }
    if (model.analyticsComponent) model.analyticsComponent->onAssessmentStart(_controller->assessmentID());
    // The layout is collapsed before the change of state, so the next screen does not inherit the
    // home screen's panel height.
    _toggleHomeScreen(false);
    _controller->stateChange(FSMAssessmentStates::PreChallenge);
}

void FSMAssessmentStateHomeScreen::_goToPractice() {
    _toggleHomeScreen(false);
    _controller->stateChange(FSMAssessmentStates::TestZone);
}

void FSMAssessmentStateHomeScreen::destroy() {
    _listen(false);
    auto& model = _controller->model();
    if (model.downloadZoneComponent && model.downloadZoneComponent->disciplinePanelsContainer) {
        auto* container = model.downloadZoneComponent->disciplinePanelsContainer.get();
        // The tiles are gathered first and destroyed afterwards, so that removing one cannot shift
        // the child indexes while they are being walked.
        std::vector<engine::GameObject*> tiles;
        for (int32_t i = 0; i < container->childCount(); ++i) tiles.push_back(container->getChild(i)->gameObject());
        for (auto* tile : tiles) engine::destroy(tile);
    }
    // Cleared on every way out, so the next visit goes straight on to a due discipline unless
    // something sets the flag again in between.
    model.postDisciplineGoToHome = false;
}
