#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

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

}  // namespace testsupport
