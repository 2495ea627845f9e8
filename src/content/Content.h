#pragma once

namespace engine {
class Resources;
}

namespace content {

// Registers every scene, template and code-made asset of the game under its resource path.
void RegisterContent(engine::Resources& resources);
// Reads the design tables, maps and texts now, so that one which is missing or broken stops the program with a
// DataError that names it, rather than spoil a match.
void LoadAllData();

}  // namespace content
