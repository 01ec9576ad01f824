#pragma once

#include <string>

#include "platform/Identity.h"

namespace platform {

class Desktop;

// The folder for the player's stored data: the command-line value if non-empty, else the
// identity's environment variable if set and non-empty, else the per-user folder the desktop
// provides for the identity's maker and app name. Creates it (with parents) if missing and returns
// it without a trailing slash. On failure returns "" after one log line; the game then keeps its
// settings in memory.
std::string ResolveDataDir(const std::string& commandLineDir, const Identity& identity, Desktop& desktop);

}  // namespace platform
