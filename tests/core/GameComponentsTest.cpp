/*
 * Proves that game::ResetAllStatics returns the listed static state of the game to its start
 * values. A table pairs each static with a step that changes it and a check that recognises its
 * start value. The test resets, runs all the change steps, lets the engine run one frame, confirms
 * that each check now fails, resets again and confirms that each check passes. The middle
 * confirmation matters as much as the last one: without it an entry whose change step did nothing
 * would pass unnoticed.
 */
#include "core/GameComponents.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "board/StickView.h"
#include "core/CONSTANT.h"
#include "core/Controller.h"
#include "core/GlobalData.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "score/ScoreManager.h"
#include "services/AdService.h"
#include "services/GamesServiceView.h"
#include "services/HouseInterstitial.h"
#include "services/LoaderService.h"
#include "services/SocialService.h"
#include "services/ScriptedShare.h"
#include "services/ShareAPI.h"
#include "services/PushNotification.h"
#include "shop/ItemInfo.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"
#include "shop/UIPurchase.h"
#include "incentives/UICharacterGift.h"
#include "toolkit/DontDestroy.h"
#include "toolkit/FPSHandler.h"
#include "toolkit/GameBehaviour.h"
#include "toolkit/SwipeGesture.h"
#include "ui/Navigation.h"
#include "ui/PopUp.h"
#include "ui/UI.h"
#include "ui/UIStoriesFinished.h"

