/*
 * Runs a headless engine one frame at a time and checks the order in which component hooks fire as
 * objects are created, switched on and off, reparented, paused and destroyed. Recorders attached
 * to the objects append entries such as "a1.create" to a shared journal, and comparing the whole
 * list catches an extra, missing or misplaced hook. Clearing the journal between steps limits the
 * next comparison to what the following calls caused. Where removal is tested, handles taken
 * beforehand show whether the object is gone, because plain references can no longer be used by
 * then.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/scene/Scene.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using testsupport::AddRecorder;
using testsupport::HeadlessOptions;
using testsupport::Recorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose teardown still reports hooks
    Engine engine{HeadlessOptions()};
    // Must stay below engine: members are initialised in declaration order, and this binds to the
    // scene that engine owns.
    platform::Scene& scene = engine.GetScene();
};

TEST_F(LifecycleTest, ActiveObjectCreatesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject& a = scene.CreateObject("a");
    AddRecorder(a, journal, "a1");
    AddRecorder(a, journal, "a2");
    // No frame has run yet. Create and enable both fire inside AddRecorder, so a1 has had both
    // before a2 is even added.
    EXPECT_EQ(journal, (Journal{"a1.create", "a1.enable", "a2.create", "a2.enable"}));
    journal.clear();

    engine.RunFrame();
    // Every component starts before any of them updates.
    EXPECT_EQ(journal, (Journal{"a1.start", "a2.start", "a1.update", "a2.update"}));
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"a1.update", "a2.update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    // The child's own flag stays on; it is inactive only through its parent, which the two checks
    // after the frames tell apart.
    GameObject& child = scene.CreateObject("child", &parent);
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    engine.RunFrames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    // Activation walks down from the parent, and each component gets create and enable together
    // before the next one is reached.
    EXPECT_EQ(journal, (Journal{"p.create", "p.enable", "c.create", "c.enable"}));
    journal.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    // Creation happens once; later activations only enable.
    EXPECT_EQ(journal, (Journal{"p.disable", "c.disable", "p.enable", "c.enable"}));
    journal.clear();
    // Switching off and on again before any frame ran has not used up the start hook; it still
    // comes once, ahead of the first update.
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"p.start", "c.start", "p.update", "c.update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    GameObject& a = scene.CreateObject("a");
    a.SetActive(false);
    Recorder& r = AddRecorder(a, journal, "r");
    // Disabled while the object is still inactive, so neither create nor enable has run when the
    // flag changes.
    r.SetEnabled(false);
    a.SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"r.create"}));
    journal.clear();
    // Enabling takes effect inside the call, but start waits for the next frame. The journal is
    // not cleared in between, so the last list repeats "r.enable".
    r.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"r.enable"}));
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"r.enable", "r.start", "r.update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : platform::Component {
        Journal* journal = nullptr;
        // Limits the spawning to one recorder; without it the second frame would add another and
        // put its create and enable into the journal.
        bool done = false;
        void OnUpdate() override {
            if (done) return;
            done = true;
            AddRecorder(Object(), *journal, "late");
        }
    };
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Spawner>().journal = &journal;
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"late.create", "late.enable"}));
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"late.start", "late.update"}));
}

TEST_F(LifecycleTest, DestroyRemovesAtEndOfFrameWithChildren) {
    struct DestroyInUpdate : platform::Component {
        // A handle rather than a pointer, so that the test in OnUpdate turns false once the target
        // has been removed.
        Ref<GameObject> target;
        void OnUpdate() override {
            if (target) GetEngine().GetScene().Destroy(*target);
        }
    };
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    GameObject& killer = scene.CreateObject("killer");
    killer.AddComponent<DestroyInUpdate>().target = parent.Self();
    // Handles are taken before the frame because the references parent and child no longer name
    // live objects after it.
    Ref<GameObject> parentRef = parent.Self();
    Ref<GameObject> childRef = child.Self();
    Ref<Recorder> recorderRef = child.GetComponent<Recorder>()->Self<Recorder>();
    journal.clear();

    engine.RunFrame();
    // Still updated in the frame of the request; removed once the frame ends.
    EXPECT_EQ(journal, (Journal{"p.start", "c.start", "p.update", "c.update", "p.disable", "c.disable", "p.destroy",
                                "c.destroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.Find("parent"), nullptr);
    EXPECT_NE(scene.Find("killer"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesHandlesAtOnce) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b", &a);
    Ref<GameObject> ra = a.Self();
    Ref<GameObject> rb = b.Self();
    // A copied handle must empty along with the one it came from, so emptiness follows the target
    // and not the individual handle.
    Ref<GameObject> copy = ra;
    scene.DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ra.Get(), nullptr);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);
    // One more frame, to run the loop after objects were removed outside it.
    engine.RunFrame();
}

TEST_F(LifecycleTest, DelayedDestroyRemovesOnTheFrameTheDelayIsReached) {
    struct Cases {
        double fps;
        float delay;
        int frames;  // frames after the request, counting the request's own frame as 0
    };
    // The frame is delay times rate: 60 * 0.5 = 30, 30 * 1.0 = 30. For 60 and 0.3f it is 18,
    // although 0.3f is slightly more than 0.3, so rounding must not push the removal to frame 19.
    for (const Cases c : {Cases{60, 0.5f, 30}, Cases{50, 0.5f, 25}, Cases{60, 0.3f, 18}, Cases{30, 1.0f, 30}}) {
        // Each case needs its own engine because the frame rate is given at construction.
        Engine e{HeadlessOptions(c.fps)};
        GameObject& o = e.GetScene().CreateObject("o");
        Ref<GameObject> ref = o.Self();
        e.GetScene().Destroy(o, c.delay);
        // Stops one frame short, where the object must still exist; the single frame after it must
        // remove it.
        e.RunFrames(c.frames - 1);
        EXPECT_TRUE(ref) << c.fps << " fps, " << c.delay << " s";
        e.RunFrame();
        EXPECT_FALSE(ref) << c.fps << " fps, " << c.delay << " s";
    }
}

TEST_F(LifecycleTest, HooksCanRemoveTheirOwnObjectSafely) {
    struct SelfRemover : platform::Component {
        void OnUpdate() override {
            GetEngine().GetScene().DestroyImmediate(Object());
            // The object is gone for everyone, yet this call may finish.
            EXPECT_FALSE(Object().InScene());
        }
    };
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<SelfRemover>();
    // Added after the remover so that its update would come later in the same frame. Added first,
    // it would log "r.update" before the removal.
    AddRecorder(a, journal, "r");
    Ref<GameObject> ref = a.Self();
    engine.RunFrame();
    EXPECT_FALSE(ref);
    // The second component never updates: its object is gone.
    EXPECT_EQ(journal, (Journal{"r.create", "r.enable", "r.start", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, MessagesReachEveryComponentOfTheObjectOnly) {
    engine.Registry().Register<Recorder>("Recorder");
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b", &a);
    AddRecorder(a, journal, "a1");
    Recorder& disabled = AddRecorder(a, journal, "a2");
    disabled.SetEnabled(false);
    AddRecorder(b, journal, "b");
    journal.clear();
    // The disabled a2 still gets the message while the recorder on child b does not: delivery
    // ignores the enabled flag and does not go down the hierarchy.
    a.SendMessage("OnUIEnable");
    EXPECT_EQ(journal, (Journal{"a1.message:OnUIEnable", "a2.message:OnUIEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDeactivates) {
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    GameObject& a = scene.CreateObject("a");
    a.SetLocalPosition({1, 2, 0});
    off.SetLocalPosition({10, 0, 0});
    AddRecorder(a, journal, "a");
    journal.clear();
    a.SetParent(&off);
    EXPECT_EQ(journal, (Journal{"a.disable"}));
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_EQ(a.Position(), glm::vec3(1, 2, 0));  // world placement kept
    // The parent stands at (10, 0, 0), so keeping the world position (1, 2, 0) requires the local
    // value 1 - 10 = -9 on x.
    EXPECT_EQ(a.LocalPosition(), glm::vec3(-9, 2, 0));
    // Passing false keeps the local values instead, so the object moves in the world from (1, 2,
    // 0) to (-9, 2, 0). Leaving the inactive parent also makes it active again.
    a.SetParent(nullptr, false);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.Position(), glm::vec3(-9, 2, 0));  // local values kept
}

TEST_F(LifecycleTest, LayersOutsideTheRangeAreRefused) {
    GameObject& a = scene.CreateObject("a");
    // A valid value goes in first, so that a refused one shows as the layer staying at 7. The
    // highest accepted value is 31.
    a.SetLayer(7);
    a.SetLayer(32);
    a.SetLayer(-1);
    EXPECT_EQ(a.Layer(), 7);
    a.SetLayer(31);
    EXPECT_EQ(a.Layer(), 31);
}

TEST_F(LifecycleTest, PauseQuitReachActiveComponents) {
    GameObject& a = scene.CreateObject("a");
    GameObject& off = scene.CreateObject("off");
    AddRecorder(a, journal, "a");
    AddRecorder(off, journal, "off");
    // Deactivated before the journal is cleared, so its own disable entry is dropped and any later
    // "off" entry would be an unwanted delivery.
    off.SetActive(false);
    journal.clear();
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(journal, (Journal{"a.pause", "a.resume", "a.quit"}));
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
