/*
 * Keeps an answer as one text and maps between character positions in it, the quads of its layout
 * and a caret parented to one of several line slots. A tap on a slot reaches FocusLine, which
 * turns the pointer's x into an insertion position; Write and RemoveSymbol edit the text at that
 * position and start a step that places the caret at the end of the frame. _linePosition is the
 * state they share, counted in UTF-16 units and not in UTF-8 bytes. Slots, canvas measures and the
 * text widget come from setUp, so text edits and taps depend on it having run.
 */
#include "app/ui/TextLines.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/TextComponent.h"
#include "app/ui/WritingChallengeLink.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

using engine::text::Utf16;

namespace {

// Returned as float so that the pixel-to-canvas divisions below do not truncate.
float screenWidth() { return static_cast<float>(engine::Screen::width()); }
float screenHeight() { return static_cast<float>(engine::Screen::height()); }

// These two characters are taken to have no quad in the layout, so caret arithmetic subtracts them
// from character positions.
bool isSpaceOrLineFeed(char16_t c) { return c == u' ' || c == u'\n'; }

// Below 0x80 only letters, digits and the underscore count. Every unit from 0x80 up counts as part
// of a word, so accented letters and both halves of a surrogate pair do too.
bool isWordUnit(char16_t c) {
    if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') return false;
    if (c < 0x80) return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    return true;
}

}  // namespace

void TextLines::Start() { startStep(_setUp()); }

engine::Step TextLines::_setUp() {
    co_await engine::seconds(0.5);
    setUp();
}

WritingChallengeLink* TextLines::challenge() const { return WritingChallengeLink::findFrom(gameObject()); }

// Runs its body once: the flag is set first, so the delayed step does nothing if setUpNow came
// earlier, and the slot buttons get their listeners a single time.
void TextLines::setUp() {
    if (_isSetUp) return;
    _isSetUp = true;
    if (auto* border = transform()->find("CorrectIndicator")) _correctIndicator = border->gameObject();
    WritingChallengeLink* link = challenge();
    if (link) _counter = link->counterText();
    _textInput = gameObject()->getComponentInChildren<engine::Text>(true);
    if (_textInput && _textInput->canvas()) {
        auto* canvas = _textInput->canvas();
        _canvasRT = canvas->gameObject()->rectTransform();
    }
    const float canvasWidth = _canvasRT ? _canvasRT->rect().width : screenWidth();
    const float textWidth = _textInput ? _textInput->rectTransform()->rect().width : 0;
    // Takes the text to be centred on the canvas. A canvas 1000 wide with a text 800 wide gives a
    // padding of 100 and a half width of 500, so caretX(0) is 100 + 0 - 500 = -400, the text's
    // left edge seen from the canvas centre.
    _paddingFromCanvas = (canvasWidth - textWidth) * 0.5f;
    _halfW = canvasWidth * 0.5f;

    _lineTransforms.clear();
    // The slots are the buttons under the first child, in the order the search returns them. That
    // order is the line index: slot i has to stand where line i of the text is drawn.
    if (transform()->childCount() > 0) {
        engine::GameObject* slots = transform()->getChild(0)->gameObject();
        engine::Ref<TextLines> self(this);
        for (auto* button : slots->getComponentsInChildren<engine::Button>(true)) {
            const auto index = static_cast<int32_t>(_lineTransforms.size());
            _lineTransforms.emplace_back(button->rectTransform());
            // The listener holds a Ref and checks it, since a click may arrive after this
            // component is gone.
            button->onClick.addListener(this, "FocusLine", [self, index] {
                if (self) self->FocusLine(index);
            });
        }
    }

    auto* own = rectTransform();
    if (type == Type::SingleLine || type == Type::SingleChar) {
        for (size_t i = 1; i < _lineTransforms.size(); ++i) {
            if (_lineTransforms[i]) _lineTransforms[i]->gameObject()->setActive(false);
        }
    }
    if (type == Type::SingleLine) {
        own->anchorMin = {0, 0.525f};
        own->anchorMax = {1, 0.525f};
        if (!_lineTransforms.empty() && _lineTransforms[0]) _lineTransforms[0]->anchoredPosition = {0, -singleLineSlotDrop};
        if (_textInput) {
            _textInput->alignment = engine::TextAnchor::MiddleLeft;
            _textInput->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        }
    } else if (type == Type::SingleChar) {
        own->anchorMin = {0.475f, 0.5f};
        own->anchorMax = {0.525f, 0.55f};
        if (_textInput) _textInput->alignment = engine::TextAnchor::UpperCenter;
    }
    if (textCursor) textCursor->gameObject()->setActive(false);
    // Factor on the vertex x in placeCaretNow. Without a challenge link the value is 1.35, as
    // outside assessments.
    _xFactor = link && link->IsAssessment() ? 1.0f : 1.35f;
}

