#pragma once

#include <string>

namespace platform {

class Desktop;

// Overrides the per-user data folder when no folder is given on the command line.
constexpr const char* kDataDirEnv = "STORYFRAMES_DATA_DIR";

// The folder for the player's stored data: the command-line value if non-empty, else the
// STORYFRAMES_DATA_DIR environment variable if set and non-empty, else the per-user folder the
// desktop provides. Creates it (with parents) if missing and returns it without a trailing
// slash. On failure returns "" after one log line; the game then keeps its settings in memory.
std::string ResolveDataDir(const std::string& commandLineDir, Desktop& desktop);

}  // namespace platform
