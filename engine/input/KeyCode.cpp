/*
 * Converts between key values and their names through one table indexed by the enum's value.
 */
#include "engine/input/KeyCode.h"

#include <strings.h>

#include <array>

namespace engine {

namespace {
// The order must match the enum's: Alpha0 has value 22 and its name stands at index 22. A missing
// name would leave a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "RightAlt", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "KeypadEnter"};
}  // namespace

const char* keyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : "None";
}

// The text "None" yields KeyCode::None, while an unknown name yields no value, so callers can tell
// them apart.
std::optional<KeyCode> parseKeyCode(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (strcasecmp(kNames[i], name.c_str()) == 0) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
