#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

/// `Back` is the device's back key, Escape on a keyboard. `Pointer` is the finger or the left mouse button.
// clang-format off
enum class Key {
    None, Pointer, MouseRight, MouseMiddle,
    Back, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, LeftShift, LeftControl, LeftAlt, Backquote, F1,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

template <>
inline constexpr int kEnumLimit<Key> = static_cast<int>(Key::Digit9) + 1;

/// What the player does, as of this frame. Positions are screen pixels from the lower left.
class Input {
public:
    /// What the pointer axes add up to over the width of the screen.
    static constexpr float kAxisAcrossScreen = 0.1f * 1080;

    static bool IsHeld(Key key);
    /// True only in the frame it went down.
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    static Vec2 PointerPosition();
    /// How far the pointer moved since the last frame; nothing in the frame a press begins, as a finger cannot hover.
    static Vec2 PointerDelta();
    /// `PointerDelta` as 0.1 per pixel on a screen 1080 wide, and the same for the same share of any other width.
    static Vec2 PointerAxes();
    /// Notches of the wheel in this frame; positive is away from the player.
    static float Scroll();
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();

    /// "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal" or "Vertical"; any other is 0.
    static float Axis(std::string_view name);
};

/// Where the window, or whatever stands for the player, reports input. It shows from the next frame on. A press and
/// release that arrive together are spread over two frames, so that no tap is lost.
class InputFeed {
public:
    static void SetKey(Key key, bool down);
    static void MovePointer(Vec2 position);
    static void Scroll(float notches);
    static void Type(std::string_view text);
};

}  // namespace engine
