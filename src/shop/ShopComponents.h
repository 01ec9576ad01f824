#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes the shop's components known to scene files and copies by their class names.
void RegisterShopComponents(platform::ComponentRegistry& registry);

}  // namespace game
