/*
 * Divides channels by 255, so 51 becomes 0.2; RGB passes 255 as alpha to get 1. Nothing here
 * clamps, so 510 becomes 2.
 */
#include "toolkit/Colors.h"

namespace game {

namespace {
constexpr float kChannelMax = 255.0f;
}

platform::Color Colors::RGBA(float r, float g, float b, float a) {
    return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax};
}

platform::Color Colors::RGB(float r, float g, float b) { return RGBA(r, g, b, kChannelMax); }

platform::Color Colors::Alpha(const platform::Color& color, float a) {
    platform::Color out = color;
    out.a = a / kChannelMax;
    return out;
}

}  // namespace game
