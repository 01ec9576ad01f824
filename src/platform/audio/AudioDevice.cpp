#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/AssetLibrary.h"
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

}  // namespace

struct AudioDevice::Impl {
    // One source's sound and, on a real device, the mixer channel that plays it.
    struct Voice {
        Ref<AudioSource> source;
        uint64_t id = 0;
        int channel = -1;
        // What the channel was started for; any change means a restart at the model's position.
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

    Engine& engine;
    bool silent = true;
    bool canResample = false;
    AudioClip::MixerFormat format;
    double clock = 0.0;
    bool appPaused = false;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;  // null: could not load
    std::vector<Voice> voices;
    std::vector<bool> channelBusy;

    explicit Impl(Engine& e) : engine(e) {}

    bool Open();
    void Close();
    Voice* Find(uint64_t id);
    void Drop(uint64_t id);
    void Sync(AudioSource& source);
    void Halt(Voice& voice);
    void Start(Voice& voice, const AudioSource& source);
    int AcquireChannel();
};

bool AudioDevice::Impl::Open() {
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
    channelBusy.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), false);
    return true;
}

void AudioDevice::Impl::Close() {
    Mix_HaltChannel(-1);
    voices.clear();
    for (auto& [path, clip] : clips)
        if (clip) clip->ReleaseChunk();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Impl::Voice* AudioDevice::Impl::Find(uint64_t id) {
    for (Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioDevice::Impl::Drop(uint64_t id) {
    for (auto it = voices.begin(); it != voices.end(); ++it)
        if (it->id == id) {
            Halt(*it);
            voices.erase(it);
            // The pause held the sounds there were; with none left it lapses, so a resume that
            // no source was there to hear cannot hold the sounds to come.
            if (voices.empty()) appPaused = false;
            return;
        }
}

void AudioDevice::Impl::Halt(Voice& voice) {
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

int AudioDevice::Impl::AcquireChannel() {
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

// Starts the channel at the source's position: the clip itself when it can, otherwise a header
// over the rest of it, or a reworked copy (resampled for pitch, rotated so a loop that starts
// part-way still wraps to the clip's beginning).
void AudioDevice::Impl::Start(Voice& voice, const AudioSource& source) {
    voice.attempted = true;
    const AudioClip& clip = *source.sound_;
    Mix_Chunk* chunk = clip.Chunk();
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
    const double outputSeconds = source.position_ / (pitched ? voice.pitch : 1.0f);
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
        Log::Line("Sound " + clip.Path() + " could not be played: " + Mix_GetError());
        return;
    }
    voice.channel = AcquireChannel();
    if (voice.channel < 0) {
        Log::Line("Sound " + clip.Path() + " could not be played: no free mixer channel");
        voice.played.reset();
        return;
    }
    voice.volume = static_cast<int>(std::lround(source.EffectiveVolume() * MIX_MAX_VOLUME));
    Mix_Volume(voice.channel, voice.volume);
    if (Mix_PlayChannel(voice.channel, toPlay, voice.loop ? -1 : 0) < 0) {
        Log::Line("Sound " + clip.Path() + " could not be played: " + Mix_GetError());
        Halt(voice);
    }
}

void AudioDevice::Impl::Sync(AudioSource& source) {
    if (source.state_ == AudioSource::State::Stopped || !source.sound_) {
        Drop(source.Id());
        return;
    }
    Voice* voice = Find(source.Id());
    if (voice == nullptr) {
        voices.push_back(Voice{});
        voice = &voices.back();
        voice->source = source.Self<AudioSource>();
        voice->id = source.Id();
    }
    if (silent) return;

    const float pitch = source.EffectivePitch();
    if (voice->clip != source.sound_.get() || voice->pitch != pitch || voice->loop != source.loop ||
        voice->seek != source.seek_) {
        Halt(*voice);
        voice->clip = source.sound_.get();
        voice->pitch = pitch;
        voice->loop = source.loop;
        voice->seek = source.seek_;
        voice->attempted = false;
    }
    const bool hold = source.state_ == AudioSource::State::Paused || appPaused;
    if (!hold && !voice->attempted) Start(*voice, source);
    if (voice->channel < 0) return;
    if (hold != voice->paused) {
        if (hold)
            Mix_Pause(voice->channel);
        else
            Mix_Resume(voice->channel);
        voice->paused = hold;
    }
    const int volume = static_cast<int>(std::lround(source.EffectiveVolume() * MIX_MAX_VOLUME));
    if (volume != voice->volume) {
        Mix_Volume(voice->channel, volume);
        voice->volume = volume;
    }
}

AudioDevice::AudioDevice(Engine& engine, bool silent) : impl_(std::make_unique<Impl>(engine)) {
    impl_->silent = silent || !impl_->Open();
}

AudioDevice::~AudioDevice() {
    if (!impl_->silent) impl_->Close();
}

bool AudioDevice::IsSilent() const { return impl_->silent; }

double AudioDevice::DspTime() const { return impl_->clock; }

void AudioDevice::Advance(float deltaSeconds) {
    if (impl_->appPaused) return;
    impl_->clock += deltaSeconds;
    const uint64_t frame = impl_->engine.GetTime().FrameCount();
    // A snapshot: a step may end a sound, and so drop its voice.
    std::vector<std::pair<uint64_t, Ref<AudioSource>>> sounding;
    sounding.reserve(impl_->voices.size());
    for (const auto& v : impl_->voices) sounding.emplace_back(v.id, v.source);
    for (auto& [id, ref] : sounding) {
        AudioSource* source = ref.Get();
        if (source == nullptr) {
            impl_->Drop(id);
            continue;
        }
        source->Step(deltaSeconds, frame, impl_->clock);
        impl_->Sync(*source);
    }
}

std::shared_ptr<const AudioClip> AudioDevice::Clip(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (auto it = impl_->clips.find(key); it != impl_->clips.end()) return it->second;
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (!AssetLibrary::StaysInside(key))
        error = "the path leads outside assets/";
    else
        clip = AudioClip::Load(key, impl_->engine.Assets().Resolve(key),
                               impl_->silent ? AudioClip::MixerFormat{} : impl_->format, error);
    if (!clip) Log::Line("Sound assets/" + key + " could not be loaded (" + error + "); it will not play");
    impl_->clips.emplace(key, clip);
    return clip;
}

void AudioDevice::SetApplicationPaused(bool paused) {
    if (impl_->appPaused == paused || (paused && impl_->voices.empty())) return;
    impl_->appPaused = paused;
    std::vector<Ref<AudioSource>> sources;
    for (const auto& v : impl_->voices) sources.push_back(v.source);
    for (const auto& ref : sources)
        if (AudioSource* source = ref.Get()) impl_->Sync(*source);
}

bool AudioDevice::ApplicationPaused() const { return impl_->appPaused; }

size_t AudioDevice::ActiveSounds() const {
    return static_cast<size_t>(std::count_if(impl_->voices.begin(), impl_->voices.end(),
                                             [](const Impl::Voice& v) { return static_cast<bool>(v.source); }));
}

int AudioDevice::MixerChannels() const { return static_cast<int>(impl_->channelBusy.size()); }

int AudioDevice::ChannelsInUse() const {
    return static_cast<int>(std::count(impl_->channelBusy.begin(), impl_->channelBusy.end(), true));
}

void AudioDevice::Sync(AudioSource& source) { impl_->Sync(source); }

}  // namespace platform
