#include "content/Content.h"

#include "content/heroes/Figure.h"
#include "content/kit/SceneInterface.h"
#include "engine/runtime/Resources.h"

namespace content {

void RegisterContent(engine::Resources& resources) {
    kit::RegisterKit(resources);
    RegisterHeroes(resources);
}

}  // namespace content
