#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/log/Log.h"

namespace platform {

class Engine;

// Plays an automation script against a running engine, one command a line:
//   wait S | frames N | press X Y | move X Y | release X Y | click NAME | drag PIECE FRAME POINT |
//   tap FRAME POINT | key NAME | screenshot FILE | dump | expect-log TEXT | quit
// Positions are reference-screen pixels (1080x1920, origin top-left). `#` starts a comment.
// The runner is stepped before every frame and runs commands until one needs time to pass.
class ScriptRunner {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::string rest;  // everything after the command name, trimmed (expect-log, screenshot)
    };

    // Parses a script; false with "<file>:<line>: <reason>" in `error` for an unknown command or
    // bad arguments.
    static bool Parse(const std::string& text, const std::string& fileName, std::vector<Command>& out,
                      std::string& error);

    ScriptRunner(Engine& engine, std::vector<Command> commands, std::string fileName, glm::ivec2 screenshotSize);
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
    void SetOutput(std::function<void(const std::string&)> output) { output_ = std::move(output); }

private:
    enum class Result { Done, NeedFrame, Failed };
    using Task = std::function<Result(std::string& error)>;

    Task MakeTask(const Command& command);
    Task PressAndRelease(std::function<std::optional<glm::vec2>(std::string&)> locate);
    Task Drag(std::string piece, int frame, std::string point);
    void Fail(const Command& command, const std::string& reason);

    Engine& engine_;
    std::vector<Command> commands_;
    std::string fileName_;
    glm::ivec2 screenshotSize_;
    size_t next_ = 0;
    Task current_;
    const Command* currentCommand_ = nullptr;
    bool finished_ = false;
    std::string error_;
    LogCapture log_;
    size_t logChecked_ = 0;
    std::function<void(const std::string&)> output_;
};

}  // namespace platform
