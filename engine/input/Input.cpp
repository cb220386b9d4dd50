/*
 * Collects input reports as they arrive and turns them into one steady state per frame. The feed
 * writes only to the reported fields and the key queue; at the input phase the state takes these
 * over, and queries read the result. A query thus gives the same answer throughout the rest of the
 * frame, whatever is reported meanwhile.
 */
#include "engine/input/Input.h"

#include "engine/core/Screen.h"
#include "engine/input/BackKeyShield.h"
#include "engine/scene/FrameLoop.h"

#include <bitset>
#include <deque>

namespace engine {
namespace {

constexpr float kAxisPerNotch = 0.1f;

using KeySet = std::bitset<kEnumLimit<Key>>;

/// Turns what was reported since the last frame into the state of this one.
class InputState {
public:
    struct KeyChange {
        Key key;
        bool down;
        /// Where the pointer was then.
        Vec2 position;
    };

    struct Frame {
        KeySet held;
        // Keys that flipped in this frame; together with `held` this tells a press from a release.
        KeySet changed;
        Vec2 position;
        Vec2 delta;
        float scroll = 0;
        std::string text;
    };

    InputState() { FrameLoop::At(Phase::Input).Add(this, &InputState::BeginFrame); }

    Frame current;
    std::deque<KeyChange> reportedKeys;
    Vec2 reportedPosition;
    float reportedScroll = 0;
    std::string reportedText;
    int backKeyShields = 0;

private:
    void BeginFrame() {
        const Vec2 previous = std::exchange(current.position, reportedPosition);
        current.scroll = std::exchange(reportedScroll, 0.0f);
        current.text = std::exchange(reportedText, {});
        TakeKeyChanges();
        // Must follow the key changes, which decide whether a press begins now and may move the
        // position.
        current.delta = Input::WasPressed(Key::Pointer) ? Vec2(0) : current.position - previous;
    }

    void TakeKeyChanges() {
        current.changed.reset();
        for (; !reportedKeys.empty(); reportedKeys.pop_front()) {
            const KeyChange& change = reportedKeys.front();
            const auto index = static_cast<std::size_t>(change.key);
            // Repeated reports of the same state, as from a key that auto-repeats, are dropped and
            // hold nothing up.
            if (current.held[index] == change.down) continue;
            // The change stays at the front, so it and all behind it keep their order. Down, up,
            // down of one key takes three frames.
            if (current.changed[index]) return;  // a key changes once a frame; the rest waits
            current.held[index] = change.down;
            current.changed[index] = true;
            // A press counts where it happened, even if the pointer has moved on since; the next
            // frame catches up with the latest position.
            if (change.key == Key::Pointer) current.position = change.position;
        }
    }
};

InputState& State() {
    return PerRun<InputState>::Get();
}

float KeyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
    // Two held keys of one side count once, and opposite sides cancel out to 0.
    const auto either = [](Key a, Key b) { return Input::IsHeld(a) || Input::IsHeld(b) ? 1.0f : 0.0f; };
    return either(positive, otherPositive) - either(negative, otherNegative);
}

}  // namespace

bool Input::IsHeld(Key key) {
    return State().current.held[static_cast<std::size_t>(key)];
}

bool Input::WasPressed(Key key) {
    return State().current.changed[static_cast<std::size_t>(key)] && IsHeld(key);
}

bool Input::WasReleased(Key key) {
    return State().current.changed[static_cast<std::size_t>(key)] && !IsHeld(key);
}

Vec2 Input::PointerPosition() {
    return State().current.position;
}

Vec2 Input::PointerDelta() {
    return State().current.delta;
}

Vec2 Input::PointerAxes() {
    // Both axes divide by the width, so that a pixel weighs the same in each. Half the width gives
    // 54, be it 540 pixels of 1080 or 1080 of 2160.
    return PointerDelta() * kAxisAcrossScreen / Screen::Size().x;
}

float Input::Scroll() {
    return State().current.scroll;
}

const std::string& Input::TypedText() {
    return State().current.text;
}

float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return PointerAxes().x;
    if (name == "Mouse Y") return PointerAxes().y;
    if (name == "Mouse ScrollWheel") return Scroll() * kAxisPerNotch;
    if (name == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    return 0;
}

void InputFeed::SetKey(Key key, bool down) {
    // Only presses are held back. A release must pass, or a key that went down before the shield
    // would stay held; the release of a swallowed press changes nothing.
    if (key == Key::Back && down && State().backKeyShields > 0) return;
    if (key != Key::None) State().reportedKeys.push_back({key, down, State().reportedPosition});
}

void InputFeed::MovePointer(Vec2 position) {
    State().reportedPosition = position;
}

void InputFeed::Scroll(float notches) {
    State().reportedScroll += notches;
}

void InputFeed::Type(std::string_view text) {
    State().reportedText += text;
}

BackKeyShield::BackKeyShield() {
    ++State().backKeyShields;
}

BackKeyShield::~BackKeyShield() {
    // A shield may outlive the input state, and then there is no count to lower.
    if (InputState* state = PerRun<InputState>::Peek()) --state->backKeyShields;
}

}  // namespace engine
