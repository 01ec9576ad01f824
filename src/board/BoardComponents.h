#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// The story board's components, each under its class name with its data fields.
void RegisterBoardComponents(platform::ComponentRegistry& registry);

}  // namespace game
