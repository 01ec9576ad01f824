#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/RunGame.h"

// Playing the real game headless from a script, with a data folder of its own.
namespace testsupport {

inline const std::filesystem::path kScripts = std::filesystem::path(SF_ASSETS_DIR).parent_path() / "tests" / "e2e" / "scripts";

// A fresh data folder holding these stored settings (JSON text). Names must differ between tests:
// runs may go in parallel. The process id keeps apart the same test run at once from two builds.
inline std::filesystem::path DataWith(const std::string& name, const std::string& settings) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << settings;
    return dir;
}

// A fresh data folder whose stored settings skip the menu and start at `level`.
inline std::filesystem::path FreshData(const std::string& name, int level = 1) {
    return DataWith(name, R"({"menu": 0, "LEVELS_KEY": )" + std::to_string(level) + "}");
}

// Plays a script against the game scene with this data folder.
inline RunResult PlayGame(const std::filesystem::path& data, const std::filesystem::path& script) {
    return RunGame("--headless --scene game --data-dir " + data.string() + " --script " + script.string());
}

// Writes `text` as a script into the data folder and plays it there.
inline RunResult PlayScript(const std::filesystem::path& data, const std::string& text) {
    const auto path = data / "script.txt";
    std::ofstream(path) << text;
    return PlayGame(data, path);
}

inline nlohmann::json StoredSettings(const std::filesystem::path& dir) {
    std::ifstream in(dir / "settings.json");
    return nlohmann::json::parse(in, nullptr, false);
}

inline size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The JSON lines a run printed with `dump`, in order.
inline std::vector<nlohmann::json> Dumps(const std::string& output) {
    std::vector<nlohmann::json> dumps;
    size_t at = 0;
    for (size_t end; (end = output.find('\n', at)) != std::string::npos; at = end + 1)
        if (output[at] == '{') dumps.push_back(nlohmann::json::parse(output.substr(at, end - at)));
    return dumps;
}

// Plays `script` from that folder, expecting a clean exit; the dumps it printed, in order.
inline std::vector<nlohmann::json> PlayDumps(const std::filesystem::path& data, const std::string& script,
                                             RunResult* out = nullptr) {
    const RunResult run = PlayScript(data, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (out != nullptr) *out = run;
    return Dumps(run.output);
}

// The four drops that win level 1, and the wait for its win to show.
inline const char* const kWinLevel1 = "drag Boy 1 1\ndrag Girl 1 2\ndrag Boy 2 1\ndrag Girl 2 2\nwait 5\n";

// One story frame of a dump: its occupants by point, its indicator, its matched flag, which
// points show their arrow (none unless given) and whether its picture covers its pieces.
inline nlohmann::json Frame(const std::string& p1, const std::string& p2, const std::string& indicator, bool matched = false,
                     nlohmann::json arrows = {{"1", false}, {"2", false}, {"3", false}}, bool covered = false) {
    return {{"points", {{"1", p1}, {"2", p2}, {"3", ""}}}, {"indicator", indicator}, {"matched", matched}, {"arrows", arrows},
            {"covered", covered}};
}

inline nlohmann::json Arrows(bool p1, bool p2) { return {{"1", p1}, {"2", p2}, {"3", false}}; }

}  // namespace testsupport
