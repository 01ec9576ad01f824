#pragma once

#include <string>

namespace platform {

struct FileRead {
    bool missing = false;  // no file of that name (or its folder is not a folder)
    std::string content;
    std::string error;  // set when something is there but could not be read, saying why
};

// The whole content of a regular file. Anything else under the name (a FIFO, a socket, a device,
// a folder) is refused without reading from it or waiting on it.
FileRead ReadRegularFile(const std::string& path);

// Replaces the file at `path` with `data` so that a crash at any moment leaves the old or the new
// file complete: the data goes to a temporary file beside it (a name of this process's own, so two
// writers never truncate each other's), is synced, renamed over `path`, and the folder is synced.
// A target that exists but is not a regular file (/dev/null, /dev/full) is written in place, never
// renamed over. Every step is checked; on failure returns false with `error` saying which step and
// why, and leaves no temporary or empty file behind.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& error);

// Deletes temporary files beside `path` left by writers that are no longer running (a crash or a
// kill between writing and renaming). The real file is never touched.
void RemoveStaleTemporaries(const std::string& path);

// Keeps a file that cannot be used aside under path + suffix + a local time stamp (and a number
// when that name is taken), never replacing an earlier copy: a hard link, then the original is
// removed unless `leaveOriginal` (the caller then replaces it in one step); a rename where the
// file system has no links. Returns the copy's path, or "" with `error` set.
std::string KeepFileAside(const std::string& path, const std::string& suffix, bool leaveOriginal, std::string& error);

// The system's words for an errno value, for error lines.
std::string ErrorText(int err);

}  // namespace platform
