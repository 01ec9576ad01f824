/*
 * Checks coroutine sequences that run on a host component: when each step runs, in what order, and
 * what stops them. Steps write "name@frame" into a journal, so a single comparison covers both
 * order and timing. StartSequence runs the first step at once, and later steps are resumed by the
 * engine's frames as their waits fall due. The later tests cover sequences that await other
 * sequences, where stopping the awaiting one also stops what it waits for, and stopping the
 * awaited one lets its awaiters go on.
 */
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
using platform::Ref;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Wait;
using testsupport::HeadlessOptions;
using Journal = std::vector<std::string>;

namespace {

// A host whose sequences note the frame of every step.
class Host : public platform::Component {
public:
    // Has to be set before the first Note, which uses it unchecked; MakeHost does so for the
    // fixture's hosts.
    Journal* journal = nullptr;

    // The frame count is 0 until the first frame has run, so steps run by StartSequence before
    // that are marked "@0".
    void Note(const std::string& what) {
        journal->push_back(what + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
    }
    // The name is taken by value so that the coroutine holds its own copy, which is still there
    // when it resumes after the wait.
    Sequence Waits(std::string name, float seconds) {
        Note(name + " begin");
        co_await Wait(seconds);
        Note(name + " end");
    }
    // With a count of 0 the loop is skipped and "done" is noted in the first step, without ever
    // suspending.
    Sequence Frames(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            Note(name);
            co_await NextFrame();
        }
        Note(name + " done");
    }
    // Does not end by itself. The counter goes up once on starting and once per frame, and what it
    // points to must outlive the sequence.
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
    // Calling the coroutine only creates it in a suspended state; its body first runs inside
    // StartSequence, which takes it over by move.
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
    // The frame is seconds times rate, rounded up: 45 * 0.1 = 4.5 gives 5. A wait of 0 seconds
    // still suspends and resumes on frame 1, not within the starting step.
    for (const Case c : {Case{60, 0.5f, 30}, Case{50, 0.5f, 25}, Case{60, 0.2f, 12}, Case{30, 0.5f, 15},
                         Case{60, 0.0f, 1}, Case{60, 2.0f, 120}, Case{45, 0.1f, 5}}) {
        Engine e{HeadlessOptions(c.fps)};
        Journal j;
        Host& h = e.GetScene().CreateObject("h").AddComponent<Host>();
        h.journal = &j;
        h.StartSequence(h.Waits("w", c.seconds));
        // Stops one frame short, where only the begin entry may exist. For a wait due on frame 1
        // this runs no frame at all.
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
            // Starting from inside frame 10 makes that frame the origin: 0.5 seconds are 30 frames
            // at 60 per second, so the end falls on frame 40.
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
    // Started on frame 6 and due 0.4 * 60 = 24 frames later, on frame 30 like b. Although its wait
    // is shorter, it resumes after b because it was started later.
    h1.StartSequence(h1.Waits("a", 0.4f));
    h2.StartSequence(h2.Frames("c", 0));
    engine.RunFrames(24);
    EXPECT_EQ(journal, (Journal{"b begin@0", "a begin@6", "c done@6", "b end@30", "a end@30"}));
}

TEST_F(SequenceTest, NextFrameAndEndOfFrame) {
    struct Probe : platform::Component {
        Journal* journal = nullptr;
        // Puts the update of every frame into the same journal, which shows that NextFrame steps
        // resume after the updates.
        void OnUpdate() override { journal->push_back("update@" + std::to_string(GetEngine().GetTime().FrameCount())); }
    };
    Host& h = MakeHost();
    h.Object().AddComponent<Probe>().journal = &journal;
    // The host comes in as a parameter, not a capture: a lambda coroutine copies its parameters
    // into its own state, but captures stay in the lambda object and are lost with it.
    auto endOfFrame = [](Ref<Host> host) -> Sequence {
        host->Note("eof begin");
        co_await EndOfFrame();
        host->Note("eof end");
        co_await EndOfFrame();
        host->Note("eof again");
    };
    h.StartSequence(h.Frames("f", 2));
    engine.RunFrame();
    // Started between frames 1 and 2, so its first step is marked 1 and its first end of frame is
    // that of frame 2, after "f done@2".
    h.StartSequence(endOfFrame(h.Self<Host>()));
    engine.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"f@0", "update@1", "f@1", "eof begin@1", "update@2", "f done@2", "eof end@2",
                                "update@3", "eof again@3"}));
}

