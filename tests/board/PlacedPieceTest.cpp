/*
 * Checks what happens to pieces once they stand on the board: being tapped away, facing, reacting
 * to expression requests, and being covered by a matched frame's picture. Pieces arrive either
 * through a full drag and drop, which also fills the frame's point handles, or straight from a
 * template when only the piece matters. Delays are checked by counting frames at 60 a second, with
 * one check a frame early and one on the frame itself. The shared flag GlobalData::checkStory
 * tells whether a tap counted, so it is cleared before each tap whose effect is checked.
 */
#include <algorithm>

#include "board/BoardFixture.h"
#include "platform/tween/Tweens.h"

namespace {

using boardtest::BoardTest;
using game::GlobalData;
using game::PlayerController;
using game::PlayerView;

class PlacedPieceTest : public BoardTest {
protected:
    // Puts a copy of a template on the board without a drag, so no drop handling takes part in the
    // test.
    platform::GameObject& Place(int template_index, glm::vec2 at) {
        platform::GameObject* placed =
            scene.Instantiate(collection->characters[template_index], glm::vec3(at.x, at.y, 0.0f));
        return *placed;
    }
    // Runs one frame between press and release, so the press is handled before this returns. The
    // release is only queued and is seen in the next frame the caller runs. Delays in the tests
    // are counted from after the press frame.
    void Tap(platform::GameObject& object) {
        input.InjectPointerDown(Screen(object));
        engine.RunFrame();
        input.InjectPointerUp(Screen(object));
    }
};

TEST_F(PlacedPieceTest, TappingACharacterRemovesItAfterPointTwoSecondsAndFreesItsPoint) {
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point1go);
    // A handle of its own, so the object's end can be checked apart from the frame's field, which
    // must come up empty as well.
    platform::Ref<platform::GameObject> placed = frame->point1go;
    // Cleared here so that the true expected below can only come from the tap.
    GlobalData::checkStory = false;
    Tap(*placed);
    EXPECT_TRUE(GlobalData::checkStory);
    // 0.2 s is 12 frames: after 11 the piece must still be there, and the twelfth takes it.
    engine.RunFrames(11);
    EXPECT_TRUE(placed);
    engine.RunFrame();
    EXPECT_FALSE(placed);
    EXPECT_FALSE(frame->point1go);
}

TEST_F(PlacedPieceTest, TappingAPropRemovesItAfterPointFiveSeconds) {
    Drop(*hatPiece, PointAt(3));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point3go);
    platform::Ref<platform::GameObject> placed = frame->point3go;
    GlobalData::checkStory = false;
    Tap(*placed);
    EXPECT_TRUE(GlobalData::checkStory);
    // 0.5 s is 30 frames, so the piece outlasts 29 and goes on the next.
    engine.RunFrames(29);
    EXPECT_TRUE(placed);
    engine.RunFrame();
    EXPECT_FALSE(placed);
}

TEST_F(PlacedPieceTest, CharacterFacesAwayRightOfTheMiddleOnly) {
    // The rows at 0 and 0.01 pin the boundary: a character exactly in the middle is not flipped.
    struct Case {
        float x;
        bool flipped;
    } cases[] = {{-1.5f, false}, {0.0f, false}, {0.01f, true}, {2.0f, true}};
    for (const Case& c : cases) {
        platform::GameObject& placed = Place(0, {c.x, 0.0f});
        engine.RunFrame();
        EXPECT_EQ(placed.GetComponent<platform::SpriteRenderer>()->FlipX(), c.flipped) << "x = " << c.x;
        EXPECT_EQ(placed.GetComponent<PlayerView>()->expression, PlayerView::States::idle);
    }
}

// Adds what a reaction needs: a frame collider for characters to touch, and a template with a
// picture path for each face and bubble.
class ExpressionTest : public PlacedPieceTest {
protected:
    ExpressionTest() {
        frameObject->AddComponent<platform::BoxCollider2D>().size = {4.0f, 2.0f};
        // The character template gets faces and a hidden bubble.
        platform::GameObject& boy = *collection->characters[0].root;
        // The template itself is changed, so this must come before any Place call for the copies
        // to carry these pictures.
        auto* view = boy.GetComponent<PlayerView>();
        view->angry.path = "art/angry.svg";
        view->confused.path = "art/confused.svg";
        view->happy.path = "art/happy.svg";
        view->idle.path = "art/idle.svg";
        view->sad.path = "art/sad.svg";
        view->thunderShape.path = "art/thunder.svg";
        view->questionShape.path = "art/question.svg";
        view->heartShape.path = "art/heart.svg";
        view->heartBrokenShape.path = "art/heartbroken.svg";
        auto bubble = std::make_unique<platform::GameObject>(engine, "Emoji");
        bubble->SetActive(false);
        auto& bubbleRenderer = bubble->AddComponent<platform::SpriteRenderer>();
        view->emoji = bubbleRenderer.Self<platform::SpriteRenderer>();
        // Ownership of the bubble passes to the template here and the local pointer is left null.
        // The object itself stays where it is on the heap, so the handle taken from its renderer
        // remains good.
        boy.AddChild(std::move(bubble));
    }
    // Asks for an expression on behalf of the fixture's frame. Characters touching that frame are
    // the ones meant to answer.
    void Request(PlayerController::EX state) { requests->CatchEX(*frameObject, state); }
};

