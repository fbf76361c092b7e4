/*
 * Runs a text field that is typed into through an on-screen keyboard. The caret is linePos, an
 * index in UTF-16 units into the field's text; edits and caret moves change it, then wait for the
 * end of the frame and place the caret bar from the generated layout. The text line turns taps
 * into a new linePos and handles scrolling, while the pointer component blinks the bar.
 * initTextInput links the line, its text and the keyboard, and Start supplies the rect without
 * which the bar is not placed.
 */
#include "app/ui/TextInputComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/WritingChallengeLink.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;

namespace {

constexpr double kFlashSeconds = 0.6666667;

float screenWidth() { return static_cast<float>(engine::Screen::width()); }
float screenHeight() { return static_cast<float>(engine::Screen::height()); }

}  // namespace

// --- Caret ---

void TextPointerComponent::showBar(bool visible) {
    // Only the image is switched; the object stays active, so the blinking step can go on running.
    if (pointerImage) pointerImage->setEnabled(visible);
}

// Never ends by itself. Whoever starts it calls stopAllSteps first, otherwise two loops would
// switch the same image out of phase.
engine::Step TextPointerComponent::_flash() {
    while (true) {
        showBar(true);
        co_await engine::seconds(kFlashSeconds);
        showBar(false);
        co_await engine::seconds(kFlashSeconds);
    }
}

void TextPointerComponent::Activate() {
    stopAllSteps();
    showBar(true);
    if (gameObject()->activeInHierarchy()) startStep(_flash());
}

// Unlike Activate, this also switches the object on. Each call restarts the blink in its visible
// phase, so the bar stays solid while keys follow each other faster than kFlashSeconds.
void TextPointerComponent::KeepActive() {
    stopAllSteps();
    showBar(true);
    gameObject()->setActive(true);
    // The object's own flag is not enough: under an inactive parent it is still inactive in the
    // hierarchy, and no step is started.
    if (gameObject()->activeInHierarchy()) startStep(_flash());
}

void TextPointerComponent::Deactivate() {
    stopAllSteps();
    showBar(false);
}

// --- Field ---

std::string TextInputComponent::value() const { return text ? text->text() : std::string(); }

// In any scene but this one the field stays unlinked until initTextInput is called from elsewhere.
// The null counter simply turns UpdateCounter into a no-op.
void TextInputComponent::Start() {
    _rect = rectTransform();
    auto* scene = engine::SceneManager::activeScene();
    if (!scene || scene->name() != "Scene_TextArea") return;
    initTextInput(engine::GameObject::findObjectOfType<KeyboardComponent>(), nullptr);
}

void TextInputComponent::initTextInput(KeyboardComponent* keyboardComp, engine::Text* counterText) {
    counter = counterText;
    _textLine = gameObject()->getComponentInChildren<TextLineComponent>(true);
    if (_textLine) {
        text = _textLine->getComponent<engine::Text>();
        _textLine->keyboard = keyboardComp;
        _textLine->textInput = this;
    }
    // A single line must not wrap; _updateTextXPos slides it sideways instead.
    if (text && !isMultiline) text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    startStep(_adjustPointerAfterFrame(false));
    if (pointerRect && text) {
        // The bar is as tall as the font size and a tenth as wide: size 40 gives 4 by 40.
        pointerRect->sizeDelta = {static_cast<float>(text->fontSize) / 10.0f, static_cast<float>(text->fontSize)};
    }
}

// The wait lets the generator lay out the new text before its characters are measured. Clamping
// the scroll comes before placing the caret.
engine::Step TextInputComponent::_adjustPointerAfterFrame(bool clampScroll) {
    co_await engine::endOfFrame();
    if (clampScroll && _textLine) _textLine->_adjustTextPosition();
    AdjustPointer();
}

void TextInputComponent::UpdatePointerPositionDelayed() { startStep(_adjustPointerAfterFrame(false)); }

void TextInputComponent::WriteSymbol(const std::string& symbol) {
    if (!text) return;
    // The flag keeps later symbols from notifying the link again.
    if (!_isContinueBtnEnabled) {
        _isContinueBtnEnabled = true;
        if (auto* link = WritingChallengeLink::findFrom(gameObject())) link->onEnableContinue("");
    }
    if (!isMultiline && symbol.find('\n') != std::string::npos) return;
    std::u16string current = Utf16::fromUtf8(value());
    const std::u16string added = Utf16::fromUtf8(symbol);
    // The limit counts UTF-16 units, and 0 means none. A symbol goes in whole or not at all: with
    // a limit of 5, four letters plus a surrogate pair make 6, so the pair is refused.
    if (limitLen > 0 && current.size() + added.size() > limitLen) return;
    // linePos may lie beyond a text that was changed elsewhere, and insert throws on such an
    // index.
    linePos = std::clamp(linePos, 0, static_cast<int32_t>(current.size()));
    current.insert(static_cast<size_t>(linePos), added);
    linePos += static_cast<int32_t>(added.size());
    text->setText(Utf16::toUtf8(current));
    if (pointer) pointer->KeepActive();
    if (placeholder) placeholder->setActive(false);
    if (!isMultiline) _updateTextXPos();
    UpdateCounter();
    startStep(_adjustPointerAfterFrame(false));
}

