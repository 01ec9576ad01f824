#include "toolkit/ToolkitComponents.h"

#include "toolkit/DontDestroy.h"
#include "toolkit/Fading.h"
#include "toolkit/ObjectPool.h"
#include "toolkit/SwipeGesture.h"
#include "toolkit/Tag.h"
#include "toolkit/ZRotation.h"

namespace game {

void RegisterToolkitComponents(platform::ComponentRegistry& registry) {
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<DontDestroy>("DontDestroy");
    registry.Register<ZRotation>("ZRotation");
    registry.Register<Fading>("Fading");
    registry.Register<SwipeGesture>("SwipeGesture");
    registry.Register<Tag>("Tag");
}

}  // namespace game
