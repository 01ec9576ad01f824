/*
 * Reads a script file, turns its lines into commands and plays them frame by frame. The text from
 * ReadFile goes to Parse, whose command list is then handed to the constructor. Arguments are
 * checked during parsing, while a command's start function runs only when its turn comes in
 * BeforeFrame. Playing keeps at most one current step, and a failure or a quit request ends it.
 */
#include "platform/automation/ScriptRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string_view>

#include "platform/Engine.h"
#include "platform/log/Printable.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Dropping "\r" lets scripts with Windows line ends parse. For "  wait 1\r" b is 2 and e is 7,
// which leaves the six characters "wait 1".
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

// Once the file is open, failures are noted in `ok` instead of returning at once, so that the
// descriptor is closed on each path.
bool ScriptRunner::ReadFile(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    const std::string shown = Printable(path);
    // Non-blocking, so that opening a FIFO nobody writes to does not wait; the type is checked
    // before a single byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot read the script " + shown + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        error = "Cannot read the script " + shown + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "Cannot read the script " + shown + ": it is " + KindOf(info.st_mode) + ", not a file";
        ok = false;
    }
    // Read one byte past the limit, so that a file growing while it is read is caught as well.
    char buffer[1 << 16];
    // A file of exactly the limit gets one more pass, which reads 0 bytes and ends the loop
    // normally; a single extra byte makes the text too long and stops the reading.
    while (ok && text.size() <= kMaxScriptBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "Cannot read the script " + shown + ": " + std::strerror(errno);
            ok = false;
        } else if (got == 0) {
            break;
        } else {
            text.append(buffer, static_cast<size_t>(got));
        }
    }
    if (ok && text.size() > kMaxScriptBytes) {
        error = "Cannot read the script " + shown + ": it is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                " MB";
        ok = false;
    }
    ::close(fd);
    // A failed read leaves no partial script behind.
    if (!ok) text.clear();
    return ok;
}

// Stops at the first bad line. `out` then still holds the commands before it, so it is meant for
// use only when the result is true.
bool ScriptRunner::Parse(const ScriptCommands& known, const std::string& text, const std::string& fileName,
                         std::vector<Command>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    // Captures `line` by reference, so the message names the line being parsed when it is called.
    const auto fail = [&](const std::string& reason) {
        // A script may hold any bytes; the line shows them escaped.
        error = Printable(fileName + ":" + std::to_string(line) + ": " + reason);
        return false;
    };
    while (std::getline(in, raw)) {
        ++line;
        // Some editors start a UTF-8 file with a byte order mark.
        if (line == 1 && raw.rfind(kByteOrderMark, 0) == 0) raw.erase(0, kByteOrderMark.size());
        std::string content = Trim(raw);
        if (content.empty() || content[0] == '#') continue;
        Command c;
        c.line = line;
        const size_t space = content.find_first_of(" \t");
        // With no space in the line, `space` is npos and the whole line is the name.
        c.name = content.substr(0, space);
        const ScriptCommands::Entry* entry = known.Find(c.name);
        if (entry == nullptr) return fail("unknown command \"" + c.name + "\"");
        c.rest = space == std::string::npos ? "" : Trim(content.substr(space));
        // "2 # pause" becomes "2", and a '#' inside a word cuts as well: "a#b" becomes "a".
        // Whole-line commands keep both texts as they are.
        if (!entry->wholeLine) {
            const size_t hash = c.rest.find('#');
            if (hash != std::string::npos) c.rest = Trim(c.rest.substr(0, hash));
        }
        std::istringstream words(c.rest);
        for (std::string w; words >> w;) c.args.push_back(w);
        ScriptArgs args(c.name, c.args, c.rest);
        c.start = entry->parse(args);
        // An empty start is refused even when the parser gave no reason, since playing would call
        // it.
        if (args.Failed() || !c.start) return fail(args.Failed() ? args.Error() : c.name + " could not be read");
        out.push_back(std::move(c));
    }
    return true;
}

ScriptRunner::ScriptRunner(Engine& engine, const ScriptCommands& known, std::vector<Command> commands,
                           std::string fileName, glm::ivec2 screenshotSize)
    : engine_(engine), context_(engine, known, screenshotSize), commands_(std::move(commands)),
      fileName_(std::move(fileName)) {
    // Print calls the output without checking it, and an empty std::function throws, so one is set
    // from the start. std::endl flushes each line as it is written.
    context_.SetOutput([](const std::string& line) { std::cout << line << std::endl; });
}

ScriptRunner::~ScriptRunner() = default;

// The file and line prefix keeps error_ from being empty, which is what Failed() tests.
void ScriptRunner::Fail(const Command& command, const std::string& reason) {
    error_ = Printable(fileName_ + ":" + std::to_string(command.line) + ": " + reason);
    finished_ = true;
}

// Resumes the step left from the previous frame, or starts the next command. Commands that finish
// at once follow each other within one call, until a step asks for a frame.
void ScriptRunner::BeforeFrame() {
    while (!finished_) {
        if (!current_) {
            if (next_ >= commands_.size()) {
                finished_ = true;
                return;
            }
            // Points into commands_, which must not change while the script plays.
            currentCommand_ = &commands_[next_++];
            current_ = currentCommand_->start(context_);
        }
        std::string reason;
        const StepResult r = current_(reason);
        if (r == StepResult::Failed) {
            Fail(*currentCommand_, reason);
            return;
        }
        // current_ is kept, so the next call goes on with the same step.
        if (r == StepResult::NextFrame) return;
        current_ = nullptr;
        // Checked only after a command is done: one in progress plays to its end, the rest are not
        // started, and no error is set.
        if (engine_.QuitRequested()) finished_ = true;
    }
}

}  // namespace platform
