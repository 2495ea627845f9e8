#pragma once

#include "engine/gui/RectTransform.h"

namespace engine {

// What an element hands down to all that lies in it.
struct Appearance {
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    bool blocksRaycasts = true;
};

// Base of the GUI's components. The two hooks run only when the GUI is drawn, touched or queried, so a GUI that
// nobody looks at costs nothing.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectOf(object); }

    // Brings up to date whatever it sizes or places.
    virtual void UpdateLayout() {}
    virtual void Restyle(Appearance&) const {}
};

// Fades an element with its children, and can let touches through them.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool grey = false;

    void Restyle(Appearance& appearance) const override {
        appearance.alpha *= alpha;
        appearance.grey |= grey;
        appearance.blocksRaycasts &= blocksRaycasts;
    }
};

// Shows its children, and lets them be touched, only inside its own rectangle.
class Mask final : public Widget {
public:
    float radius = 0;  // of the corners; a curved edge is not smoothed, so lay a rim over it
};

// Something that is drawn; one to an object. A parent is drawn under its children, and they in their order.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;  // takes touches, however transparent it is

    // True when nothing behind its rectangle shows.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace engine
