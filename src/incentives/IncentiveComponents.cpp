/*
 * Binds each incentive component type to a fixed string in the registry it is handed.
 */
#include "incentives/IncentiveComponents.h"

#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "incentives/UICharacterGift.h"
#include "incentives/UIFreeGift.h"
#include "incentives/UITrailer.h"
#include "incentives/UIVideoOffer.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

void RegisterIncentiveComponents(platform::ComponentRegistry& registry) {
    // Scene files refer to components by these strings, so renaming a class must leave its string
    // as it is.
    registry.Register<IncentiveService>("IncentiveService");
    registry.Register<IncentivePopUp>("IncentivePopUp");
    registry.Register<UICharacterGift>("UICharacterGift");
    registry.Register<UIVideoOffer>("UIVideoOffer");
    registry.Register<UIFreeGift>("UIFreeGift");
    registry.Register<UITrailer>("UITrailer");
}

}  // namespace game
