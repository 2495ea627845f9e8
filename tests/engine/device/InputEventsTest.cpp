/*
 * Feeds hand-made SDL events into the app's input and checks the touches and keys that come out.
 * Events are fed first and looked at after the app has stepped a frame. Mouse positions arrive in
 * window points and finger positions as fractions of the window, and both must end up as pixels
 * counted from the bottom left.
 */
#include "engine/device/InputEvents.h"

#include <SDL.h>

#include "engine/device/Window.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Two pixels to a point, so that a forgotten conversion shows.
const WindowScale highDpi{.points = {640, 360}, .pixels = {1280, 720}};

TEST(InputEvents, TheLeftButtonAndEachFingerAreTouchesInPixelsFromTheBottomLeft) {
    const Window window({.offscreen = true});  // SDL is asked what kind of device a finger is on
    TestApp app;
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        FeedInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 50 * button, .y = 10}}, highDpi,
                  app.input);
    }
    FeedInput({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.75f}}, highDpi, app.input);
    app.StepFrames();
    // The reference is read again after the next frame, so it must go on showing the current
    // touches.
    const std::vector<Touch>& touches = app.input.Touches();
    ASSERT_EQ(touches.size(), 2u);
    // The left button is number 1, so x is 50 points. The middle of that point is pixel 101, and
    // 720 - 21 = 699 from the bottom.
    EXPECT_EQ(glm::round(touches[0].position), Vec2(101, 699));
    EXPECT_EQ(touches[1].position, Vec2(640, 180));

    FeedInput({.motion = {.type = SDL_MOUSEMOTION, .x = 60, .y = 10}}, highDpi, app.input);
    FeedInput({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5f, .y = 0.75f}}, highDpi, app.input);
    app.StepFrames();
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    // The mouse moved 10 points, or 20 pixels, which makes 0.1 a pixel.
    EXPECT_NEAR(app.input.MouseX(), 2, 0.001f);
}

TEST(InputEvents, KeysGoByTheirPlace) {
    TestApp app;
    const std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_0, Key::Digit0},
                                                 {SDL_SCANCODE_9, Key::Digit9},
                                                 {SDL_SCANCODE_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : keys) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // The symbol is z throughout, so a lookup by letter and not by scancode would fail.
            FeedInput({.key = {.type = type, .keysym = {.scancode = code, .sym = SDLK_z}}}, highDpi, app.input);
            app.StepFrames();
            EXPECT_EQ(app.input.IsKeyHeld(key), type == SDL_KEYDOWN) << code;
        }
    }
}

}  // namespace
