#pragma once

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "engine/runtime/Component.h"

// A unit's numbers. A stat type outside Health..Shield throws.
class UnitStats final : public engine::Component {
public:
    std::vector<StatItem> statsData;  // what Init loads
    float maxHealth = 0;

    void Init();
    // Takes other base values and keeps whatever has been added to the old ones.
    void Rebase(std::vector<StatItem> stats);

    float Get(StatType type) const { return runtimeStats.at(Index(type)); }
    float GetBase(StatType type) const { return baseStats.at(Index(type)); }
    void Set(StatType type, float value) { runtimeStats.at(Index(type)) = value; }
    void SetBase(StatType type, float value) { baseStats.at(Index(type)) = value; }

private:
    using Values = std::array<float, static_cast<int>(StatType::Shield) + 1>;
    static std::size_t Index(StatType type) { return static_cast<std::size_t>(type); }

    Values runtimeStats{};
    Values baseStats{};
};

// A unit's status flags, and how many causes hold each of them set.
class UnitState final : public engine::Component {
public:
    void Init();

    bool Get(StatusType type) const { return status.at(Index(type)); }
    void Set(StatusType type, bool value) { status.at(Index(type)) = value; }
    void AddHolder(StatusType type) { ++holders.at(Index(type)); }
    // Whether any holder is left.
    bool RemoveHolder(StatusType type);

private:
    static constexpr int statusCount = static_cast<int>(StatusType::OnWater) + 1;
    static std::size_t Index(StatusType type) { return static_cast<std::size_t>(type); }

    std::array<bool, statusCount> status{};
    std::array<int, statusCount> holders{};
};
