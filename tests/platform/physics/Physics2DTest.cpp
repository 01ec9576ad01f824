#include "platform/physics/Physics2D.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/physics/TriggerRecorder.h"

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Engine;
using platform::GameObject;
using sftest::TriggerRecorder;
using Counts = TriggerRecorder::Counts;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

Engine::Options Stepping(double frameStep) {
    Engine::Options o;
    o.frameStep = frameStep;
    return o;
}

GameObject& MakeBox(Engine& engine, const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject& o = engine.GetScene().CreateObject(name, parent);
    o.SetPosition({at, 0.0f});
    o.AddComponent<BoxCollider2D>();
    return o;
}

GameObject& MakeCircle(Engine& engine, const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject& o = engine.GetScene().CreateObject(name, parent);
    o.SetPosition({at, 0.0f});
    o.AddComponent<CircleCollider2D>();
    return o;
}

TriggerRecorder& Record(GameObject& o, std::vector<std::string>* log = nullptr, std::string tag = {}) {
    auto& r = o.AddComponent<TriggerRecorder>();
    r.log = log;
    r.tag = std::move(tag);
    return r;
}

// A unit box slides along x through a circle of radius 0.5 at the origin: they touch while
// |x| < 1. Positions are set before each frame; each row is what that frame reports.
struct Frame {
    float boxX;
    Counts heard;  // by either side: both hear the same
};
struct Passage {
    const char* name;
    double frameStep;
    std::vector<Frame> frames;
};

TEST(Physics2DTriggers, BoxPassingThroughCircleReportsPerFixedStep) {
    const std::vector<Passage> passages = {
        // 60 fps: 5 physics steps every 6 frames; frames 1, 7, 13 and 19 step nothing and so report
        // nothing, even where the box has just arrived (7) or is inside (13).
        {"60 fps",
         1.0 / 60.0,
         {{-2.1f, {}}, {-1.9f, {}}, {-1.7f, {}}, {-1.5f, {}}, {-1.3f, {}}, {-1.1f, {}},
          {-0.9f, {}},            // 7: touching, but no step
          {-0.7f, {1, 0, 0}},     // 8
          {-0.5f, {0, 1, 0}}, {-0.3f, {0, 1, 0}}, {-0.1f, {0, 1, 0}}, {0.1f, {0, 1, 0}},
          {0.3f, {}},             // 13: no step
          {0.5f, {0, 1, 0}}, {0.7f, {0, 1, 0}}, {0.9f, {0, 1, 0}},
          {1.1f, {0, 0, 1}},      // 17
          {1.3f, {}}, {1.5f, {}}}},
        // 10 fps: five steps a frame. The step that begins does not also stay.
        {"10 fps",
         0.1,
         {{-2.0f, {}}, {0.0f, {1, 4, 0}}, {0.2f, {0, 5, 0}}, {2.0f, {0, 0, 1}}, {2.0f, {}}}},
    };
    for (const Passage& passage : passages) {
        SCOPED_TRACE(passage.name);
        Engine engine(Stepping(passage.frameStep));
        GameObject& circle = MakeCircle(engine, "circle", {0.0f, 0.0f});
        TriggerRecorder& circleHeard = Record(circle);
        GameObject& box = MakeBox(engine, "box", {passage.frames.front().boxX, 0.0f});
        TriggerRecorder& boxHeard = Record(box);
        for (size_t i = 0; i < passage.frames.size(); ++i) {
            box.SetPosition({passage.frames[i].boxX, 0.0f, 0.0f});
            engine.RunFrame();
            const uint64_t frame = engine.GetTime().FrameCount();
            ASSERT_EQ(frame, i + 1);
            EXPECT_EQ(boxHeard.In(frame), passage.frames[i].heard) << "frame " << frame;
            EXPECT_EQ(circleHeard.In(frame), passage.frames[i].heard) << "frame " << frame;
        }
        EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);
    }
}

TEST(Physics2DTriggers, ReportsBeginsThenStaysThenEndsInColliderOrderToBothSides) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine(Stepping(0.02));  // one step a frame
    GameObject& a = MakeBox(engine, "a", {0.0f, 0.0f});
    GameObject& b = MakeBox(engine, "b", {1.6f, 0.0f});
    GameObject& c = MakeBox(engine, "c", {0.8f, 0.0f});
    Record(a, &log, "a1");
    Record(a, &log, "a2");
    Record(a, &log, "a3").SetEnabled(false);
    Record(b, &log);
    Record(c, &log);

    engine.RunFrame();  // c touches a and b
    EXPECT_THAT(log, ElementsAre("a1 begin c", "a2 begin c", "c begin a", "b begin c", "c begin b"));

    log.clear();
    b.SetPosition({-0.8f, 0.0f, 0.0f});  // b leaves c for a; a stays on c
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("a1 begin b", "a2 begin b", "b begin a",  //
                                 "a1 stay c", "a2 stay c", "c stay a",     //
                                 "b end c", "c end b"));
    EXPECT_EQ(engine.GetPhysics().ContactCount(), 2u);
}

TEST(Physics2DTriggers, CollidersOfOneObjectNeverPairWithEachOther) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine(Stepping(0.02));
    GameObject& duo = MakeBox(engine, "duo", {0.0f, 0.0f});
    duo.AddComponent<CircleCollider2D>();
    Record(duo, &log);
    engine.RunFrame();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);

    Record(MakeCircle(engine, "other", {0.2f, 0.0f}), &log);
    engine.RunFrame();
    // One pair per collider of duo, each heard on both sides.
    EXPECT_THAT(log, ElementsAre("duo begin other", "other begin duo", "duo begin other", "other begin duo"));
}