std::string TextLines::GetAnswer() const {
    if (!_textInput) return "";
    // A TextComponent is asked for its base text, which need not equal the text it displays.
    // Without a text widget the answer is empty.
    if (auto* component = dynamic_cast<const TextComponent*>(_textInput.get())) return component->BaseText();
    return _textInput->text();
}

void TextLines::setText(const std::string& value) {
    if (_textInput) _textInput->setText(value);
}

void TextLines::SetBorder(bool isCorrect) {
    if (!_correctIndicator) return;
    _correctIndicator->setActive(true);
    const auto& colours = DataDefsManager::instance().colourDefs;
    const Colour32 colour = isCorrect ? colours.appGreenV2 : colours.appRedV2;
    for (auto* graphic : _correctIndicator->getComponents<engine::Graphic>()) graphic->color = colour.toColor();
}

const engine::TextLayout& TextLines::layout() const { return _textInput->cachedTextGenerator(); }

// Returns a copy with x moved from pivot-relative to left-edge-relative, still in pixels. With
// width 800, pivot 0.5 and 2 pixels per unit the shift is 800, so a vertex at -800 becomes 0. The
// y values stay as they were.
std::vector<engine::Vector2> TextLines::vertices() const {
    if (!_textInput) return {};
    auto out = layout().vertices();
    const engine::Rect rect = _textInput->rectTransform()->rect();
    const float fromPivot = rect.width * _textInput->rectTransform()->pivot.x * _textInput->pixelsPerUnit();
    for (auto& v : out) v.x += fromPivot;
    return out;
}

// Scales by the share of the screen width: 540 pixels on a screen 1080 wide are 400 units on a
// canvas 800 wide.
float TextLines::toCanvasX(float pixelsX) const {
    const float canvasWidth = _canvasRT ? _canvasRT->rect().width : screenWidth();
    return pixelsX / screenWidth() * canvasWidth;
}

float TextLines::caretX(float vertexX) const { return _paddingFromCanvas + toCanvasX(vertexX) - _halfW; }

// An out-of-range slot is clamped to the first or last one, which lets callers pass slot + 1
// freely. The caret becomes a child of the slot, so x is local to that slot, and Write later reads
// the current line back from this parent.
void TextLines::putCaretOnSlot(int32_t slot, float x) {
    if (!textCursor || _lineTransforms.empty()) return;
    slot = std::clamp(slot, 0, static_cast<int32_t>(_lineTransforms.size()) - 1);
    if (!_lineTransforms[static_cast<size_t>(slot)]) return;
    textCursor->setParent(_lineTransforms[static_cast<size_t>(slot)].get(), false);
    textCursor->setLocalPosition({x, 0, 0});
}

void TextLines::Update() {
    using engine::Input;
    auto* own = rectTransform();
    const float pointerY = Input::mousePosition().y;
    // The field's anchors, multiplied by the screen height, serve as its vertical band in pixels.
    // A press above the band deselects the keyboard; a press inside it starts a drag only when the
    // text has more than 8 lines.
    if (Input::getMouseButtonDown(0)) {
        if (pointerY > own->anchorMax.y * screenHeight() && keyboard) keyboard->Deselect();
        if (_textInput && layout().lineCount() > 8 && pointerY > own->anchorMin.y * screenHeight() &&
            pointerY < own->anchorMax.y * screenHeight()) {
            _isScrolling = true;
            _lastMouseY = pointerY;
        }
    } else if (_isScrolling) {
        if (!Input::getMouseButton(0)) {
            _isScrolling = false;
        } else if (_textInput) {
            const float canvasHeight = _canvasRT ? _canvasRT->rect().height : screenHeight();
            auto* t = _textInput->transform();
            engine::Vector3 p = t->localPosition();
            // Moves the text by the pointer's travel since the last frame, in canvas units: 54
            // pixels on a screen 1080 high are 40 units on a canvas 800 high. _lastMouseY has to
            // be renewed each time, or the same travel would be added again.
            p.y += (pointerY - _lastMouseY) / screenHeight() * canvasHeight;
            t->setLocalPosition(p);
            _lastMouseY = pointerY;
        }
    }
    if (!_textInput) return;
    auto* t = _textInput->transform();
    if (Input::getKeyDown(engine::KeyCode::UpArrow)) {
        engine::Vector3 p = t->localPosition();
        p.y += 1;
        t->setLocalPosition(p);
    }
    if (type == Type::MultiLine && Input::mouseScrollDelta().y != 0) {
        engine::Vector3 p = t->localPosition();
        p.y += Input::mouseScrollDelta().y;
        t->setLocalPosition(p);
    }
}

