#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Sound files made by the tests themselves, so no fixture depends on an encoder being installed.
namespace soundfiles {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFFu);
    Put16(b, v >> 16);
}
inline void Put64(Bytes& b, uint64_t v) {
    Put32(b, static_cast<uint32_t>(v));
    Put32(b, static_cast<uint32_t>(v >> 32));
}
inline void PutText(Bytes& b, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) b.push_back(static_cast<uint8_t>(*c));
}

// A PCM WAV of a quiet 440 Hz tone: `frames` frames of `channels` channels at `bitsPerSample`
// (8 or 16).
inline Bytes Wav(int sampleRate, int channels, int bitsPerSample, uint32_t frames) {
    const uint32_t bytesPerSample = static_cast<uint32_t>(bitsPerSample / 8);
    const uint32_t dataSize = frames * static_cast<uint32_t>(channels) * bytesPerSample;
    Bytes b;
    PutText(b, "RIFF");
    Put32(b, 36 + dataSize);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(sampleRate));
    Put32(b, static_cast<uint32_t>(sampleRate) * static_cast<uint32_t>(channels) * bytesPerSample);
    Put16(b, static_cast<uint32_t>(channels) * bytesPerSample);
    Put16(b, static_cast<uint32_t>(bitsPerSample));
    PutText(b, "data");
    Put32(b, dataSize);
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = 0.25 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / sampleRate);
        for (int c = 0; c < channels; ++c) {
            if (bitsPerSample == 8)
                b.push_back(static_cast<uint8_t>(128 + std::lround(s * 127)));
            else
                Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
        }
    }
    return b;
}

// The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, not reflected).
inline uint32_t OggCrc(const Bytes& page) {
    uint32_t crc = 0;
    for (uint8_t byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// One Ogg page holding one whole packet (under 255 bytes).
inline Bytes OggPage(uint8_t flags, uint64_t granule, uint32_t sequence, const Bytes& packet) {
    Bytes p;
    PutText(p, "OggS");
    p.push_back(0);  // version
    p.push_back(flags);
    Put64(p, granule);
    Put32(p, 0x5F5F5F5Fu);  // stream serial
    Put32(p, sequence);
    Put32(p, 0);  // checksum, filled below
    p.push_back(1);
    p.push_back(static_cast<uint8_t>(packet.size()));
    p.insert(p.end(), packet.begin(), packet.end());
    const uint32_t crc = OggCrc(p);
    for (int i = 0; i < 4; ++i) p[22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
    return p;
}

// The container of an Ogg Vorbis stream of `samples` samples per channel: the identification
// header, a header page and a last audio page whose granule position gives the length. The
// audio packets are filler, enough for a reader of lengths, not for a decoder.
inline Bytes OggVorbis(int sampleRate, int channels, uint64_t samples) {
    Bytes id;
    id.push_back(1);
    PutText(id, "vorbis");
    Put32(id, 0);
    id.push_back(static_cast<uint8_t>(channels));
    Put32(id, static_cast<uint32_t>(sampleRate));
    Put32(id, 0);
    Put32(id, 128000);
    Put32(id, 0);
    id.push_back(0xB8);  // block sizes
    id.push_back(1);     // framing
    Bytes out = OggPage(0x02, 0, 0, id);
    const Bytes comments = OggPage(0x00, 0, 1, Bytes(40, 0x03));
    const Bytes audio = OggPage(0x00, samples / 2, 2, Bytes(60, 0x55));
    const Bytes last = OggPage(0x04, samples, 3, Bytes(60, 0x55));
    for (const Bytes* page : {&comments, &audio, &last}) out.insert(out.end(), page->begin(), page->end());
    return out;
}

// The same for Opus: 48 kHz granules, with `preSkip` samples that are not part of the sound.
inline Bytes OggOpus(int channels, uint16_t preSkip, uint64_t samples) {
    Bytes head;
    PutText(head, "OpusHead");
    head.push_back(1);
    head.push_back(static_cast<uint8_t>(channels));
    Put16(head, preSkip);
    Put32(head, 48000);
    Put16(head, 0);
    head.push_back(0);
    Bytes out = OggPage(0x02, 0, 0, head);
    const Bytes tags = OggPage(0x00, 0, 1, Bytes(30, 0x03));
    const Bytes last = OggPage(0x04, samples + preSkip, 2, Bytes(60, 0x55));
    for (const Bytes* page : {&tags, &last}) out.insert(out.end(), page->begin(), page->end());
    return out;
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace soundfiles
