// The script parser with the program's commands: any bytes either parse into commands that can all
// start, or are refused with one printable line that names the file and a line of it.
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "automation/GameCommands.h"
#include "platform/automation/EngineCommands.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/automation/ScriptRunner.h"

namespace fuzz {

namespace {

const platform::ScriptCommands& ProgramCommands() {
    static const platform::ScriptCommands commands = [] {
        platform::ScriptCommands known;
        platform::RegisterEngineCommands(known);
        game::RegisterGameCommands(known);
        return known;
    }();
    return commands;
}

bool PrintableLine(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

int Script(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::ScriptRunner::Command> commands;
    std::string error;
    if (platform::ScriptRunner::Parse(ProgramCommands(), text, "fuzz.txt", commands, error)) {
        Check(error.empty(), "a parsed script has no error");
        int previous = 0;
        for (const auto& command : commands) {
            Check(static_cast<bool>(command.start), "every parsed command can start");
            Check(command.line > previous, "commands keep the order of their lines");
            previous = command.line;
        }
    } else {
        Check(error.rfind("fuzz.txt:", 0) == 0, "the error names the file: " + error);
        Check(PrintableLine(error), "the error is one printable line");
    }
    return 0;
}

}  // namespace fuzz
