/*
 * Loads a clip through ClipLoader, passing null as the third argument, and leaves error reporting
 * to ClipLoader.
 */
#include "platform/backend/sdl/SilentOutput.h"

#include "platform/backend/sdl/ClipLoader.h"

namespace platform {

std::shared_ptr<AudioClip> SilentOutput::Load(const std::string& path, const std::string& absolutePath, std::string& error) {
    return ClipLoader::Load(path, absolutePath, nullptr, error);
}

}  // namespace platform
