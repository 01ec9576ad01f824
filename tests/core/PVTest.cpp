/*
 * Times a shared wait by counting frames. Two components on different objects start awaiting the
 * same wait between the same two frames, one of them twice in a row, so the checks also show that
 * one user's wait leaves the other's alone and that the wait can be used again.
 */
#include <gtest/gtest.h>

#include "core/PV.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"

namespace {

// Counts the frames it sees and notes the frame in which the shared 4 s wait ended.
class FourSeconds : public platform::Component {
public:
    uint64_t endedInFrame = 0;
    int rounds = 0;
    platform::Sequence Run(int times) {
        for (int i = 0; i < times; ++i) {
            co_await game::PV::wait_4s;
            ++rounds;
        }
        endedInFrame = GetEngine().GetTime().FrameCount();
    }
};

TEST(PVTest, SharedFourSecondWaitEndsAfterExactlyFourSecondsEachTimeItIsUsed) {
    platform::Engine engine{testsupport::HeadlessOptions()};
    auto& host = engine.GetScene().CreateObject("Host").AddComponent<FourSeconds>();
    auto& other = engine.GetScene().CreateObject("Other").AddComponent<FourSeconds>();
    engine.RunFrame();
    host.StartSequence(host.Run(2));
    other.StartSequence(other.Run(1));
    engine.RunFrames(239);
    EXPECT_EQ(host.rounds, 0);
    EXPECT_EQ(other.rounds, 0);
    engine.RunFrame();  // 240 frames of 1/60 s after the start
    EXPECT_EQ(host.rounds, 1);
    // One frame ran before the start, so the first wait ends in frame 1 + 240 = 241 and the second
    // in 241 + 240 = 481.
    EXPECT_EQ(other.endedInFrame, 241u);
    engine.RunFrames(239);
    EXPECT_EQ(host.rounds, 1);
    engine.RunFrame();
    EXPECT_EQ(host.rounds, 2);
    EXPECT_EQ(host.endedInFrame, 481u);
}

}  // namespace
