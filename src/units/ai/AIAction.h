#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/behavior/BehaviorTree.h"

enum class AIBehaviourType { Attack, Evade };

// clang-format off
enum class AITargetType {
    Enemy, Ally, RandomPosition, BoosItemHealth, Exp, Zone, Grass, House, Water, AllyLeader, PatrolPoints,
    BoosItemAll, AITarget, AIPosition, CurrentTarget,
};
// clang-format on

struct AIActionData {
    AIActionType actionType = AIActionType::None;
    AITargetType targetType = AITargetType::Enemy;
};

// One variable handed to a behaviour tree.
struct AIActionParams {
    std::string key;
    engine::BehaviorValue value;
};

// The behaviour trees of its object, by name.
class AIListBehavior final : public engine::Component {
public:
    std::vector<engine::Ref<engine::BehaviorTree>> behaviors;

    void GetAllBehavior();
    engine::BehaviorTree* GetBehavior(std::string_view name) const;
};
