/*
 * Translates SDL events into calls on Input. FeedInput picks a handler by the event's type, and
 * the handlers turn positions into window pixels counted from the bottom left, and scancodes into
 * the engine's keys. Touches and the left mouse button both end up as fingers, so the receiver has
 * one kind of pointer to deal with.
 */
#include "engine/device/InputEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/runtime/Input.h"

namespace engine {
namespace {

Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// By the key's place rather than its letter, so that WASD is the same cross on every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // SDL numbers these scancodes in a row, and the steps are carried over: C is two after A, so
    // it becomes Key::A + 2. Key must therefore keep its letters, and its digits 1 to 9, in the
    // same unbroken order.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL puts 0 after 9 rather than before 1, so it cannot share the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        // The back button of a phone, as on Android, does what Escape does.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

// From fractions of the window, counted from its top left.
Vec2 ToPixels(Vec2 fraction, const WindowScale& window) { return Vec2(fraction.x, 1 - fraction.y) * window.pixels; }

// The half aims at the middle of the point the mouse is on. In a window of 100 by 100 points and
// 200 by 200 pixels, the top left point (0, 0) gives the fraction 0.005, and so the pixel position
// (1, 199).
Vec2 MousePosition(int x, int y, const WindowScale& window) {
    return ToPixels((Vec2(x, y) + 0.5f) / window.points, window);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const WindowScale& window, Input& input) {
    // A touchpad's fingers are not on the window; they move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, which fit an int and are never
    // negative, and gives the same number for down, motion and up.
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const Vec2 position = ToPixels({event.x, event.y}, window);
    if (event.type == SDL_FINGERDOWN) input.PressFinger(finger, position);
    if (event.type == SDL_FINGERMOTION) input.MoveFinger(finger, position);
    if (event.type == SDL_FINGERUP) input.LiftFinger(finger, position);
}

void FeedButton(const SDL_MouseButtonEvent& event, const WindowScale& window, Input& input) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(event.x, event.y, window);
    if (event.type == SDL_MOUSEBUTTONDOWN) input.PressFinger(Input::mouseFinger, position);
    if (event.type == SDL_MOUSEBUTTONUP) input.LiftFinger(Input::mouseFinger, position);
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    // SDL repeats the down event while a key is held, and the repeats are passed on as well.
    if (key && event.type == SDL_KEYDOWN) input.PressKey(*key);
    if (key && event.type == SDL_KEYUP) input.ReleaseKey(*key);
}

}  // namespace

void FeedInput(const SDL_Event& event, const WindowScale& window, Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, window, input);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window, input);
        case SDL_MOUSEMOTION:
            // The mouse moves its finger even while no button is down, so Input hears of moves
            // without a press before them.
            return input.MoveFinger(Input::mouseFinger, MousePosition(event.motion.x, event.motion.y, window));
        case SDL_MOUSEWHEEL: return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key, input);
        // Typed text comes as its own event, apart from the key events, since the layout and input
        // method decide what a key writes.
        case SDL_TEXTINPUT: return input.TypeText(event.text.text);
        default: return;
    }
}

}  // namespace engine
