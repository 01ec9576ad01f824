/*
 * Works out two folders, one for saved data and one for cache files, each from an ordered list of
 * sources. ResolveDataDir takes its choice from PickFolder, makes it absolute and creates it,
 * logging a line on failure. ResolveCacheDir only computes a path and fails silently. Both return
 * an empty string when there is no folder to use.
 */
#include "platform/storage/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/system/Desktop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where the folder choice came from, for the log line when it cannot be used.
struct Choice {
    std::string path;
    std::string source;
};

bool PickFolder(const std::string& commandLineDir, const Identity& identity, Desktop& desktop, Choice& choice) {
    if (!commandLineDir.empty()) {
        choice = {commandLineDir, "the command line"};
        return true;
    }
    if (!identity.dataDirEnv.empty()) {
        // A variable that is set but empty counts as unset, and the choice moves on to the
        // per-user folder.
        if (const char* env = std::getenv(identity.dataDirEnv.c_str()); env != nullptr && *env != '\0') {
            choice = {env, "the environment variable " + identity.dataDirEnv};
            return true;
        }
    }
    if (identity.appName.empty()) {
        Log::Line("The program has no name to keep saved data under; settings will not be saved this run");
        return false;
    }
    std::string error;
    const std::string pref = desktop.UserDataFolder(identity.maker, identity.appName, error);
    if (pref.empty()) {
        Log::Line("Could not find a folder for saved data (" + error + "); settings will not be saved this run");
        return false;
    }
    choice = {pref, "the system's per-user folder"};
    return true;
}

}  // namespace

std::string ResolveDataDir(const std::string& commandLineDir, const Identity& identity, Desktop& desktop) {
    Choice choice;
    // PickFolder has already logged the reason, so nothing is added here.
    if (!PickFolder(commandLineDir, identity, desktop, choice)) return {};

    // Absolute, so a later change of working folder cannot move the player's data.
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(choice.path), ec).lexically_normal();
    if (!ec) fs::create_directories(folder, ec);
    // is_directory answers false both for something that is not a folder and for a check that
    // failed; the last test keeps the system's own error in the second case.
    if (!ec && !fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    // A choice that cannot be used ends the search: the next source is not tried, and the log line
    // names the one that failed.
    if (ec) {
        Log::Line("Could not use the data folder " + choice.path + " from " + choice.source + " (" + ec.message() +
                  "); settings will not be saved this run");
        return {};
    }
    // Normalizing keeps a trailing slash, so "/data/saves/" is trimmed to "/data/saves". The size
    // test leaves the root "/" whole.
    std::string result = folder.string();
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

std::string ResolveCacheDir(const std::string& commandLineDir, const std::string& envName, const std::string& folderName) {
    auto variable = [](const std::string& name) -> std::string {
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        return value == nullptr ? std::string() : std::string(value);
    };
    fs::path folder;
    if (!commandLineDir.empty()) {
        folder = commandLineDir;
    } else if (const std::string own = variable(envName); !own.empty()) {
        folder = own;
    } else if (const std::string xdg = variable("XDG_CACHE_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        folder = fs::path(xdg) / folderName;
    } else if (const std::string home = variable("HOME"); !home.empty()) {
        // Also reached when XDG_CACHE_HOME is relative. With HOME "/home/p" and folder name "game"
        // this gives "/home/p/.cache/game".
        folder = fs::path(home) / ".cache" / folderName;
    } else {
        return {};
    }
    std::error_code ec;
    folder = fs::absolute(folder, ec).lexically_normal();
    if (ec) return {};
    std::string result = folder.string();
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

}  // namespace platform
