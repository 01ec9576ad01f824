/*
 * Starts the opener as a child process and blocks the caller for up to about 300 ms, polling for
 * its end. An opener that ends in that time decides the answer by its exit status. One still
 * running counts as success, and its pid waits in running_ for a later Open or the destructor to
 * collect it.
 */
#include "platform/backend/sdl/XdgUrlOpener.h"

// Desktop Linux only; elsewhere SDL opens addresses.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace platform {

namespace {

constexpr auto kPollStep = std::chrono::milliseconds(10);

}  // namespace

XdgUrlOpener::XdgUrlOpener(std::string program) : program_(std::move(program)) {}

XdgUrlOpener::~XdgUrlOpener() { ReapFinished(); }

void XdgUrlOpener::ReapFinished() {
    // waitpid gives 0 while the child still runs. A collected child gives its pid and a failed
    // wait gives -1, and both leave the list.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgUrlOpener::Open(const std::string& address, std::string& error) {
    ReapFinished();
    // A leading '-' would reach the opener as one of its options.
    if (address.empty() || address.front() == '-') {
        error = "\"" + address + "\" is not an address to open";
        return false;
    }
    // argv takes pointers to writable characters, so both strings are copied into buffers that
    // outlive the spawn call.
    std::vector<char> program(program_.begin(), program_.end());
    program.push_back('\0');
    std::vector<char> url(address.begin(), address.end());
    url.push_back('\0');
    char* argv[] = {program.data(), url.data(), nullptr};
    pid_t pid = 0;
    if (const int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ); failed != 0) {
        error = "could not start " + program_ + ": " + std::strerror(failed);
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWatchMilliseconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal has no exit status, so the message below shows -1 for it.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            // posix_spawnp reports a program it cannot run as an exit status of 127.
            error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                        ? program_ + " is not installed"
                        : "no browser could be started (" + program_ + " ended with status " +
                              std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
            return false;
        }
        if (done < 0 && errno != EINTR) return true;  // not ours to watch any more
        std::this_thread::sleep_for(kPollStep);
    }
    // Without this entry nothing would collect the child's exit status later.
    running_.push_back(pid);
    return true;
}

}  // namespace platform

#endif
