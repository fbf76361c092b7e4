#pragma once
// The feature-choice panel: the lesson's picture, title and description, and two buttons, one
// that starts the lesson and one that opens its word cards (or a grammar lesson's tips). Presses
// go out as LessonFeatureSelectEvent on the panel's own dispatcher.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine
class TextComponent;
class LessonResultsIconComponent;
class LessonFeatureSelectEvent;

class LessonFeaturesComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    enum class LessonFeatureOptions : int32_t { FlashCards = 0, Lesson = 1, Assessment = 2, AssessmentPractice = 3 };
    TOVIK_NESTED_ENUM_NAMES(LessonFeatureOptions, FlashCards, Lesson, Assessment, AssessmentPractice)

    engine::Ref<TextComponent> lessonTitle;
    engine::Ref<TextComponent> lessonDescription;
    engine::Ref<engine::Button> lessonButton;
    engine::Ref<engine::Button> flashCardsButton;
    std::shared_ptr<engine::Sprite> primaryButtonSprite;
    std::shared_ptr<engine::Sprite> secondaryButtonSprite;
    engine::Ref<LessonResultsIconComponent> lessonIconComponent;
    std::vector<engine::Ref<engine::Image>> featureBGItems;
    // While false the flash-card button and the button order are left as they are.
    bool allowLayoutOverride = true;
    Colour32 bgColor = ColourDataDefs{}.fullBlack;

    void setText(const std::string& header, const std::string& description, const std::string& lessonButtonText,
                 const std::string& flashCardButtonText);
    void hideFlashCardButton();
    void setButtonOrder(bool lessonFirst, bool switchColours);

    void onLessonSelect();
    void onFlashCardsSelect();

    void addListenerOnSelect(const TovikLibs::Generic::EventsDispatcher::Callback<LessonFeatureSelectEvent>& listener);
    void removeListenerOnSelect(const TovikLibs::Generic::EventsDispatcher::Callback<LessonFeatureSelectEvent>& listener);

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    // The label of a panel button (its child text).
    static TextComponent* buttonLabel(engine::Button* button);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _sendSelectEvent(LessonFeatureOptions optionID);
    void _setButtonSprites(bool lessonFirst, bool switchColours);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};
