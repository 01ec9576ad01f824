#pragma once

#include <filesystem>

namespace fuzz {

// A folder of this process's own under the system's temporary folder, made on first use and
// removed with everything in it when the process ends.
const std::filesystem::path& ScratchFolder();

// Removes everything inside `folder`, keeping the folder.
void EmptyFolder(const std::filesystem::path& folder);

// Writes the bytes whole to `path`, replacing it; aborts when it cannot.
void WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size);

}  // namespace fuzz
