#include "platform/backend/sdl/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/ClipLoader.h"
#include "platform/audio/Limiter.h"
#include "platform/backend/sdl/MixerClip.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;
constexpr float kSamePitch = 1e-4f;

struct ChunkHeaderFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkHeader = std::unique_ptr<Mix_Chunk, ChunkHeaderFree>;

// Linear resampling of interleaved 16-bit frames: `pitch` times faster, so 1/pitch as long.
std::vector<uint8_t> Resample(const Mix_Chunk& chunk, int channels, float pitch) {
    const size_t frameBytes = static_cast<size_t>(channels) * sizeof(int16_t);
    const size_t inFrames = chunk.alen / frameBytes;
    const size_t outFrames = static_cast<size_t>(std::ceil(static_cast<double>(inFrames) / pitch));
    std::vector<int16_t> in(inFrames * static_cast<size_t>(channels));
    std::memcpy(in.data(), chunk.abuf, in.size() * sizeof(int16_t));
    std::vector<uint8_t> out(outFrames * frameBytes);
    int16_t* o = reinterpret_cast<int16_t*>(out.data());
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
        const size_t b = std::min(a + 1, inFrames - 1);
        const double t = at - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            const double va = in[a * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            const double vb = in[b * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            o[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(va + (vb - va) * t));
        }
    }
    return out;
}

// On the audio thread: each channel's samples before they are mixed, and the whole mix after.
void SDLCALL AttenuateChannel(int /*channel*/, void* stream, int length, void* limiter) {
    const auto* headroom = static_cast<const Limiter*>(limiter);
    headroom->AttenuateVoice(static_cast<int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t));
}

void SDLCALL LimitMix(void* limiter, Uint8* stream, int length) {
    static_cast<Limiter*>(limiter)->Process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t));
}

}  // namespace

struct MixerOutput::Impl {
    // One voice's mixer channel and what it was started for; any change of the key means a
    // restart at the model's position.
    struct Channel {
        uint64_t id = 0;
        int channel = -1;
        const AudioClip* clip = nullptr;
        float pitch = 1.0f;
        bool loop = false;
        uint64_t seek = 0;
        bool attempted = false;  // started (or found nothing left to play) for this key
        bool paused = false;
        int volume = -1;
        std::vector<uint8_t> samples;  // a reworked copy (pitched, rotated) when one is needed
        ChunkHeader played;            // a header over `samples` or over part of the clip's samples
    };

    bool canResample = false;
    ClipLoader::MixerFormat format;
    std::vector<Channel> voices;
    std::vector<bool> channelBusy;
    std::vector<std::weak_ptr<MixerClip>> clips;  // their samples go before the mixer closes
    // Sounds that overlap (music, a jingle, a chime) would add up past full scale and clip.
    std::optional<Limiter> limiter;
    // Closing the device waits out its buffers (SDL lets two drain after the last), so at quit it
    // closes on a thread of its own while the program goes on ending.
    bool closing = false;
    std::thread closer;

    bool Open();
    void StopAll();
    void BeginClose();
    void Close();
    Channel* Find(uint64_t id);
    void Halt(Channel& voice);
    void Start(Channel& voice, const Voice& model);
    int AcquireChannel();
};

bool MixerOutput::Impl::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
        return false;
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Log::Line("The sound device is already open in this process; this engine plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Ogg support is optional: without it such clips fail to load, each with its own line.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Line(std::string("The sound device could not be opened (") + Mix_GetError() + "); the game plays silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &sampleFormat, &channels);
    format = {frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8)};
    canResample = sampleFormat == AUDIO_S16SYS;
    if (!canResample) Log::Line("The sound device is not 16-bit; pitch changes only the timing of sounds");
    if (canResample) {
        limiter.emplace(frequency, channels);
        Mix_SetPostMix(LimitMix, &*limiter);
    }
    channelBusy.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), false);
    return true;
}

