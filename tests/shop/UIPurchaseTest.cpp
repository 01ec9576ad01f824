/*
 * Runs the shop page against a real catalogue, ledger and coin box, with the page built from JSON
 * templates instead of the shipped ones. Settings are filled first, then OpenPage instantiates the
 * template and runs a frame in which the lists find their stored selection. From there a test
 * either scrolls a list's content or presses an item; a press may buy, and one that falls short of
 * coins reaches the page, which opens the coin box and shakes the counter. Later frames are
 * stepped by hand, so the shake can be compared with a formula.
 */
#include "shop/UIPurchase.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "toolkit/CMath.h"
#include "incentives/IncentivePopUp.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "ui/ScrollSnapLayoutGroup.h"
#include "ui/UIPage.h"

namespace {

using game::ScrollSnapLayoutGroup;
using game::UIPurchase;
using platform::GameObject;

constexpr const char* kPlayerKey = "PLAYER_KEY";
constexpr const char* kStickKey = "STICK_KEY";
// Distance between neighbouring items. Item i is centred when the content's x is -150 * i, so the
// fourth item, index 3, sits at -450.
constexpr float kSpacing = 150.0f;

nlohmann::json Rect(float width = 100.0f, float height = 100.0f) {
    // nlohmann::json turns a braced list into an object only if each element is a pair starting
    // with a string, so the two numbers stay an array.
    return {{"type", "RectTransform"}, {"sizeDelta", {width, height}}};
}

// A snap list across the screen, switched off as the page template has it, with `count` items
// named prefix0, prefix1, ... that all share the group key.
// `root`: the list is a template of its own, so its paths start below it.
nlohmann::json List(const std::string& name, const std::string& prefix, int count, const std::string& key,
                    bool root = false) {
    // Paths in a template are resolved from its root: a list inside the shop page needs
    // "Players/Content", while a list that is itself the root needs plain "Content".
    const std::string path = root ? "" : name + "/";
    // Made an array explicitly, so a count of 0 gives an empty array and not null.
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        items.push_back({{"name", prefix + std::to_string(i)},
                         {"components", {Rect(), {{"type", "ItemInfo"}, {"key", key}}}}});
    return {{"name", name},
            {"active", false},
            {"components",
             {Rect(1080, 400), {{"type", "Image"}}, {{"type", "ScrollView"}, {"content", path + "Content"}},
              {{"type", "ScrollSnapLayoutGroup"},
               {"spacing", kSpacing},
               {"scrollPanel", path + "Content"},
               {"centerTransform", path + "Center"},
               {"putItemsUnderThisObject", path + "Content"}}}},
            {"children",
             {{{"name", "Content"}, {"components", {Rect(0, 0)}}, {"children", items}},
              {{"name", "Center"}, {"components", {Rect()}}}}}};
}

// The shop page as the page manager makes it: five players and three sticks, the coin counter
// that shakes, beside the catalogue, the ledger and the coin box of the game scene.
class UIPurchaseTest : public ::testing::Test {
protected:
    UIPurchaseTest() { NewEngine(); }

