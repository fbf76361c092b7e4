#pragma once
// The answer field of the writing challenges: one text widget over a stack of tappable line slots,
// a caret placed by tapping, a word counter and a border that shows the verdict. Characters come only
// from the app's keyboard. Vertex x values of the layout are measured from the text's left edge.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

class KeyboardComponent;
class WritingChallengeLink;

class TextLines : public engine::Component {
public:
    enum class Type : int32_t { SingleLine = 0, SingleChar = 1, MultiLine = 2 };
    // How far below its line a single line's slot is set.
    static constexpr float singleLineSlotDrop = 15;

    engine::Ref<engine::RectTransform> textCursor;
    engine::Ref<KeyboardComponent> keyboard;
    Type type = Type::SingleLine;
    bool isKeyboardVisible = false;
    float spaceOffset = 0;

    void Start() override;
    void Update() override;

    std::string GetAnswer() const;
    void SetBorder(bool isCorrect);
    void FocusLine(int32_t lineIdx);
    void Write(const std::string& inputStr);
    void RemoveSymbol();

    int32_t linePosition() const { return _linePosition; }
    bool isSetUp() const { return _isSetUp; }
    bool isScrolling() const { return _isScrolling; }
    const std::vector<engine::Ref<engine::RectTransform>>& lineTransforms() const { return _lineTransforms; }
    engine::Text* textInput() const { return _textInput.get(); }
    // Runs the set-up now instead of half a second after the first frame.
    void setUpNow() { setUp(); }

private:
    engine::Step _setUp();
    void setUp();
    void setText(const std::string& value);
    const engine::TextLayout& layout() const;
    // A vertex x of the layout in canvas units, relative to the canvas centre.
    float caretX(float vertexX) const;
    float toCanvasX(float pixelsX) const;
    std::vector<engine::Vector2> vertices() const;
    void putCaretOnSlot(int32_t slot, float x);
    void enableContinueOnce();
    int32_t spacesAndLineFeedsBefore(int32_t position) const;
    engine::Step _placeCaret(int32_t quadNumber, bool isLastCharSpace, bool adjustToSpace);
    void placeCaretNow(int32_t quadNumber, bool isLastCharSpace, bool adjustToSpace);
    void updateCounter();
    WritingChallengeLink* challenge() const;

    engine::Ref<engine::GameObject> _correctIndicator;
    std::vector<engine::Ref<engine::RectTransform>> _lineTransforms;
    engine::Ref<engine::Text> _textInput;
    int32_t _linePosition = 0;
    engine::Ref<engine::RectTransform> _canvasRT;
    float _paddingFromCanvas = 0;
    float _halfW = 0;
    bool _isScrolling = false;
    float _lastMouseY = 0;
    bool _isContinueBtnEnabled = false;
    engine::Ref<engine::Text> _counter;
    float _xFactor = 1;
    bool _isSetUp = false;
};
