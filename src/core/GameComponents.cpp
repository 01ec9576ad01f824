/*
 * Gathers the set-up and the clean-up of the whole game in two calls. RegisterAllComponents hands
 * one registry to each subsystem in turn and has to run before a scene that names these components
 * is loaded. ResetAllStatics undoes what a run leaves in static storage, which outlives scenes and
 * engines. A new static that changes during play needs its own line there.
 */
#include "core/GameComponents.h"

#include "audio/AudioGameComponents.h"
#include "audio/SoundManager.h"
#include "audio/UISound.h"
#include "board/BoardComponents.h"
#include "board/PoofView.h"
#include "board/StickView.h"
#include "core/CONSTANT.h"
#include "core/Controller.h"
#include "core/CoreComponents.h"
#include "core/GlobalData.h"
#include "incentives/IncentiveComponents.h"
#include "incentives/IncentivePopUp.h"
#include "incentives/IncentiveService.h"
#include "levels/LevelComponents.h"
#include "score/ScoreComponents.h"
#include "score/ScoreManager.h"
#include "score/UIGameOverScore.h"
#include "score/UIGamePlayScore.h"
#include "services/AdService.h"
#include "services/GamesServiceView.h"
#include "services/HouseInterstitial.h"
#include "services/LoaderService.h"
#include "services/PushNotification.h"
#include "services/SocialService.h"
#include "services/ServiceComponents.h"
#include "services/ShareAPI.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopComponents.h"
#include "incentives/UICharacterGift.h"
#include "shop/StoreManager.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchase.h"
#include "shop/UIPurchasePageCurrency.h"
#include "toolkit/DontDestroy.h"
#include "toolkit/FPSHandler.h"
#include "toolkit/GameBehaviour.h"
#include "toolkit/SwipeGesture.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/Navigation.h"
#include "ui/PopUp.h"
#include "ui/UI.h"
#include "ui/UIDeadEnd.h"
#include "ui/UIGameInfo.h"
#include "ui/UIGameOver.h"
#include "ui/UIGamePlay.h"
#include "ui/UIMenu.h"
#include "ui/UIMessage.h"
#include "ui/UIStoriesFinished.h"
#include "ui/UiGameComponents.h"

namespace game {

void RegisterAllComponents(platform::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterToolkitComponents(registry);
    RegisterAudioGameComponents(registry);
    RegisterUiGameComponents(registry);
    RegisterBoardComponents(registry);
    RegisterLevelComponents(registry);
    RegisterShopComponents(registry);
    RegisterScoreComponents(registry);
    RegisterIncentiveComponents(registry);
    RegisterServiceComponents(registry);
}

void ResetAllStatics() {
    GlobalData::Reset();

    // The slot keeps the first live Controller, so an entry left from an earlier run could stand
    // in the way of the new scene's own. The other instance slots are emptied for the same fresh
    // start.
    Controller::self.Clear();
    UI::Instance.Clear();
    Navigation::Instance.Clear();
    PopUp::Instance.Clear();
    UIMessage::Instance.Clear();
    UIMenu::Instance.Clear();
    UIGamePlay::Instance.Clear();
    UIGameOver::Instance.Clear();
    UIGameInfo::Instance.Clear();
    UIStoriesFinished::Instance.Clear();
    SoundManager::Instance.Clear();
    UISound::Instance.Clear();
    ScoreManager::Instance.Clear();
    UIGamePlayScore::Instance.Clear();
    UIGameOverScore::Instance.Clear();
    UIGamePlayCurrency::Instance.Clear();
    UIPurchasePageCurrency::Instance.Clear();
    UIPurchase::Instance.Clear();
    IncentiveService::Instance.Clear();
    IncentivePopUp::Instance.Clear();
    StoreManager::instance.Clear();
    PurchaseManager::Instance.Clear();
    LoaderService::Instance.Clear();
    PushNotification::Instance.Clear();
    // This is an event rather than an instance: its handlers go, so the new run has to subscribe
    // again.
    PushNotification::OnNotificationRecieved.Clear();
    AdService::Instance.Clear();
    HouseInterstitial::Instance.Clear();
    SocialService::Instance.Clear();
    GamesServiceView::Instance.Clear();
    SocialService::isSigningIn = false;
    DontDestroy::Instance.Clear();
    StickView::Instance.Clear();
    UICharacterGift::Instance.Clear();
    PoofView::Instance.Clear();
    UIDeadEnd::Instance.Clear();

    // The starting value is not zero for every static: sound begins switched on.
    SoundManager::isSound = true;
    ScoreManager::score = 0.0;
    ScoreManager::isCelebrated = false;
    // The reporting hook is dropped too, so whoever installs it must do so after this call.
    ScoreManager::reportToLeaderboard = nullptr;
    // Handlers subscribed in an earlier run would otherwise be called beside the new ones, and
    // could reach objects that no longer exist.
    StoreManager::OnPurchaseComplete.Clear();
    PurchaseManager::OnSelectItem.Clear();
    SwipeGesture::OnSwipe.Clear();
    GameBehaviour::ResetRandom();
    FPSHandler::currentFps = 0.0f;
    ShareAPI::Reset();

    // Empty is the state before CONSTANT::LoadBuildSettings. Load the settings after this reset,
    // because a reset that follows the load wipes them.
    CONSTANT::LEADERBOARD_ID.clear();
    CONSTANT::FB_PAGE.clear();
    CONSTANT::RATE_URL.clear();
    CONSTANT::MORE.clear();
    CONSTANT::PROBE_URL.clear();
    CONSTANT::ADS_ANDROID_KEY.clear();
    CONSTANT::ADS_IOS_KEY.clear();
    // The loop takes each string by reference, so the stored ids themselves are emptied and not
    // copies of them.
    for (std::string& id : CONSTANT::ACHIEVEMENT_IDS) id.clear();
}

}  // namespace game
