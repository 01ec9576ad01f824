/*
 * Keeps one shared table of solutions for the whole program and answers look-ups from it. Data
 * gets in through Read, either straight from a caller or by way of Load, which parses the file
 * first. LoadWhenAsked only notes a path; the first look-up goes through Levels, which does the
 * load then. A failure at any step leaves the table empty, so look-ups find nothing instead of
 * failing.
 */
#include "levels/LevelSolutions.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"
#include "platform/log/Log.h"
#include "platform/log/Printable.h"

namespace game {

bool LevelSolutions::Load(const std::filesystem::path& file) {
    Clear();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data;
    std::string error;
    if (!in) error = "it cannot be read";
    else if (platform::ParseJsonText(text.str(), data, error)) Read(data, error);
    if (error.empty()) return true;
    platform::Log::Line(file.string() + ": the levels' solutions cannot be used (" + error + "); hints show the arrows only");
    return false;
}

void LevelSolutions::LoadWhenAsked(const std::filesystem::path& file) {
    Clear();
    pending_ = file;
}

// The pending path is dropped before the file is read, so a file that fails is tried once and the
// table then stays empty until another load is asked for.
const std::map<std::string, LevelSolutions::Level>& LevelSolutions::Levels() {
    if (pending_) {
        const std::filesystem::path file = *pending_;  // Load clears it
        Load(file);
    }
    return levels_;
}

bool LevelSolutions::Read(const nlohmann::json& data, std::string& error) {
    Clear();
    const auto levels = data.is_object() ? data.find("levels") : data.end();
    if (!data.is_object() || levels == data.end() || !levels->is_object()) {
        error = "no \"levels\" object";
        return false;
    }
    // Filled aside and moved into levels_ only at the end: one bad entry rejects the whole data,
    // and a half-read table is never looked up.
    std::map<std::string, Level> read;
    for (const auto& [name, level] : levels->items()) {
        const std::string where = "level \"" + platform::Printable(name) + "\"";
        const auto next = level.is_object() ? level.find("nextMoves") : level.end();
        const auto ends = level.is_object() ? level.find("deadEnds") : level.end();
        if (next == level.end() || !next->is_object() || ends == level.end() || !ends->is_array()) {
            error = where + " has no \"nextMoves\" object and \"deadEnds\" list";
            return false;
        }
        Level& into = read[name];
        for (const auto& [state, line] : next->items()) {
            const std::optional<BoardMove> move = line.is_string() ? BoardMove::FromScript(line.get<std::string>()) : std::nullopt;
            if (!move) {
                error = where + ": the next move from \"" + platform::Printable(state) + "\" is not a drag or a tap";
                return false;
            }
            into.next.emplace(state, *move);
        }
        for (const nlohmann::json& state : *ends) {
            if (!state.is_string()) {
                error = where + ": a dead end is not a state";
                return false;
            }
            into.deadEnds.insert(state.get<std::string>());
        }
    }
    levels_ = std::move(read);
    return true;
}

void LevelSolutions::Clear() {
    levels_.clear();
    pending_.reset();
}

// Asking this counts as a look-up, so it can read the pending file.
bool LevelSolutions::Empty() { return Levels().empty(); }

std::optional<BoardMove> LevelSolutions::NextMove(const std::string& level, const std::string& state) {
    const auto found = Levels().find(level);
    // The second Levels() call cannot reload, since the first one cleared pending_, so `found`
    // still belongs to the same map.
    if (found == Levels().end()) return std::nullopt;
    const auto move = found->second.next.find(state);
    return move != found->second.next.end() ? std::optional(move->second) : std::nullopt;
}

// False also covers a level that is not in the table, so it does not prove that the state can be
// won.
bool LevelSolutions::IsDeadEnd(const std::string& level, const std::string& state) {
    const auto found = Levels().find(level);
    return found != Levels().end() && found->second.deadEnds.count(state) > 0;
}

}  // namespace game
