#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// A fresh, empty folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    explicit TempDir(const std::string& label = "test") {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::absolute(std::filesystem::temp_directory_path()).lexically_normal();
        do {
            path_ = base / ("storyframes-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A file's bytes as they are on disk ("" when it cannot be read).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of what a folder holds, sorted.
inline std::set<std::string> FileNames(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// The files of a folder whose names start with `prefix` (the kept copies of a broken file), sorted.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& name : FileNames(dir))
        if (name.rfind(prefix, 0) == 0) found.push_back(dir / name);
    return found;
}

inline bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace testsupport