    // A fresh engine with empty settings, as on a first install.
    void NewEngine() {
        // The old engine is destroyed before the statics are reset, and both happen before the new
        // engine registers its components.
        engine.reset();
        game::ResetAllStatics();
        engine = std::make_unique<platform::Engine>(testsupport::HeadlessOptions());
        game::RegisterAllComponents(engine->Registry());
        const nlohmann::json shopPage = {
            {"name", "Shop"},
            {"components",
             {Rect(1080, 1920),
              {{"type", "UIPurchase"}, {"coinRoot", "Coins"}, {"currency", "Coins"}, {"playerGroup", "Players"},
               {"stickGroup", "Sticks"}}}},
            {"children",
             {{{"name", "Coins"},
               {"components",
                {Rect(), {{"type", "Text"}, {"text", "?"}}, {{"type", "UIPurchasePageCurrency"}, {"currencyText", "Coins"}}}}},
              List("Players", "char", 5, kPlayerKey), List("Sticks", "stick", 3, kStickKey)}}};
        EXPECT_TRUE(engine->Assets().AddTemplate(shopPage, "shop.json"));
        // The same kind of list as a template of its own, for the test that keeps a list outside
        // the page.
        EXPECT_TRUE(engine->Assets().AddTemplate(List("LooseList", "char", 3, kPlayerKey, true), "list.json"));

        platform::Scene& scene = engine->GetScene();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();

        // Has the same name as the page template, so the tests keep the page by pointer and do not
        // search the scene for "Shop".
        GameObject& shop = scene.CreateObject("Shop");
        game::StoreManager& ledger = shop.AddComponent<game::StoreManager>();
        for (const char* id : {"char0", "char1", "char2", "char3", "char4", "stick0", "stick1", "stick2"})
            ledger.nonConsumableProducts.push_back(testsupport::CoinItem(id));
        shop.AddComponent<game::PurchaseManager>();

        GameObject& host = scene.CreateObject("IncentivePopup");
        game::IncentivePopUp& popup = host.AddComponent<game::IncentivePopUp>();
        GameObject& popupCanvas = scene.CreateObject("IncentiveCanvas", &host);
        popupCanvas.AddComponent<platform::RectTransform>();
        popup.canvas = popupCanvas.AddComponent<platform::Canvas>().Self<platform::Canvas>();
        // The canvas and the box both start switched off, so a box found active later means that
        // coins were offered.
        popupCanvas.SetActive(false);
        coinBox = &scene.CreateObject("CoinBox", &popupCanvas);
        coinBox->AddComponent<platform::RectTransform>();
        coinBox->SetActive(false);
        popup.coinPopUpBox = coinBox->Self();
        // The page of the previous engine died with it; OpenPage sets the pointer again.
        page = nullptr;
    }

    // Makes the page with the settings a previous run left, and runs its first frame.
    GameObject& OpenPage() {
        // Settings have to be in place before this call, because the page and its lists take their
        // opening state from them.
        page = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Shop"), canvas);
        engine->RunFrame();
        return *page;
    }
    UIPurchase& Purchase() { return *page->GetComponent<UIPurchase>(); }
    ScrollSnapLayoutGroup& Group(const char* name) { return *page->Find(name)->GetComponent<ScrollSnapLayoutGroup>(); }
    GameObject& Item(const char* list, const std::string& name) { return *page->Find(std::string(list) + "/Content/" + name); }
    std::string Selected(const char* list) {
        // Empty when nothing is selected, so a comparison fails with a readable name instead of
        // going through a null pointer.
        const GameObject* selected = Group(list).selectedObject.Get();
        return selected != nullptr ? selected->Name() : "";
    }
    GameObject& Counter() { return *page->Find("Coins"); }
    float CounterX() { return Counter().LocalPosition().x; }
    platform::Settings& Settings() { return engine->GetSettings(); }
    int Coins() { return Settings().GetInt("VIRTUAL_CURRENCY"); }
    // Sends the message by name to the item, which is the route that may buy. Scrolling the list
    // is the other route and never pays.
    void Press(const char* list, const std::string& name) { Item(list, name).SendMessage("Select"); }

