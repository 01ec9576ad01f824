/*
 * Sells items through StoreManager::Buy and checks the stored balance, the stored ownership and
 * the outcome event. Balances and ownership are integers in the same settings, ownership under the
 * item's id with 1 for owned, so a test sets up a sale by writing them and reads the result back.
 * The fixture's handler notes the settings as they stand when the event is raised, which shows
 * whether the event follows the writes. Buy needs a ledger in the scene as well as open settings,
 * while IsPurchased needs only the settings. The last tests cover the settings file and item lists
 * read from JSON.
 */
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "services/LoaderService.h"
#include "shop/StoreManager.h"

namespace {

using game::CurrencyType;
using game::NonConsumableProduct;
using game::StoreManager;

// What a handler of the ledger's event saw when it was called.
struct Seen {
    std::string id;
    bool success;
    int balance;  // the coin balance at that moment
    bool owned;   // whether the id was owned at that moment
    // Lets a test compare the whole list at once, so a missing event or a second one fails as
    // surely as a wrong value.
    bool operator==(const Seen&) const = default;
};

class StoreManagerBuyTest : public ::testing::Test {
protected:
    StoreManagerBuyTest() {
        game::RegisterAllComponents(engine.Registry());
        // The balance is read through the fixture's own reference, so it is still noted when no
        // settings are current; IsPurchased then answers false. Only the coin balance is noted,
        // whatever balance the item is paid from.
        StoreManager::OnPurchaseComplete.Add([this](const std::string& id, bool success) {
            seen.push_back({id, success, settings.GetInt("VIRTUAL_CURRENCY"), StoreManager::IsPurchased(id)});
        });
    }

    // The products go in before the frame because the ledger's start fills their empty balance
    // keys. A list assigned later keeps its empty keys. A further call adds another ledger and
    // does not replace the first.
    StoreManager& MakeLedger(std::vector<NonConsumableProduct> products) {
        StoreManager& ledger = engine.GetScene().CreateObject("Ledger").AddComponent<StoreManager>();
        ledger.nonConsumableProducts = std::move(products);
        engine.RunFrame();
        return ledger;
    }

    // First member, so it is destroyed last, after the engine and the objects in it.
    testsupport::CleanStatics statics;
    std::vector<std::string> journal;  // outlives the engine, whose objects may write to it
    platform::Engine engine{testsupport::HeadlessOptions()};
    // Refers into the engine and so has to be declared after it.
    platform::Settings& settings = engine.GetSettings();
    std::vector<Seen> seen;
};

using testsupport::CoinItem;

TEST_F(StoreManagerBuyTest, SellsWhenTheBalanceCoversThePriceAndRaisesTheOutcomeLast) {
    struct Case {
        const char* name;
        int balance;
        int price;
        bool ownedBefore;
        bool success;
        int balanceAfter;
    };
    // A sale leaves balance minus price, as in 250 - 100 = 150, and a refusal leaves the balance
    // alone. With INT_MIN, subtracting 100 before the check would overflow, and a wrapped result
    // of 2147483548 would look like plenty of coins.
    const Case cases[] = {
        {"exactly the price", 100, 100, false, true, 0},
        {"one coin short", 99, 100, false, false, 99},
        {"more than enough", 250, 100, false, true, 150},
        {"free item", 0, 0, false, true, 0},
        {"owned already: paid again", 130, 100, true, true, 30},
        {"owned already and short", 60, 100, true, false, 60},
        {"lowest balance cannot wrap", INT_MIN, 100, false, false, INT_MIN},
        {"highest price", INT_MAX, INT_MAX, false, true, 0},
    };
    StoreManager& ledger = MakeLedger({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ledger.nonConsumableProducts = {CoinItem("char1", c.price)};
        settings.SetInt("VIRTUAL_CURRENCY", c.balance);
        // A stored 0 counts as not owned, so this also undoes the sale of the case before.
        settings.SetInt("char1", c.ownedBefore ? 1 : 0);
        seen.clear();
        StoreManager::Buy("char1");
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), c.balanceAfter);
        // A refused sale must not take away earlier ownership: with 60 coins against a price of
        // 100, an owned item stays owned.
        EXPECT_EQ(StoreManager::IsPurchased("char1"), c.ownedBefore || c.success);
        // Raised once, after the settings hold the outcome.
        EXPECT_EQ(seen, (std::vector<Seen>{{"char1", c.success, c.balanceAfter, c.ownedBefore || c.success}}));
    }
}

