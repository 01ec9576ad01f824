#include "automation/LevelCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "automation/AutomationBridge.h"
#include "board/FrameView3Character.h"
#include "board/PickupView.h"
#include "core/Controller.h"
#include "core/CoreKeys.h"
#include "core/GlobalData.h"
#include "core/LevelController.h"
#include "core/LevelProgress.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonText.h"
#include "platform/log/Printable.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/storage/Settings.h"

namespace game {

namespace {

constexpr int kFrames = BoardState::kFrames;
// After a move, the sequences it started (the board's test half a second on, pictures swapped
// in, an ending) run out, for at most this long: a dead end's pulsing replay button runs for as
// long as the level.
constexpr double kLongestSettleSeconds = 4.6;
// Before the first move: the level is on the board and its pieces have come in.
constexpr double kStartSeconds = 1.2;
// After a win, before the state is read: the longest ending (level 6's) has shown its last picture.
constexpr double kLastSettleSeconds = 2.5;
// A play that has not finished after this much game time is stuck, not slow.
constexpr double kPlayLimitSeconds = 600.0;

std::string PictureName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool IsPicture(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".svg" || extension == ".png";
}

nlohmann::json Moves(const std::vector<BoardMove>& moves) {
    nlohmann::json out = nlohmann::json::array();
    for (const BoardMove& move : moves) out.push_back(move.Script());
    return out;
}

nlohmann::json NextMoves(const LevelCheckResult& result) {
    nlohmann::json moves = nlohmann::json::object();
    for (const auto& [state, move] : result.nextMoves) moves[state] = move.Script();
    return moves;
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

}  // namespace

struct LevelChecker::Found {
    BoardState board;
    bool won = false;
};

LevelChecker::LevelChecker(platform::Engine& engine, const platform::ScriptCommands& commands, std::string sceneName)
    : engine_(engine), commands_(commands), sceneName_(std::move(sceneName)) {}

std::vector<std::string> LevelChecker::LevelNames(std::string& error) {
    platform::Settings& settings = engine_.GetSettings();
    settings.SetInt(CoreKeys::MENU, 1);  // the list only: no level starts
    GlobalData::Reset();  // a scene load leaves them as the last level left them
    if (!engine_.LoadSceneNow(sceneName_)) {
        error = "the scene \"" + sceneName_ + "\" cannot be loaded";
        return {};
    }
    const Controller* controller = Controller::self.Get();
    std::vector<std::string> names;
    if (controller != nullptr && controller->levelController)
        for (const platform::TemplateRef& level : controller->levelController->levels) names.push_back(level ? level.Name() : "");
    if (names.empty()) error = "the scene \"" + sceneName_ + "\" lists no levels";
    return names;
}

std::vector<std::string> LevelChecker::Tray() const {
    std::vector<std::string> tray;
    for (const auto& object : engine_.GetScene().AllObjects()) {
        if (!object || !object->ActiveInHierarchy()) continue;
        const PickupView* pickup = object->GetComponent<PickupView>();
        if (pickup == nullptr || !pickup->Enabled()) continue;
        if (std::find(tray.begin(), tray.end(), object->Name()) == tray.end()) tray.push_back(object->Name());
    }
    return tray;
}

LevelChecker::LevelPictures LevelChecker::Pictures() const {
    // The pictures a level can swap in are its script's picture fields; finish512 is the level's
    // card on other pages, never a frame's.
    LevelPictures pictures;
    const StoryScript* script = StoryScript::Running();
    if (script == nullptr) return pictures;
    const std::vector<std::string> unreadFields = script->UnreadPictureFields();
    const nlohmann::json fields = engine_.Registry().Dump(*script);
    for (const auto& [name, value] : fields.items()) {
        if (!value.is_string() || name == "finish512" || !IsPicture(value.get<std::string>())) continue;
        const bool unread = std::find(unreadFields.begin(), unreadFields.end(), name) != unreadFields.end();
        std::vector<std::string>& list = unread ? pictures.unread : pictures.read;
        if (std::find(list.begin(), list.end(), value.get<std::string>()) == list.end()) list.push_back(value.get<std::string>());
    }
    // A file that a read field names too is read.
    std::erase_if(pictures.unread, [&](const std::string& picture) {
        return std::find(pictures.read.begin(), pictures.read.end(), picture) != pictures.read.end();
    });
    return pictures;
}

bool LevelChecker::RunScript(const std::string& text, int level, std::string& error) {
    std::vector<platform::ScriptRunner::Command> commands;
    const std::string name = "level " + std::to_string(level);
    if (!platform::ScriptRunner::Parse(commands_, text, name, commands, error)) return false;
    platform::ScriptRunner runner(engine_, commands_, std::move(commands), name, {540, 960});
    runner.SetOutput([](const std::string&) {});
    const double until = engine_.GetTime().TimeSinceStart() + kPlayLimitSeconds;
    while (true) {
        runner.BeforeFrame();
        if (runner.Failed()) {
            error = runner.Error();
            return false;
        }
        if (runner.Finished()) return true;
        if (engine_.GetTime().TimeSinceStart() > until) {
            error = name + ": the moves did not finish in " + std::to_string(kPlayLimitSeconds) + " s of game time";
            return false;
        }
        engine_.RunFrame();
        NotePictures();
    }
}

std::optional<LevelChecker::Found> LevelChecker::Settled(int level, std::string& error) {
    Found found{BoardState::Of(StoryScript::Running()), LevelProgress::IsSolved(engine_.GetSettings(), level)};
    if (!found.board.running) {
        error = "level " + std::to_string(level) + " is not running: no level script is on the board";
        return std::nullopt;
    }
    if (!found.won) return found;
    // A won level is over; its ending plays on for a while before the state is read.
    if (!RunScript("wait " + std::to_string(kLastSettleSeconds) + "\n", level, error)) return std::nullopt;
    found.board = BoardState::Of(StoryScript::Running());
    return found;
}

std::optional<LevelChecker::Found> LevelChecker::Begin(int level, std::string& error) {
    platform::Settings& settings = engine_.GetSettings();
    settings.SetInt(CoreKeys::MENU, 0);
    settings.SetInt(CoreKeys::LEVELS_KEY, level);
    settings.SetInt(CoreKeys::SOLVED_LEVELS, 0);
    GlobalData::Reset();  // a scene load leaves them as the last level left them
    ++plays_;
    if (!engine_.LoadSceneNow(sceneName_)) {
        error = "the scene \"" + sceneName_ + "\" cannot be loaded";
        return std::nullopt;
    }
    // Play begins one frame after the scene starts.
    if (!RunScript("frames 3\nwait " + std::to_string(kStartSeconds) + "\n", level, error)) return std::nullopt;
    // What runs on a quiet board: a move has settled once only these are left.
    quietSequences_ = engine_.Sequences().RunningCount();
    return Settled(level, error);
}

void LevelChecker::NotePictures() {
    const StoryScript* script = StoryScript::Running();
    if (script == nullptr) return;
    for (int f = 1; f <= kFrames; ++f)
        if (const platform::SpriteRenderer* picture = script->FramePicture(f)) seenPictures_.insert(picture->Sprite().path);
}

std::optional<LevelChecker::Found> LevelChecker::Make(int level, const BoardMove& move, std::string& error) {
    ++moves_;
    // The script's `tap` presses the placed piece where it takes taps, as a player does.
    if (!RunScript(move.Script() + "\n", level, error)) return std::nullopt;
    // Waiting for the sequences rather than a fixed time: most moves settle with their test.
    const double until = engine_.GetTime().TimeSinceStart() + kLongestSettleSeconds;
    while ((GlobalData::checkStory || engine_.Sequences().RunningCount() > quietSequences_) &&
           engine_.GetTime().TimeSinceStart() < until) {
        engine_.RunFrame();
        NotePictures();
    }
    return Settled(level, error);
}

std::optional<LevelCheckResult> LevelChecker::Check(int level, std::string& error) {
    struct Node {
        Found found;
        std::vector<BoardMove> moves;
        std::vector<std::optional<size_t>> next;  // per move, the state it led to once tried
        size_t tried = 0;                         // moves before this one have all been tried
        std::vector<BoardMove> way;               // a shortest way from the start, found at the end
        bool reached = false;
    };
    plays_ = 0;
    moves_ = 0;
    seenPictures_.clear();
    std::vector<Node> nodes;
    std::map<std::string, size_t> byKey;
    std::optional<Found> start = Begin(level, error);
    if (!start) return std::nullopt;
    const std::vector<std::string> tray = Tray();
    const LevelPictures pictures = Pictures();
    auto intern = [&](Found found) {
        const std::string key = found.board.Key();
        auto [it, added] = byKey.emplace(key, nodes.size());
        if (added) {
            Node node;
            if (!found.won) node.moves = found.board.Moves(tray);
            node.next.resize(node.moves.size());
            node.found = std::move(found);
            nodes.push_back(std::move(node));
        }
        return it->second;
    };
    intern(std::move(*start));

    // The walk goes on from wherever the last move left the board: every move is tried once from
    // every state, and a state whose moves are all tried is left by known moves (mostly taps that
    // undo a drop) to the nearest one that has some left. Only where no known move leads on (a
    // won level, a covered frame) is the level started afresh.
    auto firstUntried = [&](size_t at) {
        Node& node = nodes[at];
        while (node.tried < node.moves.size() && node.next[node.tried]) ++node.tried;
        return node.tried < node.moves.size();
    };
    // The known moves from `from` to the nearest state with a move left to try; nothing when none.
    auto wayOn = [&](size_t from) -> std::optional<std::vector<std::pair<size_t, size_t>>> {
        std::vector<std::optional<std::pair<size_t, size_t>>> came(nodes.size());
        std::vector<bool> seen(nodes.size(), false);
        std::deque<size_t> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const size_t at = queue.front();
            queue.pop_front();
            if (firstUntried(at)) {
                std::vector<std::pair<size_t, size_t>> steps;  // (state, move) pairs, in order
                for (size_t n = at; came[n]; n = came[n]->first) steps.push_back(*came[n]);
                std::reverse(steps.begin(), steps.end());
                return steps;
            }
            for (size_t m = 0; m < nodes[at].next.size(); ++m) {
                if (!nodes[at].next[m]) continue;
                const size_t to = *nodes[at].next[m];
                if (seen[to]) continue;
                seen[to] = true;
                came[to] = std::pair{at, m};
                queue.push_back(to);
            }
        }
        return std::nullopt;
    };
    // Far more than any level has (level 1's 625 the most): past it the level is not one a player
    // could take in, and the walk would only run for a very long time.
    constexpr size_t kMostStates = 20000;
    constexpr size_t kMostSurprises = 1000;
    size_t surprises = 0;
    size_t at = 0;
    while (true) {
        if (firstUntried(at)) {
            const size_t m = nodes[at].tried;
            const BoardMove move = nodes[at].moves[m];
            std::optional<Found> found = Make(level, move, error);
            if (!found) return std::nullopt;
            const size_t to = intern(std::move(*found));
            nodes[at].next[m] = to;
            at = to;
            if (nodes.size() > kMostStates) {
                error = "its moves reach more than " + std::to_string(kMostStates) + " board states";
                return std::nullopt;
            }
            continue;
        }
        std::optional<std::vector<std::pair<size_t, size_t>>> steps = wayOn(at);
        if (!steps) {
            if (at == 0 || !wayOn(0)) break;  // every move of every state reached is tried
            std::optional<Found> fresh = Begin(level, error);
            if (!fresh) return std::nullopt;
            at = intern(std::move(*fresh));
            continue;
        }
        for (const auto& [from, m] : *steps) {
            std::optional<Found> found = Make(level, nodes[from].moves[m], error);
            if (!found) return std::nullopt;
            const size_t to = intern(std::move(*found));
            at = to;
            if (to == *nodes[from].next[m]) continue;
            // The same board played on differently: what it looks like hides part of its state.
            if (++surprises > kMostSurprises) {
                error = "the same board keeps leading to different states (after " + std::to_string(kMostSurprises) + " times)";
                return std::nullopt;
            }
            break;
        }
    }

