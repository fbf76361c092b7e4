/*
 * Declares a scene component that one call fills with header, time, assessment and progress, and
 * that other code can subscribe to for LessonFeatureSelectEvent. The dispatcher is private, so
 * callbacks are attached and detached through the add and remove pair.
 */
#pragma once
// The assessment's home screen: one tile per discipline and the practice-zone entry. Reports the
// learner's choice as a feature selection.

#include <memory>
#include <string>

#include "app/data/models/AssessmentDataModels.h"
#include "app/flows/assessment/AssessmentProgressModel.h"
#include "app/flows/journey/LessonFeatureSelectEvent.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
// These types appear here only as arguments of engine::Ref, so declaring their names is enough for
// this header.
class GameObject;
class Text;
class Transform;
}  // namespace engine

// FSMAssessmentComponent holds a reference to this class in turn; a forward declaration keeps the
// two headers from needing each other.
class FSMAssessmentComponent;

class DownloadZoneComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LessonFeatureSelectEvent>;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> timeContainer;
    engine::Ref<engine::Transform> disciplinePanelsContainer;
    // Resource path of the tile template.
    std::string disciplineOption;
    engine::Ref<engine::GameObject> practiceZonePanel;
    engine::Ref<engine::Text> practiceZoneHeaderText;
    engine::Ref<engine::Text> practiceZoneBodyText;
    engine::Ref<FSMAssessmentComponent> component;
    engine::Ref<engine::Text> assessmentName;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> photo;

    // Assessment and progress come in as const references, so filling the screen cannot change
    // them through these parameters.
    void initDownloadScreen(const std::string& header, const std::string& time, const AssessmentModel& assessment,
                            const AssessmentProgressModel& progressModel);
    void addListenerOnAssessmentFeatureSelect(const Listener& listener);
    void removeListenerOnAssessmentFeatureSelect(const Listener& listener);
    void onStartDownload(const std::string& disciplineID);
    void onPractice();
    // Public, and distinct from the private _onDisciplineSelect, whose name differs only in case
    // and the underscore.
    void OnDisciplineSelect(const std::string& disciplineID);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _onDisciplineSelect(const std::string& disciplineID);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
