/*
 * Runs the shop buddy on small hand-built pages and on the shipped Menu and GameOver templates,
 * using the game's real art. A test fills the settings first, then opens the shop and shows a
 * page, and reads the outcome from the figure's sprite path and height rather than from the
 * buddy's internals. Picks travel from an item card through the purchase manager's static event to
 * the buddy. Time moves only through RunFrame, so hop heights can be checked frame by frame.
 */
#include "shop/UIBuddy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "ShopFixture.h"
#include "automation/AutomationBridge.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "ui/UI.h"

namespace {

using game::UIBuddy;
using platform::GameObject;

constexpr const char* kKey = game::UIBuddy::kSelectionKey;
constexpr float kFrame = 1.0f / 60.0f;

std::string Idle(const std::string& id) { return std::string(UIBuddy::kIdleFolder) + id + ".svg"; }
std::string Cheer(const std::string& id) { return std::string(UIBuddy::kCheerFolder) + id + ".svg"; }

// Frames of the stepped clock in `seconds`.
int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

// A page's buddy over the game's real art, with or without the catalogue of the game scene.
class UIBuddyTest : public ::testing::Test {
protected:
    UIBuddyTest() { NewEngine(); }

    // A fresh engine with empty settings, as on a first install.
    void NewEngine() {
        // The old engine goes before the statics are reset, so nothing it does while being torn
        // down can mark the state the next engine starts with.
        engine.reset();
        game::ResetAllStatics();
        engine = std::make_unique<platform::Engine>(Options());
        game::RegisterAllComponents(engine->Registry());
        // Both pointers led into the scene of the engine just destroyed and would dangle if kept.
        catalogue = nullptr;
        page = nullptr;
    }
    platform::Settings& Settings() { return engine->GetSettings(); }
    platform::Scene& Scene() { return engine->GetScene(); }

    static platform::Engine::Options Options() {
        platform::Engine::Options o = testsupport::HeadlessOptions();
        // Points the headless engine at the real assets, so that Exists and LoadTemplates look at
        // what the game ships.
        o.assetsDir = SF_ASSETS_DIR;
        return o;
    }

    // The ledger selling the seven buddies after the default one, and the catalogue.
    void OpenShop() {
        GameObject& shop = Scene().CreateObject("Shop");
        game::StoreManager& ledger = shop.AddComponent<game::StoreManager>();
        // Sells char1 to char7. The default char0 is left out of this list, yet the buddy must
        // still be able to show it.
        for (int i = 1; i < 8; ++i) ledger.nonConsumableProducts.push_back(testsupport::CoinItem("char" + std::to_string(i)));
        catalogue = &shop.AddComponent<game::PurchaseManager>();
        engine->RunFrame();
    }

    // A buddy as the pages carry it: the picture that hops and, when cheering, the bubble with
    // its words. The page is switched on once its fields are set, as a copied template is.
    UIBuddy& ShowBuddy(bool cheer) {
        platform::Scene& scene = Scene();
        page = &scene.CreateObject("Page");
        // Switched off before the buddy is added, so the component is not enabled while its image,
        // bubble and pose are still unset.
        page->SetActive(false);
        page->AddComponent<platform::RectTransform>();
        GameObject& figure = scene.CreateObject("Figure", page);
        // The x of 10 is there to be kept: the cheer test checks that hopping changes the height
        // and leaves x alone.
        figure.AddComponent<platform::RectTransform>().SetAnchoredPosition({10.0f, kGround});
        GameObject& bubble = scene.CreateObject("Bubble", page);
        bubble.AddComponent<platform::RectTransform>();
        GameObject& words = scene.CreateObject("Words", &bubble);
        words.AddComponent<platform::RectTransform>();
        UIBuddy& buddy = page->AddComponent<UIBuddy>();
        buddy.image = figure.AddComponent<platform::Image>().Self<platform::Image>();
        buddy.bubble = bubble.Self();
        buddy.bubbleText = words.AddComponent<platform::Text>().Self<platform::Text>();
        buddy.cheer = cheer;
        page->SetActive(true);
        return buddy;
    }

    // Looks the figure up on each call, so it needs a page that is still alive.
    std::string Picture() const { return page->Find("Figure")->GetComponent<platform::Image>()->sprite.path; }
    float Height() const { return page->Find("Figure")->GetComponent<platform::RectTransform>()->AnchoredPosition().y; }

