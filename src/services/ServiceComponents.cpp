#include "services/ServiceComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "services/AdService.h"
#include "services/HouseInterstitial.h"
#include "services/LoaderService.h"

namespace game {

void RegisterServiceComponents(platform::ComponentRegistry& registry) {
    registry.Register<LoaderService>("LoaderService");
    registry.Register<AdService>("AdService");
    registry.Register<HouseInterstitial>("HouseInterstitial");
}

}  // namespace game
