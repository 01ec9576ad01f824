#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built storyframes program with these arguments; a command line that starts with
// "env " is run as it is.
inline RunResult RunGame(const std::string& arguments) {
    RunResult run;
    const bool whole = arguments.rfind("env ", 0) == 0;
    const std::string command = (whole ? arguments : std::string(SF_BINARY) + " " + arguments) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