    // Shortest ways from the start over the moves tried.
    nodes[0].reached = true;
    for (std::deque<size_t> queue{0}; !queue.empty(); queue.pop_front()) {
        const size_t from = queue.front();
        for (size_t m = 0; m < nodes[from].next.size(); ++m) {
            if (!nodes[from].next[m]) continue;
            Node& to = nodes[*nodes[from].next[m]];
            if (to.reached) continue;
            to.reached = true;
            to.way = nodes[from].way;
            to.way.push_back(nodes[from].moves[m]);
            queue.push_back(*nodes[from].next[m]);
        }
    }

    LevelCheckResult result;
    result.level = level;
    result.states = nodes.size();
    result.plays = plays_;
    result.moves = moves_;
    result.surprises = surprises;
    // Moves to the nearest win from every state, counted back from the won ones; and from each
    // state that has a way on, the first move of a shortest one.
    std::vector<std::vector<size_t>> cameFrom(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const std::optional<size_t>& n : nodes[i].next)
            if (n) cameFrom[*n].push_back(i);
    std::vector<size_t> toWin(nodes.size(), SIZE_MAX);
    std::deque<size_t> back;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].found.won) {
            toWin[i] = 0;
            back.push_back(i);
        }
    for (; !back.empty(); back.pop_front())
        for (size_t from : cameFrom[back.front()])
            if (toWin[from] == SIZE_MAX) {
                toWin[from] = toWin[back.front()] + 1;
                back.push_back(from);
            }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (toWin[i] == SIZE_MAX || toWin[i] == 0) continue;
        for (size_t m = 0; m < nodes[i].next.size(); ++m)
            if (nodes[i].next[m] && toWin[*nodes[i].next[m]] + 1 == toWin[i]) {
                result.nextMoves.push_back({nodes[i].found.board.Key(), nodes[i].moves[m]});
                break;
            }
    }

    // Which states can still be won: those some way of moves leads from to a won one.
    std::vector<bool> live(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i) live[i] = toWin[i] != SIZE_MAX;
    std::set<size_t> entered;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (live[i])
            for (const std::optional<size_t>& n : nodes[i].next)
                if (n && !live[*n]) entered.insert(*n);
    result.deadEndEntries = entered.size();

    std::set<std::string> placed, inWins;
    const std::set<std::string>& shown = seenPictures_;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const BoardState& board = nodes[i].found.board;
        for (const BoardState::Frame& frame : board.frames) {
            for (const std::string& occupant : frame.occupants) {
                if (occupant.empty()) continue;
                placed.insert(occupant);
                if (nodes[i].found.won) inWins.insert(occupant);
            }
        }
        if (nodes[i].found.won && (!result.winnable || nodes[i].way.size() < result.shortestWin.size())) {
            result.winnable = true;
            result.shortestWin = nodes[i].way;
        }
        if (!live[i]) result.deadEnds.push_back({board.Key(), nodes[i].way});
    }
    // Shortest first: the first is where a player most easily goes wrong.
    std::stable_sort(result.deadEnds.begin(), result.deadEnds.end(),
                     [](const auto& a, const auto& b) { return a.way.size() < b.way.size(); });
    for (const std::string& piece : tray)
        if (!inWins.count(piece) && !placed.count(piece)) result.unusedPieces.push_back(piece);
    for (const std::string& picture : pictures.read)
        if (!shown.count(picture)) result.unreachablePictures.push_back(picture);
    for (const std::string& picture : pictures.unread)
        (shown.count(picture) ? result.unreadButShown : result.unusedByScript).push_back(picture);
    return result;
}

