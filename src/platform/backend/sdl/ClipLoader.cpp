#include "platform/backend/sdl/ClipLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

// The silent device's WAV length: SDL reads every WAV encoding it knows (PCM, float, ADPCM, law)
// without an audio device.
bool WavLength(const std::vector<uint8_t>& bytes, double& seconds, std::string& error) {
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
    if (mixer != nullptr) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* decoded = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (decoded == nullptr) {
            error = Mix_GetError();
            return nullptr;
        }
        const int frameBytes = mixer->channels * mixer->bytesPerSample;
        length = static_cast<double>(decoded->alen / static_cast<Uint32>(frameBytes)) / mixer->frequency;
        auto clip = std::make_shared<MixerClip>(path, length, decoded);
        if (length <= 0.0) {
            error = "it holds no sound";
            return nullptr;
        }
        return clip;
    }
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
    return std::make_shared<AudioClip>(path, length);
}

}  // namespace platform
