/*
 * Copies the zone's state into the scene and burns a test target with it. The visualizers read the
 * Zone singleton only when UpdateZone is called, while the target checks the circle in force every
 * frame.
 */
#include "battle/zone/ZoneViews.h"

#include <fmt/format.h>

#include "battle/zone/Zone.h"
#include "engine/gui/Text.h"

void CurrentSafeZoneVisualizer::UpdateZone() {
    const ZoneCircleBase& circle = Zone::Instance()->currentSafeZone;
    transform.SetPosition(circle.position);
    transform.SetLocalScale({2 * circle.radius, 1, 2 * circle.radius});
}

void NextSafeZoneVisualizer::UpdateZone() {
    const ZoneCircleBase& circle = Zone::Instance()->nextSafeZone;
    transform.SetPosition(circle.position);
    transform.SetLocalScale(2 * circle.radius);
}

void LookAtCamera::OnStart() {
    if (camera) transform.SetForward(-camera->Forward());
}

void ShowZoneTime::EndOfLastStep() { timeText->text.clear(); }

void SimpleHealth::OnFrame() {
    const ZoneCircleBase& circle = Zone::Instance()->currentSafeZone;
    const bool isOutside = glm::length(engine::Flat(transform.Position() - circle.position)) > circle.radius;
    // Burn deals its damage first and then waits a second, so testing for a running routine limits
    // the loss to one hit a second.
    if (isOutside && !burning.IsRunning()) burning = StartRoutine(Burn());
}

engine::Routine SimpleHealth::Burn() {
    DoDamage();
    co_await engine::Seconds(1);
}

void SimpleHealth::DoDamage() {
    constexpr float lowHealth = 25;
    // A hit costs 1 while curStep is 0, and 6 when it is 5.
    health -= static_cast<float>(Zone::Instance()->curStep + 1);
    ShowHealth(health > lowHealth ? "green" : "red");
    if (health <= 0) engine::Destroy(object);
}

void SimpleHealth::ShowHealth(const char* color) {
    if (healthText) healthText->text = fmt::format("Health: <color={}>{}</color>", color, engine::FloatText(health));
}
