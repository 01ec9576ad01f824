#include "platform/storage/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/system/Desktop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOrganization = "Kestrova";
constexpr const char* kApplication = "StoryFrames";

// Where the folder choice came from, for the log line when it cannot be used.
struct Choice {
    std::string path;
    std::string source;
};

bool PickFolder(const std::string& commandLineDir, Desktop& desktop, Choice& choice) {
    if (!commandLineDir.empty()) {
        choice = {commandLineDir, "the command line"};
        return true;
    }
    if (const char* env = std::getenv(kDataDirEnv); env != nullptr && *env != '\0') {
        choice = {env, std::string("the environment variable ") + kDataDirEnv};
        return true;
    }
    std::string error;
    const std::string pref = desktop.UserDataFolder(kOrganization, kApplication, error);
    if (pref.empty()) {
        Log::Line("Could not find a folder for saved data (" + error + "); settings will not be saved this run");
        return false;
    }
    choice = {pref, "the system's per-user folder"};
    return true;
}

}  // namespace

std::string ResolveDataDir(const std::string& commandLineDir, Desktop& desktop) {
    Choice choice;
    if (!PickFolder(commandLineDir, desktop, choice)) return {};

    // Absolute, so a later change of working folder cannot move the player's data.
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(choice.path), ec).lexically_normal();
    if (!ec) fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        Log::Line("Could not use the data folder " + choice.path + " from " + choice.source + " (" + ec.message() +
                  "); settings will not be saved this run");
        return {};
    }
    std::string result = folder.string();
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

}  // namespace platform
