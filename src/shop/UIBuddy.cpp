/*
 * Draws the player's chosen buddy and, when cheering, makes it hop under a speech bubble.
 * Switching on, scene start and each pick all lead to Refresh, which turns the stored selection
 * into a picture. Hopping is a tween sequence that starts its successor on completion, so it goes
 * on until StopHopping kills it or the buddy is no longer active. The flag subscribed_ keeps
 * joining and leaving the pick event in pairs.
 */
#include "shop/UIBuddy.h"

#include <optional>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void UIBuddy::OnEnable() {
    if (!subscribed_) {
        // The handler looks the buddy up through a reference on every pick, so one raised after
        // the buddy has gone finds null and does nothing.
        pickSubscription_ = PurchaseManager::OnSelectItem.Add([self = Self<UIBuddy>()](ItemInfo&, bool) {
            if (UIBuddy* buddy = self.Get()) buddy->Refresh();
        });
        subscribed_ = true;
    }
    Refresh();
    if (bubble) bubble->SetActive(cheer);
    if (cheer) {
        if (platform::Text* words = bubbleText.Get()) words->text = kCheerLine;
        if (platform::GameObject* shown = bubble.Get()) {
            // Shrunk to nothing first, so the pop has the whole size to grow through; OutBack
            // overshoots a little before it settles at 1.
            shown->SetLocalScale({0.0f, 0.0f, 0.0f});
            GetEngine().GetTweens().ScaleTo(bubble, 1.0f, kBubblePopSeconds).SetEase(platform::Ease::OutBack);
        }
        StartHopping();
    }
}

void UIBuddy::OnStart() { Refresh(); }

void UIBuddy::OnDisable() {
    Unsubscribe();
    StopHopping();
}

void UIBuddy::OnDestroy() { Unsubscribe(); }

void UIBuddy::Unsubscribe() {
    if (!subscribed_) return;
    PurchaseManager::OnSelectItem.Remove(pickSubscription_);
    subscribed_ = false;
}

void UIBuddy::Refresh() {
    const std::string folder = cheer ? kCheerFolder : kIdleFolder;
    std::string id = PurchaseManager::DEFAULT_CHARACTER;
    std::optional<platform::AssetPath> picture;
    if (PurchaseManager* catalogue = PurchaseManager::Instance.Get()) {
        const ItemResource resource = catalogue->GetCurrentItemInfo(folder, kSelectionKey, id);
        // The id changes only once the catalogue has supplied a picture; otherwise it still names
        // the default buddy, whose picture is loaded below.
        if (resource.picture) {
            picture = resource.picture;
            id = catalogue->GetLastSelectedItem(kSelectionKey, id);
        }
    }
    // No catalogue, or a stored id with no picture of this pose: the default buddy.
    if (!picture) picture = GetEngine().Assets().LoadPicture(folder + PurchaseManager::DEFAULT_CHARACTER + ".svg");
    if (!picture) {
        buddyId_.clear();
        return;
    }
    buddyId_ = id;
    if (platform::Image* shown = image.Get())
        shown->sprite = *picture;
    else
        platform::Log::Line("UIBuddy: no image is set; the buddy \"" + id + "\" is not shown");
}

void UIBuddy::StartHopping() {
    platform::Image* shown = image.Get();
    platform::RectTransform* rect = shown != nullptr ? shown->Object().GetComponent<platform::RectTransform>() : nullptr;
    if (rect == nullptr) {
        platform::Log::Line("UIBuddy: the buddy's picture has no RectTransform; it does not hop");
        return;
    }
    // Measured afresh each round. The rest aims at groundY_, so the next round starts from the
    // same height and the hops do not creep upwards.
    groundY_ = rect->AnchoredPosition().y;
    // UI layout reads the anchored position, not the object's own, so that is what moves.
    const platform::Ref<platform::RectTransform> moved = rect->Self<platform::RectTransform>();
    const platform::Ref<platform::GameObject> owner = shown->Object().Self();
    auto get = [moved] { return moved ? moved->AnchoredPosition().y : 0.0f; };
    auto set = [moved](float y) {
        if (platform::RectTransform* r = moved.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, y});
    };
    platform::Tweens& tweens = GetEngine().GetTweens();
    hop_ = tweens.Sequence();
    // A round lasts 2 seconds: two hops of 0.25 up and 0.25 down, then 1 of rest. From a ground of
    // 20 the picture peaks at 90.
    for (int i = 0; i < kHopsPerRound; ++i) {
        hop_.Append(tweens.FloatTo(owner, get, set, groundY_ + kHopHeight, kHopUpSeconds).SetEase(platform::Ease::OutQuad));
        hop_.Append(tweens.FloatTo(owner, get, set, groundY_, kHopDownSeconds).SetEase(platform::Ease::InQuad));
    }
    // Standing on the ground for the rest.
    hop_.Append(tweens.FloatTo(owner, get, set, groundY_, kRestSeconds));
    hop_.OnComplete([self = Self<UIBuddy>()] {
        if (UIBuddy* buddy = self.Get(); buddy != nullptr && buddy->IsActiveAndEnabled())
            buddy->StartHopping();
    });
}

void UIBuddy::StopHopping() {
    // With no sequence running groundY_ may not have been measured yet, so the picture is left
    // where it is.
    if (!hop_.IsPlaying()) return;
    hop_.Kill();
    if (platform::Image* shown = image.Get())
        if (platform::RectTransform* rect = shown->Object().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, groundY_});
}

void UIBuddy::Fields(platform::FieldList<UIBuddy>& f) {
    f.Add("image", &UIBuddy::image).Add("bubble", &UIBuddy::bubble).Add("bubbleText", &UIBuddy::bubbleText).Add("cheer", &UIBuddy::cheer);
}

}  // namespace game
