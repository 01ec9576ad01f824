#pragma once

#include <ctime>
#include <string>

#include "platform/data/TemplateRef.h"
#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The free gift button's look: available while the first-time gift or the daily gift is due,
// otherwise greyed (its face swapped for `greyedSprite`, its icon faded, presses not taken) with a
// live countdown to the next gift under it. The gift itself is paid by the free-gift handler and
// stamped by the incentive timers.
class UIFreeGift final : public platform::Component {
public:
    platform::Ref<platform::Button> giftButton;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> caption;
    platform::AssetPath greyedSprite;

    bool IsAvailable() const { return available_; }

    // "NEXT GIFT IN" over the time left: h:mm from an hour up ("5:59"), m:ss below ("42:07").
    static std::string NextGiftText(int secondsLeft);

    void OnEnable() override { Refresh(); }
    // Looks again once a second of the clock has passed, or when the gift was just pressed: the
    // offer queries read the local clock, too dear to ask every frame.
    void OnUpdate() override;

    static void Fields(platform::FieldList<UIFreeGift>& f);

private:
    void Refresh();
    void ShowAvailable(bool available);

    bool available_ = true;
    bool warnedNoService_ = false;
    bool remembered_ = false;
    bool pressed_ = false;      // the gift was clicked since the last look
    std::time_t lookedAt_ = 0;  // the clock's second at the last look
    platform::AssetPath availableSprite_;  // the face the scene gave the button
    std::string availableText_;            // the caption the scene gave it
};

}  // namespace game
