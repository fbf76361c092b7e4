#include "app/framework/InputLog.h"

#include <algorithm>

#include "engine/input/Input.h"

void InputLog::Awake() {
    setEnabled(false);
    values.clear();
    for (int32_t code = 0; code < static_cast<int32_t>(engine::KeyCode::Count); ++code) {
        values.push_back(static_cast<engine::KeyCode>(code));
    }
}

void InputLog::onKeyDown(const KeyEvent& event) {
    if (!isActiveAndEnabled() || event.isPasswordField) return;
    const auto cap = static_cast<size_t>(std::max(keyListCap, 0));
    if (inputtedKeyCode.size() >= cap) inputtedKeyCode.clear();
    if (inputtedChar.size() >= cap) inputtedChar.clear();
    inputtedChar.push_back(event.character);
    for (engine::KeyCode code : values) {
        if (engine::Input::getKey(code)) {
            inputtedKeyCode.push_back(code);
            showTip = true;
            return;
        }
    }
}

void InputLog::onKeyUp() {
    if (!isActiveAndEnabled() || !showTip) return;
    if (inputtedKeyCode.size() == inputtedChar.size() && !inputtedChar.empty()) {
        switch (inputtedKeyCode.back()) {
            case engine::KeyCode::Tab: inputtedChar.back() = "TAB Button"; break;
            case engine::KeyCode::Return: inputtedChar.back() = "Return Button"; break;
            case engine::KeyCode::Space: inputtedChar.back() = "Space Bar"; break;
            default: break;
        }
    }
    showTip = false;
}
