/*
 * Collects an object's behaviour trees, then finds one by name; the first of several namesakes
 * wins, null means none.
 */
#include "units/ai/AIAction.h"

void AIListBehavior::GetAllBehavior() {
    const auto trees = object.GetAll<engine::BehaviorTree>();
    behaviors.assign(trees.begin(), trees.end());
}

engine::BehaviorTree* AIListBehavior::GetBehavior(std::string_view name) const {
    for (engine::BehaviorTree* tree : behaviors) {
        if (tree && tree->behaviorName == name) return tree;
    }
    return nullptr;
}
