#include "platform/automation/EngineCommands.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/automation/ButtonLocator.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

namespace {

// A step that does its work at once and lets the next command run in the same frame.
ScriptStart Immediately(std::function<StepResult(ScriptContext&, std::string& error)> act) {
    return [act = std::move(act)](ScriptContext& context) -> ScriptStep {
        return [&context, act](std::string& error) { return act(context, error); };
    };
}

// The longest a script may wait in one command: an hour of game time, or a million frames
// (over four hours at 60 frames a second). Anything longer is a typo, and a headless run would
// spin through it for a very long time.
constexpr double kLongestWait = 3600.0;
constexpr long kMostFrames = 1'000'000;

ScriptStart ParseWait(ScriptArgs& args) {
    double seconds = 0;
    if (!args.Count(1) || !args.Number(0, seconds, "a number of seconds", 0.0, kLongestWait)) return {};
    return [seconds](ScriptContext& context) -> ScriptStep {
        Time& time = context.GetEngine().GetTime();
        const double end = time.TimeSinceStart() + seconds;
        return [&time, end](std::string&) {
            return time.TimeSinceStart() + Time::kEpsilon >= end ? StepResult::Done : StepResult::NextFrame;
        };
    };
}

ScriptStart ParseFrames(ScriptArgs& args) {
    long frames = 0;
    if (!args.Count(1) || !args.WholeNumber(0, frames, "a whole number", 0, kMostFrames)) return {};
    return [frames](ScriptContext&) -> ScriptStep {
        auto left = std::make_shared<long>(frames);
        return [left](std::string&) { return (*left)-- > 0 ? StepResult::NextFrame : StepResult::Done; };
    };
}

// press, move and release: the primary pointer at X Y.
ScriptParser PointerAt(void (Input::*inject)(const glm::vec2&)) {
    return [inject](ScriptArgs& args) -> ScriptStart {
        double x = 0, y = 0;
        if (!args.Count(2) || !args.Number(0, x, "two numbers") || !args.Number(1, y, "two numbers")) return {};
        const glm::vec2 at(static_cast<float>(x), static_cast<float>(y));
        return Immediately([inject, at](ScriptContext& context, std::string&) {
            (context.GetEngine().GetInput().*inject)(at);
            return StepResult::Done;
        });
    };
}

ScriptStart ParseClick(ScriptArgs& args) {
    if (!args.Count(1)) return {};
    const std::string name = args[0];
    return [name](ScriptContext& context) -> ScriptStep {
        Engine& engine = context.GetEngine();
        auto frames = std::make_shared<int>(0);
        auto press = std::make_shared<ScriptStep>();
        return [&context, &engine, name, frames, press](std::string& error) -> StepResult {
            if (*press) return (*press)(error);
            const std::optional<glm::vec2> centre = FindButtonCenter(engine, name);
            const bool reachable = centre && OnScreen(engine, *centre);
            // A button hidden or scrolled away is brought into view first, when something can.
            if (!reachable && *frames < ScriptCommands::kRevealFrames && context.Commands().RevealButton(engine, name)) {
                ++*frames;
                return StepResult::NextFrame;
            }
            if (!centre) {
                error = "no active button named \"" + name + "\"";
                return StepResult::Failed;
            }
            *press = PressAndRelease(context, [at = *centre](std::string&) { return std::optional<glm::vec2>(at); });
            return (*press)(error);
        };
    };
}

// swipe NAME DX DY: a drag across the UI element NAME, from its centre by (DX, DY) pixels.
ScriptStart ParseSwipe(ScriptArgs& args) {
    double dx = 0, dy = 0;
    if (!args.Count(3) || !args.Number(1, dx, "two numbers of pixels") || !args.Number(2, dy, "two numbers of pixels"))
        return {};
    const std::string name = args[0];
    const glm::vec2 by(static_cast<float>(dx), static_cast<float>(dy));
    return [name, by](ScriptContext& context) {
        Engine& engine = context.GetEngine();
        auto centre = [&engine, name](std::string& error) {
            std::optional<glm::vec2> at = FindElementCenter(engine, name);
            if (!at) error = "no active element named \"" + name + "\"";
            return at;
        };
        return DragBetween(context, centre, [centre, by](std::string& error) {
            std::optional<glm::vec2> at = centre(error);
            if (at) *at += by;
            return at;
        });
    };
}

// key NAME: the rest of the line is the key's name, so "key Left Shift" works (spaces between
// its words count as one).
ScriptStart ParseKey(ScriptArgs& args) {
    if (!args.HasRest("key needs the name of a key")) return {};
    std::string key;
    for (size_t i = 0; i < args.Size(); ++i) key += (i == 0 ? "" : " ") + args[i];
    return Immediately([key](ScriptContext& context, std::string&) {
        context.GetEngine().GetInput().InjectKeyDown(key);
        return StepResult::Done;
    });
}

ScriptStart ParseScreenshot(ScriptArgs& args) {
    if (!args.HasRest("screenshot needs a file name")) return {};
    const std::string file = args.Rest();
    return Immediately([file](ScriptContext& context, std::string& error) {
        Renderer& renderer = context.GetEngine().GetRenderer();
        std::string why;
        if (renderer.SavePng(renderer.BuildFrame(), context.ScreenshotSize(), file, why)) return StepResult::Done;
        error = "could not write the screenshot " + file + ": " + why;
        return StepResult::Failed;
    });
}

ScriptStart ParseDump(ScriptArgs& args) {
    if (!args.Count(0)) return {};
    return Immediately([](ScriptContext& context, std::string&) {
        nlohmann::json dump = nlohmann::json::object();
        context.Commands().WriteDumpFields(context.GetEngine(), dump);
        context.Print(dump.dump());
        return StepResult::Done;
    });
}

ScriptStart ParseExpectLog(ScriptArgs& args) {
    if (!args.HasRest("expect-log needs the text of a log line")) return {};
    const std::string text = args.Rest();
    return Immediately([text](ScriptContext& context, std::string& error) {
        if (context.LoggedSinceLastCheck(text)) return StepResult::Done;
        error = "expected the log line \"" + text + "\"";
        return StepResult::Failed;
    });
}

ScriptStart ParseQuit(ScriptArgs& args) {
    if (!args.Count(0)) return {};
    return Immediately([](ScriptContext& context, std::string&) {
        context.GetEngine().Quit();
        return StepResult::Done;
    });
}

}  // namespace

