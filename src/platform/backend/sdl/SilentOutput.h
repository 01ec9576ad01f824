#pragma once

#include <memory>
#include <string>

#include "platform/system/AudioOutput.h"

namespace platform {

// Sound that nobody hears: clips are only measured, so their sources keep exact time with no
// sound device (headless runs, tests, machines without sound).
class SilentOutput final : public AudioOutput {
public:
    bool IsSilent() const override { return true; }
    std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath, std::string& error) override;
    void Play(const Voice&) override {}
    void Stop(uint64_t) override {}
    int MixerChannels() const override { return 0; }
    int ChannelsInUse() const override { return 0; }
};

}  // namespace platform
