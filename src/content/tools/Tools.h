#pragma once

namespace content {

// For both scenes: the cheat screen with --test-tools, and the log viewer and the build overlay with --verbose.
// Without its option none of them is even built.
void AddTesterTools();
// For the battle scene, with --test-tools.
void AddBattleTestPanel();

}  // namespace content
