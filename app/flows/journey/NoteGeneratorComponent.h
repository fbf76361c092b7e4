#pragma once
// The flip note of a word card: the target-language front, the source-language reverse, the word in
// both languages and its icon or photo. A flip turns the note edge-on, swaps the faces and turns it
// on; in the lesson scene the side only changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Mask;
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace engine

class NoteGeneratorComponent : public engine::Component {
public:
    enum class NoteFlipSides : int32_t { Front = 0, Reverse = 1 };
    TOVIK_NESTED_ENUM_NAMES(NoteFlipSides, Front, Reverse)

    engine::Ref<engine::RectTransform> parentFlashCardObject;
    // The card's drawn background.
    engine::Ref<engine::Image> flashcardBG;
    engine::Ref<engine::Mask> flashcardBGNonsesneMask;
    engine::Ref<engine::GameObject> frontSide;
    engine::Ref<engine::GameObject> reverseSide;
    std::vector<engine::Ref<engine::Image>> backgroundImages;
    std::vector<engine::Ref<engine::Button>> flipButtons;
    engine::Ref<engine::RawImage> iconImage;
    engine::Ref<engine::Text> sourceText;
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Text> photoSourceText;
    engine::Ref<engine::Text> photoTargetText;
    engine::Ref<engine::GameObject> photoBorder;
    engine::Ref<engine::Image> photoMask;
    bool canFlip = true;

    void Start() override;

    void setText(const std::string& source, const std::string& target, bool sourceIsTarget);
    void setIconImage(const std::shared_ptr<engine::Texture>& texture, bool biggerImage, bool hideTargetText);
    void flipNote();
    void setFlip(NoteFlipSides side, float animationTime);
    void setBackgroundColour(engine::Color /*colour*/) {}
    void Destroy();

    bool photoView() const { return _photoView; }
    void setPhotoView(bool value) { _photoView = value; }
    NoteFlipSides currentSide() const { return _currentSide; }

private:
    void _initFlipButtons();
    void _stepOneAnimationComplete();
    void _resetIconToPhoto();
    void _resetIconToBase();
    void _setIconSizeDefault(engine::RectTransform* rectangle, engine::Vector2 offsetMin, engine::Vector2 offsetMax,
                             std::optional<engine::Vector2> sizeDelta);
    engine::Step _delayedSizing(engine::Ref<engine::RectTransform> rectangle, engine::Vector2 offsetMin,
                                engine::Vector2 offsetMax, std::optional<engine::Vector2> sizeDelta);
    bool _flashcardBGInUse() const;
    static bool _inLessonScene();

    NoteFlipSides _currentSide = NoteFlipSides::Front;
    std::string _animationType = "linear";
    bool _photoView = false;
};

// A note picture read from an image file on the device.
class NoteImageComponent : public engine::Component {
public:
    std::shared_ptr<engine::Texture> imageSprite;
    std::string imageLocation;
    engine::Ref<engine::GameObject> largerView;

    void Start() override;
    void setVideoIcon();

private:
    engine::Step _load();
    bool _addedIcon = false;
};

class ExtendedNoteImageComponent : public engine::Component {
public:
    std::shared_ptr<engine::Texture> imageSprite;

    void showImage(const std::string& imageLocation);

private:
    engine::Step _load(std::string imageLocation);
};

namespace note_images {
// Reads the file, lets one frame pass and decodes it; none when it is missing or does not decode.
engine::Step loadImageFile(std::string path, std::shared_ptr<engine::Texture>& into);
}  // namespace note_images
