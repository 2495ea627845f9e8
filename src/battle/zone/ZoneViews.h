#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

// What a scene can show the zone with. It binds their public operations to the zone's events.

// Lays its object over the circle in force; a unit of its width is a diameter, and its height is left alone.
class CurrentSafeZoneVisualizer final : public engine::Component {
public:
    void UpdateZone();
};

// The same for the circle to come, scaled evenly.
class NextSafeZoneVisualizer final : public engine::Component {
public:
    void UpdateZone();
};

// Turns its object against the camera's direction, once.
class LookAtCamera final : public engine::Component {
public:
    engine::Ref<engine::Transform> camera;

private:
    void OnStart() override;
};

// Keeps the zone's clock label blank: the time left is not shown.
class ShowZoneTime final : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;

    void EndOfLastStep();

private:
    void OnStart() override { EndOfLastStep(); }
};

// A target to try the zone on. Outside it loses health each second, more with every circle, until it is destroyed.
class SimpleHealth final : public engine::Component {
public:
    float health = 100;
    engine::Ref<engine::Text> healthText;  // optional

private:
    void OnStart() override { ShowHealth("green"); }
    void OnFrame() override;
    engine::Routine Burn();
    void DoDamage();
    void ShowHealth(const char* color);

    engine::RoutineHandle burning;
};
