#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/sequence/Sequence.h"

namespace platform {
class AdNetwork;
}

namespace game {

// Full-screen advertisements on a 40-second cycle for as long as this object lives, and the
// banner and rewarded-video calls of the ad SDK. It starts itself before its first frame; nothing
// else needs to call it. On a platform other than Android or iOS the SDK is never started, yet
// the cycle still runs and simply finds nothing to show.
class AdService final : public platform::Component {
public:
    static inline platform::InstanceSlot<AdService> Instance;

    static constexpr float LOAD_AFTER = 10.0f;  // seconds into a cycle when a load is asked for
    static constexpr float SHOW_AFTER = 30.0f;  // seconds after that load when a show is tried

    // One call made to the SDK, for automation scripts and tests: game time and what was asked.
    struct Call {
        double time;
        std::string what;  // "validate", "init", "load", "show", "notReady", "pause", "resume", ...
    };

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    static void LoadInterstitial();
    // Shows an interstitial if one is ready, else asks for a load; then starts the cycle over.
    void ShowInterstitial();
    static void LoadBanner();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void LoadNewBanner();
    static bool isRewardedVideoAvailable();
    static void ShowRewardedVideo();

    bool Initialised() const { return initialised_; }
    // The application key the SDK was started with; empty when it was not started.
    const std::string& Key() const { return key_; }
    const std::vector<Call>& Calls() const { return calls_; }
    bool CycleRunning() const { return cycle_.IsRunning(); }

    // Scene bindings: "ShowInterstitial", "LoadInterstitial", "LoadBanner", "ShowBannerAd",
    // "HideBannerAd", "LoadNewBanner", "ShowRewardedVideo".
    static void Fields(platform::FieldList<AdService>& f);

private:
    platform::Sequence WaitAndRecall();
    void StartCycle();
    // The SDK of the registered service, noting the call; null (with one log line) when there is
    // no service or no SDK.
    static platform::AdNetwork* Network(const char* what);
    void Note(const std::string& what);

    std::shared_ptr<platform::AdNetwork> network_;
    platform::SequenceHandle cycle_;
    std::vector<Call> calls_;
    std::string key_;
    bool initialised_ = false;
};

}  // namespace game
