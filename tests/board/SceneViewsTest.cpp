/*
 * Exercises the smaller views of the board, each on a few objects built for it: the two-sided
 * frame, the snapping area, the boy and girl sprites, the background, the pop-up and the painting
 * helper. Most tests set up objects, run some frames and read back positions, handles or pictures.
 * Others call a view by message name, or ask the component registry for the names a scene can use.
 * Drops go through the shared board fixture, so claim and placement are timed in frames as in a
 * real drag.
 */
#include "board/BGView.h"
#include "board/BoardFixture.h"
#include "board/BoyView.h"
#include "board/FramesView.h"
#include "board/GirlView.h"
#include "board/HintBob.h"
#include "board/InsideFrameView.h"
#include "board/PointPopUpView.h"
#include "board/UVViews.h"
#include "platform/log/Log.h"

namespace {

using boardtest::BoardTest;
using game::GlobalData;

// A two-sided frame below the three-point frame, its sides two units either side of x = 0.
class FramesViewTest : public BoardTest {
protected:
    FramesViewTest() {
        platform::GameObject& object = scene.CreateObject("TwoSided");
        object.SetPosition({0.0f, -2.0f, 0.0f});
        // Reaches from -3 to 3 in x and from -3 to -1 in y, so both sides and the drop points used
        // below lie inside it.
        object.AddComponent<platform::BoxCollider2D>().size = {6.0f, 2.0f};
        view = &object.AddComponent<game::FramesView>();
        view->left = scene.CreateObject("Left", &object).Self();
        // Positions are in world units even for a child: the side is at y = -2 like its parent,
        // not 2 below it.
        view->left->SetPosition({-2.0f, -2.0f, 0.0f});
        view->right = scene.CreateObject("Right", &object).Self();
        view->right->SetPosition({2.0f, -2.0f, 0.0f});
        view->arrow1 = scene.CreateObject("Arrow1").Self();
        view->arrow2 = scene.CreateObject("Arrow2").Self();
        // Lets the new view start before a test drops anything on it.
        engine.RunFrame();
    }
    game::FramesView* view = nullptr;
};

TEST_F(FramesViewTest, DropStandsTheCharacterOnThePointersSideHalfASecondAfterTheClaim) {
    Drop(*boyPiece, {1.5f, -2.0f});
    // The copy may take up to two frames to be claimed. The side is already chosen then, from the
    // pointer's x of 1.5, while the character comes later.
    EXPECT_LE(RunUntilClaimed(), 2);
    EXPECT_EQ(view->direction, view->right);
    // Half a second is 30 frames: nothing stands there after 29, and the next one places the
    // character.
    engine.RunFrames(29);
    EXPECT_FALSE(view->rightChar);
    engine.RunFrame();  // 0.5 s, after the copy (and so its contact) is gone
    ASSERT_TRUE(view->rightChar);
    EXPECT_NEAR(view->rightChar->Position().x, 2.0f, 1e-5);
    EXPECT_EQ(view->rightChar->Layer(), 8);
    EXPECT_FALSE(view->tempGO);

    Drop(*boyPiece, {-1.5f, -2.0f});
    // Covers the claim and the 30 frames of delay together, as exact timing was checked on the
    // other side.
    engine.RunFrames(40);
    ASSERT_TRUE(view->leftchar);
    EXPECT_NEAR(view->leftchar->Position().x, -2.0f, 1e-5);
}

TEST_F(FramesViewTest, ATakenSideKeepsItsCharacterAndAPieceWithoutATemplatePlacesNothing) {
    Drop(*boyPiece, {1.5f, -2.0f});
    engine.RunFrames(40);
    ASSERT_TRUE(view->rightChar);
    platform::Ref<platform::GameObject> first = view->rightChar;
    // Counting every object shows that the refused drop leaves nothing behind, neither a second
    // character nor the dragged copy.
    const size_t before = scene.AllObjects().size();
    Drop(*boyPiece, {1.0f, -2.0f});
    engine.RunFrames(40);
    EXPECT_EQ(view->rightChar, first);
    EXPECT_EQ(scene.AllObjects().size(), before);

    // No template goes by this name. It is dropped on the left side, which is still free, so only
    // the missing template can keep that side empty.
    platform::GameObject& stranger = MakePiece("Nobody", 7, {3.0f, -6.0f});
    engine.RunFrame();
    Drop(stranger, {-1.0f, -2.0f});
    engine.RunFrames(40);
    EXPECT_FALSE(view->leftchar);
}

TEST_F(FramesViewTest, ArrowsHangOneUnitAboveEachSideWhileArrowsAreOn) {
    GlobalData::arrowOn = true;
    engine.RunFrame();
    // Read after the frame, so the bob is worked out for the same moment the arrows were placed
    // at. Their height is then -2 + 1 + bob.
    const float bob = game::HintBob::Offset(engine.GetTime().TimeSinceStart());
    ASSERT_TRUE(view->arrow1->ActiveSelf());
    ASSERT_TRUE(view->arrow2->ActiveSelf());
    EXPECT_NEAR(view->arrow1->Position().x, -2.0f, 1e-5);
    EXPECT_NEAR(view->arrow1->Position().y, -2.0f + 1.0f + bob, 1e-5);
    EXPECT_NEAR(view->arrow2->Position().x, 2.0f, 1e-5);
    EXPECT_NEAR(view->arrow2->Position().y, -2.0f + 1.0f + bob, 1e-5);
    GlobalData::arrowOn = false;
    engine.RunFrame();
    EXPECT_FALSE(view->arrow1->ActiveSelf());
    EXPECT_FALSE(view->arrow2->ActiveSelf());
}

TEST_F(BoardTest, SnappingAreaHoldsOnePlacedCharacterAtItsCentre) {
    platform::GameObject& area = scene.CreateObject("Area");
    area.SetPosition({4.0f, 0.0f, 0.0f});
    area.AddComponent<platform::BoxCollider2D>().size = {1.0f, 1.0f};
    auto& snap = area.AddComponent<game::InsideFrameView>();
    // Makes a small touchable object. Name and layer are parameters because they are what sets a
    // character apart from any other object in the area.
    auto make = [&](const char* name, int layer, glm::vec2 at) -> platform::GameObject& {
        platform::GameObject& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<platform::BoxCollider2D>().size = {0.2f, 0.2f};
        return o;
    };
    // Inside the area, which spans 3.5 to 4.5 in x, yet it is neither held nor moved.
    platform::GameObject& other = make("Other", 5, {4.3f, 0.3f});
    engine.RunFrames(4);
    EXPECT_FALSE(snap.c);
    EXPECT_FLOAT_EQ(other.Position().x, 4.3f);

    // Also inside but off centre, so being moved to (4, 0) shows that it was taken.
    platform::GameObject& girl = make("Girl", 9, {3.7f, -0.2f});
    engine.RunFrames(4);
    EXPECT_EQ(snap.c.Get(), &girl);
    EXPECT_NEAR(girl.Position().x, 4.0f, 1e-5);
    EXPECT_NEAR(girl.Position().y, 0.0f, 1e-5);

    other.SetPosition({9.0f, 0.0f, 0.0f});  // any contact ending lets go
    engine.RunFrames(2);
    EXPECT_TRUE(snap.c);  // the held character, still touching, is taken again at the next step
    // With the held character gone the handle must come up empty and not keep pointing at it.
    scene.DestroyImmediate(girl);
    engine.RunFrame();
    EXPECT_FALSE(snap.c);
}

TEST_F(BoardTest, BoyAndGirlFaceAwayRightOfTheMiddleAndTurnHappyOnRequest) {
    struct Case {
        float x;
        bool flipped;
    } cases[] = {{-2.0f, false}, {0.0f, false}, {2.0f, true}};
    for (const Case& c : cases) {
        platform::GameObject& boy = scene.CreateObject("BoySprite");
        boy.SetPosition({c.x, 0.0f, 0.0f});
        auto& boyRenderer = boy.AddComponent<platform::SpriteRenderer>();
        auto& boyView = boy.AddComponent<game::BoyView>();
        boyView.happy.path = "art/boy_happy.svg";
        platform::GameObject& girl = scene.CreateObject("GirlSprite");
        girl.SetPosition({c.x, 0.0f, 0.0f});
        auto& girlRenderer = girl.AddComponent<platform::SpriteRenderer>();
        auto& girlView = girl.AddComponent<game::GirlView>();
        girlView.happy.path = "art/girl_happy.svg";
        // Starts on an expression other than happy, to show that it leaves the picture empty.
        girlView.girlExpression = game::GirlView::States::sad;
        engine.RunFrame();
        EXPECT_EQ(boyRenderer.FlipX(), c.flipped) << c.x;
        EXPECT_EQ(girlRenderer.FlipX(), c.flipped) << c.x;
        EXPECT_TRUE(boyRenderer.Sprite().empty());
        EXPECT_TRUE(girlRenderer.Sprite().empty());  // only happy is driven
        // The expression is a plain field, and the picture follows it in the next frame.
        boyView.boyExpression = game::BoyView::States::happy;
        girlView.girlExpression = game::GirlView::States::happy;
        engine.RunFrame();
        EXPECT_EQ(boyRenderer.Sprite().path, "art/boy_happy.svg");
        EXPECT_EQ(girlRenderer.Sprite().path, "art/girl_happy.svg");
    }
}

TEST_F(BoardTest, BackgroundCoversTheCameraView) {
    platform::GameObject& bg = scene.CreateObject("Background");
    auto& view = bg.AddComponent<game::BGView>();
    engine.RunFrame();
    // The height is 9.6 x 1.15 = 11.04 and the width for a 1080 x 1920 screen is 11.04 x 1080 /
    // 1920 = 6.21. The scale in x and z is the width divided by 5, about 1.242.
    EXPECT_NEAR(view.cameraHeight, 9.6f * 1.15f, 1e-5);
    EXPECT_NEAR(view.cameraWidth, 9.6f * 1.15f * 1080.0f / 1920.0f, 1e-5);
    EXPECT_NEAR(bg.LocalScale().x, view.cameraWidth / 5.0f, 1e-5);
    EXPECT_NEAR(bg.LocalScale().z, view.cameraWidth / 5.0f, 1e-5);
}

TEST_F(BoardTest, PopUpDisableHidesItsOwnObject) {
    platform::GameObject& popUp = scene.CreateObject("PopUp");
    popUp.AddComponent<game::PointPopUpView>();
    engine.RunFrame();
    // Called by its name as text, so renaming the method would break this without a compile error.
    popUp.SendMessage("Disable");
    EXPECT_FALSE(popUp.ActiveSelf());
}

TEST_F(BoardTest, DropWithoutACollectionIsClaimedLoggedAndPlacesNothing) {
    // Emptied before the drop. The drop must still be claimed, so that the dragged copy does not
    // hang on, but there is nothing to place from.
    levelController->characterCollection.Reset();
    platform::LogCapture log;
    Drop(*boyPiece, PointAt(1));
    EXPECT_LE(RunUntilClaimed(), 2);
    EXPECT_TRUE(log.Contains("FrameView3Character: no character collection to place the character \"Boy\" from"));
    engine.RunFrames(30);
    EXPECT_FALSE(frame->point1go);
}

TEST_F(BoardTest, RegisteredFieldsLetScenesSetTheBoard) {
    const platform::ComponentRegistry& registry = engine.Registry();
    // Types and fields are looked up by text, so renaming one without its registration, or the
    // other way round, shows up here.
    struct Case {
        const char* type;
        const char* field;
    } cases[] = {
        {"FrameView3Character", "point1go"}, {"FrameView3Character", "tick"}, {"FrameView3Character", "image"},
        {"PointView", "arrow"},             {"PointView", "yValue"},        {"PickupView", "clone"},
        {"PlayerView", "emoji"},            {"PlayerView", "thunderShape"}, {"PlayerController", "wFrame"},
        {"PlayerController", "charExpression"}, {"FramesView", "rightChar"}, {"InsideFrameView", "c"},
        {"BoyView", "boyExpression"},       {"GirlView", "girlExpression"}, {"BGView", "cameraWidth"},
        {"StickView", "picture"},           {"StickView", "trail"},         {"StickView", "size"},
        {"StickView", "heldPieceOrder"},
    };
    for (const Case& c : cases) {
        const platform::ComponentType* type = registry.Find(c.type);
        // Stops the test on a missing type, since the next line reads through the pointer.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_NE(type->FindField(c.field), nullptr) << c.type << "." << c.field;
    }
    EXPECT_NE(registry.Find("ObjectView"), nullptr);
    EXPECT_NE(registry.Find("PointPopUpView"), nullptr);
}

TEST_F(BoardTest, PaintingHelperShowsThePaintAndStampsCopiesInDrawingOrder) {
    platform::GameObject& helper = scene.CreateObject("Painter");
    auto& uv = helper.AddComponent<game::UVViews>();
    platform::GameObject& wax = scene.CreateObject("Wax");
    platform::GameObject& paint = scene.CreateObject("Paint");
    paint.AddComponent<platform::SpriteRenderer>();
    paint.SetPosition({1.0f, 2.0f, 0.0f});
    paint.SetActive(false);
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    // Away from the paint on purpose: the stamps become children of the canvas but must keep the
    // paint's world position, (1, 2).
    canvas.SetPosition({5.0f, 5.0f, 0.0f});
    platform::GameObject& size = scene.CreateObject("Size");
    size.SetLocalScale({2.0f, 3.0f, 1.0f});
    uv.waxRollerLine = wax.Self();
    uv.paintObj = paint.Self();
    uv.parent = canvas.Self();
    // The order for the first stamp. Two stamps use 4 and 5, which leaves the paint's own picture
    // at 5 and the counter at 6.
    uv.sortNum = 4;

    helper.SendMessage("StartNailCutMechanics");
    EXPECT_FALSE(wax.ActiveSelf());
    EXPECT_TRUE(paint.ActiveSelf());
    EXPECT_TRUE(uv.isStartNailCut);

    uv.SetPaintObjScale(size);
    EXPECT_EQ(paint.LocalScale(), glm::vec3(2.0f, 3.0f, 1.0f));

    // Stamps once by message and once by direct call, and the two children counted below show that
    // both ways work.
    helper.SendMessage("PaintNow");
    uv.PaintNow();
    ASSERT_EQ(canvas.ChildCount(), 2u);
    EXPECT_NEAR(canvas.Child(0).Position().x, 1.0f, 1e-5);
    EXPECT_NEAR(canvas.Child(0).Position().y, 2.0f, 1e-5);
    EXPECT_EQ(paint.GetComponent<platform::SpriteRenderer>()->SortingOrder(), 5);
    EXPECT_EQ(uv.sortNum, 6);
}

}  // namespace
