#include "platform/automation/ScriptRunner.h"

#include <iostream>
#include <sstream>

#include "platform/Engine.h"

namespace platform {

namespace {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool ScriptRunner::Parse(const ScriptCommands& known, const std::string& text, const std::string& fileName,
                         std::vector<Command>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    const auto fail = [&](const std::string& reason) {
        error = fileName + ":" + std::to_string(line) + ": " + reason;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line;
        std::string content = Trim(raw);
        if (content.empty() || content[0] == '#') continue;
        Command c;
        c.line = line;
        const size_t space = content.find_first_of(" \t");
        c.name = content.substr(0, space);
        const ScriptCommands::Entry* entry = known.Find(c.name);
        if (entry == nullptr) return fail("unknown command \"" + c.name + "\"");
        c.rest = space == std::string::npos ? "" : Trim(content.substr(space));
        if (!entry->wholeLine) {
            const size_t hash = c.rest.find('#');
            if (hash != std::string::npos) c.rest = Trim(c.rest.substr(0, hash));
        }
        std::istringstream words(c.rest);
        for (std::string w; words >> w;) c.args.push_back(w);
        ScriptArgs args(c.name, c.args, c.rest);
        c.start = entry->parse(args);
        if (args.Failed() || !c.start) return fail(args.Failed() ? args.Error() : c.name + " could not be read");
        out.push_back(std::move(c));
    }
    return true;
}

ScriptRunner::ScriptRunner(Engine& engine, const ScriptCommands& known, std::vector<Command> commands,
                           std::string fileName, glm::ivec2 screenshotSize)
    : engine_(engine), context_(engine, known, screenshotSize), commands_(std::move(commands)),
      fileName_(std::move(fileName)) {
    context_.SetOutput([](const std::string& line) { std::cout << line << std::endl; });
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Fail(const Command& command, const std::string& reason) {
    error_ = fileName_ + ":" + std::to_string(command.line) + ": " + reason;
    finished_ = true;
}

void ScriptRunner::BeforeFrame() {
    while (!finished_) {
        if (!current_) {
            if (next_ >= commands_.size()) {
                finished_ = true;
                return;
            }
            currentCommand_ = &commands_[next_++];
            current_ = currentCommand_->start(context_);
        }
        std::string reason;
        const StepResult r = current_(reason);
        if (r == StepResult::Failed) {
            Fail(*currentCommand_, reason);
            return;
        }
        if (r == StepResult::NextFrame) return;
        current_ = nullptr;
        if (engine_.QuitRequested()) finished_ = true;
    }
}

}  // namespace platform
