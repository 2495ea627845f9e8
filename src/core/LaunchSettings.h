#pragma once

// What the command line asks of the game's rules. It lives in a slot: engine::Slot<LaunchSettings>().
struct LaunchSettings {
    bool testTools = false;  // show the cheat screen and the tester overlay
};