void MixerOutput::Impl::StopAll() {
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    voices.clear();
    std::fill(channelBusy.begin(), channelBusy.end(), false);
    for (const auto& weak : clips)
        if (auto clip = weak.lock()) clip->ReleaseChunk();
}

void MixerOutput::Impl::BeginClose() {
    if (closing) return;
    closing = true;
    StopAll();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    Mix_CloseAudio();  // a page without threads: here, waiting
#else
    try {
        closer = std::thread([] {
            Mix_CloseAudio();
            SDL_TLSCleanup();  // SDL frees what it keeps for a thread only when told, on threads it did not make
        });
    } catch (const std::system_error&) {
        Mix_CloseAudio();  // no thread to be had: here, waiting
    }
#endif
}

void MixerOutput::Impl::Close() {
    BeginClose();
    if (closer.joinable()) closer.join();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerOutput::Impl::Channel* MixerOutput::Impl::Find(uint64_t id) {
    for (Channel& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

void MixerOutput::Impl::Halt(Channel& voice) {
    if (voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);
        channelBusy[static_cast<size_t>(voice.channel)] = false;
        voice.channel = -1;
    }
    voice.played.reset();
    voice.samples.clear();
    voice.samples.shrink_to_fit();
    voice.paused = false;
    voice.volume = -1;
}

int MixerOutput::Impl::AcquireChannel() {
    for (size_t i = 0; i < channelBusy.size(); ++i)
        if (!channelBusy[i]) {
            channelBusy[i] = true;
            return static_cast<int>(i);
        }
    const int grown = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(channelBusy.size() * 2, kInitialChannels)));
    if (static_cast<size_t>(grown) <= channelBusy.size()) return -1;
    const size_t first = channelBusy.size();
    channelBusy.resize(static_cast<size_t>(grown), false);
    channelBusy[first] = true;
    return static_cast<int>(first);
}

// Starts the channel at the model's position: the clip itself when it can, otherwise a header
// over the rest of it, or a reworked copy (resampled for pitch, rotated so a loop that starts
// part-way still wraps to the clip's beginning).
void MixerOutput::Impl::Start(Channel& voice, const Voice& model) {
    const auto* clip = dynamic_cast<const MixerClip*>(model.clip);
    // Still decoding: a later frame's Play starts it, at the model's position by then.
    if (clip != nullptr && clip->Decoding()) return;
    voice.attempted = true;
    Mix_Chunk* chunk = clip != nullptr ? clip->Chunk() : nullptr;
    if (chunk == nullptr) return;
    const size_t frameBytes = static_cast<size_t>(format.channels * format.bytesPerSample);
    const bool pitched = canResample && std::fabs(voice.pitch - 1.0f) > kSamePitch;

    const uint8_t* data = chunk->abuf;
    size_t frames = chunk->alen / frameBytes;
    if (pitched) {
        voice.samples = Resample(*chunk, format.channels, voice.pitch);
        data = voice.samples.data();
        frames = voice.samples.size() / frameBytes;
    }
    const double outputSeconds = model.position / (pitched ? voice.pitch : 1.0f);
    const size_t start = std::min(frames, static_cast<size_t>(std::floor(outputSeconds * format.frequency)));

    Mix_Chunk* toPlay = chunk;
    if (voice.loop && start > 0) {
        std::vector<uint8_t> rotated(frames * frameBytes);
        std::memcpy(rotated.data(), data + start * frameBytes, (frames - start) * frameBytes);
        std::memcpy(rotated.data() + (frames - start) * frameBytes, data, start * frameBytes);
        voice.samples = std::move(rotated);
        data = voice.samples.data();
        voice.played.reset(Mix_QuickLoad_RAW(voice.samples.data(), static_cast<Uint32>(voice.samples.size())));
        toPlay = voice.played.get();
    } else if (pitched || start > 0) {
        if (start >= frames) return;  // nothing left: the model ends it on the next step
        voice.played.reset(Mix_QuickLoad_RAW(const_cast<uint8_t*>(data) + start * frameBytes,
                                             static_cast<Uint32>((frames - start) * frameBytes)));
        toPlay = voice.played.get();
    }
    if (toPlay == nullptr) {
        Log::Line("Sound " + clip->Path() + " could not be played: " + Mix_GetError());
        return;
    }
    voice.channel = AcquireChannel();
    if (voice.channel < 0) {
        Log::Line("Sound " + clip->Path() + " could not be played: no free mixer channel");
        voice.played.reset();
        return;
    }
    // The mixer drops a channel's effects when its sound ends; a reused channel gets its own again.
    Mix_UnregisterAllEffects(voice.channel);
    if (limiter && Mix_RegisterEffect(voice.channel, AttenuateChannel, nullptr, &*limiter) == 0)
        Log::Line("Sound " + clip->Path() + " plays without headroom: " + Mix_GetError());
    voice.volume = static_cast<int>(std::lround(model.volume * MIX_MAX_VOLUME));
    Mix_Volume(voice.channel, voice.volume);
    if (Mix_PlayChannel(voice.channel, toPlay, voice.loop ? -1 : 0) < 0) {
        Log::Line("Sound " + clip->Path() + " could not be played: " + Mix_GetError());
        Halt(voice);
    }
}

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    auto impl = std::make_unique<Impl>();
    if (!impl->Open()) return nullptr;
    return std::unique_ptr<MixerOutput>(new MixerOutput(std::move(impl)));
}

