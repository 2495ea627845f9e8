/*
 * Shifts the map's picture according to the local hero's place in the world. Enabling the
 * component starts two routines: one sets both pictures once, the other repeats the placement at a
 * steady interval. Both wait until a local hero exists.
 */
#include "battle/map/MiniMap.h"

#include "battle/map/MapController.h"
#include "core/BaseItem.h"
#include "core/InvokeUtility.h"
#include "core/PathConstants.h"
#include "engine/gui/Image.h"
#include "screens/loading/PanelLoadMap.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

void MiniMap::OnEnable() {
    StartRoutine(IEIcon());
    StartRoutine(IEUpDataPos());
}

engine::Routine MiniMap::IEIcon() {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    const int heroId = static_cast<int>(UnitManager::LocalHero()->unitType);
    iconPlayer->sprite = PathConstants::SmallIcon({.id = heroId, .quantity = 1, .type = ItemType::Hero});
    if (const MapController* arena = MapController::Instance()) map->sprite = arena->picture;
    UpdatePosPlayer();
}

engine::Routine MiniMap::IEUpDataPos() {
    while (true) {
        while (!UnitManager::LocalHero() || PanelLoadMap::IsOpen()) co_await engine::NextFrame();
        co_await WaitUtils::Wait(timeUpdatePos);
        UpdatePosPlayer();
    }
}

void MiniMap::UpdatePosPlayer() {
    // The hero may have gone during the wait before this call, so it is looked up again.
    const DynamicUnit* hero = UnitManager::LocalHero();
    if (!hero) return;
    const engine::Vec2 place(hero->Position().x, hero->Position().z);
    const engine::Vec2 uiLow(posUILeft.x, posUIBotton.y);
    const engine::Vec2 uiHigh(posUIRight.x, posUITop.y);
    const engine::Vec2 worldLow(posLocalLeft.x, posLocalBotton.y);
    const engine::Vec2 worldHigh(posLocalRight.x, posLocalTop.y);
    // With the default fields the factor is negative, so the picture slides against the hero: 10
    // units along x move it by -502 * 10 / 130, about -39 canvas units.
    engine::RectOf(map->object)
        .SetAnchoredPosition((uiHigh - uiLow) * (place + worldLow) / (worldHigh - worldLow) - uiLow);
}
