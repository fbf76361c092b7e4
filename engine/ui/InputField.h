#pragma once
// A text entry field. Pressing it focuses it and starts the system keyboard (SDL text input);
// typed characters go in at the caret (counted in UTF-16 units), backspace removes the unit before
// it (a surrogate pair whole), return ends a single-line edit. The placeholder shows while the
// text is empty; the caret rectangle, when given, follows the caret and blinks. A password field
// shows one asterisk for each character and never the text itself.

#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class ContentType { Standard, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<RectTransform> caretRect;
    int32_t characterLimit = 0;  // 0: none
    LineType lineType = LineType::SingleLine;
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    void setText(const std::string& value);
    void setTextWithoutNotify(const std::string& value);
    int32_t caretPosition() const { return _caret; }
    void setCaretPosition(int32_t position);
    bool isFocused() const { return _focused; }

    void activateInputField();
    void deactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

private:
    void apply(const std::string& value, bool notify);
    void insert(const std::u16string& units);
    void backspace();
    void showText();
    std::u16string _units;
    std::string _text;
    int32_t _caret = 0;
    bool _focused = false;
    double _focusTime = 0;
};

}  // namespace engine
