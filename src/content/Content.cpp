#include "content/Content.h"

#include "content/heroes/Figure.h"
#include "engine/runtime/Resources.h"

namespace content {

void RegisterContent(engine::Resources& resources) { RegisterHeroes(resources); }

}  // namespace content
