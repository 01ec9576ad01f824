/*
 * Ties each shop component class to the name by which scene data refers to it. The strings are the
 * link to that data: changing one here without the scene files that use it breaks the match, and a
 * new shop component needs its own entry before a scene can name it.
 */
#include "shop/ShopComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/ScrollRectSnap.h"
#include "shop/SelectedRibbon.h"
#include "shop/StoreManager.h"
#include "shop/UIBuddy.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIMysteryBox.h"
#include "shop/UIPurchase.h"
#include "shop/UIPurchasePageCurrency.h"

namespace game {

void RegisterShopComponents(platform::ComponentRegistry& registry) {
    registry.Register<StoreManager>("StoreManager");
    registry.Register<PurchaseManager>("PurchaseManager");
    registry.Register<ItemInfo>("ItemInfo");
    registry.Register<ScrollRectSnap>("ScrollRectSnap");
    registry.Register<UIGamePlayCurrency>("UIGamePlayCurrency");
    registry.Register<UIPurchasePageCurrency>("UIPurchasePageCurrency");
    registry.Register<UIPurchase>("UIPurchase");
    registry.Register<SelectedRibbon>("SelectedRibbon");
    registry.Register<UIMysteryBox>("UIMysteryBox");
    registry.Register<UIBuddy>("UIBuddy");
}

}  // namespace game
