#include "platform/automation/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/automation/ButtonLocator.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"

namespace platform {

namespace {

constexpr double kDragSeconds = 0.3;

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseInt(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Checks a command's arguments; returns "" or the reason it is wrong.
std::string Validate(const ScriptRunner::Command& c) {
    const auto count = [&](size_t n) -> std::string {
        return c.args.size() == n ? "" : c.name + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    };
    double d = 0;
    long l = 0;
    if (c.name == "wait") {
        if (auto e = count(1); !e.empty()) return e;
        if (!ParseNumber(c.args[0], d) || d < 0) return "wait needs a number of seconds, not \"" + c.args[0] + "\"";
    } else if (c.name == "frames") {
        if (auto e = count(1); !e.empty()) return e;
        if (!ParseInt(c.args[0], l) || l < 0) return "frames needs a whole number, not \"" + c.args[0] + "\"";
    } else if (c.name == "press" || c.name == "move" || c.name == "release") {
        if (auto e = count(2); !e.empty()) return e;
        for (const auto& a : c.args)
            if (!ParseNumber(a, d)) return c.name + " needs two numbers, not \"" + a + "\"";
    } else if (c.name == "click" || c.name == "key") {
        if (auto e = count(1); !e.empty()) return e;
    } else if (c.name == "drag" || c.name == "tap") {
        const size_t n = c.name == "drag" ? 3 : 2;
        if (auto e = count(n); !e.empty()) return e;
        const std::string& frame = c.args[n - 2];
        const std::string& point = c.args[n - 1];
        if (frame != "1" && frame != "2") return "the story frame must be 1 or 2, not \"" + frame + "\"";
        if (point != "1" && point != "2" && point != "3") return "the drop point must be 1, 2 or 3, not \"" + point + "\"";
    } else if (c.name == "screenshot") {
        if (c.rest.empty()) return "screenshot needs a file name";
    } else if (c.name == "expect-log") {
        if (c.rest.empty()) return "expect-log needs the text of a log line";
    } else if (c.name == "dump" || c.name == "quit") {
        if (auto e = count(0); !e.empty()) return e;
    } else {
        return "unknown command \"" + c.name + "\"";
    }
    return "";
}

}  // namespace

bool ScriptRunner::Parse(const std::string& text, const std::string& fileName, std::vector<Command>& out,
                         std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        std::string content = Trim(raw);
        if (content.empty() || content[0] == '#') continue;
        Command c;
        c.line = line;
        const size_t space = content.find_first_of(" \t");
        c.name = content.substr(0, space);
        c.rest = space == std::string::npos ? "" : Trim(content.substr(space));
        // Only expect-log keeps its text whole: a log line may contain '#'.
        if (c.name != "expect-log") {
            const size_t hash = c.rest.find('#');
            if (hash != std::string::npos) c.rest = Trim(c.rest.substr(0, hash));
        }
        std::istringstream words(c.rest);
        for (std::string w; words >> w;) c.args.push_back(w);
        if (std::string reason = Validate(c); !reason.empty()) {
            error = fileName + ":" + std::to_string(line) + ": " + reason;
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

ScriptRunner::ScriptRunner(Engine& engine, std::vector<Command> commands, std::string fileName,
                           glm::ivec2 screenshotSize)
    : engine_(engine), commands_(std::move(commands)), fileName_(std::move(fileName)), screenshotSize_(screenshotSize),
      output_([](const std::string& line) { std::cout << line << std::endl; }) {}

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
            current_ = MakeTask(*currentCommand_);
        }
        std::string reason;
        const Result r = current_(reason);
        if (r == Result::Failed) {
            Fail(*currentCommand_, reason);
            return;
        }
        if (r == Result::NeedFrame) return;
        current_ = nullptr;
        if (engine_.QuitRequested()) finished_ = true;
    }
}

ScriptRunner::Task ScriptRunner::PressAndRelease(std::function<std::optional<glm::vec2>(std::string&)> locate) {
    auto state = std::make_shared<int>(0);
    auto where = std::make_shared<glm::vec2>();
    return [this, state, where, locate = std::move(locate)](std::string& error) -> Result {
        switch ((*state)++) {
            case 0: {
                std::optional<glm::vec2> p = locate(error);
                if (!p) return Result::Failed;
                *where = *p;
                engine_.GetInput().InjectPointerDown(*where);
                return Result::NeedFrame;
            }
            case 1:
                engine_.GetInput().InjectPointerUp(*where);
                return Result::NeedFrame;
            default:
                return Result::Done;
        }
    };
}

ScriptRunner::Task ScriptRunner::Drag(std::string piece, int frame, std::string point) {
    struct State {
        int step = 0;
        int steps = 1;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
    };
    auto s = std::make_shared<State>();
    return [this, s, piece, frame, point](std::string& error) -> Result {
        Input& input = engine_.GetInput();
        if (s->step == 0) {
            const AutomationHooks& hooks = engine_.Automation();
            if (!hooks.pieceOnScreen || !hooks.dropPointOnScreen) {
                error = "no level is running";
                return Result::Failed;
            }
            std::optional<glm::vec2> from = hooks.pieceOnScreen(piece);
            if (!from) {
                error = "the tray has no piece \"" + piece + "\"";
                return Result::Failed;
            }
            std::optional<glm::vec2> to = hooks.dropPointOnScreen(frame, point);
            if (!to) {
                error = "story frame " + std::to_string(frame) + " has no drop point \"" + point + "\"";
                return Result::Failed;
            }
            s->from = *from;
            s->to = *to;
            const double step = engine_.GetOptions().realClock ? 1.0 / 60.0 : engine_.GetOptions().frameStep;
            s->steps = std::max(1, static_cast<int>(std::ceil(kDragSeconds / step - 1e-6)));
            input.InjectPointerDown(s->from);
            s->step = 1;
            return Result::NeedFrame;
        }
        if (s->step <= s->steps) {
            const float u = static_cast<float>(s->step) / static_cast<float>(s->steps);
            input.InjectPointerMove(s->from + (s->to - s->from) * u);
            ++s->step;
            return Result::NeedFrame;
        }
        if (s->step == s->steps + 1) {
            input.InjectPointerUp(s->to);
            ++s->step;
            return Result::NeedFrame;
        }
        return Result::Done;
    };
}

ScriptRunner::Task ScriptRunner::MakeTask(const Command& c) {
    Input& input = engine_.GetInput();
    const auto number = [&](size_t i) {
        double d = 0;
        ParseNumber(c.args[i], d);
        return d;
    };
    const auto point = [&] { return glm::vec2(static_cast<float>(number(0)), static_cast<float>(number(1))); };

    if (c.name == "wait") {
        const double end = engine_.GetTime().TimeSinceStart() + number(0);
        return [this, end](std::string&) {
            return engine_.GetTime().TimeSinceStart() + Time::kEpsilon >= end ? Result::Done : Result::NeedFrame;
        };
    }
    if (c.name == "frames") {
        auto left = std::make_shared<long>(0);
        ParseInt(c.args[0], *left);
        return [left](std::string&) { return (*left)-- > 0 ? Result::NeedFrame : Result::Done; };
    }
    if (c.name == "press" || c.name == "move" || c.name == "release") {
        const glm::vec2 p = point();
        const std::string name = c.name;
        return [&input, p, name](std::string&) {
            if (name == "press") input.InjectPointerDown(p);
            else if (name == "move") input.InjectPointerMove(p);
            else input.InjectPointerUp(p);
            return Result::Done;
        };
    }
    if (c.name == "key") {
        const std::string key = c.args[0];
        return [&input, key](std::string&) {
            input.InjectKeyDown(key);
            return Result::Done;
        };
    }
    if (c.name == "click") {
        const std::string name = c.args[0];
        return PressAndRelease([this, name](std::string& error) -> std::optional<glm::vec2> {
            std::optional<glm::vec2> centre = FindButtonCenter(engine_, name);
            if (!centre) error = "no active button named \"" + name + "\"";
            return centre;
        });
    }
    if (c.name == "tap") {
        const int frame = c.args[0] == "1" ? 1 : 2;
        const std::string p = c.args[1];
        return PressAndRelease([this, frame, p](std::string& error) -> std::optional<glm::vec2> {
            const AutomationHooks& hooks = engine_.Automation();
            if (!hooks.dropPointOnScreen) {
                error = "no level is running";
                return std::nullopt;
            }
            std::optional<glm::vec2> where = hooks.dropPointOnScreen(frame, p);
            if (!where) error = "story frame " + std::to_string(frame) + " has no drop point \"" + p + "\"";
            return where;
        });
    }
    if (c.name == "drag") return Drag(c.args[0], c.args[1] == "1" ? 1 : 2, c.args[2]);
    if (c.name == "screenshot") {
        const std::string file = c.rest;
        return [this, file](std::string& error) {
            Renderer& renderer = engine_.GetRenderer();
            if (!renderer.SavePng(renderer.BuildFrame(), screenshotSize_, file)) {
                error = "could not write the screenshot " + file;
                return Result::Failed;
            }
            return Result::Done;
        };
    }
    if (c.name == "dump") {
        return [this](std::string&) {
            nlohmann::json dump;
            dump["frame"] = engine_.GetTime().FrameCount();
            dump["time"] = engine_.GetTime().TimeSinceStart();
            dump["page"] = "";
            dump["settings"] = engine_.GetSettings().ToJson();
            dump["sceneLoads"] = engine_.SceneLoads();
            if (engine_.Automation().dumpState) engine_.Automation().dumpState(dump);
            output_(dump.dump());
            return Result::Done;
        };
    }
    if (c.name == "expect-log") {
        const std::string text = c.rest;
        return [this, text](std::string& error) {
            const auto& entries = log_.Entries();
            bool found = false;
            for (size_t i = logChecked_; i < entries.size(); ++i)
                if (entries[i].text == text) found = true;
            logChecked_ = entries.size();
            if (found) return Result::Done;
            error = "expected the log line \"" + text + "\"";
            return Result::Failed;
        };
    }
    // quit
    return [this](std::string&) {
        engine_.Quit();
        return Result::Done;
    };
}

}  // namespace platform
