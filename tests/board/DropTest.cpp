#include <cmath>

#include "board/BoardFixture.h"
#include "platform/log/Log.h"

namespace {

using boardtest::BoardTest;
using game::GlobalData;

class DropTest : public BoardTest {};

TEST_F(DropTest, PressMakesAnIdleCopyNamedLikeThePieceThatFollowsThePointer) {
    input.InjectPointerDown(Screen(*boyPiece));
    engine.RunFrame();
    auto* pickup = boyPiece->GetComponent<game::PickupView>();
    ASSERT_TRUE(pickup->isPicked);
    ASSERT_TRUE(pickup->clone);
    platform::GameObject& copy = *pickup->clone;
    EXPECT_NE(&copy, boyPiece);
    EXPECT_EQ(copy.Name(), "Boy");
    EXPECT_EQ(copy.Layer(), 7);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_FALSE(copy.GetComponent<game::PickupView>()->isPicked);
    // Presses go through the copy to the tray piece under it.
    EXPECT_FALSE(copy.GetComponent<platform::BoxCollider2D>()->PointerTarget());
    EXPECT_TRUE(boyPiece->GetComponent<platform::BoxCollider2D>()->PointerTarget());

    input.InjectPointerMove(Screen(glm::vec2(2.0f, 1.5f)));
    engine.RunFrame();
    EXPECT_NEAR(copy.Position().x, 2.0f, 1e-4);
    EXPECT_NEAR(copy.Position().y, 1.5f, 1e-4);
    EXPECT_NEAR(pickup->mousePos.x, 2.0f, 1e-4);
    // The copy's x is reported before this frame's move: one frame behind.
    EXPECT_NEAR(levelController->bottomObjvalue, -1.0f, 1e-4);
    engine.RunFrame();
    EXPECT_NEAR(levelController->bottomObjvalue, 2.0f, 1e-4);
    EXPECT_TRUE(GlobalData::arrowOn);
    // The tray piece never moves.
    EXPECT_FLOAT_EQ(boyPiece->Position().x, -1.0f);
    EXPECT_FLOAT_EQ(boyPiece->Position().y, -6.0f);
}

TEST_F(DropTest, ReleaseRaisesFlagsAndTheFirstPhysicsStepClaimsTheDrop) {
    PressAndDrag(*boyPiece, PointAt(1));
    Release(PointAt(1));
    // The pointer handler runs after the frame's physics steps: nothing has claimed it yet.
    EXPECT_TRUE(GlobalData::Picked);
    EXPECT_TRUE(GlobalData::checkStory);
    EXPECT_FALSE(GlobalData::arrowOn);
    EXPECT_FALSE(boyPiece->GetComponent<game::PickupView>()->isPicked);
    const int frames = RunUntilClaimed();
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);  // the first frame with a 0.02 s physics step
    EXPECT_FALSE(GlobalData::Picked);
}

TEST_F(DropTest, InstanceIsPlacedExactlyPointTwoSecondsAfterTheClaimWithAScalePop) {
    PressAndDrag(*boyPiece, PointAt(2));
    Release(PointAt(2));
    RunUntilClaimed();
    engine.RunFrames(11);
    EXPECT_FALSE(frame->point2go);
    engine.RunFrame();  // 12 frames = 0.2 s
    ASSERT_TRUE(frame->point2go);
    platform::GameObject& placed = *frame->point2go;
    EXPECT_EQ(placed.Layer(), 8);
    EXPECT_EQ(placed.Parent(), nullptr);
    EXPECT_NEAR(placed.Position().x, PointAt(2).x, 1e-5);
    EXPECT_NEAR(placed.Position().y, PointAt(2).y, 1e-5);
    EXPECT_FLOAT_EQ(placed.LocalScale().x, 0.0f);
    engine.RunFrames(11);
    EXPECT_LT(placed.LocalScale().x, 0.15f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(placed.LocalScale().x, 0.15f);
    EXPECT_FLOAT_EQ(placed.LocalScale().y, 0.15f);
    EXPECT_FALSE(frame->point1go);
    EXPECT_FALSE(frame->point3go);
}

TEST_F(DropTest, CopyShrinksAndIsRemovedAtPointThreeSeconds) {
    PressAndDrag(*boyPiece, PointAt(1));
    platform::Ref<platform::GameObject> copy = boyPiece->GetComponent<game::PickupView>()->clone;
    Release(PointAt(1));
    engine.RunFrames(12);
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->LocalScale().x, 0.0f);
    engine.RunFrames(5);
    EXPECT_TRUE(copy);
    engine.RunFrame();  // 18 frames = 0.3 s
    EXPECT_FALSE(copy);
}