    // An item of the buddy group, as a shop card carries it.
    game::ItemInfo& Card(const std::string& id) {
        // The object's name is the item id: selecting the card made for "char5" picks char5. The
        // key says which group's selection is stored.
        game::ItemInfo& info = Scene().CreateObject(id).AddComponent<game::ItemInfo>();
        info.key = kKey;
        return info;
    }

    // Resting height of the figure. It is not zero, so a hop that landed on zero instead of on its
    // starting height would fail.
    static constexpr float kGround = 12.0f;

    // Declared before the engine, so it is built first and destroyed after the engine has gone.
    testsupport::CleanStatics statics;
    std::unique_ptr<platform::Engine> engine;
    game::PurchaseManager* catalogue = nullptr;
    GameObject* page = nullptr;
};

TEST_F(UIBuddyTest, ShowsTheStoredBuddyInItsPoseOrTheDefaultOne) {
    struct Case {
        const char* name;
        std::function<void(platform::Settings&)> store;  // what a previous run left
        bool shop;                                       // whether the catalogue is there
        bool cheer;
        std::string id;
    };
    // A stored value counts only if it is the id of a buddy the catalogue knows; anything else
    // falls back to char0. With char1 to char7 on sale, char9 fails, and so do a stick, a path, a
    // number and an empty string. Without a catalogue even char3 cannot be confirmed. No case
    // marks its buddy as owned, so a known id is shown without a purchase.
    const std::vector<Case> cases = {
        {"first run", [](platform::Settings&) {}, true, false, "char0"},
        {"the grandpa", [](platform::Settings& s) { s.SetString(kKey, "char3"); }, true, false, "char3"},
        {"the grandpa cheering", [](platform::Settings& s) { s.SetString(kKey, "char3"); }, true, true, "char3"},
        {"the last buddy", [](platform::Settings& s) { s.SetString(kKey, "char7"); }, true, false, "char7"},
        {"an id no buddy has", [](platform::Settings& s) { s.SetString(kKey, "char9"); }, true, false, "char0"},
        {"a stick's id", [](platform::Settings& s) { s.SetString(kKey, "stick1"); }, true, true, "char0"},
        {"a path out of the folder", [](platform::Settings& s) { s.SetString(kKey, "../cheer/char2"); }, true, false,
         "char0"},
        {"a number", [](platform::Settings& s) { s.SetInt(kKey, 3); }, true, false, "char0"},
        {"empty", [](platform::Settings& s) { s.SetString(kKey, ""); }, true, false, "char0"},
        {"no catalogue", [](platform::Settings& s) { s.SetString(kKey, "char3"); }, false, true, "char0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        // Stored before the shop and the page exist, since both may read the settings as soon as
        // they start.
        c.store(Settings());
        if (c.shop) OpenShop();
        UIBuddy& buddy = ShowBuddy(c.cheer);
        EXPECT_EQ(buddy.BuddyId(), c.id);
        EXPECT_EQ(Picture(), c.cheer ? Cheer(c.id) : Idle(c.id));
        EXPECT_TRUE(engine->Assets().Exists(Picture()));
    }
}

TEST_F(UIBuddyTest, APageMadeBeforeTheCatalogueShowsTheStoredBuddyFromItsFirstFrame) {
    Settings().SetString(kKey, "char3");
    // With no catalogue yet, the buddy cannot confirm char3, as the "no catalogue" case above
    // shows. It has to look again once the catalogue is there, or it would stay on char0.
    UIBuddy& buddy = ShowBuddy(false);
    OpenShop();  // runs the first frame
    EXPECT_EQ(buddy.BuddyId(), "char3");
    EXPECT_EQ(Picture(), Idle("char3"));
}

TEST_F(UIBuddyTest, APickWhileShownChangesThePictureAtOnceAndARefusedOneChangesNothing) {
    // Ownership is an integer stored under the item's own id, so this makes char5 owned without
    // paying.
    Settings().SetInt("char5", 1);
    Settings().SetInt("VIRTUAL_CURRENCY", 40);
    OpenShop();
    UIBuddy& buddy = ShowBuddy(false);
    ASSERT_EQ(Picture(), Idle("char0"));

    Card("char5").Select();  // owned: picked
    EXPECT_EQ(Picture(), Idle("char5"));
    EXPECT_EQ(buddy.BuddyId(), "char5");

    Card("char6").Select();  // not owned and 40 coins do not buy it
    EXPECT_EQ(Picture(), Idle("char5"));

    // Exactly the price of one item: the purchase leaves 0, while the 40 coins before it were
    // refused.
    Settings().SetInt("VIRTUAL_CURRENCY", 100);
    Card("char6").Select();  // bought and picked
    EXPECT_EQ(Settings().GetInt("VIRTUAL_CURRENCY"), 0);
    EXPECT_EQ(Picture(), Idle("char6"));
}

TEST_F(UIBuddyTest, TheCheerHopsTwiceThenRestsAndRepeatsWithTheBubbleSayingWellDone) {
    OpenShop();
    ShowBuddy(true);
    GameObject& bubble = *page->Find("Bubble");
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(page->Find("Bubble/Words")->GetComponent<platform::Text>()->text, "Well done!");

    // The heights at the ends of each step, frame by frame from the first one the hop moves in.
    const int up = Frames(UIBuddy::kHopUpSeconds);
    const int down = Frames(UIBuddy::kHopDownSeconds);
    // One round is the two hops, each up and down, followed by the rest.
    const int round = UIBuddy::kHopsPerRound * (up + down) + Frames(UIBuddy::kRestSeconds);
    std::vector<float> heights;
    // Runs one rise beyond the full round, so the start of the second round is recorded too: 120 +
    // 15 frames fill indexes 0 to 134.
    for (int frame = 0; frame < round + up; ++frame) {
        engine->RunFrame();
        heights.push_back(Height());
    }
    // The indexes below rest on these lengths, so the test stops here if the constants change: a
    // rise of 15 frames and a round of 120, which is two seconds.
    ASSERT_EQ(up, 15);
    ASSERT_EQ(round, 120);
    const float top = kGround + UIBuddy::kHopHeight;
    EXPECT_GT(heights[0], kGround);  // it moves in the first frame
    EXPECT_LT(heights[0], top);
    // heights[i] is the height after i + 1 frames, so a rise of 15 frames reaches its peak at
    // index 14.
    EXPECT_FLOAT_EQ(heights[up - 1], top);
    EXPECT_FLOAT_EQ(heights[up + down - 1], kGround);
    EXPECT_LT(heights[up + down / 2], top);  // on the way down between the two peaks
    EXPECT_GT(heights[up + down / 2], kGround);
    // The second peak comes one whole hop after the first, hence another up and down added to the
    // index.
    EXPECT_FLOAT_EQ(heights[2 * up + down - 1], top);
    EXPECT_FLOAT_EQ(heights[2 * (up + down) - 1], kGround);
    for (int frame = 2 * (up + down); frame < round; ++frame) EXPECT_FLOAT_EQ(heights[frame], kGround) << frame;
    // The next round follows the rest straight away: the hop repeats every two seconds.
    EXPECT_GT(heights[round], kGround);
    EXPECT_FLOAT_EQ(heights[round + up - 1], top);
    // By now the bubble stands at full size.
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1.0f);
    EXPECT_EQ(page->Find("Figure")->GetComponent<platform::RectTransform>()->AnchoredPosition().x, 10.0f);

    // Switched off in the air, it lands at once and stays there.
    engine->RunFrame();
    ASSERT_GT(Height(), kGround);
    page->SetActive(false);
    EXPECT_FLOAT_EQ(Height(), kGround);
    // A hop still running after the switch-off would lift the figure again within these frames.
    for (int frame = 0; frame < up; ++frame) engine->RunFrame();
    EXPECT_FLOAT_EQ(Height(), kGround);
}

TEST_F(UIBuddyTest, StandingStillNeverHopsAndHidesTheBubble) {
    OpenShop();
    ShowBuddy(false);
    // 90 frames are six times the 15 that a rise takes, so a hop starting late would show as well.
    for (int frame = 0; frame < 90; ++frame) {
        engine->RunFrame();
        ASSERT_FLOAT_EQ(Height(), kGround) << frame;
    }
    EXPECT_FALSE(page->Find("Bubble")->ActiveSelf());
}

TEST_F(UIBuddyTest, AHiddenOrRemovedPageStopsListeningToPicks) {
    Settings().SetInt("char2", 1);
    Settings().SetInt("char4", 1);
    OpenShop();
    // Counted before the page exists, so the checks measure the buddy's own subscription whatever
    // else may be listening.
    const int before = game::PurchaseManager::OnSelectItem.HandlerCount();
    ShowBuddy(false);
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), before + 1);

    page->SetActive(false);
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), before);
    // The pick itself succeeds and is stored, but the hidden buddy is no longer subscribed and
    // keeps its old picture.
    Card("char2").Select();
    EXPECT_EQ(Picture(), Idle("char0"));
    // Shown again, it shows the pick it missed and follows the next one.
    page->SetActive(true);
    EXPECT_EQ(Picture(), Idle("char2"));
    Card("char4").Select();
    EXPECT_EQ(Picture(), Idle("char4"));

    Scene().Destroy(*page);
    // Destroy is completed by running a frame; after it the `page` pointer must not be used.
    engine->RunFrame();
    EXPECT_EQ(game::PurchaseManager::OnSelectItem.HandlerCount(), before);
    Card("char2").Select();  // nothing left to refresh
    // Read from the settings because Picture() would go through the destroyed page.
    EXPECT_EQ(Settings().GetString(kKey), "char2");
}

