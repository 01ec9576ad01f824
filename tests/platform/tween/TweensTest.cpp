/*
 * Runs tweens and tween sequences through whole engine frames and checks on which frame values,
 * callbacks and playing states change. A test starts a tween on a scene object or on a getter and
 * setter pair, steps the engine, then reads back the object and the handle. At 60 frames per
 * second 0.1 s is six frames, which is where counts such as 6, 12 and 18 come from. Copies of a
 * handle share one state, so a tween can be watched or killed from any copy. In a sequence the
 * steps take turns, and its own callback follows that of the last step.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenChain.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

namespace platform {
namespace {

// The default curve, written out again so that expected values do not come from the code under
// test; halfway, at 0.5, it gives 0.75.
float OutQuad(float p) { return 1.0f - (1.0f - p) * (1.0f - p); }

// A headless engine at 60 frames per second; RunFrame advances the tweens in step 5.
class TweensTest : public ::testing::Test {
protected:
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent);
    }
    uint64_t Frame() const { return engine.GetTime().FrameCount(); }

    // Must be declared before tweens, which is bound to a part of it: members are initialised in
    // the order of declaration.
    Engine engine{Engine::Options{}};
    Tweens& tweens = engine.GetTweens();
};

// A 0 -> 0.15 pop over 0.2 s ends on exactly the frame that completes 0.2 s of summed frame
// deltas, even where single-precision deltas sum to a hair under 0.2 (50 fps).
struct PopCase {
    double fps;
    // The frame, counted from 1, on which the tween must end: 0.2 s times the rate, so 10 at 50
    // fps.
    int frames;
};

void PrintTo(const PopCase& c, std::ostream* os) { *os << c.fps << " fps"; }

class ScalePopTest : public ::testing::TestWithParam<PopCase> {};

TEST_P(ScalePopTest, EndsOnItsFrameWithTheExactValueAndOneCallback) {
    const PopCase c = GetParam();
    Engine::Options options;
    // Seconds per frame, for example 0.02 at 50 fps. The test builds its own engine because the
    // step is passed in at construction.
    options.frameStep = 1.0 / c.fps;
    Engine engine{options};
    GameObject& obj = engine.GetScene().CreateObject("pop");
    obj.SetLocalScale(glm::vec3(0.0f));
    int calls = 0;
    TweenHandle pop = engine.GetTweens().ScaleTo(obj.Self(), 0.15f, 0.2f).OnComplete([&] { ++calls; });

    // Stops one frame short so that the last frame can be checked for the exact end value. With 12
    // frames, frame 6 is at progress 0.5 and the scale is 0.15 * 0.75 = 0.1125.
    for (int frame = 1; frame < c.frames; ++frame) {
        engine.RunFrame();
        SCOPED_TRACE(frame);
        EXPECT_NEAR(obj.LocalScale().x, 0.15f * OutQuad(static_cast<float>(frame) / c.frames), 1e-6f);
        EXPECT_EQ(obj.LocalScale().x, obj.LocalScale().z);
        EXPECT_TRUE(pop.IsPlaying());
    }
    EXPECT_EQ(calls, 0);

    engine.RunFrame();
    EXPECT_EQ(obj.LocalScale(), glm::vec3(0.15f));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pop.IsPlaying());

    // Frames past the end must not repeat the callback or move the value, and the finished tween
    // must no longer be counted.
    engine.RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj.LocalScale(), glm::vec3(0.15f));
    EXPECT_EQ(engine.GetTweens().PlayingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ScalePopTest,
                         ::testing::Values(PopCase{60.0, 12}, PopCase{50.0, 10}, PopCase{30.0, 6}));

// Runs `make` in its first update, and records the scale it sees in every update.
class OnFirstUpdate : public Component {
public:
    void OnUpdate() override {
        seen.push_back(Object().LocalScale().x);
        // The exchange empties make before the call, so later updates find nothing to run and only
        // record the scale.
        if (make) std::exchange(make, nullptr)(*this);
    }
    std::function<void(OnFirstUpdate&)> make;
    TweenHandle tween;
    TweenSequence sequence;
    std::vector<float> seen;
};

// Made during an update, a tween (or a sequence of one) shows its start value for the rest of
// that frame and the next update, and ends on the sixth frame after for 0.1 s.
TEST_F(TweensTest, TweensMadeInAnUpdateFirstMoveInTheNextFrame) {
    for (bool inSequence : {true, false}) {
        SCOPED_TRACE(inSequence);
        GameObject& obj = Make("pop");
        auto& pop = obj.AddComponent<OnFirstUpdate>();
        pop.make = [inSequence](OnFirstUpdate& c) {
            Tweens& t = c.GetEngine().GetTweens();
            if (inSequence)
                c.sequence = t.Sequence().Append(t.ScaleTo(c.Object().Self(), 2.0f, 0.1f));
            else
                c.tween = t.ScaleTo(c.Object().Self(), 2.0f, 0.1f);
        };
        auto playing = [&] { return inSequence ? pop.sequence.IsPlaying() : pop.tween.IsPlaying(); };

        engine.RunFrame();
        ASSERT_TRUE(playing());
        EXPECT_EQ(obj.LocalScale().x, 1.0f);
        // The frame before only made the tween. These five bring it to 5/6 of its time, and the
        // next one ends it.
        engine.RunFrames(5);
        EXPECT_TRUE(playing());
        engine.RunFrame();
        EXPECT_FALSE(playing());
        EXPECT_EQ(obj.LocalScale().x, 2.0f);
        ASSERT_GE(pop.seen.size(), 2u);
        // The first entry was recorded before the tween existed. The second comes from the
        // following update, which runs before that frame's tween step and so still sees the start
        // value.
        EXPECT_EQ(pop.seen[1], 1.0f);
    }
}

TEST_F(TweensTest, PerAxisScaleMovesEveryAxisIncludingOneGoingToZero) {
    GameObject& obj = Make("squash");
    TweenHandle squash = tweens.ScaleTo(obj.Self(), glm::vec3(2.0f, 0.5f, 0.0f), 0.2f).SetEase(Ease::Linear);

    // Six of twelve frames is a linear progress of 0.5. From a scale of 1 that gives 1.5 on the
    // way to 2, 0.75 on the way to 0.5, and 0.5 on the way to 0.
    engine.RunFrames(6);
    EXPECT_NEAR(obj.LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(obj.LocalScale().y, 0.75f, 1e-5f);
    EXPECT_NEAR(obj.LocalScale().z, 0.5f, 1e-5f);

    engine.RunFrames(6);
    EXPECT_EQ(obj.LocalScale(), glm::vec3(2.0f, 0.5f, 0.0f));
    EXPECT_FALSE(squash.IsPlaying());
}

TEST_F(TweensTest, WorldAndLocalPositionsLandWhereAsked) {
    GameObject& parent = Make("parent");
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject& child = Make("child", &parent);

    tweens.MoveTo(child.Self(), {12.0f, 3.0f, 0.0f}, 0.1f);
    engine.RunFrames(6);
    EXPECT_NEAR(child.Position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(child.Position().y, 3.0f, 1e-5f);
    // The target was a world position and the parent sits at x = 10, so the local x is 12 - 10 =
    // 2.
    EXPECT_NEAR(child.LocalPosition().x, 2.0f, 1e-5f);

    // Here the target is local, so the end is compared exactly, and the world x becomes 10 + 1 =
    // 11.
    tweens.MoveLocalTo(child.Self(), {1.0f, 1.0f, 1.0f}, 0.1f);
    engine.RunFrames(6);
    EXPECT_EQ(child.LocalPosition(), glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(child.Position().x, 11.0f, 1e-5f);
}

TEST_F(TweensTest, SingleAxisTweensLeaveTheOtherAxesFree) {
    GameObject& parent = Make("parent");
    parent.SetLocalPosition({0.0f, 100.0f, 0.0f});
    GameObject& obj = Make("card", &parent);
    obj.SetLocalPosition({1.0f, 2.0f, 3.0f});

    // Two axes of one object at once: each must keep the other's progress.
    tweens.MoveLocalXTo(obj.Self(), -4.0f, 0.1f);
    tweens.MoveLocalZTo(obj.Self(), 8.0f, 0.2f);
    tweens.MoveYTo(obj.Self(), 150.0f, 0.1f);  // world y: local 50 under the parent
    // Halfway for the two 0.1 s tweens and a quarter of the way for the 0.2 s one; x and z have
    // both moved, so neither tween has written back the other's old axis.
    engine.RunFrames(3);
    EXPECT_GT(obj.LocalPosition().z, 3.0f);
    EXPECT_LT(obj.LocalPosition().x, 1.0f);

    engine.RunFrames(3);
    EXPECT_EQ(obj.LocalPosition().x, -4.0f);
    EXPECT_NEAR(obj.Position().y, 150.0f, 1e-4f);
    EXPECT_NEAR(obj.LocalPosition().y, 50.0f, 1e-4f);
    // The z tween is at half its time here: 3 + 5 * 0.75 = 6.75. It still has to reach 8 after the
    // other two have ended.
    EXPECT_LT(obj.LocalPosition().z, 8.0f);

    engine.RunFrames(6);
    EXPECT_EQ(obj.LocalPosition().z, 8.0f);
    EXPECT_EQ(obj.LocalPosition().x, -4.0f);
}

TEST_F(TweensTest, FloatTweenReadsItsStartWhenMadeAndWritesThroughTheSetter) {
    float value = 2.0f;
    int calls = 0;
    // The empty first argument ties the tween to no object, so it ends only by finishing or being
    // killed.
    TweenHandle fade =
        tweens.FloatTo({}, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++calls; });
    value = 100.0f;  // changed after the tween was made: the start stays 2

    // 0.5 s is 30 frames and the value goes from 2 to 10, so each frame adds 8/30. After 15 frames
    // it is 2 + 4 = 6, and after 29 it is still short of 10.
    engine.RunFrame();
    EXPECT_NEAR(value, 2.0f + 8.0f / 30.0f, 1e-5f);
    engine.RunFrames(14);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    engine.RunFrames(14);
    EXPECT_LT(value, 10.0f);
    EXPECT_EQ(calls, 0);
    engine.RunFrame();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade.IsPlaying());
}

TEST_F(TweensTest, FloatTweenWithoutGetterOrSetterIsRefused) {
    LogCapture log;
    float value = 0.0f;
    TweenHandle noGet = tweens.FloatTo({}, nullptr, [&](float v) { value = v; }, 1.0f, 0.1f);
    TweenHandle noSet = tweens.FloatTo({}, [&] { return value; }, nullptr, 1.0f, 0.1f);
    // A refused call still returns a handle, one that is not playing, so callers can use it
    // without a check of their own.
    EXPECT_FALSE(noGet.IsPlaying());
    EXPECT_FALSE(noSet.IsPlaying());
    EXPECT_EQ(log.Count("Tweens: FloatTo needs both a getter and a setter; no tween made"), 2);
    engine.RunFrames(10);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweensTest, ZeroOrNegativeDurationWritesTheEndAtTheNextFrame) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        GameObject& obj = Make("snap");
        int calls = 0;
        TweenHandle snap = tweens.ScaleTo(obj.Self(), 3.0f, duration).OnComplete([&] { ++calls; });
        // Nothing is written while the tween is being made, even with no time to run. That leaves
        // room to attach the callback before the end value arrives with the next frame.
        EXPECT_EQ(obj.LocalScale().x, 1.0f);
        EXPECT_TRUE(snap.IsPlaying());
        engine.RunFrame();
        EXPECT_EQ(obj.LocalScale(), glm::vec3(3.0f));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(snap.IsPlaying());
    }
}

TEST_F(TweensTest, KillLeavesTheValueWhereItWasAndNeverCallsBack) {
    GameObject& obj = Make("slide");
    int calls = 0;
    TweenHandle slide = tweens.MoveLocalXTo(obj.Self(), 10.0f, 1.0f).OnComplete([&] { ++calls; });
    TweenHandle copy = slide;
    engine.RunFrames(6);
    const float where = obj.LocalPosition().x;
    EXPECT_GT(where, 0.0f);

    copy.Kill();  // through a copy: the state is shared
    EXPECT_FALSE(slide.IsPlaying());
    // The tween would have ended after 60 frames, so 90 would reveal one that was only paused, or
    // a late callback.
    engine.RunFrames(90);
    EXPECT_EQ(obj.LocalPosition().x, where);
    EXPECT_EQ(calls, 0);
    slide.Kill();  // a second kill is harmless
}

TEST_F(TweensTest, ARemovedTargetEndsItsTweenSilently) {
    GameObject& obj = Make("gone");
    int sets = 0;
    // Shared by all three tweens of this test, so it has to stay 0 to the end.
    int calls = 0;
    TweenHandle scale = tweens.ScaleTo(obj.Self(), 5.0f, 0.5f).OnComplete([&] { ++calls; });
    TweenHandle owned =
        tweens.FloatTo(obj.Self(), [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 0.5f).OnComplete([&] {
            ++calls;
        });
    engine.RunFrames(3);
    // The setter runs once per frame, which makes sets a count of the frames that reached the
    // tween.
    EXPECT_EQ(sets, 3);

    engine.GetScene().DestroyImmediate(obj);
    EXPECT_FALSE(scale.IsPlaying());  // at once, before the next Advance notices
    EXPECT_FALSE(owned.IsPlaying());
    engine.RunFrames(60);
    EXPECT_EQ(sets, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.PlayingCount(), 0u);

    // Removed by its own final write: the callback (which may touch the object) is not called.
    GameObject& fragile = Make("fragile");
    // With a duration of 0 the first write is also the final one: v is 1 in the next frame, and
    // the setter destroys the tween's own target in the middle of the pass.
    TweenHandle last = tweens.FloatTo(
        fragile.Self(), [] { return 0.0f; },
        [&](float v) {
            if (v == 1.0f) engine.GetScene().DestroyImmediate(fragile);
        },
        1.0f, 0.0f).OnComplete([&] { ++calls; });
    engine.RunFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(last.IsPlaying());
}

TEST_F(TweensTest, KillTweensOfStopsOnlyThatObjectsTweens) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    TweenHandle a1 = tweens.ScaleTo(a.Self(), 2.0f, 0.1f);
    TweenHandle a2 = tweens.MoveLocalXTo(a.Self(), 2.0f, 0.1f);
    TweenHandle b1 = tweens.ScaleTo(b.Self(), 2.0f, 0.1f);
    TweenSequence seq = tweens.Sequence().Append(tweens.MoveLocalYTo(b.Self(), 1.0f, 0.1f))
                            .Append(tweens.MoveLocalYTo(a.Self(), 1.0f, 0.1f));

    // The count takes in the step still waiting inside the sequence: a1, a2 and that step make 3,
    // while the two tweens on b are left alone.
    EXPECT_EQ(tweens.KillTweensOf(a), 3);
    EXPECT_FALSE(a1.IsPlaying());
    EXPECT_FALSE(a2.IsPlaying());
    engine.RunFrames(12);
    // No frame ran before the kill, so a still has its starting scale and position.
    EXPECT_EQ(a.LocalScale().x, 1.0f);
    EXPECT_EQ(a.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(b.LocalScale().x, 2.0f);
    EXPECT_EQ(b.LocalPosition().y, 1.0f);
    EXPECT_FALSE(seq.IsPlaying());  // it went on without the killed step and finished
}

// Callbacks run in the middle of a pass; what they do to tweens and objects later in the same
// pass must take effect at once and safely.
TEST_F(TweensTest, ACallbackMayKillTweensAndRemoveTargetsLaterInThePass) {
    GameObject& victim = Make("victim");
    GameObject& doomed = Make("doomed");
    TweenHandle killed;
    // Made first, so it is advanced before the other two in each pass. The callback captures
    // killed by reference, because that handle is only filled in below.
    TweenHandle reaper = tweens.FloatTo({}, [] { return 0.0f; }, [](float) {}, 1.0f, 0.1f).OnComplete([&] {
        killed.Kill();
        engine.GetScene().DestroyImmediate(doomed);
    });
    killed = tweens.MoveLocalXTo(victim.Self(), 5.0f, 1.0f);
    int doomedSets = 0;
    TweenHandle doomedTween =
        tweens.FloatTo(doomed.Self(), [] { return 0.0f; }, [&](float) { ++doomedSets; }, 1.0f, 1.0f);

    // One frame short of the reaper's end, to note where the others stand before the pass that
    // stops them.
    engine.RunFrames(5);
    const float victimX = victim.LocalPosition().x;
    EXPECT_GT(victimX, 0.0f);
    EXPECT_EQ(doomedSets, 5);

    engine.RunFrame();  // the reaper completes first in this pass
    EXPECT_FALSE(reaper.IsPlaying());
    EXPECT_FALSE(killed.IsPlaying());
    EXPECT_FALSE(doomedTween.IsPlaying());
    EXPECT_EQ(victim.LocalPosition().x, victimX);  // no write in the pass that killed it
    EXPECT_EQ(doomedSets, 5);

    engine.RunFrames(10);
    EXPECT_EQ(victim.LocalPosition().x, victimX);
    EXPECT_EQ(doomedSets, 5);
}

TEST_F(TweensTest, ATweenMadeByACallbackStartsInTheNextFrame) {
    GameObject& first = Make("first");
    GameObject& next = Make("next");
    int calls = 0;
    TweenHandle follow;
    TweenHandle pop = tweens.ScaleTo(first.Self(), 2.0f, 0.1f);
    // The captured copy makes a cycle: the tween holds the callback, and the callback holds the
    // tween's state. It is broken only if the callback is let go once the tween has completed.
    pop.OnComplete([&, pop] {  // holds its own handle
        ++calls;
        pop.Kill();  // already completed: no effect
        follow = tweens.ScaleTo(next.Self(), 4.0f, 0.1f);
    });
    // A weak pointer watches the state without keeping it alive itself.
    std::weak_ptr<ValueTween> popState = pop.State();

    engine.RunFrames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first.LocalScale().x, 2.0f);
    ASSERT_TRUE(follow.IsPlaying());
    // The follow-up was made inside the sixth pass and must not be advanced by it, so the scale is
    // still at its start.
    EXPECT_EQ(next.LocalScale().x, 1.0f);

    engine.RunFrames(5);
    EXPECT_TRUE(follow.IsPlaying());
    engine.RunFrame();  // the sixth frame that moved it
    EXPECT_EQ(next.LocalScale().x, 4.0f);
    EXPECT_FALSE(follow.IsPlaying());
    EXPECT_EQ(calls, 1);

    // Gives up the test's own handle. If the state lives on after this, the finished callback is
    // still holding it.
    pop = {};
    EXPECT_TRUE(popState.expired());  // the callback's copy of the handle was released
}

TEST_F(TweensTest, KillAllFromACallbackStopsEverything) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    TweenHandle before = tweens.MoveLocalXTo(a.Self(), 5.0f, 1.0f);
    // Stands between the other two in order of making and ends in the first frame, so one tween
    // has already moved when everything is stopped and the other has not had its turn.
    TweenHandle stopper =
        tweens.FloatTo({}, [] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([&] { tweens.KillAll(); });
    TweenHandle after = tweens.MoveLocalXTo(b.Self(), 5.0f, 1.0f);

    engine.RunFrame();
    EXPECT_FALSE(before.IsPlaying());
    EXPECT_FALSE(after.IsPlaying());
    EXPECT_GT(a.LocalPosition().x, 0.0f);  // moved before the callback ran
    EXPECT_EQ(b.LocalPosition().x, 0.0f);  // never moved
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweensTest, PendingCallbacksDoNotKeepTweensAliveAfterTheEngine) {
    std::weak_ptr<ValueTween> tweenState;
    std::weak_ptr<TweenChain> chainState;
    {
        // A local engine, because its destruction at the end of this block is what the test is
        // about; the fixture's engine lives on until the test is over.
        Engine local{Engine::Options{}};
        GameObject& obj = local.GetScene().CreateObject("obj");
        Tweens& t = local.GetTweens();
        TweenHandle slow = t.ScaleTo(obj.Self(), 2.0f, 100.0f);
        // The callback holds its own tween, and at 100 s it never gets to run. Shutting down the
        // engine therefore has to break the cycle, here and for the sequence below.
        slow.OnComplete([slow] {});
        TweenSequence seq = t.Sequence().Append(t.MoveLocalXTo(obj.Self(), 1.0f, 100.0f));
        seq.OnComplete([seq] {});
        tweenState = slow.State();
        chainState = seq.State();
        local.RunFrames(2);
    }
    EXPECT_TRUE(tweenState.expired());
    EXPECT_TRUE(chainState.expired());
}

TEST_F(TweensTest, ThreeStepSequenceHitsEachEndOnItsFrame) {
    GameObject& obj = Make("shake");
    std::vector<std::string> events;
    // Builds a callback that logs its name and the frame it ran in, such as "a@6". The name is
    // captured by copy because the parameter is gone by the time the callback runs.
    auto note = [&](std::string what) {
        return [&, what] { events.push_back(what + "@" + std::to_string(Frame())); };
    };
    TweenSequence seq = tweens.Sequence()
                            .Append(tweens.MoveLocalXTo(obj.Self(), -9.0f, 0.1f).OnComplete(note("a")))
                            .Append(tweens.MoveLocalXTo(obj.Self(), 9.0f, 0.1f).OnComplete(note("b")))
                            .Append(tweens.MoveLocalXTo(obj.Self(), 0.0f, 0.1f).OnComplete(note("c")))
                            .OnComplete(note("sequence"));

    // The leading 0 is the position before any frame, so that x[n] is the position after frame n.
    // Three frames into the second step, x[9] should be -9 + 18 * 0.75 = 4.5.
    std::vector<float> x{0.0f};
    for (int frame = 1; frame <= 18; ++frame) {
        engine.RunFrame();
        x.push_back(obj.LocalPosition().x);
    }
    EXPECT_EQ(x[6], -9.0f);
    EXPECT_EQ(x[12], 9.0f);
    EXPECT_EQ(x[18], 0.0f);
    EXPECT_NE(x[5], -9.0f);
    EXPECT_NE(x[11], 9.0f);
    EXPECT_NE(x[17], 0.0f);
    // The second step reads its start (-9) when its turn comes, not when it was made (0).
    EXPECT_NEAR(x[9], -9.0f + 18.0f * OutQuad(0.5f), 1e-4f);
    // Two entries share frame 18, and their order counts: the last step's callback comes before
    // the sequence's own.
    EXPECT_EQ(events, (std::vector<std::string>{"a@6", "b@12", "c@18", "sequence@18"}));
    EXPECT_FALSE(seq.IsPlaying());
}

TEST_F(TweensTest, SequenceSkipsAStepWhoseTargetHasGone) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    int bCalls = 0;
    uint64_t doneAt = 0;
    tweens.Sequence()
        .Append(tweens.MoveLocalXTo(a.Self(), 1.0f, 0.1f))
        .Append(tweens.MoveLocalXTo(b.Self(), 1.0f, 0.1f).OnComplete([&] { ++bCalls; }))
        .Append(tweens.MoveLocalYTo(a.Self(), 1.0f, 0.1f))
        .OnComplete([&] { doneAt = Frame(); });

    engine.RunFrames(2);
    // The first step is still running here, so b disappears before its step has had a turn.
    engine.GetScene().Destroy(b);  // gone at the end of this frame
    // Ten frames in all: the third step has had four of its six, so neither its end nor the
    // sequence's callback is due. If the lost step had kept its six frames, the third would not
    // have started yet.
    engine.RunFrames(8);
    EXPECT_LT(a.LocalPosition().y, 1.0f);
    EXPECT_EQ(doneAt, 0u);
    engine.RunFrames(2);
    EXPECT_EQ(a.LocalPosition().y, 1.0f);
    EXPECT_EQ(doneAt, 12u);  // the third step took the second's turn at frame 6
    EXPECT_EQ(bCalls, 0);
}

TEST_F(TweensTest, KillingASequenceKillsItsRemainingSteps) {
    GameObject& obj = Make("obj");
    int calls = 0;
    // The handles are kept so that each step can be checked from outside the sequence. One counter
    // serves both steps and the sequence, so no callback of any kind can slip by.
    TweenHandle first = tweens.MoveLocalXTo(obj.Self(), 4.0f, 0.1f).OnComplete([&] { ++calls; });
    TweenHandle second = tweens.MoveLocalXTo(obj.Self(), 8.0f, 0.1f).OnComplete([&] { ++calls; });
    TweenSequence seq = tweens.Sequence().Append(first).Append(second).OnComplete([&] { ++calls; });
    EXPECT_TRUE(second.IsPlaying());  // waiting for its turn

    engine.RunFrames(3);
    const float where = obj.LocalPosition().x;
    seq.Kill();
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    // Long enough for both steps to have run to their ends, had either survived.
    engine.RunFrames(30);
    EXPECT_EQ(obj.LocalPosition().x, where);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, SequenceRefusesTweensThatCannotJoin) {
    LogCapture log;
    GameObject& obj = Make("obj");

    TweenHandle running = tweens.MoveLocalXTo(obj.Self(), 3.0f, 0.1f);
    // This frame is what rules the tween out: it has now played on its own, whereas one that has
    // just been made can still join a sequence.
    engine.RunFrame();
    TweenSequence seq = tweens.Sequence().Append(running);
    EXPECT_TRUE(log.Contains("Tweens: cannot append a tween that is already playing on its own"));

    TweenHandle shared = tweens.ScaleTo(obj.Self(), 2.0f, 0.1f);
    seq.Append(shared);
    // The first sequence took the tween just above, so this second one has to refuse it.
    tweens.Sequence().Append(shared);
    EXPECT_TRUE(log.Contains("Tweens: this tween already belongs to a sequence"));

    TweenHandle killed = tweens.ScaleTo(obj.Self(), 2.0f, 0.1f);
    killed.Kill();
    seq.Append(killed);
    EXPECT_TRUE(log.Contains("Tweens: cannot append a tween that has already finished or was killed"));

    // A default-made handle has no sequence behind it, so the append must be logged and refused
    // rather than fail on a missing state.
    TweenSequence().Append(tweens.ScaleTo(obj.Self(), 2.0f, 0.1f));
    EXPECT_TRUE(
        log.Contains("Tweens: cannot append to an empty sequence handle; make one with Tweens::Sequence()"));

    // The refused running tween carries on by itself: it ends at its own sixth frame.
    engine.RunFrames(5);
    // One frame before the refusal and five after it make the six that 0.1 s takes, so being
    // refused cost the tween no time.
    EXPECT_EQ(obj.LocalPosition().x, 3.0f);
    EXPECT_FALSE(running.IsPlaying());
}

TEST_F(TweensTest, EmptySequenceCompletesAtItsFirstFrame) {
    LogCapture log;
    int calls = 0;
    TweenSequence seq = tweens.Sequence().OnComplete([&] { ++calls; });
    // Having no steps does not finish it on the spot: it waits for a frame, which leaves time to
    // append to it.
    EXPECT_TRUE(seq.IsPlaying());
    engine.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsPlaying());
    // Too late to add to it: the tween is left to run on its own.
    float value = 0.0f;
    TweenHandle late = tweens.FloatTo({}, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0f);
    seq.Append(late);
    EXPECT_TRUE(log.Contains("Tweens: cannot append to a sequence that has already finished"));
    // With a duration of 0 the refused tween writes its end value in this one frame, which shows
    // that the failed append did not kill it.
    engine.RunFrame();
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace platform
