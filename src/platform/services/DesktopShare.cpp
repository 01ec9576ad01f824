#include "platform/services/DesktopShare.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/data/Base64.h"
#include "platform/log/Log.h"
#include "platform/system/Backend.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The PNG file signature: what arrives must at least look like a picture before it lands on disk.
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

#ifdef __EMSCRIPTEN__
// Hands the bytes to the browser as a file download; false when the page cannot start one.
EM_JS(int, sf_download_png, (const char* nameText, const uint8_t* bytes, int length), {
    try {
        var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: "image/png"});
        var link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(nameText);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        return 1;
    } catch (e) {
        console.error("The picture could not be downloaded: " + e);
        return 0;
    }
});
#endif

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The value of `key` in a user-dirs file: KEY="$HOME/Folder" or KEY="/absolute/folder". Only a
// leading $HOME is expanded; the file is never run through a shell. "" when absent or unusable.
std::string UserDir(const fs::path& file, const std::string& key, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, key.size(), key) != 0) continue;
        size_t at = start + key.size();
        if (at >= line.size() || line[at] != '=') continue;
        std::string value = line.substr(at + 1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        for (const std::string prefix : {"$HOME", "${HOME}"}) {
            if (value.compare(0, prefix.size(), prefix) == 0 &&
                (value.size() == prefix.size() || value[prefix.size()] == '/')) {
                value = home + value.substr(prefix.size());
                break;
            }
        }
        if (value.empty() || value.front() != '/') continue;
        found = value;  // the last line for the key wins, as with the desktop's own reader
    }
    return found;
}

std::string Stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Writes `bytes` to a new file at `path`; false with errno kept when the name is taken or the
// write fails (a partial file is removed).
bool WriteNew(const fs::path& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<size_t>(n);
    }
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (done == bytes.size() && closed) return true;
    ::unlink(path.c_str());
    errno = done == bytes.size() ? EIO : writeErrno;
    return false;
}

}  // namespace

DesktopShare::DesktopShare(std::shared_ptr<Backend> backend, const Identity& identity, Options options)
    : backend_(std::move(backend)),
      prefix_(identity.appName.empty() ? "Screenshot" : identity.appName),
      options_(std::move(options)) {}

void DesktopShare::RequestStoragePermission(std::function<void(Permission)> answer) {
    if (answer) answer(Permission::Granted);
}

std::string DesktopShare::Home() const { return options_.home.empty() ? Env("HOME") : options_.home; }

std::time_t DesktopShare::Now() const { return options_.now ? options_.now() : std::time(nullptr); }

std::string DesktopShare::PicturesFolder() const {
    const std::string home = Home();
    if (home.empty()) return "";
    std::string config = options_.home.empty() ? Env("XDG_CONFIG_HOME") : "";
    if (config.empty() || config.front() != '/') config = home + "/.config";
    std::string folder = UserDir(fs::path(config) / "user-dirs.dirs", "XDG_PICTURES_DIR", home);
    // A user-dirs entry that is the home folder itself means "no such folder".
    if (folder.empty() || (fs::path(folder) / "").lexically_normal() == (fs::path(home) / "").lexically_normal())
        folder = home + "/Pictures";
    return folder;
}

bool DesktopShare::ShareImage(const std::string& title, const std::string& message, const std::string& base64Png,
                              std::string& shown, std::string& error) {
    std::vector<uint8_t> png;
    if (!Base64Decode(base64Png, png) || png.size() < sizeof kPngSignature ||
        std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0) {
        error = "Could not save the picture: it is not a PNG image";
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A page has no Pictures folder: the browser downloads the picture under the same name.
    const std::string name = prefix_ + "-" + Stamp(Now()) + ".png";
    if (!sf_download_png(name.c_str(), png.data(), static_cast<int>(png.size()))) {
        error = "Could not save the picture: the browser refused the download";
        return false;
    }
    lastFile_ = name;
    Log::Line("Shared \"" + title + "\" as the download " + name);
    shown = "Downloaded " + name;
    (void)message;
    return true;
#endif
    const std::string folderText = PicturesFolder();
    if (folderText.empty()) {
        error = "Could not save the picture: there is no home folder to find Pictures in";
        return false;
    }
    const fs::path folder(folderText);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        error = fs::exists(folder) ? "Could not save the picture: " + folderText + " is not a folder"
                                   : "Could not make the folder " + folderText + " for the picture: " + ec.message();
        return false;
    }
    const std::string base = prefix_ + "-" + Stamp(Now());
    fs::path path;
    for (int n = 1;; ++n) {
        path = folder / (n == 1 ? base + ".png" : base + "-" + std::to_string(n) + ".png");
        if (WriteNew(path, png)) break;
        if (errno != EEXIST || n >= 1000) {
            error = "Could not save the picture in " + folderText + ": " + std::strerror(errno);
            return false;
        }
    }
    lastFile_ = path.string();
    // The clipboard is a convenience: the picture is saved either way.
    std::string clipError;
    if (!backend_ || !backend_->GetDesktop().SetClipboardText(message + "\n" + lastFile_, clipError))
        Log::Line("Could not put the shared message on the clipboard: " + (backend_ ? clipError : "no desktop"));
    Log::Line("Shared \"" + title + "\" as " + lastFile_);
    shown = "Saved to " + lastFile_;
    return true;
}

}  // namespace platform
