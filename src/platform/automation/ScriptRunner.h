#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/automation/ScriptCommands.h"

namespace platform {

class Engine;

// Plays an automation script against a running engine, one command a line, from the commands a
// ScriptCommands holds (docs/automation.md lists the program's). Positions are reference-screen
// pixels (1080x1920, origin top-left). `#` starts a comment. The runner is stepped before every
// frame and runs commands until one needs time to pass.
class ScriptRunner {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::string rest;  // everything after the command name, trimmed
        ScriptStart start;
    };

    // Parses a script; false with "<file>:<line>: <reason>" in `error` for an unknown command or
    // bad arguments.
    static bool Parse(const ScriptCommands& known, const std::string& text, const std::string& fileName,
                      std::vector<Command>& out, std::string& error);

    // The largest script read; a longer one is refused rather than read into memory.
    static constexpr size_t kMaxScriptBytes = 1 << 20;
    // Reads a script file whole. Only a regular file of at most kMaxScriptBytes is read (a
    // directory, a FIFO or a device such as /dev/zero is refused before anything is read);
    // false with one line in `error` naming the file otherwise.
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);

    // `known` must outlive the runner.
    ScriptRunner(Engine& engine, const ScriptCommands& known, std::vector<Command> commands, std::string fileName,
                 glm::ivec2 screenshotSize);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs due commands; call once before each frame.
    void BeforeFrame();
    bool Finished() const { return finished_; }
    bool Failed() const { return !error_.empty(); }
    // "<file>:<line>: <reason>" for the command that failed.
    const std::string& Error() const { return error_; }
    // Where `dump` lines go (stdout unless replaced).
    void SetOutput(std::function<void(const std::string&)> output) { context_.SetOutput(std::move(output)); }

private:
    void Fail(const Command& command, const std::string& reason);

    Engine& engine_;
    ScriptContext context_;
    std::vector<Command> commands_;
    std::string fileName_;
    size_t next_ = 0;
    ScriptStep current_;
    const Command* currentCommand_ = nullptr;
    bool finished_ = false;
    std::string error_;
};

}  // namespace platform
