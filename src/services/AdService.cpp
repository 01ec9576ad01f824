/*
 * Drives an ad SDK from a repeating timed sequence and forwards banner and rewarded-video requests
 * to it. OnStart takes the SDK from the engine, prepares it and starts the cycle; WaitAndRecall
 * then loads, waits and calls ShowInterstitial, which starts the next cycle. The static calls
 * reach the SDK through the registered instance instead of a component pointer. SDK requests are
 * recorded with their game time in one shared call list.
 */
#include "services/AdService.h"

#include "core/CONSTANT.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Application.h"

namespace game {

void AdService::OnCreate() { Instance.Register(*this); }

void AdService::OnDestroy() { Instance.Clear(*this); }

void AdService::OnStart() {
    network_ = GetEngine().Outside().ads;
    // Returning here also leaves the cycle unstarted, so without an SDK no timer runs from
    // OnStart.
    if (!network_) {
        platform::Log::Line("AdService: no ad SDK in this build; no advertisements");
        return;
    }
    Note("validate");
    network_->ValidateIntegration();
    const platform::Application& application = GetEngine().GetApplication();
    if (application.IsAndroid())
        key_ = CONSTANT::ADS_ANDROID_KEY;
    else if (application.IsIPhone())
        key_ = CONSTANT::ADS_IOS_KEY;
    if (application.IsAndroid() || application.IsIPhone()) {
        if (key_.empty()) platform::Log::Line("AdService: the build has no ad key for this platform");
        Note("init");
        network_->Init(key_);
        initialised_ = true;
    }
    Note("load");
    // This load is in addition to the cycle's own: requests go out at 0 and 10 seconds, and the
    // first show is tried at 40.
    network_->LoadInterstitial();
    StartCycle();
}

void AdService::OnPause(bool paused) {
    if (!network_) return;
    Note(paused ? "pause" : "resume");
    network_->OnApplicationPause(paused);
}

void AdService::Note(const std::string& what) { calls_.push_back({GetEngine().GetTime().TimeSinceStart(), what}); }

// `what` serves twice, as the end of the log line on failure and as the recorded call name on
// success. The returned pointer is borrowed from the service's network_, so callers use it at once
// and do not keep it.
platform::AdNetwork* AdService::Network(const char* what) {
    AdService* service = Instance.Get();
    if (service == nullptr || !service->network_) {
        platform::Log::Line(std::string("AdService: no ad SDK to ") + what);
        return nullptr;
    }
    service->Note(what);
    return service->network_.get();
}

void AdService::StartCycle() {
    // One cycle at a time: a show asked for from outside the cycle starts it over.
    cycle_.Stop();
    cycle_ = StartSequence(WaitAndRecall());
}

platform::Sequence AdService::WaitAndRecall() {
    co_await platform::Wait(LOAD_AFTER);
    if (network_) {
        Note("load");
        network_->LoadInterstitial();
    }
    co_await platform::Wait(SHOW_AFTER);
    // This cycle ends here; the show starts the next one.
    cycle_ = {};
    // With the handle emptied first, the Stop inside StartCycle does not act on the sequence that
    // is still executing this call.
    ShowInterstitial();
}

void AdService::ShowInterstitial() {
    if (network_) {
        if (network_->IsInterstitialReady()) {
            Note("show");
            network_->ShowInterstitial();
        } else {
            // A load requested here is not followed by a show when it completes; the next timed
            // attempt comes a full cycle later.
            Note("load");
            network_->LoadInterstitial();
        }
    }
    // Reached whether or not anything was shown, so the 40 seconds count anew from every call.
    StartCycle();
}

void AdService::LoadInterstitial() {
    if (platform::AdNetwork* network = Network("load")) network->LoadInterstitial();
}

void AdService::LoadBanner() {
    if (platform::AdNetwork* network = Network("loadBanner"))
        network->LoadBanner(platform::AdNetwork::BannerSize::Standard, platform::AdNetwork::BannerPosition::Bottom);
}

void AdService::ShowBannerAd() {
    if (platform::AdNetwork* network = Network("displayBanner")) network->DisplayBanner();
}

void AdService::HideBannerAd() {
    if (platform::AdNetwork* network = Network("hideBanner")) network->HideBanner();
}

void AdService::LoadNewBanner() {
    // Both steps look up the service themselves, so with no SDK this logs two lines, one for the
    // destroy and one for the load.
    if (platform::AdNetwork* network = Network("destroyBanner")) network->DestroyBanner();
    LoadBanner();
}

bool AdService::isRewardedVideoAvailable() {
    // Even this query is added to the call list when an SDK is present.
    platform::AdNetwork* network = Network("isRewardedVideoAvailable");
    return network != nullptr && network->IsRewardedVideoAvailable();
}

void AdService::ShowRewardedVideo() {
    if (platform::AdNetwork* network = Network("showRewardedVideo")) network->ShowRewardedVideo();
}

void AdService::Fields(platform::FieldList<AdService>& f) {
    f.Message("ShowInterstitial", &AdService::ShowInterstitial);
    // The lambdas drop the component they are given: these static operations act on the registered
    // instance, whichever component received the message.
    f.Message("LoadInterstitial", [](AdService&) { LoadInterstitial(); });
    f.Message("LoadBanner", [](AdService&) { LoadBanner(); });
    f.Message("ShowBannerAd", [](AdService&) { ShowBannerAd(); });
    f.Message("HideBannerAd", [](AdService&) { HideBannerAd(); });
    f.Message("LoadNewBanner", [](AdService&) { LoadNewBanner(); });
    f.Message("ShowRewardedVideo", [](AdService&) { ShowRewardedVideo(); });
}

}  // namespace game
