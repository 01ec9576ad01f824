#pragma once

#include <memory>
#include <string>

#include "platform/system/AudioOutput.h"

namespace platform {

// Sound through SDL_mixer. Each voice gets a mixer channel that follows the model: started at the
// voice's position, seeked, paused and halted with it; pitched sounds play from a resampled copy.
// Only one mixer can be open in a process.
class MixerOutput final : public AudioOutput {
public:
    // Null (after one log line saying why) when there is no sound device or the mixer is taken.
    static std::unique_ptr<MixerOutput> Open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    bool IsSilent() const override { return false; }
    std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath, std::string& error) override;
    void Play(const Voice& voice) override;
    void Stop(uint64_t id) override;
    void BeginClose() override;
    int MixerChannels() const override;
    int ChannelsInUse() const override;

private:
    struct Impl;
    explicit MixerOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
