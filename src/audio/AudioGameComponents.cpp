/*
 * Registers the three sound component classes, each under a string equal to its class name, with
 * the given registry.
 */
#include "audio/AudioGameComponents.h"

#include "audio/Sound.h"
#include "audio/SoundManager.h"
#include "audio/UISound.h"

namespace game {

void RegisterAudioGameComponents(platform::ComponentRegistry& registry) {
    registry.Register<SoundManager>("SoundManager");
    registry.Register<Sound>("Sound");
    registry.Register<UISound>("UISound");
}

}  // namespace game
