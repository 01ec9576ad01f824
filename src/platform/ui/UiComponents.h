#pragma once

namespace platform {

class ComponentRegistry;

// Makes the UI widgets known to data files by their class names.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
