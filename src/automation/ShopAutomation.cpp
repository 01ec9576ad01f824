/*
 * Gives scripts a view of the shop and the offers, and one way to act on them. DumpShop and
 * DumpOffers read the settings, the singletons and the scene's objects and write plain JSON, with
 * null or false standing in for whatever does not exist yet. RevealShopCard scrolls a carousel so
 * that a named card comes to its centre. The group table ties each stored selection to its default
 * item and its carousel, so both groups go through the same code.
 */
#include "automation/ShopAutomation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "incentives/UICharacterGift.h"
#include "incentives/UIFreeGift.h"
#include "incentives/UIVideoOffer.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/LoaderService.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchase.h"
#include "shop/UIPurchasePageCurrency.h"
#include "ui/ScrollSnapLayoutGroup.h"

namespace game {

namespace {

// The game's two groups: the stored-settings key of each selection and the item it falls back to.
struct Group {
    // Serves both as the settings key and as the name of the group's entry in the dump, so
    // renaming it changes both.
    const char* key;
    const char* defaultItem;
    // A pointer to member, since the page may not exist when the table is built; it is applied to
    // the live page as page->*list.
    platform::Ref<ScrollSnapLayoutGroup> UIPurchase::*list;
};
constexpr Group kGroups[] = {{"selected_player", PurchaseManager::DEFAULT_CHARACTER, &UIPurchase::playerGroup},
                             {"selected_stick", PurchaseManager::DEFAULT_STICK, &UIPurchase::stickGroup}};

// The carousel whose content holds `item`, or null.
ScrollSnapLayoutGroup* ListOf(const platform::GameObject& item) {
    const platform::GameObject* content = item.Parent();
    const platform::GameObject* view = content != nullptr ? content->Parent() : nullptr;
    if (view == nullptr) return nullptr;
    ScrollSnapLayoutGroup* list = view->GetComponent<ScrollSnapLayoutGroup>();
    // The item must sit directly in the panel this list scrolls. Another child of the view, or
    // something nested deeper inside a card, is turned down here or by the lookup above.
    if (list == nullptr || list->ScrollPanel() == nullptr || &list->ScrollPanel()->Object() != content) return nullptr;
    return list;
}

// What the coin counter in view shows: the shop's own while the shop page is up, else the other pages'.
nlohmann::json CounterText() {
    // The first counter that exists decides. If the shop's counter has no label, the result is
    // null and the other pages' counter is not tried.
    const platform::Text* text = nullptr;
    if (const UIPurchasePageCurrency* shop = UIPurchasePageCurrency::Instance.Get())
        text = shop->currencyText.Get();
    else if (const UIGamePlayCurrency* page = UIGamePlayCurrency::Instance.Get())
        text = page->currencyText.Get();
    return text != nullptr ? nlohmann::json(text->text) : nlohmann::json(nullptr);
}

// Every card of the list: whether it shows its lock and its ribbon.
void DumpCards(const ScrollSnapLayoutGroup& list, nlohmann::json& cards) {
    // Cards of both groups land in one object keyed by name, so a name used in both lists would
    // keep only the card dumped last.
    const platform::RectTransform* content = list.ScrollPanel();
    if (content == nullptr) return;
    for (size_t i = 0; i < content->Object().ChildCount(); ++i) {
        const platform::GameObject& card = content->Object().Child(i);
        const ItemInfo* info = card.GetComponent<ItemInfo>();
        if (info == nullptr) continue;
        const platform::GameObject* ribbon = nullptr;
        for (size_t c = 0; c < card.ChildCount(); ++c)
            if (card.Child(c).Name() == "Ribbon") ribbon = &card.Child(c);
        // ActiveSelf reads the object's own flag, so a lock or ribbon is reported as set even
        // while a parent of the card is hidden.
        cards[card.Name()] = {{"locked", info->locker && info->locker->ActiveSelf()},
                              {"ribbon", ribbon != nullptr && ribbon->ActiveSelf()}};
    }
}

}  // namespace

void DumpShop(platform::Engine& engine, nlohmann::json& dump) {
    const platform::Settings& settings = engine.GetSettings();
    nlohmann::json shop = nlohmann::json::object();
    shop["balance"] = StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY);
    nlohmann::json owned = nlohmann::json::array();
    if (const StoreManager* ledger = StoreManager::instance.Get())
        for (const NonConsumableProduct& product : ledger->nonConsumableProducts)
            if (StoreManager::IsPurchased(product.id) && !owned.contains(product.id)) owned.push_back(product.id);
    shop["owned"] = owned;
    const LoaderService* loader = LoaderService::Instance.Get();
    shop["spinner"] = loader != nullptr && loader->IsShown();
    shop["counter"] = CounterText();
    const UIPurchase* page = UIPurchase::Instance.Get();
    nlohmann::json cards = nlohmann::json::object();
    for (const Group& group : kGroups) {
        const std::string stored = settings.GetString(group.key);
        // With nothing stored yet, the group's default counts as the selection. "centred" is
        // separate: it is the card the carousel has selected, which can differ from the stored
        // one, and stays null without a page, a list or a selected object.
        nlohmann::json entry = {{"selected", stored.empty() ? group.defaultItem : stored}, {"centred", nullptr}};
        if (page != nullptr)
            if (const ScrollSnapLayoutGroup* list = (page->*group.list).Get(); list != nullptr && list->selectedObject)
                entry["centred"] = list->selectedObject->Name();
        if (page != nullptr)
            if (const ScrollSnapLayoutGroup* list = (page->*group.list).Get()) DumpCards(*list, cards);
        shop[group.key] = entry;
    }
    // Left out altogether without a page, so a missing "cards" means no shop page, while an empty
    // one means a page whose lists gave no cards.
    if (page != nullptr) shop["cards"] = cards;
    dump["shop"] = shop;
}

