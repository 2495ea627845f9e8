#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/Object.h"

namespace engine {

class BehaviorTree;

using ObjectList = std::vector<Ref<Object>>;
// A tree's variable: nothing, a number, an object or several.
using BehaviorValue = std::variant<std::monostate, float, Ref<Object>, ObjectList>;

enum class TaskStatus { Running, Success, Failure };

// A node of a tree. Every Begin is followed by one End, whether the task finishes or is cut short.
class Task {
public:
    virtual ~Task() = default;

    virtual void Begin(BehaviorTree&) {}
    virtual TaskStatus Update(BehaviorTree& tree) = 0;
    virtual void End(BehaviorTree&) {}
};

// Runs its children in turn: as a sequence until one fails, as a selector until one succeeds.
class CompositeTask final : public Task {
public:
    enum class Kind { Sequence, Selector };

    template <class... Tasks>
    explicit CompositeTask(Kind kind, std::unique_ptr<Tasks>... tasks) : kind(kind) {
        (children.push_back(std::move(tasks)), ...);
    }

    void Begin(BehaviorTree& tree) override;
    TaskStatus Update(BehaviorTree& tree) override;
    void End(BehaviorTree& tree) override;

private:
    Kind kind;
    std::vector<std::unique_ptr<Task>> children;
    std::size_t current = 0;
};

// A named tree of tasks, updated once a frame from Start until its root finishes or it is stopped.
//     object.Add<BehaviorTree>("Patrol", std::make_unique<PatrolTask>());
class BehaviorTree final : public Component {
public:
    std::string behaviorName;
    int group = 0;
    bool restartWhenComplete = false;
    Event<BehaviorTree&> onStart;
    Event<BehaviorTree&> onRestart;
    // Whenever it stops running: finished, stopped or disabled.
    Event<BehaviorTree&> onEnd;

    BehaviorTree(std::string name, std::unique_ptr<Task> root) : behaviorName(std::move(name)), root(std::move(root)) {}

    // A running tree restarts; a disabled one does nothing.
    void Start();
    void Stop();
    bool IsRunning() const { return playing; }

    void SetVariable(const std::string& key, BehaviorValue value) { variables[key] = std::move(value); }
    // Null when it is not set, or holds something else.
    template <class T>
    const T* Variable(std::string_view key) const {
        const auto found = variables.find(key);
        return found == variables.end() ? nullptr : std::get_if<T>(&found->second);
    }

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    std::unique_ptr<Task> root;
    std::map<std::string, BehaviorValue, std::less<>> variables;
    bool playing = false;
};

}  // namespace engine
