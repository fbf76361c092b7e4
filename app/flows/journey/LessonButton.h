#pragma once
// The tile of the category and lesson lists: title, description, an icon or a photo, a progress bar
// that is either incomplete or complete, and for categories the downloaded mark. A tile is shown
// only while it is neither collapsed (its group header) nor filtered (the filter bar).

#include <functional>
#include <memory>
#include <string>

#include "app/framework/EventDataBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Texture;
class AspectRatioFitter;
}  // namespace engine
struct LessonDataModel;

// The chosen lesson.
class LessonOptionSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonOptionSelectEvent")
    LessonOptionSelectEvent() : EventDataBase(false) {}
    explicit LessonOptionSelectEvent(std::shared_ptr<LessonDataModel> lessonData)
        : EventDataBase(false), lessonData(std::move(lessonData)) {}

    std::shared_ptr<LessonDataModel> lessonData;
};

class LessonButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::RawImage> iconTexture;
    engine::Ref<engine::AspectRatioFitter> iconTextureFitter;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> incompleteProgressBar;
    engine::Ref<engine::GameObject> completeProgressBar;
    engine::Ref<engine::GameObject> downloadedIcon;

    void SetupCategory(std::function<void()> onClickAction, const std::string& title, const std::string& description,
                       const std::string& photoURL, const std::string& iconURL, const std::string& categoryID,
                       bool downloaded, bool usePhoto, bool fitWidth, float progress);
    void SetupLesson(std::function<void()> onClickAction, const std::string& title, const std::string& description,
                     const std::string& photoURL, const std::string& lessonID, bool downloadIcon, float progress);

    bool Collapsed() const { return _collapsed; }
    void setCollapsed(bool value);
    bool Filtered() const { return _filtered; }
    void setFiltered(bool value);

    void FitProfessionalIcon(bool fitWidth);
    void Destroy();

private:
    void _setProgress(float progress);
    void _showPhoto(const std::shared_ptr<engine::Texture>& texture);
    void _showIconLook(bool icon);
    engine::Step _fitTileHeight();
    void _refreshShown();

    bool _collapsed = false;
    bool _filtered = false;
};

// The panel laid over the lesson list while custom lessons download.
class LessonDownloadBlockerComponent : public engine::Component {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;

    void setText(const std::string& headerString, const std::string& bodyString);
};
