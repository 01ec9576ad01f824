/*
 * Ties the name AudioSource to its component type in the registry passed in.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"

namespace platform {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>("AudioSource"); }

}  // namespace platform