TEST_F(StoreManagerBuyTest, OnlyTheFirstCoinEntryOfAnIdIsSold) {
    struct Case {
        const char* name;
        std::vector<NonConsumableProduct> products;
        int balanceAfter;  // from 50
        bool sold;
    };
    // Prices are chosen so that the rest of the 50 coins tells which entry was used. The first
    // case leaves 20, where the second entry could not have been paid at all; the last leaves 5,
    // where a loose match on "Char1" or "char1 " would leave 40.
    const std::vector<Case> cases = {
        {"two coin entries: the first price", {CoinItem("char1", 30), CoinItem("char1", 80)}, 20, true},
        {"the first too dear: the second is not tried", {CoinItem("char1", 80), CoinItem("char1", 30)}, 50, false},
        {"an entry not for coins is passed over",
         {{"char1", CurrencyType{0}, 10, ""}, CoinItem("char1", 40)}, 10, true},
        {"ids compare case-sensitively", {CoinItem("Char1", 10), CoinItem("char1 ", 10), CoinItem("char1", 45)}, 5, true},
    };
    StoreManager& ledger = MakeLedger({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ledger.nonConsumableProducts = c.products;
        settings.SetInt("VIRTUAL_CURRENCY", 50);
        settings.SetInt("char1", 0);
        seen.clear();
        StoreManager::Buy("char1");
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), c.balanceAfter);
        // Ownership was reset to 0 above, so `sold` serves as both the success flag and the
        // expected ownership.
        EXPECT_EQ(seen, (std::vector<Seen>{{"char1", c.sold, c.balanceAfter, c.sold}}));
    }
}

TEST_F(StoreManagerBuyTest, AnIdNotSoldForCoinsChangesNothingAndRaisesNothing) {
    struct Case {
        const char* name;
        std::vector<NonConsumableProduct> products;
    };
    // VIRTUAL is 1 in the scene data, so the types 0 and 2 try the values on both sides of it.
    const std::vector<Case> cases = {
        {"not sold for coins", {{"char1", CurrencyType{0}, 10, ""}, {"char1", CurrencyType{2}, 10, ""}}},
        {"not listed", {CoinItem("char2", 10)}},
        {"empty list", {}},
    };
    StoreManager& ledger = MakeLedger({});
    settings.SetInt("VIRTUAL_CURRENCY", 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ledger.nonConsumableProducts = c.products;
        StoreManager::Buy("char1");
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 500);
        // Stricter than asking IsPurchased, since even a stored 0 would fail here. For the same
        // reason the loop does not reset the key as other tests do.
        EXPECT_FALSE(settings.HasKey("char1"));
        // Never cleared between cases, so an event from any of them would show.
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(StoreManagerBuyTest, EntriesThatWouldMintCoinsOrCorruptTheBalanceAreRefused) {
    struct Case {
        const char* name;
        NonConsumableProduct product;
        const char* logged;
    };
    // Paying -50 from 40 coins would raise the balance to 90. An item named like its balance would
    // have its ownership mark of 1 written over the coins. Its balance key is left empty here, so
    // the clash is found only once the empty key is taken as the coin balance.
    const Case cases[] = {
        {"negative price", CoinItem("char1", -50), "StoreManager: \"char1\" has the negative price -50; it was not sold"},
        {"named like its balance", {"VIRTUAL_CURRENCY", CurrencyType::VIRTUAL, 10, ""},
         "StoreManager: \"VIRTUAL_CURRENCY\" is also the name of the balance it is paid from; it was not sold"},
    };
    StoreManager& ledger = MakeLedger({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from the one before cannot satisfy the check.
        platform::LogCapture log;
        ledger.nonConsumableProducts = {c.product};
        settings.SetInt("VIRTUAL_CURRENCY", 40);
        seen.clear();
        StoreManager::Buy(c.product.id);
        EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 40);
        EXPECT_TRUE(log.Contains(c.logged));
        // Unlike an id that is not sold for coins, a refused entry does raise a failure. In the
        // second case the ownership lookup reads the balance itself, and 40 is not 1, so the item
        // is not owned.
        EXPECT_EQ(seen, (std::vector<Seen>{{c.product.id, false, 40, false}}));
    }
}

TEST_F(StoreManagerBuyTest, WithoutALedgerOrSettingsNothingIsSold) {
    platform::LogCapture log;
    settings.SetInt("VIRTUAL_CURRENCY", 500);
    StoreManager::Buy("char1");
    // Without a ledger the call ends with a log line and no event. With a ledger but no settings,
    // as below, the failure is raised too.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("StoreManager: there is no ledger in the scene; \"char1\" was not bought"));

    MakeLedger({CoinItem("char1", 10)});
    platform::Settings::SetCurrent(nullptr);
    StoreManager::Buy("char1");
    // Put back before the checks; the settings object itself stayed alive in the engine, so it can
    // show that nothing was written.
    platform::Settings::SetCurrent(&settings);
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 500);
    EXPECT_FALSE(settings.HasKey("char1"));
    EXPECT_TRUE(log.Contains("StoreManager: no stored settings are open; \"char1\" was not bought"));
    // Stops the test here if the list is empty, before seen[0] is read.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, "char1");
    EXPECT_FALSE(seen[0].success);
}