// The first tap also slides the keyboard in and shows the caret. After that the tap's x is
// compared with the quads of the tapped line to choose the insertion position.
void TextLines::FocusLine(int32_t lineIdx) {
    if (!isKeyboardVisible) {
        isKeyboardVisible = true;
        if (keyboard) keyboard->Slide(true);
        if (textCursor) textCursor->gameObject()->setActive(true);
    }
    if (type == Type::SingleChar || !_textInput) return;
    const std::u16string text = Utf16::fromUtf8(GetAnswer());
    if (text.empty()) {
        _linePosition = 0;
        putCaretOnSlot(0, caretX(0));
        return;
    }
    // If Space or Return went down in this frame, the caret and _linePosition stay as they are.
    if (engine::Input::getKeyDown(engine::KeyCode::Space) || engine::Input::getKeyDown(engine::KeyCode::Return)) return;
    const float canvasWidth = _canvasRT ? _canvasRT->rect().width : screenWidth();
    // The pointer relative to the text's left edge, in canvas units.
    const float pointerX = engine::Input::mousePosition().x / screenWidth() * canvasWidth - _paddingFromCanvas;
    const engine::TextLayout& l = layout();
    const auto v = vertices();
    const auto& quads = l.quads;
    const auto size = static_cast<int32_t>(text.size());
    // Text without quads has to stop here, because quads.size() - 1 below would wrap around.
    if (quads.empty()) return;
    // Each quad owns four consecutive vertices: number 0 gives its left edge and number 2 its
    // right edge.
    auto left = [&](size_t q) { return v[q * 4].x; };
    auto right = [&](size_t q) { return v[q * 4 + 2].x; };

    // A tap below the last line of text moves the insertion position to the end of the text.
    if (lineIdx >= l.lineCount()) {
        _linePosition = size;
        putCaretOnSlot(static_cast<int32_t>(_lineTransforms.size()) - 1, caretX(right(quads.size() - 1)));
        return;
    }
    const int32_t lineStart = l.lines[static_cast<size_t>(lineIdx)].startCharIdx;
    const int32_t nextStart = lineIdx + 1 < l.lineCount() ? l.lines[static_cast<size_t>(lineIdx) + 1].startCharIdx : INT32_MAX;
    // These defaults stand when the loop runs out of quads, which happens on the last line when
    // the tap lies right of its last character.
    int32_t position = size;
    float x = caretX(right(quads.size() - 1));
    int32_t lastOnLine = -1;
    for (size_t q = 0; q < quads.size(); ++q) {
        const int32_t index = quads[q].charIndex;
        if (index < lineStart) continue;
        // The first quad of the next line means the tap was right of everything on this one, so
        // the caret goes behind the last quad seen.
        if (index >= nextStart) {
            if (lastOnLine >= 0) {
                position = quads[static_cast<size_t>(lastOnLine)].charIndex + 1;
                x = caretX(right(static_cast<size_t>(lastOnLine)));
            } else {
                position = lineStart;
                x = caretX(0);
            }
            break;
        }
        lastOnLine = static_cast<int32_t>(q);
        if (toCanvasX(right(q)) <= pointerX) continue;
        // Spaces have no quad, so a tap in the gap before a word is caught at the word's first
        // letter. In "ab cd" a tap between b and c gives position 3 at the left edge of c, while a
        // tap on c itself gives position 4 at its right edge.
        const bool afterSpace = index > 0 && text[static_cast<size_t>(index) - 1] == u' ';
        if (afterSpace && pointerX < toCanvasX(left(q))) {
            position = index;
            x = caretX(left(q));
        } else {
            position = index + 1;
            x = caretX(right(q));
        }
        break;
    }
    if (position > 0 && position <= size && text[static_cast<size_t>(position) - 1] == u'\n') --position;
    _linePosition = position;
    putCaretOnSlot(lineIdx, x);
}

