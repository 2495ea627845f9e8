#pragma once

#include <map>
#include <vector>

#include "engine/gui/GuiView.h"
#include "engine/gui/Pointer.h"
#include "engine/runtime/Input.h"

namespace engine {

// An App's GUI: it knows the canvases, and turns each frame's touches and wheel into pointer events.
class GuiSystem {
public:
    // The text input that has the keyboard. A touch anywhere else takes it away.
    Ref<Object> focus;
    // Raised every frame after the real touches, for whatever stands in for further fingers.
    Event<> onTouchesRouted;

    GuiSystem();

    // Lays the GUI out and lists it. This is the costly call: make it once for a picture or a query.
    GuiView View() const { return GuiView(canvases); }
    // Delivers one finger's change. The touch's delta is not read.
    void Route(const Touch& touch);

    void AddCanvas(Canvas& canvas) { canvases.emplace_back(canvas); }
    void RemoveCanvas(Canvas& canvas) { std::erase(canvases, Ref<Canvas>(canvas)); }

private:
    struct Finger {
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    void Update();
    void Press(Finger& finger);
    void Move(Finger& finger, Vec2 position);
    void Release(const Finger& finger);

    std::vector<Ref<Canvas>> canvases;
    std::map<int, Finger> fingers;
    Vec2 windowSize{};
};

// The current App's.
GuiSystem& GetGui();

}  // namespace engine
