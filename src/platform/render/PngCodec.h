#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// PNG files in memory, for pictures that leave the game as bytes rather than as files.

// Encodes 24-bit RGB pixels (rows top to bottom, `size.x * size.y * 3` bytes) as PNG.
bool EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgb, std::vector<uint8_t>& png, std::string& error);
// Decodes any PNG into 24-bit RGB, rows top to bottom.
bool DecodePng(const std::vector<uint8_t>& png, glm::ivec2& size, std::vector<uint8_t>& rgb, std::string& error);

}  // namespace platform
