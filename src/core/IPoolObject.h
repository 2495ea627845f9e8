#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/runtime/Resources.h"

// Keeps switched-off objects by template name and hands them out again, longest idle first. T is the component on
// the templates' roots. New objects become children of the pool, and go with its scene.
template <class Pool, class T>
class IPoolObject : public SceneSingleton<Pool> {
public:
    std::string path;  // the templates' resource folder, with its closing slash

    // The object is inactive and as its last user left it: the caller fills and activates it.
    // An unknown template is logged and gives null.
    T* Spawn(std::string_view templateName) {
        IdleList& idle = IdleListOf(templateName);
        while (!idle.empty()) {
            T* reused = idle.front();
            idle.pop_front();
            if (reused) return reused;
        }
        engine::Object* made = engine::BuildInactive(path + std::string(templateName), &this->object);
        if (!made) return nullptr;
        made->name = templateName;
        return &made->template Require<T>();
    }

    // Switches the object off and files it under its name. One that is missing or already idle is ignored.
    void Despawn(T* pooled) {
        if (!pooled) return;
        pooled->object.SetActive(false);
        IdleList& idle = IdleListOf(pooled->object.name);
        const engine::Ref<T> entry = pooled;
        if (std::find(idle.begin(), idle.end(), entry) == idle.end()) idle.push_back(entry);
    }

private:
    using IdleList = std::deque<engine::Ref<T>>;

    IdleList& IdleListOf(std::string_view name) {
        const auto known = objects.find(name);
        return known != objects.end() ? known->second : objects[std::string(name)];
    }

    std::map<std::string, IdleList, std::less<>> objects;
};
