/*
 * Keeps rasterized pictures as files of one fixed header followed by raw 32-bit pixels, named by a
 * content hash and the requested size. Load checks the header against the request and the real
 * file length, then the pixels against their checksum, and hands out a bitmap only if all agree.
 * Store lets Prepare make and trim the folder once, then writes a temporary file and renames it.
 * Failures there set writeFailed_, which stops later stores but not loads. Counters and flags are
 * plain members without locking, so calls that change them must not overlap.
 */
#include "platform/render/PictureDiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'S', 'F', 'P', 'I', 'C', 'T', '\r', '\n'};
constexpr const char* kExtension = ".px";
// Bounds what a header can make Load allocate: at most 16384 x 16384 x 4 bytes, which is 1 GiB.
constexpr int kLargestSide = 1 << 14;

// Everything before the pixels. Written in the machine's own byte order: the magic's fixed bytes
// and the order mark make an entry from another kind of machine read as a miss.
struct Header {
    char magic[8];
    uint32_t order;  // kOrderMark as written
    uint32_t format;
    uint32_t renderer;
    int32_t requestW, requestH;
    int32_t width, height;
    // Fills bytes 36 to 39, so key starts on a multiple of 8 and the struct has no hidden gap
    // whose bytes would reach the file unset.
    uint32_t padding;
    uint64_t key;
    uint64_t contentBytes;
    uint64_t checksum;  // of the pixels
};
constexpr uint32_t kOrderMark = 0x01020304u;
static_assert(sizeof(Header) == 64);

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a, taking the running hash as an argument so that several pieces can be chained into one
// key.
uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * kFnvPrime;
    return h;
}

// A word at a time: any one changed pixel changes the sum, and a full-screen picture costs a
// fraction of a millisecond.
uint64_t PixelChecksum(const std::vector<uint32_t>& pixels) {
    uint64_t h = kFnvOffset;
    for (uint32_t p : pixels) h = (h ^ p) * kFnvPrime;
    return h ^ pixels.size();
}

// Moves all `size` bytes with read or write, going on after interruptions and short transfers.
template <typename Io, typename Byte>
bool Transfer(Io io, int fd, Byte* at, size_t size) {
    while (size > 0) {
        const ssize_t done = io(fd, at, size);
        // Only a negative result sets errno, so EINTR is tested there alone. A result of 0 is the
        // end of the file when reading and counts as failure, since the caller asked for every
        // byte.
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        at += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

bool ReadAll(int fd, void* to, size_t size) { return Transfer(::read, fd, static_cast<char*>(to), size); }
bool WriteAll(int fd, const void* from, size_t size) { return Transfer(::write, fd, static_cast<const char*>(from), size); }

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

PictureDiskCache::PictureDiskCache(std::string folder, std::string rasterizer)
    : folder_(std::move(folder)), rasterizer_(std::move(rasterizer)) {}

uint64_t PictureDiskCache::Key(const std::string& content) const {
    uint64_t h = kFnvOffset;
    // Hashing the versions gives entries new names after a bump, so the old files are no longer
    // looked up and age until Trim removes them.
    const uint32_t versions[2] = {kFormatVersion, kRendererVersion};
    h = HashBytes(h, versions, sizeof versions);
    // The extra byte is the string's terminating zero. It separates the name from the content, so
    // "ab" with "c" and "a" with "bc" feed different bytes to the hash.
    h = HashBytes(h, rasterizer_.data(), rasterizer_.size() + 1);
    return HashBytes(h, content.data(), content.size());
}

std::string PictureDiskCache::EntryPath(const std::string& content, glm::ivec2 request) const {
    return Enabled() ? PathFor(Key(content), request) : std::string();
}

std::string PictureDiskCache::PathFor(uint64_t key, glm::ivec2 request) const {
    return folder_ + "/" + Hex(key) + "-" + std::to_string(request.x) + "x" + std::to_string(request.y) + kExtension;
}

bool PictureDiskCache::Load(const std::string& content, glm::ivec2 request, Bitmap& out) {
    if (!Enabled()) return false;
    // The content is hashed once an entry: an SVG may be tens of kilobytes.
    const uint64_t key = Key(content);
    const std::string path = PathFor(key, request);
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return false;  // not made yet
    struct stat info {};
    Header h{};
    const bool readable = ::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(file.fd, &h, sizeof h);
    // The chain reads the header before comparing any field, and tests the sides before
    // multiplying them, so a negative side never becomes a huge unsigned number. The length must
    // match exactly before a bitmap is allocated: a 100x50 entry is 64 + 20000 = 20064 bytes.
    const bool sound = readable && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.order == kOrderMark &&
                       h.format == kFormatVersion && h.renderer == kRendererVersion && h.key == key &&
                       h.contentBytes == content.size() && h.requestW == request.x && h.requestH == request.y &&
                       h.width > 0 && h.height > 0 && h.width <= kLargestSide && h.height <= kLargestSide &&
                       (request.x == 0 || h.width == request.x) && (request.y == 0 || h.height == request.y) &&
                       static_cast<uint64_t>(info.st_size) ==
                           sizeof h + static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.height) * 4u;
    if (!sound) {
        // A file that was found but failed a check counts here; an absent one does not. It stays
        // on disk until a Store under the same name renames over it or Trim removes it.
        ++counts_.rejected;
        return false;
    }
    Bitmap picture(glm::ivec2{h.width, h.height});
    if (!ReadAll(file.fd, picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t)) ||
        PixelChecksum(picture.pixels) != h.checksum) {
        ++counts_.rejected;
        return false;
    }
    // Used entries stay young, so trimming removes the ones no build asks for any more.
    ::futimens(file.fd, nullptr);
    // out is assigned only here, so a miss leaves the caller's bitmap as it was.
    out = std::move(picture);
    ++counts_.hits;
    return true;
}

