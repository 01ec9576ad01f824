#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes the outside services' components known to scene files and copies by their class names.
void RegisterServiceComponents(platform::ComponentRegistry& registry);

}  // namespace game
