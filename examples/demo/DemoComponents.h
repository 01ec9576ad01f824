#pragma once

namespace platform {

class ComponentRegistry;

// The components of the demo scene.
void RegisterDemoComponents(ComponentRegistry& registry);

}  // namespace platform
