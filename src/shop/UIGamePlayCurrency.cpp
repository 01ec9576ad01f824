#include "shop/UIGamePlayCurrency.h"

#include "platform/data/FieldList.h"

#include <string>

namespace game {

void UIGamePlayCurrency::OnCreate() { Instance.Replace(*this); }

void UIGamePlayCurrency::UpdateCurrency(int balance) {
    UIGamePlayCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->currencyText) return;
    counter->currencyText->text = std::to_string(balance);
}

void UIGamePlayCurrency::Fields(platform::FieldList<UIGamePlayCurrency>& f) {
    f.Add("currencyText", &UIGamePlayCurrency::currencyText);
}

}  // namespace game
