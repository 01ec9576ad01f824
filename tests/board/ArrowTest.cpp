/*
 * Checks the hint arrows above drop points, first the bobbing curve alone and then the arrows on a
 * running board. GlobalData::arrowOn is the shared switch: dragging raises it, releasing lowers
 * it, and points update their arrows from it on the next frames.
 */
#include <cmath>

#include "board/BoardFixture.h"
#include "board/HintBob.h"

namespace {

using boardtest::BoardTest;
using game::GlobalData;

TEST(HintBobTest, RisesAndFallsBetweenZeroAndPointTwoEveryPointEightSeconds) {
    struct Case {
        double time;
        // The offset is a triangle wave. At 10.0 s, twelve full periods take 9.6 s, and the
        // remaining 0.4 s is the peak of 0.2.
        float bob;
    } cases[] = {{0.0, 0.0f}, {0.2, 0.1f}, {0.4, 0.2f}, {0.6, 0.1f}, {0.8, 0.0f}, {1.0, 0.1f}, {10.0, 0.2f}};
    for (const Case& c : cases) EXPECT_NEAR(game::HintBob::Offset(c.time), c.bob, 1e-5) << "t = " << c.time;
}

class ArrowTest : public BoardTest {
protected:
    // Points are numbered from 1, the vector from 0.
    platform::GameObject& Arrow(int n) { return *points[n - 1]->GetComponent<game::PointView>()->arrow; }
};

TEST_F(ArrowTest, EmptyPointsShowBobbingArrowsWhileDraggingAndAllHideOnRelease) {
    Drop(*boyPiece, PointAt(2));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point2go);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Arrow(n).ActiveSelf()) << n;

    PressAndDrag(*hatPiece, {3.0f, 0.0f});
    EXPECT_TRUE(GlobalData::arrowOn);
    EXPECT_TRUE(Arrow(1).ActiveSelf());
    EXPECT_FALSE(Arrow(2).ActiveSelf());  // taken
    EXPECT_TRUE(Arrow(3).ActiveSelf());
    // Read before another frame runs, so it is the same time the arrow was last placed with.
    const float bob = game::HintBob::Offset(engine.GetTime().TimeSinceStart());
    EXPECT_NEAR(Arrow(1).Position().x, PointAt(1).x, 1e-5);
    EXPECT_NEAR(Arrow(1).Position().y, PointAt(1).y + 0.5f + bob, 1e-5);

    Release({3.0f, 0.0f});
    EXPECT_FALSE(GlobalData::arrowOn);
    engine.RunFrame();
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Arrow(n).ActiveSelf()) << n;
    // The copy left behind must not raise the arrows again while it shrinks away.
    engine.RunFrames(20);
    EXPECT_FALSE(GlobalData::arrowOn);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Arrow(n).ActiveSelf()) << n;
}

TEST_F(ArrowTest, ArrowOfAPointTakenWhileShownStaysWhereItWasUntilArrowsGoOff) {
    platform::GameObject& arrow = Arrow(1);
    // Set directly with no drag going on, so the test alone decides when the arrows go off.
    GlobalData::arrowOn = true;
    engine.RunFrame();
    ASSERT_TRUE(arrow.ActiveSelf());
    const glm::vec3 before = arrow.Position();
    platform::GameObject& occupant = scene.CreateObject("Occupant");
    frame->point1go = occupant.Self();
    engine.RunFrames(5);
    EXPECT_TRUE(arrow.ActiveSelf());
    // An exact match after five frames shows that the bobbing has stopped as well.
    EXPECT_EQ(arrow.Position(), before);
    GlobalData::arrowOn = false;
    engine.RunFrame();
    EXPECT_FALSE(arrow.ActiveSelf());
}

}  // namespace
