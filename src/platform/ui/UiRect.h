#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace platform {

// A rectangle on the reference screen: top-left corner and size in pixels, y down.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    glm::vec2 Size() const { return {w, h}; }
    bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    // Half-open, so two rectangles that share an edge never both take a point on it.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool Overlaps(const UiRect& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
    UiRect Intersect(const UiRect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        const float right = std::min(Right(), o.Right());
        const float bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }

    bool operator==(const UiRect&) const = default;
};

}  // namespace platform
