#pragma once

namespace platform {
class ComponentRegistry;
}

namespace examples {

// The components of the headless smoke scene.
void RegisterSmokeComponents(platform::ComponentRegistry& registry);

}  // namespace examples
