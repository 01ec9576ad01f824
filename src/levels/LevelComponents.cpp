#include "levels/LevelComponents.h"

#include "levels/AutomationBridge.h"
#include "levels/LevelView1.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterLevelComponents(platform::ComponentRegistry& registry) {
    registry.Register<LevelView1>("LevelView1");
    registry.Register<AutomationBridge>("AutomationBridge");
}

}  // namespace game
