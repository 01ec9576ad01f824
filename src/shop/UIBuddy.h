#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/PurchaseManager.h"

namespace game {

// The player's buddy on a page: standing (the menu) or cheering with a hop and a speech bubble
// (the game-over page). It shows the group's stored selection and follows every pick while it is
// on screen, so a buddy just bought or picked shows at once.
class UIBuddy final : public platform::Component {
public:
    // Where the two poses' pictures live; each picture is named after its buddy.
    static constexpr const char* kIdleFolder = "art/shop/idle/";
    static constexpr const char* kCheerFolder = "art/shop/cheer/";
    static constexpr const char* kSelectionKey = "selected_player";
    static constexpr const char* kCheerLine = "Well done!";

    // The hop: up by kHopHeight pixels, back down, kHopsPerRound times, then a rest; it repeats
    // while the page is shown.
    static constexpr float kHopHeight = 70.0f;
    static constexpr float kHopUpSeconds = 0.25f;
    static constexpr float kHopDownSeconds = 0.25f;
    static constexpr int kHopsPerRound = 2;
    static constexpr float kRestSeconds = 1.0f;
    static constexpr float kBubblePopSeconds = 0.3f;

    platform::Ref<platform::Image> image;        // the buddy's picture; its object hops
    platform::Ref<platform::GameObject> bubble;  // the speech bubble, shown only while cheering
    platform::Ref<platform::Text> bubbleText;    // the bubble's words
    bool cheer = false;                          // false: standing still, true: cheering

    // Shows the current buddy and starts listening to picks; a cheer starts hopping.
    void OnEnable() override;
    // Looks again once the whole scene is made: the catalogue may come after the page.
    void OnStart() override;
    // Stops listening and hopping; the picture goes back to where it stood.
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the group's stored buddy, or the default one when none is stored or the stored id
    // names no buddy.
    void Refresh();

    // The buddy shown ("" when no picture could be found).
    const std::string& BuddyId() const { return buddyId_; }

    static void Fields(platform::FieldList<UIBuddy>& f);

private:
    void StartHopping();
    void StopHopping();
    void Unsubscribe();

    std::string buddyId_;
    OnSelectEvent::Subscription pickSubscription_ = 0;
    bool subscribed_ = false;
    platform::TweenSequence hop_;
    float groundY_ = 0.0f;  // the picture's anchored height when it is not in the air
};

}  // namespace game
