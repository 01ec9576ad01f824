#pragma once

#include <optional>
#include <string>

#include "platform/services/AdNetwork.h"

namespace game {

// The ad SDK built into the game for builds without a mediation service: its only advertisement
// is the game's own card (HouseInterstitial) inviting the player to a level. It starts only when
// initialised, as on a phone; an interstitial is ready a second after a load and is used up by
// its show. Banners and rewarded videos are not available.
class HouseAdNetwork final : public platform::AdNetwork {
public:
    static constexpr double READY_AFTER = 1.0;  // seconds from a load until the card can show

    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;

    void OnApplicationPause(bool paused) override;

    bool Initialised() const { return initialised_; }
    bool Paused() const { return paused_; }

private:
    void NotAvailable(const char* what);

    std::optional<double> loadedAt_;  // when the pending or loaded card was asked for
    bool initialised_ = false;
    bool paused_ = false;
    bool toldNotStarted_ = false;
};

}  // namespace game
