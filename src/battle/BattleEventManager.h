#pragma once

#include "core/Singleton.h"
#include "units/Hit.h"

// Relays the unit events that concern the whole match. Its listeners outlive scene loads.
class BattleEventManager : public Singleton<BattleEventManager> {
public:
    engine::Event<const Hit&> OnUnitDead;  // once on every client, for every unit
    engine::Event<IUnit&> OnUnitSpawn;     // for the units that this client spawns

    static void InvokeOnDead(const Hit& hit) { Instance().OnUnitDead.Raise(hit); }
    static void InvokeOnUnitSpawn(IUnit& unit) { Instance().OnUnitSpawn.Raise(unit); }
    static void ClearEvent() { Instance() = {}; }
};
