#pragma once
// The screen after a finished discipline: its name and colour, a continue button and a button that
// goes back to choose the next skill.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/assessment/AssessmentPostDisciplineEvent.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class PostDisciplineComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    struct DisciplineScreenData {
        int32_t skillIndex = 0;
        std::string disciplineID;
        std::shared_ptr<engine::Sprite> icon;
        std::shared_ptr<engine::Sprite> photo;
        engine::Color colour = engine::Color::white();
    };
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<AssessmentPostDisciplineEvent>;

    engine::Ref<engine::Text> disciplineName;
    engine::Ref<engine::Text> completedText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> disciplineIcon;
    engine::Ref<engine::Text> continueBtnText;
    engine::Ref<engine::Text> nextAssessmentBtnText;
    std::vector<DisciplineScreenData> disciplineScreenData;

    void init(const std::string& disciplineID, int32_t disciplinesRemaining);
    // The entry of the discipline, else the first entry (an empty one when there is none).
    DisciplineScreenData getDisciplineScreenData(const std::string& disciplineID) const;
    void onContinue();
    void onNextAssessment();
    void addListenerOnAssessmentFeatureSelect(const Listener& listener);
    void removeListenerOnAssessmentFeatureSelect(const Listener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
