#include "shop/UIPurchasePageCurrency.h"

#include <string>

namespace game {

void UIPurchasePageCurrency::OnCreate() { Instance.Register(*this); }

void UIPurchasePageCurrency::UpdateCurrency(int balance) {
    UIPurchasePageCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->currencyText) return;
    counter->currencyText->text = std::to_string(balance);
}

void UIPurchasePageCurrency::NotEnoughCurrency() {
    UIPurchasePageCurrency* counter = Instance.Get();
    if (counter == nullptr || !counter->anim) return;
    counter->anim->SetTrigger("triggerNotEnoughRuby");
}

}  // namespace game
