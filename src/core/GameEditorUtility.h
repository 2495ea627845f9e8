#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/runtime/Transform.h"

// Searches that wire up a template while it is built. They see inactive objects too.
namespace GameEditorUtility {

// The transform itself, then each child's whole subtree in order.
std::vector<engine::Transform*> GetAllTransform(engine::Transform& transform);
// The first of that list to bear one of the names, or null.
engine::Transform* FindChild(engine::Transform& transform, std::initializer_list<std::string_view> names);
inline engine::Transform* FindChild(engine::Transform& transform, std::string_view name) {
    return FindChild(transform, {name});
}

}  // namespace GameEditorUtility