TEST_F(StoreManagerBuyTest, TheFirstLedgerIsTheOneThatSells) {
    MakeLedger({CoinItem("char1", 10)});
    // The prices differ so that the balance names the seller: 90 is left by the first ledger, 30
    // would be left by this one.
    StoreManager& second = MakeLedger({CoinItem("char1", 70)});
    settings.SetInt("VIRTUAL_CURRENCY", 100);
    StoreManager::Buy("char1");
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 90);

    // Once the first is removed, the slot is empty: the second registered only when it was made.
    engine.GetScene().DestroyImmediate(StoreManager::instance->Object());
    EXPECT_FALSE(StoreManager::instance);
    StoreManager::Buy("char1");
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 90);
    // The second ledger is still alive and enabled, so the refused sale comes from the empty slot
    // alone.
    EXPECT_TRUE(second.IsActiveAndEnabled());
}

TEST_F(StoreManagerBuyTest, StartFillsEmptyBalanceKeysAndThePriceComesFromTheNamedBalance) {
    StoreManager& ledger =
        MakeLedger({CoinItem("char1", 30), {"char2", CurrencyType::VIRTUAL, 5, "GEMS"}});
    EXPECT_EQ(ledger.nonConsumableProducts[0].virtualCurrencyID, "VIRTUAL_CURRENCY");
    EXPECT_EQ(ledger.nonConsumableProducts[1].virtualCurrencyID, "GEMS");

    // The two balances are paid from separately: 40 - 30 leaves 10 coins and 7 - 5 leaves 2 gems.
    settings.SetInt("VIRTUAL_CURRENCY", 40);
    settings.SetInt("GEMS", 7);
    StoreManager::Buy("char1");
    StoreManager::Buy("char2");
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 10);
    EXPECT_EQ(settings.GetInt("GEMS"), 2);
    EXPECT_TRUE(StoreManager::IsPurchased("char1"));
    EXPECT_TRUE(StoreManager::IsPurchased("char2"));

    // An entry added after start still pays from the coin balance.
    ledger.nonConsumableProducts.push_back(CoinItem("char3", 10));
    // No frame has run since the entry was added, so its balance key is still empty when Buy reads
    // it. The 10 coins left above pay for it exactly.
    StoreManager::Buy("char3");
    EXPECT_EQ(settings.GetInt("VIRTUAL_CURRENCY"), 0);
}

