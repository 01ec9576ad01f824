#pragma once

#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "ui/ScrollSnapLayoutGroup.h"

namespace game {

// The shop page: two carousels of characters (players and sticks) joined to the catalogue, the
// coin balance, and the reaction to a pick the coins do not cover (the coin box and a shake of
// the counter). Scrolling only selects owned items; buying is left to each item's own button.
class UIPurchase final : public platform::Component {
public:
    // How far and how fast the counter shakes when coins are short.
    static constexpr float kShakeOffset = 9.0f;
    static constexpr float kShakeStepSeconds = 0.1f;

    static inline platform::InstanceSlot<UIPurchase> Instance;

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Text> currency;            // scene data; the counter's own display writes it
    platform::Ref<platform::Animator> notEnoughVCAnim;  // scene data
    int shakeStateHash = 0;                             // scene data
    platform::Ref<platform::GameObject> coinRoot;       // the counter that shakes
    platform::TweenSequence notEnoughCurrencySequence;  // the running shake
    platform::Ref<ScrollSnapLayoutGroup> playerGroup;
    platform::Ref<ScrollSnapLayoutGroup> stickGroup;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the balance, points both lists at their stored selections, then switches them on.
    void OnStart() override;
    void OnDestroy() override;

    // Opens the coin box and shakes the counter, restarting a shake already under way from
    // wherever the counter stands.
    void NotEnoughVC();
    // The catalogue's pick event: coins were short, or the pick went through.
    void OnSelectItem(ItemInfo& info, bool notEnoughCurrency);
    // Centres the list on the item named by the group's stored selection; nothing moves when
    // the name matches no item.
    void SetPositions(ScrollSnapLayoutGroup& list);

    // Answers "OnUIDisabling" at once.
    static void Fields(platform::FieldList<UIPurchase>& f);

private:
    struct ListSubscription {
        platform::Ref<ScrollSnapLayoutGroup> list;
        ScrollSnapLayoutGroup::Select::Token token = 0;
    };

    // Makes an owned item the group's selection; an item not owned is left alone.
    static void OnListSelect(platform::GameObject& item);
    void Subscribe(const platform::Ref<ScrollSnapLayoutGroup>& list);

    OnSelectEvent::Subscription pickSubscription_ = 0;
    bool pickSubscribed_ = false;
    std::vector<ListSubscription> listSubscriptions_;
};

}  // namespace game
