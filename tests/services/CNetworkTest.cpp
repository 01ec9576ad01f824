/*
 * Checks that CNetwork::HasInternet says yes only when the engine's probe opens the configured
 * address, and that each kind of failure gives a plain no and one log line instead of an
 * exception. Local servers supply the good and the failing page.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CONSTANT.h"
#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/services/CurlHttpProbe.h"
#include "platform/services/LocalHttpServer.h"
#include "services/CNetwork.h"

namespace {

using game::CNetwork;
using game::CONSTANT;
using testsupport::LocalHttpServer;

// A probe that fails by throwing, as a badly behaved SDK might.
class ThrowingProbe final : public platform::HttpProbe {
public:
    bool Open(const std::string&) override { throw std::runtime_error("socket gone"); }
};

// Short timeouts keep the cases that cannot connect from holding up the run.
std::shared_ptr<platform::HttpProbe> QuickCurl() {
    return std::make_shared<platform::CurlHttpProbe>(
        platform::CurlHttpProbe::Timeouts{std::chrono::milliseconds(400), std::chrono::milliseconds(800)});
}

TEST(CNetworkTest, HasInternetAsksTheRunsProbeForTheBuildsProbeAddress) {
    LocalHttpServer up(200), failing(503);
    ASSERT_NE(up.Port(), 0);
    ASSERT_NE(failing.Port(), 0);
    struct Case {
        const char* name;
        std::shared_ptr<platform::HttpProbe> probe;
        std::string address;
        bool online;
    };
    // Each failing row breaks one thing: the status, the port, the name, the address or the probe.
    // The .invalid domain is reserved and never resolves, and a null probe means the run has none.
    const Case cases[] = {
        {"page opens", QuickCurl(), up.Address("/"), true},
        {"error status", QuickCurl(), failing.Address("/"), false},
        {"closed port", QuickCurl(), "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", false},
        {"name does not resolve", QuickCurl(), "http://probe.invalid/", false},
        {"no probe address", QuickCurl(), "", false},
        {"no probe in this run", nullptr, up.Address("/"), false},
        {"probe throws", std::make_shared<ThrowingProbe>(), up.Address("/"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CleanStatics statics;
        auto options = testsupport::HeadlessOptions();
        options.outside.http = c.probe;
        platform::Engine engine(options);
        CONSTANT::PROBE_URL = c.address;
        platform::LogCapture log;
        // Starts as the wrong answer, so if HasInternet throws and assigns nothing, the next check
        // fails as well.
        bool online = !c.online;
        EXPECT_NO_THROW(online = CNetwork::HasInternet());
        EXPECT_EQ(online, c.online);
        // Whatever went wrong is said in one plain line.
        EXPECT_EQ(log.Entries().size(), c.online ? 0u : 1u);
    }
    EXPECT_EQ(up.Requests(), 1);  // only the one case that reached it with a probe
}

// The probe belongs to an engine, so with none running the answer is no even though an address is
// set.
TEST(CNetworkTest, WithoutARunningEngineTheAnswerIsNo) {
    testsupport::CleanStatics statics;
    CONSTANT::PROBE_URL = "http://127.0.0.1:1/";
    platform::LogCapture log;
    EXPECT_FALSE(CNetwork::HasInternet());
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
