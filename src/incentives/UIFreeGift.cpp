/*
 * Switches a button, its icon and a caption between an available and a greyed look, as the
 * incentive service decides. Enabling refreshes at once, and each update refreshes again only if
 * the clock's reading has changed or a click was noted. The first refresh captures the scene's own
 * sprite and caption, which later looks restore, so it must run before anything is greyed.
 */
#include "incentives/UIFreeGift.h"

#include <cstdio>
#include <optional>

#include "incentives/IncentiveService.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Application.h"

namespace game {

namespace {

constexpr platform::Color kFadedIcon{1.0f, 1.0f, 1.0f, 0.45f};
constexpr platform::Color kPlainIcon{};

}  // namespace

std::string UIFreeGift::NextGiftText(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    const int hours = secondsLeft / 3600;
    // Minutes past the hour: 3725 s gives 1 hour and 62 % 60 = 2 minutes, shown as "1:02" with the
    // 5 seconds dropped, while 59 s gives "0:59".
    const int minutes = secondsLeft / 60 % 60;
    const int seconds = secondsLeft % 60;
    char time[32];
    if (hours > 0)
        std::snprintf(time, sizeof time, "%d:%02d", hours, minutes);
    else
        std::snprintf(time, sizeof time, "%d:%02d", minutes, seconds);
    return std::string("NEXT GIFT IN\n") + time;
}

void UIFreeGift::OnUpdate() {
    // Tests for a different second, not a later one, so a clock set back also brings a new look.
    if (!pressed_ && GetEngine().GetApplication().Now() == lookedAt_) return;
    Refresh();
}

void UIFreeGift::Refresh() {
    // The first look, before anything is greyed, is the available one.
    if (!remembered_) {
        // Set once, so that enabling the component again adds no second listener and does not take
        // a greyed face for the original.
        remembered_ = true;
        if (giftButton) {
            if (const platform::Image* face = giftButton->Object().GetComponent<platform::Image>())
                availableSprite_ = face->sprite;
            // Listeners run before the button's handler pays; the look follows in this frame's update.
            giftButton->AddListener([self = Self<UIFreeGift>()] {
                if (self) self->pressed_ = true;
            });
        }
        if (caption) availableText_ = caption->text;
    }
    pressed_ = false;
    lookedAt_ = GetEngine().GetApplication().Now();
    const IncentiveService* incentives = IncentiveService::Instance.Get();
    if (incentives == nullptr) {
        if (!warnedNoService_) {
            warnedNoService_ = true;
            platform::Log::Line("UIFreeGift: there is no incentive service; the gift shows as not due");
        }
        ShowAvailable(false);
        if (caption) caption->text = availableText_;
        return;
    }
    ShowAvailable(incentives->IsToShowFirstTimeOffer() || incentives->IsToShowDailyOffer());
    if (!caption) return;
    if (available_) {
        caption->text = availableText_;
        return;
    }
    // When the service has no time to give, the scene's caption stands in for the countdown.
    const std::optional<int> left = incentives->SecondsToDailyOffer();
    caption->text = left ? NextGiftText(*left) : availableText_;
}

void UIFreeGift::ShowAvailable(bool available) {
    available_ = available;
    if (giftButton) {
        giftButton->interactable = available;
        platform::Image* face = giftButton->Object().GetComponent<platform::Image>();
        // An empty greyedSprite means no swap either way; only the button's interactable flag and
        // the icon's colour then show the state.
        if (face != nullptr && !greyedSprite.empty()) face->sprite = available ? availableSprite_ : greyedSprite;
    }
    if (icon) icon->color = available ? kPlainIcon : kFadedIcon;
}

void UIFreeGift::Fields(platform::FieldList<UIFreeGift>& f) {
    f.Add("giftButton", &UIFreeGift::giftButton)
        .Add("icon", &UIFreeGift::icon)
        .Add("caption", &UIFreeGift::caption)
        .Add("greyedSprite", &UIFreeGift::greyedSprite);
}

}  // namespace game
