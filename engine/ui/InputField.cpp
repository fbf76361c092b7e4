/*
 * Holds the text twice, as UTF-16 units that the caret indexes and as the UTF-8 string handed to
 * listeners. Edits change the units first, then rebuild the string, refresh the shown text and
 * signal last, so a listener reads finished state. Focus gates typing: Update turns keys and typed
 * characters into edits, and LateUpdate then places the caret from the text component's layout.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf16.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Characters above U+FFFF take a high unit followed by a low one, as U+1F600 is D83D DE00. The
// edits below use these tests to avoid splitting such a pair.
bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

void InputField::setText(const std::string& value) { apply(value, true); }
void InputField::setTextWithoutNotify(const std::string& value) { apply(value, false); }

void InputField::apply(const std::string& value, bool notify) {
    std::u16string units = text::Utf16::fromUtf8(value);
    if (characterLimit > 0 && static_cast<int32_t>(units.size()) > characterLimit) {
        units.resize(static_cast<size_t>(characterLimit));
        // The cut can fall inside a pair; the stranded high half is dropped, leaving the text one
        // unit under the limit.
        if (!units.empty() && isHighSurrogate(units.back())) units.pop_back();
    }
    if (lineType == LineType::SingleLine) std::erase_if(units, [](char16_t u) { return u == u'\n' || u == u'\r'; });
    const std::string normalised = text::Utf16::toUtf8(units);
    // Compared after cutting and stripping, so a value that normalises to the current text raises
    // no signal.
    const bool changed = normalised != _text;
    _units = std::move(units);
    _text = normalised;
    _caret = std::clamp<int32_t>(_caret, 0, static_cast<int32_t>(_units.size()));
    showText();
    if (changed && notify) onValueChanged.invoke(_text);
}

void InputField::setCaretPosition(int32_t position) {
    _caret = std::clamp<int32_t>(position, 0, static_cast<int32_t>(_units.size()));
    // A position between the halves of a pair steps back to its front, so the left arrow crosses
    // the pair in one press.
    if (_caret > 0 && _caret < static_cast<int32_t>(_units.size()) && isLowSurrogate(_units[static_cast<size_t>(_caret)])) --_caret;
}

void InputField::activateInputField() {
    // A second call while focused does nothing, so the caret stays put and text input is not
    // started again.
    if (_focused || !isInteractable()) return;
    _focused = true;
    // Blinking is timed from here, so the caret starts in its visible half.
    _focusTime = Time::unscaledTime();
    _caret = static_cast<int32_t>(_units.size());
    EventSystem::setSelectedGameObject(gameObject());
    if (Application::window()) SDL_StartTextInput();
}

void InputField::deactivateInputField() {
    // Escape, return, deselection and disabling all lead here; the guard gives one onEndEdit for
    // each time the field had focus.
    if (!_focused) return;
    _focused = false;
    if (Application::window()) SDL_StopTextInput();
    if (caretRect) caretRect->gameObject()->setActive(false);
    onEndEdit.invoke(_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    showText();
}

void InputField::OnDisable() {
    deactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == 0) activateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    deactivateInputField();
}

void InputField::insert(const std::u16string& units) {
    std::u16string accepted;
    for (char16_t u : units) {
        if (u == u'\r') continue;
        if (u < 0x20 && u != u'\n' && u != u'\t') continue;
        accepted += u;
    }
    if (characterLimit > 0) {
        // Text may already exceed a limit lowered later: 10 units against 8 give room 0, where a
        // negative count would wrap to a huge size_t.
        const auto room = static_cast<size_t>(std::max<int32_t>(0, characterLimit - static_cast<int32_t>(_units.size())));
        if (accepted.size() > room) {
            accepted.resize(room);
            if (!accepted.empty() && isHighSurrogate(accepted.back())) accepted.pop_back();
        }
    }
    // Update calls this even when nothing was typed, so an empty run must not signal a change.
    if (accepted.empty()) return;
    _units.insert(static_cast<size_t>(_caret), accepted);
    _caret += static_cast<int32_t>(accepted.size());
    _text = text::Utf16::toUtf8(_units);
    showText();
    onValueChanged.invoke(_text);
}

void InputField::backspace() {
    if (_caret <= 0) return;
    int32_t count = 1;
    if (_caret >= 2 && isLowSurrogate(_units[static_cast<size_t>(_caret - 1)]) && isHighSurrogate(_units[static_cast<size_t>(_caret - 2)])) count = 2;
    _units.erase(static_cast<size_t>(_caret - count), static_cast<size_t>(count));
    _caret -= count;
    _text = text::Utf16::toUtf8(_units);
    showText();
    onValueChanged.invoke(_text);
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    if (Input::getKeyDown(KeyCode::Escape)) {
        deactivateInputField();
        return;
    }
    if (Input::getKeyDown(KeyCode::LeftArrow)) setCaretPosition(_caret - 1);
    // The right arrow must step over a pair itself, since setCaretPosition would pull it back.
    // With one plain unit and then a pair, caret 1 goes to 3.
    if (Input::getKeyDown(KeyCode::RightArrow)) setCaretPosition(_caret + 1 + (_caret + 1 < static_cast<int32_t>(_units.size()) && isLowSurrogate(_units[static_cast<size_t>(_caret + 1)]) ? 1 : 0));
    if (Input::getKeyDown(KeyCode::Home)) _caret = 0;
    if (Input::getKeyDown(KeyCode::End)) _caret = static_cast<int32_t>(_units.size());
    const std::u16string typed = text::Utf16::fromUtf8(Input::inputString());
    std::u16string run;
    // Plain characters gather in a run that is flushed before each control character, keeping
    // typing order: "ab", backspace, "c" leaves "ac".
    for (char16_t u : typed) {
        if (u == u'\b' || u == u'\n') {
            insert(run);
            run.clear();
            if (u == u'\b') {
                backspace();
            } else if (lineType == LineType::MultiLineNewline) {
                insert(u"\n");
            } else {
                // Return ends the edit here, and characters typed after it in the same frame are
                // dropped.
                deactivateInputField();
                return;
            }
        } else {
            run += u;
        }
    }
    insert(run);
}

void InputField::LateUpdate() {
    if (!caretRect) return;
    // The rate is in blinks per second: 0.85 gives a period of about 1.18 s, visible for the first
    // half. Zero or less keeps the caret steadily on.
    const bool blinkOn = caretBlinkRate <= 0 || std::fmod(Time::unscaledTime() - _focusTime, 1.0 / caretBlinkRate) < 0.5 / caretBlinkRate;
    caretRect->gameObject()->setActive(_focused && blinkOn);
    if (!_focused || !textComponent) return;
    const TextLayout& layout = textComponent->cachedTextGenerator();
    const float scale = textComponent->pixelsPerUnit();
    float x = 0, top = 0;
    if (_caret > 0 && _caret <= static_cast<int32_t>(layout.characters.size())) {
        // The caret sits at the right edge of the character before it, which relies on one layout
        // entry per UTF-16 unit.
        const TextCharacter& c = layout.characters[static_cast<size_t>(_caret - 1)];
        x = c.cursorPos.x + c.charWidth;
        top = c.cursorPos.y;
    } else if (!layout.lines.empty()) {
        x = layout.characters.empty() ? 0 : layout.characters.front().cursorPos.x;
        top = layout.lines.front().topY;
    }
    // Layout positions are divided by the pixel scale to reach the text's local units, then pass
    // through world space, so the caret may hang under a different parent.
    const Vector3 world = textComponent->transform()->transformPoint(Vector3(x / scale, top / scale, 0));
    if (auto* parent = caretRect->parent()) caretRect->setLocalPosition(parent->inverseTransformPoint(world));
}

void InputField::showText() {
    if (!textComponent) return;
    // Asterisks in UTF-16 units keep the caret's place in the shown text.
    textComponent->setText(contentType == ContentType::Password ? std::string(_units.size(), '*') : _text);
    if (placeholder) placeholder->setEnabled(_text.empty());
}

}  // namespace engine
