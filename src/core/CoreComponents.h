#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// The game core's components, each under its class name with its data fields.
void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace game
