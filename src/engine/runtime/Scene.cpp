/*
 * Owns the objects by id, while the roots and tick lists hold plain pointers to them and their
 * components. A component waits in unstarted until StartPending starts it and puts it on the tick
 * lists that RunTick walks. Destroy only queues; DestroyPending later runs the hooks, expires the
 * Refs and frees the memory. A load is queued too, and LoadPending clears out the old scene before
 * building the new one.
 */
#include "engine/runtime/Scene.h"

#include <stdexcept>

#include "engine/runtime/App.h"

namespace engine {
namespace {

// Depth first, a parent before its children. An inactive object hides everything below it from the
// search.
template <class Predicate>
void CollectActive(const std::vector<Object*>& objects, const Predicate& matches, std::vector<Object*>& found) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) found.push_back(object);
        CollectActive(object->Children(), matches, found);
    }
}

}  // namespace

Scene& GetScene() { return App::Current().scene; }

Object& Scene::Create(std::string objectName, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(objectName));
    Object& object = *owned;
    // Ids count up, so a new object belongs at the end of the map and the hint saves the search.
    objects.emplace_hint(objects.end(), object.Id(), std::move(owned));
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.held = building && !parent;
    object.Siblings().push_back(&object);
    object.UpdateActivity();
    return object;
}

Object* Scene::Find(std::string_view objectName) const {
    std::vector<Object*> found;
    CollectActive(
        roots, [&](const Object& object) { return object.name == objectName; }, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    CollectActive(
        roots, [&](const Object& object) { return object.tag == tag; }, found);
    return found;
}

// Hands the host over once and clears it, so a constructor that runs without a host set for it
// throws.
Object& Scene::TakeComponentHost() {
    if (!componentHost) throw std::logic_error("a component must be made by Object::Add");
    return *std::exchange(componentHost, nullptr);
}

void Scene::List(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (int tick = 0; tick < Component::tickCount; ++tick) {
        // Skips a tick that already has a slot, so a component cannot be listed twice.
        if (component.tickIndex[tick] != Component::unlisted) continue;
        component.tickIndex[tick] = static_cast<int>(ticking[tick].size());
        ticking[tick].push_back(&component);
    }
}

void Scene::Unlist(Component& component) {
    for (int tick = 0; tick < Component::tickCount; ++tick) Unlist(component, static_cast<Component::Tick>(tick));
}

void Scene::Unlist(Component& component, Component::Tick tick) {
    int& index = component.tickIndex[tick];
    // Leaves a hole instead of erasing, because RunTick may be walking this list and the other
    // components' indices must stay true.
    if (index >= 0) ticking[tick][std::exchange(index, Component::unlisted)] = nullptr;
}

void Scene::StartPending() {
    // By index and with a fresh size each time: an OnStart may add components, which are then
    // started in this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // The Ref reads as null if the component was destroyed while waiting. The started test
        // covers one that was queued twice.
        if (!component || !component->running || component->started) continue;
        // Set before List, which would otherwise put the component back among the unstarted.
        // Listing before OnStart lets a hook that disables its own component find slots to clear.
        component->started = true;
        List(*component);
        Guarded([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scene::RunTick(Component::Tick tick) {
    constexpr std::array hooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    std::vector<Component*>& list = ticking[tick];
    // The count is taken beforehand, so a component listed during the pass has its first turn in
    // the next one. Indexing survives the list growing meanwhile.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guarded([&] { (component->*hooks[tick])(); });
    }
    if (std::erase(list, nullptr) == 0) return;
    // Closing the holes moves later entries: in [A, null, C], C goes from 2 to 1 and its index
    // must follow.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->tickIndex[tick] = static_cast<int>(i);
}

std::size_t Scene::FrameHookCount() const {
    const std::vector<Component*>& list = ticking[Component::frameTick];
    return list.size() - std::ranges::count(list, nullptr);
}

// Every hook runs before anything is freed, so those destroyed together can still say goodbye to each other.
void Scene::DestroyPending() {
    // Hooks may doom more objects and components. Those land in the emptied lists and get a round
    // of their own.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        for (Component* component : components) {
            if (component) Dismantle(*component);
        }
        std::vector<Object*> dismantled;
        for (Object* object : std::exchange(doomedObjects, {})) {
            if (object) Dismantle(*object, dismantled);
        }
        for (Component* component : components) {
            // A component doomed twice has expired by its second entry and reads as null.
            if (!component) continue;
            component->Expire();
            std::erase_if(component->object.components, [&](const auto& owned) { return owned.get() == component; });
        }
        Free(dismantled);
    }
}

void Scene::Dismantle(Object& object, std::vector<Object*>& dismantled) {
    // Already done when both a parent and its child were doomed, or one object twice.
    if (std::exchange(object.destroyed, true)) return;
    dismantled.push_back(&object);
    object.UpdateActivity();
    for (std::size_t i = 0; i < object.components.size(); ++i) Dismantle(*object.components[i]);
    // Walks a copy, because a hook may change the children. One that has moved to another parent
    // by then is spared.
    for (Object* child : std::vector(object.children)) {
        if (child->parent == &object) Dismantle(*child, dismantled);
    }
}

void Scene::Dismantle(Component& component) {
    if (std::exchange(component.destroyed, true)) return;
    component.UpdateRunning();
    if (component.created) Guarded([&] { component.OnDestroy(); });
}

void Scene::Free(const std::vector<Object*>& dismantled) {
    for (Object* object : dismantled) {
        object->ExpireWithTransform();
        // A parent that is dying too needs no tidying of its child list.
        if (!object->parent || !object->parent->destroyed) std::erase(object->Siblings(), object);
        // A hook may have given it a child after its own were dismantled: that one follows in the next round.
        for (Object* child : object->children) {
            if (child->destroyed) continue;
            child->parent = nullptr;
            child->active = false;
            roots.push_back(child);
            Destroy(*child);
        }
    }
    // All components go before any object does, so their destructors run while every object of
    // this round still exists.
    for (Object* object : dismantled) object->components.clear();
    for (Object* object : dismantled) objects.erase(object->Id());
}

void Scene::Load(const std::string& sceneName) {
    const auto& scenes = GetResources().Scenes();
    const auto found = std::ranges::find(scenes, sceneName, &SceneRecipe::name);
    if (found == scenes.end()) return LogError("No such scene: " + sceneName);
    pendingLoad = static_cast<int>(found - scenes.begin());
}

void Scene::Load(int sceneBuildIndex) {
    if (sceneBuildIndex < 0 || sceneBuildIndex >= std::ssize(GetResources().Scenes())) {
        return LogError("No scene with build index " + std::to_string(sceneBuildIndex));
    }
    pendingLoad = sceneBuildIndex;
}

void Scene::LoadPending() {
    if (!pendingLoad) return;
    // Cleared first, so that a Load called by a hook or by the new scene's function stays pending
    // for the next time.
    const int index = *std::exchange(pendingLoad, std::nullopt);
    // A copy, since adding a scene while this one is built could move or replace the recipe.
    const SceneRecipe recipe = GetResources().Scenes()[index];
    // Objects that the old scene's last hooks create belong to it too.
    while (!std::ranges::all_of(roots, &Object::kept)) {
        for (Object* root : roots) {
            if (!root->kept) Destroy(*root);
        }
        DestroyPending();
    }
    // Changed only now, so the old scene's last hooks still see its own name.
    name = recipe.name;
    buildIndex = index;
    Build(recipe.build);
    Guarded([this] { onLoaded.Raise(name); });
}

void Scene::Build(const std::function<void(Scene&)>& build) {
    building = true;
    Guarded([&] { build(*this); });
    building = false;
    for (const auto& entry : objects) entry.second->held = false;
    std::vector<Component*> changed;
    // Activity is settled for all roots before the hooks run, so a hook finds the whole scene in
    // place.
    for (Object* root : roots) root->PropagateActivity(changed);
    Object::RunActivityHooks(changed);
}

void Scene::Clear() {
    // Takes kept roots too, and repeats because a last hook may create new ones.
    while (!roots.empty()) {
        for (Object* root : roots) Destroy(*root);
        DestroyPending();
    }
    scheduler.Clear();
}

}  // namespace engine
