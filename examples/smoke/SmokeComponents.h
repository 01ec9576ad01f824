#pragma once

namespace platform {

class ComponentRegistry;

// The components of the headless smoke scene.
void RegisterSmokeComponents(ComponentRegistry& registry);

}  // namespace platform
