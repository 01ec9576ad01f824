#include "toolkit/ToolkitComponents.h"

#include "toolkit/ObjectPool.h"

namespace game {

void RegisterToolkitComponents(platform::ComponentRegistry& registry) { registry.Register<ObjectPool>("ObjectPool"); }

}  // namespace game
