#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/save/UnitRoamingData.h"
#include "engine/gui/Sprite.h"

class IUnit;

// Owns the hero on show in the menu scene, and what the hero and equipment screens share: the chosen piece, the
// previews of an upgrade, and the calls to redraw. A model is made when first shown and kept until the scene ends.
class HeroManager final : public SceneSingleton<HeroManager> {
public:
    engine::Color colorWhite;  // of the level-up panel's exp, without and with picked items
    engine::Color colorBlue;
    engine::Ref<engine::Object> goMenuBackground;
    engine::Event<> onRefresh;  // every open hero screen redraws
    engine::Event<> onReset;    // the level-up panel drops its picks
    EquipmentType equipmentTypeChoose = EquipmentType::None;
    float sizeHero = 3;
    engine::Vec3 posHero{0, -1.77f, 0};
    engine::Quat rotationHero = engine::Euler(0, 180, 0);
    engine::Ref<IUnit> currentHero;  // none until a new player has chosen
    std::vector<engine::Ref<IUnit>> heros;
    // The hero and the piece as they would be with the picked exp items. Neither is part of the save.
    UnitUserData unitUserDataFake;
    std::optional<EquipmentUserData> equipmentExpFake;

    // The saved record of the hero on show; null while there is none, also in a scene without a showcase.
    static UnitUserData* CurrentHeroUserData();

    void SetHeroShow(UnitType type);
    // The active model of that hero.
    IUnit& InitHero(UnitType type);
    // Replaces the model on show by a fresh one.
    void ReInit();
    // Paints the model on show for its lock state.
    void Refresh();
    // Shows or hides the backdrop and the model together.
    void ActiveMenu(bool isActive);
    engine::Sprite GetIconHero() const;
    // Stands a model on the plinth, facing the player.
    void PutOnPlinth(engine::Transform& model) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    IUnit& MakeModel(UnitType type);
};
