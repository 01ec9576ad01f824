#pragma once

#include "platform/system/Font.h"

namespace platform {

// The fonts texts are drawn with, opened on first use and kept while the source lives.
class FontSource {
public:
    virtual ~FontSource() = default;

    // The font for this style and size in pixels, or null when none can be opened (logged once).
    // Valid while the source lives.
    virtual const Font* Get(bool bold, int pixelSize) = 0;
};

}  // namespace platform