void TextInputComponent::RemoveSymbol() {
    if (!text) return;
    std::u16string current = Utf16::fromUtf8(value());
    linePos = std::clamp(linePos, 0, static_cast<int32_t>(current.size()));
    if (linePos == 0) return;
    // A surrogate pair goes as one character, never half of it.
    int32_t remove = 1;
    const auto at = static_cast<size_t>(linePos);
    if (at >= 2 && current[at - 1] >= 0xDC00 && current[at - 1] <= 0xDFFF && current[at - 2] >= 0xD800 &&
        current[at - 2] <= 0xDBFF) {
        // With "a" followed by one pair, linePos 3 finds the low half at index 2 and the high half
        // at 1; both go, leaving "a" and linePos 1.
        remove = 2;
    }
    current.erase(at - static_cast<size_t>(remove), static_cast<size_t>(remove));
    linePos -= remove;
    text->setText(Utf16::toUtf8(current));
    if (current.empty() && placeholder) placeholder->setActive(true);
    if (pointer) pointer->KeepActive();
    // A shorter text may leave the line scrolled past its new end, hence the clamp.
    startStep(_adjustPointerAfterFrame(true));
    if (!isMultiline) _updateTextXPos();
    UpdateCounter();
}

// Finds the place on the line above that matches the x of the character before the caret. In
// "abcdef", a break and "ghi", with characters 10 wide, linePos 9 sits after h at x 10; walking
// back, b is the first at x 10 or less, so linePos becomes 2, just after b. On the first line
// nothing matches and the caret goes to 0.
void TextInputComponent::MovePointerUp() {
    if (!text) return;
    const engine::TextLayout& layout = text->cachedTextGenerator();
    const auto& chars = layout.characters;
    if (layout.lineCount() < 2 || linePos < 2 || chars.empty()) {
        linePos = 0;
    } else {
        const size_t before = std::min(static_cast<size_t>(linePos) - 1, chars.size() - 1);
        const float x0 = chars[before].cursorPos.x, y = chars[before].cursorPos.y;
        int32_t found = 0;
        bool onPreviousLine = false;
        float lineY = y;
        for (int32_t i = static_cast<int32_t>(before) - 1; i >= 0; --i) {
            const auto& c = chars[static_cast<size_t>(i)];
            // Characters of one line are expected to share exactly the same y, so any difference
            // means another line.
            if (!onPreviousLine && c.cursorPos.y == y) continue;
            if (!onPreviousLine || c.cursorPos.y != lineY) {
                onPreviousLine = true;
                lineY = c.cursorPos.y;
                // The line above ends left of the caret's column, so the caret stops in front of
                // that line's last character, which is its break if it has one.
                if (x0 >= c.cursorPos.x) {
                    found = i;
                    break;
                }
                continue;
            }
            if (c.cursorPos.x <= x0) {
                found = i + 1;
                break;
            }
        }
        linePos = found;
    }
    if (pointer) pointer->KeepActive();
    UpdatePointerPositionDelayed();
}

// Mirrors MovePointerUp by walking forward to the first character on the next line whose x reaches
// that of the character before the caret. On the last line y never changes, so stop keeps its
// initial value and the caret goes to the end of the text.
void TextInputComponent::MovePointerDown() {
    if (!text) return;
    const engine::TextLayout& layout = text->cachedTextGenerator();
    const auto& chars = layout.characters;
    const auto count = static_cast<int32_t>(Utf16::length(value()));
    if (layout.lineCount() < 2 || chars.empty()) {
        linePos = std::max(count - 1, 0);
    } else {
        const size_t from = std::min(static_cast<size_t>(std::max(linePos - 1, 0)), chars.size() - 1);
        const float x0 = chars[from].cursorPos.x, y = chars[from].cursorPos.y;
        int32_t stop = count;
        bool onNextLine = false;
        float nextY = y;
        // Both bounds are needed because the layout may hold a different number of characters than
        // the text.
        for (int32_t i = linePos; i < count && i < static_cast<int32_t>(chars.size()); ++i) {
            const auto& c = chars[static_cast<size_t>(i)];
            if (!onNextLine) {
                if (c.cursorPos.y == y) continue;
                onNextLine = true;
                nextY = c.cursorPos.y;
            } else if (c.cursorPos.y != nextY) {
                stop = i;
                break;
            }
            if (c.cursorPos.x >= x0) {
                stop = i;
                break;
            }
        }
        linePos = stop;
    }
    if (pointer) pointer->KeepActive();
    UpdatePointerPositionDelayed();
}