MixerOutput::MixerOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MixerOutput::~MixerOutput() { impl_->Close(); }

std::shared_ptr<AudioClip> MixerOutput::Load(const std::string& path, const std::string& absolutePath, std::string& error) {
    if (impl_->closing) {
        error = "the sound device is closing";
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = ClipLoader::Load(path, absolutePath, &impl_->format, error);
    if (auto decoded = std::dynamic_pointer_cast<MixerClip>(clip)) impl_->clips.push_back(decoded);
    return clip;
}

void MixerOutput::Play(const Voice& model) {
    if (impl_->closing) return;
    Impl::Channel* voice = impl_->Find(model.id);
    if (voice == nullptr) {
        impl_->voices.push_back(Impl::Channel{});
        voice = &impl_->voices.back();
        voice->id = model.id;
    }
    if (voice->clip != model.clip || voice->pitch != model.pitch || voice->loop != model.loop || voice->seek != model.seek) {
        impl_->Halt(*voice);
        voice->clip = model.clip;
        voice->pitch = model.pitch;
        voice->loop = model.loop;
        voice->seek = model.seek;
        voice->attempted = false;
    }
    if (!model.hold && !voice->attempted) impl_->Start(*voice, model);
    if (voice->channel < 0) return;
    if (model.hold != voice->paused) {
        if (model.hold)
            Mix_Pause(voice->channel);
        else
            Mix_Resume(voice->channel);
        voice->paused = model.hold;
    }
    const int volume = static_cast<int>(std::lround(model.volume * MIX_MAX_VOLUME));
    if (volume != voice->volume) {
        Mix_Volume(voice->channel, volume);
        voice->volume = volume;
    }
}

void MixerOutput::Stop(uint64_t id) {
    if (impl_->closing) return;
    for (auto it = impl_->voices.begin(); it != impl_->voices.end(); ++it)
        if (it->id == id) {
            impl_->Halt(*it);
            impl_->voices.erase(it);
            return;
        }
}

void MixerOutput::BeginClose() { impl_->BeginClose(); }

int MixerOutput::MixerChannels() const { return static_cast<int>(impl_->channelBusy.size()); }

int MixerOutput::ChannelsInUse() const {
    return static_cast<int>(std::count(impl_->channelBusy.begin(), impl_->channelBusy.end(), true));
}

}  // namespace platform
