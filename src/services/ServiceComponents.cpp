#include "services/ServiceComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "services/GamesServiceView.h"
#include "services/LoaderService.h"
#include "services/SocialService.h"

namespace game {

void RegisterServiceComponents(platform::ComponentRegistry& registry) {
    registry.Register<LoaderService>("LoaderService");
    registry.Register<SocialService>("SocialService");
    registry.Register<GamesServiceView>("GamesServiceView");
}

}  // namespace game
