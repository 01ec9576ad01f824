#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes the user-interface components of the game known to data files by their class names.
void RegisterUiGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
