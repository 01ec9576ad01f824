/*
 * Runs shop cards in a headless engine and checks whose ribbon is active, first after a frame and
 * then straight after a pick. The setting "selected_player" links the parts: it is the key in the
 * ItemInfo of the cards built by Card, and the tests store an id under it. Frames are run only
 * where a ribbon has to take its starting state, while the effect of Select is read without one.
 */
#include "shop/SelectedRibbon.h"

#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"

namespace {

using game::ItemInfo;
using game::SelectedRibbon;
using platform::GameObject;

constexpr const char* kSelectedPlayer = "selected_player";

// The catalogue with three coin items, and cards made by the tests.
class SelectedRibbonTest : public ::testing::Test {
protected:
    SelectedRibbonTest() {
        game::RegisterAllComponents(engine.Registry());
        // Three items at the default price of 100 cost 300 at most, so a pick here cannot fail for
        // lack of coins.
        engine.GetSettings().SetInt(game::StoreManager::DEFAULT_VIRTUAL_CURENCY, 1000);
        platform::Scene& scene = engine.GetScene();
        auto& ledger = scene.CreateObject("Ledger").AddComponent<game::StoreManager>();
        for (const char* id : {"char0", "char1", "char2"}) ledger.nonConsumableProducts.push_back(testsupport::CoinItem(id));
        catalogue = &scene.CreateObject("Catalogue").AddComponent<game::PurchaseManager>();
    }

    // A card for `id` with its ribbon, which starts shown so a wrong "hidden" is seen.
    GameObject& Card(const std::string& id) {
        // The id goes nowhere but into the object's name, so that is what tells the cards apart
        // when the ribbons are decided.
        GameObject& card = engine.GetScene().CreateObject(id);
        card.AddComponent<ItemInfo>().key = kSelectedPlayer;
        GameObject& ribbon = engine.GetScene().CreateObject("Ribbon", &card);
        SelectedRibbon& marker = card.AddComponent<SelectedRibbon>();
        marker.ribbon = ribbon.Self();
        marker.defaultItem = "char0";
        return card;
    }
    // Counts on the ribbon being the card's first child, as Card builds it.
    static bool Ribbon(const GameObject& card) { return card.Child(0).ActiveSelf(); }

    // Declared before the engine, so it is built first and destroyed after it.
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions()};
    game::PurchaseManager* catalogue = nullptr;
};

TEST_F(SelectedRibbonTest, TheRibbonMarksTheStoredSelectionOrTheDefaultWhenNoneIsStored) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        bool char0, char1;
    };
    // The order matters: the settings last through the loop and nothing removes the key, so the
    // case with nothing stored has to come first.
    const Case cases[] = {
        {"nothing stored: the default", nullptr, true, false},
        {"the second item stored", "char1", false, true},
        {"an item no card shows", "char9", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored != nullptr) engine.GetSettings().SetString(kSelectedPlayer, c.stored);
        GameObject& first = Card("char0");
        GameObject& second = Card("char1");
        engine.RunFrame();
        EXPECT_EQ(Ribbon(first), c.char0);
        EXPECT_EQ(Ribbon(second), c.char1);
        engine.GetScene().DestroyImmediate(first);
        engine.GetScene().DestroyImmediate(second);
    }
}

TEST_F(SelectedRibbonTest, APickMovesTheRibbonAtOnceAlsoOnCardsSwitchedOff) {
    GameObject& first = Card("char0");
    GameObject& second = Card("char1");
    GameObject& third = Card("char2");
    engine.RunFrame();
    ASSERT_TRUE(Ribbon(first));

    first.SetActive(false);  // scrolled away in its list
    // No frame runs after this, so the ribbons have to change inside Select, also on the card that
    // is off.
    catalogue->Select(*second.GetComponent<ItemInfo>(), false);  // buys it
    EXPECT_FALSE(Ribbon(first));
    EXPECT_TRUE(Ribbon(second));
    EXPECT_FALSE(Ribbon(third));

    first.SetActive(true);
    catalogue->Select(*first.GetComponent<ItemInfo>(), true);
    EXPECT_TRUE(Ribbon(first));
    EXPECT_FALSE(Ribbon(second));

    // A removed card is no longer told.
    engine.GetScene().DestroyImmediate(second);
    catalogue->Select(*third.GetComponent<ItemInfo>(), false);
    EXPECT_TRUE(Ribbon(third));
    EXPECT_FALSE(Ribbon(first));
}

TEST_F(SelectedRibbonTest, ACardWithoutAnItemSaysSoAndKeepsItsRibbonHidden) {
    GameObject& card = engine.GetScene().CreateObject("Loose");
    GameObject& ribbon = engine.GetScene().CreateObject("Ribbon", &card);
    auto& marker = card.AddComponent<SelectedRibbon>();
    marker.ribbon = ribbon.Self();
    platform::LogCapture log;
    // The component was added before the capture began, so the one line counted below has to come
    // from this frame.
    engine.RunFrame();
    EXPECT_FALSE(ribbon.ActiveSelf());
    EXPECT_EQ(log.Count("SelectedRibbon: \"Loose\" has no ItemInfo; its ribbon stays hidden"), 1);
}

}  // namespace
