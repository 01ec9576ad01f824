#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// Reads sound files for the outputs: decoded for a mixer, or only measured for silence.
class ClipLoader {
public:
    // The mixer format a device decodes to.
    struct MixerFormat {
        int frequency = 0;
        int channels = 0;
        int bytesPerSample = 0;
    };

    // Reads `absolutePath` (shown in messages as `path`): decoded into a MixerClip when `mixer`
    // is given, else only its length. Null with `error` set when the file is missing, damaged,
    // empty or of another kind.
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath,
                                           const MixerFormat* mixer, std::string& error);
};

}  // namespace platform
