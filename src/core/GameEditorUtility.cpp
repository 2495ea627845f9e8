/*
 * Flattens an object tree depth first, parents before children, and searches that list by name.
 * The whole list is built before the first comparison, so even a match at the top costs a full
 * walk.
 */
#include "core/GameEditorUtility.h"

#include "engine/runtime/Object.h"

namespace {

void Collect(engine::Object& object, std::vector<engine::Transform*>& found) {
    found.push_back(&object.transform);
    for (engine::Object* child : object.Children()) Collect(*child, found);
}

}  // namespace

std::vector<engine::Transform*> GameEditorUtility::GetAllTransform(engine::Transform& transform) {
    std::vector<engine::Transform*> found;
    Collect(transform.object, found);
    return found;
}

engine::Transform* GameEditorUtility::FindChild(engine::Transform& transform,
                                                std::initializer_list<std::string_view> names) {
    for (engine::Transform* candidate : GetAllTransform(transform)) {
        // The order of the tree decides, not that of the names: given A and B, a B that comes
        // earlier in the walk wins over a later A.
        if (std::ranges::find(names, candidate->object.name) != names.end()) return candidate;
    }
    return nullptr;
}