void TextInputComponent::StartScrolling() {
    if (_textLine) _textLine->StartScrolling();
}

void TextInputComponent::AdjustSizeToKeyboard(float delta) {
    if (auto* parent = transform()->parent(); parent && parent->gameObject()->rectTransform()) {
        // A delta of 0 puts the parent's lower anchor at 0.15 of its container's height, a delta
        // of 1 at 0.30.
        parent->gameObject()->rectTransform()->anchorMin.y = delta * 0.15f + 0.15f;
    }
}

void TextInputComponent::showCorrectIndicator(bool correct) {
    if (!correctIndicator) return;
    const auto& colours = DataDefsManager::instance().colourDefs;
    correctIndicator->gameObject()->setActive(true);
    correctIndicator->color = (correct ? colours.appGreenV2 : colours.appRedV2).toColor();
}

// Counts runs of non-blank bytes, so "Hi,  you" with "all" on a second line gives 3. Scanning
// UTF-8 by byte works because bytes of multi-byte characters never equal these ASCII blanks. Text
// written without blanks counts as one.
void TextInputComponent::UpdateCounter() {
    if (!counter) return;
    const std::string s = value();
    int32_t runs = 0;
    bool inRun = false;
    for (char c : s) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!space && !inRun) ++runs;
        inRun = !space;
    }
    counter->setText(std::to_string(runs));
}

void TextInputComponent::AdjustPointer() {
    if (!text || !pointerRect || !_rect) return;
    const engine::TextLayout& layout = text->cachedTextGenerator();
    const auto& chars = layout.characters;
    int32_t lineIndex = 0;
    // Each change of y up to the caret is one line further down.
    for (int32_t i = 1; i <= linePos && i < static_cast<int32_t>(chars.size()); ++i) {
        if (chars[static_cast<size_t>(i)].cursorPos.y != chars[static_cast<size_t>(i) - 1].cursorPos.y) ++lineIndex;
    }
    const auto v = layout.vertices();
    const engine::Rect rect = _rect->rect();
    float caretX = rect.x;
    if (!v.empty()) {
        const float maxX = 2 * v[0].x;
        const size_t quad = static_cast<size_t>(std::max(linePos, 0));
        // Glyphs take four vertices each, so the caret's glyph starts at linePos * 4. Past the
        // last glyph, the second-last vertex stands in.
        const float vertexX = quad * 4 < v.size() ? v[quad * 4].x : v[v.size() - 2].x;
        // A text whose first glyph sits on the pivot has no span to measure against.
        if (maxX != 0) caretX = (1 - (vertexX + v[0].x) / maxX) * (-2 * rect.x) + rect.x;
    }
    // Counted down from half the rect's height in fixed steps of 18: at height 100 the third line
    // has index 2 and gets 50 - 8 - 36 = 6.
    pointerRect->setLocalPosition({caretX, rect.height * 0.5f - 8 - static_cast<float>(lineIndex) * 18, 0});
    // KeepActive would switch the bar on again, so a delayed adjustment must not reach it once the
    // keyboard is hidden.
    if (pointer && _textLine && _textLine->keyboard && _textLine->keyboard->isVisible) pointer->KeepActive();
}

void TextInputComponent::_updateTextXPos() {
    if (!text || !_textLine) return;
    const auto v = text->cachedTextGenerator().vertices();
    if (v.empty()) return;
    const float d = v.front().x - v.back().x;
    const float p = d * 400 / screenWidth() + 271.25f;
    if (p <= 0) {
        auto* t = _textLine->transform();
        engine::Vector3 pos = t->localPosition();
        pos.x = p;
        t->setLocalPosition(pos);
    }
}

