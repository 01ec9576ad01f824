/*
 * Exercises the ledger's static purchase calls and the event they raise, through a real headless
 * engine. The fixture subscribes to the static event and collects what it reports, so a test can
 * compare the stored integer, the balance and the raised results after one call. The two event
 * tests need no engine: they build their own event and record handler calls as strings, which
 * makes order and removal visible.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "shop/StoreManager.h"

namespace {

using game::PurchaseCompleteEvent;
using game::StoreManager;
using Raised = std::vector<std::pair<std::string, bool>>;

class StoreManagerTest : public ::testing::Test {
protected:
    StoreManagerTest() {
        subscription = StoreManager::OnPurchaseComplete.Add(
            [this](const std::string& id, bool success) { raised.emplace_back(id, success); });
    }
    // The event is static and outlives the fixture, while the handler holds `this`. Left
    // subscribed, it would write into a destroyed `raised` on the next raise in another test.
    ~StoreManagerTest() override { StoreManager::OnPurchaseComplete.Remove(subscription); }

    platform::Engine engine{testsupport::HeadlessOptions()};
    platform::Settings& settings = engine.GetSettings();
    Raised raised;
    PurchaseCompleteEvent::Subscription subscription = 0;
};

TEST_F(StoreManagerTest, GiveProductAddsToTheStoredIntAndRaisesSuccess) {
    struct Case {
        const char* id;
        bool stored;
        int before;
        int amount;
        int after;
    };
    // Amounts may be negative and the result may drop below zero: 10 - 40 stores -30. Sums outside
    // the int range stop at its ends, so INT_MAX - 5 plus 50 stores INT_MAX.
    for (const Case c : {Case{"VIRTUAL_CURRENCY", true, 30, 50, 80}, Case{"VIRTUAL_CURRENCY", false, 0, 25, 25},
                         Case{"char0", false, 0, 1, 1}, Case{"VIRTUAL_CURRENCY", true, 10, -40, -30},
                         Case{"VIRTUAL_CURRENCY", true, INT_MAX - 5, 50, INT_MAX},
                         Case{"VIRTUAL_CURRENCY", true, INT_MIN + 5, -50, INT_MIN}}) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.before) + " + " + std::to_string(c.amount));
        // GiveProduct is static and is given no settings, yet the result is read from this engine,
        // so the engine made last must be the one in use.
        platform::Engine fresh{testsupport::HeadlessOptions()};
        if (c.stored) fresh.GetSettings().SetInt(c.id, c.before);
        raised.clear();
        StoreManager::GiveProduct(c.id, c.amount);
        EXPECT_EQ(fresh.GetSettings().GetInt(c.id), c.after);
        EXPECT_EQ(StoreManager::GetBalance(c.id), c.after);
        EXPECT_EQ(raised, (Raised{{c.id, true}}));
    }
}

TEST_F(StoreManagerTest, GiveProductWithNoSettingsChangesNothingAndRaisesFailure) {
    platform::LogCapture log;
    platform::Settings::SetCurrent(nullptr);
    StoreManager::GiveProduct("VIRTUAL_CURRENCY", 50);
    // Restored before the checks, so a failing ASSERT cannot leave the settings pointer null.
    platform::Settings::SetCurrent(&settings);
    EXPECT_FALSE(settings.HasKey("VIRTUAL_CURRENCY"));
    EXPECT_EQ(raised, (Raised{{"VIRTUAL_CURRENCY", false}}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("VIRTUAL_CURRENCY"), std::string::npos);
}

TEST(StoreManagerEventTest, HandlersRunInOrderAndCanBeRemoved) {
    PurchaseCompleteEvent event;
    std::vector<std::string> calls;
    const auto a = event.Add([&](const std::string& id, bool ok) { calls.push_back("a:" + id + (ok ? "+" : "-")); });
    event.Add([&](const std::string& id, bool ok) { calls.push_back("b:" + id + (ok ? "+" : "-")); });
    event.Add(nullptr);  // an empty handler is never called
    event.Raise("char0", true);
    event.Remove(a);
    event.Remove(a);  // removing twice is harmless
    event.Raise("stick0", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:char0+", "b:char0+", "b:stick0-"}));
    EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(StoreManagerEventTest, HandlersMayChangeTheListWhileItIsRaised) {
    PurchaseCompleteEvent event;
    std::vector<std::string> calls;
    PurchaseCompleteEvent::Subscription self = 0;
    PurchaseCompleteEvent::Subscription later = 0;
    // `self` and `later` are captured by reference because their ids are known only after Add
    // returns.
    self = event.Add([&](const std::string&, bool) {
        calls.push_back("self");
        event.Remove(self);
        event.Remove(later);  // removed before its turn: not called
        event.Add([&](const std::string&, bool) { calls.push_back("added"); });
    });
    event.Add([&](const std::string&, bool) { calls.push_back("stays"); });
    later = event.Add([&](const std::string&, bool) { calls.push_back("later"); });
    event.Raise("VIRTUAL_CURRENCY", true);
    // A handler added during a raise waits for the next one, so "added" is missing here.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "stays"}));
    calls.clear();
    event.Raise("VIRTUAL_CURRENCY", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays", "added"}));
}

}  // namespace
