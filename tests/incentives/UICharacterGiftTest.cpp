/*
 * Runs the gift box page from the vehicle's arrival to the award, first on a small page built here
 * and then on the shipped one. At 60 frames a second, frame counts stand for times, and the tests
 * read positions, scales and visibility between them. Opening takes the box off the vehicle, plays
 * its animation, and only then buys an item that is not owned yet; leaving the page selects that
 * item. Coins, ownership and the selection all live in the engine's settings, which is where the
 * tests set them up and check them.
 */
#include "incentives/UICharacterGift.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "shop/ShopFixture.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "score/ScoreManager.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "shop/UIMysteryBox.h"

namespace {

using game::UICharacterGift;
using platform::GameObject;

// Builds one RectTransform entry for a page. The JSON library turns a list of pairs that start
// with a string into an object, and the two bare numbers into an array.
nlohmann::json Rect(float w = 100, float h = 100) { return {{"type", "RectTransform"}, {"sizeDelta", {w, h}}}; }

// The gift box page: the vehicle starts off to the right with the box on its bed; the box holds
// its frame, which holds the picture with the opening animation.
const nlohmann::json kPage = {
    {"name", "GiftBox"},
    {"components",
     {Rect(1080, 1920),
      {{"type", "UICharacterGift"}, {"UIBackButton", "Back"}, {"UIUseCoinButton", "UseCoin"},
       {"UICharacterShowCase", "ShowCase"}, {"UICar", "Car"}, {"UIGiftBox", "Car/GiftBox"},
       {"UIGiftBoxHolder", "Car/GiftBox/Holder"}, {"UIGiftBoxAnimator", "Car/GiftBox/Holder/Box"},
       {"particle", "Burst"}, {"message", "Message"}}}},
    {"children",
     {{{"name", "Car"}, {"position", {1000, 0, 0}}, {"components", {Rect(800, 400)}},
       {"children",
        {{{"name", "GiftBox"},
          {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {150, 100}}, {"sizeDelta", {200, 200}}}}},
          {"active", false},
          {"children",
           {{{"name", "Holder"}, {"components", {Rect(200, 200)}},
             {"children",
              {{{"name", "Box"},
                {"components",
                 {Rect(200, 200), {{"type", "Image"}},
                  {{"type", "Animator"},
                   {"clips", {{{"trigger", "triggerToOpen"}, {"keys", {{{"time", 0}, {"alpha", 1}}, {{"time", 0.9}, {"alpha", 0}}}}}}}}}}}}}}}}}}}},
      {{"name", "Back"}, {"components", {Rect()}}},
      {{"name", "UseCoin"}, {"components", {Rect()}}},
      {{"name", "ShowCase"}, {"active", false}, {"components", {Rect(400, 400)}}},
      {{"name", "Message"}, {"active", false}, {"components", {Rect(), {{"type", "Text"}}}}},
      {{"name", "Burst"}, {"components", {{{"type", "ParticleEmitter"}, {"burstCount", 10}, {"playOnAwake", false}}}}}}}};

class UICharacterGiftTest : public ::testing::Test {
protected:
    UICharacterGiftTest() {
        // The two items that can be won get template files in a temporary assets folder, and these
        // are written before the engine is pointed at it. char0 has none: it is already owned once
        // the first frame has run, so the box never has to show it.
        std::filesystem::create_directories(assets.Path() / "shop");
        for (const char* id : {"char1", "char2"})
            std::ofstream(assets.Path() / "shop" / (std::string(id) + ".json"))
                << nlohmann::json{{"name", id}, {"components", {Rect(), {{"type", "ItemInfo"}, {"key", "selected_player"}}}}};
        platform::Engine::Options options = testsupport::HeadlessOptions(60.0);
        options.assetsDir = assets.Str();
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterAllComponents(engine->Registry());
        // The page is registered from memory and later looked up by the name inside it, GiftBox,
        // not by this file name.
        EXPECT_TRUE(engine->Assets().AddTemplate(kPage, "gift.json"));

        platform::Scene& scene = engine->GetScene();
        auto& ledger = scene.CreateObject("Ledger").AddComponent<game::StoreManager>();
        for (const char* id : {"char0", "char1", "char2"}) ledger.nonConsumableProducts.push_back(testsupport::CoinItem(id));
        catalogue = &scene.CreateObject("Catalogue").AddComponent<game::PurchaseManager>();
        // A fixed seed makes the draw between char1 and char2 repeatable from run to run.
        catalogue->SeedRandom(7);
        gems = &scene.CreateObject("Gems");
        // The gem display is handed to the score manager, and the page hides and shows it through
        // there. The tests look at this object to see that happen.
        scene.CreateObject("Score").AddComponent<game::ScoreManager>().rubyParent = gems->Self();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
        // 250 coins pay for one box at 100 and leave 150, so a second purchase by mistake would
        // show in the balance.
        Coins(250);
        engine->RunFrame();  // the catalogue grants its defaults
    }
    ~UICharacterGiftTest() override { engine.reset(); }

