#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace testsupport {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

namespace detail {

inline RunResult RunCommand(const std::string& command) {
    RunResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The games the tests run keep their rasterized pictures beside the build, not in the user's cache.
inline std::string Command(const std::string& arguments) {
    const bool whole = arguments.rfind("env ", 0) == 0;
    const std::string cache = (std::filesystem::path(SF_BINARY).parent_path() / "test-picture-cache").string();
    return "STORYFRAMES_CACHE_DIR='" + cache + "' " + (whole ? arguments : std::string(SF_BINARY) + " " + arguments);
}

}  // namespace detail

// Runs the built storyframes program with these arguments; a command line that starts with
// "env " is run as it is.
inline RunResult RunGame(const std::string& arguments) { return detail::RunCommand(detail::Command(arguments) + " 2>&1"); }

struct SplitRunResult {
    int exitCode = -1;
    std::string output;  // stdout
    std::string errors;  // stderr
};

// RunGame with stdout and stderr kept apart; stderr goes through `errorsFile` on the way.
inline SplitRunResult RunGameSplit(const std::string& arguments, const std::string& errorsFile) {
    const RunResult run = detail::RunCommand(detail::Command(arguments) + " 2>" + errorsFile);
    SplitRunResult split{run.exitCode, run.output, {}};
    if (FILE* in = std::fopen(errorsFile.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), in) != nullptr) split.errors += buffer.data();
        std::fclose(in);
    }
    return split;
}

}  // namespace testsupport
