/*
 * Checks script arguments, keeps the table of commands by name and builds the pointer steps that
 * last several frames. A command's parser calls the ScriptArgs checks, which share one error slot,
 * and the caller reads the outcome from there. The step builders return closures that hold their
 * progress in shared state and do one input action per call. They rely on a frame running after
 * each NextFrame, so that a press, its moves and its release fall in different frames.
 */
#include "platform/automation/ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

constexpr double kDragSeconds = 0.3;

// Kept apart because only OutOfRange makes the message name the allowed range.
enum class Reading { Fine, NotANumber, OutOfRange };

// Argument `i` read whole as a finite T within [min, max].
template <class T>
Reading ReadWithin(const std::vector<std::string>& words, size_t i, T& out, T min, T max) {
    if (i >= words.size()) return Reading::NotANumber;
    const std::string& text = words[i];
    const char* end = text.data() + text.size();
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An overflowing number counts as out of range only if it fills the whole word: "1e999" does,
    // "1e999x" is not a number.
    if (ec == std::errc::result_out_of_range && ptr == end) return Reading::OutOfRange;
    // Leftover characters are refused, so "12abc" does not pass as 12.
    if (ec != std::errc() || ptr != end) return Reading::NotANumber;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN fails every comparison, so without this test it would be reported as out of range.
        if (std::isnan(value)) return Reading::NotANumber;
    }
    // Infinity lands here too: it is a number, only never a usable one.
    if (!(value >= min && value <= max)) return Reading::OutOfRange;
    // Written only on success; after a failed check the caller's variable keeps its old value.
    out = value;
    return Reading::Fine;
}

// Stream formatting keeps limits short in messages: 0.5 stays "0.5", where std::to_string would
// give "0.500000".
std::string Shown(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Shown(long value) { return std::to_string(value); }

}  // namespace

// Every call uses up all entries logged so far, whether or not the text was found. With
// logChecked_ at 3 and five entries it looks at 3 and 4 and moves the mark to 5, so one log line
// cannot satisfy two checks.
bool ScriptContext::LoggedSinceLastCheck(const std::string& text) {
    const auto& entries = log_.Entries();
    bool found = false;
    for (size_t i = logChecked_; i < entries.size(); ++i)
        if (entries[i].text == text) found = true;
    logChecked_ = entries.size();
    return found;
}

std::string ScriptArgs::Word(size_t i) const { return i < words_.size() ? words_[i] : ""; }

// The reason must not be empty, since Failed() only tests whether error_ holds text.
void ScriptArgs::Fail(const std::string& reason) {
    if (error_.empty()) error_ = reason;
}

bool ScriptArgs::Count(size_t count) {
    if (words_.size() == count) return true;
    Fail(name_ + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
    return false;
}

// With limits 0 and 10 and `what` "a time", the word "12" gives "needs a time from 0 to 10, not
// "12"", while "abc" gives the same without the range. A missing argument is shown as "".
template <class T>
bool ScriptArgs::InRange(size_t i, T& out, const std::string& what, T min, T max) {
    const Reading reading = ReadWithin(words_, i, out, min, max);
    if (reading == Reading::Fine) return true;
    const std::string range = reading == Reading::OutOfRange ? " from " + Shown(min) + " to " + Shown(max) : "";
    Fail(name_ + " needs " + what + range + ", not \"" + Word(i) + "\"");
    return false;
}

bool ScriptArgs::Number(size_t i, double& out, const std::string& what, double min, double max) {
    return InRange(i, out, what, min, max);
}

bool ScriptArgs::WholeNumber(size_t i, long& out, const std::string& what, long min, long max) {
    return InRange(i, out, what, min, max);
}

bool ScriptArgs::OneOf(size_t i, std::initializer_list<const char*> allowed, const std::string& reason) {
    if (i < words_.size() && std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return words_[i] == a; }))
        return true;
    Fail(reason + ", not \"" + Word(i) + "\"");
    return false;
}

