/*
 * Checks the reading of a stored coin balance and the two counters that display it, one for play
 * and one for the shop. Each counter type has a static update function that writes to a single
 * registered instance, so the tests look at which instance receives the text. An update without a
 * usable counter has to pass silently. A purchase that lacks coins starts an animation on the shop
 * counter.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "platform/EngineFixture.h"
#include "platform/fx/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"

namespace {

using game::StoreManager;
using game::UIGamePlayCurrency;
using game::UIPurchasePageCurrency;

class CurrencyDisplayTest : public ::testing::Test {
protected:
    // A coin counter: its text starts as "?".
    template <class Display>
    platform::Text& MakeCounter(const std::string& name) {
        return testsupport::MakeCounter<Display>(engine.GetScene(), name);
    }

    // Built before the engine and destroyed after it, so the counters are gone before the statics'
    // guard is.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
};

TEST_F(CurrencyDisplayTest, BalanceIsTheStoredIntAndZeroWhenMissing) {
    EXPECT_EQ(StoreManager::GetBalance("VIRTUAL_CURRENCY"), 0);
    engine.GetSettings().SetInt("VIRTUAL_CURRENCY", 30);
    EXPECT_EQ(StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY), 30);
    // A stored value of the wrong type reads as 0, just like a missing key, so item keys are safe
    // to query as balances.
    engine.GetSettings().SetString("char0", "owned");  // not an int
    EXPECT_EQ(StoreManager::GetBalance("char0"), 0);
}

// Both counters shorten large balances the same way, so that they fit their tight labels.
TEST_F(CurrencyDisplayTest, CountersShowTheBalanceShortenedWithK) {
    platform::Text& play = MakeCounter<UIGamePlayCurrency>("PlayCoins");
    platform::Text& shop = MakeCounter<UIPurchasePageCurrency>("ShopCoins");
    // 12345 is 12.345 thousand and shows as 12.3K. The largest int is about 2147.48 million and
    // shows as 2,147KK, one K for each factor of a thousand. 9999 still appears in full.
    const std::pair<int, const char*> cases[] = {{0, "0"},           {-5, "-5"},          {999, "999"},
                                                 {1250, "1,250"},    {9999, "9,999"},     {12345, "12.3K"},
                                                 {1000000, "1,000K"}, {2147483647, "2,147KK"}};
    for (const auto& [balance, shown] : cases) {
        UIGamePlayCurrency::UpdateCurrency(balance);
        EXPECT_EQ(play.text, shown);
        // The play loop must run first: the shop text can prove it was left alone only while it
        // still holds its starting mark.
        EXPECT_EQ(shop.text, "?");
    }
    for (const auto& [balance, shown] : cases) {
        UIPurchasePageCurrency::UpdateCurrency(balance);
        EXPECT_EQ(shop.text, shown);
    }
}

// A later gameplay counter takes over the static instance, whereas a later shop counter leaves the
// first one registered.
TEST_F(CurrencyDisplayTest, GameplayCounterTakesTheNewestAndTheShopCounterTheFirst) {
    platform::Text& oldPage = MakeCounter<UIGamePlayCurrency>("OldPage");
    platform::Text& newPage = MakeCounter<UIGamePlayCurrency>("NewPage");
    platform::Text& firstShop = MakeCounter<UIPurchasePageCurrency>("FirstShop");
    platform::Text& secondShop = MakeCounter<UIPurchasePageCurrency>("SecondShop");
    UIGamePlayCurrency::UpdateCurrency(7);
    UIPurchasePageCurrency::UpdateCurrency(8);
    EXPECT_EQ(oldPage.text, "?");
    EXPECT_EQ(newPage.text, "7");
    EXPECT_EQ(firstShop.text, "8");
    EXPECT_EQ(secondShop.text, "?");
}

TEST_F(CurrencyDisplayTest, RemovedOrMissingCounterIsIgnored) {
    platform::LogCapture log;
    UIGamePlayCurrency::UpdateCurrency(3);
    UIPurchasePageCurrency::UpdateCurrency(3);
    UIPurchasePageCurrency::NotEnoughCurrency();

    platform::Text& play = MakeCounter<UIGamePlayCurrency>("PlayCoins");
    engine.GetScene().DestroyImmediate(play.Object());
    engine.RunFrame();
    // The static reference turns empty once its object is destroyed, so the update below finds no
    // counter and writes to no freed text.
    EXPECT_FALSE(UIGamePlayCurrency::Instance);
    UIGamePlayCurrency::UpdateCurrency(4);

    // A counter whose text is unset only ignores the update.
    engine.GetScene().CreateObject("NoText").AddComponent<UIPurchasePageCurrency>();
    UIPurchasePageCurrency::UpdateCurrency(5);
    UIPurchasePageCurrency::NotEnoughCurrency();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CurrencyDisplayTest, ShortBalanceTriggersTheCounterAnimation) {
    platform::GameObject& object = engine.GetScene().CreateObject("ShopCoins");
    platform::Animator& anim = object.AddComponent<platform::Animator>();
    platform::AnimationClip shake;
    shake.trigger = "triggerNotEnoughRuby";
    shake.duration = 0.5f;
    anim.clips = {shake};
    // The counter holds a reference to the animator on its own object; the clip's trigger must
    // equal the name the counter fires.
    object.AddComponent<UIPurchasePageCurrency>().anim = anim.Self<platform::Animator>();
    UIPurchasePageCurrency::NotEnoughCurrency();
    // The trigger is taken up by a frame, and the half-second clip is still running after this
    // one.
    engine.RunFrame();
    EXPECT_EQ(anim.CurrentClip(), "triggerNotEnoughRuby");
    EXPECT_TRUE(anim.IsPlaying());
}

}  // namespace
