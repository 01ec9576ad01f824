/*
 * Gives the shop page's counter a shared slot through which static calls write the shortened
 * balance or trigger its animation.
 */
#include "shop/UIPurchasePageCurrency.h"

#include "platform/data/FieldList.h"
#include "toolkit/CMath.h"

namespace game {

void UIPurchasePageCurrency::OnCreate() { Instance.Register(*this); }

void UIPurchasePageCurrency::UpdateCurrency(int balance) {
    UIPurchasePageCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->currencyText) return;
    counter->currencyText->text = CMath::FormatNumberWithK(balance);
}

void UIPurchasePageCurrency::NotEnoughCurrency() {
    UIPurchasePageCurrency* counter = Instance.Get();
    // The label and the animator are checked separately by the two calls, so a counter with only
    // one of them set still does its half.
    if (counter == nullptr || !counter->anim) return;
    counter->anim->SetTrigger("triggerNotEnoughRuby");
}

void UIPurchasePageCurrency::Fields(platform::FieldList<UIPurchasePageCurrency>& f) {
    f.Add("currencyText", &UIPurchasePageCurrency::currencyText).Add("anim", &UIPurchasePageCurrency::anim);
}

}  // namespace game
