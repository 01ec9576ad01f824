/*
 * Keeps the sound output in step with the sources that hold a sound, and caches loaded clips by
 * path. Sync carries a source's state to the output: it adds or drops the source's voice and sends
 * its current pitch, volume, position and hold. Advance moves the clock, steps each listed source
 * and syncs it again. An application pause stops that clock and holds the voices until it is
 * lifted or the last voice goes.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/system/AudioOutput.h"

namespace platform {

struct AudioDevice::Impl {
    // One source that holds a sound.
    struct Voice {
        Ref<AudioSource> source;
        // Kept beside the source because the output must still be told which sound to stop once
        // the source is gone.
        uint64_t id = 0;
    };

    Impl(Engine& e, std::unique_ptr<AudioOutput> o) : engine(e), output(std::move(o)) {}
    ~Impl() {
        // The output ends its sounds before the clips it decoded go.
        voices.clear();
        // Members are destroyed in reverse order, so without this reset the clips would go before
        // the output declared above them.
        output.reset();
    }

    Engine& engine;
    std::unique_ptr<AudioOutput> output;
    double clock = 0.0;
    bool appPaused = false;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;  // null: could not load
    std::vector<Voice> voices;

    // The pointer leads into the vector, so it holds only until a voice is added or dropped.
    Voice* Find(uint64_t id) {
        for (Voice& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }
    void Drop(uint64_t id);
    void Sync(AudioSource& source);
};

void AudioDevice::Impl::Drop(uint64_t id) {
    // An id with no voice is ignored, so dropping the same source twice does nothing the second
    // time.
    for (auto it = voices.begin(); it != voices.end(); ++it)
        if (it->id == id) {
            output->Stop(id);
            voices.erase(it);
            // The pause held the sounds there were; with none left it lapses, so a resume that
            // no source was there to hear cannot hold the sounds to come.
            if (voices.empty()) appPaused = false;
            return;
        }
}

void AudioDevice::Impl::Sync(AudioSource& source) {
    if (source.state_ == AudioSource::State::Stopped || !source.sound_) {
        Drop(source.Id());
        return;
    }
    if (Find(source.Id()) == nullptr) voices.push_back(Voice{source.Self<AudioSource>(), source.Id()});
    AudioOutput::Voice voice;
    voice.id = source.Id();
    voice.clip = source.sound_.get();
    voice.pitch = source.EffectivePitch();
    voice.loop = source.loop;
    voice.seek = source.seek_;
    voice.position = source.position_;
    // Either pause holds the sound, so lifting the application's pause leaves a source that was
    // paused by itself still held.
    voice.hold = source.state_ == AudioSource::State::Paused || appPaused;
    voice.volume = source.EffectiveVolume();
    output->Play(voice);
}

AudioDevice::AudioDevice(Engine& engine, std::unique_ptr<AudioOutput> output)
    : impl_(std::make_unique<Impl>(engine, std::move(output))) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsSilent() const { return impl_->output->IsSilent(); }

void AudioDevice::BeginClose() { impl_->output->BeginClose(); }

double AudioDevice::DspTime() const { return impl_->clock; }

void AudioDevice::Advance(float deltaSeconds) {
    if (impl_->appPaused) return;
    impl_->clock += deltaSeconds;
    const uint64_t frame = impl_->engine.GetTime().FrameCount();
    // A snapshot: a step may end a sound, and so drop its voice.
    std::vector<std::pair<uint64_t, Ref<AudioSource>>> sounding;
    sounding.reserve(impl_->voices.size());
    for (const auto& v : impl_->voices) sounding.emplace_back(v.id, v.source);
    // A source stopped by an earlier step is still in the snapshot; if it is still stopped after
    // its own step, Sync drops it and adds no voice.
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
    // Different spellings of one path share an entry: "a/../b.wav" and "b.wav" both become
    // "b.wav".
    const std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    if (auto it = impl_->clips.find(key); it != impl_->clips.end()) return it->second;
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (!AssetLibrary::StaysInside(key))
        error = "the path leads outside assets/";
    else
        clip = impl_->output->Load(key, impl_->engine.Assets().Resolve(key), error);
    if (!clip) Log::Line("Sound assets/" + key + " could not be loaded (" + error + "); it will not play");
    // Failures are stored as well, so a missing file is tried and logged once, not at each
    // request.
    impl_->clips.emplace(key, clip);
    return clip;
}

void AudioDevice::SetApplicationPaused(bool paused) {
    // A pause with nothing sounding is ignored, matching Drop, which lifts the pause when the last
    // voice goes.
    if (impl_->appPaused == paused || (paused && impl_->voices.empty())) return;
    impl_->appPaused = paused;
    // Copied first because Sync may drop a voice and so change the list being walked.
    std::vector<Ref<AudioSource>> sources;
    for (const auto& v : impl_->voices) sources.push_back(v.source);
    for (const auto& ref : sources)
        if (AudioSource* source = ref.Get()) impl_->Sync(*source);
}

bool AudioDevice::ApplicationPaused() const { return impl_->appPaused; }

size_t AudioDevice::ActiveSounds() const {
    // Counts paused voices too, but not one whose source is gone and which Advance has yet to
    // drop.
    return static_cast<size_t>(std::count_if(impl_->voices.begin(), impl_->voices.end(),
                                             [](const Impl::Voice& v) { return static_cast<bool>(v.source); }));
}

int AudioDevice::MixerChannels() const { return impl_->output->MixerChannels(); }

int AudioDevice::ChannelsInUse() const { return impl_->output->ChannelsInUse(); }

void AudioDevice::Sync(AudioSource& source) { impl_->Sync(source); }

}  // namespace platform