void PrintLevelTable(const std::vector<LevelCheckResult>& results, std::ostream& out) {
    out << "| level | states | shortest win | dead ends | unused |\n|---|---|---|---|---|\n";
    for (const LevelCheckResult& r : results) {
        std::vector<std::string> moves;
        for (const BoardMove& move : r.shortestWin) moves.push_back(move.Script());
        const std::string win = r.winnable ? std::to_string(moves.size()) + ": " + Joined(moves, ", ") : "NOT WINNABLE";
        std::vector<std::string> unused = r.unusedPieces;
        for (const std::string& picture : r.unreachablePictures) unused.push_back("picture " + PictureName(picture) + " (unreachable)");
        for (const std::string& picture : r.unusedByScript) unused.push_back("picture " + PictureName(picture) + " (unused by script)");
        for (const std::string& picture : r.unreadButShown)
            unused.push_back("picture " + PictureName(picture) + " (shown, though the script says it never reads it)");
        out << "| " << r.level << " " << r.name << " | " << r.states << " | " << win << " | " << r.deadEnds.size() << " | "
            << (unused.empty() ? "-" : Joined(unused, ", ")) << " |\n";
    }
}

nlohmann::json LevelCheckJson(const std::vector<LevelCheckResult>& results) {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelCheckResult& r : results) {
        nlohmann::json deadEnds = nlohmann::json::array();
        for (const LevelCheckResult::DeadEnd& end : r.deadEnds) deadEnds.push_back({{"state", end.state}, {"way", Moves(end.way)}});
        levels.push_back({{"level", r.level},
                          {"name", r.name},
                          {"states", r.states},
                          {"winnable", r.winnable},
                          {"shortestWin", r.winnable ? Moves(r.shortestWin) : nlohmann::json(nullptr)},
                          {"deadEnds", deadEnds},
                          {"deadEndEntries", r.deadEndEntries},
                          {"nextMoves", NextMoves(r)},
                          {"unusedPieces", r.unusedPieces},
                          {"unreachablePictures", r.unreachablePictures},
                          {"unusedByScript", r.unusedByScript},
                          {"unreadButShown", r.unreadButShown},
                          {"passes", r.Passes()},
                          {"plays", r.plays},
                          {"moves", r.moves},
                          {"surprises", r.surprises}});
    }
    const bool passed = std::all_of(results.begin(), results.end(), [](const LevelCheckResult& r) { return r.Passes(); });
    return {{"levels", levels}, {"passed", passed}};
}

