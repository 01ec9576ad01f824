#pragma once

namespace platform {

class ScriptCommands;

// The script commands every program on this engine has:
//   wait S | frames N | press X Y | move X Y | release X Y | click NAME | key NAME |
//   screenshot FILE | dump | expect-log TEXT | quit
// and the dump fields frame, time, settings and sceneLoads.
void RegisterEngineCommands(ScriptCommands& commands);

}  // namespace platform
