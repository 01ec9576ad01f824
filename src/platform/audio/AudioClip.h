#pragma once

#include <string>

namespace platform {

// A sound file of assets/ (WAV or Ogg Vorbis/Opus), loaded once by the sound output and shared by
// every source that plays it. A sound device's output keeps the decoded samples in a clip of its
// own kind; a silent output only the length.
class AudioClip {
public:
    AudioClip(std::string path, double length);
    virtual ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    // Seconds at pitch 1.
    double Length() const { return length_; }
    // Whether it holds samples decoded for a sound device.
    virtual bool Decoded() const { return false; }

private:
    std::string path_;
    double length_ = 0.0;
};

}  // namespace platform