bool PictureDiskCache::Prepare() {
    // The folder is tried once per object; later calls only report whether writing still works,
    // including a failure noted by Store.
    if (prepared_) return !writeFailed_;
    prepared_ = true;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // An error from is_directory itself stays in ec; the substitute is used only when the check
    // worked and said no.
    if (!ec && !fs::is_directory(folder_, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        writeFailed_ = true;
        Log::Line("Could not make the picture cache folder " + folder_ + " (" + ec.message() +
                  "); pictures are not kept for the next start");
        return false;
    }
    Trim();
    return true;
}

void PictureDiskCache::Trim() {
    struct Found {
        fs::file_time_type time;
        uint64_t bytes;
        fs::path path;
    };
    std::vector<Found> entries;
    uint64_t total = 0;
    std::error_code ec;
    const fs::file_time_type abandoned = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError, timeError;
        const uint64_t bytes = it->file_size(sizeError);
        const fs::file_time_type time = it->last_write_time(timeError);
        if (sizeError || timeError) continue;
        // What a copy of the game killed between writing and renaming left behind.
        if (it->path().filename().string().find(std::string(kExtension) + ".tmp-") != std::string::npos) {
            // The hour's grace spares files that another running copy may still be writing.
            if (time < abandoned) fs::remove(it->path(), timeError);
            continue;
        }
        if (it->path().extension() != kExtension) continue;
        total += bytes;
        entries.push_back({time, bytes, it->path()});
    }
    if (total <= kMaxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) { return a.time < b.time; });
    for (const Found& entry : entries) {
        // Trimming starts above 256 MiB and stops at 192 MiB, leaving room for this run's own
        // writes, during which Trim does not run again.
        if (total <= kMaxBytes / 4 * 3) break;
        // Bytes are subtracted only for a file really removed, so one that cannot be deleted makes
        // the loop go on to the next oldest.
        if (fs::remove(entry.path, ec)) total -= entry.bytes;
    }
}

void PictureDiskCache::Store(const std::string& content, glm::ivec2 request, const Bitmap& picture) {
    if (!Enabled() || picture.Empty() || !Prepare()) return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.order = kOrderMark;
    h.format = kFormatVersion;
    h.renderer = kRendererVersion;
    h.requestW = request.x;
    h.requestH = request.y;
    h.width = picture.size.x;
    h.height = picture.size.y;
    h.key = Key(content);
    h.contentBytes = content.size();
    h.checksum = PixelChecksum(picture.pixels);

    const std::string path = PathFor(h.key, request);
    // A name of this process's own: two copies of the game never write into one file, and the
    // rename shows the other copy either no entry or a whole one.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter_++);
    int err = 0;
    {
        Fd file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
        if (file.fd < 0 || !WriteAll(file.fd, &h, sizeof h) ||
            !WriteAll(file.fd, picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t)))
            err = errno != 0 ? errno : EIO;
        // close can report a delayed write error, so it is checked before the rename. The exchange
        // leaves -1 behind, which keeps the destructor from closing the descriptor a second time.
        if (file.fd >= 0 && ::close(std::exchange(file.fd, -1)) != 0 && err == 0) err = errno;
    }
    if (err == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temporary.c_str());
        writeFailed_ = true;
        Log::Line("Could not write to the picture cache folder " + folder_ + " (" + ErrorText(err) +
                  "); pictures are not kept for the next start");
        return;
    }
    ++counts_.written;
}

}  // namespace platform
