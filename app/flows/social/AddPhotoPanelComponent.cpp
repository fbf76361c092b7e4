/*
 * Lets the learner replace the profile picture by two routes. A built-in avatar is just remembered
 * when tapped, and saved when the question raised by onQuit is answered with OK; a photo from the
 * chooser or a window drop goes through takePhotoFile, the crop panel and _onCropComplete, which
 * saves at once. Both routes end in _complete, which reports _modified to the listeners and hides
 * the panel. _eventsDispatcher doubles as the open flag, so showPanel has to run before listeners
 * are added. Callbacks hold an engine::Ref and test it, because the panel may be gone when they
 * run.
 */
#include "app/flows/social/AddPhotoPanelComponent.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "app/services/AndroidPermissionGranter.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "app/ui/TopPanelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/PhotoPicker.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Gives an empty string when there is no user data, no profile or no id.
std::string learnerID() {
    const auto& data = UserDataManager::instance().userData();
    return data && data->userProfile ? data->userProfile->userID.value_or("") : "";
}

void setLabel(const engine::Ref<engine::Text>& label, const std::string& id) {
    if (label) label->setText(social::text(id));
}

// Clears the picture outside its inscribed circle (with a one-pixel soft edge), so that it sits on
// the round avatar as the built-in pictures do.
void cutRound(engine::Texture& picture) {
    std::vector<engine::Color> pixels = picture.getPixels();
    const int32_t width = picture.width();
    const int32_t height = picture.height();
    const float radius = std::min(width, height) / 2.0f;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The 0.5 measures from pixel centres. In a 250 by 250 picture the radius is 125:
            // pixel (0, 0) lies about 176 from the middle and gets factor 0, while (125, 0) lies
            // about 124.5 away and keeps about half its alpha.
            const float distance = std::hypot(x + 0.5f - width / 2.0f, y + 0.5f - height / 2.0f);
            auto& pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // Multiplying keeps any transparency the picture already had; the colour channels stay
            // as they were.
            pixel.a *= std::clamp(radius - distance, 0.0f, 1.0f);
        }
    }
    picture.setPixels(pixels);
    picture.apply();
}

}  // namespace

// Maps each target pixel centre back into the source and blends the four pixels around that point.
// A picture or target without area returns before any pixel is read. The axes scale independently,
// so a target of another shape stretches the picture.
std::shared_ptr<engine::Texture> resizeBilinear(const engine::Texture& picture, int32_t width, int32_t height) {
    auto resized = std::make_shared<engine::Texture>(width, height);
    const int32_t sourceWidth = picture.width();
    const int32_t sourceHeight = picture.height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return resized;
    const std::vector<engine::Color> source = picture.getPixels();
    // Coordinates outside the source repeat its border pixel, which the blend needs along all four
    // edges.
    auto at = [&](int32_t x, int32_t y) -> const engine::Color& {
        x = std::clamp(x, 0, sourceWidth - 1);
        y = std::clamp(y, 0, sourceHeight - 1);
        return source[static_cast<size_t>(y) * static_cast<size_t>(sourceWidth) + static_cast<size_t>(x)];
    };
    std::vector<engine::Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        // Shrinking 4 rows to 2 puts row 0 at 0.5, an even mix of source rows 0 and 1. Growing 2
        // rows to 4 puts row 0 at -0.25.
        const float sy = (y + 0.5f) * sourceHeight / height - 0.5f;
        // Floor, not a plain cast, keeps the fraction between 0 and 1 for negatives: -0.25 gives
        // y0 -1 and fy 0.75, and both rows then clamp to row 0.
        const int32_t y0 = static_cast<int32_t>(std::floor(sy));
        const float fy = sy - y0;
        for (int32_t x = 0; x < width; ++x) {
            const float sx = (x + 0.5f) * sourceWidth / width - 0.5f;
            const int32_t x0 = static_cast<int32_t>(std::floor(sx));
            const float fx = sx - x0;
            const engine::Color& a = at(x0, y0);
            const engine::Color& b = at(x0 + 1, y0);
            const engine::Color& c = at(x0, y0 + 1);
            const engine::Color& d = at(x0 + 1, y0 + 1);
            auto mix = [&](float ca, float cb, float cc, float cd) {
                return (ca * (1 - fx) + cb * fx) * (1 - fy) + (cc * (1 - fx) + cd * fx) * fy;
            };
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                engine::Color{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                              mix(a.a, b.a, c.a, d.a)};
        }
    }
    resized->setPixels(pixels);
    resized->apply();
    return resized;
}

