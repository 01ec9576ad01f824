#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>

namespace testsupport {

struct KilledWriter {
    int seen = 0;    // the writes the child reported finished before it was killed
    int status = 0;  // its wait status
};

// Forks a child that runs `writeForever(pipeFd)`, which must write one byte on the pipe after each
// finished write and never return; kills it with SIGKILL once `wanted` bytes came through (or the
// pipe closed) and reaps it.
inline KilledWriter KillWriterAfter(int wanted, const std::function<void(int pipeFd)>& writeForever) {
    KilledWriter result;
    int fds[2];
    if (::pipe(fds) != 0) return result;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (child == 0) {
        ::close(fds[0]);
        writeForever(fds[1]);
        ::_exit(4);
    }
    ::close(fds[1]);
    char buffer[32];
    while (result.seen < wanted) {
        ssize_t n = ::read(fds[0], buffer, static_cast<std::size_t>(wanted - result.seen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.seen += static_cast<int>(n);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
    ::close(fds[0]);
    return result;
}

}  // namespace testsupport