void TextLines::enableContinueOnce() {
    if (_isContinueBtnEnabled) return;
    _isContinueBtnEnabled = true;
    if (auto* link = challenge()) link->onEnableContinue("");
}

// Turns a character position into a quad count: in "ab cd" there is one before position 5, so 5 -
// 1 = 4 quads precede it. A position past the end counts the whole text.
int32_t TextLines::spacesAndLineFeedsBefore(int32_t position) const {
    const std::u16string text = Utf16::fromUtf8(GetAnswer());
    int32_t count = 0;
    for (int32_t i = 0; i < position && i < static_cast<int32_t>(text.size()); ++i) {
        if (isSpaceOrLineFeed(text[static_cast<size_t>(i)])) ++count;
    }
    return count;
}

// Inserts at the caret, except in a SingleChar field, where the new character replaces the whole
// text. Input that the field's type or the spacing rule forbids leaves the text unchanged.
void TextLines::Write(const std::string& inputStr) {
    enableContinueOnce();
    std::u16string text = Utf16::fromUtf8(GetAnswer());
    const std::u16string input = Utf16::fromUtf8(inputStr);
    if (input.empty()) return;
    if (type == Type::SingleChar) {
        if (isSpaceOrLineFeed(input[0])) return;
        // The first character, a surrogate pair kept whole.
        const bool pair = input.size() > 1 && input[0] >= 0xD800 && input[0] <= 0xDBFF;
        setText(Utf16::toUtf8(input.substr(0, pair ? 2 : 1)));
        return;
    }
    const bool hasLineFeed = input.find(u'\n') != std::u16string::npos;
    const bool hasSpace = input.find(u' ') != std::u16string::npos;
    if (type == Type::SingleLine && hasLineFeed) return;
    _linePosition = std::clamp(_linePosition, 0, static_cast<int32_t>(text.size()));
    const auto caret = static_cast<size_t>(_linePosition);
    // Keeps spaces from leading the text or standing side by side: in "ab cd" a space is refused
    // at caret 2, before the existing one, and at caret 3, after it. The caret == 0 test must come
    // first, as it guards text[caret - 1].
    if (hasSpace && (caret == 0 || text[caret - 1] == u' ' || (caret < text.size() && text[caret] == u' '))) return;
    spaceOffset = hasSpace ? spaceOffset - 5 : 0;
    // Counted before the insertion, so that a typed space is not included. Adding e to "ab cd"
    // gives position 6 and count 1, hence quad 6 - 1 - 1 = 4, the e, whose vertices start at 16.
    const int32_t count = spacesAndLineFeedsBefore(_linePosition);
    text.insert(caret, input);
    _linePosition += static_cast<int32_t>(input.size());
    setText(Utf16::toUtf8(text));
    if (!hasLineFeed) {
        const bool lastIsSpace = _linePosition > 1 && text[static_cast<size_t>(_linePosition) - 1] == u' ';
        startStep(_placeCaret((_linePosition - 1 - count) * 4, lastIsSpace, false));
        return;
    }
    // A new line: the caret goes to the next slot, at the text's left edge.
    const float firstLeft = _textInput && !layout().quads.empty() ? vertices()[0].x : 0;
    // The current line is the slot that is the caret's parent; if none matches, slot 0 is assumed.
    // On the last slot the clamp in putCaretOnSlot keeps the caret there.
    int32_t slot = 0;
    if (textCursor) {
        for (size_t i = 0; i < _lineTransforms.size(); ++i) {
            if (_lineTransforms[i] && textCursor->parent() == _lineTransforms[i].get()) slot = static_cast<int32_t>(i);
        }
    }
    putCaretOnSlot(slot + 1, caretX(firstLeft));
}