TEST_F(ExpressionTest, EachExpressionShowsItsFaceAndBubbleHalfASecondLater) {
    struct Case {
        PlayerController::EX request;
        const char* face;
        const char* emoji;  // "" = no bubble
    } cases[] = {
        {PlayerController::EX::angry, "art/angry.svg", "art/thunder.svg"},
        {PlayerController::EX::confused, "art/confused.svg", "art/question.svg"},
        {PlayerController::EX::happy, "art/happy.svg", "art/heart.svg"},
        {PlayerController::EX::sad, "art/sad.svg", "art/heartbroken.svg"},
        {PlayerController::EX::idle, "art/idle.svg", ""},
    };
    for (const Case& c : cases) {
        requests->wFrame.Reset();  // the previous case's request must not reach the new character
        platform::GameObject& placed = Place(0, PointAt(1));
        engine.RunFrames(3);  // the contact with the frame begins
        Request(c.request);
        auto* view = placed.GetComponent<PlayerView>();
        // Counts the frames until the character takes the request. The limit of 5 ends the loop if
        // it never does, and the assertion below then fails instead of the test hanging.
        const int claimedAfter = [&] {
            int frames = 0;
            while (!view->control && frames < 5) {
                engine.RunFrame();
                ++frames;
            }
            return frames;
        }();
        ASSERT_LE(claimedAfter, 2);
        // The half second runs from the claim and not from the request, which is why the claim is
        // waited for first. The face is still empty after 29 frames and set on the thirtieth.
        engine.RunFrames(29);
        EXPECT_TRUE(view->playerSprite->Sprite().empty()) << c.face;
        engine.RunFrame();  // 0.5 s after the reaction
        EXPECT_EQ(view->playerSprite->Sprite().path, c.face);
        platform::GameObject& bubble = view->emoji->Object();
        EXPECT_EQ(bubble.ActiveSelf(), c.emoji[0] != '\0') << c.face;
        if (c.emoji[0] != '\0') {
            EXPECT_EQ(view->emoji->Sprite().path, c.emoji);
            // The bubble is switched on at size zero in the same frame as the face, then grows to
            // 0.4 over 0.8 s, which is 48 frames.
            EXPECT_FLOAT_EQ(bubble.LocalScale().x, 0.0f);
            engine.RunFrames(48);  // 0.8 s
            EXPECT_FLOAT_EQ(bubble.LocalScale().x, 0.4f);
        }
        // Only one character at a time may stand at the point, or the next request could be
        // answered by the old one.
        scene.DestroyImmediate(placed);
        engine.RunFrame();
    }
}

TEST_F(ExpressionTest, ACharacterReactsToOneRequestOnlyAndOnlyForItsOwnFrame) {
    platform::GameObject& inFrame = Place(0, PointAt(1));
    platform::GameObject& elsewhere = Place(0, {3.0f, -3.0f});
    engine.RunFrames(3);
    Request(PlayerController::EX::confused);
    // Enough for the claim, at most 2 frames, and the 30 frames of delay, with some to spare.
    engine.RunFrames(40);
    auto* view = inFrame.GetComponent<PlayerView>();
    EXPECT_EQ(view->playerSprite->Sprite().path, "art/confused.svg");
    EXPECT_TRUE(elsewhere.GetComponent<PlayerView>()->playerSprite->Sprite().empty());
    EXPECT_FALSE(elsewhere.GetComponent<PlayerView>()->control);

    // The same character is still touching the frame, but its control flag is already set, so this
    // second request must leave its face alone.
    Request(PlayerController::EX::happy);
    engine.RunFrames(40);
    EXPECT_EQ(view->playerSprite->Sprite().path, "art/confused.svg");
    EXPECT_EQ(view->expression, PlayerView::States::confused);
}