TEST_F(DropTest, ReleaseOverNoPointPlacesNothingAndTimesOutTheClaim) {
    const glm::vec2 gap{3.0f, 0.0f};
    PressAndDrag(*boyPiece, gap);
    platform::Ref<platform::GameObject> copy = boyPiece->GetComponent<game::PickupView>()->clone;
    Release(gap);
    EXPECT_TRUE(GlobalData::checkStory);
    engine.RunFrames(11);
    EXPECT_TRUE(GlobalData::Picked);
    engine.RunFrame();  // the 0.2 s claim timeout
    EXPECT_FALSE(GlobalData::Picked);
    engine.RunFrames(20);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(frame->point1go);
    EXPECT_FALSE(frame->point2go);
    EXPECT_FALSE(frame->point3go);
    // Only the camera, controllers, frame, arrows and the two tray pieces remain.
    for (const auto& object : scene.AllObjects()) EXPECT_NE(object->Layer(), 8) << object->Name();
}

TEST_F(DropTest, TakenPointKeepsItsFirstOccupantAndAFreedPointAcceptsTheNextDrop) {
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point1go);
    platform::Ref<platform::GameObject> first = frame->point1go;
    const size_t objectsBefore = scene.AllObjects().size();

    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    EXPECT_EQ(frame->point1go, first);
    EXPECT_EQ(scene.AllObjects().size(), objectsBefore);  // the second instance was removed at once

    scene.Destroy(*first);
    engine.RunFrame();
    EXPECT_FALSE(frame->point1go);  // a removed occupant reads as empty
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point1go);
    EXPECT_NE(frame->point1go, first);
}

TEST_F(DropTest, TwoQuickDropsOnOneEmptyPointRecordTheFirstToFinishItsWait) {
    Drop(*boyPiece, PointAt(3));
    RunUntilClaimed();
    Drop(*boyPiece, PointAt(3));  // its copy lands while the first placing wait still runs
    RunUntilClaimed();
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point3go);
    int placed = 0;
    for (const auto& object : scene.AllObjects())
        if (object->Layer() == 8) ++placed;
    EXPECT_EQ(placed, 1);
}

TEST_F(DropTest, TemplateNamedTwiceMakesTwoInstancesAndRecordsOne) {
    collection->characters.push_back(collection->characters.front());
    Drop(*boyPiece, PointAt(1));
    RunUntilClaimed();
    engine.RunFrames(12);
    ASSERT_TRUE(frame->point1go);
    int placed = 0;
    for (const auto& object : scene.AllObjects())
        if (object->Layer() == 8) ++placed;
    EXPECT_EQ(placed, 1);
}

TEST_F(DropTest, PropDropPlacesFromTheObjectsAndLogs) {
    platform::LogCapture log;
    Drop(*hatPiece, PointAt(2));
    RunUntilClaimed();
    EXPECT_EQ(log.Count("got"), 1);
    EXPECT_TRUE(log.Contains("2 Hat 2"));
    engine.RunFrames(12);
    ASSERT_TRUE(frame->point2go);
    EXPECT_EQ(frame->point2go->Layer(), 10);
    EXPECT_NE(frame->point2go->GetComponent<game::ObjectView>(), nullptr);
}

TEST_F(DropTest, PieceWithoutATemplatePlacesNothingAndLogsNothing) {
    platform::GameObject& stranger = MakePiece("Nobody", 7, {3.0f, -6.0f});
    engine.RunFrame();
    platform::LogCapture log;
    Drop(stranger, PointAt(1));
    EXPECT_LE(RunUntilClaimed(), 2);  // the point claims it all the same
    engine.RunFrames(30);
    EXPECT_FALSE(frame->point1go);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DropTest, OverlappingPointsGiveThePieceToExactlyOne) {
    // A fourth point on top of point 1, in the same frame.
    MakePoint("2", PointAt(1));
    engine.RunFrame();
    Drop(*boyPiece, PointAt(1));
    RunUntilClaimed();
    engine.RunFrames(12);
    EXPECT_NE(static_cast<bool>(frame->point1go), static_cast<bool>(frame->point2go));
    int placed = 0;
    for (const auto& object : scene.AllObjects())
        if (object->Layer() == 8) ++placed;
    EXPECT_EQ(placed, 1);
}

TEST_F(DropTest, AnyContactEndingAtADropPointCancelsThePendingDrop) {
    // An object of layer 6 resting on point 3 is recorded as the frame's other object.
    platform::GameObject& passer = scene.CreateObject("Passer");
    passer.SetLayer(6);
    passer.SetPosition({PointAt(3).x, PointAt(3).y, 0.0f});
    passer.AddComponent<platform::BoxCollider2D>().size = {0.2f, 0.2f};
    engine.RunFrames(3);
    EXPECT_EQ(frame->otherGO.Get(), &passer);

    const glm::vec2 gap{3.0f, 0.0f};
    PressAndDrag(*boyPiece, gap);
    Release(gap);
    ASSERT_TRUE(GlobalData::Picked);
    passer.SetPosition({5.0f, 0.0f, 0.0f});  // leaves point 3 before the claim timeout
    const int frames = RunUntilClaimed(11);
    EXPECT_LE(frames, 2);
    EXPECT_FALSE(GlobalData::Picked);
}

