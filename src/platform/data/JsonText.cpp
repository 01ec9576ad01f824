#include "platform/data/JsonText.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/log/Printable.h"

namespace platform {

namespace {

// The 1-based byte where nesting first goes past kMaxJsonDepth, or 0 when it never does.
// Brackets inside strings do not count; anything else malformed is left to the parser.
size_t TooDeepAt(std::string_view text) {
    // Most bytes are none of these, so a table lookup skips them (every content file passes here).
    static const auto kSpecial = [] {
        std::array<bool, 256> special{};
        for (unsigned char c : std::string_view("\"\\[]{}")) special[c] = true;
        return special;
    }();
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!escaped && !kSpecial[static_cast<unsigned char>(c)]) continue;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
    if (const size_t at = TooDeepAt(text); at != 0) {
        error = "bad JSON at byte " + std::to_string(at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                " arrays and objects";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann's text starts with "[json.exception.parse_error.101] "; the rest is the useful part.
        std::string what = e.what();
        const size_t tag = what.find("] ");
        if (tag != std::string::npos) what = what.substr(tag + 2);
        // It quotes the bytes it stopped at, which may be anything.
        error = "bad JSON at byte " + std::to_string(e.byte) + ": " + Printable(what);
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = "bad JSON: " + Printable(e.what());
        return false;
    }
    return true;
}

}  // namespace platform
