#pragma once

namespace engine {
class Resources;
}

namespace content {

// Registers every scene, template and code-made asset of the game under its resource path.
void RegisterContent(engine::Resources& resources);

}  // namespace content
