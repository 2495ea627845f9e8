#pragma once

// What the command line asks of the game's rules. It lives in a slot: engine::Slot<LaunchSettings>().
struct LaunchSettings {
    bool testTools = false;  // show the cheat screen and the tester overlay
    bool verbose = false;    // show the log viewer and the build overlay
    // Whether the game's own log is on. Tests and the developers' programs leave it on, to hear of every error.
    bool showLog = true;
};
