#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/system/Bitmap.h"

namespace platform {

// Rasterized SVG pictures kept on disk between runs, so a later start shows the art without
// rasterizing it again. An entry is found by a hash of the file's bytes, the size asked for and
// the rasterizer that made it; nothing is trusted from the disk without checking it (a corrupt,
// truncated or mismatched entry reads as a miss, and the caller's fresh picture replaces it).
//
// The folder is made when the first picture is written, so a run that rasterizes nothing leaves
// no trace. Entries are written under a temporary name and renamed, so two running copies of the
// game never read half a file. A folder that cannot be made or written to turns writing off with
// one log line; reading and drawing go on as without a cache.
class PictureDiskCache {
public:
    // Bumped when the entry layout changes.
    static constexpr uint32_t kFormatVersion = 1;
    // Bumped when the way pictures are made changes their pixels (stretching, pixel format), so
    // entries made by an older build are never shown.
    static constexpr uint32_t kRendererVersion = 1;
    // Past this total the oldest entries are removed when a run first writes.
    static constexpr uint64_t kMaxBytes = 256ull << 20;

    // `folder` "" keeps nothing. `rasterizer` names the library and version that rasterizes
    // (part of every key, so a system update of it starts afresh).
    PictureDiskCache(std::string folder, std::string rasterizer);

    bool Enabled() const { return !folder_.empty(); }
    const std::string& Folder() const { return folder_; }

    // The picture made from the SVG text `content` at `request` pixels (a 0 side follows the
    // picture's proportions), when a sound entry for exactly that is on disk.
    bool Load(const std::string& content, glm::ivec2 request, Bitmap& out);
    // Keeps `picture` for later runs. Failures are logged once and end writing for this run.
    void Store(const std::string& content, glm::ivec2 request, const Bitmap& picture);

    // The file that holds (or would hold) an entry, for tests and tools.
    std::string EntryPath(const std::string& content, glm::ivec2 request) const;

    // What happened this run: entries read, entries on disk that could not be used, entries
    // written.
    struct Counts {
        uint64_t hits = 0;
        uint64_t rejected = 0;
        uint64_t written = 0;
    };
    const Counts& GetCounts() const { return counts_; }

private:
    uint64_t Key(const std::string& content) const;
    std::string PathFor(uint64_t key, glm::ivec2 request) const;
    bool Prepare();
    void Trim();

    std::string folder_;
    std::string rasterizer_;
    bool prepared_ = false;
    bool writeFailed_ = false;
    uint64_t tempCounter_ = 0;
    Counts counts_;
};

}  // namespace platform
