#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/EngineFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"

using platform::Engine;
using platform::EndOfFrame;
using platform::GameObject;
using platform::NextFrame;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Wait;
using testsupport::HeadlessOptions;
using Journal = std::vector<std::string>;

namespace {

// A host whose sequences note the frame of every step.
class Host : public platform::Component {
public:
    Journal* journal = nullptr;

    void Note(const std::string& what) {
        journal->push_back(what + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
    }
    Sequence Waits(std::string name, float seconds) {
        Note(name + " begin");
        co_await Wait(seconds);
        Note(name + " end");
    }
    Sequence Frames(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            Note(name);
            co_await NextFrame();
        }
        Note(name + " done");
    }
    Sequence Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
};

class SequenceTest : public ::testing::Test {
protected:
    Host& MakeHost(const std::string& name = "host") {
        Host& h = engine.GetScene().CreateObject(name).AddComponent<Host>();
        h.journal = &journal;
        return h;
    }
    Journal journal;  // outlives the engine, whose teardown still reports hooks
    Engine engine{HeadlessOptions()};
};

TEST_F(SequenceTest, BuildingRunsNothingAndStartingRunsTheFirstStepAtOnce) {
    Host& h = MakeHost();
    Sequence built = h.Waits("a", 0.5f);
    EXPECT_TRUE(journal.empty());
    SequenceHandle handle = h.StartSequence(std::move(built));
    EXPECT_EQ(journal, (Journal{"a begin@0"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(SequenceTest, WaitResumesOnTheFrameItsSecondsAreReached) {
    struct Case {
        double fps;
        float seconds;
        uint64_t frame;  // resumption frame when started before frame 1
    };
    for (const Case c : {Case{60, 0.5f, 30}, Case{50, 0.5f, 25}, Case{60, 0.2f, 12}, Case{30, 0.5f, 15},
                         Case{60, 0.0f, 1}, Case{60, 2.0f, 120}, Case{45, 0.1f, 5}}) {
        Engine e{HeadlessOptions(c.fps)};
        Journal j;
        Host& h = e.GetScene().CreateObject("h").AddComponent<Host>();
        h.journal = &j;
        h.StartSequence(h.Waits("w", c.seconds));
        e.RunFrames(static_cast<int>(c.frame) - 1);
        EXPECT_EQ(j.size(), 1u) << c.fps << " fps, " << c.seconds << " s";
        e.RunFrame();
        EXPECT_EQ(j.back(), "w end@" + std::to_string(c.frame)) << c.fps << " fps, " << c.seconds << " s";
    }
}

TEST_F(SequenceTest, WaitStartedDuringAFrameCountsFromThatFrame) {
    struct Starter : platform::Component {
        Host* host = nullptr;
        void OnUpdate() override {
            if (GetEngine().GetTime().FrameCount() == 10) host->StartSequence(host->Waits("w", 0.5f));
        }
    };
    Host& h = MakeHost();
    h.Object().AddComponent<Starter>().host = &h;
    engine.RunFrames(40);
    EXPECT_EQ(journal, (Journal{"w begin@10", "w end@40"}));
}

TEST_F(SequenceTest, SequencesDueInOneFrameResumeInStartOrder) {
    Host& h1 = MakeHost("h1");
    Host& h2 = MakeHost("h2");
    // Started in the order b, a, c: waits of different lengths all due on frame 30.
    h2.StartSequence(h2.Waits("b", 0.5f));
    engine.RunFrames(6);
    h1.StartSequence(h1.Waits("a", 0.4f));
    h2.StartSequence(h2.Frames("c", 0));
    engine.RunFrames(24);
    EXPECT_EQ(journal, (Journal{"b begin@0", "a begin@6", "c done@6", "b end@30", "a end@30"}));
}

TEST_F(SequenceTest, NextFrameAndEndOfFrame) {
    struct Probe : platform::Component {
        Journal* journal = nullptr;
        void OnUpdate() override { journal->push_back("update@" + std::to_string(GetEngine().GetTime().FrameCount())); }
    };
    Host& h = MakeHost();
    h.Object().AddComponent<Probe>().journal = &journal;
    auto endOfFrame = [](Host& host) -> Sequence {
        host.Note("eof begin");
        co_await EndOfFrame();
        host.Note("eof end");
        co_await EndOfFrame();
        host.Note("eof again");
    };
    h.StartSequence(h.Frames("f", 2));
    engine.RunFrame();
    h.StartSequence(endOfFrame(h));
    engine.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"f@0", "update@1", "f@1", "eof begin@1", "update@2", "f done@2", "eof end@2",
                                "update@3", "eof again@3"}));
}

TEST_F(SequenceTest, DeactivatingOrRemovingTheHostStopsItsSequencesForGood) {
    Host& h = MakeHost();
    int counter = 0;
    SequenceHandle handle = h.StartSequence(h.Forever(&counter));
    engine.RunFrames(3);
    EXPECT_EQ(counter, 4);
    h.Object().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    h.Object().SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(counter, 4);  // not resumed after reactivation

    // A disabled component keeps its sequences; its removed object does not.
    handle = h.StartSequence(h.Forever(&counter));
    h.SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(counter, 6);
    engine.GetScene().Destroy(h.Object());
    engine.RunFrame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, ExplicitStopIncludingFromInsideItsOwnStep) {
    Host& h = MakeHost();
    int counter = 0;
    SequenceHandle a = h.StartSequence(h.Forever(&counter));
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    engine.RunFrames(2);
    EXPECT_EQ(counter, 1);

    auto selfStopping = [](Host&, SequenceHandle* self, int* steps) -> Sequence {
        for (;;) {
            ++*steps;
            if (*steps == 3) self->Stop();
            co_await NextFrame();
        }
    };
    SequenceHandle b;
    int steps = 0;
    b = h.StartSequence(selfStopping(h, &b, &steps));
    engine.RunFrames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(SequenceTest, HostDeactivatedByItsOwnSequence) {
    Host& h = MakeHost();
    auto body = [](Host& host) -> Sequence {
        host.Note("one");
        co_await NextFrame();
        host.Object().SetActive(false);
        host.Note("rest of the step");
        co_await NextFrame();
        host.Note("never");
    };
    SequenceHandle s = h.StartSequence(body(h));
    engine.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"one@0", "rest of the step@1"}));
    EXPECT_FALSE(s.IsRunning());
}

