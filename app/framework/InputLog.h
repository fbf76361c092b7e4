#pragma once
// A keyboard logger for debugging. It disables itself when created and records only while
// something enables it (no scene does); keys typed into password fields are never kept.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

class InputLog : public engine::Component {
public:
    // One key-down interface event.
    struct KeyEvent {
        std::string character;  // the typed character, UTF-8
        bool isPasswordField = false;
    };

    std::vector<engine::KeyCode> values;
    std::vector<engine::KeyCode> inputtedKeyCode;
    std::vector<std::string> inputtedChar;
    int32_t keyListCap = 51;
    bool showTip = false;

    void Awake() override;

    void onKeyDown(const KeyEvent& event);
    void onKeyUp();
};
