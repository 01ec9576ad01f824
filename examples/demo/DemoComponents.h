#pragma once

namespace platform {
class ComponentRegistry;
}

namespace examples {

// The components of the demo scene.
void RegisterDemoComponents(platform::ComponentRegistry& registry);

}  // namespace examples
