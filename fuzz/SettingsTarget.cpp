// The settings reader over one settings.json: whatever the file holds, loading never crashes, each
// log line is one line, and what a load leaves on disk reads back as the same values, cleanly.
#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "FuzzTargets.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"

namespace fuzz {

int Settings(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Log::SetStdout(false), true);
    (void)quiet;
    const std::filesystem::path folder = ScratchFolder() / "settings";
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "settings.json", data, size);

    platform::LogCapture log;
    nlohmann::json loaded;
    {
        platform::Settings settings(folder.string());
        loaded = settings.ToJson();
        // Every key reads through both getters; a number written as text is read here too.
        for (const auto& [key, value] : loaded.items()) {
            if (value.is_string()) Check(settings.GetString(key) == value.get<std::string>(), "a string reads back");
            (void)settings.GetInt(key, -1);
        }
        Check(!settings.Dirty(), "a loaded store has nothing left to write");
    }
    for (const platform::Log::Entry& entry : log.Entries())
        Check(entry.text.find('\n') == std::string::npos, "a log line is one line: " + entry.text);

    // A second start reads what the first left behind: the same values, and nothing to note.
    log.Clear();
    {
        platform::Settings again(folder.string());
        Check(again.ToJson() == loaded, "the file left behind reads as what was loaded");
        Check(!again.Dirty(), "a second load has nothing to write");
    }
    Check(log.Entries().empty(), "a second load has nothing to say: " +
                                      (log.Entries().empty() ? std::string() : log.Entries().front().text));
    EmptyFolder(folder);
    return 0;
}

}  // namespace fuzz