TEST_F(SequenceTest, DeactivatingOrRemovingTheHostStopsItsSequencesForGood) {
    Host& h = MakeHost();
    int counter = 0;
    SequenceHandle handle = h.StartSequence(h.Forever(&counter));
    engine.RunFrames(3);
    // One step on starting plus one for each of the three frames.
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
    // The new sequence adds one step on starting and one in the frame run while the component is
    // disabled: 4 + 1 + 1 = 6.
    EXPECT_EQ(counter, 6);
    // Destroy only takes effect at the end of a frame, so one has to run before the handle is
    // checked.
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
    // Only the step made by StartSequence counts; the two frames after the stop add nothing.
    EXPECT_EQ(counter, 1);

    auto selfStopping = [](SequenceHandle* self, int* steps) -> Sequence {
        for (;;) {
            ++*steps;
            // The stop is left to the third step because the first runs inside StartSequence,
            // before b has been assigned. Stopping does not cut the step short: it runs on to its
            // co_await and is not resumed from there.
            if (*steps == 3) self->Stop();
            co_await NextFrame();
        }
    };
    SequenceHandle b;
    int steps = 0;
    b = h.StartSequence(selfStopping(&b, &steps));
    engine.RunFrames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(SequenceTest, HostDeactivatedByItsOwnSequence) {
    Host& h = MakeHost();
    auto body = [](Ref<Host> host) -> Sequence {
        host->Note("one");
        co_await NextFrame();
        // Deactivating the host stops this very sequence while it is executing. The current step
        // still runs to its next co_await, so its state must last until then, and "never" is not
        // reached.
        host->Object().SetActive(false);
        host->Note("rest of the step");
        co_await NextFrame();
        host->Note("never");
    };
    SequenceHandle s = h.StartSequence(body(h.Self<Host>()));
    engine.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"one@0", "rest of the step@1"}));
    EXPECT_FALSE(s.IsRunning());
}

TEST_F(SequenceTest, WaitingForAnotherSequenceResumesInTheSamePass) {
    Host& h = MakeHost();
    // Started before the sequence that awaits it. When it ends on frame 30 its awaiter goes on in
    // that same frame instead of one frame later.
    SequenceHandle inner = h.StartSequence(h.Waits("inner", 0.5f));
    auto outer = [](Ref<Host> host, SequenceHandle other) -> Sequence {
        host->Note("outer waits");
        co_await other;
        host->Note("outer goes on");
    };
    h.StartSequence(outer(h.Self<Host>(), inner));
    engine.RunFrames(30);
    EXPECT_EQ(journal, (Journal{"inner begin@0", "outer waits@0", "inner end@30", "outer goes on@30"}));

    // Waiting for one that has already ended goes straight on.
    journal.clear();
    h.StartSequence(outer(h.Self<Host>(), inner));
    EXPECT_EQ(journal, (Journal{"outer waits@30", "outer goes on@30"}));
}

TEST_F(SequenceTest, WaitingForAStoppedSequenceGoesOnNextFrame) {
    Host& h = MakeHost();
    SequenceHandle inner = h.StartSequence(h.Waits("inner", 5.0f));
    auto outer = [](Ref<Host> host, SequenceHandle other) -> Sequence {
        co_await other;
        host->Note("outer goes on");
    };
    h.StartSequence(outer(h.Self<Host>(), inner));
    engine.RunFrames(2);
    // Stopped from outside, between frames 2 and 3. The awaiter is not resumed inside Stop but in
    // the next frame, hence "@3".
    inner.Stop();
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"inner begin@0", "outer goes on@3"}));
}

