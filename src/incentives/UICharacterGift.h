#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"
#include "shop/ItemInfo.h"

namespace game {

// The gift box page: a vehicle drives in with a wrapped box; a tap on the box unloads it, enlarges
// it and opens it, and the box holds a random item the player does not own yet, bought for the
// shop's price. The item is shown, and leaving the page with its back button makes it the
// selection of its group.
class UICharacterGift final : public platform::Component {
public:
    // The box's opening animation.
    static constexpr const char* kOpenTrigger = "triggerToOpen";
    // Where the items' own templates are: this folder followed by the item's id and ".json".
    static constexpr const char* kItemFolder = "shop/";

    static inline platform::InstanceSlot<UICharacterGift> Instance;

    platform::Ref<platform::GameObject> UIBackButton;
    platform::Ref<platform::GameObject> UIUseCoinButton;
    platform::Ref<platform::GameObject> UICharacterShowCase;  // where the awarded item is shown
    platform::Ref<platform::GameObject> UICharacterMeshParent;  // scene data
    platform::Ref<platform::GameObject> UICar;
    platform::Ref<platform::GameObject> UIGiftBox;
    platform::Ref<platform::GameObject> UIGiftBoxHolder;
    platform::Ref<platform::Animator> UIGiftBoxAnimator;
    platform::Ref<platform::ParticleEmitter> particle;
    platform::Ref<platform::Text> message;  // tells the player when the box holds nothing
    bool isToClose = true;
    bool isFinished = false;
    platform::Ref<ItemInfo> info;  // the awarded item, made the selection on leaving

    void OnEnable() override;
    void OnDisable() override;

    // The box's button: opens it, once.
    void OpenGiftBox();
    // The back button: selects the awarded item; ignored while the box opens.
    void Back();
    // Whether the box is opening now (taps and back are ignored).
    bool IsOpening() const { return !isToClose; }

    // Scene bindings: "OpenGiftBox", "Back"; answers "OnUIDisabling" at once.
    static void Fields(platform::FieldList<UICharacterGift>& f);

private:
    platform::Sequence Arrive();
    platform::Sequence Open();
    // Keeps the box where it is on screen while it leaves the vehicle for the page.
    void LiftBoxOntoPage();
    // Buys a random item not owned yet and shows it; says why on the page when there is none.
    void Award();
};

}  // namespace game
