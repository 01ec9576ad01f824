/*
 * Turns bytes into Base64 text and back, three bytes to four characters. Both directions gather a
 * group in the low 24 bits of a 32-bit number, first byte highest, and cut it into 6-bit or 8-bit
 * pieces. The decoding table is built from the encoding alphabet, so the two cannot drift apart.
 */
#include "platform/data/Base64.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time; -1 marks a byte outside it. '=' is also -1, so the decoder
// must handle padding before its lookup.
constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecode = DecodeTable();

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits. The single byte 0x4D
        // gives the indexes 19 and 16, then two padding characters: "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool Base64Decode(std::string_view text, std::vector<uint8_t>& out) {
    if (text.size() % 4 != 0) return false;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Only the last one or two characters of the last group may be padding.
                if (!last || k < 2) return false;
                ++padding;
                // Padding still shifts in six zero bits, so the real bytes stay at the same
                // positions as in a full group.
                n <<= 6;
                continue;
            }
            if (padding > 0) return false;
            // The cast matters where char is signed: a byte above 127 would otherwise be a
            // negative index.
            const int8_t v = kDecode[static_cast<uint8_t>(c)];
            if (v < 0) return false;
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        bytes.push_back(static_cast<uint8_t>(n >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(n >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(n));
    }
    out = std::move(bytes);
    return true;
}

}  // namespace platform
