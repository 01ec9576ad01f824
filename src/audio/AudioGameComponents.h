#pragma once

#include "platform/data/ComponentRegistry.h"

namespace game {

// Makes the game's sound components known to scene files and copies.
void RegisterAudioGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