TEST_F(SequenceTest, AwaitingAnUnstartedSequenceRunsItOnTheSameHost) {
    Host& h = MakeHost();
    auto outer = [](Ref<Host> host) -> Sequence {
        host->Note("before");
        // The child has not been started; awaiting it runs its first step right away, within the
        // parent's step on frame 0. Its wait of 0.1 seconds is 6 frames, and the parent goes on in
        // the frame it ends.
        co_await host->Waits("child", 0.1f);
        host->Note("after");
    };
    SequenceHandle s = h.StartSequence(outer(h.Self<Host>()));
    engine.RunFrames(6);
    EXPECT_EQ(journal, (Journal{"before@0", "child begin@0", "child end@6", "after@6"}));
    EXPECT_FALSE(s.IsRunning());
}

// Parameters a sequence may take: values and handles; the only reference is its own object.
struct NotAComponent {
    int value = 0;
};
// A member coroutine such as Host::Waits counts its own object as a leading Host& parameter, so
// this list is the one that Waits has.
static_assert(platform::kSequenceParametersAllowed<Host&, std::string, float>);
static_assert(platform::kSequenceParametersAllowed<const Host&, Ref<Host>, SequenceHandle, int*>);
static_assert(platform::kSequenceParametersAllowed<Ref<Host>, platform::Component*>);
// References after the first place are refused, even const ones or ones to a host: the coroutine
// would keep just the reference, and what it names may be gone after a suspension.
static_assert(!platform::kSequenceParametersAllowed<Host&, const std::string&>);
static_assert(!platform::kSequenceParametersAllowed<Ref<Host>, Host&>);
static_assert(!platform::kSequenceParametersAllowed<const std::string&>);
static_assert(!platform::kSequenceParametersAllowed<int&>);
static_assert(!platform::kSequenceParametersAllowed<NotAComponent&>);
// A reference to a temporary is refused even in first place.
static_assert(!platform::kSequenceParametersAllowed<Host&&>);

// A parent that awaits a child, both noting each step; the child runs for ever unless stopped.
struct Family {
    static Sequence Child(Ref<Host> host, std::string name) {
        for (;;) {
            host->Note(name);
            co_await NextFrame();
        }
    }
    // Takes the child by value because a Sequence is moved along: the caller gives it up here, and
    // the parent hands it on to co_await, which starts it.
    static Sequence Parent(Ref<Host> host, Sequence child) {
        host->Note("parent waits");
        co_await std::move(child);
        host->Note("parent goes on");
    }
    // Awaits through a handle, so several of these can wait for the same running sequence. Its
    // only entry shows that it was released, not stopped.
    static Sequence Awaiting(Ref<Host> host, std::string name, SequenceHandle other) {
        co_await other;
        host->Note(name + " goes on");
    }
};

TEST_F(SequenceTest, StoppingASequenceStopsWhatItAwaits) {
    // How the parent is stopped: by its handle, by its host going inactive, by its host's removal.
    enum class How { Handle, Deactivate, Remove };
    for (const How how : {How::Handle, How::Deactivate, How::Remove}) {
        journal.clear();
        // The engine is shared by all three rounds and its frame count keeps rising, so expected
        // frames are counted from the start of each round.
        const uint64_t f0 = engine.GetTime().FrameCount();
        auto at = [f0](const std::string& what, uint64_t frame) { return what + "@" + std::to_string(f0 + frame); };
        Host& h = MakeHost("parent host");
        Host& other = MakeHost("child host");
        const Ref<Host> hostLeft = h.Self<Host>();  // empty once removed
        // One child run through co_await on the parent's host, and a grandchild started on another
        // host and then awaited by the child: the whole tree belongs to the parent.
        SequenceHandle grandchild = other.StartSequence(Family::Child(other.Self<Host>(), "grandchild"));
        auto child = [](Ref<Host> host, SequenceHandle below) -> Sequence {
            host->Note("child");
            co_await below;
            host->Note("child goes on");
        };
        // The inner call only builds the child; it first runs when the parent awaits it, which is
        // why "parent waits" comes before "child".
        SequenceHandle parent = h.StartSequence(Family::Parent(h.Self<Host>(), child(h.Self<Host>(), grandchild)));
        engine.RunFrames(2);
        // Parent, child and grandchild: a sequence that is waiting for another one still counts as
        // running.
        EXPECT_EQ(engine.Sequences().RunningCount(), 3u);
        switch (how) {
            case How::Handle: parent.Stop(); break;
            case How::Deactivate: h.Object().SetActive(false); break;
            // After this the reference h must not be used, so the cleanup below goes through
            // hostLeft.
            case How::Remove: engine.GetScene().DestroyImmediate(h.Object()); break;
        }
        EXPECT_FALSE(parent.IsRunning());
        // The grandchild stops although its own host is still active, because the child that
        // awaited it has stopped.
        EXPECT_FALSE(grandchild.IsRunning());
        EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
        // Three more frames show that nothing is left to step; the expected journal ends with
        // frame 2.
        engine.RunFrames(3);
        EXPECT_EQ(journal, (Journal{at("grandchild", 0), at("parent waits", 0), at("child", 0), at("grandchild", 1),
                                    at("grandchild", 2)}))
            << static_cast<int>(how);
        // Both hosts are removed so that the next round starts with none left over. In the Remove
        // round hostLeft is already empty.
        if (hostLeft) engine.GetScene().DestroyImmediate(hostLeft->Object());
        engine.GetScene().DestroyImmediate(other.Object());
        engine.RunFrame();
    }
}

