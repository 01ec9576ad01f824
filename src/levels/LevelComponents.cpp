/*
 * Enters the level views and the automation bridge in the component registry, each under a string
 * equal to its class name.
 */
#include "levels/LevelComponents.h"

#include "automation/AutomationBridge.h"
#include "levels/LevelView1.h"
#include "levels/LevelView10.h"
#include "levels/LevelView11.h"
#include "levels/LevelView12.h"
#include "levels/LevelView13.h"
#include "levels/LevelView2.h"
#include "levels/LevelView3.h"
#include "levels/LevelView4.h"
#include "levels/LevelView5.h"
#include "levels/LevelView6.h"
#include "levels/LevelView7.h"
#include "levels/LevelView8.h"
#include "levels/LevelView9.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

// The string is separate from the type, so renaming a class leaves its registered name as it was
// until the string is edited too. A new level view needs its header included above and its own
// line here.
void RegisterLevelComponents(platform::ComponentRegistry& registry) {
    registry.Register<LevelView1>("LevelView1");
    registry.Register<LevelView2>("LevelView2");
    registry.Register<LevelView3>("LevelView3");
    registry.Register<LevelView4>("LevelView4");
    registry.Register<LevelView5>("LevelView5");
    registry.Register<LevelView6>("LevelView6");
    registry.Register<LevelView7>("LevelView7");
    registry.Register<LevelView8>("LevelView8");
    registry.Register<LevelView9>("LevelView9");
    registry.Register<LevelView10>("LevelView10");
    registry.Register<LevelView11>("LevelView11");
    registry.Register<LevelView12>("LevelView12");
    registry.Register<LevelView13>("LevelView13");
    // Not a level view, but it is registered with them because it works on the running level's
    // script.
    registry.Register<AutomationBridge>("AutomationBridge");
}

}  // namespace game