void TextLines::RemoveSymbol() {
    std::u16string text = Utf16::fromUtf8(GetAnswer());
    _linePosition = std::clamp(_linePosition, 0, static_cast<int32_t>(text.size()));
    if (_linePosition == 0) return;
    auto caret = static_cast<size_t>(_linePosition);
    // Has to be read before the erase, because it asks about the character in front of the one
    // being removed. The position test keeps caret - 2 from wrapping around.
    const bool adjustToSpace = _linePosition - 2 > 0 && text[caret - 2] == u' ';
    // A surrogate pair goes as one character, never half of it.
    size_t remove = 1;
    if (caret >= 2 && text[caret - 1] >= 0xDC00 && text[caret - 1] <= 0xDFFF && text[caret - 2] >= 0xD800 &&
        text[caret - 2] <= 0xDBFF) {
        remove = 2;
    }
    text.erase(caret - remove, remove);
    _linePosition -= static_cast<int32_t>(remove);
    setText(Utf16::toUtf8(text));
    const int32_t count = spacesAndLineFeedsBefore(_linePosition);
    const bool lastIsSpace = _linePosition > 1 && text[static_cast<size_t>(_linePosition) - 1] == u' ';
    startStep(_placeCaret((_linePosition - 1 - count) * 4, lastIsSpace, adjustToSpace));
}

// The quad number refers to the text just set, so the layout is read at the end of the frame and
// not at once.
engine::Step TextLines::_placeCaret(int32_t quadNumber, bool isLastCharSpace, bool adjustToSpace) {
    co_await engine::endOfFrame();
    placeCaretNow(quadNumber, isLastCharSpace, adjustToSpace);
}

// Starts at one and adds one for each separator that directly follows a word character. "Hi, you."
// gives 2: the comma counts, the space after it does not, and the last character is never
// examined, so a closing full stop adds nothing.
void TextLines::updateCounter() {
    if (!_counter) return;
    const std::u16string text = Utf16::fromUtf8(GetAnswer());
    int32_t words = 1;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char16_t c = text[i];
        if ((c == u' ' || c == u'.' || c == u',' || c == u'\n') && isWordUnit(text[i - 1])) ++words;
    }
    _counter->setText(std::to_string(words));
}

void TextLines::placeCaretNow(int32_t quadNumber, bool isLastCharSpace, bool adjustToSpace) {
    updateCounter();
    if (!_textInput) return;
    const engine::TextLayout& l = layout();
    const auto v = vertices();
    if (l.lines.empty() || v.empty()) return;
    int32_t slot = l.lineCount() - 1;
    for (int32_t i = 0; i < l.lineCount(); ++i) {
        const int32_t first = l.lines[static_cast<size_t>(i)].startCharIdx;
        if (first < _linePosition) continue;
        slot = i;
        if (i > 0 && (!isLastCharSpace || first != _linePosition)) slot = i - 1;
        break;
    }
    const auto vertexCount = static_cast<int32_t>(v.size());
    // A space typed at the end has no quad. For "ab" plus a space the number is 8 with 8 vertices,
    // so it falls back to 4, the b, and the offset goes from -5 to 5: the caret stands 5 units
    // past the b.
    if (quadNumber >= vertexCount) {
        quadNumber = vertexCount - 4;
        spaceOffset += 10;
    }
    // Deleting back to position 0 yields -4, which becomes the first quad.
    quadNumber = std::max(quadNumber, 0);
    // After deleting the c in "ab cd" the caret belongs after the space, so it takes the left edge
    // of d and not the right edge of b.
    const bool useNextLeft = adjustToSpace && quadNumber + 4 < vertexCount;
    const float vertexX = useNextLeft ? v[static_cast<size_t>(quadNumber) + 4].x : v[static_cast<size_t>(quadNumber) + 2].x;
    const float canvasWidth = _canvasRT ? _canvasRT->rect().width : screenWidth();
    const float x = spaceOffset + (_paddingFromCanvas + vertexX / screenWidth() * canvasWidth * _xFactor - _halfW);
    putCaretOnSlot(slot, x);
    if (type == Type::SingleLine) {
        const float w = screenWidth(), h = screenHeight();
        // The text's pixel width beyond 72% of the screen, multiplied by 800 / h. On a 1000 x 500
        // screen a text 820 wide is 100 over, which moves it left by 160.
        const float overflow = (v[v.size() - 2].x - v[0].x - w * 0.72f) / w * (w / h * 800);
        if (overflow > 0) _textInput->transform()->setLocalPosition({-overflow, 0, 0});
    }
}
