/*
 * Puts the newest page's coin counter in the shared slot and writes balances to it in short form,
 * so callers need no page at hand and may call before one exists.
 */
#include "shop/UIGamePlayCurrency.h"

#include "platform/data/FieldList.h"
#include "toolkit/CMath.h"

namespace game {

void UIGamePlayCurrency::OnCreate() { Instance.Replace(*this); }

void UIGamePlayCurrency::UpdateCurrency(int balance) {
    UIGamePlayCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->currencyText) return;
    counter->currencyText->text = CMath::FormatNumberWithK(balance);
}

void UIGamePlayCurrency::Fields(platform::FieldList<UIGamePlayCurrency>& f) {
    f.Add("currencyText", &UIGamePlayCurrency::currencyText);
}

}  // namespace game