// ---- avatar chooser ----

void AddPhotoChooseAvatarComponent::showPanel(PictureCallback callback) {
    gameObject()->setActive(true);
    if (avatarOptionTemplate && contentPanel) {
        // Options are appended in the order of avatars, so the index each button captures fits
        // both lists. hidePanel empties avatarObjects, which lets the next opening count from 0
        // again.
        for (size_t i = 0; i < avatars.size(); ++i) {
            engine::GameObject* option = engine::instantiate(avatarOptionTemplate.get(), contentPanel->transform(), false);
            option->setActive(true);
            if (auto* picture = option->getComponentInChildren<engine::RawImage>(true)) {
                picture->texture = avatars[i];
                picture->color = engine::Color::white();
            }
            if (auto* label = option->getComponentInChildren<engine::Text>(true)) label->setText(social::text("avatarSelect"));
            if (auto* button = option->getComponent<engine::Button>()) {
                engine::Ref<AddPhotoChooseAvatarComponent> self(this);
                const auto index = static_cast<int32_t>(i);
                button->onClick.addListener([self, index] {
                    if (self) self->_onAvatarSelect(index);
                });
            }
            avatarObjects.emplace_back(option);
        }
    }
    _callback = std::move(callback);
}

// Reports the picture first, then rewrites every label, so the previous choice loses its mark
// without being tracked. An index outside avatars reports nothing.
void AddPhotoChooseAvatarComponent::_onAvatarSelect(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(avatars.size()) && _callback) {
        _callback(avatars[static_cast<size_t>(index)]);
    }
    const engine::Color chosen = Style::colour(&ColourDataDefs::appGreenV2);
    const engine::Color other = Style::colour(&ColourDataDefs::newAppGrey);
    for (size_t i = 0; i < avatarObjects.size(); ++i) {
        if (!avatarObjects[i]) continue;
        auto* label = avatarObjects[i]->getComponentInChildren<engine::Text>(true);
        if (!label) continue;
        const bool isChosen = static_cast<int32_t>(i) == index;
        label->setText(social::text(isChosen ? "avatarSelected" : "avatarSelect"));
        label->color = isChosen ? chosen : other;
    }
}

// Removes every child of contentPanel, not just the options made by showPanel, so nothing
// permanent can be kept under it.
void AddPhotoChooseAvatarComponent::hidePanel() {
    if (contentPanel) {
        for (engine::Transform* child : contentPanel->transform()->children()) {
            if (auto* button = child->gameObject()->getComponent<engine::Button>()) button->onClick.removeAllListeners();
            engine::destroy(child->gameObject());
        }
    }
    avatarObjects.clear();
    _callback = nullptr;
    gameObject()->setActive(false);
}

// ---- crop panel ----

