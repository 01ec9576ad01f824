#include "platform/backend/sdl/ClipLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/OggStreamInfo.h"
#include "platform/backend/sdl/MixerClip.h"

namespace platform {

namespace {

enum class Kind { Wav, Ogg, Other };

Kind Sniff(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return Kind::Wav;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return Kind::Ogg;
    return Kind::Other;
}

bool ReadAll(const std::string& absolutePath, std::vector<uint8_t>& bytes) {
    std::ifstream in(absolutePath, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// The length of a plain WAV (integer or float samples, one format chunk before the data) read from
// its chunk headers alone; false for anything else, which SDL then reads.
bool PlainWavLength(const std::vector<uint8_t>& bytes, double& seconds) {
    uint32_t rate = 0, blockAlign = 0;
    bool format = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) return false;
            const uint32_t tag = Le(bytes, body, 2), channels = Le(bytes, body + 2, 2), bits = Le(bytes, body + 14, 2);
            rate = Le(bytes, body + 4, 4);
            blockAlign = Le(bytes, body + 12, 2);
            const bool plain = tag == 1 || (tag == 3 && (bits == 32 || bits == 64));
            if (!plain || channels == 0 || rate == 0 || bits % 8 != 0 || bits == 0 || bits > 32 ||
                blockAlign != channels * bits / 8)
                return false;
            format = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (!format) return false;
            // A data chunk cut short by the file's end holds what is there, in whole frames.
            const size_t held = std::min<size_t>(size, bytes.size() - body);
            seconds = static_cast<double>(held / blockAlign) / rate;
            return true;
        }
        at = body + size + (size & 1u);
    }
    return false;
}

// The silent device's WAV length: plain WAVs from their headers, nothing decoded; SDL reads every
// other WAV encoding it knows (ADPCM, law) without an audio device.
bool WavLength(const std::vector<uint8_t>& bytes, double& seconds, std::string& error) {
    if (PlainWavLength(bytes, seconds)) return true;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return (error = SDL_GetError()), false;
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV_RW(rw, 1, &wav, &data, &size) == nullptr) return (error = SDL_GetError()), false;
    SDL_FreeWAV(data);
    const int frameBytes = wav.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (wav.freq <= 0 || frameBytes <= 0) return (error = "the WAV header has no sample rate or no channels"), false;
    seconds = static_cast<double>(size / static_cast<Uint32>(frameBytes)) / wav.freq;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> ClipLoader::Load(const std::string& path, const std::string& absolutePath,
                                            const MixerFormat* mixer, std::string& error) {
    std::vector<uint8_t> bytes;
    if (absolutePath.empty() || !ReadAll(absolutePath, bytes)) {
        error = "no such file";
        return nullptr;
    }
    const Kind kind = Sniff(bytes);
    if (kind == Kind::Other) {
        error = "not a WAV or Ogg file";
        return nullptr;
    }

    double length = 0.0;
    if (kind == Kind::Wav) {
        if (!WavLength(bytes, length, error)) return nullptr;
    } else {
        OggStreamInfo info;
        if (!OggStreamInfo::Read(bytes, info, error)) return nullptr;
        length = info.Seconds();
    }
    if (length <= 0.0) {
        error = "it holds no sound";
        return nullptr;
    }
    // Measured from the file on every device, so a mixer and silence keep the same time; the
    // mixer's samples are decoded apart, never holding up the caller.
    if (mixer != nullptr) return std::make_shared<MixerClip>(path, length, std::move(bytes));
    return std::make_shared<AudioClip>(path, length);
}

}  // namespace platform
