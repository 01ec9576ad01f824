#pragma once

#include <string>
#include <string_view>

#include "platform/system/Bitmap.h"

namespace platform {

// One face at one pixel size: how text measures and what its glyphs look like.
class Font {
public:
    virtual ~Font() = default;

    // Baseline to baseline, in pixels.
    virtual int LineSkip() const = 0;
    // The height of one line's glyphs, in pixels.
    virtual int Height() const = 0;
    // How wide a run of UTF-8 text is, in pixels (0 when it cannot be measured).
    virtual int Width(std::string_view text) const = 0;
    // One line of UTF-8 text as white glyphs on transparency (the draw item's colour tints them).
    virtual bool Render(const std::string& text, Bitmap& out, std::string& error) const = 0;
};

}  // namespace platform