void AddPhotoCropPanelComponent::setImage(const std::shared_ptr<engine::Texture>& picture) {
    if (!targetImage || !picture) return;
    targetImage->texture = picture;
    targetImage->color = engine::Color::white();
    const engine::Vector2 native{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    targetImage->rectTransform()->sizeDelta = native;
    // Zoom counts against twice the native size: a 1000 by 800 photo is stored as 2000 by 1600,
    // and onZoom(0.5) shows it at 1000 by 800.
    _originalSize = {native.x * 2, native.y * 2};
}

void AddPhotoCropPanelComponent::showPanel(PictureCallback callback) {
    // setImage has to run before this, since the zoom limits below are worked out from
    // _originalSize.
    _completeCallback = std::move(callback);
    gameObject()->setActive(true);
    engine::Ref<AddPhotoCropPanelComponent> self(this);
    if (cropCancelButton) cropCancelButton->onClick.addListener(this, "hidePanel", [self] {
        if (self) self->hidePanel();
    });
    if (cropConfirmButton) cropConfirmButton->onClick.addListener(this, "onCropComplete", [self] {
        if (self) self->onCropComplete();
    });
    if (targetImage) targetImage->rectTransform()->anchoredPosition = {0, 0};
    if (zoomSlider) {
        // The crop reads the screen inside the frame: a photo too small for it starts, and stays,
        // large enough to cover it, so nothing around the photo is cut into the picture.
        if (_sceneMaxZoom < 0) _sceneMaxZoom = zoomSlider->maxValue;
        const float cover = _coverZoom();
        // _sceneMaxZoom is read from the slider once, so a limit raised for a small photo is not
        // carried over to the next. With a scene limit of 1, a cover zoom of 1.5 makes both limits
        // 1.5, and one of 0.4 gives the range 0.4 to 1.
        zoomSlider->maxValue = std::max(_sceneMaxZoom, cover);
        zoomSlider->minValue = std::min(cover, zoomSlider->maxValue);
        zoomSlider->setValueWithoutNotify(zoomSlider->maxValue / 2);
        // The value was set without a notification, so the photo has to be sized by hand, from
        // what the slider now holds.
        onZoom(zoomSlider->value());
    }
}

// The larger ratio wins, so both sides are covered. For a 600 by 600 frame and a 200 by 400 photo,
// stored as 400 by 800, the ratios are 1.5 and 0.75; zoom 1.5 gives 600 by 1200. Without a frame
// or a photo the result is 0, which sets no lower limit.
float AddPhotoCropPanelComponent::_coverZoom() const {
    if (!scrollMask || _originalSize.x <= 0 || _originalSize.y <= 0) return 0;
    const engine::Vector2 frame = scrollMask->rect().size();
    return std::max(frame.x / _originalSize.x, frame.y / _originalSize.y);
}

// Dropping the callback also silences a crop step that is still waiting for its frame to end.
void AddPhotoCropPanelComponent::hidePanel() {
    _completeCallback = nullptr;
    if (cropCancelButton) cropCancelButton->onClick.removeAllListeners();
    if (cropConfirmButton) cropConfirmButton->onClick.removeAllListeners();
    gameObject()->setActive(false);
}

void AddPhotoCropPanelComponent::onZoom(float value) {
    if (targetImage) targetImage->rectTransform()->sizeDelta = {_originalSize.x * value, _originalSize.y * value};
    _lastZoom = value;
}

void AddPhotoCropPanelComponent::onCropComplete() {
    if (gameObject()->activeInHierarchy()) startStep(_crop());
}

// Takes the crop from the drawn screen instead of computing it from the photo, so zoom and
// position are already in it and its resolution is that of the screen. The wait lets the frame
// finish drawing before its pixels are read.
engine::Step AddPhotoCropPanelComponent::_crop() {
    co_await engine::endOfFrame();
    if (!scrollMask) co_return;
    // The frame's width in screen pixels, and its lower-left corner on the screen.
    const float side = scrollMask->rect().width * scrollMask->lossyScale().x;
    // A frame 300 wide at scale 1.5 gives a 450 by 450 picture. The width serves for both sides,
    // so the frame is taken to be square.
    const int32_t size = static_cast<int32_t>(std::nearbyint(side));
    // Ending here calls no callback, so the panel stays open and the profile is untouched.
    if (size <= 0) co_return;
    const auto corners = scrollMask->worldCorners();
    auto picture = std::make_shared<engine::Texture>(size, size);
    picture->readPixels(engine::Rect(corners[0].x, corners[0].y, side, side), 0, 0);
    picture->apply();
    if (_completeCallback) _completeCallback(picture);
}

// ---- panel ----

void AddPhotoPanelComponent::_submAwake() { BaseBehaviour::_submAwake(); }

// Destroying an open panel raises no AddPhotoCompleteEvent; the listeners go with the dispatcher.
void AddPhotoPanelComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    _confirmSubscription.detach();
    if (_eventsDispatcher) EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

EventsDispatcher::Callback<AddPhotoPanelComponent::ConfirmPress> AddPhotoPanelComponent::_confirmListener() {
    return {this, &AddPhotoPanelComponent::_onConfirmPress, "_onConfirmPress"};
}

void AddPhotoPanelComponent::showPanel() {
    // An existing dispatcher means the panel is open, and a second one would lose the listeners
    // already added.
    if (_eventsDispatcher) return;
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _modified = false;
    setLabel(headerText, "profileHeader");
    setLabel(choosePhotoText, "profileChoosePhotoPrompt");
    setLabel(chooseAvatarText, "profileChooseAvatarPrompt");
    setLabel(chooseAvatarText2, "profileChooseAvatarPrompt2");
    setLabel(cropPromptText, "profileChooseAvatarCropPrompt");
    setLabel(cropConfirmText, "profileChooseAvatarCropConfirm");
    setLabel(cancelAvatarText, "profileCancelPrompt");
    setLabel(cancelText, "profileCancelPrompt");
    setLabel(chooseAvatarCancelText, "profileCancelPrompt");
    setLabel(cropCancelText, "profileCancelPrompt");
    gameObject()->setActive(true);
    if (cropPanel) cropPanel->gameObject()->setActive(false);
    if (avatarPanel) avatarPanel->gameObject()->setActive(true);
    if (UserDataManager::instance().userIsStudent() && choosePhotoButton) choosePhotoButton->gameObject()->setActive(false);
    if (avatarPanel) {
        engine::Ref<AddPhotoPanelComponent> self(this);
        // A tap just stores the picture; nothing is uploaded until onQuit has asked.
        avatarPanel->showPanel([self](std::shared_ptr<engine::Texture> picture) {
            if (self) self->_onAvatarSelected(picture);
        });
    }
    if (topPanelComponent) topPanelComponent->explicitHideFlipButton();
}

void AddPhotoPanelComponent::addListenerOnComplete(const CompleteListener& listener) {
    // Each opening has its own dispatcher, so a listener has to be added again after every
    // showPanel; one added while the panel is closed is dropped silently.
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd<AddPhotoCompleteEvent>(listener);
}

void AddPhotoPanelComponent::removeListenerOnComplete(const CompleteListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove<AddPhotoCompleteEvent>(listener);
}

void AddPhotoPanelComponent::_onAvatarSelected(const std::shared_ptr<engine::Texture>& picture) {
    if (picture) _selectedTexture = picture;
}

void AddPhotoPanelComponent::onQuit() {
    // With no avatar chosen, or no dialog to ask with, the panel closes at once and saves nothing
    // here.
    if (!_selectedTexture || !confirmPopUp) {
        _complete();
        return;
    }
    if (confirmPanel) confirmPanel->setActive(true);
    confirmPopUp->gameObject()->setActive(true);
    confirmPopUp->setHeader(social::text("avatarSaveChanges"));
    _confirmSubscription.attach(confirmPopUp->eventsDispatcher(), _confirmListener());
}

void AddPhotoPanelComponent::_onConfirmPress(const ConfirmPress& eventData) {
    // Detaching first makes each question take one answer. Any button other than OK closes the
    // panel without saving.
    _confirmSubscription.detach();
    if (eventData.buttonID == PopUpOptionButtons::OK && _selectedTexture) {
        _savePicture(*_selectedTexture);
        _modified = true;
    }
    _complete();
}

void AddPhotoPanelComponent::onChoosePhoto() {
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (!canvas) canvas = gameObject();
    auto* requester = canvas->addComponent<AndroidPermissionGranter>();
    engine::Ref<AddPhotoPanelComponent> self(this);
    requester->Request("android.permission.READ_EXTERNAL_STORAGE", [self](bool granted) {
        engine::Debug::log(std::string("GRANTED => ") + (granted ? "True" : "False"));
        if (!granted || !self) return;
        engine::platform::PhotoPicker::pickPicture(
            social::text("profileChoosePhotoPrompt"), [self](const engine::platform::PhotoPick& pick) {
                // The chooser answers later, when the panel may be destroyed or already closed; a
                // photo must not open the crop panel then.
                if (!self || !self->isOpen()) return;
                using Status = engine::platform::PhotoPick::Status;
                // A status not named in this chain, like a refused permission above, leaves the
                // panel as it is.
                if (pick.status == Status::Chosen) {
                    self->takePhotoFile(pick.path);
                } else if (pick.status == Status::Unavailable) {
                    self->_showMessage(kNoFileChooser);
                } else if (pick.status == Status::Failed) {
                    engine::Debug::logWarning("The file chooser failed: " + pick.error);
                    self->_showMessage(kNoFileChooser);
                }
            });
    });
}

void AddPhotoPanelComponent::_submUpdate() {
    // A picture dropped on the window while the panel is open is taken like a chosen one, by the
    // same rule: a student, who is offered no photo of their own, cannot drop one either.
    if (!isOpen() || engine::Input::droppedFiles().empty()) return;
    if (UserDataManager::instance().userIsStudent()) return;
    // While a photo is being cropped, further drops are ignored, so the picture under the frame is
    // not swapped.
    if (cropPanel && cropPanel->gameObject()->activeSelf()) return;
    // When several files are dropped together, the first one counts.
    takePhotoFile(engine::Input::droppedFiles().front());
}

void AddPhotoPanelComponent::takePhotoFile(const std::string& path) {
    const auto bytes = engine::platform::Files::readBytes(path);
    const auto isPicture = [](const std::vector<uint8_t>& data) {
        static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The leading bytes decide, not the file name. The size test comes first so that a shorter
        // file is not read past its end.
        const bool isPng = data.size() >= sizeof png && std::equal(std::begin(png), std::end(png), data.begin());
        const bool isJpeg = data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
        return isPng || isJpeg;
    };
    std::shared_ptr<engine::Texture> picture;
    if (bytes && isPicture(*bytes)) picture = engine::Texture::decode(std::string(bytes->begin(), bytes->end()));
    // An unreadable file, a wrong signature and a failed decode all arrive here as a null picture
    // and share one message.
    if (!picture) {
        _showMessage(kNotAPicture);
        return;
    }
    _onPhotoChosen(picture);
}

void AddPhotoPanelComponent::_showMessage(const std::string& body) {
    PopUpDialogControllerStandard* dialog = androidPermissionDialog.get();
    if (!dialog) return;
    dialog->setText(social::text("errorGenericHeader"), body);
    dialog->gameObject()->setActive(true);
}

void AddPhotoPanelComponent::_onPhotoChosen(const std::shared_ptr<engine::Texture>& picture) {
    if (!picture || !cropPanel) return;
    // The photo goes in before the panel is shown, because showPanel derives the zoom range from
    // its size.
    cropPanel->setImage(picture);
    engine::Ref<AddPhotoPanelComponent> self(this);
    cropPanel->showPanel([self](std::shared_ptr<engine::Texture> cropped) {
        if (self) self->_onCropComplete(cropped);
    });
}

void AddPhotoPanelComponent::_onCropComplete(const std::shared_ptr<engine::Texture>& picture) {
    // No crop leaves the profile as it was.
    if (picture) {
        // Resizing comes before the round cut, so the soft edge is one pixel wide in the final 250
        // by 250 picture instead of being blurred by the scaling.
        auto photo = resizeBilinear(*picture, 250, 250);
        cutRound(*photo);
        _savePicture(*photo);
        _modified = true;
    }
    _complete();
}

void AddPhotoPanelComponent::_savePicture(const engine::Texture& picture) {
    // JPEG has no alpha channel, so the round cut cannot travel with the upload as transparency;
    // the cache is handed the picture itself. For learner id "42" the cached file is "42.png"
    // under cacheLocation.
    const std::string jpeg = picture.encodeToJPG(75);
    UserDataManager::instance().uploadUserPhoto(std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
    CacheManager& cache = CacheManager::instance();
    cache.saveUserImageToCache(cache.cacheLocation + "/" + learnerID() + ".png", picture);
}

void AddPhotoPanelComponent::_complete() {
    // The local copy keeps the dispatcher alive through the dispatch, even if a listener causes
    // the member to be reset. The panel still counts as open during that time, so a showPanel
    // called from a listener does nothing.
    if (auto dispatcher = _eventsDispatcher) {
        dispatcher->dispatch(AddPhotoCompleteEvent(_modified));
        EventsDispatcher::eventsDispatcherDestroy(dispatcher);
    }
    // From here isOpen() is false and the next showPanel can start afresh.
    _eventsDispatcher.reset();
    if (confirmPanel) confirmPanel->setActive(false);
    if (avatarPanel) avatarPanel->hidePanel();
    gameObject()->setActive(false);
}
