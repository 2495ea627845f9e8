/*
 * Runs a tree of tasks frame by frame and keeps Begin and End paired. A composite moves to its
 * next child within the same update, until one is still running or decides the result. That child
 * stays current, and the composite's own End closes it.
 */
#include "engine/behavior/BehaviorTree.h"

namespace engine {

void CompositeTask::Begin(BehaviorTree& tree) {
    current = 0;
    if (!children.empty()) children.front()->Begin(tree);
}

TaskStatus CompositeTask::Update(BehaviorTree& tree) {
    const TaskStatus goOn = kind == Kind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
    while (current < children.size()) {
        const TaskStatus status = children[current]->Update(tree);
        if (status != goOn) return status;
        children[current]->End(tree);
        if (++current < children.size()) children[current]->Begin(tree);
    }
    return goOn;
}

void CompositeTask::End(BehaviorTree& tree) {
    if (current < children.size()) children[current]->End(tree);
}

void BehaviorTree::Start() {
    if (!IsActiveAndEnabled()) return;
    const bool restarts = std::exchange(playing, true);
    if (restarts) root->End(*this);
    root->Begin(*this);
    (restarts ? onRestart : onStart).Raise(*this);
}

void BehaviorTree::Stop() {
    // Cleared before the callbacks, so a Stop called from within them does nothing.
    if (!std::exchange(playing, false)) return;
    root->End(*this);
    onEnd.Raise(*this);
}

void BehaviorTree::OnFrame() {
    if (!playing || root->Update(*this) == TaskStatus::Running) return;
    if (restartWhenComplete) {
        Start();
    } else {
        Stop();
    }
}

}  // namespace engine
