#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes the incentives' components known to scene files and copies by their class names.
void RegisterIncentiveComponents(platform::ComponentRegistry& registry);

}  // namespace game