TEST_F(SequenceTest, AnAwaitedSequenceStopsWhenItsLastRunningAwaiterStops) {
    Host& h = MakeHost();
    SequenceHandle shared = h.StartSequence(Family::Child(h.Self<Host>(), "shared"));
    SequenceHandle first = h.StartSequence(Family::Awaiting(h.Self<Host>(), "first", shared));
    SequenceHandle second = h.StartSequence(Family::Awaiting(h.Self<Host>(), "second", shared));
    engine.RunFrame();
    // One awaiter less is not enough to stop the shared sequence, which takes another step in the
    // following frame.
    first.Stop();
    EXPECT_TRUE(shared.IsRunning());  // the second one still waits for it
    engine.RunFrame();
    second.Stop();
    EXPECT_FALSE(shared.IsRunning());
    engine.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"shared@0", "shared@1", "shared@2"}));

    // Stopping the awaited one itself releases its awaiters in the next pass, as before.
    journal.clear();
    SequenceHandle target = h.StartSequence(Family::Child(h.Self<Host>(), "target"));
    h.StartSequence(Family::Awaiting(h.Self<Host>(), "waiter", target));
    // Here the stop comes from the awaited side, so the awaiter is released and not stopped. Four
    // frames have run by now, hence "target@4" and the release on frame 5.
    target.Stop();
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"target@4", "waiter goes on@5"}));
}

TEST_F(SequenceTest, StoppingTheParentFromInsideTheChildsStep) {
    Host& h = MakeHost();
    SequenceHandle parent;
    int childSteps = 0;
    auto child = [](SequenceHandle* parent, int* steps) -> Sequence {
        for (;;) {
            ++*steps;
            // The second step runs in a frame, after StartSequence has returned and parent has
            // been assigned; during the first step the handle is still empty.
            if (*steps == 2) parent->Stop();
            co_await NextFrame();
        }
    };
    parent = h.StartSequence(Family::Parent(h.Self<Host>(), child(&parent, &childSteps)));
    engine.RunFrames(4);
    // The stop reaches down from the parent to the child that asked for it: the child finishes its
    // second step and is not resumed.
    EXPECT_EQ(childSteps, 2);
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);

    // Stopped by the child's very first step, which runs inside the parent's own step.
    auto stopsItsHost = [](Ref<Host> host, int* steps) -> Sequence {
        for (;;) {
            ++*steps;
            // Runs while StartSequence is still on the stack, before the caller has a handle, so
            // the handle it then returns must already report the sequence as stopped.
            host->StopAllSequences();
            co_await NextFrame();
        }
    };
    childSteps = 0;
    parent = h.StartSequence(Family::Parent(h.Self<Host>(), stopsItsHost(h.Self<Host>(), &childSteps)));
    EXPECT_FALSE(parent.IsRunning());
    engine.RunFrames(2);
    EXPECT_EQ(childSteps, 1);
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
    // The second parent started after four frames. "parent goes on" is missing in both cases
    // because a stopped parent is not released when its child ends.
    EXPECT_EQ(journal, (Journal{"parent waits@0", "parent waits@4"}));
}

