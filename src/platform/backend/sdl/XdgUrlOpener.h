#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Opens web addresses with the desktop's opener (xdg-open), watching it long enough to tell when
// no browser could start: SDL's own opener leaves it running unwatched and always answers yes.
// An opener still running after kWatchMilliseconds is taken to have started a browser (it often
// stays until the browser closes); it is reaped once it ends, on a later call or when this goes.
// The address goes to the opener as one argument, never through a shell.
class XdgUrlOpener {
public:
    static constexpr int kWatchMilliseconds = 300;

    explicit XdgUrlOpener(std::string program = "xdg-open");
    ~XdgUrlOpener();
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

    bool Open(const std::string& address, std::string& error);

private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace platform
