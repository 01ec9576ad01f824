#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace game {

// What scripts see of the shop and how they reach its cards.

// The dump's "shop" field: the coin balance, the items owned (in catalogue order), the spinner,
// the coin counter's text, and for each group its selection and, while the shop page is up, the
// card at its centre and every card's lock and ribbon.
void DumpShop(platform::Engine& engine, nlohmann::json& dump);

// The dump's "videoOffer" (shown, running, the part of the bar left, whether skipping is offered)
// and "giftBox" (null unless the gift box page is up: opening, finished, the awarded item, the
// page's message) fields.
void DumpOffers(platform::Engine& engine, nlohmann::json& dump);

// Scrolls the shop list holding the card named `name` until the card sits at the list's centre;
// false when no list holds such a card.
bool RevealShopCard(platform::Engine& engine, const std::string& name);

}  // namespace game