    void Coins(int n) { engine->GetSettings().SetInt(game::StoreManager::DEFAULT_VIRTUAL_CURENCY, n); }
    int Coins() const { return engine->GetSettings().GetInt(game::StoreManager::DEFAULT_VIRTUAL_CURENCY); }
    GameObject& OpenPage() {
        page = engine->GetScene().Instantiate(engine->Assets().FindTemplate("GiftBox"), canvas);
        page->SetName("GiftBox");  // as the page manager names its pages
        gift = page->GetComponent<UICharacterGift>();
        return *page;
    }
    // Paths start at the page and follow the tree as it stands at the moment. Once the box is
    // lifted off, it is found under GiftBox and no longer under Car/GiftBox. The result is
    // dereferenced at once, so the path must exist.
    GameObject& Find(const std::string& path) { return *engine->GetScene().Find("Canvas/GiftBox/" + path); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    // Arrives, then opens the box and lets the whole opening run.
    void OpenTheBox() {
        // Half a second covers the arrival and the squash, which are over by 0.37 s. The two
        // seconds after the tap cover the 0.4 s of lifting and driving off and the one-second
        // animation, with room to spare.
        Frames(30);
        gift->OpenGiftBox();
        Frames(120);
    }

    testsupport::CleanStatics statics;
    testsupport::TempDir assets{"gift"};
    std::unique_ptr<platform::Engine> engine;
    game::PurchaseManager* catalogue = nullptr;
    GameObject* gems = nullptr;
    GameObject* canvas = nullptr;
    GameObject* page = nullptr;
    UICharacterGift* gift = nullptr;
};

TEST_F(UICharacterGiftTest, TheVehicleDrivesInInAFifthOfASecondAndSquashesOnceAsItStops) {
    OpenPage();
    EXPECT_EQ(UICharacterGift::Instance.Get(), gift);
    EXPECT_FALSE(gems->ActiveSelf()) << "the gem display hides while the page is up";
    EXPECT_TRUE(Find("Car/GiftBox").ActiveSelf());
    GameObject& car = Find("Car");
    // Frame by frame at 60 fps: (x, scale x) after each frame.
    std::vector<glm::vec2> seen;
    // Entry i holds the state after frame i + 1, at (i + 1) / 60 s. The 26 frames reach 0.43 s, a
    // little past the end of the squash.
    for (int i = 0; i < 26; ++i) {
        engine->RunFrame();
        seen.push_back({car.LocalPosition().x, car.LocalScale().x});
    }
    EXPECT_GT(seen[10].x, 0.0f);  // 0.183 s: still driving
    EXPECT_FLOAT_EQ(seen[11].x, 0.0f);  // 0.2 s: stopped
    for (int i = 0; i <= 9; ++i) EXPECT_FLOAT_EQ(seen[i].y, 1.0f) << "no squash up to 0.17 s, frame " << i + 1;
    float least = 1.0f;
    int leastFrame = 0;
    for (int i = 0; i < 26; ++i)
        if (seen[i].y < least) least = seen[i].y, leastFrame = i + 1;
    // The lowest value must be exactly 0.9 although no frame falls on 0.27 s, so the shrinking has
    // to land on its end value before the scale grows back. Frame 17, at 0.283 s, is the first one
    // past that moment.
    EXPECT_FLOAT_EQ(least, 0.9f);
    EXPECT_NEAR(leastFrame, 17, 1);  // 0.17 + 0.1 s
    EXPECT_FLOAT_EQ(seen[24].y, 1.0f);  // back by 0.37 s
    EXPECT_FLOAT_EQ(car.LocalScale().y, 1.0f);
}

TEST_F(UICharacterGiftTest, OpeningLiftsTheBoxOffInPlaceEnlargesItOpensItAndAwardsAnItemNotOwned) {
    OpenPage();
    Frames(30);
    GameObject& box = Find("Car/GiftBox");
    // The pivot is measured on screen because the local position changes its meaning when the box
    // gets a new parent. Equal screen positions before and after show that the box does not jump.
    const glm::vec2 onTheBed = box.GetComponent<platform::RectTransform>()->PivotOnScreen();
    gift->OpenGiftBox();
    EXPECT_TRUE(gift->IsOpening());
    EXPECT_FALSE(Find("Back").ActiveSelf());
    EXPECT_FALSE(Find("UseCoin").ActiveSelf());
    EXPECT_EQ(box.Parent(), page) << "the box leaves the vehicle for the page";
    const glm::vec2 lifted = box.GetComponent<platform::RectTransform>()->PivotOnScreen();
    EXPECT_NEAR(lifted.x, onTheBed.x, 0.01f);
    EXPECT_NEAR(lifted.y, onTheBed.y, 0.01f);

    // If either call got through, the sequence would start twice or the page would be left with no
    // item chosen. The checks that follow expect one undisturbed opening.
    gift->OpenGiftBox();  // a second tap while opening
    gift->Back();         // and back while opening: both ignored
    Frames(28);           // the nudge and the drive off: 0.4 s, and the animation under way
    EXPECT_FLOAT_EQ(Find("Car").LocalPosition().x, -850.0f);
    EXPECT_EQ(box.LocalPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Find("GiftBox/Holder").LocalScale().x, 1.5f);
    EXPECT_EQ(Find("GiftBox/Holder/Box").GetComponent<platform::Animator>()->CurrentClip(), "triggerToOpen");
    EXPECT_TRUE(gift->IsOpening());
    EXPECT_EQ(Coins(), 250) << "nothing is bought before the box has opened";

    // Together with the 28 frames before, this makes 88 frames or 1.47 s, just past the 1.4 s that
    // the drive off and the animation take.
    Frames(60);  // the rest of the opening animation's second
    EXPECT_FALSE(gift->IsOpening());
    EXPECT_TRUE(gift->isFinished);
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_TRUE(Find("Back").ActiveSelf());
    EXPECT_FALSE(Find("Burst").GetComponent<platform::ParticleEmitter>()->IsStopped());
    ASSERT_TRUE(gift->info);
    const std::string awarded = gift->info->Id();
    EXPECT_TRUE(awarded == "char1" || awarded == "char2") << awarded;
    // Ownership is a count stored under the item's own id, so the purchase shows here as 1 and in
    // the balance as 100 coins less.
    EXPECT_EQ(engine->GetSettings().GetInt(awarded), 1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(Find("ShowCase").ActiveSelf());
    // The info must belong to the copy placed in the show case, not to a template, since this is
    // the object the player sees.
    EXPECT_EQ(&gift->info->Object(), &Find("ShowCase/" + awarded));
    EXPECT_FALSE(Find("Message").ActiveSelf());
    EXPECT_EQ(engine->GetSettings().GetString("selected_player"), "") << "picked only on leaving";

    gift->Back();
    EXPECT_EQ(engine->GetSettings().GetString("selected_player"), awarded);
    EXPECT_TRUE(gems->ActiveSelf());
    // Switching the page off clears the shared pointer, so nobody reaches a page that is no longer
    // up.
    page->SetActive(false);
    EXPECT_FALSE(UICharacterGift::Instance);
}

TEST_F(UICharacterGiftTest, ABoxWithNothingToGiveSaysWhyAndBuysNothing) {
    struct Case {
        const char* name;
        int coins;
        bool allOwned;
        const char* line;
    };
    // Each case has one reason to fail. With 500 coins the price is no obstacle, and 99 is one
    // short of the price while both items are still free to win.
    const Case cases[] = {
        {"everything owned", 500, true, "Every buddy and pointer is yours already!"},
        {"coins short", 99, false, "The box needs 100 coins to open."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coins(c.coins);
        // Both counts are written in every round, because the settings outlast the page and the
        // second case would otherwise inherit the items owned in the first.
        for (const char* id : {"char1", "char2"}) engine->GetSettings().SetInt(id, c.allOwned ? 1 : 0);
        OpenPage();
        OpenTheBox();
        EXPECT_FALSE(gift->info);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_FALSE(Find("ShowCase").ActiveSelf());
        ASSERT_TRUE(Find("Message").ActiveSelf());
        EXPECT_EQ(Find("Message").GetComponent<platform::Text>()->text, c.line);
        gift->Back();  // leaving selects nothing
        EXPECT_EQ(engine->GetSettings().GetString("selected_player"), "");
        // The page is destroyed at once so that the next round's lookups by path find the new page
        // and not this one, which has the same name.
        engine->GetScene().DestroyImmediate(*page);
    }
}

TEST_F(UICharacterGiftTest, TheMysteryBoxButtonShowsWhileTheBoxCanHoldSomething) {
    GameObject& holder = engine->GetScene().CreateObject("MysteryBox");
    // The button is a child of the object that carries the component. Hiding it leaves the
    // component active, so it can bring the button back when the ledger changes.
    GameObject& button = engine->GetScene().CreateObject("Button", &holder);
    holder.AddComponent<game::UIMysteryBox>().button = button.Self();
    engine->RunFrame();
    EXPECT_TRUE(button.ActiveSelf());  // 250 coins, two items to own

    // The balance goes 250 - 151 = 99 and then to 100, one coin on each side of the price. No
    // frame runs in between, so the button has to follow the change itself and not a check made
    // each frame.
    game::StoreManager::GiveProduct(game::StoreManager::DEFAULT_VIRTUAL_CURENCY, -151);
    EXPECT_FALSE(button.ActiveSelf()) << "99 coins: hidden as soon as the ledger changes";
    game::StoreManager::GiveProduct(game::StoreManager::DEFAULT_VIRTUAL_CURENCY, 1);
    EXPECT_TRUE(button.ActiveSelf());
    // The coins still cover the price here, so the button can only go because both items are now
    // owned.
    game::StoreManager::GiveProduct("char1", 1);
    game::StoreManager::GiveProduct("char2", 1);
    EXPECT_FALSE(button.ActiveSelf()) << "nothing left to own";
}

}  // namespace

namespace {

// The shipped gift box page, in front of the shipped catalogue's items.
TEST(ShippedGiftBoxTest, TheBoxRidesInOpensEnlargedAndLeavesTheAwardedItemOnShow) {
    testsupport::CleanStatics statics;
    platform::Engine::Options options = testsupport::HeadlessOptions(60.0);
    options.assetsDir = SF_ASSETS_DIR;
    platform::Engine engine(options);
    game::RegisterAllComponents(engine.Registry());
    ASSERT_TRUE(engine.Assets().LoadTemplates());
    platform::Scene& scene = engine.GetScene();
    auto& ledger = scene.CreateObject("Ledger").AddComponent<game::StoreManager>();
    // With a single item in the ledger the draw has one possible result, and the balance of
    // exactly 100 coins is just enough to pay for it.
    ledger.nonConsumableProducts.push_back(testsupport::CoinItem("char5"));
    scene.CreateObject("Catalogue").AddComponent<game::PurchaseManager>();
    engine.GetSettings().SetInt(game::StoreManager::DEFAULT_VIRTUAL_CURENCY, 100);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    GameObject* page = scene.Instantiate(engine.Assets().FindTemplate("GiftBox"), &canvas);
    ASSERT_NE(page, nullptr);
    page->SetName("GiftBox");
    auto* gift = page->GetComponent<UICharacterGift>();
    ASSERT_NE(gift, nullptr);
    // The path is looked up again on each call because the box changes parents during the opening.
    // The width is measured on screen, so it includes the scale of the box and of everything above
    // it.
    auto width = [&](const char* path) {
        return scene.Find(std::string("Canvas/GiftBox/") + path)->GetComponent<platform::RectTransform>()->ScreenRect().w;
    };
    engine.RunFrames(40);
    EXPECT_TRUE(scene.Find("Canvas/GiftBox/Car/Hint")->ActiveInHierarchy());
    // Taken after 40 frames, when the arrival and its squash are over. Measured during the squash,
    // it would be too small a base for the comparisons below.
    const float resting = width("Car/UIGiftBox/Holder/Box");
    gift->OpenGiftBox();
    EXPECT_FALSE(scene.Find("Canvas/GiftBox/Car/Hint")->ActiveInHierarchy()) << "the hint goes as the box opens";
    engine.RunFrames(25);  // lifted off and enlarged
    EXPECT_NEAR(width("UIGiftBox/Holder"), resting * 1.5f, 0.5f);
    float widest = 0.0f;
    // The swelling comes and goes within the animation, so the width is sampled after every frame
    // and the largest is kept. It must exceed 1.5 * 1.3 = 1.95 times the resting width, which the
    // enlarged holder alone does not reach.
    for (int i = 0; i < 50; ++i) {
        engine.RunFrame();
        widest = std::max(widest, width("UIGiftBox/Holder/Box"));
    }
    EXPECT_GT(widest, resting * 1.5f * 1.3f) << "the box swells as it bursts open";
    // This brings the count to 95 frames since the tap, or 1.58 s, by which time the item has been
    // awarded and the close button is back.
    engine.RunFrames(20);
    ASSERT_TRUE(gift->info);
    EXPECT_EQ(gift->info->Id(), "char5");
    EXPECT_NE(scene.Find("Canvas/GiftBox/ShowCase/char5"), nullptr);
    EXPECT_TRUE(scene.Find("Canvas/GiftBox/CloseGiftBox")->ActiveInHierarchy());
}

}  // namespace
