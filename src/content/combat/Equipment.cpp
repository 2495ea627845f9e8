/*
 * Registers the templates of equipment and the stat effects that belong to it alone. Each item is
 * an object with just its component, and the templates are stored under the equipment folder by
 * class name. Items do not hold effects but the names of effects, some registered here and some
 * shared with the rest of combat.
 */
#include "combat/equipment/Equipments.h"
#include "combat/equipment/ToolkitEquipment.h"
#include "content/combat/Combat.h"
#include "content/combat/Effects.h"
#include "content/combat/Growth.h"

namespace content {
namespace {

using engine::Resources;

// An effect replaces the earlier one of its template, so equipment has its own: it adds to boosts and talents.
constexpr char shoesSpeed[] = "FastShoesSpeed";
constexpr char waterSpeed[] = "EnergyWaterSpeed";
constexpr char coatHealth[] = "VampireCoatHealth";
constexpr char spinachDamage[] = "SpinachDamage";

// An item has no looks and touches nothing: it shows only by its effects.
template <class Item>
void AddItem(Resources& resources, std::function<void(Item&)> finish = {}) {
    // The key is the folder and the class name, as in Equipments/GauzeEquipment, so renaming a
    // class also renames its template.
    resources.AddTemplate(equipmentFolder + engine::TypeName(typeid(Item)), [finish](engine::Object& root) {
        Item& item = root.Add<Item>();
        // Items that have nothing to set pass no finish, which leaves the function empty; calling
        // it unchecked would throw.
        if (finish) finish(item);
    });
}

}  // namespace

void RegisterEquipment(Resources& resources) {
    namespace id = EffectIdConstants;
    constexpr bool stacks = true;
    // Shoes and water both raise MoveSpeed, but under separate names, so neither replaces the
    // other on a unit that has both.
    AddStatEffect(resources, shoesSpeed, StatType::MoveSpeed, {vfx::Haste});
    AddStatEffect(resources, waterSpeed, StatType::MoveSpeed, {vfx::Haste});
    AddStatEffect(resources, coatHealth, StatType::Health, {vfx::LifeDrain, EffectPositionType::Mid}, stacks);
    AddStatEffect(resources, spinachDamage, StatType::Damage, {vfx::DamageUp});

    AddItem<FastShoesEquipment>(resources, [](auto& shoes) { shoes.speedUpEffect = shoesSpeed; });
    AddItem<FireExtinguisherEquipment>(resources);
    AddItem<VampireCoatEquipment>(resources, [](auto& coat) { coat.restoreHealthEffect = coatHealth; });
    AddItem<SpinachEquipment>(resources, [](auto& spinach) {
        spinach.damageEffect = spinachDamage;
        // The common healing effect can be shared because it is registered as one that stacks; the
        // same goes for the toolkit's shield.
        spinach.healthEffect = id::Health;
    });
    AddItem<HeadphoneEquipment>(resources, [](auto& headphone) { headphone.healthEffect = id::Health; });
    AddItem<AndrenalineShotEquipment>(resources);
    AddItem<ToolkitEquipment>(resources, [](auto& toolkit) { toolkit.shieldEffect = id::Shield; });
    AddItem<EnergyWaterEquipment>(resources, [](auto& water) {
        water.moveSpeedEffect = waterSpeed;
        water.pickupSpeedEffect = id::PickUpSpeed;
    });
    AddItem<GauzeEquipment>(resources);
    AddItem<BoxingGlovesEquipment>(resources, [](auto& gloves) { gloves.knockoutEffect = id::Knockout; });
}

}  // namespace content
