#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// A picture in memory: packed 32-bit ARGB pixels (alpha in the top byte, straight alpha), rows
// top to bottom with no padding. The one format pictures travel in between the engine and its
// backend.
struct Bitmap {
    glm::ivec2 size{0, 0};
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    // Fully transparent.
    explicit Bitmap(glm::ivec2 s) : size(s), pixels(Area(s), 0u) {}

    bool Empty() const { return size.x <= 0 || size.y <= 0 || pixels.size() != Area(size); }
    uint32_t& At(int x, int y) { return pixels[Index(x, y)]; }
    uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }

    // RGBA (x, y, z, w) to a packed pixel and back.
    static uint32_t Pack(glm::u8vec4 rgba) {
        return (static_cast<uint32_t>(rgba.w) << 24) | (static_cast<uint32_t>(rgba.x) << 16) |
               (static_cast<uint32_t>(rgba.y) << 8) | static_cast<uint32_t>(rgba.z);
    }
    static glm::u8vec4 Unpack(uint32_t argb) {
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                static_cast<uint8_t>(argb >> 24)};
    }
    // Copies `from` with its top-left corner at `at`, replacing what is there (no blending);
    // whatever falls outside this picture is cut.
    void Paste(const Bitmap& from, glm::ivec2 at) {
        for (int y = 0; y < from.size.y; ++y) {
            const int ty = at.y + y;
            if (ty < 0 || ty >= size.y) continue;
            for (int x = 0; x < from.size.x; ++x) {
                const int tx = at.x + x;
                if (tx >= 0 && tx < size.x) At(tx, ty) = from.At(x, y);
            }
        }
    }

private:
    static size_t Area(glm::ivec2 s) {
        return s.x > 0 && s.y > 0 ? static_cast<size_t>(s.x) * static_cast<size_t>(s.y) : 0u;
    }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x); }
};

}  // namespace platform
