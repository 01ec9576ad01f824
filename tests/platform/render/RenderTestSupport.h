/*
 * Shared fixtures and helpers for the render tests: small pictures with known pixels, functions
 * that put them on disk, a maker of draw items, and checks on captured frames. A usual check takes
 * a pixel from a tightly packed RGB buffer with PixelOf and hands it to Near, which allows for
 * rounding and edge smoothing.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace testsupport {

// A 3x2 RGBA PNG. Row 0: red, blue at half alpha (127), white; row 1: green, clear, black.
inline const std::vector<uint8_t> kTinyPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00,
    0x00, 0x00, 0x1a, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x25, 0xc1, 0xb1, 0x01, 0x00, 0x00, 0x08, 0xc3,
    0xa0, 0x7c, 0xee, 0xe9, 0x74, 0x10, 0x52, 0xca, 0x41, 0x49, 0xcf, 0x00, 0x9d, 0x73, 0x0a, 0x76, 0xad,
    0x79, 0x0c, 0x19, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A 40x20 SVG: the left half red, the right half blue.
inline const std::string kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect x='0' y='0' width='20' height='20' fill='#ff0000'/>"
    "<rect x='20' y='0' width='20' height='20' fill='#0000ff'/></svg>";

// One quad of a draw list: a picture (texture 0: a plain rectangle) at `center`, `size` reference pixels.
inline platform::DrawItem Quad(platform::TextureId texture, glm::vec2 center, glm::vec2 size, platform::Color color, float angle = 0.0f) {
    // Fields not named here keep the defaults of DrawItem.
    platform::DrawItem item;
    item.texture = texture;
    item.center = center;
    item.size = size;
    item.color = color;
    item.angle = angle;
    return item;
}

// Makes missing parent folders and replaces an existing file. The stream is closed when the
// function returns, so the file can be read at once.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One pixel of a captured RGB picture.
inline glm::ivec3 PixelOf(const std::vector<uint8_t>& rgb, glm::ivec2 size, int x, int y) {
    // A point outside the picture, or a buffer that is not three bytes a pixel, gives -1 in each
    // channel, which no byte can hold, instead of reading past the end.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y || rgb.size() != static_cast<size_t>(size.x * size.y * 3))
        return {-1, -1, -1};
    // Rows follow each other without padding: in a 540x960 picture, (200, 480) starts at (480 *
    // 540 + 200) * 3 = 778200.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Adding a half before the cast rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. Values are not
// clamped.
inline glm::ivec3 Rgb255(const platform::Color& c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f)};
}

// The tolerance holds for each channel and is inclusive: with 2, a 253 passes for 255 and a 252
// does not.
inline ::testing::AssertionResult Near(glm::ivec3 actual, glm::ivec3 expected, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "(" << actual.x << "," << actual.y << "," << actual.z << ") is not ("
                                                 << expected.x << "," << expected.y << "," << expected.z << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
