/*
 * Registers the four smoke component classes, each under a string equal to its class name, with
 * the registry the caller passes in.
 */
#include "smoke/SmokeComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "smoke/SmokeMover.h"
#include "smoke/SmokeTicker.h"
#include "smoke/Spinner.h"
#include "smoke/TriggerLogger.h"

namespace examples {

void RegisterSmokeComponents(platform::ComponentRegistry& registry) {
    registry.Register<Spinner>("Spinner");
    registry.Register<SmokeTicker>("SmokeTicker");
    registry.Register<SmokeMover>("SmokeMover");
    registry.Register<TriggerLogger>("TriggerLogger");
}

}  // namespace examples
