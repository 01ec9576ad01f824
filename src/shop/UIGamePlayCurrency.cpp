#include "shop/UIGamePlayCurrency.h"

#include <string>

namespace game {

void UIGamePlayCurrency::OnCreate() { Instance.Replace(*this); }

void UIGamePlayCurrency::UpdateCurrency(int balance) {
    UIGamePlayCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->currencyText) return;
    counter->currencyText->text = std::to_string(balance);
}

}  // namespace game
