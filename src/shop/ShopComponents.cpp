#include "shop/ShopComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"

namespace game {

void RegisterShopComponents(platform::ComponentRegistry& registry) {
    registry.Register<UIGamePlayCurrency>("UIGamePlayCurrency");
    registry.Register<UIPurchasePageCurrency>("UIPurchasePageCurrency");
}

}  // namespace game
