#pragma once

#include <cstdint>

namespace Tavo {

/// A key of the keyboard or the remote control, or a button of a game controller.
enum class Key : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Enter, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown, Backquote,
    PadLeft, PadRight, PadUp, PadDown, PadConfirm,
    // clang-format on
    Escape,  ///< Also the back key of a phone, a remote control or a game controller.
    Other,   ///< Every key without a name of its own.
};

inline constexpr int KeyCount = static_cast<int>(Key::Other) + 1;

/// Left, right and middle are 0, 1 and 2.
inline constexpr int MouseButtonCount = 3;

/// What a key or button does in one frame.
struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    static ButtonState Between(bool heldBefore, bool heldNow) {
        return {heldNow, heldNow && !heldBefore, heldBefore && !heldNow};
    }

    bool operator==(const ButtonState&) const = default;
};

}  // namespace Tavo