bool RevealShopCard(platform::Engine& engine, const std::string& name) {
    for (const platform::Ref<platform::GameObject>& object : engine.GetScene().AllObjects()) {
        // Other objects may share the card's name, so a match that fails a check below only moves
        // the search on to the next object.
        if (!object || object->Name() != name || object->GetComponent<ItemInfo>() == nullptr) continue;
        ScrollSnapLayoutGroup* list = ListOf(*object);
        // A disabled or hidden list is passed over. ListOf has already made sure that the list has
        // a scroll panel, which the move below relies on.
        if (list == nullptr || !list->IsActiveAndEnabled() || list->CenterTransform() == nullptr) continue;
        const auto* card = object->GetComponent<platform::RectTransform>();
        const auto* centre = list->CenterTransform()->GetComponent<platform::RectTransform>();
        if (card == nullptr || centre == nullptr) continue;
        // Along the list's own direction only, as a player's drag would move it.
        glm::vec2 by = centre->PivotOnScreen() - card->PivotOnScreen();
        if (list->scrollType == ScrollSnapLayoutGroup::ScrollType::Horizontal)
            by.y = 0.0f;
        else
            by.x = 0.0f;
        // One component is zero by now, so the sum is the distance left. In a horizontal list with
        // the centre at x 500 and the card at 300, the content is moved by 200; at half a unit or
        // less it stays put.
        if (std::abs(by.x) + std::abs(by.y) > 0.5f) list->ScrollPanel()->MoveOnScreen(by);
        // True means the card was found in a usable list, whether or not it had to move.
        return true;
    }
    return false;
}

}  // namespace game

namespace game {

void DumpOffers(platform::Engine& engine, nlohmann::json& dump) {
    // These values stand when no active offer is found, so the entry has the same four fields
    // either way.
    nlohmann::json video = {{"shown", false}, {"running", false}, {"left", 0.0}, {"skip", false}};
    for (const platform::Ref<platform::GameObject>& object : engine.GetScene().AllObjects()) {
        const UIVideoOffer* offer = object ? object->GetComponent<UIVideoOffer>() : nullptr;
        if (offer == nullptr || !offer->IsActiveAndEnabled()) continue;
        video = {{"shown", true},
                 {"running", offer->isRunning},
                 {"left", offer->deltaTime},
                 {"skip", offer->skipButton && offer->skipButton->ActiveInHierarchy()}};
        // Only the first active offer in the scene's order is reported.
        break;
    }
    dump["videoOffer"] = video;

    // The settings panel's free gift: whether it can be taken now and what its caption says.
    dump["freeGift"] = nullptr;
    // The null set above stays unless an active gift is found; here too the first one wins.
    for (const platform::Ref<platform::GameObject>& object : engine.GetScene().AllObjects()) {
        const UIFreeGift* freeGift = object ? object->GetComponent<UIFreeGift>() : nullptr;
        if (freeGift == nullptr || !freeGift->IsActiveAndEnabled()) continue;
        dump["freeGift"] = {{"available", freeGift->IsAvailable()},
                            {"caption", freeGift->caption ? freeGift->caption->text : ""}};
        break;
    }

    const UICharacterGift* gift = UICharacterGift::Instance.Get();
    if (gift == nullptr) {
        dump["giftBox"] = nullptr;
        // Leaving early is harmless only because the gift box is the last entry; one added below
        // would be skipped whenever there is no gift.
        return;
    }
    // "awarded" is null until the gift has an item, and the message is given only while its text
    // is visible, so a leftover caption on a hidden object is not reported.
    dump["giftBox"] = {{"opening", gift->IsOpening()},
                       {"finished", gift->isFinished},
                       {"awarded", gift->info ? nlohmann::json(gift->info->Id()) : nlohmann::json(nullptr)},
                       {"message", gift->message && gift->message->Object().ActiveInHierarchy() ? gift->message->text : ""}};
}

}  // namespace game