TEST_F(ExpressionTest, NoRequestChangesNoFaceAndAnUnknownValueKeepsTheExpression) {
    platform::GameObject& placed = Place(0, PointAt(1));
    engine.RunFrames(60);
    auto* view = placed.GetComponent<PlayerView>();
    EXPECT_FALSE(view->control);
    EXPECT_TRUE(view->playerSprite->Sprite().empty());

    // The request is written straight into the fields, with a value outside the named expressions.
    // The character still claims it, and shows the face of the expression it already had, idle.
    requests->wFrame = frameObject->Self();
    requests->charExpression = static_cast<PlayerController::EX>(9);
    engine.RunFrames(40);
    EXPECT_TRUE(view->control);
    EXPECT_EQ(view->expression, PlayerView::States::idle);
    EXPECT_EQ(view->playerSprite->Sprite().path, "art/idle.svg");
}

TEST_F(PlacedPieceTest, ShowTopImagePopsTheTickOrCrossInFromZeroWithAnOvershootEachTime) {
    platform::GameObject& indicator = frame->image->Object();
    frame->ShowTopImage(true);
    EXPECT_TRUE(indicator.ActiveSelf());
    EXPECT_EQ(frame->image->Sprite().path, "art/tick.svg");
    engine.RunFrames(6);
    const float early = indicator.LocalScale().x;
    EXPECT_GT(early, 0.0f);
    frame->ShowTopImage(true);  // restarts from 0
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 0.0f);
    // 0.3 s: it swells past its size on the way and settles on it in the last frame.
    float largest = 0.0f;
    // 17 of the 18 frames that make up 0.3 s, with the last one run separately below. The largest
    // scale is kept because the overshoot, above 0.75 for a final 0.7, is gone again by the end.
    for (int n = 0; n < 17; ++n) {
        engine.RunFrame();
        largest = std::max(largest, indicator.LocalScale().x);
    }
    EXPECT_GT(largest, 0.75f);
    EXPECT_NE(indicator.LocalScale().x, 0.7f) << "a frame early";
    engine.RunFrame();
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 0.7f);
    frame->ShowTopImage(false);
    EXPECT_EQ(frame->image->Sprite().path, "art/cross.svg");
    engine.RunFrames(18);
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 0.7f);
}

// A matched frame's picture is drawn over its pieces: a tap there must not take away a piece the
// player cannot see, and its points must not invite drops that would land out of sight.
TEST_F(PlacedPieceTest, PiecesOfACoveredFrameTakeNoTapsButOthersDo) {
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    Drop(*hatPiece, PointAt(3));
    engine.RunFrames(30);
    ASSERT_TRUE(frame->point1go);
    ASSERT_TRUE(frame->point3go);
    platform::GameObject& loose = Place(1, {4.0f, -2.0f});  // not in the frame
    frame->CoverPieces();
    EXPECT_TRUE(frame->covered);
    for (platform::Ref<platform::GameObject> piece : {frame->point1go, frame->point3go}) {
        GlobalData::checkStory = false;
        Tap(*piece);
        // Longer than either removal delay, 12 or 30 frames, so a tap that had counted would have
        // removed the piece by now.
        engine.RunFrames(40);
        EXPECT_TRUE(piece) << "a hidden piece was tapped away";
        EXPECT_FALSE(GlobalData::checkStory);
    }
    EXPECT_TRUE(frame->point1go);
    EXPECT_TRUE(frame->point3go);
    // Taken before the tap, since the reference to the piece must not be used once it has been
    // removed.
    const platform::Ref<platform::GameObject> other = loose.Self();
    Tap(loose);
    EXPECT_TRUE(GlobalData::checkStory);
    engine.RunFrames(12);
    EXPECT_FALSE(other);
}

TEST_F(PlacedPieceTest, ACoveredFrameShowsNoArrowsAndTakesNoDrops) {
    Drop(*boyPiece, PointAt(1));
    engine.RunFrames(30);
    frame->CoverPieces();
    PressAndDrag(*hatPiece, PointAt(2));
    // Without this the hidden arrows below would prove nothing, as they are hidden whenever no
    // drag has them on.
    ASSERT_TRUE(GlobalData::arrowOn);
    for (int n = 1; n <= 3; ++n) {
        const game::PointView* point = points[n - 1]->GetComponent<game::PointView>();
        EXPECT_FALSE(point->arrow->ActiveSelf()) << "point " << n;
    }
    Release(PointAt(2));
    RunUntilClaimed(20);
    engine.RunFrames(30);
    EXPECT_FALSE(frame->point2go);
    // Searches the whole scene, so it also catches a hat left lying somewhere other than on the
    // point.
    EXPECT_EQ(scene.Find("Hat(Clone)"), nullptr);
}

}  // namespace
