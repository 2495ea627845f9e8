#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

namespace engine {

class Scene;

enum class TriggerPhase { Enter, Stay, Exit };
// Whether a search looks into inactive objects.
enum class Search { Active, All };

// A node of the scene: a name, a place, children and components. The scene owns it, and frees it only between
// frames, so a plain pointer or reference is good for the rest of the frame; across frames, keep a Ref.
class Object final : public Tracked {
public:
    Scene& scene;
    Transform transform{*this};
    std::string name;
    std::string tag;
    int layer = 0;

    // Use CreateObject or AddChild.
    Object(Scene& scene, std::string name) : scene(scene), name(std::move(name)) {}

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Object* Parent() const { return parent; }
    Object& Root();
    // Copy the list before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    Object& AddChild(std::string childName, Vec3 localPosition = {});
    // Becomes the last child. It keeps its local values unless asked to stay where it is in the world.
    void SetParent(Object* newParent, bool keepWorldPose = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // True for itself too.
    bool IsChildOf(const Object& other) const;
    // By a path of names such as "Body/Arm", active or not.
    Object* FindChild(std::string_view path) const;
    // The first of that name at any depth, active or not.
    Object* FindDescendant(std::string_view descendantName) const;

    // On an active object the component is created and enabled inside this call, before its fields can be set.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        PrepareForComponent();
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // T may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // Itself first, then upward, active or not.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // Itself first, then depth first. Search::Active skips the children that are switched off; the object's own
    // flag does not matter, so it also works on a template that is still being built.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->active || search == Search::All) found = children[i]->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Lets it and its children outlive scene loads. It becomes a root if it is not one.
    void KeepAcrossScenes();
    // For the physics: passes a contact to the components.
    void NotifyTrigger(TriggerPhase phase, Collider& other);

private:
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const Object* child : children) {
            if (child->active || search == Search::All) child->CollectBelow(found, search);
        }
    }
    void PrepareForComponent();
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Object*>& Siblings() const;
    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& changed);
    static void RunActivityHooks(const std::vector<Component*>& changed);
    void ExpireWithTransform();

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    bool held = false;  // a root of a scene that is still being built
    bool kept = false;
    bool destroyed = false;
};

// A new, active object in the current App's scene.
Object& CreateObject(std::string name, Object* parent = nullptr);
// At the end of the frame, with its children. Until then it lives on as before.
void Destroy(Object& object);
void Destroy(Component& component);

}  // namespace engine
