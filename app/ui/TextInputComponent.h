#pragma once
// An earlier text field for the on-screen keyboard: a flashing caret (TextPointerComponent) and a
// text line that scrolls and places the caret where it is tapped (TextLineComponent). It sets itself
// up only in "Scene_TextArea"; its positions come from screen-size formulas fitted to that scene.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class KeyboardComponent;
class TextLineComponent;

class TextPointerComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> pointerImage;

    void Awake() override { Activate(); }
    void Activate();
    void KeepActive();
    void Deactivate();

private:
    engine::Step _flash();
    void showBar(bool visible);
};

class TextInputComponent : public engine::Component {
public:
    bool isMultiline = false;
    // 0: no limit.
    uint32_t limitLen = 0;
    engine::Ref<TextPointerComponent> pointer;
    engine::Ref<engine::GameObject> placeholder;
    engine::Ref<engine::Image> correctIndicator;
    engine::Ref<engine::Text> counter;
    int32_t linePos = 0;
    engine::Ref<engine::RectTransform> pointerRect;
    engine::Ref<engine::Text> text;

    void Start() override;

    void initTextInput(KeyboardComponent* keyboardComp, engine::Text* counterText);
    void WriteSymbol(const std::string& symbol);
    void RemoveSymbol();
    void MovePointerUp();
    void MovePointerDown();
    void UpdatePointerPositionDelayed();
    void WaitBeforeAdjustingPointer() { UpdatePointerPositionDelayed(); }
    void StartScrolling();
    void AdjustSizeToKeyboard(float delta);
    void showCorrectIndicator(bool correct);
    void AdjustPointer();
    void UpdateCounter();
    // Puts the caret on the character under a screen point.
    void _cursorToSelectedCharacter(engine::Vector2 pointer);

    TextLineComponent* textLine() const { return _textLine.get(); }

private:
    engine::Step _adjustPointerAfterFrame(bool clampScroll);
    void _updateTextXPos();
    std::string value() const;

    bool _isContinueBtnEnabled = false;
    bool _wasPointerAdjusted = false;
    engine::Ref<TextLineComponent> _textLine;
    engine::Ref<engine::RectTransform> _rect;
};

class TextLineComponent : public engine::Component,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler,
                          public engine::PointerDownHandler {
public:
    engine::Ref<TextInputComponent> textInput;
    engine::Ref<KeyboardComponent> keyboard;
    bool applyOffsetY = false;

    void Awake() override;
    void Update() override;
    void StartScrolling();
    // Keeps the text inside its scroll range (multi-line only).
    void _adjustTextPosition();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;

    bool isScrolling() const { return _isScrolling; }

private:
    bool _isMouseOver = false;
    bool _isScrolling = false;
    float _scrollPivotPosY = 0;
    float _scrollOriginalY = 0;
    engine::Ref<engine::Text> _text;
};
