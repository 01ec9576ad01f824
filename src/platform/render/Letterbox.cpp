/*
 * Computes one uniform scale and a centring offset, then uses that pair to convert points and
 * rectangles between the reference screen and the target. Fit builds the pair, ToTarget applies it
 * and ToReference inverts it, while Area and AreaOf round converted edges to whole pixels.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(glm::vec2 reference, glm::vec2 target) {
    Letterbox box;
    box.reference = reference;
    box.target = target;
    if (reference.x <= 0.0f || reference.y <= 0.0f || target.x <= 0.0f || target.y <= 0.0f) {
        box.scale = 0.0f;
        return box;
    }
    // A 1080x1920 reference in a 1920x1080 target takes min(1.78, 0.5625) = 0.5625, is 607.5
    // pixels wide and so starts at x = 656.25.
    box.scale = std::min(target.x / reference.x, target.y / reference.y);
    box.offset = (target - reference * box.scale) * 0.5f;
    return box;
}

glm::vec2 Letterbox::ToTarget(glm::vec2 referencePoint) const { return offset + referencePoint * scale; }

glm::vec2 Letterbox::ToReference(glm::vec2 targetPoint) const {
    if (scale <= 0.0f) return {0.0f, 0.0f};
    const glm::vec2 p = (targetPoint - offset) / scale;
    return glm::clamp(p, glm::vec2(0.0f), reference);
}

glm::ivec4 Letterbox::Area() const { return AreaOf({0.0f, 0.0f, reference.x, reference.y}); }

glm::ivec4 Letterbox::AreaOf(const glm::vec4& rect) const {
    // Edges round to the nearest pixel, so neighbouring rectangles neither overlap nor gap.
    const glm::vec2 a = ToTarget({rect.x, rect.y});
    const glm::vec2 b = ToTarget({rect.x + rect.z, rect.y + rect.w});
    const glm::vec2 lo = ToTarget({0.0f, 0.0f});
    const glm::vec2 hi = ToTarget(reference);
    // Taking the min and max of the corners accepts a negative width or height. In the same
    // example the edges 656.25 and 1263.75 round to 656 and 1264, a width of 608.
    const int x0 = static_cast<int>(std::lround(std::clamp(std::min(a.x, b.x), lo.x, hi.x)));
    const int y0 = static_cast<int>(std::lround(std::clamp(std::min(a.y, b.y), lo.y, hi.y)));
    const int x1 = static_cast<int>(std::lround(std::clamp(std::max(a.x, b.x), lo.x, hi.x)));
    const int y1 = static_cast<int>(std::lround(std::clamp(std::max(a.y, b.y), lo.y, hi.y)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace platform