TEST_F(StoreManagerBuyTest, TheSpinnerIsOnDuringTheSaleAndOffBeforeTheOutcomeIsRaised) {
    platform::GameObject& spinner = engine.GetScene().CreateObject("Spinner");
    spinner.SetActive(false);
    // The recorder joins an object that is off, and its "create" is written only when the spinner
    // is first switched on. That is why it appears in the expected journal although the journal is
    // cleared after the setup.
    testsupport::AddRecorder(spinner, journal, "spinner");
    platform::GameObject& services = engine.GetScene().CreateObject("Services");
    game::LoaderService& loader = services.AddComponent<game::LoaderService>();
    loader.loader = spinner.Self();
    StoreManager::OnPurchaseComplete.Add([&](const std::string& id, bool success) {
        journal.push_back(std::string("event ") + id + (success ? " true" : " false") +
                          (loader.IsShown() ? " spinner on" : " spinner off"));
    });
    MakeLedger({CoinItem("char1", 100)});
    journal.clear();

    // 100 coins make a sale and 99 a refusal, so both outcomes are checked against the spinner.
    for (int balance : {100, 99}) {
        settings.SetInt("VIRTUAL_CURRENCY", balance);
        settings.SetInt("char1", 0);
        StoreManager::Buy("char1");
    }
    StoreManager::Buy("char9");  // sold by nobody: the spinner still goes off
    loader.Show();
    loader.Show();
    settings.SetInt("char1", 0);
    settings.SetInt("VIRTUAL_CURRENCY", 100);
    StoreManager::Buy("char1");  // calls do not nest: the sale's Hide ends two earlier Shows
    EXPECT_FALSE(loader.IsShown());
    // Four calls to Buy give four enable and disable pairs but only three events, since "char9"
    // raises none. The two extra Shows add no lines of their own: the spinner is switched on once,
    // and the sale's Hide switches it off.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "spinner.create", "spinner.enable", "spinner.disable", "event char1 true spinner off",
                           "spinner.enable", "spinner.disable", "event char1 false spinner off",
                           "spinner.enable", "spinner.disable",
                           "spinner.enable", "spinner.disable", "event char1 true spinner off"}));
}

