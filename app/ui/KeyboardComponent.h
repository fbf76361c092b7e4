#pragma once
// The app's own on-screen keyboard for the typed-answer challenges. Each key is a descendant object
// named after its symbol ("a", "7", "Capital", "Backspace", "Space", "Return", "Done", "Numeric",
// "Alpha"); a key with a label has a text child, one without has its icon as the image of its first
// child. Keys go to the typed-answer lines; the keyboard slides in and out from the bottom edge by
// moving the vertical anchors of its parent.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"

namespace engine {
class AudioSource;
}
class TextLines;
class TextInputComponent;

class KeyboardComponent : public engine::Component {
public:
    bool isVisible = false;
    engine::Ref<TextInputComponent> textInput;
    engine::Ref<TextLines> lines;
    engine::Ref<engine::GameObject> donePanel;
    // Cleared by the writing challenge for single-line answers.
    bool canAdjustInputHeight = true;
    bool canSlide = true;
    float parentAnchorMaxY = 0;

    void Start() override;
    void Update() override;

    void KeyPressed(const std::string& symbol);
    void Slide(bool toVisible);
    void Deselect();
    void ArrowToBehaviour() {}

    bool isCapital() const { return _isCapital; }
    const std::vector<engine::Ref<engine::Image>>& greyBackgroundImages() const { return _greyBackgroundImages; }

private:
    void whitenIcons();
    void tintIcon(const std::string& key, engine::Color colour);
    void _changeCase(bool makeUpperCase);
    engine::Step _switchLayout(bool toNumeric);
    engine::Step _slide(bool toVisible);
    engine::Step _movePointer();
    engine::Step _remvoeSymbols();
    std::vector<engine::GameObject*> keys() const;

    bool _isCapital = false;
    bool _canWrite = true, _isReturn = false, _isBackspace = false, _isArrow = false;
    engine::KeyCode _arrowDown = engine::KeyCode::None;
    std::vector<engine::Ref<engine::Image>> _greyBackgroundImages;
    // Its clip is the key click.
    engine::Ref<engine::AudioSource> _audioSource;
};
