#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace platform {

// A picture held by the TextureCache; 0 draws a plain rectangle in the item's colour.
using TextureId = uint32_t;

// One textured quad of the frame, in reference-screen pixels (1080x1920, origin top-left, y down).
struct DrawItem {
    TextureId texture = 0;
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float angle = 0.0f;             // degrees, clockwise on screen
    Color color{};
    bool flipX = false;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // source rectangle in texture fractions: u0, v0, u1, v1
    bool clipped = false;
    glm::vec4 clip{0.0f};           // x, y, w, h in reference pixels when clipped

    bool operator==(const DrawItem&) const = default;
};

// The whole picture of one frame, back to front. Two equal lists draw the same pixels, which is
// how an unchanged frame is recognised and skipped.
class DrawList {
public:
    void Add(const DrawItem& item) { items_.push_back(item); }
    const std::vector<DrawItem>& Items() const { return items_; }
    // The items from `first` on, to adjust what one drawer just added (a pressed button's look).
    std::span<DrawItem> ItemsFrom(size_t first) {
        return first < items_.size() ? std::span<DrawItem>(items_).subspan(first) : std::span<DrawItem>();
    }
    void Clear() {
        items_.clear();
        still_ = 0;
    }
    // The first `count` items are layers that rarely change (a page's background, its artwork):
    // a drawer may keep them as one picture while they stay equal, and draw only the rest anew.
    void SetStillLayers(size_t count) { still_ = count < items_.size() ? count : items_.size(); }
    size_t StillLayers() const { return still_; }
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawItem> items_;
    size_t still_ = 0;
};

}  // namespace platform
