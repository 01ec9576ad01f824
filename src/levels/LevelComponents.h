#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// The level scripts.
void RegisterLevelComponents(platform::ComponentRegistry& registry);

}  // namespace game
