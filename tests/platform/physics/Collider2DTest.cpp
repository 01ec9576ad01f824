/*
 * Checks that box and circle colliders cover the right area of the world, through point queries,
 * which answer from the current transform without a frame, and through trigger contacts, which
 * need a physics step. Each test builds a scene in an Engine, moves or resizes objects, runs
 * frames of one step each, then reads ContactCount or what a TriggerRecorder noted. Rotation,
 * scale, offset, parenting, depth order and a NaN scale are covered.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/physics/TriggerRecorder.h"

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::Engine;
using platform::GameObject;
using sftest::TriggerRecorder;
using Counts = TriggerRecorder::Counts;
using ::testing::ElementsAre;

namespace {

// A frame of 0.02 s holds exactly one physics step, so each RunFrame gives one round of trigger
// reports and frame numbers can stand for steps.
Engine::Options OneStepAFrame() {
    Engine::Options o;
    o.frameStep = 0.02;
    return o;
}

struct Placement {
    glm::vec2 position{0.0f};
    float angleDeg = 0.0f;
    glm::vec2 scale{1.0f};
};

// Angles and scale are set locally, which equals the world values here because the objects placed
// this way have no parent.
void Place(GameObject& o, const Placement& p) {
    o.SetPosition({p.position, 0.0f});
    o.SetLocalEulerAngles({0.0f, 0.0f, p.angleDeg});
    o.SetLocalScale({p.scale, 1.0f});
}

// A box 2 wide and 0.5 high (or a circle of radius 0.5), placed, with points just inside and just
// outside its world outline.
struct ShapeCase {
    const char* name;
    bool circle;
    glm::vec2 offset;
    Placement placement;
    std::vector<glm::vec2> inside;
    std::vector<glm::vec2> outside;
};

// Only the box gets a size; a circle keeps its default radius, which the tables take as 0.5.
// Offset and size are written after AddComponent, so the tests also rely on the collider picking
// up fields changed once it is attached.
Collider2D& AddShape(GameObject& o, bool circle, glm::vec2 offset) {
    Collider2D* c = nullptr;
    if (circle) {
        c = &o.AddComponent<CircleCollider2D>();
    } else {
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = {2.0f, 0.5f};
        c = &box;
    }
    c->offset = offset;
    return *c;
}

// For the box turned 45, the long axis runs along (1, 1): (0.65, 0.65) is 0.92 from the centre,
// inside the half length 1, while (0.75, 0.75) is 1.06 away, outside. (0.5, -0.5) is 0.71 out
// along the short axis, well past the half height 0.25.
TEST(Collider2DShape, OverlapPointFollowsPositionRotationScaleAndOffset) {
    const std::vector<ShapeCase> cases = {
        {"box plain", false, {0, 0}, {{3, 1}, 0, {1, 1}}, {{3.95f, 1.2f}, {2.05f, 0.8f}}, {{4.05f, 1.0f}, {3.0f, 1.3f}}},
        {"box turned 90", false, {0, 0}, {{0, 0}, 90, {1, 1}}, {{0.2f, 0.95f}, {-0.2f, -0.95f}}, {{0.95f, 0.0f}, {0.3f, 0.0f}}},
        {"box turned 45", false, {0, 0}, {{0, 0}, 45, {1, 1}}, {{0.65f, 0.65f}, {-0.65f, -0.65f}}, {{0.75f, 0.75f}, {0.5f, -0.5f}}},
        {"box stretched", false, {0, 0}, {{0, 0}, 0, {2, 3}}, {{1.95f, 0.7f}}, {{2.05f, 0.0f}, {0.0f, 0.8f}}},
        {"box mirrored", false, {0, 0}, {{0, 0}, 0, {-1, 1}}, {{0.95f, 0.0f}, {-0.95f, 0.0f}}, {{1.05f, 0.0f}}},
        // The offset turns and stretches with the object: (1, 0) scaled by 2 and turned 90 is (0, 2).
        {"box offset turned", false, {1, 0}, {{0, 0}, 90, {2, 1}}, {{0.0f, 3.9f}, {0.0f, 0.1f}}, {{0.0f, -0.1f}, {1.0f, 2.0f}}},
        {"circle plain", true, {0, 0}, {{-2, 0}, 0, {1, 1}}, {{-2.0f, 0.45f}, {-1.6f, 0.25f}}, {{-1.45f, 0.0f}, {-1.7f, 0.45f}}},
        // Radius follows the larger scale axis.
        {"circle stretched", true, {0, 0}, {{0, 0}, 0, {1, 3}}, {{1.45f, 0.0f}, {0.0f, -1.45f}}, {{1.55f, 0.0f}}},
        {"circle offset", true, {0.5f, 0}, {{0, 0}, 180, {1, 1}}, {{-0.5f, 0.45f}}, {{0.05f, 0.0f}}},
        {"scaled to zero", false, {0, 0}, {{0, 0}, 0, {0, 0}}, {}, {{0.0f, 0.0f}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case leaves one collider in the world, so the physics query must
        // return exactly one hit or none.
        Engine engine(OneStepAFrame());
        GameObject& o = engine.GetScene().CreateObject("shape");
        Place(o, c.placement);
        Collider2D& collider = AddShape(o, c.circle, c.offset);
        for (const glm::vec2& p : c.inside) {
            EXPECT_TRUE(collider.OverlapPoint(p)) << p.x << "," << p.y;
            EXPECT_EQ(engine.GetPhysics().OverlapPoint(p).size(), 1u) << p.x << "," << p.y;
        }
        for (const glm::vec2& p : c.outside) {
            EXPECT_FALSE(collider.OverlapPoint(p)) << p.x << "," << p.y;
            EXPECT_TRUE(engine.GetPhysics().OverlapPoint(p).empty()) << p.x << "," << p.y;
        }
    }
}

// The trigger shapes in the physics world are the same outlines: a probe circle of radius 0.1
// touches the shape exactly where the point tests above say it should.
TEST(Collider2DShape, TriggerContactsUseTheWorldOutline) {
    struct Case {
        const char* name;
        bool circle;
        glm::vec2 offset;
        Placement placement;
        glm::vec2 probe;
        bool touches;
    };
    // The probe's near edge decides the result. Beside the plain box it reaches 1.05 - 0.1 = 0.95,
    // inside the half width 1; from 1.105 it stops at 1.005 and misses. The box with the turned
    // offset spans y 0 to 4, so a probe at 4.05 reaches down to 3.95 and touches, while one at
    // -0.15 reaches up to -0.05 and does not.
    const std::vector<Case> cases = {
        {"box plain: beside", false, {0, 0}, {{0, 0}, 0, {1, 1}}, {1.05f, 0.0f}, true},
        {"box plain: above", false, {0, 0}, {{0, 0}, 0, {1, 1}}, {0.0f, 0.4f}, false},
        {"box turned 90: above", false, {0, 0}, {{0, 0}, 90, {1, 1}}, {0.0f, 1.05f}, true},
        {"box turned 90: beside", false, {0, 0}, {{0, 0}, 90, {1, 1}}, {1.05f, 0.0f}, false},
        {"box stretched", false, {0, 0}, {{0, 0}, 0, {3, 1}}, {3.05f, 0.0f}, true},
        {"box offset turned", false, {1, 0}, {{0, 0}, 90, {2, 1}}, {0.0f, 4.05f}, true},
        {"box offset turned: origin side", false, {1, 0}, {{0, 0}, 90, {2, 1}}, {0.0f, -0.15f}, false},
        {"circle stretched", true, {0, 0}, {{0, 0}, 0, {1, 3}}, {1.55f, 0.0f}, true},
        {"circle stretched: beyond", true, {0, 0}, {{0, 0}, 0, {1, 3}}, {1.65f, 0.0f}, false},
        // No skin around boxes: a gap of 0.005 is a gap.
        {"box near miss", false, {0, 0}, {{0, 0}, 0, {1, 1}}, {1.105f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(OneStepAFrame());
        GameObject& o = engine.GetScene().CreateObject("shape");
        Place(o, c.placement);
        AddShape(o, c.circle, c.offset);
        GameObject& probe = engine.GetScene().CreateObject("probe");
        probe.SetPosition({c.probe, 0.0f});
        probe.AddComponent<CircleCollider2D>().radius = 0.1f;
        // Contacts are found during a physics step, so unlike the point queries above this needs a
        // frame before the count means anything.
        engine.RunFrame();
        EXPECT_EQ(engine.GetPhysics().ContactCount(), c.touches ? 1u : 0u);
    }
}

// Expects a resize to keep an existing contact where the shapes still touch. The circle spans x
// 1.5 to 2.5; a unit box ends at 0.5, and scale 4 or size 4 stretches it to 2. Swapping one for
// the other in the fourth row leaves the outline as it was, so the box hears a stay and neither an
// end nor a new begin.
TEST(Collider2DShape, ChangingScaleOrSizeRebuildsTheTriggerShape) {
    Engine engine(OneStepAFrame());
    GameObject& box = engine.GetScene().CreateObject("box");
    auto& collider = box.AddComponent<BoxCollider2D>();
    TriggerRecorder& heard = box.AddComponent<TriggerRecorder>();
    GameObject& circle = engine.GetScene().CreateObject("circle");
    circle.SetPosition({2.0f, 0.0f, 0.0f});
    circle.AddComponent<CircleCollider2D>();

    struct Frame {
        glm::vec2 scale;
        glm::vec2 size;
        Counts heard;
    };
    const std::vector<Frame> frames = {
        {{1, 1}, {1, 1}, {}},
        {{4, 1}, {1, 1}, {1, 0, 0}},  // reaches x = 2
        {{4, 1}, {1, 1}, {0, 1, 0}},
        {{1, 1}, {4, 1}, {0, 1, 0}},  // the same outline through size instead of scale
        {{0, 0}, {4, 1}, {0, 0, 1}},  // scaled away: touches nothing
        {{0, 0}, {4, 1}, {}},
        {{1, 1}, {1, 1}, {}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        box.SetLocalScale({frames[i].scale, 1.0f});
        collider.size = frames[i].size;
        engine.RunFrame();
        EXPECT_EQ(heard.In(engine.GetTime().FrameCount()), frames[i].heard) << "frame " << i + 1;
    }
}

// The child is never moved itself; its world position comes from the parent. It goes from x = 5 to
// 10 when the parent moves to 5, then to 5 - 5 = 0 when the parent turns half round.
TEST(Collider2DShape, ColliderFollowsAMovingParent) {
    Engine engine(OneStepAFrame());
    std::vector<std::string> log;
    GameObject& parent = engine.GetScene().CreateObject("parent");
    GameObject& child = engine.GetScene().CreateObject("child", &parent);
    child.SetLocalPosition({5.0f, 0.0f, 0.0f});
    child.AddComponent<BoxCollider2D>();
    auto& heard = child.AddComponent<TriggerRecorder>();
    heard.log = &log;
    GameObject& target = engine.GetScene().CreateObject("target");
    target.SetPosition({10.0f, 0.0f, 0.0f});
    target.AddComponent<CircleCollider2D>();

    engine.RunFrame();
    EXPECT_TRUE(log.empty());

    parent.SetPosition({5.0f, 0.0f, 0.0f});
    // Point queries see the move at once, without waiting for a physics step.
    EXPECT_EQ(engine.GetPhysics().OverlapPoint({10.0f, 0.0f}).size(), 2u);
    engine.RunFrame();

    // Turning the parent half round swings the child to x = 0.
    parent.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // Asserts rather than expects, because front() on an empty list is undefined.
    ASSERT_EQ(engine.GetPhysics().OverlapPoint({0.0f, 0.0f}).size(), 1u);
    EXPECT_EQ(engine.GetPhysics().OverlapPoint({0.0f, 0.0f}).front(), child.GetComponent<BoxCollider2D>());
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("child begin target", "child end target"));
}

TEST(Collider2DShape, OverlapPointListsTopmostFirst) {
    Engine engine(OneStepAFrame());
    auto make = [&](const char* name, float z, glm::vec2 at = {0.0f, 0.0f}) -> Collider2D* {
        GameObject& o = engine.GetScene().CreateObject(name);
        o.SetPosition({at, z});
        return &o.AddComponent<BoxCollider2D>();
    };
    Collider2D* back = make("back", 1.0f);
    Collider2D* older = make("older", 0.0f);
    Collider2D* front = make("front", -1.0f);
    Collider2D* newer = make("newer", 0.0f);
    // Has the lowest z of all, so it would head the list if depth were considered without testing
    // the point.
    make("elsewhere", -5.0f, {3.0f, 0.0f});
    // Lowest z nearest the camera; among equal z the newest.
    EXPECT_THAT(engine.GetPhysics().OverlapPoint({0.1f, 0.1f}), ElementsAre(front, newer, older, back));
    EXPECT_TRUE(engine.GetPhysics().OverlapPoint({1.5f, 0.0f}).empty());
}

// A NaN scale must take the collider out of contacts and point queries without disturbing the
// circle, and the collider must recover once the scale is finite again.
TEST(Collider2DShape, NonFiniteTransformTouchesNothingAndLogsOnce) {
    platform::LogCapture capture;
    Engine engine(OneStepAFrame());
    GameObject& box = engine.GetScene().CreateObject("broken");
    box.AddComponent<BoxCollider2D>();
    auto& heard = box.AddComponent<TriggerRecorder>();
    engine.GetScene().CreateObject("circle").AddComponent<CircleCollider2D>();

    box.SetLocalScale({std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f});
    // Three frames give three steps, which shows that the message is logged once and not once a
    // step.
    engine.RunFrames(3);
    EXPECT_EQ(heard.Total(), Counts{});
    EXPECT_EQ(engine.GetPhysics().OverlapPoint({0.0f, 0.0f}).size(), 1u);  // only the circle
    EXPECT_EQ(capture.Count("Collider on \"broken\" has a non-finite position, angle or size; it touches nothing "
                            "until that is fixed"),
              1);

    box.SetLocalScale({1.0f, 1.0f, 1.0f});
    engine.RunFrame();
    // Frame 4 is the first with a usable scale, so the contact begins there and has no stay yet.
    EXPECT_EQ(heard.In(4), (Counts{1, 0, 0}));
}

}  // namespace