void RegisterEngineCommands(ScriptCommands& commands) {
    commands.Add("wait", ParseWait);
    commands.Add("frames", ParseFrames);
    commands.Add("press", PointerAt(&Input::InjectPointerDown));
    commands.Add("move", PointerAt(&Input::InjectPointerMove));
    commands.Add("release", PointerAt(&Input::InjectPointerUp));
    commands.Add("click", ParseClick);
    commands.Add("swipe", ParseSwipe);
    commands.Add("key", ParseKey);
    commands.Add("screenshot", ParseScreenshot);
    commands.Add("dump", ParseDump);
    // A log line may contain '#'.
    commands.Add("expect-log", ParseExpectLog, true);
    commands.Add("quit", ParseQuit);
    commands.AddDumpFields([](Engine& engine, nlohmann::json& dump) {
        dump["frame"] = engine.GetTime().FrameCount();
        dump["time"] = engine.GetTime().TimeSinceStart();
        dump["settings"] = engine.GetSettings().ToJson();
        dump["sceneLoads"] = engine.SceneLoads();
        // What could be pressed now, for tools that explore the game (tools/monkey.py).
        nlohmann::json buttons = nlohmann::json::object();
        for (const auto& [name, centre] : ActiveButtons(engine))
            if (!buttons.contains(name)) buttons[name] = {std::lround(centre.x), std::lround(centre.y)};
        dump["buttons"] = std::move(buttons);
        // The button the pointer holds: whether it is over it (so shown pressed) and its look.
        const Ref<Button> pressed = engine.GetUi().PressedButton();
        dump["pressed"] = pressed ? nlohmann::json{{"name", pressed->Object().Name()},
                                                   {"held", pressed->Held()},
                                                   {"look", pressed->PressAmount()}}
                                  : nlohmann::json(nullptr);
    });
}

}  // namespace platform
