/*
 * Acts as an ad SDK through a small sequence of states: Init opens the gate, LoadInterstitial
 * notes the time, IsInterstitialReady compares it with the card's clock, and ShowInterstitial uses
 * it up. The calls must come in that order, and each show needs a load of its own. Loading and
 * showing look up the scene's card afresh, so without one nothing loads or shows.
 */
#include "services/HouseAdNetwork.h"

#include "platform/log/Log.h"
#include "services/HouseInterstitial.h"

namespace game {

void HouseAdNetwork::ValidateIntegration() {
    platform::Log::Line(HouseInterstitial::Instance ? "House ads: integration ok"
                                                    : "House ads: no card in this scene; nothing can be shown");
}

void HouseAdNetwork::Init(const std::string& appKey) {
    // The key names the app on a mediation service; the house ads need none, only that one is set.
    if (appKey.empty()) platform::Log::Line("House ads: started without an application key");
    initialised_ = true;
}

void HouseAdNetwork::LoadInterstitial() {
    if (!initialised_) {
        // The flag limits this line to one per object, however often a load is asked for.
        if (!toldNotStarted_) platform::Log::Line("House ads: not started on this platform; nothing loads");
        toldNotStarted_ = true;
        return;
    }
    const HouseInterstitial* house = HouseInterstitial::Instance.Get();
    if (house == nullptr) return;
    // A load while one is pending or loaded keeps it.
    if (!loadedAt_) loadedAt_ = house->Now();
}

bool HouseAdNetwork::IsInterstitialReady() {
    const HouseInterstitial* house = HouseInterstitial::Instance.Get();
    // The 1e-6 absorbs floating-point rounding: after a load at 10.0, a clock at 10.9999995
    // already counts as ready.
    return initialised_ && house != nullptr && loadedAt_ && !house->IsShowing() &&
           house->Now() + 1e-6 >= *loadedAt_ + READY_AFTER;
}

void HouseAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        platform::Log::Line("House ads: no interstitial ready to show");
        return;
    }
    // Used up before the card comes up, so another show has to wait for a new load. The readiness
    // test above has already shown that Instance is set.
    loadedAt_.reset();
    HouseInterstitial::Instance->Show();
}

void HouseAdNetwork::NotAvailable(const char* what) {
    platform::Log::Line(std::string("House ads: ") + what + " not available");
}

void HouseAdNetwork::LoadBanner(BannerSize, BannerPosition) { NotAvailable("banners are"); }
void HouseAdNetwork::DisplayBanner() { NotAvailable("banners are"); }
void HouseAdNetwork::HideBanner() { NotAvailable("banners are"); }
void HouseAdNetwork::DestroyBanner() { NotAvailable("banners are"); }

bool HouseAdNetwork::IsRewardedVideoAvailable() { return false; }

void HouseAdNetwork::ShowRewardedVideo() { NotAvailable("rewarded videos are"); }

void HouseAdNetwork::OnApplicationPause(bool paused) { paused_ = paused; }

}  // namespace game
