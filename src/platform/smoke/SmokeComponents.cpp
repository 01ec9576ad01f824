/*
 * Registers four component types in the registry it is given, each under a text name spelled
 * exactly like its C++ class.
 */
#include "platform/smoke/SmokeComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/smoke/SmokeMover.h"
#include "platform/smoke/SmokeTicker.h"
#include "platform/smoke/Spinner.h"
#include "platform/smoke/TriggerLogger.h"

namespace platform {

void RegisterSmokeComponents(ComponentRegistry& registry) {
    registry.Register<Spinner>("Spinner");
    registry.Register<SmokeTicker>("SmokeTicker");
    registry.Register<SmokeMover>("SmokeMover");
    registry.Register<TriggerLogger>("TriggerLogger");
}

}  // namespace platform