    testsupport::CleanStatics statics;
    std::unique_ptr<platform::Engine> engine;
    GameObject* canvas = nullptr;
    GameObject* coinBox = nullptr;
    GameObject* page = nullptr;
};

TEST_F(UIPurchaseTest, OpeningShowsTheBalanceAndStartsEachListAtItsStoredSelection) {
    struct Case {
        const char* name;
        int balance;
        const char* storedPlayer;  // nullptr: nothing stored, as on a first run
        const char* storedStick;
        const char* player;  // the item each list is centred on
        const char* stick;
    };
    // A stored name counts only within its own list. In the last case char1 exists among the
    // players but not among the sticks, so the stick list starts at stick0.
    for (const Case& c : {Case{"first run", 0, nullptr, nullptr, "char0", "stick0"},
                          Case{"fourth player stored", 1250, "char3", nullptr, "char3", "stick0"},
                          Case{"both stored", 40, "char1", "stick2", "char1", "stick2"},
                          Case{"a name no item has", 7, "char9", "char1", "char0", "stick0"}}) {
        SCOPED_TRACE(c.name);
        NewEngine();
        Settings().SetInt("VIRTUAL_CURRENCY", c.balance);
        if (c.storedPlayer != nullptr) Settings().SetString(kPlayerKey, c.storedPlayer);
        if (c.storedStick != nullptr) Settings().SetString(kStickKey, c.storedStick);
        GameObject& shop = OpenPage();

        // Formatted by the game's own function, so the check is about which number is shown, not
        // about how it is written.
        EXPECT_EQ(Counter().GetComponent<platform::Text>()->text, game::CMath::FormatNumberWithK(c.balance));
        EXPECT_TRUE(shop.Find("Players")->ActiveSelf());
        EXPECT_TRUE(shop.Find("Sticks")->ActiveSelf());
        EXPECT_EQ(Selected("Players"), c.player);
        EXPECT_EQ(Selected("Sticks"), c.stick);
        // Centred from the first frame, not pulled there.
        for (const char* list : {"Players", "Sticks"}) {
            const int index = Group(list).CURRENT_ITEM_IND;
            // For a stored char3 the index is 3 and the content must already stand at -450.
            EXPECT_FLOAT_EQ(shop.Find(std::string(list) + "/Content")->GetComponent<platform::RectTransform>()->AnchoredPosition().x,
                            -kSpacing * static_cast<float>(index))
                << list;
        }
    }
}

TEST_F(UIPurchaseTest, ScrollingSelectsOwnedItemsAndNeverBuys) {
    // More than enough for any item at 100 coins, so an item left unbought is not explained by a
    // short balance.
    Settings().SetInt("VIRTUAL_CURRENCY", 1250);
    Settings().SetInt("char2", 1);
    OpenPage();
    ASSERT_EQ(Selected("Players"), "char0");

    struct Case {
        const char* item;
        int index;
        const char* stored;  // the player group's selection afterwards
        bool owned;
    };
    // The cases build on each other. Opening has stored char0; char1 is not owned and leaves it;
    // char2 is owned and replaces it; char3 is not owned, so char2 stays.
    for (const Case& c : {Case{"char1", 1, "char0", false}, Case{"char2", 2, "char2", true},
                          Case{"char3", 3, "char2", false}}) {
        SCOPED_TRACE(c.item);
        // The player lets go with this item nearest the centre.
        page->Find("Players/Content")->GetComponent<platform::RectTransform>()->SetAnchoredPosition(
            {-kSpacing * static_cast<float>(c.index), 0.0f});
        // One frame is enough for the list to notice where its content stands and select the
        // nearest item.
        engine->RunFrame();
        ASSERT_EQ(Selected("Players"), c.item);
        EXPECT_EQ(Settings().GetString(kPlayerKey), c.stored);
        EXPECT_EQ(game::StoreManager::IsPurchased(c.item), c.owned);
        EXPECT_EQ(Coins(), 1250);
        EXPECT_FALSE(coinBox->ActiveSelf());
    }
}

// The counter's x during a shake that starts at `from`: each 0.1-s step eases out (quadratic)
// from where the step before left it.
float ShakeAt(float from, double seconds) {
    // Left, right, then back to the middle; the last target brings the counter home from wherever
    // it began.
    const float targets[] = {-9.0f, 9.0f, 0.0f};
    float start = from;
    for (float target : targets) {
        // The tolerance ends a step exactly on its last frame. At frame 18, 0.3 less 0.1 twice
        // comes out a shade under 0.1 and would otherwise count as still inside the step.
        if (seconds < 0.1 - 1e-6) {
            const float t = static_cast<float>(seconds / 0.1);
            // Half-way through the first step from 0, t is 0.5 and the eased share is 1 - 0.25 =
            // 0.75, so the counter is already at -6.75.
            return start + (target - start) * (1.0f - (1.0f - t) * (1.0f - t));
        }
        seconds -= 0.1;
        start = target;
    }
    return 0.0f;
}

TEST_F(UIPurchaseTest, AShortBalanceOpensTheCoinBoxAndShakesTheCounter) {
    // One coin short of the price of 100.
    Settings().SetInt("VIRTUAL_CURRENCY", 99);
    OpenPage();
    ASSERT_EQ(CounterX(), 0.0f);

    Press("Players", "char3");
    EXPECT_TRUE(coinBox->ActiveSelf());
    EXPECT_FALSE(game::StoreManager::IsPurchased("char3"));
    EXPECT_EQ(Coins(), 99);
    // Opening the page stored char0, and a refused press must not replace it.
    EXPECT_EQ(Settings().GetString(kPlayerKey), "char0");
    std::vector<float> seen;
    std::vector<float> expected;
    // The three steps take 18 frames at 60 a second; two more show that the counter stays at rest.
    for (int frame = 1; frame <= 20; ++frame) {
        engine->RunFrame();
        seen.push_back(CounterX());
        expected.push_back(ShakeAt(0.0f, frame / 60.0));
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "frame " << i + 1;
    // Index 5 is the sixth frame, the end of the first 0.1-s step. Compared exactly because a
    // finished step must land on its target, not near it.
    EXPECT_EQ(seen[5], -9.0f);
    EXPECT_EQ(seen[11], 9.0f);
    EXPECT_EQ(seen[17], 0.0f);
    EXPECT_FALSE(Purchase().notEnoughCurrencySequence.IsPlaying());
}

TEST_F(UIPurchaseTest, ASecondPressRestartsTheShakeFromWhereTheCounterStands) {
    // No balance is stored, so each press below falls short.
    OpenPage();
    Press("Sticks", "stick1");
    // Six frames reach -9. Two more put t at 1/3 of the next step, an eased share of 5/9, so the
    // counter stands at -9 + 18 * 5/9 = 1.
    engine->RunFrames(8);  // two frames into the step towards +9
    const float standing = CounterX();
    EXPECT_NEAR(standing, ShakeAt(0.0f, 8 / 60.0), 1e-4f);
    const game::UIPurchase& shop = Purchase();
    // A copy of the handle, since the second press puts a new sequence in the field and the old
    // one could no longer be asked.
    const auto first = shop.notEnoughCurrencySequence;

    Press("Sticks", "stick2");
    // The first shake has to stop, or two sequences would both be moving the counter.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(shop.notEnoughCurrencySequence.IsPlaying());
    // The new shake starts at about 1 and heads for -9, without a jump back to 0 first. 18 frames
    // finish it and one more shows it at rest.
    for (int frame = 1; frame <= 19; ++frame) {
        engine->RunFrame();
        EXPECT_NEAR(CounterX(), ShakeAt(standing, frame / 60.0), 1e-4f) << "frame " << frame;
    }
    // The end is the counter's home position, not the place where the second press caught it;
    // otherwise repeated presses would shift it for good.
    EXPECT_EQ(CounterX(), 0.0f);
}

TEST_F(UIPurchaseTest, OnlyAnEnabledPageReactsToShortCoinsAndABuyDoesNotShake) {
    // Pays for one item at 100 and leaves 50, too little for the next.
    Settings().SetInt("VIRTUAL_CURRENCY", 150);
    OpenPage();
    Press("Players", "char1");  // paid: no reaction
    EXPECT_TRUE(game::StoreManager::IsPurchased("char1"));
    EXPECT_EQ(Coins(), 50);
    // Checked without running a frame, so the counter text has to follow the payment immediately.
    EXPECT_EQ(Counter().GetComponent<platform::Text>()->text, "50");

    Purchase().SetEnabled(false);
    Press("Players", "char2");
    Press("Players", "char2");
    // The page is the sole listener in this scene, so disabling it brings the count to zero and
    // the two short presses above reach nobody.
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), 0);
    engine->RunFrames(3);
    EXPECT_FALSE(coinBox->ActiveSelf());
    EXPECT_EQ(CounterX(), 0.0f);

