/*
 * Pairs a tile with a two-panel picture holder: the tile decides which view a lesson needs, and
 * the holder shows one panel and hides the other. The lesson model is shared with whoever receives
 * the selection event. Listeners can be added only while the tile's dispatcher exists, which is
 * from awake to destroy.
 */
#pragma once
// The richer lesson tile (title, preview, action button, completion mark with accuracy, progress
// lock, border, icon or photo view) that reports its lesson as LessonOptionSelectEvent.

#include <cstdint>
#include <memory>
#include <string>

#include "app/flows/journey/LessonButton.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class TextComponent;
class LessonResultsIconComponent;

class LessonImagePanelComponent : public engine::Component {
public:
    // The panel in view, an alias of one of the two below once a view has been set.
    engine::Ref<LessonResultsIconComponent> selectedImagePanel;
    engine::Ref<LessonResultsIconComponent> iconImagePanel;
    engine::Ref<LessonResultsIconComponent> photoImagePanel;

    void setToIconView();
    void setToPhotoView();
};

class LessonOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    engine::Ref<TextComponent> headerText;
    engine::Ref<TextComponent> previewText;
    engine::Ref<TextComponent> buttonText;
    engine::Ref<engine::Image> actionButton;
    engine::Ref<engine::GameObject> completeObject;
    engine::Ref<engine::Image> completeIcon;
    engine::Ref<TextComponent> accuracyText;
    engine::Ref<engine::Image> progressLock;
    engine::Ref<LessonImagePanelComponent> imageComponent;
    engine::Ref<engine::Image> borderObject;

    // Comes before showComplete and showBorder, which depend on the view it picks.
    void setLessonData(std::shared_ptr<LessonDataModel> lessonData);
    void setButtonText(const std::string& prompt);
    void showComplete(int32_t accuracy);
    void showProgressLocked();
    void showBorder(bool locked);
    void onSelect();
    void addListenerOnSelect(const TovikLibs::Generic::EventsDispatcher::Callback<LessonOptionSelectEvent>& listener);
    void removeListenerOnSelect(const TovikLibs::Generic::EventsDispatcher::Callback<LessonOptionSelectEvent>& listener);

    const std::shared_ptr<LessonDataModel>& lessonData() const { return _lessonData; }
    bool isPhotoView() const { return _isPhotoView; }
    // The colour of an accuracy: green from 80, orange from 50, red below.
    static engine::Color accuracyColour(int32_t accuracy);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    // Both loaders wait a frame before touching the panels, so the picture is not there yet when
    // setLessonData returns.
    engine::Step _loadPhoto();
    engine::Step _loadIcon();

    std::shared_ptr<LessonDataModel> _lessonData;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    // Turned on by setLessonData and not turned off again, so a tile that has shown a photo lesson
    // stays in photo view.
    bool _isPhotoView = false;
};
