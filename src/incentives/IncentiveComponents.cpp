#include "incentives/IncentiveComponents.h"

#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterIncentiveComponents(platform::ComponentRegistry& registry) {
    registry.Register<IncentiveService>("IncentiveService");
    registry.Register<IncentivePopUp>("IncentivePopUp");
}

}  // namespace game
