#pragma once

namespace platform {
class ScriptCommands;
}

namespace game {

// The game's own script commands and dump fields, next to the engine's:
//   drag PIECE FRAME POINT | tap FRAME POINT
// and, in every dump line, the current page ("" when none) and, with an automation bridge in the
// scene, the popups, the scene-change cover, sounds, running level and shop; `click` reaches shop
// cards scrolled out of view by scrolling their list.
void RegisterGameCommands(platform::ScriptCommands& commands);

}  // namespace game
