/*
 * Enters three demo component classes in the registry it is given, each under a string equal to
 * its class name.
 */
#include "platform/demo/DemoComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/demo/DemoDragger.h"
#include "platform/demo/DemoPad.h"
#include "platform/demo/DemoSoundButton.h"

namespace platform {

void RegisterDemoComponents(ComponentRegistry& registry) {
    registry.Register<DemoDragger>("DemoDragger");
    registry.Register<DemoPad>("DemoPad");
    registry.Register<DemoSoundButton>("DemoSoundButton");
}

}  // namespace platform
