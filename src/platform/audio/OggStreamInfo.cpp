/*
 * Works out channels, sample rate and length by walking the pages from byte 0 to the end of the
 * data. ReadPage checks a page's size and checksum before filling in its fields and gives the
 * offset of the next one. The first packet of the first page names the codec, and later pages of
 * the same stream update the final granule position. The result is copied to `out` only after the
 * whole walk succeeds, so a failure leaves it untouched.
 */
#include "platform/audio/OggStreamInfo.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr size_t kPageHeaderSize = 27;
constexpr uint8_t kFirstPageFlag = 0x02;
constexpr uint64_t kNoGranule = ~uint64_t{0};  // no packet ends on this page
constexpr int kOpusGranuleRate = 48000;

// Builds the little-endian value byte by byte, so neither the host's byte order nor the pointer's
// alignment matters. The casts keep the shift by 24 out of signed arithmetic.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t ReadU64(const uint8_t* p) { return static_cast<uint64_t>(ReadU32(p)) | (static_cast<uint64_t>(ReadU32(p + 4)) << 32); }

// The container's checksum: CRC-32, polynomial 0x04C11DB7, not reflected, zero start.
uint32_t PageCrc(const uint8_t* data, size_t size) {
    static constexpr std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            // Each entry is the effect of eight single-bit steps on one top byte, so the loop
            // below can take a byte at a time; t[1] is the polynomial itself.
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // The checksum field itself (bytes 22..25) counts as zero.
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : data[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFFu];
    }
    return crc;
}

struct Page {
    uint8_t flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    const uint8_t* body = nullptr;
    size_t bodySize = 0;
    size_t firstPacketSize = 0;  // bytes of the first packet that lie on this page
};

// `offset` must not exceed the size, or the unsigned subtractions wrap. `page` and `next` change
// only on success.
bool ReadPage(const std::vector<uint8_t>& bytes, size_t offset, Page& page, size_t& next, std::string& error) {
    const std::string where = " at byte " + std::to_string(offset);
    if (bytes.size() - offset < kPageHeaderSize || std::memcmp(&bytes[offset], "OggS", 4) != 0)
        return (error = "no Ogg page" + where), false;
    const uint8_t* h = &bytes[offset];
    if (h[4] != 0) return (error = "unknown Ogg version" + where), false;
    const size_t segments = h[26];
    // The segment table has to fit before the loop reads it, and the whole page before the
    // checksum does.
    if (bytes.size() - offset < kPageHeaderSize + segments) return (error = "truncated Ogg page" + where), false;
    size_t body = 0;
    size_t first = 0;
    bool firstEnded = false;
    for (size_t i = 0; i < segments; ++i) {
        const uint8_t lace = h[kPageHeaderSize + i];
        body += lace;
        // A packet runs until a lacing value below 255, which still belongs to it: 255 then 45
        // makes 300 bytes. Adding before the flag is set includes that last value.
        if (!firstEnded) first += lace;
        if (lace < 255) firstEnded = true;
    }
    const size_t size = kPageHeaderSize + segments + body;
    if (bytes.size() - offset < size) return (error = "truncated Ogg page" + where), false;
    if (PageCrc(h, size) != ReadU32(h + 22)) return (error = "damaged Ogg page (checksum)" + where), false;
    page.flags = h[5];
    page.granule = ReadU64(h + 6);
    page.serial = ReadU32(h + 14);
    page.body = h + kPageHeaderSize + segments;
    page.bodySize = body;
    page.firstPacketSize = first;
    next = offset + size;
    return true;
}

}  // namespace

bool OggStreamInfo::Read(const std::vector<uint8_t>& bytes, OggStreamInfo& out, std::string& error) {
    Page page;
    size_t next = 0;
    if (!ReadPage(bytes, 0, page, next, error)) return false;
    if ((page.flags & kFirstPageFlag) == 0) return (error = "the first Ogg page does not begin a stream"), false;

    OggStreamInfo info;
    int64_t preSkip = 0;
    const uint8_t* id = page.body;
    const size_t idSize = page.firstPacketSize;
    // The minimum sizes, here and for Opus, cover each header byte read in their branches.
    if (idSize >= 30 && id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        info.channels = id[11];
        info.sampleRate = static_cast<int>(ReadU32(id + 12));
    } else if (idSize >= 19 && std::memcmp(id, "OpusHead", 8) == 0) {
        info.channels = id[9];
        info.sampleRate = kOpusGranuleRate;
        // Two bytes, low one first: 0x38 0x01 is 312 samples to drop from the start.
        preSkip = static_cast<int64_t>(id[10] | (id[11] << 8));
    } else {
        return (error = "the Ogg stream is neither Vorbis nor Opus"), false;
    }
    if (info.channels <= 0 || info.sampleRate <= 0)
        return (error = "the Ogg stream header has no channels or no sample rate"), false;

    // The last page of the first stream that ends a packet holds the stream's total length.
    const uint32_t serial = page.serial;
    // Starts with the first page's value in case no later page supplies one. Pages of other
    // streams are still checked, but do not count towards the length.
    uint64_t last = page.granule;
    while (next < bytes.size()) {
        if (!ReadPage(bytes, next, page, next, error)) return false;
        if (page.serial == serial && page.granule != kNoGranule) last = page.granule;
    }
    // Read as signed, a granule with its top bit set is negative and is turned down here too.
    if (last == kNoGranule || static_cast<int64_t>(last) <= preSkip)
        return (error = "the Ogg stream holds no samples"), false;
    // An Opus stream ending at 48312 with a pre-skip of 312 holds 48000 samples, which is 1 s.
    info.samples = static_cast<int64_t>(last) - preSkip;
    out = info;
    return true;
}

}  // namespace platform
