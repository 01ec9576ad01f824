#include "platform/ui/TextLayout.h"


namespace platform {

namespace {

// Room for float noise in rectangle sizes that are meant to be whole pixels.
constexpr float kSlack = 0.01f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the code point starting at `from`.
size_t CodePointLength(std::string_view s, size_t from) {
    size_t end = from + 1;
    while (end < s.size() && IsContinuationByte(s[end])) ++end;
    return end - from;
}

class Breaker {
public:
    Breaker(float maxWidth, float maxHeight, const TextLayout::Metrics& metrics)
        : maxWidth_(maxWidth), maxHeight_(maxHeight), m_(metrics) {}

    // Each adds lines until the box is full; false once a line did not fit.
    bool Whole(std::string_view paragraph) { return Push(std::string(paragraph)); }
    bool Wrapped(std::string_view paragraph);

    std::vector<TextLayout::Line> Take() { return std::move(lines_); }

private:
    bool Fits(std::string_view s) const { return static_cast<float>(m_.width(s)) <= maxWidth_ + kSlack; }
    bool Push(std::string line) {
        const float top = static_cast<float>(lines_.size()) * static_cast<float>(m_.lineHeight);
        if (top + static_cast<float>(m_.glyphHeight) > maxHeight_ + kSlack) return false;
        const int width = m_.width(line);
        const int characters = TextLayout::CountCharacters(line);
        lines_.push_back({std::move(line), width, characters});
        return true;
    }

    float maxWidth_;
    float maxHeight_;
    const TextLayout::Metrics& m_;
    std::vector<TextLayout::Line> lines_;
};

bool Breaker::Wrapped(std::string_view paragraph) {
    std::string line;
    bool started = false;     // `line` holds the current line, even if it is only spaces
    bool afterBreak = false;  // a wrap just happened; spaces at the start of the new line go
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;

        if (!started && afterBreak && word.empty()) continue;
        std::string candidate = started ? line + " " + std::string(word) : std::string(word);
        if (Fits(candidate)) {
            line = std::move(candidate);
            started = true;
            continue;
        }
        if (started) {
            if (!Push(std::move(line))) return false;
            line.clear();
            started = false;
            afterBreak = true;
            if (word.empty()) continue;
        }
        if (Fits(word)) {
            line = std::string(word);
            started = true;
            continue;
        }
        // Wider than the box on its own: as many characters a line as fit, at least one.
        std::string_view rest = word;
        while (!rest.empty()) {
            size_t take = CodePointLength(rest, 0);
            while (take < rest.size()) {
                const size_t next = take + CodePointLength(rest, take);
                if (!Fits(rest.substr(0, next))) break;
                take = next;
            }
            if (take == rest.size()) {
                line = std::string(rest);
                started = true;
                break;
            }
            if (!Push(std::string(rest.substr(0, take)))) return false;
            afterBreak = true;
            rest.remove_prefix(take);
        }
    }
    if (started || !afterBreak) return Push(std::move(line));
    return true;
}

}  // namespace

int TextLayout::CountCharacters(std::string_view utf8) {
    int count = 0;
    for (char c : utf8)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::vector<TextLayout::Line> TextLayout::Lay(std::string_view text, float maxWidth, float maxHeight, bool wrap,
                                      const Metrics& metrics) {
    Breaker breaker(maxWidth, maxHeight, metrics);
    if (text.empty()) return {};
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Text files written on Windows end their lines with "\r\n".
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        start = end + 1;
        if (!(wrap ? breaker.Wrapped(paragraph) : breaker.Whole(paragraph))) break;
    }
    return breaker.Take();
}

}  // namespace platform