TEST_F(StoreManagerBuyTest, OnlyAStoredOneIsOwnership) {
    struct Case {
        const char* name;
        bool stored;
        bool asString;
        int value;
        bool owned;
    };
    // Only the whole value 1 may count. 2 and -1 would pass a plain test for non-zero, and 257 is
    // 256 + 1, so it would pass if cut down to one byte. "missing" has to stay first, because the
    // cases share one key that is never removed.
    const Case cases[] = {
        {"missing", false, false, 0, false}, {"one", true, false, 1, true},
        {"zero", true, false, 0, false},     {"two", true, false, 2, false},
        {"minus one", true, false, -1, false}, {"257", true, false, 257, false},
        {"largest int", true, false, INT_MAX, false}, {"the text 1", true, true, 1, true},
        {"the text 2", true, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked before `stored`, so a text case writes the number as a string, which still has
        // to be read as an integer.
        if (c.asString)
            settings.SetString("char1", std::to_string(c.value));
        else if (c.stored)
            settings.SetInt("char1", c.value);
        EXPECT_EQ(StoreManager::IsPurchased("char1"), c.owned);
    }
    platform::Settings::SetCurrent(nullptr);
    EXPECT_FALSE(StoreManager::IsPurchased("char1"));
    platform::Settings::SetCurrent(&settings);
}

TEST(StoreManagerSettingsFileTest, OnlyAOneInTheFileOwnsHoweverItIsWritten) {
    struct Case {
        const char* name;
        const char* file;
        bool owned;
    };
    // The refused values are ones that a careless conversion would turn into 1: 4294967297 is 2^32
    // + 1 and keeps 1 in its low 32 bits, 1.5 is cut to 1, and true converts to 1.
    const Case cases[] = {
        {"one as text", R"({"char1": "1", "stick0": 1})", true},
        {"one written as a fraction", R"({"char1": 1.0})", true},
        {"past the int range", R"({"char1": 4294967297})", false},
        {"a fraction", R"({"char1": 1.5})", false},
        {"a boolean", R"({"char1": true})", false},
        {"other text", R"({"char1": "one"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CleanStatics statics;
        // Made before the engine, so the directory outlives the engine that uses it.
        testsupport::TempDir dir("ledger");
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the engine is built.
        std::ofstream(dir.Path() / "settings.json") << c.file;
        platform::LogCapture log;
        platform::Engine::Options options = testsupport::HeadlessOptions();
        options.dataDir = dir.Str();
        platform::Engine engine{options};
        EXPECT_EQ(StoreManager::IsPurchased("char1"), c.owned);
        // GetBalance reads whatever key it is given, here the item's id. A value that is no proper
        // integer has to come back as 0, not rounded or cut.
        EXPECT_EQ(StoreManager::GetBalance("char1"), c.owned ? 1 : 0);
    }
}

TEST_F(StoreManagerBuyTest, TheItemListLoadsFromSceneDataAndIsCopied) {
    ASSERT_TRUE(engine.Assets().AddTemplate(nlohmann::json::parse(R"({"name": "Ledger", "components": [
        {"type": "StoreManager", "currencies": [{"id": "VIRTUAL_CURRENCY"}],
         "nonConsumableProducts": [
           {"id": "char1", "currencyType": 1, "price": 100, "virtualCurrencyID": ""},
           {"id": "stick1", "currencyType": 0, "price": 25},
           {"id": "char2", "currencyType": 1, "price": 60, "virtualCurrencyID": "GEMS"}]}]})"),
                                            "ledger.json"));
    platform::GameObject* made = engine.GetScene().Instantiate(engine.Assets().FindTemplate("Ledger"));
    ASSERT_NE(made, nullptr);
    // Cloned before the first frame, so the filled balance keys checked below have to appear on
    // both ledgers once that frame has run.
    platform::GameObject* copy = engine.GetScene().Clone(*made);
    ASSERT_NE(copy, nullptr);
    engine.RunFrame();
    for (platform::GameObject* object : {made, copy}) {
        const StoreManager* ledger = object->GetComponent<StoreManager>();
        ASSERT_NE(ledger, nullptr);
        ASSERT_EQ(ledger->currencies.size(), 1u);
        EXPECT_EQ(ledger->currencies[0].id, "VIRTUAL_CURRENCY");
        ASSERT_EQ(ledger->nonConsumableProducts.size(), 3u);
        const NonConsumableProduct& first = ledger->nonConsumableProducts[0];
        EXPECT_EQ(first.id, "char1");
        EXPECT_EQ(first.currencyType, CurrencyType::VIRTUAL);
        EXPECT_EQ(first.price, 100);
        EXPECT_EQ(first.virtualCurrencyID, "VIRTUAL_CURRENCY");  // filled at start
        EXPECT_EQ(ledger->nonConsumableProducts[1].currencyType, CurrencyType{0});
        // The key is filled for this entry too, although its type is not the coin type.
        EXPECT_EQ(ledger->nonConsumableProducts[1].virtualCurrencyID, "VIRTUAL_CURRENCY");  // missing member
        EXPECT_EQ(ledger->nonConsumableProducts[2].virtualCurrencyID, "GEMS");
    }
    // The original registered first, and its clone must not take the slot from it.
    EXPECT_EQ(StoreManager::instance.Get(), made->GetComponent<StoreManager>());
}

TEST_F(StoreManagerBuyTest, ABrokenItemEntryIsOneLineNamingTheEntryAndTheMember) {
    struct Case {
        const char* entries;
        const char* expected;
    };
    // Positions count from 0, so "[1]" is the second entry. An entry with only an id is accepted,
    // which is why the message passes over the first one and names the next.
    const Case cases[] = {
        {R"([{"id": "char1", "price": "100"}])", "[0]: \"price\": expected a number"},
        {R"([{"id": "char1"}, {"id": "char2", "cost": 5}])", "[1]: unknown member \"cost\""},
        {R"([{"id": "char1"}, "char2"])", "[1]: expected an object"},
        {R"([{"id": 7}])", "[0]: \"id\": expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        platform::LogCapture log;
        // The entries are spliced in as raw JSON, and the tail "}]}" closes the component, the
        // component list and the template.
        const std::string text = std::string(R"({"name": "Broken", "components": [{"type": "StoreManager",
            "nonConsumableProducts": )") + c.entries + "}]}";
        EXPECT_FALSE(engine.Assets().AddTemplate(nlohmann::json::parse(text), "broken.json"));
        // Holds the loader to a single message for each broken entry, and guards the reads of
        // Entries()[0] below.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].text.find(c.expected), std::string::npos) << log.Entries()[0].text;
        EXPECT_NE(log.Entries()[0].text.find("nonConsumableProducts"), std::string::npos) << log.Entries()[0].text;
    }
}

}  // namespace