    Purchase().SetEnabled(true);
    Purchase().SetEnabled(true);  // enabling twice subscribes once
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), 1);
    Press("Players", "char2");
    EXPECT_TRUE(coinBox->ActiveSelf());
    // Six frames end the first step. Had enabling twice started a second shake, the counts above
    // would already differ.
    engine->RunFrames(6);
    EXPECT_EQ(CounterX(), -9.0f);
}

TEST_F(UIPurchaseTest, ThePageMayGoAtOnceAndLetsGoOfTheListsItLeaves) {
    // A list kept outside the page outlasts it.
    GameObject& loose = *engine->GetScene().Instantiate(engine->Assets().FindTemplate("LooseList"), canvas);
    // Made directly and not through OpenPage, which would run a frame before the list could be
    // swapped.
    page = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Shop"), canvas);
    page->AddComponent<game::UIPage>();  // as the page manager marks every page it makes
    ScrollSnapLayoutGroup& list = *loose.GetComponent<ScrollSnapLayoutGroup>();
    // Swapped in before the first frame, so the page subscribes to the outside list and not to its
    // own.
    page->GetComponent<UIPurchase>()->playerGroup = list.Self<ScrollSnapLayoutGroup>();
    engine->RunFrame();
    // The template is switched off, so being active here shows that the page switched the list on.
    EXPECT_TRUE(loose.ActiveSelf());
    ASSERT_TRUE(list.OnSelect.HasListeners());
    ASSERT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), 1);

    std::vector<bool> answers;
    page->GetComponent<game::UIPage>()->Hide([&answers](bool done) { answers.push_back(done); });
    // No frame runs between the call and this check: the page has no closing animation to wait for
    // and must answer true exactly once.
    EXPECT_EQ(answers, std::vector<bool>{true});

    engine->GetScene().Destroy(*page);
    engine->RunFrame();
    // The list is still alive, so a listener left on it would later call into the destroyed page.
    EXPECT_FALSE(list.OnSelect.HasListeners());
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), 0);
    // The static slot empties with the page, which leaves it free for the next one.
    EXPECT_FALSE(UIPurchase::Instance);
}

