#pragma once
// The profile picture panel: a chooser of built-in avatars, a button that asks for access to the
// device's photos, and a crop panel for a picked photo. A chosen picture is uploaded as a JPEG and
// cached under the learner's id; closing raises AddPhotoCompleteEvent on the panel's own dispatcher,
// which exists only while the panel is open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/social/AddPhotoCompleteEvent.h"
#include "app/flows/social/DispatcherSubscription.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Texture;
}  // namespace engine
class TopPanelComponent;

using PictureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

class AddPhotoChooseAvatarComponent : public engine::Component {
public:
    // One option: a button with a picture (raw image) and a text.
    engine::Ref<engine::GameObject> avatarOptionTemplate;
    engine::Ref<engine::GameObject> contentPanel;
    std::vector<std::shared_ptr<engine::Texture>> avatars;
    std::vector<engine::Ref<engine::GameObject>> avatarObjects;

    void showPanel(PictureCallback callback);
    void hidePanel();
    void _onAvatarSelect(int32_t index);

private:
    PictureCallback _callback;
};

class AddPhotoCropPanelComponent : public engine::Component {
public:
    engine::Ref<engine::RectTransform> scrollMask;
    engine::Ref<engine::RawImage> targetImage;
    engine::Ref<engine::Slider> zoomSlider;
    engine::Ref<engine::Button> cropConfirmButton;
    engine::Ref<engine::Button> cropCancelButton;

    void setImage(const std::shared_ptr<engine::Texture>& picture);
    void showPanel(PictureCallback callback);
    void hidePanel();
    void onZoom(float value);
    void onCropComplete();
    void Destroy() {}

    float lastZoom() const { return _lastZoom; }

private:
    engine::Step _crop();
    // The zoom at which the photo just covers the frame.
    float _coverZoom() const;

    PictureCallback _completeCallback;
    float _lastZoom = 0;
    engine::Vector2 _originalSize;
    float _sceneMaxZoom = -1;
};

class AddPhotoPanelComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    static constexpr const char* kNoFileChooser =
        "This desktop has no file chooser. Drop a PNG or JPEG picture on this window instead.";
    static constexpr const char* kNotAPicture = "That file is not a PNG or JPEG picture that can be opened.";

    using CompleteListener = TovikLibs::Generic::EventsDispatcher::Callback<AddPhotoCompleteEvent>;

    engine::Ref<TopPanelComponent> topPanelComponent;
    engine::Ref<AddPhotoCropPanelComponent> cropPanel;
    engine::Ref<AddPhotoChooseAvatarComponent> avatarPanel;
    engine::Ref<PopUpDialogControllerStandard> androidPermissionDialog;
    engine::Ref<engine::GameObject> confirmPanel;
    engine::Ref<PopUpDialogControllerOption> confirmPopUp;
    engine::Ref<engine::Button> choosePhotoButton;
    engine::Ref<engine::Text> headerText, choosePhotoText, chooseAvatarText, cancelAvatarText, chooseAvatarText2,
        chooseAvatarCancelText, cancelText, cropPromptText, cropConfirmText, cropCancelText;

    // Does nothing while the panel is open.
    void showPanel();
    // Valid only while the panel is open.
    void addListenerOnComplete(const CompleteListener& listener);
    void removeListenerOnComplete(const CompleteListener& listener);
    // Asks for the permission, then opens the desktop's file chooser.
    void onChoosePhoto();
    void onQuit();
    // A picture file from the chooser or dropped on the window: a PNG or JPEG that decodes goes to
    // `_onPhotoChosen`; anything else is refused with a message and changes nothing.
    void takePhotoFile(const std::string& path);

    void _onAvatarSelected(const std::shared_ptr<engine::Texture>& picture);
    void _onPhotoChosen(const std::shared_ptr<engine::Texture>& picture);
    void _onCropComplete(const std::shared_ptr<engine::Texture>& picture);

    bool isOpen() const { return _eventsDispatcher != nullptr; }
    const std::shared_ptr<engine::Texture>& selectedTexture() const { return _selectedTexture; }

protected:
    void _submAwake() override;
    void _submUpdate() override;
    void _submOnDestroy() override;

private:
    using ConfirmPress = PopUpDialogEventButtonPressBase<PopUpOptionButtons>;
    void _onConfirmPress(const ConfirmPress& eventData);
    TovikLibs::Generic::EventsDispatcher::Callback<ConfirmPress> _confirmListener();
    // Uploads the picture as a JPEG and caches it as the learner's PNG.
    void _savePicture(const engine::Texture& picture);
    void _complete();
    void _showMessage(const std::string& body);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _modified = false;
    std::shared_ptr<engine::Texture> _selectedTexture;
    social::DispatcherSubscription<ConfirmPress> _confirmSubscription;
};

// The picture resized by bilinear filtering.
std::shared_ptr<engine::Texture> resizeBilinear(const engine::Texture& picture, int32_t width, int32_t height);
