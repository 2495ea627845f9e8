/*
 * Keeps the object tree and its activity consistent as objects are switched, moved and given
 * components. An object is active in the hierarchy when its own flag is set, it is not destroyed,
 * and its parent is active, or, for a root, it is not held. Changes to that state first settle the
 * flags down the tree, collecting the affected components, and only then run their hooks. Creation
 * and destruction are passed on to the scene.
 */
#include "engine/runtime/Object.h"

#include <stdexcept>

#include "engine/runtime/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Text.h"

namespace engine {

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateActivity();
}

void Object::UpdateActivity() {
    std::vector<Component*> changed;
    PropagateActivity(changed);
    RunActivityHooks(changed);
}

// All flags are settled before any hook runs, so a hook that switches objects on or off finds a consistent tree.
void Object::PropagateActivity(std::vector<Component*>& changed) {
    const bool placeIsActive = parent ? parent->activeInHierarchy : !held;
    const bool shouldBeActive = active && !destroyed && placeIsActive;
    // A child's state depends only on its own flags and its parent's state, so an unchanged object
    // needs no visit below it.
    if (shouldBeActive == activeInHierarchy) return;
    activeInHierarchy = shouldBeActive;
    for (const auto& component : components) {
        if (!activeInHierarchy) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : children) child->PropagateActivity(changed);
}

void Object::RunActivityHooks(const std::vector<Component*>& changed) {
    // Two passes: every component in the list gets CreateIfDue before the first UpdateRunning.
    for (Component* component : changed) component->CreateIfDue();
    for (Component* component : changed) component->UpdateRunning();
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = scene.Create(std::move(childName), this);
    child.transform.SetLocalPosition(localPosition);
    return child;
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : scene.roots; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent || destroyed) return;
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(name + " cannot become a child of itself");
    // The world pose must be taken before the parent changes. Siblings() also follows parent, so
    // the object leaves the old list before the assignment and joins the new one after it.
    const Transform::Pose before = transform.World();
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    transform.Invalidate();
    if (keepWorldPose) {
        transform.SetPosition(Vec3{before.matrix[3]});
        transform.SetRotation(before.rotation);
        const Vec3 above = parent ? parent->transform.Scale() : Vec3{1};
        // World scale 2 under a parent of scale 4 becomes local 0.5. A parent flattened to zero on
        // an axis cannot be divided out, so the local scale then stays.
        if (above.x * above.y * above.z != 0) transform.SetLocalScale(before.scale / above);
    }
    UpdateActivity();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

// The index counts the list without this object: moving A to 2 in A, B, C gives B, C, A. Clamping
// also lets SetAsLastSibling pass the full size.
void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Object::IsChildOf(const Object& other) const { return this == &other || (parent && parent->IsChildOf(other)); }

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides the result; a later sibling of the same
        // name is not tried.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

// Depth first: a match below the first child comes before the second child itself.
Object* Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->name == descendantName) return child;
        if (Object* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

// Add calls this before constructing the component, so componentHost already names this object
// when the constructor starts.
void Object::PrepareForComponent() { scene.componentHost = this; }

Component& Object::Attach(std::unique_ptr<Component> component) {
    // Stored before its hooks run, so Get can already find it there. The reference stays good if a
    // hook adds more components, since the vector holds only pointers.
    Component& added = *components.emplace_back(std::move(component));
    added.CreateIfDue();
    added.UpdateRunning();
    return added;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(name + " has no " + TypeName(type));
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr, true);
    kept = true;
}

void Object::NotifyTrigger(TriggerPhase phase, Collider& other) {
    // A handler may add components or switch the object off, so size and activity are checked
    // again each round, and an index is used because growth would invalidate iterators. Guarded
    // lets the next component run after one throws.
    for (std::size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
        Component& component = *components[i];
        Guarded([&] {
            switch (phase) {
                case TriggerPhase::Enter: return component.OnTriggerEnter(other);
                case TriggerPhase::Stay: return component.OnTriggerStay(other);
                case TriggerPhase::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

// Covers the object, its transform and its components, but not its children.
void Object::ExpireWithTransform() {
    Expire();
    transform.Expire();
    for (const auto& component : components) component->Expire();
}

Object& CreateObject(std::string name, Object* parent) { return GetScene().Create(std::move(name), parent); }

void Destroy(Object& object) { object.scene.Destroy(object); }

void Destroy(Component& component) { component.object.scene.Destroy(component); }

}  // namespace engine
