#pragma once

#include <glm/glm.hpp>

namespace platform {

// How the reference screen sits in a target of another pixel size: scaled uniformly to fit,
// centred, the rest black bars. Shared by the drawing and by the window's pointer mapping so the
// two never disagree.
struct Letterbox {
    glm::vec2 reference{1080.0f, 1920.0f};
    glm::vec2 target{1080.0f, 1920.0f};
    float scale = 1.0f;         // target pixels per reference pixel
    glm::vec2 offset{0.0f};     // target position of the reference screen's top-left corner

    // An empty reference or target gives scale 0 (nothing drawn, every point maps to the origin).
    static Letterbox Fit(glm::vec2 reference, glm::vec2 target);

    glm::vec2 ToTarget(glm::vec2 referencePoint) const;
    // Target pixels back to the reference screen; points in the bars clamp to its nearest edge.
    glm::vec2 ToReference(glm::vec2 targetPoint) const;
    // The reference screen in whole target pixels: x, y, width, height.
    glm::ivec4 Area() const;
    // A reference-pixel rectangle (x, y, w, h) in whole target pixels, cut to Area(); width or
    // height 0 when nothing of it shows.
    glm::ivec4 AreaOf(const glm::vec4& referenceRect) const;
};

}  // namespace platform