nlohmann::json LevelSolutionsJson(const std::vector<LevelCheckResult>& results) {
    nlohmann::json levels = nlohmann::json::object();
    for (const LevelCheckResult& r : results) {
        nlohmann::json deadEnds = nlohmann::json::array();
        for (const LevelCheckResult::DeadEnd& end : r.deadEnds) deadEnds.push_back(end.state);
        levels[r.name] = {{"level", r.level},
                          {"states", r.states},
                          {"shortestWin", r.winnable ? Moves(r.shortestWin) : nlohmann::json(nullptr)},
                          {"deadEnds", deadEnds},
                          {"nextMoves", NextMoves(r)},
                          {"unusedPieces", r.unusedPieces},
                          {"unreachablePictures", r.unreachablePictures},
                          {"unusedByScript", r.unusedByScript}};
    }
    return levels;
}

namespace {

bool ReadJsonFile(const std::string& file, nlohmann::json& data, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "it cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return platform::ParseJsonText(text.str(), data, error);
}

bool WriteJsonFile(const std::string& file, const nlohmann::json& data) {
    std::ofstream out(file);
    out << data.dump(1) << "\n";
    out.close();
    return static_cast<bool>(out);
}

// The levels of `found` whose entry in the solutions file differs from what the check found.
std::vector<std::string> Outdated(const nlohmann::json& shipped, const nlohmann::json& found) {
    std::vector<std::string> names;
    const nlohmann::json* levels = shipped.is_object() && shipped.contains("levels") ? &shipped["levels"] : nullptr;
    for (const auto& [name, level] : found.items())
        if (levels == nullptr || !levels->is_object() || !levels->contains(name) || (*levels)[name] != level) names.push_back(name);
    return names;
}

}  // namespace