TEST_F(DropTest, PointWhoseNameIsNotANumberPlacesButNeverRecords) {
    platform::LogCapture log;
    platform::GameObject& odd = MakePoint("A", {3.0f, 3.0f});
    engine.RunFrame();
    EXPECT_TRUE(log.Contains("PointView: drop point name \"A\" is not a number"));
    EXPECT_EQ(odd.GetComponent<game::PointView>()->i, 0);
    Drop(*boyPiece, {3.0f, 3.0f});
    RunUntilClaimed();
    engine.RunFrames(12);
    int placed = 0;
    for (const auto& object : scene.AllObjects())
        if (object->Layer() == 8) ++placed;
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(frame->point1go);
    EXPECT_FALSE(frame->point2go);
    EXPECT_FALSE(frame->point3go);
}

TEST_F(DropTest, ThePieceCanBeDraggedAgain) {
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    Drop(*boyPiece, PointAt(2));
    engine.RunFrames(30);
    EXPECT_TRUE(frame->point1go);
    EXPECT_TRUE(frame->point2go);
    EXPECT_FLOAT_EQ(boyPiece->Position().y, -6.0f);
}

// The copy touches drop points only around the pointer's tip; the tray piece keeps its large circle
// to be pressed easily.
TEST_F(DropTest, TheCopyOfARoundPieceDropsFromThePointersTip) {
    platform::GameObject& dog = scene.CreateObject("Dog");
    dog.SetLayer(7);
    dog.SetPosition({3.0f, -6.0f, 0.0f});
    dog.AddComponent<platform::CircleCollider2D>().radius = 1.0f;
    dog.AddComponent<game::PickupView>().dropRadius = 0.05f;
    engine.RunFrame();
    input.InjectPointerDown(Screen(glm::vec2(3.8f, -6.0f)));  // near the piece's rim
    engine.RunFrame();
    const platform::Ref<platform::GameObject> copy = dog.GetComponent<game::PickupView>()->clone;
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<platform::CircleCollider2D>()->radius, 0.05f);
    EXPECT_FLOAT_EQ(dog.GetComponent<platform::CircleCollider2D>()->radius, 1.0f);
}

// Let go over the tray, the copy shrinks there for 0.3 s; a press on the piece meanwhile starts a
// new drag at once instead of landing on the shrinking copy.
TEST_F(DropTest, APieceLetGoOverTheTrayCanBePickedUpAgainAtOnce) {
    for (int again = 0; again < 3; ++again) {
        SCOPED_TRACE(again);
        input.InjectPointerDown(Screen(*boyPiece));
        engine.RunFrame();
        Release(glm::vec2(boyPiece->Position().x, boyPiece->Position().y));
        engine.RunFrames(6);
    }
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(20);
    EXPECT_TRUE(frame->point1go);
}

// Automation scripts find pieces and points through these; a press at the reported place must
// reach the piece, and a release at a point must place there.
TEST_F(DropTest, ReportedScreenPositionsLeadAScriptedDropToItsPoint) {
    const std::optional<glm::vec2> piece = boyPiece->GetComponent<game::PickupView>()->ScreenPosition();
    const std::optional<glm::vec2> point = frame->DropPointOnScreen("2");
    ASSERT_TRUE(piece.has_value());
    ASSERT_TRUE(point.has_value());
    EXPECT_FALSE(frame->DropPointOnScreen("4").has_value());
    input.InjectPointerDown(*piece);
    engine.RunFrame();
    input.InjectPointerMove(*point);
    engine.RunFrames(3);
    input.InjectPointerUp(*point);
    engine.RunFrames(20);
    EXPECT_TRUE(frame->point2go);
}

TEST_F(DropTest, CopyGoesWithItsPieceWhetherThePieceIsRemovedDuringOrAfterTheDrag) {
    PressAndDrag(*boyPiece, {3.0f, 0.0f});
    platform::Ref<platform::GameObject> dragged = boyPiece->GetComponent<game::PickupView>()->clone;
    ASSERT_TRUE(dragged);
    scene.Destroy(*boyPiece);
    engine.RunFrames(2);
    EXPECT_FALSE(dragged);

    PressAndDrag(*hatPiece, {3.0f, 0.0f});
    platform::Ref<platform::GameObject> released = hatPiece->GetComponent<game::PickupView>()->clone;
    Release({3.0f, 0.0f});
    scene.Destroy(*hatPiece);
    engine.RunFrames(17);
    EXPECT_TRUE(released);
    engine.RunFrame();  // still 0.3 s after the release
    EXPECT_FALSE(released);
}

}  // namespace