TEST_F(UIPurchaseTest, MissingSceneDataIsLoggedAndNothingBreaks) {
    // Opened before the page is made, because the missing lists are reported during its first
    // frame.
    platform::LogCapture log;
    GameObject& bare = engine->GetScene().CreateObject("BareShop");
    UIPurchase& shop = bare.AddComponent<UIPurchase>();
    engine->RunFrame();
    EXPECT_TRUE(log.Contains("UIPurchase: no player list is set"));
    EXPECT_TRUE(log.Contains("UIPurchase: no stick list is set"));
    // Called directly, as this page has no items to press. The box must open even though there is
    // no counter to shake.
    shop.NotEnoughVC();
    EXPECT_TRUE(coinBox->ActiveSelf());
    EXPECT_TRUE(log.Contains("UIPurchase: no coin counter is set to shake"));
    EXPECT_EQ(UIPurchase::Instance.Get(), &shop);

    // Without a coin box the shake still plays.
    engine->GetScene().DestroyImmediate(*engine->GetScene().Find("IncentivePopup"));
    // A second shop page while the bare one is alive. It is complete, so the missing popup is what
    // gets reported.
    OpenPage();
    Purchase().NotEnoughVC();
    EXPECT_TRUE(log.Contains("UIPurchase: there is no incentive popup to offer coins"));
    engine->RunFrames(6);
    // The first step ends at -9 as usual, so the missing popup did not cut the reaction short.
    EXPECT_EQ(CounterX(), -9.0f);
    EXPECT_EQ(UIPurchase::Instance.Get(), &shop);  // the first page keeps the slot
}

}  // namespace
