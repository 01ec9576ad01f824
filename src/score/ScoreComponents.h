#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes the score's components known to scene files and copies by their class names.
void RegisterScoreComponents(platform::ComponentRegistry& registry);

}  // namespace game