TEST_F(SequenceTest, NestedChildrenEndingResumeEveryParentInTheSamePass) {
    Host& h = MakeHost();
    auto level = [](Ref<Host> host, int depth) -> Sequence {
        auto innermost = [](Ref<Host> host) -> Sequence {
            co_await Wait(0.1f);
            host->Note("innermost ends");
        };
        auto middle = [](Ref<Host> host, Sequence inner) -> Sequence {
            co_await std::move(inner);
            host->Note("middle ends");
        };
        Sequence below = innermost(host);
        // Wraps the sequence built so far in one more parent per round. Depth 2 gives innermost,
        // two middles and the top, four in all. Moving below into the argument empties it before
        // the result is assigned back.
        for (int i = 0; i < depth; ++i) below = middle(host, std::move(below));
        co_await std::move(below);
        host->Note("top ends");
    };
    h.StartSequence(level(h.Self<Host>(), 2));
    // The wait of 0.1 seconds is 6 frames. All four endings must fall on frame 6, from the inside
    // out, instead of taking one frame per level.
    engine.RunFrames(6);
    EXPECT_EQ(journal, (Journal{"innermost ends@6", "middle ends@6", "middle ends@6", "top ends@6"}));
}

TEST_F(SequenceTest, StoppingOneHostKeepsTheOthersInStartOrder) {
    Host& a = MakeHost("a");
    Host& b = MakeHost("b");
    Host& c = MakeHost("c");
    // Interleaved starts, all due on frame 30.
    a.StartSequence(a.Waits("a1", 0.5f));
    b.StartSequence(b.Waits("b1", 0.5f));
    c.StartSequence(c.Waits("c1", 0.5f));
    b.StartSequence(b.Waits("b2", 0.5f));
    a.StartSequence(a.Waits("a2", 0.5f));
    c.StartSequence(c.Waits("c2", 0.5f));
    // Drops the six begin entries, leaving only what happens from the stop onwards.
    journal.clear();
    // Takes b1 and b2 out of the middle of the start order; a1, c1, a2 and c2 must keep their
    // places.
    b.StopAllSequences();
    EXPECT_EQ(engine.Sequences().RunningCount(), 4u);
    b.StartSequence(b.Waits("b3", 0.5f));  // started last, resumes last
    engine.RunFrames(30);
    EXPECT_EQ(journal, (Journal{"b3 begin@0", "a1 end@30", "c1 end@30", "a2 end@30", "c2 end@30", "b3 end@30"}));
}

TEST_F(SequenceTest, StartOnInactiveHostIsRefusedWithALogLine) {
    Host& h = MakeHost("sleeper");
    h.Object().SetActive(false);
    // The capture has to exist before StartSequence is called, since the refusal is logged inside
    // that call.
    platform::LogCapture log;
    SequenceHandle s = h.StartSequence(h.Waits("w", 0.1f));
    EXPECT_FALSE(s.IsRunning());
    // The refused sequence has not run even its first step, or "w begin@0" would be here.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("Could not start a timed sequence on \"sleeper\": the object is inactive"));
}

TEST_F(SequenceTest, AnErrorEndsOnlyItsOwnSequence) {
    Host& h = MakeHost();
    auto failing = [](Ref<Host> host) -> Sequence {
        // Suspending first moves the error out of StartSequence and into a frame, where other
        // sequences are being resumed as well.
        co_await NextFrame();
        host->Note("about to fail");
        throw std::runtime_error("broken step");
    };
    platform::LogCapture log;
    int counter = 0;
    SequenceHandle bad = h.StartSequence(failing(h.Self<Host>()));
    // Started after the failing one, so its turn comes after the error in that frame. The count of
    // 1 + 3 = 4 shows that it missed no step.
    h.StartSequence(h.Forever(&counter));
    engine.RunFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(log.Contains("A timed sequence stopped on an error: broken step"));
}

}  // namespace
