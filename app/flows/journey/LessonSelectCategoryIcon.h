#pragma once
// The category picture and name at the top of the lesson list, in the school look (drawn sprite
// on a background sampled from it) or the professional look (the category's photo).

#include <memory>

#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

class LessonSelectCategoryIcon : public engine::Component {
public:
    engine::Ref<engine::Image> educationIcon;
    engine::Ref<engine::RawImage> professionalIcon;
    engine::Ref<engine::Image> topPanelOverlay;
    engine::Ref<engine::Image> educationBG;
    engine::Ref<engine::Image> backgroundElementBG;
    engine::Ref<engine::Text> educationTitle;
    engine::Ref<engine::Text> professionalTitle;

    void Setup(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher);
    void FitProfessionalIcon();
    void resetBG();

private:
    void _showProfessionalPhoto(const std::shared_ptr<engine::Texture>& texture);
};
