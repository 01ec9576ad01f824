/*
 * Stores a sound's path and length, both fixed at construction.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace platform {

AudioClip::AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {}

AudioClip::~AudioClip() = default;

}  // namespace platform
