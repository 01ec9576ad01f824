#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks a text into lines that fit a box, given how wide a run of text is in the font. Explicit
// '\n' always breaks. With wrap, a word that would reach past the box's width starts the next line
// (the space it followed is dropped) and a word wider than the box is split between characters.
// Lines whose glyphs would reach below the box's height are cut, with everything after them.
class TextLayout {
public:
    struct Line {
        std::string text;
        int width = 0;       // pixels
        int characters = 0;  // code points
    };
    struct Metrics {
        std::function<int(std::string_view)> width;
        int lineHeight = 0;   // baseline to baseline
        int glyphHeight = 0;  // the height of one line's glyphs
    };

    static std::vector<Line> Lay(std::string_view text, float maxWidth, float maxHeight, bool wrap,
                                 const Metrics& metrics);
    // Code points of UTF-8 text.
    static int CountCharacters(std::string_view utf8);
};

}  // namespace platform
