/*
 * Repeats the archer's shots and his hiding on the other clients, and turns the end of hiding into
 * a short critical bonus. The shooting client spawns its arrow and sends the end point, from which
 * each receiver spawns its own through the same SpawnArrow.
 */
#include "units/heroes/Sagittarius.h"

#include "battle/map/ObjectFade.h"
#include "core/MathUtility.h"
#include "units/UnitNetwork.h"

namespace {

constexpr float extraArrowDelay = 0.15f;
constexpr float doubleCritDuration = 1.5f;

}  // namespace

void Sagittarius::OnCreate() {
    engine::NetworkView& view = unitNetwork->View();
    view.Receive("RPCSpawnArrow", this, &Sagittarius::RPCSpawnArrow, engine::CallFrom::Controller);
    view.Receive("RPCBecomeInvisible", this, &Sagittarius::RPCBecomeInvisible, engine::CallFrom::Controller);
}

void Sagittarius::Shoot(engine::Vec3 end) {
    SpawnArrow(end);
    unitNetwork->View().Call("RPCSpawnArrow", engine::CallTarget::Others, UnitNetwork::PackVector(end));
}

void Sagittarius::RPCSpawnArrow(const std::vector<std::uint8_t>& end) {
    const auto point = UnitNetwork::UnpackVector(end);
    // A point that does not unpack is dropped, and so is a shot for a unit that is switched off
    // here.
    if (point && IsActiveAndEnabled()) SpawnArrow(*point);
}

void Sagittarius::SpawnArrow(engine::Vec3 end) {
    RangedUnit::Shoot(end);
    if (MathUtility::GetBool(chanceToDoubleAttack)) StartRoutine(FireExtraArrow(end));
}

engine::Routine Sagittarius::FireExtraArrow(engine::Vec3 end) {
    co_await engine::Seconds(extraArrowDelay);
    FireArrow(end);
}

void Sagittarius::SyncBecomeInvisible() {
    RPCBecomeInvisible();
    unitNetwork->View().Call("RPCBecomeInvisible", engine::CallTarget::Others);
}

void Sagittarius::RPCBecomeInvisible() {
    isInvisible = true;
    Vanish();
}

// In grass only his own client shows him again, and only faded; on the others the grass goes on
// hiding him.
void Sagittarius::BecomeVisible() {
    if (!currentGrass) {
        ShowUnit(false);
        SetActiveOutLine(!isDead);
    } else if (IsLocalHero()) {
        FadeUnit(currentGrass->endFadeValueUnit, 0, false);
        SetActiveOutLine(!isDead);
    }
    isInvisible = false;
    if (isActiveDoubleCrit && !isDoubleCrit) {
        AddDoubleCritRate();
        Invoke(&Sagittarius::DisableCanDoubleCrit, doubleCritDuration);
    }
}

void Sagittarius::AddDoubleCritRate() {
    if (std::exchange(isDoubleCrit, true)) return;
    // The amount is kept because the rate may change meanwhile: 0.2 becomes 0.4, and if a boost
    // then makes it 0.5, removal leaves 0.3.
    cacheValue = CritRate();
    SetCritRate(CritRate() + cacheValue);
}

void Sagittarius::RemoveDoubleCritRate() {
    if (std::exchange(isDoubleCrit, false)) SetCritRate(CritRate() - cacheValue);
}
