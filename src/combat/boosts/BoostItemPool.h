#pragma once

#include <string>

#include "combat/bullets/IBullet.h"
#include "core/IPoolObject.h"

// The names of the templates of boost items.
namespace BoostItemConstants {

inline constexpr const char* RestoreHPBoostItem = "RestoreHPBoostItem";
inline constexpr const char* ArmorPackBoostItem = "ArmorPackBoostItem";
inline constexpr const char* TrapBoostItem = "TrapBoostItem";
inline constexpr const char* BarrierBoostItem = "BarrierBoostItem";
inline constexpr const char* DamageBoostItem = "DamageBoostItem";
inline constexpr const char* AttackAndMoveSpeedBoostItem = "AttackAndMoveSpeedBoostItem";
inline constexpr const char* CritDamageBoostItem = "CritDamageBoostItem";
// The shield pack that a map holds for wearers of the toolkit.
inline constexpr const char* ToolkitArmorPackBoostItem = "ToolkitArmorPackBoostItem";

inline std::string BoostItem(const std::string& name) { return "BoostItems/" + name; }

}  // namespace BoostItemConstants

// Where boost items and their rings come from. They end in the bullet pool, so none is ever handed out twice.
class BoostItemPool final : public IPoolObject<BoostItemPool, IBullet> {
public:
    // Spawns one and starts it. Null for a template that is missing or holds no T, and in a scene without the pool.
    template <class T>
    static T* Launch(const std::string& name, BulletData data) {
        BoostItemPool* pool = Instance();
        T* spawned = pool ? dynamic_cast<T*>(pool->Spawn(name)) : nullptr;
        if (!spawned) return nullptr;
        spawned->SetData(std::move(data));
        spawned->Init();
        return spawned;
    }
};