TEST_F(UIBuddyTest, TheShippedMenuStandsAndTheGameOverPageCheersWithTheOnlyWellDone) {
    // Opened before the templates load, so messages from the whole run are collected. The last
    // loop looks for "UIBuddy:" at position 0 only, which finds entries starting with it.
    platform::LogCapture log;
    ASSERT_TRUE(engine->Assets().LoadTemplates());
    // Stored once for both pages; the two must show the same buddy and differ only in pose.
    Settings().SetString(kKey, "char5");
    OpenShop();
    GameObject& canvas = Scene().CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    game::UI& ui = Scene().CreateObject("UIManager").AddComponent<game::UI>();
    Scene().CreateObject("Bridge").AddComponent<game::AutomationBridge>();
    struct Case {
        const char* page;
        bool cheer;
        const char* pose;
    };
    for (const Case& c : {Case{"Menu", false, "idle"}, Case{"GameOver", true, "cheer"}}) {
        SCOPED_TRACE(c.page);
        GameObject* shown = Scene().Instantiate(engine->Assets().FindTemplate(c.page), &canvas);
        ASSERT_NE(shown, nullptr);
        engine->RunFrame();
        const UIBuddy* buddy = shown->GetComponentInChildren<UIBuddy>();
        ASSERT_NE(buddy, nullptr);
        EXPECT_EQ(buddy->cheer, c.cheer);
        EXPECT_EQ(buddy->BuddyId(), "char5");
        ASSERT_TRUE(buddy->image);
        EXPECT_EQ(buddy->image->sprite.path, c.cheer ? Cheer("char5") : Idle("char5"));

        // The words show once on the page, in the cheering buddy's bubble.
        int wellDone = 0;
        // A std::function, because the lambda has to call itself for the children. It turns back
        // at an inactive object, so words inside a hidden bubble are not counted.
        std::function<void(const GameObject&)> count = [&](const GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            if (const platform::Text* words = object.GetComponent<platform::Text>(); words && words->text == "Well done!")
                ++wellDone;
            for (size_t i = 0; i < object.ChildCount(); ++i) count(object.Child(i));
        };
        count(*shown);
        EXPECT_EQ(wellDone, c.cheer ? 1 : 0);

        // The dump describes the buddy of the page the UI holds as current. Nothing else sets that
        // here, so the test does.
        ui.currentActivePage = shown->Self();
        nlohmann::json dump;
        game::AutomationBridge::Find(*engine)->Dump(dump);
        EXPECT_EQ(dump["buddy"], (nlohmann::json{{"id", "char5"}, {"pose", c.pose}}));
        // Removed at once, without waiting for a frame, so the next page and the final dump do not
        // meet this one.
        Scene().DestroyImmediate(*shown);
    }
    nlohmann::json dump;
    game::AutomationBridge::Find(*engine)->Dump(dump);
    // The current page has been destroyed, so the dump must report a null buddy rather than the
    // last one shown.
    EXPECT_TRUE(dump["buddy"].is_null());
    // Both pages give the buddy everything it uses.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.text.rfind("UIBuddy:", 0), 0u) << entry.text;
}

}  // namespace
