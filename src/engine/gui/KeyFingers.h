#pragma once

#include <optional>
#include <vector>

#include "engine/gui/Widget.h"
#include "engine/runtime/Input.h"

namespace engine {

// A finger that keys put on its element, for a desktop's single pointer cannot do the work of two thumbs. Its touches
// are routed like any other. It stays away while something else lies on top, or a text input has the keyboard.
class KeyFinger : public Widget {
protected:
    virtual void FollowKeys(const Input& input) = 0;

    bool IsDown() const { return position.has_value(); }
    // Comes down on the centre of a rectangle, if a touch there reaches this element.
    void TryPress(const RectTransform& spot);
    // In canvas units from where it came down.
    void MoveBy(Vec2 offset);
    void Lift();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Send(TouchPhase phase, Vec2 point);

    Vec2 origin{};
    std::optional<Vec2> position;
};

// Touches its element for as long as a key is held.
class KeyTouch final : public KeyFinger {
public:
    Key key = Key::Space;

private:
    void FollowKeys(const Input& input) override;
};

struct DirectionKeys {
    Key up;
    Key left;
    Key down;
    Key right;
};

// Drags on its element in the direction of the keys held.
class KeyDrag final : public KeyFinger {
public:
    std::vector<DirectionKeys> keys{{Key::W, Key::A, Key::S, Key::D}, {Key::Up, Key::Left, Key::Down, Key::Right}};
    float reach = 300;         // canvas units
    Ref<RectTransform> start;  // the finger comes down on its centre; on the element's own when unset

private:
    void FollowKeys(const Input& input) override;
};

}  // namespace engine
