#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform::storefile {

// The small JSON files the game keeps in its data folder (the settings, the games-service profile)
// share one way of reading and writing: a write replaces the file atomically, so a crash at any
// moment leaves the old or the new content complete, and a file that cannot be read is moved
// aside under a fresh name, never overwritten, with one log line.

// An unreadable file is kept as path + this + a local time stamp (and a number when taken).
inline constexpr const char* kBrokenSuffix = ".broken-";

// Reads the file at `path` as a JSON object (a regular file only). Temporary files left by writers
// that are gone are removed first (the real file is intact then). Missing: nullopt, quietly. Unreadable or
// not a JSON object: the file is kept aside, one line "The <what> file PATH was unreadable: WHY;
// it was kept as COPY; starting with <fresh>" is logged, and nullopt is returned.
std::optional<nlohmann::json> LoadObject(const std::string& path, const std::string& what, const std::string& fresh);

// Keeps an unreadable file aside with the log line above, for a reader that rejects the content of
// a file LoadObject accepted.
void SetAside(const std::string& path, const std::string& what, const std::string& problem, const std::string& fresh);

// Replaces `path` with `data` atomically (a temporary file of this process's own, fsync, rename,
// folder sync). On failure `error` says which step failed and why, and the old file is untouched.
bool WriteAtomically(const std::string& path, const std::string& data, std::string& error);

// Why `text` is not a JSON object (a NUL byte, a parse error, another kind of value), or nullopt
// when `document` now holds the object.
std::optional<std::string> ParseObject(const std::string& text, nlohmann::json& document);

// `text` made safe and short for a log line: control and non-ASCII bytes become '?'.
std::string Printable(std::string_view text);

}  // namespace platform::storefile
