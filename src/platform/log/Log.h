#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's plain log: text lines without severity tags on stdout, and optionally into a file. One
// separate form exists for errors (the game writes exactly one kind of error line).
class Log {
public:
    struct Entry {
        std::string text;
        bool error = false;
    };
    using Sink = std::function<void(const Entry&)>;

    static void Line(std::string_view text);
    static void Error(std::string_view text);

    // Mirrors every line into this file as well (appending). Empty path closes it. Returns false
    // and writes one line when the file cannot be opened.
    static bool SetFile(const std::string& path);
    static void SetStdout(bool enabled);

    // An extra receiver of every line (tests capture with it); returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines for the lifetime of the object; used by tests and the automation driver.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Log::Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    std::vector<std::string> Texts() const;  // the texts alone, in order
    void Clear() { entries_.clear(); }

private:
    std::vector<Log::Entry> entries_;
    int id_ = 0;
};

}  // namespace platform
