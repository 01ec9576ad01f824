/*
 * Runs the shop page by joining its two carousels to the stored selections and the catalogue. At
 * start it shows the balance, moves each list to its stored item, switches the lists on and only
 * then listens to them. From there a scroll to an owned item goes through OnListSelect to the
 * catalogue, while a pick the coins do not cover comes back through OnSelectItem and ends in the
 * coin popup and a shake. The pick event is followed only while the page is enabled, but the lists
 * are followed until it is destroyed.
 */
#include "shop/UIPurchase.h"

#include <string>

#include "incentives/IncentivePopUp.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"
#include "ui/UIPage.h"

namespace game {

namespace {

// The list's items in order. A list not switched on yet has not collected them: its items are
// then the content's children that are switched on, which is what it will collect.
std::vector<platform::GameObject*> ItemsOf(const ScrollSnapLayoutGroup& list) {
    std::vector<platform::GameObject*> found;
    // A list with a scroll panel answers from its content alone, even when that gives no items;
    // list.items is read only when there is no panel.
    if (const platform::RectTransform* panel = list.ScrollPanel()) {
        const platform::GameObject& content = panel->Object();
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (content.Child(i).ActiveSelf()) found.push_back(&content.Child(i));
        return found;
    }
    for (const platform::Ref<platform::GameObject>& item : list.items)
        if (item) found.push_back(item.Get());
    return found;
}

}  // namespace

void UIPurchase::OnCreate() { Instance.Register(*this); }

void UIPurchase::OnEnable() {
    // The flag keeps a repeated enable from adding a second handler, whose token would overwrite
    // the first and leave it impossible to remove.
    if (pickSubscribed_) return;
    pickSubscription_ = PurchaseManager::OnSelectItem.Add(
        [self = Self<UIPurchase>()](ItemInfo& info, bool notEnoughCurrency) {
            if (UIPurchase* page = self.Get()) page->OnSelectItem(info, notEnoughCurrency);
        });
    pickSubscribed_ = true;
}

void UIPurchase::OnDisable() {
    if (!pickSubscribed_) return;
    PurchaseManager::OnSelectItem.Remove(pickSubscription_);
    pickSubscribed_ = false;
}

void UIPurchase::OnStart() {
    // Read straight from the settings, so the counters are right even if no ledger is registered.
    // Each counter ignores the call when its page has none.
    const int balance = GetEngine().GetSettings().GetInt(StoreManager::DEFAULT_VIRTUAL_CURENCY, 0);
    UIPurchasePageCurrency::UpdateCurrency(balance);
    UIGamePlayCurrency::UpdateCurrency(balance);

    if (ScrollSnapLayoutGroup* players = playerGroup.Get())
        SetPositions(*players);
    else
        platform::Log::Line("UIPurchase: no player list is set");
    if (ScrollSnapLayoutGroup* sticks = stickGroup.Get())
        SetPositions(*sticks);
    else
        platform::Log::Line("UIPurchase: no stick list is set");

    // Switched on only now, so each list builds its layout at the position just recorded.
    for (const platform::Ref<ScrollSnapLayoutGroup>& list : {playerGroup, stickGroup})
        if (list) list->Object().SetActive(true);
    // Joined after the lists are placed and switched on, so a selection raised during those calls
    // does not reach OnListSelect and save anything.
    Subscribe(playerGroup);
    Subscribe(stickGroup);
}

void UIPurchase::Subscribe(const platform::Ref<ScrollSnapLayoutGroup>& list) {
    // The same list in both fields is told once.
    if (!list) return;
    // With one list in both fields the second call finds it here and stops; otherwise a single
    // scroll would select the item twice.
    for (const ListSubscription& existing : listSubscriptions_)
        if (existing.list.Get() == list.Get()) return;
    listSubscriptions_.push_back({list, list->OnSelect.Add(&UIPurchase::OnListSelect)});
}

void UIPurchase::OnDestroy() {
    // A list may be destroyed before the page, so each is looked up again and its token is used
    // only while it lives.
    for (const ListSubscription& subscription : listSubscriptions_)
        if (ScrollSnapLayoutGroup* list = subscription.list.Get()) list->OnSelect.Remove(subscription.token);
    listSubscriptions_.clear();
    Instance.Clear(*this);
}

void UIPurchase::SetPositions(ScrollSnapLayoutGroup& list) {
    const std::vector<platform::GameObject*> items = ItemsOf(list);
    if (items.empty()) return;
    // The first item's key stands for the whole list, so the items of one list must share a key.
    const ItemInfo* first = items.front()->GetComponent<ItemInfo>();
    if (first == nullptr) {
        platform::Log::Line("UIPurchase: the first item \"" + items.front()->Name() +
                            "\" of a list has no ItemInfo; the list keeps its position");
        return;
    }
    const std::string stored = GetEngine().GetSettings().GetString(first->key);
    if (stored.empty()) return;
    for (platform::GameObject* item : items) {
        // The stored value is compared with object names, so renaming an item in the scene loses a
        // selection saved under its old name. The first match wins.
        if (item->Name() == stored) {
            list.MoveTo(*item);
            return;
        }
    }
}

void UIPurchase::OnListSelect(platform::GameObject& item) {
    // Ownership is tested before anything else, so scrolling past an item still for sale is silent
    // and logs nothing.
    if (!StoreManager::IsPurchased(item.Name())) return;
    ItemInfo* info = item.GetComponent<ItemInfo>();
    if (info == nullptr) {
        platform::Log::Line("UIPurchase: the item \"" + item.Name() + "\" has no ItemInfo; it is not selected");
        return;
    }
    PurchaseManager* catalogue = PurchaseManager::Instance.Get();
    if (catalogue == nullptr) {
        platform::Log::Line("UIPurchase: there is no PurchaseManager in the scene; \"" + item.Name() + "\" is not selected");
        return;
    }
    catalogue->Select(*info, true);
}

void UIPurchase::OnSelectItem(ItemInfo& /*info*/, bool notEnoughCurrency) {
    if (notEnoughCurrency) NotEnoughVC();
}

void UIPurchase::NotEnoughVC() {
    if (IncentivePopUp* popup = IncentivePopUp::Instance.Get())
        popup->OpenCoinPopUp();
    else
        platform::Log::Line("UIPurchase: there is no incentive popup to offer coins");

    // Killed, not completed: the new shake starts from wherever the counter stands.
    if (notEnoughCurrencySequence.IsPlaying()) notEnoughCurrencySequence.Kill();
    if (!coinRoot) {
        platform::Log::Line("UIPurchase: no coin counter is set to shake");
        return;
    }
    platform::Tweens& tweens = GetEngine().GetTweens();
    // The targets are local x positions, not offsets: -9, then 9, then 0, at 0.1 seconds each. The
    // counter therefore has to rest at local x 0, and the last step brings it back there even
    // after a shake was cut short.
    notEnoughCurrencySequence = tweens.Sequence()
                                    .Append(tweens.MoveLocalXTo(coinRoot, -kShakeOffset, kShakeStepSeconds))
                                    .Append(tweens.MoveLocalXTo(coinRoot, kShakeOffset, kShakeStepSeconds))
                                    .Append(tweens.MoveLocalXTo(coinRoot, 0.0f, kShakeStepSeconds));
}

void UIPurchase::Fields(platform::FieldList<UIPurchase>& f) {
    f.Add("canvas", &UIPurchase::canvas)
        .Add("currency", &UIPurchase::currency)
        .Add("notEnoughVCAnim", &UIPurchase::notEnoughVCAnim)
        .Add("shakeStateHash", &UIPurchase::shakeStateHash)
        .Add("coinRoot", &UIPurchase::coinRoot)
        .Add("playerGroup", &UIPurchase::playerGroup)
        .Add("stickGroup", &UIPurchase::stickGroup);
    f.Message<UIPage::Callback>(UIPage::kDisablingMessage, &UIPage::FinishAtOnce);
}

}  // namespace game
