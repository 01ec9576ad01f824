/*
 * Runs CurlHttpProbe against real sockets on the loopback address and against addresses that
 * cannot work. LocalHttpServer plays the other side: it answers with a chosen status, or stays
 * silent for status 0, and counts the requests it has read. The probe's answer is compared with
 * that status, and the count shows that the request really arrived.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/services/CurlHttpProbe.h"
#include "platform/services/LocalHttpServer.h"

namespace {

using platform::CurlHttpProbe;
using testsupport::LocalHttpServer;

// Short time-outs, so a server that never answers costs little.
constexpr CurlHttpProbe::Timeouts kQuick{std::chrono::milliseconds(400), std::chrono::milliseconds(800)};

TEST(CurlHttpProbeTest, OpensOnlyWhenTheServerAnswersWithSuccess) {
    struct Case {
        int status;
        bool opens;
    };
    for (const Case& c : {Case{200, true}, Case{204, true}, Case{404, false}, Case{500, false}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server(c.status);
        // The port stays 0 when the server could not bind or listen; without this check a false
        // answer would prove nothing.
        ASSERT_NE(server.Port(), 0);
        CurlHttpProbe probe(kQuick);
        platform::LogCapture log;
        EXPECT_EQ(probe.Open(server.Address("/probe")), c.opens);
        // Exactly one request: the probe does not retry, not even after a 503.
        EXPECT_EQ(server.Requests(), 1);
        // A failure says why, in one line.
        EXPECT_EQ(log.Entries().size(), c.opens ? 0u : 1u);
    }
}

TEST(CurlHttpProbeTest, AnswersFalseWhenNothingCanBeReached) {
    struct Case {
        const char* name;
        std::string address;
    };
    const Case cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/"},
        {"name that does not resolve", "http://no-such-host.invalid/"},
        {"the reserved name in capitals, fully qualified", "http://PROBE.INVALID.:8080/x"},
        {"not a web address", "file:///etc/hostname"},
        {"not an address at all", "::"},
        {"empty", ""},
    };
    CurlHttpProbe probe(kQuick);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(probe.Open(c.address));
    }
}

TEST(CurlHttpProbeTest, AServerThatNeverAnswersIsGivenUpOnAtTheTimeOut) {
    LocalHttpServer server(0);
    ASSERT_NE(server.Port(), 0);
    CurlHttpProbe probe(kQuick);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(probe.Open(server.Address()));
    const auto took = std::chrono::steady_clock::now() - started;
    // The server counts the request before it goes silent, so the false answer came from waiting
    // and not from a failed connection.
    EXPECT_EQ(server.Requests(), 1);
    // The total time-out bounds the wait; the margin covers a loaded machine (sanitizers included).
    EXPECT_GE(took, kQuick.total - std::chrono::milliseconds(50));
    // With the check above, the wait may end from 50 ms before the total time-out to 3 s after it.
    EXPECT_LT(took, kQuick.total + std::chrono::seconds(3));
}

}  // namespace
