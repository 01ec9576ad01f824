/*
 * Checks how a refused piece leaves the board: it shakes sideways, vanishes, and a puff grows and
 * fades in its place. The shake curve is tested alone as a plain function of time, then the whole
 * course is followed frame by frame with a poof in the scene. PoofView::TakeAway starts it and
 * takes the piece out of play at once, while the rest happens as frames run. The last test covers
 * a scene without a poof, where the piece simply goes.
 */
#include <cmath>

#include "board/BoardFixture.h"
#include "board/PoofView.h"
#include "platform/log/Log.h"

namespace {

using boardtest::BoardTest;
using game::GlobalData;
using game::PoofView;

TEST(PoofShakeTest, SwingsEitherSideWithinItsReachAndStartsAndEndsAtRest) {
    // The length of one swing divided by four. The offset should be near its positive peak after
    // one quarter and near its negative peak after three. Counting three quarters back from the
    // end lands at the matching peak of the last swing.
    const float quarterSwing = PoofView::kShakeSeconds / PoofView::kShakeSwings / 4.0f;
    EXPECT_FLOAT_EQ(PoofView::ShakeOffset(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(PoofView::ShakeOffset(PoofView::kShakeSeconds), 0.0f);
    EXPECT_FLOAT_EQ(PoofView::ShakeOffset(PoofView::kShakeSeconds + 1.0f), 0.0f);
    EXPECT_GT(PoofView::ShakeOffset(quarterSwing), 0.5f * PoofView::kShakeDistance);
    EXPECT_LT(PoofView::ShakeOffset(3.0f * quarterSwing), -0.5f * PoofView::kShakeDistance);
    float largest = 0.0f;
    // Samples both ends and 299 moments between them, so the reach is checked all along the curve
    // and not just at the expected peaks.
    for (int n = 0; n <= 300; ++n)
        largest = std::max(largest, std::abs(PoofView::ShakeOffset(PoofView::kShakeSeconds * static_cast<float>(n) / 300.0f)));
    EXPECT_LE(largest, PoofView::kShakeDistance);
    // It dies down: the last swing is smaller than the first.
    EXPECT_LT(std::abs(PoofView::ShakeOffset(PoofView::kShakeSeconds - 3.0f * quarterSwing)),
              PoofView::ShakeOffset(quarterSwing));
}

// The board with the game's poof: an inactive puff picture under the poof's object.
class PoofTest : public BoardTest {
protected:
    PoofTest() {
        platform::GameObject& holder = scene.CreateObject("Poof");
        poof = &holder.AddComponent<PoofView>();
        platform::GameObject& model = scene.CreateObject("Puff", &holder);
        model.AddComponent<platform::SpriteRenderer>();
        // A model scale other than 1 shows that the puff's growth multiplies the model's own size:
        // it starts at 2 times kPuffStartScale.
        model.SetLocalScale(glm::vec3(2.0f));
        model.SetActive(false);
        poof->puff = model.Self();
        engine.RunFrame();
    }

    platform::GameObject& Placed(glm::vec2 at) {
        return *scene.Instantiate(collection->characters[0], glm::vec3(at.x, at.y, 0.0f));
    }
    // The copy of the puff on the board (the model stays under the poof's object).
    platform::GameObject* ShownPuff() const {
        // Looks at root objects only. The model is a child of the poof's object, so it can never
        // be mistaken for a copy.
        for (size_t n = 0; n < scene.RootCount(); ++n)
            if (scene.Root(n).Name() == "Puff") return &scene.Root(n);
        return nullptr;
    }

    PoofView* poof = nullptr;
    static constexpr int kShakeFrames = 18;  // 0.3 s at 60 frames a second
    static constexpr int kPuffFrames = 24;   // 0.4 s
};

TEST_F(PoofTest, ARefusedPieceShakesOutOfPlayThenLeavesAPuffThatGrowsAndFadesOnItsFrames) {
    platform::GameObject& placed = Placed({1.0f, 1.0f});
    engine.RunFrame();
    const platform::Ref<platform::GameObject> piece = placed.Self();
    // A copy of the position before the shake, against which the sideways reach and the puff's
    // place are measured.
    const glm::vec3 rest = placed.Position();
    PoofView::TakeAway(placed);
    EXPECT_FALSE(placed.GetComponent<platform::BoxCollider2D>()->Enabled());
    EXPECT_EQ(poof->Shaking(), std::vector<std::string>{placed.Name()});

    // A tap on it now is no tap at all.
    GlobalData::checkStory = false;
    input.InjectPointerDown(Screen(placed));
    engine.RunFrame();
    input.InjectPointerUp(Screen(placed));
    EXPECT_FALSE(GlobalData::checkStory);

    bool moved = false;
    // Starts at 2 because the tap above already ran the first frame. This covers frames 2 to 17,
    // and the eighteenth, run after the loop, ends the shake.
    for (int n = 2; n < kShakeFrames; ++n) {
        engine.RunFrame();
        ASSERT_TRUE(piece) << "gone early, frame " << n;
        EXPECT_LE(std::abs(piece->Position().x - rest.x), PoofView::kShakeDistance + 1e-5f);
        EXPECT_FLOAT_EQ(piece->Position().y, rest.y);
        moved = moved || piece->Position().x != rest.x;
        EXPECT_EQ(ShownPuff(), nullptr);
    }
    EXPECT_TRUE(moved);
    engine.RunFrame();
    EXPECT_FALSE(piece);
    EXPECT_TRUE(poof->Shaking().empty());
    platform::GameObject* shown = ShownPuff();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(poof->PuffCount(), 1u);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    // The puff stands where the piece rested, not at whatever offset the shake last gave it.
    EXPECT_FLOAT_EQ(shown->Position().x, rest.x);
    EXPECT_FLOAT_EQ(shown->Position().y, rest.y);
    EXPECT_FLOAT_EQ(shown->LocalScale().x, 2.0f * PoofView::kPuffStartScale);

    const platform::Ref<platform::GameObject> puff = shown->Self();
    engine.RunFrames(kPuffFrames / 2);
    EXPECT_GT(puff->LocalScale().x, 2.0f * PoofView::kPuffStartScale);
    EXPECT_LT(puff->LocalScale().x, 2.0f * PoofView::kPuffEndScale);
    const float alpha = puff->GetComponent<platform::SpriteRenderer>()->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // 12 frames have passed and 11 more make 23, one short of the puff's 24.
    engine.RunFrames(kPuffFrames / 2 - 1);
    ASSERT_TRUE(puff) << "a frame early";
    engine.RunFrame();
    EXPECT_FALSE(puff);
    EXPECT_EQ(poof->PuffCount(), 0u);
    ASSERT_TRUE(poof->puff);
    EXPECT_FALSE(poof->puff->ActiveSelf());  // the model stays for the next one
}

TEST_F(PoofTest, APieceThatGoesWithItsLevelMidShakeLeavesNoPuff) {
    platform::GameObject& placed = Placed({0.0f, 0.0f});
    engine.RunFrame();
    PoofView::TakeAway(placed);
    // 5 of the shake's 18 frames, so the piece is destroyed while still shaking.
    engine.RunFrames(5);
    scene.Destroy(placed);
    engine.RunFrames(kShakeFrames + kPuffFrames);
    EXPECT_EQ(ShownPuff(), nullptr);
    EXPECT_TRUE(poof->Shaking().empty());
}

TEST_F(BoardTest, WithoutAPoofInTheSceneARefusedPieceGoesAtTheEndOfTheFrameWithALine) {
    platform::LogCapture log;
    platform::GameObject& placed = *scene.Instantiate(collection->characters[0], glm::vec3(0.0f));
    engine.RunFrame();
    const platform::Ref<platform::GameObject> piece = placed.Self();
    game::PoofView::TakeAway(placed);
    // The collider goes off in the call itself even without a poof, so the piece takes no tap in
    // the frame it has left.
    EXPECT_FALSE(placed.GetComponent<platform::BoxCollider2D>()->Enabled());
    engine.RunFrame();
    EXPECT_FALSE(piece);
    EXPECT_TRUE(log.Contains("PoofView: no poof in the scene; \"Boy(Clone)\" is removed without one"));
}

}  // namespace
