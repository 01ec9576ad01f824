/*
 * Loads small JSON object files and turns each failed read or parse into one reason text.
 * LoadObject passes the content it read to ParseObject; a reason from either step goes to
 * SetAside, which keeps the file and logs why. Callers get nullopt for a missing file and for a
 * rejected one alike, but only the rejected one goes through SetAside.
 */
#include "platform/storage/StoreFile.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace platform::storefile {
namespace {

using nlohmann::json;

// Parser messages can quote the offending bytes; keep the log line short and readable.
constexpr std::size_t kMaxReasonLength = 160;

}  // namespace

std::optional<std::string> ParseObject(const std::string& text, json& document) {
    // The parser stops quietly at a NUL byte, which would hide a tail of zeros or garbage.
    if (auto nul = text.find('\0'); nul != std::string::npos)
        return "it is not valid JSON (a NUL byte at offset " + std::to_string(nul) + ")";
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        // This view points into the exception's own text, so it must not outlive the handler;
        // Printable copies what it keeps.
        std::string_view what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto end = what.find("] "); !what.empty() && what.front() == '[' && end != std::string_view::npos)
            what.remove_prefix(end + 2);
        return "it is not valid JSON (" + Printable(what) + ")";
    }
    // Valid JSON of another kind is refused too: the text [1] gives "it is a JSON array, not an
    // object".
    if (!document.is_object()) return std::string("it is a JSON ") + document.type_name() + ", not an object";
    return std::nullopt;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        out += (byte >= 0x20 && byte < 0x7f) ? c : '?';
        if (out.size() >= kMaxReasonLength) {
            out += "...";
            break;
        }
    }
    return out;
}

bool WriteAtomically(const std::string& path, const std::string& data, std::string& error) {
    return WriteFileAtomically(path, data, error);
}


void SetAside(const std::string& path, const std::string& what, const std::string& problem, const std::string& fresh) {
    std::string error;
    std::string kept = KeepFileAside(path, kBrokenSuffix, false, error);
    // An empty name means the move failed, and the log line then carries the error instead.
    std::string where = kept.empty() ? "it could not be moved aside (" + error + ")" : "it was kept as " + kept;
    Log::Line("The " + what + " file " + path + " was unreadable: " + problem + "; " + where + "; starting with " + fresh);
}

std::optional<nlohmann::json> LoadObject(const std::string& path, const std::string& what, const std::string& fresh) {
    RemoveStaleTemporaries(path);
    const FileRead read = ReadRegularFile(path);
    if (read.missing) return std::nullopt;
    json document;
    // Content is parsed only when the read succeeded; otherwise the read error itself is the
    // problem.
    std::optional<std::string> problem = read.error.empty() ? ParseObject(read.content, document) : read.error;
    if (!problem) return document;
    SetAside(path, what, *problem, fresh);
    return std::nullopt;
}

}  // namespace platform::storefile
