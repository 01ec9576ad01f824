#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "levels/BoardState.h"

namespace game {

// The levels' checked solutions, shipped with the game (written by `--check-levels
// --write-solutions`): per level, the first move of a shortest win from every state that can
// still be won, and the states that cannot. Play looks moves up here instead of searching.
class LevelSolutions {
public:
    LevelSolutions() = delete;

    static constexpr const char* kFile = "config/solutions.json";

    // Reads the file, replacing what was held; false with a log line when it cannot be read (then
    // the hint shows its arrows only and no dead end is told).
    static bool Load(const std::filesystem::path& file);
    // Names the file to Load at the first look-up: a run that never plays a level never reads it.
    static void LoadWhenAsked(const std::filesystem::path& file);
    // The same from parsed data; false with `error` when it is not a solutions file.
    static bool Read(const nlohmann::json& data, std::string& error);
    static void Clear();
    static bool Empty();

    // By the level's template name and its board's BoardState::Key.
    static std::optional<BoardMove> NextMove(const std::string& level, const std::string& state);
    static bool IsDeadEnd(const std::string& level, const std::string& state);

private:
    struct Level {
        std::map<std::string, BoardMove> next;
        std::set<std::string> deadEnds;
    };
    static const std::map<std::string, Level>& Levels();

    static inline std::map<std::string, Level> levels_;
    static inline std::optional<std::filesystem::path> pending_;
};

}  // namespace game
