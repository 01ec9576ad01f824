/*
 * Checks a shop in which items are owned, bought with coins, selected per group, locked, looked up
 * as resources and unlocked at random. The ledger keeps ownership and the balance as ints in the
 * settings, and the catalogue turns a pick into a selection, a purchase or a report of too few
 * coins. Ledger changes reach the catalogue through a static event, and it refreshes the two coin
 * counters from there. Open builds this set and runs the frame that grants the default items. An
 * item added later needs a frame of its own before its lock matches its ownership.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/ScrollRectSnap.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"

namespace {

using game::CurrencyType;
using game::ItemInfo;
using game::NonConsumableProduct;
using game::PurchaseManager;
using game::StoreManager;

// Settings keys that also name the groups: the id of the selected item is stored under its group's
// key.
constexpr const char* kPlayers = "SELECTED_PLAYER";
constexpr const char* kSticks = "SELECTED_STICK";

using testsupport::CoinItem;

// One pick the catalogue reported.
struct Pick {
    std::string id;
    bool notEnoughCurrency;
    // The defaulted comparison lets whole lists of picks be compared in one expectation, order
    // included.
    bool operator==(const Pick&) const = default;
};

// A game scene's shop: the ledger, the catalogue and the two coin counters; items are added by
// the tests. `assets` is the content folder, if the test needs one.
class PurchaseManagerTest : public ::testing::Test {
protected:
    // Options is static because it runs in the initializer list, before the engine or the members
    // after it exist.
    explicit PurchaseManagerTest(std::string assets = "") : engine(Options(std::move(assets))) {
        game::RegisterAllComponents(engine.Registry());
        // The handler captures this fixture and sits in a static event, so it must not be called
        // after the fixture is gone.
        game::PurchaseManager::OnSelectItem.Add(
            [this](ItemInfo& info, bool notEnough) { picks.push_back({info.Id(), notEnough}); });
    }

    static platform::Engine::Options Options(std::string assets) {
        platform::Engine::Options o = testsupport::HeadlessOptions();
        o.assetsDir = std::move(assets);
        return o;
    }

    // The shop as a first frame leaves it: defaults granted, locks set.
    void Open(std::vector<NonConsumableProduct> products = {CoinItem("char1"), CoinItem("char2"), CoinItem("stick1")}) {
        platform::Scene& scene = engine.GetScene();
        // The product list is filled in before the first frame, so the catalogue does not start up
        // beside an empty ledger.
        scene.CreateObject("Ledger").AddComponent<StoreManager>().nonConsumableProducts = std::move(products);
        catalogue = &scene.CreateObject("Catalogue").AddComponent<PurchaseManager>();
        playCoins = &testsupport::MakeCounter<game::UIGamePlayCurrency>(scene, "PlayCoins");
        shopCoins = &testsupport::MakeCounter<game::UIPurchasePageCurrency>(scene, "ShopCoins");
        engine.RunFrame();
    }

    // A shop item with its lock as a child, shown until the item's first frame.
    ItemInfo& Item(const std::string& id, const std::string& key) {
        platform::GameObject& object = engine.GetScene().CreateObject(id);
        ItemInfo& info = object.AddComponent<ItemInfo>();
        info.key = key;
        platform::GameObject& lock = engine.GetScene().CreateObject("Lock", &object);
        // The item finds its lock through this reference, not by searching its children, so the
        // name "Lock" carries no meaning here.
        info.locker = lock.Self();
        return info;
    }

    static bool Locked(const ItemInfo& info) { return info.locker->ActiveSelf(); }

    // Member order matters: this is built before the engine and destroyed after it, and the
    // settings reference below can be bound only once the engine exists.
    testsupport::CleanStatics statics;
    platform::Engine engine;
    platform::Settings& settings = engine.GetSettings();
    PurchaseManager* catalogue = nullptr;
    platform::Text* playCoins = nullptr;
    platform::Text* shopCoins = nullptr;
    std::vector<Pick> picks;
};

TEST_F(PurchaseManagerTest, AFirstRunGrantsTheTwoDefaultItemsOnceAndShowsTheBalance) {
    std::vector<std::string> granted;
    // Added before Open, since the grants are raised during the frame that Open runs. The sign
    // records whether each one succeeded.
    StoreManager::OnPurchaseComplete.Add([&](const std::string& id, bool ok) { granted.push_back(id + (ok ? "+" : "-")); });
    settings.SetInt("VIRTUAL_CURRENCY", 40);
    Open();
    EXPECT_EQ(granted, (std::vector<std::string>{"char0+", "stick0+"}));
    EXPECT_EQ(settings.GetInt("char0"), 1);
    EXPECT_EQ(settings.GetInt("stick0"), 1);
    EXPECT_FALSE(StoreManager::IsPurchased("char1"));
    // The counters start as "?", so showing 40 proves that the first frame refreshed them.
    EXPECT_EQ(playCoins->text, "40");
    EXPECT_EQ(shopCoins->text, "40");

    // A later scene with the same settings grants nothing.
    granted.clear();
    engine.GetScene().CreateObject("Catalogue2").AddComponent<PurchaseManager>();
    engine.RunFrame();
    // Both keys already hold 1, so a new catalogue must not add to them; a second grant would make
    // 2, which does not count as owned.
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(settings.GetInt("char0"), 1);
}

TEST_F(PurchaseManagerTest, ADefaultKeyHoldingNoOwnershipIsGrantedAsOwned) {
    struct Case {
        int stored;
    };
    // Ownership is exactly 1. Adding a grant to the stored value would turn 2 into 3 and overflow
    // INT_MAX, so a value that means nothing is replaced by 0 first, and 0 + 1 gives 1.
    for (const Case c : {Case{2}, Case{-1}, Case{INT_MIN}, Case{INT_MAX}}) {
        SCOPED_TRACE(c.stored);
        testsupport::CleanStatics fresh;
        // Each row gets an engine of its own, because the grant happens when a catalogue starts on
        // fresh settings. This scene has no StoreManager object, and the defaults must be granted
        // regardless.
        platform::Engine other{testsupport::HeadlessOptions()};
        game::RegisterAllComponents(other.Registry());
        other.GetSettings().SetInt("char0", c.stored);
        platform::LogCapture log;
        other.GetScene().CreateObject("Catalogue").AddComponent<PurchaseManager>();
        other.RunFrame();
        EXPECT_EQ(other.GetSettings().GetInt("char0"), 1);
        EXPECT_EQ(other.GetSettings().GetInt("stick0"), 1);
        EXPECT_TRUE(log.Contains("PurchaseManager: \"char0\" held " + std::to_string(c.stored) +
                                 ", which is no ownership; it starts again from 0"));
    }
}

TEST_F(PurchaseManagerTest, SelectOwnsBuysOrReportsShortCoins) {
    struct Case {
        const char* name;
        bool owned;
        int balance;
        bool ignoreBuying;
        bool raised;
        bool notEnough;
        bool selected;  // stored as the group's selection, lock hidden
        int balanceAfter;
    };
    // The item costs 100: 99 coins are short, 100 leave 0 and 130 leave 30. A pick from a snap
    // list may select an owned item but never buys, so the unowned one stays locked without even a
    // report.
    const Case cases[] = {
        {"owned, no coins", true, 0, false, true, false, true, 0},
        {"owned, from a snap list", true, 0, true, true, false, true, 0},
        {"owned, rich", true, 500, false, true, false, true, 500},
        {"unowned, 99 coins", false, 99, false, true, true, false, 99},
        {"unowned, 100 coins", false, 100, false, true, false, true, 0},
        {"unowned, 130 coins", false, 130, false, true, false, true, 30},
        {"unowned, from a snap list", false, 500, true, false, false, false, 500},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetInt("VIRTUAL_CURRENCY", c.balance);
        // Ownership is set before the item is created, so that its first frame sets the lock for
        // this row.
        settings.SetInt("char1", c.owned ? 1 : 0);
        settings.SetString(kPlayers, "");
        ItemInfo& item = Item("char1", kPlayers);
        engine.RunFrame();
        EXPECT_EQ(Locked(item), !c.owned);
        picks.clear();
        // A mark that no balance could produce, so an unchanged text shows that the display was
        // not refreshed.
        shopCoins->text = "?";
        platform::LogCapture log;

        catalogue->Select(item, c.ignoreBuying);

        EXPECT_EQ(picks, c.raised ? (std::vector<Pick>{{"char1", c.notEnough}}) : std::vector<Pick>{});
        EXPECT_EQ(settings.GetString(kPlayers), c.selected ? "char1" : "");
        EXPECT_EQ(log.Contains("SELECTED_PLAYER item name char1"), c.selected);
        // No frame has run since the pick, so a purchase has to hide the lock by itself.
        EXPECT_EQ(Locked(item), !c.selected);
        EXPECT_EQ(StoreManager::IsPurchased("char1"), c.owned || c.selected);
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), c.balanceAfter);
        // Only a purchase changes the ledger, and so the coin display.
        EXPECT_EQ(shopCoins->text, c.balanceAfter != c.balance ? std::to_string(c.balanceAfter) : "?");
        // Removes this row's item, so that the next row does not have two with the id char1.
        engine.GetScene().DestroyImmediate(item.Object());
    }
}

TEST_F(PurchaseManagerTest, APickTheLedgerRefusesLeavesTheItemLockedAndUnselected) {
    struct Case {
        const char* id;
        bool raised;
        const char* logged;
    };
    // Too few coins is reported to the listeners, whereas an item that coins cannot buy raises no
    // pick and only leaves a log line.
    const Case cases[] = {
        {"char1", true, nullptr},  // priced above the balance
        {"char3", false, "PurchaseManager: \"char3\" is not sold for coins; nothing was bought"},
        {"char4", false, "PurchaseManager: \"char4\" is not sold for coins; nothing was bought"},  // not listed
    };
    // With 120 coins, char1 at 150 is too dear. char3 costs only 100, so its currency and not its
    // price is what refuses it.
    Open({CoinItem("char1", 150), {"char3", CurrencyType{0}, 100, ""}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        settings.SetInt("VIRTUAL_CURRENCY", 120);
        ItemInfo& item = Item(c.id, kPlayers);
        engine.RunFrame();
        picks.clear();
        platform::LogCapture log;
        item.Select();
        EXPECT_EQ(picks, c.raised ? (std::vector<Pick>{{c.id, true}}) : std::vector<Pick>{});
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_TRUE(Locked(item));
        EXPECT_FALSE(StoreManager::IsPurchased(c.id));
        // No row may write a selection, so the key must stay absent, not merely empty.
        EXPECT_FALSE(settings.HasKey(kPlayers));
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 120);
    }
}

TEST_F(PurchaseManagerTest, TwoGroupsKeepTheirOwnSelection) {
    Open();
    settings.SetInt("VIRTUAL_CURRENCY", 100);
    ItemInfo& char0 = Item("char0", kPlayers);
    ItemInfo& char1 = Item("char1", kPlayers);
    ItemInfo& stick0 = Item("stick0", kSticks);
    engine.RunFrame();
    // Only this pick spends coins: char0 and stick0 are the defaults that Open has granted, so
    // picking them works at a balance of 0.
    char1.Select();  // bought with the 100 coins
    stick0.Select();
    EXPECT_EQ(settings.GetString(kPlayers), "char1");
    EXPECT_EQ(settings.GetString(kSticks), "stick0");
    char0.Select();
    // Going back to char0 replaces the players' entry, while the sticks' entry keeps its value
    // because it is stored under another key.
    EXPECT_EQ(settings.GetString(kPlayers), "char0");
    EXPECT_EQ(settings.GetString(kSticks), "stick0");
    EXPECT_EQ(picks, (std::vector<Pick>{{"char1", false}, {"stick0", false}, {"char0", false}}));
}

TEST_F(PurchaseManagerTest, AnItemWithoutAGroupKeyStoresNoSelection) {
    Open();
    ItemInfo& item = Item("char0", "");
    platform::LogCapture log;
    item.Select();
    EXPECT_FALSE(settings.HasKey(""));
    EXPECT_TRUE(log.Contains("PurchaseManager: \"char0\" names no group key; its selection is not stored"));
    // The pick still reaches the listeners; only the storing is left out.
    EXPECT_EQ(picks, (std::vector<Pick>{{"char0", false}}));
}

TEST_F(PurchaseManagerTest, AnItemsButtonWithoutACatalogueIsOneLogLine) {
    ItemInfo& item = Item("char0", kPlayers);
    platform::LogCapture log;
    // Calls Select by its name, the way a button does. Open was not called, so no catalogue is
    // registered and the item has to cope alone.
    item.Object().SendMessage("Select");
    EXPECT_TRUE(log.Contains("ItemInfo: there is no PurchaseManager in the scene; \"char0\" was not picked"));
    EXPECT_TRUE(picks.empty());
}

TEST_F(PurchaseManagerTest, LocksFollowOwnership) {
    Open();
    settings.SetInt("char1", 1);
    settings.SetInt("char2", 2);  // not 1: not owned
    ItemInfo& char0 = Item("char0", kPlayers);
    ItemInfo& char1 = Item("char1", kPlayers);
    ItemInfo& char2 = Item("char2", kPlayers);
    ItemInfo& stick1 = Item("stick1", kSticks);
    engine.RunFrame();
    EXPECT_FALSE(Locked(char0));
    EXPECT_FALSE(Locked(char1));
    EXPECT_TRUE(Locked(char2));
    EXPECT_TRUE(Locked(stick1));

    // Writing the setting directly moves no lock; the change shows only after CheckLockUnlock
    // below.
    settings.SetInt("char1", 0);
    // Amounts are added to the stored value: 2 - 1 gives 1, which is owned. The stick goes from a
    // missing key, read as 0, to 1.
    StoreManager::GiveProduct("char2", -1);
    StoreManager::GiveProduct("stick1", 1);
    platform::GameObject& plain = engine.GetScene().CreateObject("NoItemHere");
    // The list may contain an object without an ItemInfo and an empty reference. Both are passed
    // over, and the entries behind them are still handled.
    catalogue->CheckLockUnlock({char0.Object().Self(), char1.Object().Self(), plain.Self(), {}, char2.Object().Self(),
                                stick1.Object().Self()});
    EXPECT_FALSE(Locked(char0));
    EXPECT_TRUE(Locked(char1));
    EXPECT_FALSE(Locked(char2));
    EXPECT_FALSE(Locked(stick1));

    // Lock and Unlock change only the picture: char0 is owned and still shows its lock until
    // Unlock hides it.
    catalogue->Lock(char0);
    EXPECT_TRUE(Locked(char0));
    catalogue->Unlock(char0);
    EXPECT_FALSE(Locked(char0));
}

TEST_F(PurchaseManagerTest, ACharacterIsAvailableWithEnoughCoinsAndSomethingLeftToBuy) {
    struct Case {
        const char* name;
        int balance;
        std::vector<const char*> owned;
        bool available;
    };
    const std::vector<Case> cases = {
        {"99 coins", 99, {}, false},
        {"100 coins", 100, {}, true},
        {"one left", 100, {"char1", "char2"}, true},
        {"all owned", 1000, {"char1", "char2", "stick1"}, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetInt("VIRTUAL_CURRENCY", c.balance);
        // The rows share the settings, so ownership is cleared before the row's own items are
        // marked.
        for (const char* id : {"char1", "char2", "stick1"}) settings.SetInt(id, 0);
        for (const char* id : c.owned) settings.SetInt(id, 1);
        EXPECT_EQ(catalogue->IsCharacterAvailable(), c.available);
    }
    // An entry not sold for coins cannot be bought, so it leaves nothing available.
    StoreManager::instance->nonConsumableProducts.push_back({"gift1", CurrencyType{0}, 0, ""});
    // The last row left 1000 coins and the three coin items owned, so the new entry is the only
    // one not owned, and it must not count.
    EXPECT_FALSE(catalogue->IsCharacterAvailable());

    engine.GetScene().DestroyImmediate(StoreManager::instance->Object());
    // char1 is no longer owned and there are coins enough, so the missing ledger alone makes the
    // answer false.
    settings.SetInt("char1", 0);
    EXPECT_FALSE(catalogue->IsCharacterAvailable());
}

TEST_F(PurchaseManagerTest, TheStoredSelectionNamesTheItemOrFallsBackToTheFirst) {
    Open();
    ItemInfo& a = Item("char0", kPlayers);
    ItemInfo& b = Item("char1", kPlayers);
    ItemInfo& c = Item("char2", kPlayers);
    const std::vector<platform::Ref<ItemInfo>> infos = {a.Self<ItemInfo>(), b.Self<ItemInfo>(), c.Self<ItemInfo>()};
    struct Case {
        const char* stored;  // null: the key is missing
        const ItemInfo* expected;
        const char* plain;   // GetLastSelectedItem(key, "char9")
    };
    // The missing key comes first because a null row only skips the write. The list overload falls
    // back to the first item for an unknown id, while the plain one returns such an id as stored
    // and uses its default only for a missing or empty value. Ids are case-sensitive.
    const Case cases[] = {
        {nullptr, &a, "char9"}, {"", &a, "char9"}, {"char1", &b, "char1"},
        {"char2", &c, "char2"}, {"char7", &a, "char7"}, {"Char1", &a, "Char1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored == nullptr ? "missing" : k.stored);
        if (k.stored != nullptr) settings.SetString(kPlayers, k.stored);
        EXPECT_EQ(catalogue->GetLastSelectedItem(infos, kPlayers).Get(), k.expected);
        EXPECT_EQ(catalogue->GetLastSelectedItem(kPlayers, "char9"), k.plain);
    }
    EXPECT_EQ(settings.GetString(kPlayers), "Char1");  // reading stores nothing

    // Removed items are passed over; with none left there is no item, and one log line.
    settings.SetString(kPlayers, "char2");
    engine.GetScene().DestroyImmediate(a.Object());
    // The reference to the destroyed first item is still in the list but empty, and the search
    // continues past it to char2.
    EXPECT_EQ(catalogue->GetLastSelectedItem(infos, kPlayers).Get(), &c);
    settings.SetString(kPlayers, "char7");
    // No item matches char7, so the fallback is the first one still alive, now char1.
    EXPECT_EQ(catalogue->GetLastSelectedItem(infos, kPlayers).Get(), &b);
    platform::LogCapture log;
    EXPECT_FALSE(catalogue->GetLastSelectedItem(std::vector<platform::Ref<ItemInfo>>{}, kPlayers));
    EXPECT_TRUE(log.Contains("PurchaseManager: no items were given for the group \"SELECTED_PLAYER\""));
}

TEST_F(PurchaseManagerTest, TheCurrentItemIdStoresTheDefaultOnce) {
    Open();
    platform::LogCapture log;
    EXPECT_EQ(catalogue->GetCurrentItemId(kPlayers, "char0"), "char0");
    EXPECT_EQ(settings.GetString(kPlayers), "char0");
    // The first call stored char0, so a different default no longer has any effect.
    EXPECT_EQ(catalogue->GetCurrentItemId(kPlayers, "char5"), "char0");
    EXPECT_EQ(settings.GetString(kPlayers), "char0");
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    // The id is logged as it was read, before the default replaces it, so the first line ends
    // after the space.
    EXPECT_EQ(lines, (std::vector<std::string>{"ITEM ID ", "ITEM ID char0"}));
}

TEST_F(PurchaseManagerTest, TheCoinDisplaysFollowEveryLedgerChangeWhileTheCatalogueLives) {
    Open();
    settings.SetInt("VIRTUAL_CURRENCY", 30);
    // 30 + 50 gives 80: a gift of currency adds to the balance and does not replace it.
    StoreManager::GiveProduct("VIRTUAL_CURRENCY", 50);
    EXPECT_EQ(playCoins->text, "80");
    EXPECT_EQ(shopCoins->text, "80");
    StoreManager::GiveProduct("VIRTUAL_CURRENCY", 20);
    StoreManager::Buy("char1");  // 100 - 100
    EXPECT_EQ(playCoins->text, "0");
    StoreManager::Buy("char2");  // refused: still refreshed
    // Set behind the ledger's back, so the displays do not follow yet. The refused purchase that
    // comes next raises the event, and the counters then read 7.
    settings.SetInt("VIRTUAL_CURRENCY", 7);
    StoreManager::Buy("char2");
    EXPECT_EQ(shopCoins->text, "7");

    const int handlers = StoreManager::OnPurchaseComplete.HandlerCount();
    engine.GetScene().DestroyImmediate(catalogue->Object());
    // The catalogue takes its handler away when it is destroyed, or the static event would call
    // into a dead object.
    EXPECT_EQ(StoreManager::OnPurchaseComplete.HandlerCount(), handlers - 1);
    StoreManager::GiveProduct("VIRTUAL_CURRENCY", 5);
    // The balance is now 12, but with the catalogue gone the counter keeps its last text.
    EXPECT_EQ(playCoins->text, "7");
}

TEST_F(PurchaseManagerTest, TheFirstCatalogueRegistersAndSubscribesOnce) {
    Open();
    const int handlers = StoreManager::OnPurchaseComplete.HandlerCount();
    PurchaseManager& second = engine.GetScene().CreateObject("Second").AddComponent<PurchaseManager>();
    engine.RunFrame();
    EXPECT_EQ(PurchaseManager::Instance.Get(), catalogue);
    // The second catalogue adds one handler of its own, yet Instance still points to the first.
    // Each takes its handler away again, so after both are destroyed the count is one below the
    // value taken with only the first alive.
    EXPECT_EQ(StoreManager::OnPurchaseComplete.HandlerCount(), handlers + 1);
    engine.GetScene().DestroyImmediate(second.Object());
    engine.GetScene().DestroyImmediate(catalogue->Object());
    EXPECT_EQ(StoreManager::OnPurchaseComplete.HandlerCount(), handlers - 1);
    EXPECT_FALSE(PurchaseManager::Instance);
}

TEST_F(PurchaseManagerTest, AnItemsPlaceInASnapListIsMinusThePaddingTimesItsIndex) {
    Open();
    game::ScrollRectSnap& snap = engine.GetScene().CreateObject("Snap").AddComponent<game::ScrollRectSnap>();
    platform::GameObject& char0 = engine.GetScene().CreateObject("char0");
    platform::GameObject& char1 = engine.GetScene().CreateObject("char1");
    platform::GameObject& again = engine.GetScene().CreateObject("char1");
    EXPECT_EQ(catalogue->GetItemXPos(snap, "char0"), 0.0f);  // an empty list
    snap.padding = {250.0f, 40.0f};
    // The empty slot still takes up a place, so the first char1 has index 2 and lies at -250 * 2 =
    // -500. The duplicate at index 3 would give -750 and is not reached. The vertical padding of
    // 40 plays no part.
    snap.items = {char0.Self(), {}, char1.Self(), again.Self()};
    struct Case {
        const char* id;
        float x;
    };
    // An id that is not in the list yields 0, the same place as the first item, so the result
    // alone does not tell the two apart.
    for (const Case c : {Case{"char0", 0.0f}, Case{"char1", -500.0f}, Case{"char9", 0.0f}, Case{"", 0.0f}}) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(catalogue->GetItemXPos(snap, c.id), c.x);
    }
}

// A content folder holding item templates and pictures under "shop/".
class ShopContent {
protected:
    ShopContent() {
        std::filesystem::create_directories(content.Path() / "shop");
        // Each template carries its id as the object name and an ItemInfo component, so tests can
        // recognise what was loaded.
        for (const char* id : {"char0", "char1", "char2", "stick1"})
            std::ofstream(content.Path() / "shop" / (std::string(id) + ".json"))
                << R"({"name": ")" << id << R"(", "components": [{"type": "ItemInfo", "key": "SELECTED_PLAYER"}]})";
        // The contents are no real pictures: the lookups return a path and do not decode the file.
        std::ofstream(content.Path() / "shop" / "pic1.png") << "png";
        std::ofstream(content.Path() / "shop" / "pic2.svg") << "<svg/>";
    }

    testsupport::TempDir content{"shop-content"};
};

// The catalogue with that content folder; the folder is made first, so the engine finds it.
class PurchaseManagerResourceTest : protected ShopContent, public PurchaseManagerTest {
protected:
    // Bases are built in the order listed, so ShopContent must stay first: its folder is read here
    // to start the engine. It also outlives the engine, because bases are destroyed in reverse
    // order.
    PurchaseManagerResourceTest() : PurchaseManagerTest(content.Str()) {}
};

TEST_F(PurchaseManagerResourceTest, LookupsFindTheResourceAtThePathFollowedByTheId) {
    Open();
    EXPECT_EQ(catalogue->GetGameObjectFromResource("shop/", "ignored", "char1").Name(), "char1");
    // The unused argument changes place: here the id comes second, while the other two lookups
    // take it third.
    EXPECT_EQ(catalogue->GetItemInfo("shop/", "char2", "ignored").Name(), "char2");
    EXPECT_EQ(catalogue->GetTextureFromResource("shop/", "", "pic1"), (platform::AssetPath{"shop/pic1.png"}));
    EXPECT_EQ(catalogue->GetTextureFromResource("shop/", "", "pic2"), (platform::AssetPath{"shop/pic2.svg"}));

    platform::LogCapture log;
    // The two parts are simply joined, so this looks for "shopchar1".
    EXPECT_FALSE(catalogue->GetGameObjectFromResource("shop", "", "char1"));  // no separator is added
    EXPECT_FALSE(catalogue->GetGameObjectFromResource("shop/", "", "char9"));
    EXPECT_FALSE(catalogue->GetTextureFromResource("shop/", "", "char1"));
    // Joined to "../x", a path that leads out of the content folder; it must find nothing.
    EXPECT_FALSE(catalogue->GetGameObjectFromResource("../", "", "x"));
    // One log entry for each of the four failed lookups.
    EXPECT_EQ(log.Entries().size(), 4u);
}

TEST_F(PurchaseManagerResourceTest, TheCurrentItemsResourceComesFromTheStoredIdOrTheDefault) {
    Open();
    platform::LogCapture log;
    game::ItemResource resource = catalogue->GetCurrentItemInfo("shop/", kPlayers, "char0");
    EXPECT_EQ(resource.object.Name(), "char0");
    EXPECT_FALSE(settings.HasKey(kPlayers));  // the default is used, not stored
    settings.SetString(kPlayers, "pic2");
    resource = catalogue->GetCurrentItemInfo("shop/", kPlayers, "char0");
    // pic2 exists only as a picture, so the object half of the result is empty while the whole
    // still counts as found.
    EXPECT_FALSE(resource.object);
    EXPECT_EQ(resource.picture, (platform::AssetPath{"shop/pic2.svg"}));
    settings.SetString(kPlayers, "char8");
    EXPECT_FALSE(catalogue->GetCurrentItemInfo("shop/", kPlayers, "char0"));
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    // Each call logs the id as stored and then the id in use, which differ only in the first call,
    // where the default steps in. A lookup that finds neither template nor picture adds a line of
    // its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"ITEM ID ", "char0", "ITEM ID pic2", "pic2", "ITEM ID char8", "char8",
                                               "PurchaseManager: there is no resource at assets/shop/char8"}));
}

TEST_F(PurchaseManagerResourceTest, ARandomUnlockBuysAnItemNotOwnedAndReturnsItsItem) {
    // Only char1 and char2 can be drawn: char0 is a default already owned, gift1 is not sold for
    // coins, and the second char1 adds no candidate.
    Open({CoinItem("char1"), CoinItem("char0"), {"gift1", CurrencyType{0}, 0, ""}, CoinItem("char2"), CoinItem("char1")});
    // A fixed seed makes the draws repeatable, but the checks accept either item first, so they do
    // not depend on this number.
    catalogue->SeedRandom(7);
    settings.SetInt("VIRTUAL_CURRENCY", 250);
    std::vector<std::string> bought;
    for (int round = 0; round < 2; ++round) {
        platform::LogCapture log;
        platform::Ref<ItemInfo> item = catalogue->UnlockRandomCharacter("shop/", "ignored");
        ASSERT_TRUE(item);
        const std::string id = item->Id();
        EXPECT_TRUE(id == "char1" || id == "char2") << id;
        EXPECT_TRUE(StoreManager::IsPurchased(id));
        EXPECT_TRUE(log.Contains(id));
        EXPECT_EQ(item->key, "SELECTED_PLAYER");
        bought.push_back(id);
    }
    EXPECT_NE(bought[0], bought[1]);
    // Two purchases at 100 each: 250 - 200 = 50.
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 50);
    // The list is filled before the purchase, so it still contains the item that was just bought.
    EXPECT_EQ(catalogue->notPurchasedItemList.size(), 1u);  // the last round saw one item left

    // Nothing left: no purchase, no item, one line.
    std::vector<std::string> raised;
    StoreManager::OnPurchaseComplete.Add([&](const std::string& id, bool) { raised.push_back(id); });
    platform::LogCapture log;
    EXPECT_FALSE(catalogue->UnlockRandomCharacter("shop/", ""));
    EXPECT_TRUE(raised.empty());
    // The list is rebuilt even when nothing is left, so the entry from the round before must not
    // linger.
    EXPECT_TRUE(catalogue->notPurchasedItemList.empty());
    EXPECT_TRUE(log.Contains("PurchaseManager: every item is owned already; nothing was bought"));
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 50);
}

TEST_F(PurchaseManagerResourceTest, ARandomUnlockThatCannotBePaidOrFoundGivesNoItem) {
    // char9 is for sale but has no template in the content folder, so it can be bought and still
    // not be loaded.
    Open({CoinItem("char1"), CoinItem("char9")});
    struct Case {
        const char* name;
        int balance;
        const char* owned;  // the other one, so the pick is certain
        const char* logged;
    };
    const Case cases[] = {
        {"short of coins", 99, "char9", "PurchaseManager: \"char1\" could not be bought; no item is given"},
        {"no template", 100, "char1", "There is no template file assets/shop/char9.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetInt("VIRTUAL_CURRENCY", c.balance);
        for (const char* id : {"char1", "char9"}) settings.SetInt(id, 0);
        // Owning the other item leaves one candidate, which fixes the draw without relying on a
        // seed.
        settings.SetInt(c.owned, 1);
        platform::LogCapture log;
        EXPECT_FALSE(catalogue->UnlockRandomCharacter("shop/", ""));
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
}

TEST_F(PurchaseManagerResourceTest, TheRandomPickIsUniformOverTheItemsNotOwned) {
    // char1 is listed twice on purpose. Counted twice it would win about 2 of 4 draws, 300 of the
    // 600 rounds, far outside the limits below.
    Open({CoinItem("char0"), CoinItem("char1"), CoinItem("char2"), CoinItem("stick1"), CoinItem("char1")});
    std::map<std::string, int> chosen;
    constexpr int kRounds = 600;
    for (int round = 0; round < kRounds; ++round) {
        // A new seed each round makes this the first draw of 600 different sequences. The seeds
        // are fixed, so the counts do not vary between runs.
        catalogue->SeedRandom(static_cast<uint32_t>(round));
        // Enough for exactly one purchase, so each round starts from the same balance and the same
        // three candidates.
        settings.SetInt("VIRTUAL_CURRENCY", 100);
        for (const char* id : {"char1", "char2", "stick1"}) settings.SetInt(id, 0);  // char0 stays owned
        platform::Ref<ItemInfo> item = catalogue->UnlockRandomCharacter("shop/", "");
        ASSERT_TRUE(item);
        ++chosen[item->Id()];
    }
    // Three candidates, each listed id once however often the ledger lists it.
    ASSERT_EQ(chosen.size(), 3u);
    for (const auto& [id, count] : chosen) {
        SCOPED_TRACE(id);
        // 600 / 3 gives 200, so counts from 141 to 259 pass. A fair draw has a standard deviation
        // of about 11.5 here, which makes the margin of 60 more than five times as wide.
        EXPECT_GT(count, kRounds / 3 - 60);
        EXPECT_LT(count, kRounds / 3 + 60);
    }
}

}  // namespace