TEST_F(SequenceTest, WaitingForAnotherSequenceResumesInTheSamePass) {
    Host& h = MakeHost();
    SequenceHandle inner = h.StartSequence(h.Waits("inner", 0.5f));
    auto outer = [](Host& host, SequenceHandle other) -> Sequence {
        host.Note("outer waits");
        co_await other;
        host.Note("outer goes on");
    };
    h.StartSequence(outer(h, inner));
    engine.RunFrames(30);
    EXPECT_EQ(journal, (Journal{"inner begin@0", "outer waits@0", "inner end@30", "outer goes on@30"}));

    // Waiting for one that has already ended goes straight on.
    journal.clear();
    h.StartSequence(outer(h, inner));
    EXPECT_EQ(journal, (Journal{"outer waits@30", "outer goes on@30"}));
}

TEST_F(SequenceTest, WaitingForAStoppedSequenceGoesOnNextFrame) {
    Host& h = MakeHost();
    SequenceHandle inner = h.StartSequence(h.Waits("inner", 5.0f));
    auto outer = [](Host& host, SequenceHandle other) -> Sequence {
        co_await other;
        host.Note("outer goes on");
    };
    h.StartSequence(outer(h, inner));
    engine.RunFrames(2);
    inner.Stop();
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"inner begin@0", "outer goes on@3"}));
}

TEST_F(SequenceTest, AwaitingAnUnstartedSequenceRunsItOnTheSameHost) {
    Host& h = MakeHost();
    auto outer = [](Host& host) -> Sequence {
        host.Note("before");
        co_await host.Waits("child", 0.1f);
        host.Note("after");
    };
    SequenceHandle s = h.StartSequence(outer(h));
    engine.RunFrames(6);
    EXPECT_EQ(journal, (Journal{"before@0", "child begin@0", "child end@6", "after@6"}));
    EXPECT_FALSE(s.IsRunning());
}

TEST_F(SequenceTest, StartOnInactiveHostIsRefusedWithALogLine) {
    Host& h = MakeHost("sleeper");
    h.Object().SetActive(false);
    platform::LogCapture log;
    SequenceHandle s = h.StartSequence(h.Waits("w", 0.1f));
    EXPECT_FALSE(s.IsRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("Could not start a timed sequence on \"sleeper\": the object is inactive"));
}

TEST_F(SequenceTest, AnErrorEndsOnlyItsOwnSequence) {
    Host& h = MakeHost();
    auto failing = [](Host& host) -> Sequence {
        co_await NextFrame();
        host.Note("about to fail");
        throw std::runtime_error("broken step");
    };
    platform::LogCapture log;
    int counter = 0;
    SequenceHandle bad = h.StartSequence(failing(h));
    h.StartSequence(h.Forever(&counter));
    engine.RunFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(log.Contains("A timed sequence stopped on an error: broken step"));
}

}  // namespace
