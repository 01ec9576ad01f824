#pragma once

#include <string>

namespace platform {

// The ad-mediation SDK. It does its work in the background; callers only ask it things from the
// main thread and never wait on it. Every call is safe before Init: an SDK that was not started
// simply has nothing to show.
class AdNetwork {
public:
    enum class BannerSize { Standard };
    enum class BannerPosition { Top, Bottom };

    virtual ~AdNetwork() = default;

    // A diagnostic check of the SDK's setup; its outcome goes to the log, not to the caller.
    virtual void ValidateIntegration() = 0;
    // Starts the SDK with the application's key on the mediation service.
    virtual void Init(const std::string& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    // True when a loaded interstitial can be shown now.
    virtual bool IsInterstitialReady() = 0;
    // Shows it full-screen; the SDK handles its closing.
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    // Told about every pause (true) and resume (false) of the application.
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace platform
