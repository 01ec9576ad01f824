#include "toolkit/ToolkitComponents.h"

#include "toolkit/DontDestroy.h"
#include "toolkit/ObjectPool.h"

namespace game {

void RegisterToolkitComponents(platform::ComponentRegistry& registry) {
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<DontDestroy>("DontDestroy");
}

}  // namespace game
