#include "incentives/IncentiveComponents.h"

#include "incentives/IncentiveService.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterIncentiveComponents(platform::ComponentRegistry& registry) {
    registry.Register<IncentiveService>("IncentiveService");
}

}  // namespace game
