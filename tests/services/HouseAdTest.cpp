#include <memory>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "platform/log/Log.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseInterstitial.h"

namespace {

using game::GlobalData;
using game::HouseAdNetwork;
using game::HouseInterstitial;

platform::Engine::Options WithHouseAds(const std::shared_ptr<HouseAdNetwork>& ads) {
    platform::Engine::Options options = testsupport::HeadlessOptions();
    options.outside.ads = ads;
    return options;
}

// The SDK is made before the board's engine, which holds it.
struct HouseAds {
    std::shared_ptr<HouseAdNetwork> network = std::make_shared<HouseAdNetwork>();
};

// The small board with the house ads and their card (off, as in the scene).
class HouseAdTest : protected HouseAds, public boardtest::BoardTest {
protected:
    HouseAdTest() : BoardTest(WithHouseAds(network)) {
        platform::GameObject& ads = scene.CreateObject("Ads");
        platform::GameObject& card = scene.CreateObject("AdCanvas", &ads);
        card.SetActive(false);
        house = &ads.AddComponent<HouseInterstitial>();
        house->card = card.Self();
        engine.RunFrame();
    }

    // Starts the SDK, loads and waits until the card is ready.
    void Ready() {
        network->Init("1a7f3c9e2");
        network->LoadInterstitial();
        engine.RunFor(HouseAdNetwork::READY_AFTER);
        ASSERT_TRUE(network->IsInterstitialReady());
    }

    HouseInterstitial* house = nullptr;
};

TEST_F(HouseAdTest, ACardIsReadyASecondAfterALoadOnceStartedAndEachShowUsesItUp) {
    platform::LogCapture log;
    // Not started: loads do nothing, and that is said once.
    network->LoadInterstitial();
    network->LoadInterstitial();
    engine.RunFor(2.0);
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_EQ(log.Count("House ads: not started on this platform; nothing loads"), 1);
    network->ShowInterstitial();
    EXPECT_FALSE(house->IsShowing());

    network->Init("1a7f3c9e2");
    EXPECT_TRUE(network->Initialised());
    EXPECT_FALSE(network->IsInterstitialReady());  // nothing was loaded while it was off
    network->LoadInterstitial();
    struct Step {
        double wait;
        bool ready;
    };
    for (const Step& s : {Step{0.0, false}, Step{0.9, false}, Step{0.1, true}, Step{5.0, true}}) {
        engine.RunFor(s.wait);
        EXPECT_EQ(network->IsInterstitialReady(), s.ready) << "after " << s.wait;
    }
    network->ShowInterstitial();
    EXPECT_TRUE(house->IsShowing());
    EXPECT_FALSE(network->IsInterstitialReady());
    house->Object().SendMessage("Close");
    EXPECT_FALSE(house->IsShowing());
    EXPECT_FALSE(network->IsInterstitialReady());  // used up: the next one needs a load
    network->ShowInterstitial();
    EXPECT_FALSE(house->IsShowing());
    EXPECT_TRUE(log.Contains("House ads: no interstitial ready to show"));
}

TEST_F(HouseAdTest, ALoadWhileOneIsPendingKeepsItsTime) {
    network->Init("1a7f3c9e2");
    network->LoadInterstitial();
    engine.RunFor(0.6);
    network->LoadInterstitial();
    engine.RunFor(0.45);
    EXPECT_TRUE(network->IsInterstitialReady());
}

TEST_F(HouseAdTest, BannersAndRewardedVideosAreNotAvailable) {
    network->Init("1a7f3c9e2");
    platform::LogCapture log;
    network->LoadBanner(platform::AdNetwork::BannerSize::Standard, platform::AdNetwork::BannerPosition::Bottom);
    network->DisplayBanner();
    network->ShowRewardedVideo();
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    EXPECT_EQ(log.Count("House ads: banners are not available"), 2);
    EXPECT_EQ(log.Count("House ads: rewarded videos are not available"), 1);
    EXPECT_FALSE(house->IsShowing());
}

TEST_F(HouseAdTest, TheCardCancelsADragInProgressAndDropsNothing) {
    Ready();
    auto* pickup = boyPiece->GetComponent<game::PickupView>();
    PressAndDrag(*boyPiece, PointAt(1));
    ASSERT_TRUE(pickup->isPicked);
    ASSERT_TRUE(pickup->clone);
    const platform::Ref<platform::GameObject> copy = pickup->clone;

    network->ShowInterstitial();
    EXPECT_FALSE(pickup->isPicked);
    EXPECT_FALSE(GlobalData::arrowOn);
    engine.RunFrame();
    EXPECT_FALSE(copy);  // the dragged copy is gone
    // The hand lets go over the card: the release reaches no piece.
    Release(PointAt(1));
    EXPECT_FALSE(GlobalData::Picked);
    EXPECT_FALSE(GlobalData::checkStory);
    engine.RunFor(1.0);
    EXPECT_FALSE(frame->point1go);

    house->Close();
    // The tray keeps its pieces, and the next drag drops as ever.
    ASSERT_TRUE(boyPiece->ActiveInHierarchy());
    ASSERT_TRUE(hatPiece->ActiveInHierarchy());
    Drop(*boyPiece, PointAt(1));
    engine.RunFor(0.5);
    EXPECT_TRUE(frame->point1go);
}

TEST_F(HouseAdTest, TheCardStopsNothingUnderneath) {
    Ready();
    // A drop already let go carries on while the card is up: it is placed, on time.
    Drop(*boyPiece, PointAt(2));
    network->ShowInterstitial();
    ASSERT_TRUE(house->IsShowing());
    engine.RunFor(0.5);
    EXPECT_TRUE(frame->point2go);
    EXPECT_FALSE(GlobalData::isInPause);
    EXPECT_TRUE(house->IsShowing());
}

}  // namespace
