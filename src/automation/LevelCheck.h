#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels/BoardState.h"

namespace platform {
class Engine;
class ScriptCommands;
}  // namespace platform

namespace game {

// What exploring one level found.
struct LevelCheckResult {
    int level = 0;         // 1 for the first of the scene's list
    std::string name;      // its template's name
    size_t states = 0;     // distinct board states reached
    bool winnable = false;
    std::vector<BoardMove> shortestWin;
    // Board states from which no win can be reached, each with the shortest way there.
    struct DeadEnd {
        std::string state;
        std::vector<BoardMove> way;
    };
    std::vector<DeadEnd> deadEnds;
    // Dead ends entered straight from a state that could still be won: where a player goes wrong.
    size_t deadEndEntries = 0;
    // For every state a win can still be reached from, the first move of a shortest one.
    std::vector<std::pair<std::string, BoardMove>> nextMoves;
    std::vector<std::string> unusedPieces;         // in no winning state and kept on no point
    std::vector<std::string> unreachablePictures;  // the level's pictures no state shows
    // Pictures of fields the level's script never reads (listed, not a fault); and any of them a
    // state showed all the same, which means the script's word on them is wrong.
    std::vector<std::string> unusedByScript;
    std::vector<std::string> unreadButShown;
    size_t plays = 0;      // fresh starts of the level
    size_t moves = 0;      // moves played in all
    size_t surprises = 0;  // a move from a known board that led somewhere new

    bool Passes() const { return winnable && unreachablePictures.empty() && unreadButShown.empty(); }
};

// Plays a level of the game scene's list through the real scene, on the engine's stepped clock:
// every move the player can make, from every board state the moves reach, played as a script
// plays it (drag, tap) and read once its effects have settled. A state is what the player sees:
// the occupant of each drop point and each frame's picture.
class LevelChecker {
public:
    // `commands` must hold the game's script commands (drag, tap) and outlive the checker.
    LevelChecker(platform::Engine& engine, const platform::ScriptCommands& commands, std::string sceneName = "game");

    // The level templates of the scene's list, in order; empty with `error` set when the scene
    // cannot be loaded or lists none.
    std::vector<std::string> LevelNames(std::string& error);
    // Explores level `level` (1 for the first of the list); nothing, with `error`, when it cannot
    // be played at all (the scene does not load, the level does not start).
    std::optional<LevelCheckResult> Check(int level, std::string& error);

private:
    struct Found;
    // The level from a fresh scene, settled before its first move.
    std::optional<Found> Begin(int level, std::string& error);
    // One move on the running board, settled.
    std::optional<Found> Make(int level, const BoardMove& move, std::string& error);
    std::optional<Found> Settled(int level, std::string& error);
    bool RunScript(const std::string& text, int level, std::string& error);
    // The running level's tray pieces, by name in scene order, and its own pictures: those its
    // script reads, and those of the fields it says it never reads.
    std::vector<std::string> Tray() const;
    struct LevelPictures {
        std::vector<std::string> read;
        std::vector<std::string> unread;
    };
    LevelPictures Pictures() const;
    // Keeps the pictures the frames show now: a picture on the way to a win counts as shown.
    void NotePictures();

    platform::Engine& engine_;
    const platform::ScriptCommands& commands_;
    std::string sceneName_;
    size_t quietSequences_ = 0;
    std::set<std::string> seenPictures_;
    size_t plays_ = 0;
    size_t moves_ = 0;
};

// The table of results, one level a row: level, states, shortest win, dead ends, unused.
void PrintLevelTable(const std::vector<LevelCheckResult>& results, std::ostream& out);
nlohmann::json LevelCheckJson(const std::vector<LevelCheckResult>& results);

// What play needs of the results (next moves, dead ends) and the table's figures, per level by
// template name: the shipped solutions file's "levels".
nlohmann::json LevelSolutionsJson(const std::vector<LevelCheckResult>& results);

struct LevelCheckOptions {
    std::vector<std::string> levels;  // numbers or template names; every level when empty
    std::string jsonFile;             // the whole report, when set
    std::string solutionsFile;        // the shipped solutions, compared with what the check finds
    std::string writeSolutionsFile;   // the solutions written (the checked levels replaced)
};

// `storyframes --check-levels [LEVEL...] [--json FILE] [--solutions FILE] [--write-solutions
// FILE]`: checks the levels, prints the table and writes or compares the files asked for.
// 0 when every level checked can be won and shows all its pictures (and the solutions file
// matches), 1 when one cannot (or it does not), 2 for a level name that is not in the list or a
// file that cannot be read or written.
int RunLevelCheck(platform::Engine& engine, const platform::ScriptCommands& commands, const LevelCheckOptions& options,
                  std::ostream& out, std::ostream& err);

}  // namespace game
