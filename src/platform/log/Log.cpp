/*
 * Sends each text to the console, an open log file and the registered sinks in turn, all under one
 * mutex so that lines from different threads do not mix. Normal and error lines share one write
 * path. LogCapture is built on top as a sink that is registered for the lifetime of its object.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace platform {
namespace {

// The log is process-wide, like the standard streams it writes to. One worker thread (the app
// SDK's check) may write a line, so the little shared state sits behind a mutex.
struct LogState {
    std::mutex mutex;
    bool toStdout = true;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

// Built on first use, which C++ makes thread-safe, so logging also works during static
// initialisation.
LogState& State() {
    static LogState state;
    return state;
}

void Write(std::string_view text, bool error) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.toStdout) {
        if (error) {
            std::cerr << "error: " << text << '\n';
            std::cerr.flush();
        } else {
            std::cout << text << '\n';
            std::cout.flush();
        }
    }
    if (s.file.is_open()) {
        if (error) s.file << "error: ";
        s.file << text << '\n';
        s.file.flush();
    }
    // Sinks get the bare text; the error flag replaces the "error: " prefix.
    Log::Entry entry{std::string(text), error};
    // Sinks run in id order with the mutex held, so a sink must not call Log itself: the mutex is
    // not recursive.
    for (auto& [id, sink] : s.sinks) sink(entry);
}

}  // namespace

void Log::Line(std::string_view text) { Write(text, false); }
void Log::Error(std::string_view text) { Write(text, true); }

bool Log::SetFile(const std::string& path) {
    {
        // The inner scope releases the lock before the failure message, because Line takes the
        // same mutex.
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.file.is_open()) s.file.close();
        if (path.empty()) return true;
        s.file.open(path, std::ios::app);
        if (s.file.is_open()) return true;
    }
    Line("Could not open the log file " + path + "; logging to the console only");
    return false;
}

void Log::SetStdout(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStdout = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to remove it.
    id_ = Log::AddSink([this](const Log::Entry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : entries_) texts.push_back(e.text);
    return texts;
}

// Matches whole texts only: "ab" does not count a line "abc".
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.text == text) ++n;
    return n;
}

}  // namespace platform
