#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/gui/Pointer.h"

// Lets its element take touches only while that and all its parents are active.
class IgnoreUiRaycastWhenInactive final : public engine::Component, public engine::RaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vec2, const engine::Camera*) override { return object.IsActiveInHierarchy(); }
};

// Has the canvas scaler on its object match the height of a screen wider than 16:9, and the width of any other.
class AdjustCanvas final : public engine::Component {
    void OnCreate() override;
};

// Marks the root of a scene's interface, of which there can be only one.
class UIManager final : public SceneSingleton<UIManager> {};

template <class T>
struct ListItem {
    std::vector<T> items;
};
