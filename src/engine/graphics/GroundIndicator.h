#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// What every aim on the ground is drawn in, unless it is given another colour.
inline constexpr Color aimColor = Color::Hex(0x4FD8F0);

// Base of the shapes that show an aim on the ground. One starts at its object and points along that object's yaw,
// however the object is tilted. Lengths are world units.
class GroundIndicator : public Renderer {
public:
    Color color = aimColor;

    float Scale() const { return scale; }
    float Width() const { return width; }
    float Range() const { return range; }
    void SetScale(float value);
    void SetWidth(float value);
    void SetRange(float value);

    // It fades in from the moment it is shown.
    virtual void OnShow();
    virtual void OnHide();

protected:
    virtual void OnValueChanged() {}
    Color ShownColor() const;

private:
    float scale = 5;
    float width = 2.5f;
    float range = 5;
    double shownAt = -1;
    bool hidden = false;
};

// An arrow: a shaft Width() wide and Range() long, and then its head. A mark crosses it at the minimum range.
class LineIndicator final : public GroundIndicator {
public:
    float minimumRange = 0;
    float headLength = 2.2f;

private:
    void Draw(DrawList& list) override;
};

// A sector of a circle whose radius is Scale().
class ConeIndicator final : public GroundIndicator {
public:
    float angle = 120;  // in degrees, from one edge to the other

private:
    void Draw(DrawList& list) override;
};

// A lane on the ground that can be stretched, from its object along that object's yaw, to a round target.
class GroundSprite final : public Renderer {
public:
    Color color = aimColor;
    Vec2 size{0.5f, 5};      // the lane's width, and its length up to the middle of the target
    float targetRadius = 2;  // 0 for none

private:
    void Draw(DrawList& list) override;
};

// A circle on the ground whose diameter is its object's x scale. The line is equally thick at any size.
class GroundRing final : public Renderer {
public:
    Color color;
    float thickness = 0.3f;

private:
    void Draw(DrawList& list) override;
};

}  // namespace engine
