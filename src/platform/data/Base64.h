#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
std::string Base64Encode(const std::vector<uint8_t>& bytes);
// False, with `out` untouched, when `text` is not standard Base64: a character outside the
// alphabet, a length that is not a multiple of four, or padding anywhere but the end.
bool Base64Decode(std::string_view text, std::vector<uint8_t>& out);

}  // namespace platform