int RunLevelCheck(platform::Engine& engine, const platform::ScriptCommands& commands, const LevelCheckOptions& options,
                  std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& levels = options.levels;
    const std::string& jsonFile = options.jsonFile;
    // A file to compare with that cannot be read is said before the long run, not after.
    nlohmann::json shipped;
    if (std::string error; !options.solutionsFile.empty() && !ReadJsonFile(options.solutionsFile, shipped, error)) {
        err << "Cannot read the solutions " << options.solutionsFile << ": " << error << "\n";
        return 2;
    }
    LevelChecker checker(engine, commands);
    std::string error;
    const std::vector<std::string> names = checker.LevelNames(error);
    if (names.empty()) {
        err << "Cannot check the levels: " << error << "\n";
        return 1;
    }
    std::vector<int> chosen;
    for (const std::string& wanted : levels) {
        int number = 0;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == wanted || std::to_string(i + 1) == wanted) number = static_cast<int>(i + 1);
        if (number == 0) {
            err << "There is no level \"" << platform::Printable(wanted) << "\": the game has levels 1 to " << names.size()
                << " (" << names.front() << " to " << names.back() << ")\n";
            return 2;
        }
        if (std::find(chosen.begin(), chosen.end(), number) == chosen.end()) chosen.push_back(number);
    }
    if (chosen.empty())
        for (size_t i = 0; i < names.size(); ++i) chosen.push_back(static_cast<int>(i + 1));

    std::vector<LevelCheckResult> results;
    bool failed = false;
    for (int level : chosen) {
        std::optional<LevelCheckResult> result = checker.Check(level, error);
        if (!result) {
            // A level that cannot even be played is not winnable.
            err << "Level " << level << " (" << names[static_cast<size_t>(level - 1)] << ") cannot be played: " << error << "\n";
            result.emplace();
            result->level = level;
        }
        result->name = names[static_cast<size_t>(level - 1)];
        failed = failed || !result->Passes();
        results.push_back(std::move(*result));
    }
    PrintLevelTable(results, out);
    if (!jsonFile.empty()) {
        std::ofstream file(jsonFile);
        file << LevelCheckJson(results).dump(2) << "\n";
        file.close();
        if (!file) {
            err << "Could not write " << jsonFile << "\n";
            return 2;
        }
    }
    const nlohmann::json found = LevelSolutionsJson(results);
    if (!options.solutionsFile.empty()) {
        const std::vector<std::string> outdated = Outdated(shipped, found);
        if (!outdated.empty()) {
            err << options.solutionsFile << " no longer matches what the check finds for " << Joined(outdated, ", ")
                << "; write it again with --write-solutions (docs/levels.md says how)\n";
            failed = true;
        }
    }
    if (!options.writeSolutionsFile.empty()) {
        // The levels not checked this time keep what the file said of them.
        nlohmann::json written;
        std::string error;
        if (!std::filesystem::exists(options.writeSolutionsFile) || !ReadJsonFile(options.writeSolutionsFile, written, error) ||
            !written.is_object() || !written.contains("levels") || !written["levels"].is_object())
            written = {{"levels", nlohmann::json::object()}};
        for (const auto& [name, level] : found.items()) written["levels"][name] = level;
        if (!WriteJsonFile(options.writeSolutionsFile, written)) {
            err << "Could not write " << options.writeSolutionsFile << "\n";
            return 2;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace game