// The one that stays hears one end, at once. A deactivated or removed object hears nothing; an
// object that only lost its collider is still active and hears its end too.
TEST(Physics2DTriggers, PartnerLeavingEndsTheContactOnce) {
    struct Way {
        const char* name;
        std::function<void(Engine&, GameObject& holder, GameObject& leaver)> leave;
        bool deferred;        // Destroy waits for the end of the next frame
        bool leaverHearsEnd;
    };
    const std::vector<Way> ways = {
        {"deactivated", [](Engine&, GameObject&, GameObject& l) { l.SetActive(false); }, false, false},
        {"parent deactivated", [](Engine&, GameObject& h, GameObject&) { h.SetActive(false); }, false, false},
        {"destroyed now", [](Engine& e, GameObject&, GameObject& l) { e.GetScene().DestroyImmediate(l); }, false, false},
        {"destroyed at frame end", [](Engine& e, GameObject&, GameObject& l) { e.GetScene().Destroy(l); }, true, false},
        {"collider disabled",
         [](Engine&, GameObject&, GameObject& l) { l.GetComponent<CircleCollider2D>()->SetEnabled(false); }, false, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::vector<std::string> log;  // outlives the engine, whose teardown still reports
        Engine engine(Stepping(0.02));
        TriggerRecorder& survivor = Record(MakeBox(engine, "survivor", {0.0f, 0.0f}), &log);
        GameObject& holder = engine.GetScene().CreateObject("holder");
        GameObject& leaver = MakeCircle(engine, "leaver", {0.3f, 0.0f}, &holder);
        Record(leaver, &log);
        engine.RunFrame();
        ASSERT_EQ(engine.GetPhysics().ContactCount(), 1u);

        way.leave(engine, holder, leaver);
        if (!way.deferred) {
            EXPECT_EQ(survivor.In(1), (Counts{1, 0, 1}));
            EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);
        }
        engine.RunFrames(3);

        std::vector<std::string> expected = {"survivor begin leaver", "leaver begin survivor"};
        if (way.deferred) {
            // Still there for frame 2's step; removed at that frame's end.
            expected.insert(expected.end(), {"survivor stay leaver", "leaver stay survivor"});
            EXPECT_EQ(survivor.In(2), (Counts{0, 1, 1}));
        }
        expected.push_back("survivor end leaver");
        if (way.leaverHearsEnd) expected.push_back("leaver end survivor");
        EXPECT_THAT(log, ElementsAreArray(expected));
        EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);
        EXPECT_EQ(engine.GetPhysics().ColliderCount(), 1u);
    }
}

TEST(Physics2DTriggers, ReactivatedPartnerBeginsAgain) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine(Stepping(0.02));
    Record(MakeBox(engine, "box", {0.0f, 0.0f}), &log);
    GameObject& circle = MakeCircle(engine, "circle", {0.3f, 0.0f});
    engine.RunFrame();
    circle.SetActive(false);
    engine.RunFrame();
    circle.SetActive(true);
    engine.RunFrames(2);
    EXPECT_THAT(log, ElementsAre("box begin circle", "box end circle", "box begin circle", "box stay circle"));
}

// x touches y and z (not each other); x's first begin removes someone. Nothing touches a
// removed collider afterwards, and nobody hears an end without having heard the begin.
TEST(Physics2DTriggers, CallbackRemovingAnObjectMidReportIsSafe) {
    struct Case {
        const char* name;
        bool removeSelf;
        bool destroy;  // DestroyImmediate rather than SetActive(false)
        std::vector<std::string> expected;  // over two frames
    };
    const std::vector<Case> cases = {
        {"partner deactivated", false, false,
         {"x begin y", "x end y", "x begin z", "z begin x", "x stay z", "z stay x"}},
        {"partner destroyed", false, true, {"x begin y", "x end y", "x begin z", "z begin x", "x stay z", "z stay x"}},
        {"self deactivated", true, false, {"x begin y"}},
        {"self destroyed", true, true, {"x begin y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;  // these outlive the engine, whose teardown still reports
        bool done = false;
        Engine engine(Stepping(0.02));
        GameObject& x = MakeBox(engine, "x", {0.0f, 0.0f});
        GameObject& y = MakeCircle(engine, "y", {-0.6f, 0.0f});
        GameObject& z = MakeCircle(engine, "z", {0.6f, 0.0f});
        TriggerRecorder& xHeard = Record(x, &log);
        Record(y, &log);
        Record(z, &log);
        Engine* e = &engine;
        xHeard.react = [&, e](const std::string& kind, GameObject& other) {
            if (done || kind != "begin" || other.Name() != "y") return;
            done = true;
            GameObject& target = c.removeSelf ? x : other;
            if (c.destroy)
                e->GetScene().DestroyImmediate(target);
            else
                target.SetActive(false);
        };
        engine.RunFrames(2);
        EXPECT_THAT(log, ElementsAreArray(c.expected));
        EXPECT_EQ(engine.GetPhysics().ContactCount(), c.removeSelf ? 0u : 1u);
    }
}

}  // namespace
