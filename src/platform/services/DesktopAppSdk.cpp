/*
 * Checks installed content against a manifest and reports the result through a continuation.
 * CheckAndFixDependencies starts a thread that runs Check, stores the app handle if everything
 * matched, and then calls the continuation; in a browser build the same steps run before the call
 * returns. The mutex guards the handle and the thread list, and the destructor joins the threads
 * because they use the object's members. No step alters the content: a mismatch is only reported.
 */
#include "platform/services/DesktopAppSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace platform {
namespace {

class DesktopApp final : public AppHandle {
public:
    std::string Name() const override { return "[DEFAULT]"; }
};

// A manifest path must stay inside the content folder: relative, no "..", nothing odd.
bool SafeRelative(const std::string& text) {
    if (text.empty() || text.find('\\') != std::string::npos || text.find('\0') != std::string::npos) return false;
    const std::filesystem::path path(text);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // A trailing slash also fails: "maps/" ends in an empty part.
    for (const auto& part : path)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

// Whether a regular file has this size and CRC-32 (zlib's); false too when it cannot be read to
// the end. A file of another size is not read. `buffer` is the caller's, reused file to file.
bool Matches(const std::filesystem::path& file, uint64_t size, uint64_t crc, std::vector<unsigned char>& buffer) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) == size;
    uLong sum = crc32(0L, Z_NULL, 0);
    uint64_t read = 0;
    while (same) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) same = false;
        if (got <= 0) break;
        sum = crc32(sum, buffer.data(), static_cast<uInt>(got));
        read += static_cast<uint64_t>(got);
    }
    ::close(fd);
    // The byte count catches a file that shrank or grew after fstat.
    return same && read == size && sum == crc;
}

DependencyStatus Failed(DependencyStatus::Code code, const std::string& first, int count, const char* what) {
    std::string detail = first + " " + what;
    // With a count of 3 the detail reads "a.png is missing, and 2 more".
    if (count > 1) detail += ", and " + std::to_string(count - 1) + " more";
    return {code, detail};
}

}  // namespace

DesktopAppSdk::DesktopAppSdk(std::filesystem::path assetsDir, std::filesystem::path manifest)
    : assetsDir_(std::move(assetsDir)), manifest_(std::move(manifest)) {}

std::shared_ptr<DesktopAppSdk> DesktopAppSdk::ForContent(const std::filesystem::path& assetsDir,
                                                         const std::filesystem::path& builtManifest) {
    std::error_code ec;
    const auto own = assetsDir / "manifest.json";
    // With the error_code overload a failed lookup selects builtManifest instead of throwing.
    return std::make_shared<DesktopAppSdk>(assetsDir, std::filesystem::is_regular_file(own, ec) ? own : builtManifest);
}

DesktopAppSdk::~DesktopAppSdk() { Join(); }

void DesktopAppSdk::CheckAndFixDependencies(Continuation then) {
    auto check = [this, then = std::move(then)] {
        const DependencyStatus status = Check(assetsDir_, manifest_);
        if (status.IsAvailable()) {
            // The handle is stored before the continuation runs, so DefaultApp already answers
            // there; the lock ends with this block, or that call would deadlock.
            std::lock_guard appLock(mutex_);
            if (!app_) app_ = std::make_shared<DesktopApp>();
        }
        if (then) then(status);
    };
#ifdef __EMSCRIPTEN__
    // A page has no threads without cross-origin isolation; the check reads a few files in memory.
    check();
#else
    std::lock_guard lock(mutex_);
    workers_.emplace_back(std::move(check));
#endif
}

std::shared_ptr<AppHandle> DesktopAppSdk::DefaultApp() {
    std::lock_guard lock(mutex_);
    return app_;
}

void DesktopAppSdk::Join() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are joined outside the lock, since a worker needs the mutex to store the
        // handle and would otherwise never finish.
        workers.swap(workers_);
    }
    for (auto& worker : workers) worker.join();
}

DependencyStatus DesktopAppSdk::Check(const std::filesystem::path& assetsDir, const std::filesystem::path& manifest) {
    using Code = DependencyStatus::Code;
    std::ifstream in(manifest);
    if (!in) return {Code::UnavailableOther, manifest.filename().string() + " cannot be read"};
    // With exceptions off, malformed JSON gives a discarded value, which is no object and so ends
    // in the "lists no files" answer.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    const auto files = data.is_object() ? data.find("files") : data.end();
    if (files == data.end() || !files->is_object() || files->empty())
        return {Code::UnavailableOther, manifest.filename().string() + " lists no files"};

    std::string firstMissing, firstChanged;
    int missing = 0, changed = 0;
    std::vector<unsigned char> buffer(64 * 1024);
    // The library keeps object keys sorted, so the first file reported is the first by name, not
    // by position in the manifest.
    for (const auto& [name, entry] : files->items()) {
        const auto size = entry.is_object() ? entry.find("size") : entry.end();
        const auto crc = entry.is_object() ? entry.find("crc32") : entry.end();
        // One bad entry ends the whole check, even if missing or changed files were already
        // counted.
        if (!SafeRelative(name) || size == entry.end() || !size->is_number_unsigned() || crc == entry.end() ||
            !crc->is_number_unsigned())
            return {Code::UnavailableOther, manifest.filename().string() + " has a bad entry \"" + name + "\""};
        const std::filesystem::path file = assetsDir / name;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            if (missing++ == 0) firstMissing = name;
        } else if (!Matches(file, size->get<uint64_t>(), crc->get<uint64_t>(), buffer)) {
            if (changed++ == 0) firstChanged = name;
        }
    }
    // Missing files take precedence, and the count covers both kinds: 2 missing and 1 changed give
    // the first missing name "and 2 more".
    if (missing > 0) return Failed(Code::UnavailableMissing, firstMissing, missing + changed, "is missing");
    if (changed > 0) return Failed(Code::UnavailableInvalid, firstChanged, changed, "does not match the manifest");
    return {Code::Available, ""};
}

}  // namespace platform
