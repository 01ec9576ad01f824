/*
 * Runs AdService against a scripted ad network and compares the calls it makes, and their times,
 * with the expected cycle. A service starts in the frame after it is created, and its validate
 * call marks time zero for the other calls. From there it loads at once and again at 10 s, then at
 * 40 s asks whether an ad is ready and either shows it or loads another, and the cycle begins
 * again. The engine is stepped at a fixed frame rate, so minutes of cycle need no real waiting.
 * The last test leaves the network out.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CONSTANT.h"
#include "core/GameComponents.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Application.h"
#include "services/AdService.h"
#include "services/ScriptedAdNetwork.h"

namespace {

using game::AdService;
using platform::RuntimePlatform;
using testsupport::ScriptedAdNetwork;

constexpr double kFps = 50.0;
constexpr double kStep = 1.0 / kFps;

// The network is made before the engine because the engine's options take it, and it gets its
// pointer back to the engine in the constructor body. The two platform keys differ so that a test
// can tell which one was used.
class AdServiceTest : public ::testing::Test {
protected:
    AdServiceTest() {
        network->engine = &engine;
        game::RegisterAllComponents(engine.Registry());
        game::CONSTANT::ADS_ANDROID_KEY = "a1a1a1a1a";
        game::CONSTANT::ADS_IOS_KEY = "b2b2b2b2b";
    }

    static platform::Engine::Options WithNetwork(const std::shared_ptr<ScriptedAdNetwork>& ads) {
        platform::Engine::Options options = testsupport::HeadlessOptions(kFps);
        options.outside.ads = ads;
        return options;
    }

    // A service on its own object; it starts in the next frame.
    AdService& Make(const std::string& name = "Ads") {
        return engine.GetScene().CreateObject(name).AddComponent<AdService>();
    }

    // The times of `what` since the service's start (its "validate").
    std::vector<double> Since(const std::string& what, double start) const {
        std::vector<double> times = network->TimesOf(what);
        for (double& t : times) t -= start;
        return times;
    }

    // The tolerance is half a frame, 0.01 s at 50 frames a second, so a call one frame early or
    // late fails. The size check comes first because the loop indexes both lists; it leaves only
    // this helper, and the calling test goes on.
    static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
        ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kStep / 2) << "call " << i;
    }

    testsupport::CleanStatics statics;
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    platform::Engine engine{WithNetwork(network)};
};

// With an ad ready, 40 s brings a show and the next load comes 10 s into the new cycle, at 50 s.
// With no fill, 40 s brings a load instead, so 40, 80 and 120 join the list of loads.
TEST_F(AdServiceTest, TheCycleShowsEvery40SecondsAndLoadsOnItsWay) {
    struct Case {
        const char* name;
        bool fill;
        std::vector<double> shows;
        std::vector<double> loads;
    };
    for (const Case& c : {Case{"always ready", true, {40, 80, 120}, {0, 10, 50, 90}},
                          Case{"no fill", false, {}, {0, 10, 40, 50, 80, 90, 120}}}) {
        SCOPED_TRACE(c.name);
        // The network is shared by the cases, so old calls are dropped and the first validate is
        // this case's start.
        network->calls.clear();
        network->fill = c.fill;
        AdService& service = Make();
        engine.RunFrame();
        ASSERT_EQ(network->TimesOf("validate").size(), 1u);
        const double start = network->TimesOf("validate").front();
        // Long enough for three full cycles, and short of the load due at 130 s.
        engine.RunFor(125.0);
        ExpectTimes(Since("show", start), c.shows);
        ExpectTimes(Since("load", start), c.loads);
        // Readiness is asked only at the end of each cycle.
        ExpectTimes(Since("ready?", start), {40, 80, 120});
        EXPECT_TRUE(service.CycleRunning());
        // The cycle ends with its object; left alive, this service would add its calls to the next
        // case.
        engine.GetScene().DestroyImmediate(service.Object());
    }
}

// Desktop validates and loads but makes no init call and has an empty key. Each phone platform
// passes its own key to init, between validate and the first load.
TEST_F(AdServiceTest, OnlyAPhoneStartsTheSdkWithItsOwnKey) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        std::vector<std::string> first;  // the calls of the start, in order
        std::string key;
    };
    for (const Case& c : {Case{"desktop", RuntimePlatform::Desktop, {"validate", "load"}, ""},
                          Case{"android", RuntimePlatform::Android, {"validate", "init:a1a1a1a1a", "load"}, "a1a1a1a1a"},
                          Case{"ios", RuntimePlatform::IPhone, {"validate", "init:b2b2b2b2b", "load"}, "b2b2b2b2b"}}) {
        SCOPED_TRACE(c.name);
        network->calls.clear();
        network->fill = false;
        // Set before the service is made, since the start in the next frame depends on the
        // platform.
        engine.GetApplication().SetPlatform(c.platform);
        AdService& service = Make();
        engine.RunFrame();
        EXPECT_EQ(network->Names(), c.first);
        EXPECT_EQ(service.Initialised(), !c.key.empty());
        EXPECT_EQ(service.Key(), c.key);
        // Not started or started, the cycle runs the same.
        engine.RunFor(40.0);
        // With no fill, the loads fall at 0, 10 and 40 s.
        EXPECT_EQ(network->TimesOf("load").size(), 3u);
        engine.GetScene().DestroyImmediate(service.Object());
    }
}

// The message at 25 s finds no ad ready, so it loads and restarts the cycle from there: a load at
// 35 s, a try and a load at 65 s, and a load at 75 s. Had the old cycle survived, a try at 40 s
// would appear too.
TEST_F(AdServiceTest, AShowFromOutsideTheCycleStartsItOverSoOnlyOneRuns) {
    network->fill = false;
    AdService& service = Make();
    engine.RunFrame();
    const double start = network->TimesOf("validate").front();
    engine.RunFor(25.0 - kStep / 2);
    service.Object().SendMessage("ShowInterstitial");
    engine.RunFor(60.0);
    // The old cycle's 40 s try never comes; the new one loads at 10 s and tries at 40 s.
    ExpectTimes(Since("load", start), {0, 10, 25, 35, 65, 75});
    ExpectTimes(Since("ready?", start), {25, 65});
}

TEST_F(AdServiceTest, TheCycleEndsWithItsObjectAndANewServiceStartsAFreshOne) {
    network->fill = true;
    AdService& first = Make("First");
    engine.RunFrame();
    const double start = network->TimesOf("validate").front();
    engine.RunFor(15.0);
    engine.GetScene().DestroyImmediate(first.Object());
    // This passes the 40 s mark of the destroyed service, so a cycle still running would have
    // tried to show.
    engine.RunFor(30.0);
    ExpectTimes(Since("load", start), {0, 10});
    EXPECT_TRUE(network->TimesOf("show").empty());

    AdService& second = Make("Second");
    engine.RunFrame();
    // The calls were not cleared, so the last validate belongs to the second service.
    const double restart = network->TimesOf("validate").back();
    EXPECT_EQ(AdService::Instance.Get(), &second);
    engine.RunFor(41.0);
    ExpectTimes(Since("show", restart), {40});
    // The first service's two loads are still listed; measured from the restart, their times are
    // negative.
    ExpectTimes(Since("load", restart), {-restart + start, -restart + start + 10, 0, 10});
}

TEST_F(AdServiceTest, PauseAndResumeReachTheSdk) {
    Make();
    engine.RunFrame();
    // Drops the calls of the start, leaving just those made by pausing.
    network->calls.clear();
    engine.Pause(true);
    engine.Pause(false);
    EXPECT_EQ(network->Names(), (std::vector<std::string>{"pause:1", "pause:0"}));
}

// Each binding is sent by name, as a scene would send it, and must reach the SDK before the
// message returns, since no frame runs in between. LoadNewBanner destroys the old banner before it
// loads another.
TEST_F(AdServiceTest, BannerAndVideoCallsGoToTheSdk) {
    AdService& service = Make();
    engine.RunFrame();
    struct Case {
        const char* binding;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"LoadBanner", {"loadBanner:standard:bottom"}},
                          Case{"ShowBannerAd", {"displayBanner"}},
                          Case{"HideBannerAd", {"hideBanner"}},
                          Case{"LoadNewBanner", {"destroyBanner", "loadBanner:standard:bottom"}},
                          Case{"ShowRewardedVideo", {"showRewarded"}},
                          Case{"LoadInterstitial", {"load"}}}) {
        SCOPED_TRACE(c.binding);
        network->calls.clear();
        service.Object().SendMessage(c.binding);
        EXPECT_EQ(network->Names(), c.calls);
    }
    for (bool available : {false, true}) {
        network->rewardedAvailable = available;
        EXPECT_EQ(AdService::isRewardedVideoAvailable(), available);
    }
    // No reward handler: a watched video pays nothing here.
    EXPECT_TRUE(service.CycleRunning());
}

// Does not use the fixture, which would supply a network. The run goes past 40 s to show that the
// notice is logged once and not repeated by a cycle.
TEST(AdServiceWithoutSdkTest, SaysSoOnceAndDoesWithout) {
    testsupport::CleanStatics statics;
    platform::Engine engine{testsupport::HeadlessOptions(kFps)};
    game::RegisterAllComponents(engine.Registry());
    platform::LogCapture log;
    AdService& service = engine.GetScene().CreateObject("Ads").AddComponent<AdService>();
    engine.RunFor(45.0);
    EXPECT_EQ(log.Count("AdService: no ad SDK in this build; no advertisements"), 1);
    EXPECT_FALSE(service.CycleRunning());
    EXPECT_TRUE(service.Calls().empty());
    // The static calls find no SDK either, and say so.
    AdService::ShowBannerAd();
    EXPECT_FALSE(AdService::isRewardedVideoAvailable());
    EXPECT_TRUE(log.Contains("AdService: no ad SDK to displayBanner"));
}

}  // namespace
