#include "platform/audio/AudioDevice.h"

namespace platform {

struct AudioDevice::Impl {
    double clock = 0.0;
};

AudioDevice::AudioDevice(Engine&, bool) : impl_(std::make_unique<Impl>()) {}
AudioDevice::~AudioDevice() = default;
bool AudioDevice::IsSilent() const { return true; }
double AudioDevice::DspTime() const { return impl_->clock; }
void AudioDevice::Advance(float deltaSeconds) { impl_->clock += deltaSeconds; }

}  // namespace platform
