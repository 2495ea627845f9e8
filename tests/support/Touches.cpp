/*
 * Turns taps, drags, key strokes and typed text into input on an App, and steps the App after each
 * event so that it is handled before the next one comes. Targets can be given by name or label,
 * which CenterOf turns into the point to press.
 */
#include "support/Touches.h"

#include <stdexcept>

#include "engine/gui/GuiQuery.h"
#include "support/TestApp.h"

using engine::App;
using engine::Vec2;

namespace {

// At least one frame, so that a key held for 0 seconds is still seen and Drag never divides by
// zero. The default drag of 0.2 seconds takes 10 frames.
int FramesIn(float seconds) { return std::max(engine::RoundToInt(seconds / TestApp::frameSeconds), 1); }

void StepFrames(App& app, int count = 1) {
    for (int frame = 0; frame < count; ++frame) app.Step(TestApp::frameSeconds);
}

}  // namespace

Vec2 CenterOf(App& app, std::string_view nameOrText) {
    const App::Scope scope(app);
    std::optional<engine::ShownElement> element = engine::FindElementByName(nameOrText);
    // The name wins: text is searched only when no element has that name.
    if (!element) element = engine::FindElementByText(nameOrText);
    if (!element) throw std::runtime_error("nothing visible is called or says " + std::string(nameOrText));
    return element->rect.Center();
}

void FingerDown(App& app, Vec2 point, int finger) {
    app.input.PressFinger(finger, point);
    StepFrames(app);
}

void FingerMove(App& app, Vec2 point, int finger) {
    app.input.MoveFinger(finger, point);
    StepFrames(app);
}

void FingerUp(App& app, Vec2 point, int finger) {
    app.input.LiftFinger(finger, point);
    StepFrames(app);
}

void Tap(App& app, Vec2 point) {
    FingerDown(app, point);
    FingerUp(app, point);
}

void Tap(App& app, std::string_view nameOrText) { Tap(app, CenterOf(app, nameOrText)); }

void Drag(App& app, Vec2 from, Vec2 to, float seconds) {
    FingerDown(app, from);
    const int frames = FramesIn(seconds);
    // Starts at 1 because the finger is already down at the first point. The last step has a
    // fraction of 10/10, so the finger reaches the end point before it lifts there.
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(app, engine::Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    FingerUp(app, to);
}

void StrikeKey(App& app, engine::Key key, float seconds) {
    app.input.PressKey(key);
    StepFrames(app, FramesIn(seconds));
    app.input.ReleaseKey(key);
    StepFrames(app);
}

void TypeText(App& app, std::string_view text) {
    app.input.TypeText(std::string(text));
    StepFrames(app);
}
