#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/log/Log.h"

namespace platform {

class Engine;
class ScriptCommands;

// What a command sees while it plays: the engine, the script's commands, the picture size for
// screenshots, where dump lines go and the log since the script started.
class ScriptContext {
public:
    ScriptContext(Engine& engine, const ScriptCommands& commands, glm::ivec2 screenshotSize)
        : engine_(engine), commands_(commands), screenshotSize_(screenshotSize) {}
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    Engine& GetEngine() const { return engine_; }
    const ScriptCommands& Commands() const { return commands_; }
    glm::ivec2 ScreenshotSize() const { return screenshotSize_; }
    void Print(const std::string& line) const { output_(line); }
    void SetOutput(std::function<void(const std::string&)> output) { output_ = std::move(output); }
    // Whether a log line equal to `text` came since the previous call (the first call: since the
    // script started).
    bool LoggedSinceLastCheck(const std::string& text);

private:
    Engine& engine_;
    const ScriptCommands& commands_;
    glm::ivec2 screenshotSize_;
    std::function<void(const std::string&)> output_;
    LogCapture log_;
    size_t logChecked_ = 0;
};

// One step of a playing command, called once before each frame until it is done.
enum class StepResult { Done, NextFrame, Failed };
using ScriptStep = std::function<StepResult(std::string& error)>;
// Starts a parsed command when its turn comes and returns its step.
using ScriptStart = std::function<ScriptStep(ScriptContext&)>;
// Where a pointer command acts; nullopt with `error` set when the target is not there.
using ScriptLocate = std::function<std::optional<glm::vec2>(std::string& error)>;

// A command line's arguments, checked by the command's parser. Each check notes the first reason
// it fails for; the parser then returns an empty start.
class ScriptArgs {
public:
    ScriptArgs(std::string name, std::vector<std::string> words, std::string rest)
        : name_(std::move(name)), words_(std::move(words)), rest_(std::move(rest)) {}

    const std::string& Name() const { return name_; }
    size_t Size() const { return words_.size(); }
    const std::string& operator[](size_t i) const { return words_[i]; }
    // Everything after the command's name, trimmed (a file name, a log line).
    const std::string& Rest() const { return rest_; }

    // "<name> takes N argument(s)" unless there are exactly `count`.
    bool Count(size_t count);
    // Argument `i` as a finite number from `min` to `max`: "<name> needs <what>, not "<arg>"", or
    // for a number out of range "<name> needs <what> from <min> to <max>, not "<arg>"". NaN, inf
    // and numbers too large to read are never taken, so no command can wait or loop for ever.
    bool Number(size_t i, double& out, const std::string& what, double min = -kLargestNumber,
                double max = kLargestNumber);
    bool WholeNumber(size_t i, long& out, const std::string& what, long min, long max);
    // The default range of a number argument: far beyond any screen, well inside a float.
    static constexpr double kLargestNumber = 1e6;
    // Argument `i` is one of `allowed`: "<reason>, not "<arg>"".
    bool OneOf(size_t i, std::initializer_list<const char*> allowed, const std::string& reason);
    // The rest of the line is not empty, else `reason`.
    bool HasRest(const std::string& reason);
    void Fail(const std::string& reason);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    std::string Word(size_t i) const;  // "" past the end
    template <class T>
    bool InRange(size_t i, T& out, const std::string& what, T min, T max);

    std::string name_;
    std::vector<std::string> words_;
    std::string rest_;
    std::string error_;
};

// Checks a command's arguments and returns how to start it (empty after a failed check).
using ScriptParser = std::function<ScriptStart(ScriptArgs&)>;

// The commands scripts may use, by name, and the fields every `dump` line carries. The engine
// registers its own (RegisterEngineCommands); a game adds its commands and fields next to them.
class ScriptCommands {
public:
    struct Entry {
        ScriptParser parse;
        bool wholeLine = false;  // '#' belongs to the text instead of starting a comment
    };

    // False, keeping the first, when the name is taken.
    bool Add(const std::string& name, ScriptParser parse, bool wholeLine = false);
    const Entry* Find(const std::string& name) const;

    // Helpers that bring a named button into view when `click` finds it hidden or off the screen
    // (a card scrolled away in a list). Each answers whether it is working on it; `click` then
    // tries again the next frame, for at most kRevealFrames frames.
    using ButtonReveal = std::function<bool(Engine&, const std::string& name)>;
    static constexpr int kRevealFrames = 120;
    void AddButtonReveal(ButtonReveal reveal);
    bool RevealButton(Engine& engine, const std::string& name) const;

    // Fields added to every dump line, in the order added (a later one may overwrite an earlier).
    void AddDumpFields(std::function<void(Engine&, nlohmann::json&)> fields);
    void WriteDumpFields(Engine& engine, nlohmann::json& dump) const;

private:
    std::map<std::string, Entry> entries_;
    std::vector<std::function<void(Engine&, nlohmann::json&)>> dumpFields_;
    std::vector<ButtonReveal> reveals_;
};

// Steps the pointer commands share. Press at the located point, a frame, release, a frame:
ScriptStep PressAndRelease(ScriptContext& context, ScriptLocate where);
// Press at `from`, move in even steps over 0.3 s of game time to `to`, release there, a frame.
// Both are located before anything is pressed.
ScriptStep DragBetween(ScriptContext& context, ScriptLocate from, ScriptLocate to);

}  // namespace platform
