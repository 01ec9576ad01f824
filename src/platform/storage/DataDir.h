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

// The folder for files the game can make again (rasterized pictures), apart from the player's
// data so clearing it loses nothing: the command-line value if non-empty, else the environment
// variable `envName` if set and non-empty, else `folderName` under $XDG_CACHE_HOME (when it is an
// absolute path) or under ~/.cache. Absolute, without a trailing slash, and not created here: it is
// made when something is first written to it. "" when no folder can be named (no home).
std::string ResolveCacheDir(const std::string& commandLineDir, const std::string& envName, const std::string& folderName);

}  // namespace platform