bool ScriptArgs::HasRest(const std::string& reason) {
    if (!rest_.empty()) return true;
    Fail(reason);
    return false;
}

bool ScriptCommands::Add(const std::string& name, ScriptParser parse, bool wholeLine) {
    return entries_.emplace(name, Entry{std::move(parse), wholeLine}).second;
}

// The pointer stays valid while more commands are added, because std::map does not move its
// entries.
const ScriptCommands::Entry* ScriptCommands::Find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void ScriptCommands::AddDumpFields(std::function<void(Engine&, nlohmann::json&)> fields) {
    dumpFields_.push_back(std::move(fields));
}

void ScriptCommands::AddButtonReveal(ButtonReveal reveal) { reveals_.push_back(std::move(reveal)); }

// Helpers are asked in the order added, and the first to answer true ends the search for this
// call.
bool ScriptCommands::RevealButton(Engine& engine, const std::string& name) const {
    for (const ButtonReveal& reveal : reveals_)
        if (reveal(engine, name)) return true;
    return false;
}

void ScriptCommands::WriteDumpFields(Engine& engine, nlohmann::json& dump) const {
    for (const auto& fields : dumpFields_) fields(engine, dump);
}

// The first call locates and presses, the second releases, the third reports Done. The target is
// located when the step first runs, not when it is built, and the release reuses the saved point
// even if the target has moved. Copies of the returned step share one counter.
ScriptStep PressAndRelease(ScriptContext& context, ScriptLocate where) {
    auto state = std::make_shared<int>(0);
    auto at = std::make_shared<glm::vec2>();
    Input& input = context.GetEngine().GetInput();
    return [&input, state, at, where = std::move(where)](std::string& error) -> StepResult {
        switch ((*state)++) {
            case 0: {
                std::optional<glm::vec2> p = where(error);
                if (!p) return StepResult::Failed;
                *at = *p;
                input.InjectPointerDown(*at);
                return StepResult::NextFrame;
            }
            case 1:
                input.InjectPointerUp(*at);
                return StepResult::NextFrame;
            default:
                return StepResult::Done;
        }
    };
}

ScriptStep DragBetween(ScriptContext& context, ScriptLocate from, ScriptLocate to) {
    struct State {
        int step = 0;
        int steps = 1;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
    };
    auto s = std::make_shared<State>();
    Engine& engine = context.GetEngine();
    return [&engine, s, from = std::move(from), to = std::move(to)](std::string& error) -> StepResult {
        Input& input = engine.GetInput();
        if (s->step == 0) {
            const std::optional<glm::vec2> start = from(error);
            if (!start) return StepResult::Failed;
            const std::optional<glm::vec2> end = to(error);
            if (!end) return StepResult::Failed;
            s->from = *start;
            s->to = *end;
            // With the real clock the frame length is not known ahead, so 60 frames a second is
            // assumed.
            const double step = engine.GetOptions().realClock ? 1.0 / 60.0 : engine.GetOptions().frameStep;
            // A frame of 1/60 s gives 18 moves. The small subtraction keeps a rounding error just
            // above 18 from becoming 19, and the minimum of 1 keeps the division below valid.
            s->steps = std::max(1, static_cast<int>(std::ceil(kDragSeconds / step - 1e-6)));
            input.InjectPointerDown(s->from);
            s->step = 1;
            return StepResult::NextFrame;
        }
        if (s->step <= s->steps) {
            // With 18 steps u runs from 1/18 through 0.5 at the ninth move to 1 at the last, so
            // the pointer reaches the end before the release.
            const float u = static_cast<float>(s->step) / static_cast<float>(s->steps);
            input.InjectPointerMove(s->from + (s->to - s->from) * u);
            ++s->step;
            return StepResult::NextFrame;
        }
        if (s->step == s->steps + 1) {
            input.InjectPointerUp(s->to);
            ++s->step;
            return StepResult::NextFrame;
        }
        return StepResult::Done;
    };
}

}  // namespace platform
