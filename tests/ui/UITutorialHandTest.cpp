// The first-run hand on the shipped game scene, stepped frame by frame.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/FrameView3Character.h"
#include "board/PickupView.h"
#include "core/Controller.h"
#include "core/GameComponents.h"
#include "core/GameController.h"
#include "core/LevelController.h"
#include "levels/StoryScript.h"
#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UITutorialHand.h"

namespace {

using game::UITutorialHand;
using Timing = UITutorialHand::Timing;

// PoseAt is checked as a pure function of time, at the start, middle and end of the phases. The
// expected poses are built from the Timing constants, so a phase may be retuned without touching
// the table, as long as the whole cycle stays at 2.5 seconds.
TEST(UITutorialHandTest, APassPressesCarriesLetsGoAndRests) {
    struct Case {
        float t;
        float along, alpha, scale, copyAlpha;
    };
    const float pressed = UITutorialHand::kPressedScale;
    const float copy = UITutorialHand::kCopyAlpha;
    const float carryStart = Timing::kAppear + Timing::kPress;
    const float carryEnd = carryStart + Timing::kCarry;
    const float vanishStart = carryEnd + Timing::kRelease;
    // Press and release change scale and copy alpha linearly, but the carry is eased: 0.5 at half
    // time and 0.0625 at a quarter, which fits 4t³ (4 × 0.25³), where a linear carry would give
    // 0.25. The last two rows need time to wrap in both directions, so a negative time lands
    // inside a pass too.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},                                   // appears over the piece
        {Timing::kAppear / 2, 0.0f, 0.5f, 1.0f, 0.0f},
        {Timing::kAppear, 0.0f, 1.0f, 1.0f, 0.0f},                        // starts to press
        {Timing::kAppear + Timing::kPress / 2, 0.0f, 1.0f, (1.0f + pressed) / 2, copy / 2},
        {carryStart, 0.0f, 1.0f, pressed, copy},                          // picked up
        {carryStart + Timing::kCarry / 2, 0.5f, 1.0f, pressed, copy},     // half way, eased
        {carryStart + Timing::kCarry / 4, 0.0625f, 1.0f, pressed, copy},  // slow off the mark
        {carryEnd, 1.0f, 1.0f, pressed, copy},                            // at the drop point
        {carryEnd + Timing::kRelease / 2, 1.0f, 1.0f, (1.0f + pressed) / 2, copy / 2},
        {vanishStart, 1.0f, 1.0f, 1.0f, 0.0f},                            // let go
        {vanishStart + Timing::kVanish / 2, 1.0f, 0.5f, 1.0f, 0.0f},
        {vanishStart + Timing::kVanish, 1.0f, 0.0f, 1.0f, 0.0f},          // resting, unseen
        {Timing::kCycle + Timing::kAppear / 2, 0.0f, 0.5f, 1.0f, 0.0f},  // and over again
        {-Timing::kCycle + Timing::kAppear, 0.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const UITutorialHand::Pose pose = UITutorialHand::PoseAt(c.t);
        EXPECT_NEAR(pose.along, c.along, 1e-4f);
        EXPECT_NEAR(pose.alpha, c.alpha, 1e-4f);
        EXPECT_NEAR(pose.scale, c.scale, 1e-4f);
        EXPECT_NEAR(pose.copyAlpha, c.copyAlpha, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Timing::kCycle, 2.5f);
}

// The game scene straight into play, with the settings a previous run left.
class TutorialHandSceneTest : public ::testing::Test {
protected:
    // A fixed step of 1/60 second makes frames and seconds interchangeable; RunToPassTime
    // multiplies by the same 60, so the two must change together.
    TutorialHandSceneTest() {
        options.assetsDir = SF_ASSETS_DIR;
        options.frameStep = 1.0 / 60.0;
    }

    // Order matters here: components are registered before templates and scene are loaded, and
    // settings are written before the scene starts, so the hand finds them as if an earlier run
    // had left them. "menu" is written last and therefore wins over an entry of that name in
    // `stored`.
    void Start() {
        engine = std::make_unique<platform::Engine>(options);
        game::RegisterAllComponents(engine->Registry());
        ASSERT_TRUE(engine->Assets().LoadTemplates());
        for (const auto& [key, value] : stored) engine->GetSettings().SetInt(key, value);
        engine->GetSettings().SetInt("menu", 0);
        ASSERT_TRUE(engine->LoadSceneNow("game"));
        engine->RunFrames(3);  // play begins one frame after the start
        ASSERT_TRUE(game::UI::Instance && game::UI::Instance->currentActivePage);
        ASSERT_EQ(game::UI::Instance->currentActivePage->Name(), "GamePlay");
        hand = game::UI::Instance->currentActivePage->GetComponentInChildren<UITutorialHand>();
        ASSERT_NE(hand, nullptr);
        level = game::Controller::self->levelController->currenLevelGO->GetComponent<game::StoryScript>();
        ASSERT_NE(level, nullptr);
    }

    // Runs frames until the hand is at `seconds` into its pass, counted from the frame that first
    // showed it (which drew pass time 0); each later frame is one stepped frame further.
    void RunToPassTime(float seconds) {
        // The wait for the first showing is capped at 600 frames, ten seconds, so a hand that
        // stays away fails the test instead of hanging it.
        if (passFrames < 0) {
            for (int i = 0; i < 600 && !hand->Showing(); ++i) engine->RunFrame();
            ASSERT_TRUE(hand->Showing());
            passFrames = 0;
        }
        // Targets are absolute pass times, not further waits: after a call with 0.5 (frame 30),
        // one with 1.0 runs 30 more frames, and an earlier time runs none. The count knows nothing
        // of a restarted pass, so it is only good until the hand is interrupted.
        for (const int target = static_cast<int>(std::lround(seconds * 60.0f)); passFrames < target; ++passFrames)
            engine->RunFrame();
    }

    glm::vec2 Fingertip() const { return hand->hand->Rect()->PivotOnScreen(); }
    // A name alone is not enough to pick the piece, since other objects may share it; only one
    // with an enabled PickupView counts. ADD_FAILURE is used because an ASSERT cannot stand in a
    // function that returns a value.
    glm::vec2 PieceOnScreen(const std::string& name) const {
        for (const auto& object : engine->GetScene().AllObjects())
            if (object && object->Name() == name)
                if (const auto* view = object->GetComponent<game::PickupView>(); view != nullptr && view->Enabled())
                    return *view->ScreenPosition();
        ADD_FAILURE() << "no piece " << name;
        return {};
    }
    glm::vec2 DropPoint() const { return *level->StoryFrame(1)->DropPointOnScreen("1"); }
    // The fallback 99 is a state no test expects, so reading -1 proves that the value was really
    // stored.
    int StoredState() const { return engine->GetSettings().GetInt("HAS_TUTORIAL_SHOWN", 99); }

    // Members are destroyed in reverse order, so the engine goes before the options and this
    // guard, which are declared ahead of it.
    testsupport::CleanStatics statics;
    platform::Engine::Options options;
    std::vector<std::pair<std::string, int>> stored;
    std::unique_ptr<platform::Engine> engine;
    // Borrowed from the loaded scene: both pointers are stale once the engine is reset, until
    // Start() finds them again.
    UITutorialHand* hand = nullptr;
    game::StoryScript* level = nullptr;
    // -1 means the hand has not been seen yet; from then on it counts the frames since its first
    // showing.
    int passFrames = -1;
};

// Half a pixel of slack absorbs float rounding in the screen transforms.
void ExpectAt(glm::vec2 got, glm::vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
}

TEST_F(TutorialHandSceneTest, OnAFirstRunTheHandCarriesTheBoyToFrameOnesFirstPoint) {
    Start();
    EXPECT_EQ(StoredState(), -1);
    RunToPassTime(0.0f);
    ExpectAt(Fingertip(), PieceOnScreen("Boy"), "appearing");
    // Showing() is already true while the alpha is still 0, so it tells that the lesson runs, not
    // that something can be seen.
    EXPECT_FLOAT_EQ(hand->hand->color.a, 0.0f);
    EXPECT_FALSE(hand->piece->Object().ActiveSelf());

    RunToPassTime(Timing::kAppear + Timing::kPress + Timing::kCarry / 2);
    // The easing passes 0.5 at half time, so the plain average of both ends is the right place.
    // The real piece stays in the tray meanwhile; only the copy travels.
    ExpectAt(Fingertip(), (PieceOnScreen("Boy") + DropPoint()) * 0.5f, "half way");
    ASSERT_TRUE(hand->piece->Object().ActiveSelf());
    EXPECT_EQ(hand->piece->sprite.path, "art/characters/Boy/tray.svg");
    ExpectAt(hand->piece->Rect()->PivotOnScreen(), Fingertip(), "the copy under the fingertip");
    EXPECT_FLOAT_EQ(hand->hand->Object().LocalScale().x, UITutorialHand::kPressedScale);

    RunToPassTime(Timing::kAppear + Timing::kPress + Timing::kCarry / 2 + Timing::kCarry / 2);
    ExpectAt(Fingertip(), DropPoint(), "at the drop point");
    EXPECT_EQ(StoredState(), -1);  // nothing stored while it only shows
}

TEST_F(TutorialHandSceneTest, TheHandStepsAsideDuringADragAndStartsOverAfterIt) {
    Start();
    RunToPassTime(1.0f);
    const glm::vec2 boy = PieceOnScreen("Boy");
    // The press lands on the real piece, so this is a true drag start and not a call into the
    // hand.
    engine->GetInput().InjectPointerDown(boy);
    engine->RunFrames(2);
    EXPECT_FALSE(hand->Showing());
    EXPECT_FALSE(hand->hand->Object().ActiveSelf());
    // Let go over the tray: nothing lands, so the lesson goes on from the start of a pass.
    engine->GetInput().InjectPointerUp(boy);
    engine->RunFrames(2);
    ASSERT_TRUE(hand->Showing());
    ExpectAt(Fingertip(), boy, "back over the piece");
    // A low alpha occurs at both ends of a pass, but at the far end the fingertip is over the drop
    // point. Together with the position check above, this pins the start of a new pass.
    EXPECT_LT(hand->hand->color.a, 0.2f);
    EXPECT_EQ(StoredState(), -1);
}

TEST_F(TutorialHandSceneTest, TheFirstPieceThatLandsEndsTheHandForGood) {
    Start();
    RunToPassTime(0.5f);
    // A finished drop, as the drop point's placing sequence records it.
    platform::GameObject& placed = engine->GetScene().CreateObject("Boy(Clone)");
    // Filling the frame's slot is all the hand needs to see: within one frame it hides, switches
    // off both images and stores 4.
    level->StoryFrame(1)->point1go = placed.Self();
    engine->RunFrame();
    EXPECT_FALSE(hand->Showing());
    EXPECT_FALSE(hand->hand->Object().ActiveSelf());
    EXPECT_FALSE(hand->piece->Object().ActiveSelf());
    EXPECT_EQ(StoredState(), 4);
    // Taking the piece away again does not bring it back.
    engine->GetScene().DestroyImmediate(placed);
    // 200 frames are about 3.3 seconds, longer than one 2.5 second cycle, so a hand that merely
    // waited for its next pass would show up.
    engine->RunFrames(200);
    EXPECT_FALSE(hand->Showing());
}

TEST_F(TutorialHandSceneTest, TheStoredStateDecidesWhetherTheHandShows) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        bool shown;
        int storedAfter;
    };
    // Only -1, or no value at all, lets the hand show. Other states keep it away and are left as
    // they were, so 2 must not turn into 4.
    const Case cases[] = {
        {"a first start", {}, true, -1},
        {"started before, never dropped a piece", {{"HAS_TUTORIAL_SHOWN", -1}, {"LEVELS_KEY", 1}}, true, -1},
        {"shown before", {{"HAS_TUTORIAL_SHOWN", 4}, {"LEVELS_KEY", 1}}, false, 4},
        {"a state of another kind", {{"HAS_TUTORIAL_SHOWN", 2}, {"LEVELS_KEY", 1}}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stored = c.stored;
        Start();
        engine->RunFrames(120);
        EXPECT_EQ(hand->Showing(), c.shown);
        EXPECT_EQ(hand->hand->Object().ActiveSelf(), c.shown);
        EXPECT_EQ(StoredState(), c.storedAfter);
        // The engine is torn down while the statics still stand, and only then are they cleared,
        // so the next case starts like a new process.
        engine.reset();
        game::ResetAllStatics();
    }
}

}  // namespace
