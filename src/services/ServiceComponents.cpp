/*
 * Enters the service components in the registry, each type under a string equal to its class name.
 */
#include "services/ServiceComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/FirebaseService.h"
#include "services/GamesServiceView.h"
#include "services/HouseInterstitial.h"
#include "services/LoaderService.h"
#include "services/PushNotification.h"
#include "services/SocialService.h"

namespace game {

void RegisterServiceComponents(platform::ComponentRegistry& registry) {
    // Scene files refer to a component by this string, so it must stay as it is when a class is
    // renamed, or scenes already saved no longer find their component.
    registry.Register<LoaderService>("LoaderService");
    registry.Register<AnalyticsService>("AnalyticsService");
    registry.Register<FirebaseService>("FirebaseService");
    registry.Register<PushNotification>("PushNotification");
    registry.Register<AdService>("AdService");
    registry.Register<HouseInterstitial>("HouseInterstitial");
    registry.Register<SocialService>("SocialService");
    registry.Register<GamesServiceView>("GamesServiceView");
}

}  // namespace game
