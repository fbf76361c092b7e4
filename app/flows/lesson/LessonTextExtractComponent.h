#pragma once
// The reading extract beside a reading challenge: its header, body and footer, written one frame
// after the challenge hands the extract over.

#include <memory>

#include "app/data/models/LessonExerciseDataModels.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class LessonTextExtractComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> footerText;

    void initExtract(std::shared_ptr<LessonExtractDataModel> extractData);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    engine::Step _setText();

    std::shared_ptr<LessonExtractDataModel> _extractData;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
