#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// Reads sound files for the outputs: measured from the file, and for a mixer also decoded (apart).
class ClipLoader {
public:
    // The mixer format a device decodes to.
    struct MixerFormat {
        int frequency = 0;
        int channels = 0;
        int bytesPerSample = 0;
    };

    // Reads `absolutePath` (shown in messages as `path`) and measures it: a MixerClip decoding in
    // the background when `mixer` is given, else only its length. Null with `error` set when the
    // file is missing, damaged, empty or of another kind.
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath,
                                           const MixerFormat* mixer, std::string& error);
};

}  // namespace platform
