#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/AdNetwork.h"

namespace testsupport {

// An ad SDK that answers as the test tells it (an interstitial always ready, or never) and
// writes down every call with the game time it came at.
class ScriptedAdNetwork final : public platform::AdNetwork {
public:
    struct Call {
        double time;
        std::string what;  // "validate", "init:KEY", "load", "ready?", "show", "pause:1", ...
    };

    bool fill = true;                // whether an interstitial is ready when asked
    bool rewardedAvailable = false;  // the rewarded video's answer
    const platform::Engine* engine = nullptr;  // the clock the calls are timed on
    std::vector<Call> calls;

    void ValidateIntegration() override { Note("validate"); }
    void Init(const std::string& appKey) override { Note("init:" + appKey); }
    void LoadInterstitial() override { Note("load"); }
    bool IsInterstitialReady() override {
        Note("ready?");
        return fill;
    }
    void ShowInterstitial() override { Note("show"); }
    void LoadBanner(BannerSize size, BannerPosition position) override {
        Note(std::string("loadBanner:") + (size == BannerSize::Standard ? "standard" : "?") + ":" +
             (position == BannerPosition::Bottom ? "bottom" : "top"));
    }
    void DisplayBanner() override { Note("displayBanner"); }
    void HideBanner() override { Note("hideBanner"); }
    void DestroyBanner() override { Note("destroyBanner"); }
    bool IsRewardedVideoAvailable() override {
        Note("rewarded?");
        return rewardedAvailable;
    }
    void ShowRewardedVideo() override { Note("showRewarded"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause:1" : "pause:0"); }

    // The times of the calls named `what`, in order.
    std::vector<double> TimesOf(const std::string& what) const {
        std::vector<double> times;
        for (const Call& c : calls)
            if (c.what == what) times.push_back(c.time);
        return times;
    }
    // The names of the calls, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.what);
        return names;
    }

private:
    void Note(const std::string& what) { calls.push_back({engine ? engine->GetTime().TimeSinceStart() : -1.0, what}); }
};

}  // namespace testsupport
