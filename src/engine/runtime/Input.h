#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// clang-format off
enum class Key {
    Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger in one frame, in window pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

// The player's hands. The window, or a script, feeds it at any time; each frame begins by taking that in. A press and
// its release never fall in the same frame, so the shortest tap is still seen.
class Input {
public:
    static constexpr int mouseFinger = -1;

    void PressFinger(int finger, Vec2 position) { queue.emplace_back(Touch{finger, TouchPhase::Began, position}); }
    // A finger that is not down only moves the pointer, as the hovering mouse does.
    void MoveFinger(int finger, Vec2 position) { queue.emplace_back(Touch{finger, TouchPhase::Moved, position}); }
    void LiftFinger(int finger, Vec2 position) { queue.emplace_back(Touch{finger, TouchPhase::Ended, position}); }
    void PressKey(Key key) { queue.emplace_back(KeyChange{key, true}); }
    void ReleaseKey(Key key) { queue.emplace_back(KeyChange{key, false}); }
    void TypeText(std::string utf8) { queue.emplace_back(std::move(utf8)); }
    // In notches; positive y is away from the player.
    void TurnWheel(Vec2 notches) { queue.emplace_back(notches); }

    // The fingers that are down or were lifted in this frame, in the order in which they came down.
    const std::vector<Touch>& Touches() const { return touches; }
    // Where the mouse or the latest finger is.
    Vec2 PointerPosition() const { return pointer; }
    // The "Mouse X" axis: a tenth of the pixels that the pointer moved to the right in this frame.
    float MouseX() const { return pointerMoveX / 10; }
    Vec2 Wheel() const { return wheel; }
    const std::string& TypedText() const { return typed; }
    bool IsKeyHeld(Key key) const { return held[static_cast<int>(key)]; }
    // Also true when the system repeats a held key.
    bool WasKeyTyped(Key key) const { return struck[static_cast<int>(key)]; }
    bool WasKeyPressed(Key key) const { return IsKeyHeld(key) && changed[static_cast<int>(key)]; }
    bool WasKeyReleased(Key key) const { return !IsKeyHeld(key) && changed[static_cast<int>(key)]; }
    // True once a key or the mouse has been pressed: the player is at a desk.
    bool HasUsedKeysOrMouse() const { return usedKeysOrMouse; }

private:
    friend class App;
    struct KeyChange {
        Key key;
        bool down;
    };
    using Keys = std::bitset<static_cast<int>(Key::Digit9) + 1>;

    void BeginFrame();
    // Each returns false when the change has to wait for the next frame.
    bool Apply(const Touch& change);
    bool Apply(KeyChange change);
    bool Apply(const std::string& text);
    bool Apply(Vec2 notches);

    std::deque<std::variant<Touch, KeyChange, std::string, Vec2>> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    float pointerMoveX = 0;
    Vec2 wheel;
    std::string typed;
    Keys held;
    Keys changed;
    Keys struck;
    bool usedKeysOrMouse = false;
};

// The current App's.
Input& GetInput();

}  // namespace engine
