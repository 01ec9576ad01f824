#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "shop/ItemInfo.h"
#include "shop/ScrollRectSnap.h"
#include "shop/ShopEvent.h"
#include "shop/StoreManager.h"

namespace game {

// A handler of a pick: the item and whether coins were short.
using OnSelectEvent = ShopEvent<ItemInfo&, bool>;
using OnSelect = OnSelectEvent::Handler;

// What an item's resource turned out to be: a template, a picture, or nothing.
struct ItemResource {
    platform::TemplateRef object;
    std::optional<platform::AssetPath> picture;

    explicit operator bool() const { return static_cast<bool>(object) || picture.has_value(); }
};

// The character catalogue: picks, buys and locks shop items, remembers each group's selection,
// grants the two default items and refreshes the coin displays after every ledger change.
class PurchaseManager final : public platform::Component {
public:
    // The balance a pick of an unowned item needs before it asks the ledger to buy.
    static constexpr int ITEM_PRICE = 100;
    // The items every player owns from the first run on.
    static constexpr const char* DEFAULT_CHARACTER = "char0";
    static constexpr const char* DEFAULT_STICK = "stick0";

    static inline platform::InstanceSlot<PurchaseManager> Instance;
    // Raised at the end of every Select that does not return early.
    static inline OnSelectEvent OnSelectItem;

    std::vector<std::string> notPurchasedItemList;  // scratch list of UnlockRandomCharacter

    void OnCreate() override;
    // Subscribes to the ledger and grants the default items not yet owned.
    void OnStart() override;
    void OnDestroy() override;

    void Select(ItemInfo& info, bool ignoreBuying);
    void Lock(ItemInfo& info);
    void Unlock(ItemInfo& info);
    void SetLastSelectedItem(ItemInfo& info);
    // The ledger's change handler: both coin displays show the coin balance.
    void OnPurchaseComplete(const std::string& id, bool success);
    // Whether coins allow a purchase and some coin item is not owned yet.
    bool IsCharacterAvailable() const;
    // Buys a random coin item not owned yet and returns the item of its template at path + id;
    // empty when nothing is left to buy or the purchase failed.
    platform::Ref<ItemInfo> UnlockRandomCharacter(const std::string& path, const std::string& key);
    // Unlocks each owned item and locks the others.
    void CheckLockUnlock(const std::vector<platform::Ref<platform::GameObject>>& items);

    // Resource lookups: an item's resource lives at `path` followed directly by its id, inside
    // assets/ (a template file with ".json" or a picture with ".png" or ".svg" after that).
    std::string GetCurrentItemId(const std::string& key, const std::string& defaultItem);
    ItemResource GetCurrentItemInfo(const std::string& path, const std::string& key, const std::string& defaultItem);
    platform::TemplateRef GetGameObjectFromResource(const std::string& path, const std::string& key, const std::string& itemId);
    platform::TemplateRef GetItemInfo(const std::string& path, const std::string& itemId, const std::string& key);
    std::optional<platform::AssetPath> GetTextureFromResource(const std::string& path, const std::string& key,
                                                              const std::string& itemId);
    std::string GetLastSelectedItem(const std::string& key, const std::string& defaultItem) const;
    // The item named by the group's stored selection, or the first item when none is named.
    platform::Ref<ItemInfo> GetLastSelectedItem(const std::vector<platform::Ref<ItemInfo>>& infos,
                                                const std::string& key) const;
    // Where the first item named `id` sits in the snap list: minus padding.x times its index.
    float GetItemXPos(const ScrollRectSnap& snap, const std::string& id) const;

    // Makes the random pick repeatable (automation runs, tests).
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

    static void Fields(platform::FieldList<PurchaseManager>& f);

private:
    void GrantDefault(const std::string& id);

    PurchaseCompleteEvent::Subscription subscription_ = 0;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
