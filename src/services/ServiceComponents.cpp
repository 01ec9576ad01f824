#include "services/ServiceComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "services/LoaderService.h"

namespace game {

void RegisterServiceComponents(platform::ComponentRegistry& registry) {
    registry.Register<LoaderService>("LoaderService");
}

}  // namespace game
