#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes every component of the game known to scene files, copies and named messages. The engine
// registers its own components; this adds the game's, subsystem by subsystem.
void RegisterAllComponents(platform::ComponentRegistry& registry);

// Puts every static of the game back to its value at the start of the process: the shared flags,
// the registered instances, the sound switch, the score, the build settings and the handlers of
// the static events. A new engine (a test, a second run) starts from here.
void ResetAllStatics();

}  // namespace game
