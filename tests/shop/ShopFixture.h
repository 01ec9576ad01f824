#pragma once

#include <string>
#include <utility>

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/StoreManager.h"

namespace testsupport {

// A coin counter of type Display on a new object; its text starts as "?".
template <class Display>
platform::Text& MakeCounter(platform::Scene& scene, const std::string& name) {
    platform::GameObject& object = scene.CreateObject(name);
    object.AddComponent<platform::RectTransform>();
    platform::Text& text = object.AddComponent<platform::Text>();
    text.text = "?";
    object.AddComponent<Display>().currencyText = text.Self<platform::Text>();
    return text;
}

// A ledger entry sold for coins, paid from the coin balance.
inline game::NonConsumableProduct CoinItem(std::string id, int price = 100) {
    return {std::move(id), game::CurrencyType::VIRTUAL, price, ""};
}

}  // namespace testsupport