// Brings the tap and the characters into comparable coordinates, then takes the first character
// that fits. A field limited to one unit keeps its caret where it is.
void TextInputComponent::_cursorToSelectedCharacter(engine::Vector2 pointerAt) {
    if (limitLen == 1 || !text || !_textLine) return;
    const float w = screenWidth(), h = screenHeight();
    const engine::Vector3 lineLocal = _textLine->transform()->localPosition();
    const float a = w == 1536 ? 3.4f : w * -600 / h * 0.050714485f + 19.753153f;
    // Measured from the screen's centre, less the line's own sideways shift, so that taps still
    // match after the line has slid.
    const float f = pointerAt.x - w * 0.5f - lineLocal.x * a;
    const float c = h / 1334 * 40;
    float b = c + (pointerAt.y - h * 0.5f);
    if (!isMultiline) b /= 14;
    const auto& chars = text->cachedTextGenerator().characters;
    const auto count = std::min(static_cast<int32_t>(chars.size()), Utf16::length(value()));
    for (int32_t i = 0; i < count; ++i) {
        const auto& ch = chars[static_cast<size_t>(i)];
        float d = ch.cursorPos.y + h / 600 * lineLocal.y;
        if (_textLine->applyOffsetY) d -= c * 1.3582057f + 4.451618f;
        // Characters run from the top line down, so this is reached when the tap's line has been
        // passed without a hit. If the next line starts at 7, a tap right of the first line's end
        // gives 6.
        if (isMultiline && b >= d) {
            linePos = std::max(i - 1, 0);
            break;
        }
        const float left = ch.cursorPos.x, right = ch.cursorPos.x + ch.charWidth;
        if ((b > d - c || !isMultiline) && f >= left && f <= right) {
            // The nearer edge wins: for character 4 spanning 40 to 50, a tap at 44 gives 4 and one
            // at 46 gives 5.
            linePos = i + (f > (left + right) * 0.5f ? 1 : 0);
            break;
        }
        linePos = i;
    }
    UpdatePointerPositionDelayed();
}

// --- Text line ---

void TextLineComponent::Awake() { _text = getComponent<engine::Text>(); }

// Records where the drag began, for Update to measure from. The _isScrolling test keeps a second
// call from moving that origin during a drag.
void TextLineComponent::StartScrolling() {
    if (_isScrolling || !keyboard || !keyboard->canSlide) return;
    _isScrolling = true;
    keyboard->Slide(true);
    _scrollPivotPosY = engine::Input::mousePosition().y;
    _scrollOriginalY = transform()->localPosition().y;
    if (textInput) {
        const engine::Vector3 p = engine::Input::mousePosition();
        textInput->_cursorToSelectedCharacter({p.x, p.y});
    }
}

void TextLineComponent::_adjustTextPosition() {
    if (!textInput || !textInput->isMultiline || !_text) return;
    const auto v = _text->cachedTextGenerator().vertices();
    const float textHeight = v.empty() ? 0 : v.front().y - v.back().y;
    engine::Vector3 p = transform()->localPosition();
    // 0 is the unscrolled position and the text's height the furthest. The inner max keeps the
    // upper bound from dropping below the lower one, for which clamp is undefined.
    p.y = std::clamp(p.y, 0.0f, std::max(textHeight, 0.0f));
    transform()->setLocalPosition(p);
}

void TextLineComponent::Update() {
    using engine::Input;
    const float h = screenHeight();
    if (_isMouseOver && Input::mouseScrollDelta().y != 0) {
        engine::Vector3 p = transform()->localPosition();
        p.y += Input::mouseScrollDelta().y * static_cast<float>(engine::Time::deltaTime()) * -h / 3;
        transform()->setLocalPosition(p);
        _adjustTextPosition();
    }
    if (_isScrolling) {
        if (!Input::getMouseButton(0)) {
            _isScrolling = false;
            // Leaves before the release test below, so letting go at the end of a drag does not
            // also slide the keyboard away.
            return;
        }
        // Computed from the drag's origin rather than added up per frame, so clamping loses
        // nothing: 100 pixels of movement always mean 23.5 units.
        const float y = _scrollOriginalY + (Input::mousePosition().y - _scrollPivotPosY) * 0.235f;
        const engine::Vector3 p = transform()->localPosition();
        transform()->setLocalPosition({p.x, y, 0});
        _adjustTextPosition();
        return;
    }
    // Only a release above the keyboard closes it. With a height of 1000 and parentAnchorMaxY 0.4,
    // y 450 does and y 350 does not.
    if (Input::getMouseButtonUp(0) && keyboard && keyboard->canSlide && Input::mousePosition().y / h > keyboard->parentAnchorMaxY) {
        // Switches off the whole caret object, which KeepActive later turns on again.
        if (textInput && textInput->pointer) textInput->pointer->gameObject()->setActive(false);
        keyboard->Slide(false);
    }
}

// Wheel input is global, so this flag limits it to the line under the pointer.
void TextLineComponent::OnPointerEnter(engine::PointerEventData&) { _isMouseOver = true; }
void TextLineComponent::OnPointerExit(engine::PointerEventData&) { _isMouseOver = false; }

void TextLineComponent::OnPointerDown(engine::PointerEventData& data) {
    data.use();
    if (textInput) textInput->_cursorToSelectedCharacter(data.position);
}
