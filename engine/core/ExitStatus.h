#pragma once
// What the process tells its caller when it ends. A player's own quit is 0; every other way out
// has its own number, so a script can tell a server under maintenance from a broken install.
// The README lists them.
namespace engine {

enum ExitStatus : int {
    kExitOk = 0,                  // the player quit, or a run with --frames ended
    kExitFailure = 1,             // the window or the first scene could not start, a screenshot was not written
    kExitBadArguments = 2,        // a flag or a setting is wrong
    kExitServerUnreachable = 3,   // a request or the download still failed after the last retry
    kExitMaintenance = 4,         // the game server is under maintenance
    kExitUpdateRequired = 5,      // the server expects another version of the client
    kExitDataFolderUnusable = 6,  // the data folder cannot be created or written
    kExitDataFolderInUse = 7,     // another client runs on the same data folder
    kExitAutoplayUnfinished = 8,  // --autoplay ended before the home screen
};

}  // namespace engine
