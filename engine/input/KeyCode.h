#pragma once
// Keys of the keyboard that the app and the interface controls read, with a name table.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class KeyCode : int32_t {
    None, Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, RightShift, LeftControl, RightControl,
    LeftAlt, RightAlt, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, KeypadEnter,
    Count
};

const char* keyCodeName(KeyCode key);
// Case-insensitive.
std::optional<KeyCode> parseKeyCode(const std::string& name);

}  // namespace engine
