/*
 * Registers the three demo component classes, each under a string equal to its class name, with
 * the registry the caller passes in.
 */
#include "demo/DemoComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "demo/DemoDragger.h"
#include "demo/DemoPad.h"
#include "demo/DemoSoundButton.h"

namespace examples {

void RegisterDemoComponents(platform::ComponentRegistry& registry) {
    registry.Register<DemoDragger>("DemoDragger");
    registry.Register<DemoPad>("DemoPad");
    registry.Register<DemoSoundButton>("DemoSoundButton");
}

}  // namespace examples
