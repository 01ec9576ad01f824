#pragma once

#include "platform/render/Color.h"

namespace game {

// Colours from the 0-255 channel values that art tools show.
class Colors {
public:
    static platform::Color RGBA(float r, float g, float b, float a);
    // Opaque.
    static platform::Color RGB(float r, float g, float b);
    // `color` with its red, green and blue kept and alpha a ÷ 255.
    static platform::Color Alpha(const platform::Color& color, float a);
};

}  // namespace game