namespace {

// One static of the game: how a scene leaves it, and whether it is back at its start value.
struct Static {
    // Appears in the failure messages alone, to tell which entry of the table went wrong.
    const char* name;
    // Moves the static away from its start value, either directly or by adding a component that
    // registers itself. It runs once, and its effect must last through the frame that follows.
    std::function<void()> dirty;
    // Returns true while the static holds its start value. It is called twice, once after the
    // change, when it must return false, and once after the reset, when it must return true.
    std::function<bool()> fresh;
};

// A static missing from the table goes unchecked here, so a new one needs its own entry. The
// change steps run in table order on one shared engine and scene, and an entry may therefore rely
// on what an earlier one has set up.
TEST(GameComponentsTest, ResettingPutsEveryStaticABuiltSceneLeftBehindBackToItsStart) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    game::RegisterAllComponents(engine.Registry());
    platform::Scene& scene = engine.GetScene();
    // A seeded source repeats its first draw; an unseeded one misses it (by a chance of 1 in 2^30).
    auto firstDraw = [] {
        // A new list for each call, so that no draw is influenced by numbers remembered from an
        // earlier one.
        std::vector<int> list;
        return game::GameBehaviour::UniqueRandomNumber(1 << 30, list);
    };
    // Records what seed 5 gives first, for the "random draws" entry to compare with. That entry
    // seeds with 5 again, and its check makes a draw of its own; it recognises the seed only if
    // nothing else has drawn from the source in between, including the components created after it
    // and the frame.
    game::GameBehaviour::SeedRandom(5);
    const int firstDrawOfSeed5 = firstDraw();
    // Most flags start out false, but isSound starts out true: storing 1 under "isSound" makes the
    // sound manager switch it off. That entry therefore has to stand before "SoundManager", whose
    // creation reads the stored value. Handler lists count as fresh when they hold no handlers,
    // registered components when their slot is empty, and settings when their text is empty. The
    // steps capture the engine, the scene and the locals above by reference, so the table must not
    // outlive them.
    const std::vector<Static> statics = {
        {"isInGamePlay", [] { game::GlobalData::isInGamePlay = true; }, [] { return !game::GlobalData::isInGamePlay; }},
        {"isGameOver", [] { game::GlobalData::isGameOver = true; }, [] { return !game::GlobalData::isGameOver; }},
        {"isInPause", [] { game::GlobalData::isInPause = true; }, [] { return !game::GlobalData::isInPause; }},
        {"isInPurchasePage", [] { game::GlobalData::isInPurchasePage = true; },
         [] { return !game::GlobalData::isInPurchasePage; }},
        {"Picked", [] { game::GlobalData::Picked = true; }, [] { return !game::GlobalData::Picked; }},
        {"PlayersLive", [] { game::GlobalData::PlayersLive = true; }, [] { return !game::GlobalData::PlayersLive; }},
        {"arrowOn", [] { game::GlobalData::arrowOn = true; }, [] { return !game::GlobalData::arrowOn; }},
        {"checkStory", [] { game::GlobalData::checkStory = true; }, [] { return !game::GlobalData::checkStory; }},
        // The sound manager below reads the switch from the stored settings when it is created.
        {"sound switch", [&engine] { engine.GetSettings().SetInt("isSound", 1); },
         [] { return game::SoundManager::isSound; }},
        {"score", [] { game::ScoreManager::score = 40.0; }, [] { return game::ScoreManager::score == 0.0; }},
        {"celebrated", [] { game::ScoreManager::isCelebrated = true; }, [] { return !game::ScoreManager::isCelebrated; }},
        {"leaderboard", [] { game::ScoreManager::reportToLeaderboard = [](int) {}; },
         [] { return !game::ScoreManager::reportToLeaderboard; }},
        {"purchase handlers", [] { game::StoreManager::OnPurchaseComplete.Add([](const std::string&, bool) {}); },
         [] { return game::StoreManager::OnPurchaseComplete.HandlerCount() == 0; }},
        {"build settings", [] { game::CONSTANT::FB_PAGE = "https://pages.example"; },
         [] { return game::CONSTANT::FB_PAGE.empty(); }},
        {"Controller", [&scene] { scene.CreateObject("Controllers").AddComponent<game::Controller>(); },
         [] { return !game::Controller::self; }},
        {"UI", [&scene] { scene.CreateObject("UI").AddComponent<game::UI>(); }, [] { return !game::UI::Instance; }},
        {"Navigation", [&scene] { scene.CreateObject("Navigation").AddComponent<game::Navigation>(); },
         [] { return !game::Navigation::Instance; }},
        {"PopUp", [&scene] { scene.CreateObject("Popup").AddComponent<game::PopUp>(); },
         [] { return !game::PopUp::Instance; }},
        {"UIStoriesFinished", [&scene] { scene.CreateObject("StoriesCanvas").AddComponent<game::UIStoriesFinished>(); },
         [] { return !game::UIStoriesFinished::Instance; }},
        {"SoundManager", [&scene] { scene.CreateObject("Sound").AddComponent<game::SoundManager>(); },
         [] { return !game::SoundManager::Instance; }},
        {"StoreManager", [&scene] { scene.CreateObject("Ledger").AddComponent<game::StoreManager>(); },
         [] { return !game::StoreManager::instance; }},
        {"PurchaseManager", [&scene] { scene.CreateObject("Catalogue").AddComponent<game::PurchaseManager>(); },
         [] { return !game::PurchaseManager::Instance; }},
        {"pick handlers", [] { game::PurchaseManager::OnSelectItem.Add([](game::ItemInfo&, bool) {}); },
         [] { return game::PurchaseManager::OnSelectItem.HandlerCount() == 0; }},
        {"swipe listeners",
         [] { game::SwipeGesture::OnSwipe.Add([](const std::string&, const glm::vec3&, const glm::vec3&) {}); },
         [] { return game::SwipeGesture::OnSwipe.HandlerCount() == 0; }},
        {"random draws", [] { game::GameBehaviour::SeedRandom(5); },
         [&] { return firstDraw() != firstDrawOfSeed5; }},
        {"UIPurchase", [&scene] { scene.CreateObject("Shop").AddComponent<game::UIPurchase>(); },
         [] { return !game::UIPurchase::Instance; }},
        {"UICharacterGift", [&scene] { scene.CreateObject("GiftBox").AddComponent<game::UICharacterGift>(); },
         [] { return !game::UICharacterGift::Instance; }},
        {"LoaderService", [&scene] { scene.CreateObject("Loader").AddComponent<game::LoaderService>(); },
         [] { return !game::LoaderService::Instance; }},
        {"AdService", [&scene] { scene.CreateObject("Ads").AddComponent<game::AdService>(); },
         [] { return !game::AdService::Instance; }},
        {"HouseInterstitial", [&scene] { scene.CreateObject("HouseAd").AddComponent<game::HouseInterstitial>(); },
         [] { return !game::HouseInterstitial::Instance; }},
        {"ad keys", [] { game::CONSTANT::ADS_ANDROID_KEY = "1a7f3c9e2"; },
         [] { return game::CONSTANT::ADS_ANDROID_KEY.empty(); }},
        {"SocialService", [&scene] { scene.CreateObject("Social").AddComponent<game::SocialService>().isEnabled = false; },
         [] { return !game::SocialService::Instance; }},
        {"GamesServiceView", [&scene] { scene.CreateObject("GamesViews").AddComponent<game::GamesServiceView>(); },
         [] { return !game::GamesServiceView::Instance; }},
        {"sign-in waiting", [] { game::SocialService::isSigningIn = true; }, [] { return !game::SocialService::isSigningIn; }},
        {"achievement ids", [] { game::CONSTANT::ACHIEVEMENT_IDS[6] = "CgkIachievement07"; },
         [] { return game::CONSTANT::ACHIEVEMENT_IDS[6].empty(); }},
        {"DontDestroy", [&scene] { scene.CreateObject("Kept").AddComponent<game::DontDestroy>(); },
         [] { return !game::DontDestroy::Instance; }},
        {"StickView", [&scene] { scene.CreateObject("Stick").AddComponent<game::StickView>(); },
         [] { return !game::StickView::Instance; }},
        {"frame rate reading", [] { game::FPSHandler::currentFps = 30.0f; },
         [] { return game::FPSHandler::currentFps == 0.0f; }},
        {"last share",
         [&engine] {
             engine.Outside().share = std::make_shared<testsupport::ScriptedShare>();
             // Gives the headless engine a small screen size before the screenshot is asked for.
             engine.SetScreenPixels({16, 16});
             // The check reads Last().done, so this share has to be finished by the time the first
             // round of checks runs.
             game::ShareAPI::ShareScreenshot(engine, "t", "m");
         },
         [] { return !game::ShareAPI::Last().done; }},
        {"PushNotification", [&scene] { scene.CreateObject("Push").AddComponent<game::PushNotification>(); },
         [] { return !game::PushNotification::Instance; }},
        {"notification listeners",
         [] { game::PushNotification::OnNotificationRecieved.Add([](const auto&, const std::string&) {}); },
         [] { return game::PushNotification::OnNotificationRecieved.HandlerCount() == 0; }},
        {"probe address", [] { game::CONSTANT::PROBE_URL = "http://probe.example/"; },
         [] { return game::CONSTANT::PROBE_URL.empty(); }},
    };
    // Gives the change steps a known starting point. It also drops the seed set above, so that the
    // "random draws" entry has to seed the source itself.
    game::ResetAllStatics();
    // All statics are changed together before any is checked, as a built scene would leave them,
    // so a step must not undo what an earlier one did.
    for (const Static& s : statics) s.dirty();
    engine.RunFrame();  // the managers register as they are created
    // Guards the test itself: an entry that still looks fresh here was never changed, and its
    // check after the reset would prove nothing.
    for (const Static& s : statics) EXPECT_FALSE(s.fresh()) << s.name << " was not changed by the scene";

    // The scene and its objects are still alive and no frame runs before the checks. The slots
    // must therefore be emptied by the reset itself, not by components giving them up as they are
    // destroyed.
    game::ResetAllStatics();
    // Uses EXPECT rather than ASSERT, so one run names all the statics that were not put back
    // instead of stopping at the first.
    for (const Static& s : statics) EXPECT_TRUE(s.fresh()) << s.name;
}

}  // namespace
