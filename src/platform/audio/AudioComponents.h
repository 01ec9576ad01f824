#pragma once

namespace platform {

class ComponentRegistry;

// Registers the sound components for data files: AudioSource.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
