#include "content/Content.h"

#include "engine/runtime/Resources.h"

namespace content {

void RegisterContent([[maybe_unused]] engine::Resources& resources) {}

}  // namespace content
