#include "levels/LevelComponents.h"

#include "levels/LevelView1.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterLevelComponents(platform::ComponentRegistry& registry) { registry.Register<LevelView1>("LevelView1"); }

}  // namespace game
