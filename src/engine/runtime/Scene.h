#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

// Owns an App's objects and calls their hooks. Loading replaces every root that is not kept across scenes.
class Scene {
public:
    // Raised once the new scene's objects are created and enabled.
    Event<const std::string&> onLoaded;

    // Empty, and -1, before the first load.
    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    // At the end of the frame; the latest request wins. An unknown scene is logged as an error.
    void Load(const std::string& sceneName);
    void Load(int sceneBuildIndex);
    bool IsLoadPending() const { return pendingLoad.has_value(); }

    // While a scene's function runs, new roots are held back, and are all activated when it returns.
    Object& Create(std::string objectName, Object* parent = nullptr);
    void Destroy(Object& object) { doomedObjects.emplace_back(object); }
    void Destroy(Component& component) { doomedComponents.emplace_back(component); }

    const std::vector<Object*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

    // These searches walk the whole scene: keep what they find.
    Object* Find(std::string_view objectName) const;
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent(Search search = Search::Active) const {
        for (const Object* root : roots) {
            if (!root->active && search == Search::Active) continue;
            if (T* found = root->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::Active) const {
        std::vector<T*> found;
        for (const Object* root : roots) {
            if (root->active || search == Search::All) root->CollectBelow(found, search);
        }
        return found;
    }

    // How many components the next frame will call OnFrame on.
    std::size_t FrameHookCount() const;

private:
    friend class App;
    friend class Component;
    friend class Object;

    Object& TakeComponentHost();
    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Tick tick);
    void StartPending();
    void RunTick(Component::Tick tick);
    void RunPhysicsStep() { RunTick(Component::physicsTick); }
    void RunFrame() { RunTick(Component::frameTick); }
    void RunLateFrame() { RunTick(Component::lateFrameTick); }

    void DestroyPending();
    void Dismantle(Object& object, std::vector<Object*>& dismantled);
    void Dismantle(Component& component);
    void Free(const std::vector<Object*>& dismantled);
    void LoadPending();
    void Build(const std::function<void(Scene&)>& build);
    void Clear();

    std::string name;
    int buildIndex = -1;
    std::optional<int> pendingLoad;
    bool building = false;

    std::map<std::uint64_t, std::unique_ptr<Object>> objects;  // by id
    std::vector<Object*> roots;
    Object* componentHost = nullptr;  // the object of the component under construction
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Component*>, Component::tickCount> ticking;  // with holes until the next pass
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    Scheduler scheduler;
};

// The current App's.
Scene& GetScene();

}  // namespace engine
